#pragma once
// The picture page of the main window: the thumbnail grid of the open project's pictures over the
// details panel of the selection (resizable between its minimum and maximum height, hidden
// without a selection). Only layout, the thumbnail size and the keys that move the focus between
// the two: Tab in the grid goes to the title field while the panel shows, Alt+Enter (anywhere in
// the window while the page shows) back to the grid.
// The page keeps the window open while thumbnails are still being decoded.
// Called on the UI thread only.

#include "mainwindow/BusyPart.h"

#include <QWidget>

class PictureDetailsPanel;
class PictureList;
class QSplitter;
class ThumbnailGrid;

class PicturePage : public QWidget, public BusyPart {
    Q_OBJECT
public:
    static constexpr int detailsHeight = 170;

    // The grid is set up as the main window shows it, with the empty-list picture of rscDir.
    PicturePage(PictureList &list, const QString &rscDir, QWidget *parent = nullptr);

    ThumbnailGrid *grid() const { return m_grid; }
    PictureDetailsPanel *details() const { return m_details; }
    void setDetailsShown(bool shown);
    // The thumbnail size in percent of the normal one (the nearest offered size is taken).
    int thumbnailScale() const { return m_thumbnailScale; }
    void setThumbnailScale(int scale);
    // Larger (steps > 0) or smaller thumbnails, by offered sizes.
    void zoom(int steps);

    bool refusesClose() override;

signals:
    void thumbnailScaleChanged(int scale);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ThumbnailGrid *m_grid;
    PictureDetailsPanel *m_details;
    QSplitter *m_splitter;
    int m_thumbnailScale;
};
