// zelgriddemo: the pictures of a folder in the thumbnail grid, as on the main window's picture page.
//   zelgriddemo FOLDER [--classic]          a window; F6 steps through the caption choices
//   zelgriddemo FOLDER --screenshots DIR    saves DIR/loading.png (placeholders), then, once every
//                                           thumbnail is in, DIR/<look>-captions<N>.png for both looks
//                                           and every caption choice, a band selection, a drag of the
//                                           selection and the empty list, then ends

#include "picturelist/PictureList.h"
#include "style/AppStyle.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QMouseEvent>
#include <QShortcut>
#include <cstdio>

namespace {

// Needs a living QApplication, because applicationDirPath depends on it. Only the empty image
// differs from the main window's options.
GridOptions demoOptions()
{
    GridOptions options = mainWindowGridOptions();
    options.emptyImage = QImage(QCoreApplication::applicationDirPath() + QStringLiteral("/rsc/EmptyMsg.png"));
    return options;
}

// Results are applied on this thread, so a nested event loop has to run for them to arrive. An
// idle loader has nothing left to finish and might not emit drained again, hence the early return.
void waitForThumbnails(ThumbnailGrid &grid)
{
    if (grid.loader().isIdle())
        return;
    QEventLoop loop;
    QObject::connect(&grid.loader(), &ThumbnailLoader::drained, &loop, &QEventLoop::quit);
    loop.exec();
}

// sendEvent delivers at once, so the effect is in place on return. `button` is the one that
// changed and `held` those still down: a move with the left button held passes NoButton and
// LeftButton.
void sendMouse(QWidget *target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

bool save(QWidget &widget, const QString &path)
{
    if (widget.grab().save(path))
        return true;
    std::fprintf(stderr, "zelgriddemo: cannot write %s\n", qPrintable(path));
    return false;
}

// Plays a band selection, then a drag, sending the events to the viewport. Each picture is taken
// between the last move and the release, while the gesture is still under way.
bool saveGestures(ThumbnailGrid &grid, const QString &folder, const QString &look)
{
    QWidget *view = grid.viewport();
    const GridGeometry geometry = grid.gridGeometry();
    // Three pixels left of cell 0, so that the press lands beside the cell and not on it.
    const QPoint empty(geometry.cellRect(0).left() - 3, 4);
    sendMouse(view, QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
    // Cells count from 0, so columns + 1 is the second cell of the second row: cell 6 with five
    // columns.
    sendMouse(view, QEvent::MouseMove, geometry.cellRect(geometry.columns() + 1).center(), Qt::NoButton,
              Qt::LeftButton);
    bool ok = save(grid, folder + QStringLiteral("/%1-band.png").arg(look));
    sendMouse(view, QEvent::MouseButtonRelease, geometry.cellRect(geometry.columns() + 1).center(), Qt::LeftButton,
              Qt::NoButton);
    const QPoint first = geometry.cellRect(1).center();
    sendMouse(view, QEvent::MouseButtonPress, first, Qt::LeftButton, Qt::LeftButton);
    // This first move covers 60 pixels in Manhattan length, beyond Qt's default drag start
    // distance of 10; the next one carries the drag to its place.
    sendMouse(view, QEvent::MouseMove, first + QPoint(30, 30), Qt::NoButton, Qt::LeftButton);
    sendMouse(view, QEvent::MouseMove, geometry.cellRect(geometry.columns() + 2).center() + QPoint(40, 10),
              Qt::NoButton, Qt::LeftButton);
    ok &= save(grid, folder + QStringLiteral("/%1-drag.png").arg(look));
    sendMouse(view, QEvent::MouseButtonRelease, QPoint(-500, -500), Qt::RightButton, Qt::NoButton);
    sendMouse(view, QEvent::MouseButtonRelease, QPoint(-500, -500), Qt::LeftButton, Qt::NoButton);
    return ok;
}

// main calls this directly after setFolder without running the event loop, so the first picture
// still shows placeholders. The folder must hold at least four pictures, as items 2 and 3 are used
// directly.
bool saveScreenshots(PictureList &list, ThumbnailGrid &grid, const QString &folder)
{
    QDir().mkpath(folder);
    bool ok = save(grid, folder + QStringLiteral("/loading.png")); // no result has been applied yet
    for (const bool carbon : {true, false}) {
        applyAppStyle(carbon);
        const QString look = carbon ? QStringLiteral("carbon") : QStringLiteral("classic");
        for (int choice = 0; choice < captionChoices; ++choice) {
            grid.setCaptions(mainWindowCaptionChoice(choice));
            waitForThumbnails(grid);
            list.selection().deselectAll();
            for (int i : {2, 3})
                list.itemAt(i)->selected = true;
            list.selection().setCursorIndex(5);
            grid.refreshPage();
            // &= evaluates the save even after an earlier failure, so one unwritable file doesn't
            // stop the rest.
            ok &= save(grid, folder + QStringLiteral("/%1-captions%2.png").arg(look).arg(choice));
        }
        // The loop ends on the last caption choice; going back to 0 gives the gesture pictures of
        // both looks the same captions.
        grid.setCaptions(mainWindowCaptionChoice(0));
        ok &= saveGestures(grid, folder, look);
    }
    list.clear();
    ok &= save(grid, folder + QStringLiteral("/empty.png"));
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: zelgriddemo FOLDER [--classic | --screenshots DIR]\n");
        return 2;
    }
    applyAppStyle(!args.contains(QStringLiteral("--classic")));
    PictureList list;
    // Declared after the list, so it is destroyed first, while the list it points to still exists.
    ThumbnailGrid grid(&list);
    grid.setOptions(demoOptions());
    grid.resize(1000, 700);
    const int shots = int(args.indexOf(QStringLiteral("--screenshots")));
    if (shots > 0 && shots + 1 < args.size()) {
        // Lets the grid be shown and laid out at its real size without a window appearing on the
        // screen.
        grid.setAttribute(Qt::WA_DontShowOnScreen);
        grid.show();
        list.setFolder(args[1]);
        return saveScreenshots(list, grid, args[shots + 1]) ? 0 : 1;
    }
    int choice = 0;
    QShortcut captions(QKeySequence(Qt::Key_F6), &grid);
    // The first F6 gives choice 1, and after the last choice the remainder leads back to 0.
    QObject::connect(&captions, &QShortcut::activated, &grid,
                     [&] { grid.setCaptions(mainWindowCaptionChoice(choice = (choice + 1) % captionChoices)); });
    grid.setWindowTitle(QStringLiteral("zelgriddemo - %1").arg(args[1]));
    grid.show();
    list.setFolder(args[1]);
    return app.exec();
}
