/*
 * Shows a picture list as a scrolling grid and keeps it current. Signals from the list and its
 * selection lead to a refresh, which sets the scroll range, repaints and asks the loader for the
 * visible thumbnails; when the loader reports one as applied, just its cell is repainted. Layout
 * is computed anew from the present options, viewport and count for each question. Geometry works
 * in list coordinates, so the scroll position is added to viewport points on the way in and
 * subtracted from rectangles on the way out.
 */
#include "thumbnails/ThumbnailGrid.h"

#include "imaging/codecs/PictureFile.h"
#include "imaging/pixels/Fitting.h"
#include "picturelist/PictureList.h"
#include "thumbnails/CellCaptions.h"
#include "thumbnails/GridAccessible.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

ThumbnailGrid::ThumbnailGrid(PictureList *list, QWidget *parent)
    : QAbstractScrollArea(parent), m_list(list), m_loader(list),
      m_placeholderSource(loadResourcePicture(QStringLiteral("thumbnails/IMGREADING.png"), QStringLiteral(".png")))
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    // The static initialiser runs once per process, so further grids do not install the factory
    // again.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(gridAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setFrameShape(QFrame::NoFrame);
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    // Qt no longer clears the viewport before painting, so paintEvent has to fill the whole
    // exposed area itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    m_dragTimer.callOnTimeout(this, &ThumbnailGrid::dragStep);
    connect(&m_loader, &ThumbnailLoader::thumbnailApplied, this, &ThumbnailGrid::onThumbnailApplied);
    // The options are unchanged here, but the placeholder is still null, which forces the first
    // remake and gives the loader its request shape.
    setOptions(m_options);
    followList();
}

ThumbnailGrid::~ThumbnailGrid() = default;

void ThumbnailGrid::followList()
{
    connect(m_list, &PictureList::contentChanged, this, &ThumbnailGrid::refreshPage);
    connect(m_list, &PictureList::itemsAdded, this, &ThumbnailGrid::showAddedItems);
    connect(m_list, &PictureList::itemChanged, this, &ThumbnailGrid::redrawItem);
    connect(m_list, &PictureList::viewTopRestored, this, &ThumbnailGrid::showPosition);
    connect(m_list, &PictureList::aboutToClear, this, &ThumbnailGrid::forgetItems);
    connect(&m_list->selection(), &PictureSelection::changed, this, &ThumbnailGrid::refreshPage);
    // What screen readers see follows the list and its selection.
    const auto forget = [this] { forgetGridItems(this); };
    // Connected after refreshPage and so called after it: the scroll range is already up to date
    // when screen readers are told to look again.
    connect(m_list, &PictureList::contentChanged, this, forget);
    connect(m_list, &PictureList::itemsAdded, this, forget);
    const auto announce = [this] { announceGridSelection(this); };
    const PictureSelection *selection = &m_list->selection();
    connect(selection, &PictureSelection::changed, this, announce);
    connect(selection, &PictureSelection::countChanged, this, announce);
    connect(selection, &PictureSelection::itemSelected, this, announce);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, m_list, &PictureList::setViewTop);
}

void ThumbnailGrid::setOptions(const GridOptions &options)
{
    const qreal pixelRatio = devicePixelRatioF();
    // Compared before m_options is overwritten. Just the settings that change a thumbnail's pixels
    // cause a remake; new captions or colours need no more than the refresh at the end.
    const bool remake = options.cellSize != m_options.cellSize || options.smoothStretch != m_options.smoothStretch
                        || options.exifRotation != m_options.exifRotation
                        || options.notFoundImage != m_options.notFoundImage || m_placeholder.isNull()
                        || pixelRatio != m_pixelRatio;
    m_options = options;
    m_pixelRatio = pixelRatio;
    m_captionLineHeight = QFontMetrics(m_options.font).height();
    m_dragTimer.setInterval(m_options.dragInterval);
    if (remake) {
        // Thumbnails are made in device pixels: a 180 x 160 cell at a ratio of 1.5 asks for 270 x
        // 240. Setting the ratio on the image makes it draw at 180 x 160 again.
        const QSize box = options.cellSize * pixelRatio;
        m_placeholder =
            fitAndResample(m_placeholderSource, box.width(), box.height(), true).convertToFormat(QImage::Format_RGB32);
        m_placeholder.setDevicePixelRatio(pixelRatio);
        m_loader.setRequestShape(box, options.smoothStretch, options.exifRotation, options.notFoundImage);
        // A null thumbnail is drawn as the placeholder and requested again when visible, so no
        // picture of the old shape stays on show.
        for (int i = 0; i < m_list->count(); ++i)
            m_list->itemAt(i)->thumbnail = QImage();
        startIdleLoading();
    }
    // Needed without a remake too, since the caption height changes the row pitch and with it the
    // scroll range.
    refreshPage();
}

void ThumbnailGrid::setCaptions(CaptionSet captions)
{
    GridOptions options = m_options;
    options.captions = captions;
    setOptions(options);
}

int ThumbnailGrid::captionHeight() const
{
    return captionLineCount(m_options.captions) * m_captionLineHeight;
}

GridGeometry ThumbnailGrid::gridGeometry() const
{
    return GridGeometry(m_options, viewport()->size(), captionHeight(), m_list->count());
}

int ThumbnailGrid::position() const
{
    return verticalScrollBar()->value();
}

void ThumbnailGrid::setPosition(int position)
{
    verticalScrollBar()->setValue(gridGeometry().clampPosition(position));
}

QRect ThumbnailGrid::viewportRect(const QRect &listRect) const
{
    return listRect.translated(0, -position());
}

void ThumbnailGrid::updateScrollRange()
{
    const GridGeometry grid = gridGeometry();
    QScrollBar *bar = verticalScrollBar();
    bar->setRange(0, grid.scrollMaximum());
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(grid.rowPitch());
}

void ThumbnailGrid::updateItemCell(int index)
{
    if (index >= 0 && index < m_list->count())
        viewport()->update(viewportRect(gridGeometry().cellRect(index)));
}

void ThumbnailGrid::requestVisibleThumbnails()
{
    // Includes rows that are only partly in view.
    const auto [first, last] = gridGeometry().indexRange(position(), position() + viewport()->height());
    QList<PictureItem *> items;
    for (int i = first; i < last; ++i)
        items.append(m_list->itemAt(i));
    m_loader.requestVisible(items);
}

// Searches the visible rows alone; an item elsewhere gets its thumbnail drawn when it is scrolled
// into view.
void ThumbnailGrid::onThumbnailApplied(PictureItem *item)
{
    const auto [first, last] = gridGeometry().indexRange(position(), position() + viewport()->height());
    for (int i = first; i < last; ++i) {
        if (m_list->itemAt(i) == item)
            updateItemCell(i);
    }
}

void ThumbnailGrid::refreshPage()
{
    // Thumbnails are never decoded here: the visible ones go ahead of all other loading instead,
    // so a page with large photographs appears at once with placeholders.
    updateScrollRange();
    viewport()->update();
    requestVisibleThumbnails();
}

void ThumbnailGrid::showPosition(int offset)
{
    // The range comes first because a scroll bar cuts a value to its current range; a restored
    // offset beyond the old maximum would be lost.
    updateScrollRange();
    setPosition(offset);
    refreshPage();
}

// Puts the item ahead in the loader, then repaints its cell; an item that is not in view costs no
// painting.
void ThumbnailGrid::redrawItem(PictureItem *item)
{
    m_loader.requestFirst(item);
    updateItemCell(m_list->indexOf(item));
}

int ThumbnailGrid::insertionPositionAt(QPoint viewportPoint) const
{
    return gridGeometry().hitTest(viewportPoint + QPoint(0, position())).insertion;
}

void ThumbnailGrid::showAddedItems()
{
    refreshPage();
    startIdleLoading();
}

void ThumbnailGrid::startIdleLoading()
{
    if (m_options.useIdleLoading)
        m_loader.startIdleWalk();
}

// Runs before the list is cleared. The loader is stopped first, then the drag state is reset,
// because the indexes kept in it would point past the end of an emptied list.
void ThumbnailGrid::forgetItems()
{
    m_loader.stop();
    m_dragTimer.stop();
    m_drag = Drag::None;
    m_rollOver = -1;
    m_anchor = -1;
    m_moving.clear();
}

void ThumbnailGrid::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    refreshPage();
}

// Normally the pixels already drawn are shifted and only the uncovered strip is repainted. During
// a band or move drag that would carry the overlay along with the cells, so the whole viewport is
// redrawn.
void ThumbnailGrid::scrollContentsBy(int, int dy)
{
    if (m_drag == Drag::Band || m_drag == Drag::Moving)
        viewport()->update(); // the overlay stays where the mouse is
    else
        viewport()->scroll(0, dy);
    requestVisibleThumbnails();
}

CellContent ThumbnailGrid::cellContent(const GridGeometry &grid, int index) const
{
    const PictureItem *item = m_list->itemAt(index);
    QImage thumbnail = item->thumbnail.isNull() ? m_placeholder : item->thumbnail;
    // Set on a local QImage, so the list's own thumbnail keeps its ratio.
    thumbnail.setDevicePixelRatio(m_pixelRatio);
    return {grid.cellRect(index),
            grid.thumbnailArea(index),
            thumbnail,
            captionTexts(*item, index, m_options),
            grid.captionLine(index, m_captionLineHeight),
            !isRectEmpty(item->cropRect)};
}

QRect ThumbnailGrid::cellViewportRect(int index) const
{
    return viewportRect(gridGeometry().cellRect(index));
}

// Hits inside a slot but outside the cell outline, that is in the outer margins, count as no item.
int ThumbnailGrid::indexAtViewport(QPoint viewportPoint) const
{
    const GridHit hit = gridGeometry().hitTest(viewportPoint + QPoint(0, position()));
    return hit.onCell ? hit.index : -1;
}

void ThumbnailGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    painter.fillRect(exposed, m_options.background);
    if (m_list->count() == 0) {
        paintEmptyPicture(painter);
        return;
    }
    const GridGeometry grid = gridGeometry();
    paintCells(painter, grid, exposed);
    // The overlay is painted after the cells so that it lies on top of them.
    if (m_drag == Drag::Band)
        paintBand(painter);
    else if (m_drag == Drag::Moving)
        paintMovingCells(painter, grid);
}

void ThumbnailGrid::paintCells(QPainter &painter, const GridGeometry &grid, const QRect &exposed)
{
    const int top = position();
    // QRect's bottom is inclusive while indexRange takes an exclusive end, hence the 1.
    const auto [first, last] = grid.indexRange(exposed.top() + top, exposed.bottom() + 1 + top);
    bool unrequested = false;
    painter.save();
    // From here on the cells are painted in list coordinates.
    painter.translate(0, -top);
    for (int i = first; i < last; ++i) {
        const CellContent cell = cellContent(grid, i);
        // The index range covers full rows, so cells in columns outside the exposed area are
        // skipped here.
        if (!cell.outline.translated(0, -top).intersects(exposed))
            continue;
        const PictureItem *item = m_list->itemAt(i);
        const CellState requested = i == m_rollOver ? CellState::RollOver : CellState::Normal;
        const bool isCursor = i == m_list->selection().cursorIndex();
        paintCell(painter, cell, resolveCellState(requested, isCursor, item->selected), m_options);
        if (isCursor && hasFocus())
            paintFocusRing(painter, cell.outline);
        // Catches cells on show that have neither an image nor a load under way. One request after
        // the loop covers them all.
        unrequested |= item->thumbnail.isNull() && !item->loading;
    }
    painter.restore();
    if (unrequested)
        requestVisibleThumbnails();
}

void ThumbnailGrid::paintEmptyPicture(QPainter &painter)
{
    const QImage &picture = m_options.emptyImage;
    if (m_options.hideEmptyImage || picture.isNull())
        return;
    const QSize area = viewport()->size();
    // A picture larger than the viewport gets a negative origin and is cut evenly on both sides.
    painter.drawImage(QPoint((area.width() - picture.width()) / 2, (area.height() - picture.height()) / 2), picture);
}

void ThumbnailGrid::paintBand(QPainter &painter)
{
    const QColor tint(0x33, 0x99, 0xFF);
    // The press point is in list coordinates and the drag point in viewport coordinates, so the
    // band's start scrolls with the cells while its other end stays at the mouse. Pressed at list
    // y 500, it starts at 200 with the grid scrolled to 300, and at 100 once scrolled to 400.
    const QRect band = QRect(m_pressList - QPoint(0, position()), m_dragPos).normalized();
    QColor fill = tint;
    fill.setAlpha(100);
    painter.fillRect(band, fill);
    painter.setPen(tint);
    painter.setBrush(Qt::NoBrush);
    // An outline is drawn one pixel past the rectangle's size, so the rectangle is shrunk to keep
    // the line on the edge of the fill.
    painter.drawRect(band.adjusted(0, 0, -1, -1));
}

void ThumbnailGrid::paintMovingCells(QPainter &painter, const GridGeometry &grid)
{
    const QPoint shift = m_dragPos - m_pressViewport;
    painter.save();
    // Uses the scroll position stored for the move, not the current one, so the copies follow the
    // mouse alone while the grid scrolls beneath. A cell at list y 500, with 300 stored and the
    // mouse 40 lower, is drawn at 240 wherever the grid has scrolled since.
    painter.translate(shift.x(), shift.y() - m_moveStartPosition);
    for (int index : std::as_const(m_moving))
        paintCell(painter, cellContent(grid, index), CellState::DraggedCopy, m_options);
    painter.restore();

    QFont bold = m_options.font;
    bold.setBold(true);
    bold.setPointSize(16);
    painter.setFont(bold);
    // The size of the selection, which is not taken from the copies being drawn.
    const QString count = QString::number(m_list->selection().count());
    QRect label = QFontMetrics(bold).boundingRect(count);
    label.moveTopLeft(m_dragPos - QPoint(25, 25));
    label.adjust(-10, -5, 10, 5);
    // The grey text, one pixel lower and to the right, goes first and acts as a shadow for the
    // white one.
    painter.setPen(QColor(0xA0, 0xA0, 0xA4));
    painter.drawText(label.translated(1, 1), Qt::AlignCenter, count);
    painter.setPen(Qt::white);
    painter.drawText(label, Qt::AlignCenter, count);

    // The insertion line uses the current scroll position, unlike the copies, because it marks a
    // place between the cells now on show. It is two pixels wide, centred on the slot's edge, and
    // one row high.
    const GridHit hit = grid.hitTest(m_dragPos + QPoint(0, position()));
    if (hit.insertion >= 0)
        painter.fillRect(QRect(hit.mark.x() - 1, hit.mark.y() - position(), 2, grid.rowPitch()), m_options.textColor);
}
