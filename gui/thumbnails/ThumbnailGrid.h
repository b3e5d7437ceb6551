#pragma once
// The picture list on screen: a scrolling grid of thumbnail cells with captions, drawn by the
// widget itself. It shows a PictureList and follows the list's signals and its selection's; what a
// gesture does to the list (select, move, delete, drop) the list decides.
//
// Mouse: click, Ctrl-click and Shift-click select as in file managers (a click released without a
// drag leaves only that picture selected); a press on empty space starts a selection band; a press
// on a selected cell drags the selection to a new place (count and insertion line shown); both
// scroll automatically while the mouse is above or below the grid. Keys: arrows, Page Up/Down and
// Home/End select the picture they move to (Shift extends from the anchor, Ctrl moves only the
// cursor, Ctrl+Space toggles), Enter selects the cursor's picture, Space opens it, a letter or digit
// moves to the next file starting with it, and Ctrl+A and Ctrl+X work when no shortcut of the window
// has claimed them. One wheel notch scrolls one row; Ctrl+wheel and Ctrl+plus/minus change the
// thumbnail size. The cursor's cell carries a focus ring while the grid has the focus.
//
// Screen readers see the grid as a list of its pictures (GridAccessible).
//
// Thumbnails come from a ThumbnailLoader: cells show a placeholder until theirs is ready.
// Called on the UI thread only.

#include "thumbnails/CellPainter.h"
#include "thumbnails/GridGeometry.h"
#include "thumbnails/GridOptions.h"
#include "thumbnails/ThumbnailLoader.h"

#include <QAbstractScrollArea>
#include <QTimer>

class PictureList;
class QHelpEvent;

class ThumbnailGrid : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit ThumbnailGrid(PictureList *list, QWidget *parent = nullptr);
    ~ThumbnailGrid() override;

    PictureList *pictureList() const { return m_list; }
    const GridOptions &options() const { return m_options; }
    // Thumbnails are made again when the cell size, the EXIF or smoothing switch or the not-found
    // picture changed.
    void setOptions(const GridOptions &options);
    void setCaptions(CaptionSet captions);
    ThumbnailLoader &loader() { return m_loader; }
    GridGeometry gridGeometry() const;
    int position() const;
    void setPosition(int position);
    // Asks the loader to stop; true once no decode is running (the owner retries until then).
    bool canClose() { return m_loader.canClose(); }

    // Re-renders the visible page; its missing thumbnails are requested ahead of other loading.
    void refreshPage();
    // The list position a drop at this viewport point inserts before (the count after the last
    // cell), or -1 outside the grid.
    int insertionPositionAt(QPoint viewportPoint) const;
    // The cell of the list position, in viewport coordinates (outside the viewport when scrolled away).
    QRect cellViewportRect(int index) const;
    // The list position of the cell at a viewport point, or -1.
    int indexAtViewport(QPoint viewportPoint) const;
    // Selects the picture at the list position alone, with the cursor, and shows it.
    void selectOnly(int index);

signals:
    // A cell was double-clicked, or Space was pressed on the cursor's cell.
    void itemActivated(int index);
    // Ctrl+wheel or Ctrl+plus/minus: the thumbnails should grow (steps > 0) or shrink.
    void zoomRequested(int steps);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    enum class Drag { None, Pressed, Moving, Band };

    void followList();
    // Scrolls to the list offset and re-renders, requesting the visible thumbnails first.
    void showPosition(int offset);
    // Redraws the one cell that shows the item, its thumbnail requested ahead of all others.
    void redrawItem(PictureItem *item);
    // New items: re-render and load the remaining thumbnails in the background.
    void showAddedItems();
    void startIdleLoading();
    // The items are about to go: stop loading and forget every gesture that refers to them.
    void forgetItems();
    int captionHeight() const;
    CellContent cellContent(const GridGeometry &grid, int index) const;
    QRect viewportRect(const QRect &listRect) const;
    void updateItemCell(int index);
    void updateScrollRange();
    void requestVisibleThumbnails();
    void onThumbnailApplied(PictureItem *item);
    void paintCells(QPainter &painter, const GridGeometry &grid, const QRect &exposed);
    void paintEmptyPicture(QPainter &painter);
    void paintBand(QPainter &painter);
    void paintMovingCells(QPainter &painter, const GridGeometry &grid);
    void showHint(QHelpEvent *event);

    void pressOnCell(int index, Qt::KeyboardModifiers modifiers);
    void pressOnEmptySpace();
    void dragStep();
    void selectBand();
    bool autoScroll();
    void setRollOver(int index);

    void moveSelectionTo(int insertion);
    void narrowSelectionTo(int index);

    int wheelNotches(const QWheelEvent *event);
    bool editKey(QKeyEvent *event);
    bool zoomKey(QKeyEvent *event);
    void announceCursor();
    void moveCursorTo(int target, Qt::KeyboardModifiers modifiers, int key);
    void toggleSelected(int index);
    void searchInitial(QChar key);

    PictureList *m_list;
    GridOptions m_options;
    ThumbnailLoader m_loader;
    QImage m_placeholderSource;
    QImage m_placeholder;
    qreal m_pixelRatio = 1; // thumbnails are made for the screen's device pixel ratio
    int m_captionLineHeight = 0;

    int m_rollOver = -1;
    int m_anchor = -1;
    int m_pressIndex = -1;
    Drag m_drag = Drag::None;
    QPoint m_pressViewport;
    QPoint m_pressList;
    QPoint m_dragPos; // the last mouse point, viewport coordinates
    int m_moveStartPosition = 0;
    QList<int> m_moving; // the selected positions that were on screen when the drag started
    QTimer m_dragTimer;
    int m_wheelRemainder = 0;
};
