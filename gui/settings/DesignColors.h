#pragma once
// The colours a gallery page shows, read from its design settings as the style sheet writer writes
// them: "RRGGBB" texts, "RRGGBBAA" texts whose last pair is the opacity in percent (text colours
// and the progress bar are drawn opaque, as the style sheet gives them), and colour values. For the design preview and
// the contrast check of the design dialog.
// Pure functions; any thread.

#include <QColor>

class GallerySettings;

// A text over a box of its own: the text, its shadow and the box (both possibly translucent).
struct BoxedTextColors {
    QColor text;
    QColor shadow;
    QColor box;
};

struct DesignColors {
    QColor page;
    QColor galleryFrame;
    BoxedTextColors captions;
    BoxedTextColors banner;
    QColor thumbnailTitle;
    QColor thumbnailTitleShadow;
    QColor thumbnailBorder;
    QColor stripTop; // the thumbnail strip's background gradient
    QColor stripBottom;
    QColor progressBar;
};

DesignColors designColors(const GallerySettings &design);
