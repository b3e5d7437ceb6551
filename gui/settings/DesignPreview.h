#pragma once
// A live miniature of the gallery page in the design's colours, for the design dialog: the page
// background with the page title above the gallery (header layout), the picture in the gallery's
// coloured frame with the loading bar over it, the caption box at its position, the banner across
// the picture's top left corner, and under the picture the thumbnail strip with its gradient,
// framed thumbnails and their titles (thumbnail controller). The texts are sample words in the
// design's text, shadow and box colours, so that a pair that is hard to read looks hard to read.
// UI thread only.

#include "generator/GallerySettings.h"
#include "settings/DesignColors.h"

#include <QWidget>
#include <optional>

class DesignPreview : public QWidget {
    Q_OBJECT

public:
    explicit DesignPreview(QWidget *parent = nullptr);

    // The page title is drawn in its colour only with the header layout and a colour.
    void showDesign(const GallerySettings &design, std::optional<QRgb> pageTitleColor);
    const DesignColors &colors() const { return m_colors; }

    QSize sizeHint() const override { return QSize(280, 140); }
    QSize minimumSizeHint() const override { return QSize(200, 140); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawPageTitle(QPainter &painter, const QRect &band) const;
    void drawPicture(QPainter &painter, const QRect &picture) const;
    void drawProgressBar(QPainter &painter, const QRect &picture) const;
    void drawCaption(QPainter &painter, const QRect &picture) const;
    void drawBanner(QPainter &painter, const QRect &picture) const;
    void drawThumbnailStrip(QPainter &painter, const QRect &strip) const;
    void drawText(QPainter &painter, const QRect &box, const QString &text, const QColor &color,
                  const QColor &shadow) const;

    GallerySettings m_design;
    DesignColors m_colors;
    std::optional<QRgb> m_pageTitle;
};
