// The thumbnail grid's mouse, wheel, keyboard, drop and hint handling.
#include "thumbnails/ThumbnailGrid.h"

#include "imaging/pixels/Fitting.h"
#include "picturelist/PictureList.h"
#include "thumbnails/CellCaptions.h"
#include "thumbnails/GridAccessible.h"
#include "thumbnails/InitialSearch.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {

// Compared on each axis separately: a move of (3, -3) is still a click, (4, 0) already a drag.
constexpr int dragThreshold = 4;

// Web addresses and other URLs that are not local are dropped, so an empty result makes the drag
// and drop handlers leave the event unaccepted.
QStringList localFiles(const QMimeData *data)
{
    QStringList paths;
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            paths.append(url.toLocalFile());
    }
    return paths;
}

struct KeyMove {
    int key;
    GridKey move;
};

// Return, Enter and Space stay on the cursor's cell. They share the path of the moving keys, and
// moveCursorTo tells Space from the rest by the key code it is given.
const KeyMove keyMoves[] = {
    {Qt::Key_PageUp, GridKey::PageUp}, {Qt::Key_PageDown, GridKey::PageDown}, {Qt::Key_Home, GridKey::Home},
    {Qt::Key_End, GridKey::End},       {Qt::Key_Left, GridKey::Left},         {Qt::Key_Right, GridKey::Right},
    {Qt::Key_Up, GridKey::Up},         {Qt::Key_Down, GridKey::Down},         {Qt::Key_Return, GridKey::Stay},
    {Qt::Key_Enter, GridKey::Stay},    {Qt::Key_Space, GridKey::Stay},
};

} // namespace

// A tooltip event ends here even when showHint ignores it. Leave is passed on after the highlight
// is cleared, since no mouse move arrives from outside to clear it.
bool ThumbnailGrid::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        showHint(static_cast<QHelpEvent *>(event));
        return true;
    }
    if (event->type() == QEvent::Leave)
        setRollOver(-1);
    return QAbstractScrollArea::viewportEvent(event);
}

void ThumbnailGrid::showHint(QHelpEvent *event)
{
    const GridGeometry grid = gridGeometry();
    // Hit tests work in list coordinates, so the scroll position is added to the viewport point.
    const GridHit hit = grid.hitTest(event->pos() + QPoint(0, position()));
    if (!m_options.showHint || captionsMakeHintNeedless(m_options.captions) || !hit.onCell) {
        QToolTip::hideText();
        event->ignore();
        return;
    }
    const PictureItem *item = m_list->itemAt(hit.index);
    // The thumbnail may hold more pixels than it covers on screen: 400 pixels at a device pixel
    // ratio of 2 fill 200 units, the unit of the mouse position.
    const QSize shown = cellContent(grid, hit.index).thumbnail.deviceIndependentSize().toSize();
    const QRect picture =
        viewportRect(toQRect(fitIntoBox(shown.width(), shown.height(), fromQRect(grid.thumbnailArea(hit.index)))));
    // The hint belongs to the picture, not to the margin or caption of its cell.
    if (!picture.contains(event->pos())) {
        QToolTip::hideText();
        event->ignore();
        return;
    }
    // Given the picture's rectangle, Qt hides the hint by itself once the mouse leaves it.
    QToolTip::showText(event->globalPos(), hintText(*item, m_options, m_loader.readError(item)), viewport(), picture);
}

void ThumbnailGrid::mousePressEvent(QMouseEvent *event)
{
    // The focus is taken for every button and even when the list is empty.
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton || m_list->count() == 0)
        return;
    m_drag = Drag::None;
    m_pressViewport = event->position().toPoint();
    // The press is kept in both systems: the viewport point measures the drag distance, the list
    // point pins the band's corner while scrolling. A press at y 50 with position 300 is list y
    // 350; at position 340 that corner lies at viewport y 10.
    m_pressList = m_pressViewport + QPoint(0, position());
    m_dragPos = m_pressViewport;
    const GridHit hit = gridGeometry().hitTest(m_pressList);
    if (hit.onCell)
        pressOnCell(hit.index, event->modifiers());
    else
        pressOnEmptySpace();
    // A press that may start a drag reports the count when the button is released.
    if (m_drag != Drag::Pressed)
        m_list->selection().reportCountChange();
}

// Clears the selection whatever modifiers are held. The anchor stays, so a later Shift-click still
// extends from the old one.
void ThumbnailGrid::pressOnEmptySpace()
{
    PictureSelection &selection = m_list->selection();
    selection.deselectAll();
    selection.setCursorIndex(-1);
    m_drag = Drag::Band;
    selection.reportItem(nullptr);
    viewport()->update();
}

// Ctrl toggles the cell, Shift selects from the anchor, and a plain press prepares a drag. Without
// multiSelect both modifiers count as a plain press. With both held, Ctrl decides the action but
// the anchor stays, as for Shift.
void ThumbnailGrid::pressOnCell(int index, Qt::KeyboardModifiers modifiers)
{
    PictureItem *item = m_list->itemAt(index);
    PictureSelection &selection = m_list->selection();
    // Remembered because a Ctrl-click that deselects its picture hands the cursor back to the
    // earlier cell.
    const int previousCursor = selection.cursorIndex();
    selection.setCursorIndex(index);
    const bool shift = m_options.multiSelect && modifiers.testFlag(Qt::ShiftModifier);
    if (m_options.multiSelect && modifiers.testFlag(Qt::ControlModifier)) {
        item->selected = !item->selected;
        if (!item->selected)
            selection.setCursorIndex(previousCursor);
        updateItemCell(previousCursor);
        updateItemCell(index);
        selection.reportItem(item->selected ? item : nullptr);
    } else if (shift) {
        selection.selectRange(m_anchor < 0 ? index : m_anchor, index);
        viewport()->update();
    } else {
        // A press on a selected picture keeps the whole selection, so that it can be dragged; a
        // release without a drag narrows it to that picture.
        if (!item->selected)
            selection.selectOnly(index);
        selection.reportItem(item);
        // Set for a plain press alone, so a Ctrl or Shift press can neither start a move nor
        // narrow the selection on release.
        m_drag = Drag::Pressed;
        m_pressIndex = index;
        viewport()->update();
    }
    // Shift leaves the anchor in place so that repeated Shift-clicks share one end: with anchor 3,
    // clicks on 7 and then 5 ask for 3 to 7 and 3 to 5.
    if (!shift)
        m_anchor = index;
    announceCursor();
}

void ThumbnailGrid::mouseMoveEvent(QMouseEvent *event)
{
    m_dragPos = event->position().toPoint();
    // The highlight follows the mouse only while the left button is up; during a gesture it stays
    // where it was.
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        const GridHit hit = gridGeometry().hitTest(m_dragPos + QPoint(0, position()));
        setRollOver(hit.onCell ? hit.index : -1);
        return;
    }
    dragStep();
}

// Repaints just the cell that loses the highlight and the one that gains it; -1 stands for no
// cell.
void ThumbnailGrid::setRollOver(int index)
{
    if (index == m_rollOver)
        return;
    const int old = m_rollOver;
    m_rollOver = index;
    updateItemCell(old);
    updateItemCell(index);
}

// Advances the gesture from m_dragPos alone, without a mouse event, so a step can be repeated
// while the mouse rests outside the grid.
void ThumbnailGrid::dragStep()
{
    bool scrolled = false;
    switch (m_drag) {
    case Drag::Pressed: {
        const QPoint moved = m_dragPos - m_pressViewport;
        if (std::abs(moved.x()) < dragThreshold && std::abs(moved.y()) < dragThreshold)
            return;
        m_drag = Drag::Moving;
        // Start position and visible selection must be recorded before autoScroll below moves the
        // page, or they would describe the scrolled view. The index range excludes its end.
        m_moveStartPosition = position();
        const auto [first, last] = gridGeometry().indexRange(position(), position() + viewport()->height());
        m_moving.clear();
        for (int i = first; i < last; ++i) {
            if (m_list->itemAt(i)->selected)
                m_moving.append(i);
        }
        scrolled = autoScroll();
        break;
    }
    case Drag::Moving:
        scrolled = autoScroll();
        break;
    case Drag::Band:
        selectBand();
        scrolled = autoScroll();
        // Scrolling puts another list point under a resting mouse, so the band is measured again.
        // At viewport y 610, going from position 300 to 340 moves the band's end from list y 910
        // to 950.
        if (scrolled)
            selectBand();
        break;
    case Drag::None:
        return;
    }
    viewport()->update();
    const bool outside = m_dragPos.y() < 0 || m_dragPos.y() > viewport()->height();
    // The timer stops when the mouse is back inside, and also when a step no longer scrolls, as at
    // the end of the list.
    if (scrolled && outside) {
        if (!m_dragTimer.isActive())
            m_dragTimer.start();
    } else {
        m_dragTimer.stop();
    }
    m_list->selection().reportCountChange();
}

// Overwrites the flag of every picture, so cells the band has shrunk away from are deselected
// again.
void ThumbnailGrid::selectBand()
{
    const std::vector<bool> touched = gridGeometry().touchedBy(m_pressList, m_dragPos + QPoint(0, position()));
    for (int i = 0; i < m_list->count(); ++i)
        m_list->itemAt(i)->selected = touched[size_t(i)];
}

// Compares the position before and after instead of relying on the request, so the result is false
// when the list could not scroll further.
bool ThumbnailGrid::autoScroll()
{
    const int before = position();
    if (m_dragPos.y() < 0)
        setPosition(before - m_options.dragScrollAmount);
    else if (m_dragPos.y() > viewport()->height())
        setPosition(before + m_options.dragScrollAmount);
    return position() != before;
}

void ThumbnailGrid::mouseReleaseEvent(QMouseEvent *event)
{
    // Comes before the button test, so releasing any button stops the automatic scrolling.
    m_dragTimer.stop();
    if (event->button() != Qt::LeftButton)
        return;
    const GridHit hit = gridGeometry().hitTest(event->position().toPoint() + QPoint(0, position()));
    // Holding the right button while the left one is released cancels the move, as does a release
    // with no insertion place.
    const bool moved = m_drag == Drag::Moving && hit.insertion >= 0 && !event->buttons().testFlag(Qt::RightButton);
    const bool clicked = m_drag == Drag::Pressed && event->modifiers() == Qt::NoModifier;
    // The gesture ends before the list is reordered, because m_moving holds list positions that
    // would then name other pictures.
    m_drag = Drag::None;
    m_moving.clear();
    if (moved)
        moveSelectionTo(hit.insertion);
    else if (clicked)
        narrowSelectionTo(m_pressIndex);
    refreshPage();
    m_list->selection().reportCountChange();
}

void ThumbnailGrid::moveSelectionTo(int insertion)
{
    // The picture that was grabbed keeps the cursor at its new place, and is reported again so
    // that what shows its position follows.
    PictureSelection &selection = m_list->selection();
    // The item is fetched before the move, since m_pressIndex may name another picture afterwards;
    // its new position is looked up by pointer.
    PictureItem *grabbed = m_list->itemAt(m_pressIndex);
    m_list->moveSelected(insertion);
    const int index = m_list->indexOf(grabbed);
    selection.setCursorIndex(index);
    m_anchor = index;
    selection.reportItem(grabbed);
}

void ThumbnailGrid::narrowSelectionTo(int index)
{
    PictureSelection &selection = m_list->selection();
    // The press has already selected and reported this picture, so with one selected nothing is
    // left to do.
    if (selection.count() <= 1)
        return;
    selection.selectOnly(index);
    selection.reportItem(m_list->itemAt(index));
}

// Qt sends this event in place of the second press, so m_drag stays None and the release that
// follows neither moves nor narrows anything.
void ThumbnailGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    const GridHit hit = gridGeometry().hitTest(event->position().toPoint() + QPoint(0, position()));
    if (event->button() == Qt::LeftButton && hit.onCell)
        emit itemActivated(hit.index);
}

// The division rounds towards zero and the rest keeps its sign: three deltas of 50 give 0, 0 and 1
// with 30 left over, and three of -50 give 0, 0 and -1 with -30. Zooming and scrolling share the
// remainder.
int ThumbnailGrid::wheelNotches(const QWheelEvent *event)
{
    // A notch is 120 units; finer wheels add up until they make one.
    m_wheelRemainder += event->angleDelta().y();
    const int notches = m_wheelRemainder / 120;
    m_wheelRemainder -= notches * 120;
    return notches;
}

void ThumbnailGrid::wheelEvent(QWheelEvent *event)
{
    // Accepted in every case, so a wheel turn does not go on to scroll a parent widget.
    event->accept();
    if (event->modifiers() == Qt::ControlModifier) {
        if (const int notches = wheelNotches(event))
            emit zoomRequested(notches);
        return;
    }
    // A touchpad gives pixels; a wheel gives notches, one row each. Nothing at all (a zero delta)
    // scrolls nowhere.
    const int pixels = event->pixelDelta().y();
    // Turning the wheel up gives a positive delta but must lower the position, hence the minus:
    // one notch up at a row pitch of 180 scrolls by -180.
    const int distance = pixels != 0 ? -pixels : -wheelNotches(event) * gridGeometry().rowPitch();
    if (distance != 0)
        setPosition(position() + distance);
}

bool ThumbnailGrid::editKey(QKeyEvent *event)
{
    // Only reached when no shortcut of the window claimed the key, so each runs once.
    if (event->modifiers() != Qt::ControlModifier)
        return false;
    switch (event->key()) {
    case Qt::Key_A:
        m_list->selection().selectAll();
        return true;
    case Qt::Key_X:
        m_list->removeSelected();
        return true;
    default:
        return false;
    }
}

// Tests for Ctrl among the modifiers, not for Ctrl alone, because plus needs Shift on many
// keyboards and the keypad adds a modifier of its own. The equal sign covers layouts where it
// shares the plus key.
bool ThumbnailGrid::zoomKey(QKeyEvent *event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        emit zoomRequested(1);
        return true;
    case Qt::Key_Minus:
        emit zoomRequested(-1);
        return true;
    default:
        return false;
    }
}

void ThumbnailGrid::keyPressEvent(QKeyEvent *event)
{
    // Editing and zooming are tried even on an empty list. All other keys end here then, so the
    // code below can count on a first picture.
    if (editKey(event) || zoomKey(event) || m_list->count() == 0)
        return;
    const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString text = event->text();
    // Shift is allowed, since it merely changes the letter's case. Space is neither letter nor
    // digit and goes on to the key table.
    const bool initial =
        !(event->modifiers() & commandKeys) && text.size() == 1
        && ((text[0] >= u'0' && text[0] <= u'9') || (text[0].toUpper() >= u'A' && text[0].toUpper() <= u'Z'));
    if (initial) {
        searchInitial(text[0]);
        m_list->selection().reportCountChange();
        return;
    }
    for (const KeyMove &k : keyMoves) {
        if (k.key == event->key()) {
            const int cursor = m_list->selection().cursorIndex();
            // A cursor of -1, or one past the end of a shortened list, counts as the first
            // picture.
            const int working = cursor >= 0 && cursor < m_list->count() ? cursor : 0;
            // With nothing selected, the first plain move selects the picture the focus ring is on.
            const bool selectInPlace = m_list->selection().count() == 0 && event->modifiers() == Qt::NoModifier;
            // With the ring on 4 and nothing selected, Right selects 4; pressed again, it goes to
            // 5.
            const int target = selectInPlace ? working : gridGeometry().keyTarget(k.move, working);
            moveCursorTo(target, event->modifiers(), event->key());
            m_list->selection().reportCountChange();
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// The target must be a valid list position. Callers that are not handling a navigation key pass 0
// as the key and no modifiers, which leads to the plain selection. The count is left for the
// caller to report.
void ThumbnailGrid::moveCursorTo(int target, Qt::KeyboardModifiers modifiers, int key)
{
    // As in file managers: a key selects the picture it moves to, Shift the range from the anchor,
    // Ctrl moves only the cursor (Ctrl+Space then toggles the cursor's picture). Space opens the
    // cursor's picture and leaves the selection as it is.
    PictureSelection &selection = m_list->selection();
    selection.setCursorIndex(target);
    setPosition(gridGeometry().positionShowing(target, position()));
    const bool shift = m_options.multiSelect && modifiers.testFlag(Qt::ShiftModifier);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (key == Qt::Key_Space && !shift) {
        if (control && m_options.multiSelect)
            toggleSelected(target);
        else
            emit itemActivated(target);
    } else if (shift) {
        // The anchor may be unset or lie past the end of the list; the range then shrinks to the
        // target.
        const int anchor = m_anchor >= 0 && m_anchor < m_list->count() ? m_anchor : target;
        // Drops the previous range first: with anchor 3, extending to 7 and going back to 5 leaves
        // 3 to 5.
        selection.selectOnly(anchor);
        selection.selectRange(anchor, target);
        selection.reportItem(m_list->itemAt(target));
    } else if (!control) {
        m_anchor = target;
        selection.selectOnly(target);
        selection.reportItem(m_list->itemAt(target));
    }
    viewport()->update();
    announceCursor();
}

// The picture becomes the anchor even when it was deselected, so the next Shift move starts from
// it.
void ThumbnailGrid::toggleSelected(int index)
{
    PictureItem *item = m_list->itemAt(index);
    item->selected = !item->selected;
    m_anchor = index;
    m_list->selection().reportItem(item->selected ? item : nullptr);
}

void ThumbnailGrid::searchInitial(QChar key)
{
    PictureSelection &selection = m_list->selection();
    // Compares the bare file name, without its folder, and searches relative to the cursor.
    const int found = findByInitial(m_list->count(), selection.cursorIndex(), key,
                                    [this](int i) { return QFileInfo(m_list->fileNameAt(i)).fileName(); });
    if (found < 0)
        return;
    // Centring comes first, so that a far match appears with its neighbours around it;
    // moveCursorTo then just keeps the cell in view.
    setPosition(gridGeometry().positionCentring(found, position()));
    moveCursorTo(found, Qt::NoModifier, 0);
}

void ThumbnailGrid::selectOnly(int index)
{
    moveCursorTo(index, Qt::NoModifier, 0);
    m_list->selection().reportCountChange();
}

void ThumbnailGrid::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    // The focus ring needs a cell: the first selected picture, else the first picture.
    PictureSelection &selection = m_list->selection();
    if (m_list->count() > 0 && (selection.cursorIndex() < 0 || selection.cursorIndex() >= m_list->count()))
        selection.setCursorIndex(std::max(selection.currentIndex(), 0));
    updateItemCell(selection.cursorIndex());
    announceCursor();
}

void ThumbnailGrid::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // The cell is painted again to remove its focus ring.
    updateItemCell(m_list->selection().cursorIndex());
}

// Silent while another widget has the focus, so selecting a picture from outside does not pull a
// screen reader here.
void ThumbnailGrid::announceCursor()
{
    if (hasFocus())
        announceGridFocus(this, m_list->selection().cursorIndex());
}

// Qt delivers the later move and drop events only when the enter event was accepted.
void ThumbnailGrid::dragEnterEvent(QDragEnterEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ThumbnailGrid::dragMoveEvent(QDragMoveEvent *event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ThumbnailGrid::dropEvent(QDropEvent *event)
{
    const QStringList paths = localFiles(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    // The insertion place may be -1 when the drop misses the grid; it is passed on unchanged.
    m_list->dropFiles(paths, insertionPositionAt(event->position().toPoint()));
}
