/*
 * Drives a shown thumbnail grid with synthetic mouse, wheel, key and drop events and reads the
 * effects back from the picture list it displays. The fixture writes small JPEGs, mostly named x0,
 * x1 and so on, so that order and selection can be compared as strings of names. Mouse events go
 * to the viewport, key events to the grid itself. Selection and cursor are read from the list,
 * scrolling and geometry from the grid. Signal spies record only what follows their creation, so
 * where they are made matters.
 */
#include "thumbnails/ThumbnailGrid.h"
#include "ThumbnailFixtures.h"
#include "picturelist/PictureList.h"

#include <QAccessible>
#include <QAction>
#include <QFileInfo>
#include <QMainWindow>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ThumbnailGridTest : public ::testing::Test {
protected:
    ThumbnailGridTest()
    {
        // The 40 spare pixels leave room for a scroll bar without losing the third column, on
        // which the row and column arithmetic of the tests rests.
        grid.setOptions(mainWindowGridOptions());
        grid.resize(10 + 3 * 196 + 40, 500);
        grid.show();
    }

    void fill(const QStringList &names) { list.setFilePaths(writeSolidJpegs(dir.path(), names, Qt::red)); }
    void fill(int n)
    {
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << QStringLiteral("x%1.jpg").arg(i);
        fill(names);
    }
    QWidget *view() { return grid.viewport(); }
    // The centre of a cell, in viewport coordinates.
    QPoint cellCentre(int index) { return grid.gridGeometry().cellRect(index).center() - QPoint(0, grid.position()); }
    void press(QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(view(), Qt::LeftButton, modifiers, at);
    }
    // Releases carry no modifier even after a Ctrl or Shift press, so the selecting has to go by
    // the modifier of the press.
    void release(QPoint at) { QTest::mouseRelease(view(), Qt::LeftButton, Qt::NoModifier, at); }
    // A move with the left button held (QTest::mouseMove sends none).
    void dragTo(QPoint at)
    {
        // A move names no button of its own but reports the left one as held. sendEvent returns
        // after the handler has run, so results can be checked at once.
        QMouseEvent move(QEvent::MouseMove, at, view()->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view(), &move);
    }
    QString order() const
    {
        QStringList names;
        for (int i = 0; i < list.count(); ++i)
            names << QFileInfo(list.fileNameAt(i)).completeBaseName();
        return names.join(' ');
    }
    QString selected() const
    {
        QStringList names;
        for (int i = 0; i < list.count(); ++i) {
            if (list.itemAt(i)->selected)
                names << QFileInfo(list.fileNameAt(i)).completeBaseName();
        }
        return names.join(' ');
    }
    // Sets the flags directly: unlike a click, this sends no signal and moves neither cursor nor
    // anchor. Earlier selections are not cleared.
    void select(std::initializer_list<int> positions)
    {
        for (int p : positions)
            list.itemAt(p)->selected = true;
    }
    // A point between the cells, right of the last column.
    QPoint emptySpace() { return QPoint(10 + 3 * 196 + 10, 40); }

    // Members are destroyed in reverse order, so the grid goes before the list it points to, and
    // the folder goes last.
    QTemporaryDir dir;
    PictureList list;
    ThumbnailGrid grid{&list};
};

TEST_F(ThumbnailGridTest, ThumbnailsFillInAndAreDrawn)
{
    fill(7);
    QSignalSpy drained(&grid.loader(), &ThumbnailLoader::drained);
    // The loader may be done already; waiting for a signal that has passed would only time out.
    if (!grid.loader().isIdle())
        ASSERT_TRUE(drained.wait(10000));
    const QImage shot = grid.grab().toImage();
    for (int i = 0; i < list.count(); ++i)
        ASSERT_FALSE(list.itemAt(i)->thumbnail.isNull()) << i;
    const QColor centre = shot.pixelColor(grid.gridGeometry().thumbnailArea(4).center());
    EXPECT_GT(centre.red(), 200);
    EXPECT_LT(centre.green(), 60);
}

TEST_F(ThumbnailGridTest, PressOnEmptySpaceDeselectsAndReportsNoItem)
{
    fill(5);
    select({1, 2});
    QSignalSpy reported(&list.selection(), &PictureSelection::itemSelected);
    press(emptySpace());
    release(emptySpace());
    EXPECT_EQ(selected(), "");
    ASSERT_GE(reported.count(), 1);
    EXPECT_EQ(reported.last().at(0).toInt(), -1);
}

TEST_F(ThumbnailGridTest, BandSelectsTheCellsItTouches)
{
    fill(9);
    // The outline of cell 0 starts at (15, 5), so this press is in the margin and begins a band
    // instead of grabbing picture 0.
    press(QPoint(3, 3));
    dragTo(cellCentre(4));
    EXPECT_EQ(selected(), "x0 x1 x3 x4");
    dragTo(cellCentre(0)); // shrinking the band deselects again
    EXPECT_EQ(selected(), "x0");
    release(cellCentre(0));
}

TEST_F(ThumbnailGridTest, BandAboveTheTopScrollsUpStepByStep)
{
    fill(40);
    grid.setPosition(300);
    press(emptySpace());
    QSignalSpy scrolled(grid.verticalScrollBar(), &QScrollBar::valueChanged);
    // Going above the viewport scrolls by 50 at once, from 300 to 250, and the timer repeats the
    // step. At 200 the pointer at -20 is at list height 180, inside the first row's outline, so
    // the band takes in x0.
    dragTo(QPoint(100, -20));
    EXPECT_EQ(grid.position(), 250);
    ASSERT_TRUE(scrolled.wait(2000)); // the drag timer goes on while the mouse stays above
    EXPECT_EQ(grid.position(), 200);
    release(QPoint(100, -20));
    EXPECT_EQ(selected().split(' ').first(), "x0") << "the band reaches the first row";
}

TEST_F(ThumbnailGridTest, APressOnOneOfSeveralKeepsThemForADragAndItsReleaseNarrows)
{
    fill(5);
    select({0, 2, 4});
    press(cellCentre(2));
    EXPECT_EQ(selected(), "x0 x2 x4") << "the selection stays for a drag";
    QSignalSpy reported(&list.selection(), &PictureSelection::itemSelected);
    release(cellCentre(2));
    EXPECT_EQ(selected(), "x2") << "a click released without a drag leaves that picture alone";
    ASSERT_GE(reported.count(), 1);
    EXPECT_EQ(reported.last().at(0).toInt(), 2);
}

TEST_F(ThumbnailGridTest, TwoDraggedToTheRightHalfOfTheLastCellAreAppended)
{
    fill(5);
    press(cellCentre(0));
    release(cellCentre(0));
    press(cellCentre(1), Qt::ControlModifier);
    release(cellCentre(1));
    ASSERT_EQ(selected(), "x0 x1");
    press(cellCentre(0));
    // The press on the selected x0 keeps both pictures selected; a short move off the press point
    // comes before the jump to the target.
    dragTo(cellCentre(0) + QPoint(10, 10));
    // 60 pixels right of the centre gives insertion position 5, the end. Taking out x0 and x1
    // leaves three pictures, so the two land at 3 and 4.
    const QPoint rightHalf = cellCentre(4) + QPoint(60, 0);
    dragTo(rightHalf);
    QSignalSpy reported(&list.selection(), &PictureSelection::itemSelected);
    release(rightHalf);
    EXPECT_EQ(order(), "x2 x3 x4 x0 x1");
    EXPECT_EQ(selected(), "x0 x1");
    EXPECT_EQ(list.selection().cursorIndex(), 3) << "the cursor follows the grabbed picture";
    ASSERT_GE(reported.count(), 1);
    EXPECT_EQ(reported.last().at(0).toInt(), 3) << "and so does what shows its position";
    // Dropped onto one of themselves: nothing moves.
    press(cellCentre(3));
    dragTo(cellCentre(3) + QPoint(10, 0));
    // x0 and x1 are now at 3 and 4. The left half of cell 4 means insertion position 4, between
    // the two dragged pictures, so the order cannot change.
    dragTo(cellCentre(4) - QPoint(40, 0));
    release(cellCentre(4) - QPoint(40, 0));
    EXPECT_EQ(order(), "x2 x3 x4 x0 x1");
}

TEST_F(ThumbnailGridTest, CtrlClickOnTheOnlySelectedReportsNone)
{
    fill(3);
    press(cellCentre(1));
    release(cellCentre(1));
    QSignalSpy reported(&list.selection(), &PictureSelection::itemSelected);
    press(cellCentre(1), Qt::ControlModifier);
    release(cellCentre(1));
    EXPECT_EQ(selected(), "");
    // Exactly one report is expected: the toggle must not also announce the picture it has just
    // deselected.
    ASSERT_EQ(reported.count(), 1);
    EXPECT_EQ(reported.last().at(0).toInt(), -1);
    EXPECT_EQ(reported.last().at(1).value<PictureItem *>(), nullptr);
}

TEST_F(ThumbnailGridTest, ShiftClickSelectsTheRangeFromTheAnchor)
{
    fill(8);
    press(cellCentre(2));
    release(cellCentre(2));
    // The range follows list order, not a rectangle: cells 2 and 5 are both in the last column,
    // yet x3 and x4 are taken too.
    press(cellCentre(5), Qt::ShiftModifier);
    release(cellCentre(5));
    EXPECT_EQ(selected(), "x2 x3 x4 x5");
}

TEST_F(ThumbnailGridTest, WheelNotchScrollsOneRow)
{
    fill(40);
    const int row = grid.gridGeometry().rowPitch();
    const auto wheel = [&](QPoint pixels, QPoint angle) {
        QWheelEvent event(QPointF(50, 50), view()->mapToGlobal(QPointF(50, 50)), pixels, angle, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view(), &event);
    };
    // 120 units are one notch of a common wheel; negative ones scroll towards the end of the list.
    wheel({}, {0, -120});
    EXPECT_EQ(grid.position(), row);
    wheel({}, {0, 0});
    EXPECT_EQ(grid.position(), row) << "a zero delta scrolls nowhere";
    wheel({}, {0, 120});
    EXPECT_EQ(grid.position(), 0);
    // With both deltas given, the pixels win and the notch is ignored.
    wheel({0, -7}, {0, -120});
    EXPECT_EQ(grid.position(), 7) << "touchpad pixels as given";
}

TEST_F(ThumbnailGridTest, KeysMoveTheCursorAndSearchByInitial)
{
    fill(QStringList{"Apple.jpg", "Banana.jpg", "Apricot.jpg", "Cherry.jpg"});
    grid.setFocus();
    list.selection().setCursorIndex(0);
    // From Apple the search passes Banana and finds Apricot; the second A passes Cherry and wraps
    // to Apple.
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_EQ(list.selection().cursorIndex(), 2);
    EXPECT_EQ(selected(), "Apricot") << "the search selects what it finds";
    QTest::keyClick(&grid, Qt::Key_A);
    EXPECT_EQ(list.selection().cursorIndex(), 0);
    QTest::keyClick(&grid, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(list.selection().count(), 4);
    EXPECT_EQ(list.selection().cursorIndex(), 0) << "Ctrl+A is no letter search";
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(list.selection().cursorIndex(), 2);
    EXPECT_EQ(list.selection().count(), 4) << "Ctrl moves the cursor alone";
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(selected(), "Apricot");
    QSignalSpy activated(&grid, &ThumbnailGrid::itemActivated);
    QTest::keyClick(&grid, Qt::Key_Space);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.last().at(0).toInt(), 2);
}

TEST_F(ThumbnailGridTest, MovingKeysSelectWhereTheyGoAsInFileManagers)
{
    // Three columns: Down goes three pictures on.
    struct Case {
        const char *name;
        QList<QPair<int, Qt::KeyboardModifiers>> keys;
        // Null where the target depends on how many rows fit; then only lower bounds are checked,
        // and the selection is compared with the cursor.
        const char *selected;
        int cursor;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Case cases[] = {
        {"Right selects the next alone", {{Qt::Key_Right, none}}, "x2", 2},
        {"Down a row", {{Qt::Key_Down, none}}, "x4", 4},
        {"End and Home", {{Qt::Key_End, none}, {Qt::Key_Home, none}}, "x0", 0},
        {"Page Down", {{Qt::Key_PageDown, none}}, nullptr, -1},
        {"Shift extends from the anchor",
         {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}},
         "x1 x2 x3",
         3},
        {"Shift back past the anchor",
         {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Left, Qt::ShiftModifier}},
         "x0 x1",
         0},
        {"Ctrl moves the cursor only, Ctrl+Space toggles",
         {{Qt::Key_Right, Qt::ControlModifier},
          {Qt::Key_Right, Qt::ControlModifier},
          {Qt::Key_Space, Qt::ControlModifier}},
         "x1 x3",
         3},
    };
    fill(20);
    grid.setFocus();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A plain click puts cursor, anchor and selection at 1 for each case. The scroll position
        // is then set to 0, so that a later position above 0 proves that Page Down scrolled.
        press(cellCentre(1));
        release(cellCentre(1));
        grid.setPosition(0);
        // With Shift the anchor stays at 1: two steps right reach 3 and select 1 to 3, while of
        // two steps left the second stops at 0, leaving 0 and 1 selected.
        for (const auto &[key, modifiers] : c.keys)
            QTest::keyClick(&grid, Qt::Key(key), modifiers);
        const int cursor = list.selection().cursorIndex();
        if (c.selected) {
            EXPECT_EQ(selected(), c.selected);
            EXPECT_EQ(cursor, c.cursor);
        } else {
            EXPECT_GT(cursor, 4) << "a page on";
            EXPECT_EQ(selected(), QStringLiteral("x%1").arg(cursor));
            EXPECT_GT(grid.position(), 0) << "scrolled to show it";
        }
    }
}

TEST_F(ThumbnailGridTest, CtrlWheelAndCtrlPlusMinusAskForOtherThumbnailSizes)
{
    fill(3);
    QSignalSpy zoom(&grid, &ThumbnailGrid::zoomRequested);
    QWheelEvent notch(QPointF(50, 50), view()->mapToGlobal(QPointF(50, 50)), {}, {0, 120}, Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view(), &notch);
    QTest::keyClick(&grid, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&grid, Qt::Key_Plus, Qt::ControlModifier);
    ASSERT_EQ(zoom.count(), 3);
    EXPECT_EQ(zoom.at(0).at(0).toInt(), 1);
    EXPECT_EQ(zoom.at(1).at(0).toInt(), -1);
    EXPECT_EQ(zoom.at(2).at(0).toInt(), 1);
    EXPECT_EQ(grid.position(), 0) << "Ctrl+wheel does not scroll";
}

TEST_F(ThumbnailGridTest, ScreenReadersSeeAListOfThePicturesWithTheirStates)
{
    fill(4);
    list.itemAt(1)->text.title = QStringLiteral("Harbour at dawn");
    list.itemAt(2)->cropRect = rectFromPosSize(0, 0, 8, 3);
    // The focused state needs an active window, so activation is awaited before the focus is set.
    grid.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&grid));
    grid.setFocus();
    press(cellCentre(1));
    release(cellCentre(1));
    // Ctrl adds picture 3 and moves the cursor there, which is why item 3 and not item 1 is
    // reported as focused.
    press(cellCentre(3), Qt::ControlModifier);
    release(cellCentre(3));

    // This local hides the fixture's view(), and the one named press further down hides press(),
    // so the clicks have to come first.
    QAccessibleInterface *view = QAccessible::queryAccessibleInterface(&grid);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->role(), QAccessible::List);
    EXPECT_TRUE(view->state().multiSelectable);
    ASSERT_EQ(view->childCount(), 4);
    QStringList names;
    QStringList descriptions;
    QString states;
    for (int i = 0; i < view->childCount(); ++i) {
        QAccessibleInterface *item = view->child(i);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(view->indexOfChild(item), i);
        EXPECT_EQ(item->parent(), view);
        names << item->text(QAccessible::Name);
        descriptions << item->text(QAccessible::Description);
        states += item->state().selected ? (item->state().focused ? 'F' : 'S') : '-';
    }
    EXPECT_EQ(names.join('|'), "x0|Harbour at dawn|x2|x3") << "the titles (a new picture's is its name)";
    EXPECT_EQ(descriptions.value(0), "1 / 4");
    EXPECT_TRUE(descriptions.value(2).startsWith("3 / 4, ")) << "a crop is told";
    EXPECT_EQ(states, "-S-F") << "selected ones, the cursor's focused";
    EXPECT_EQ(view->focusChild(), view->child(3));
    // Accessible rectangles and childAt both use screen coordinates, so the centre needs no
    // mapping.
    const QRect cell = view->child(0)->rect();
    EXPECT_EQ(view->childAt(cell.center().x(), cell.center().y()), view->child(0));

    auto *press = view->child(0)->actionInterface();
    ASSERT_TRUE(press);
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(selected(), "x0") << "activating an item selects it alone";
}

TEST_F(ThumbnailGridTest, WindowShortcutDeletesOnceNotTwice)
{
    PictureList windowList;
    QMainWindow window;
    // The window takes ownership of the grid and is destroyed before the list declared above it.
    auto *windowGrid = new ThumbnailGrid(&windowList);
    window.setCentralWidget(windowGrid);
    QAction remove;
    remove.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    window.addAction(&remove);
    QObject::connect(&remove, &QAction::triggered, &windowList, &PictureList::removeSelected);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    windowList.setFilePaths(writeSolidJpegs(dir.path(), {"a.jpg", "b.jpg", "c.jpg"}, Qt::red));
    windowList.itemAt(0)->selected = true;
    windowGrid->setFocus();
    QSignalSpy triggered(&remove, &QAction::triggered);
    QTest::keyClick(windowGrid, Qt::Key_X, Qt::ControlModifier);
    // One trigger shows that the shortcut fired; the count below shows that the grid did not
    // handle the same key as well, which would leave one picture.
    EXPECT_EQ(triggered.count(), 1);
    EXPECT_EQ(windowList.count(), 2) << "deleted once: the next picture, selected by the delete, stays";
}

TEST_F(ThumbnailGridTest, DroppedFilesAreInsertedWhereTheyFall)
{
    fill(3);
    const QString added = writeSolidJpegs(dir.path(), {"new.jpg"}, Qt::blue).first();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(added)});
    // 40 pixels left of the centre is in the left half of cell 1, so the insertion position is 1
    // and x1 and x2 move on by one.
    const QPoint at = cellCentre(1) - QPoint(40, 0);
    // The drag has to be accepted on entering before a drop follows. Both events only point to the
    // mime data, which must outlive them.
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view(), &drop);
    EXPECT_EQ(order(), "x0 new x1 x2");
}

} // namespace
