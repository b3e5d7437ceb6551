#pragma once
// A picture loaded for display: upright (its EXIF orientation when enabled, mirrored codes too,
// plus the user's rotation, the same transform the gallery build applies) and only as large as the screen needs. A JPEG
// is decoded at the coarsest DCT scaling (1/8, 1/4, 1/2 or whole) that still gives at least the picture's fit into the
// display box, and its full size comes from the header; other formats are decoded whole. An editor shows the preview
// and goes back to the file only for a full-quality cut-out.
//
// Plain functions on their own buffers: safe on worker threads. A file that exists but cannot be
// read or decoded throws ZelError naming it; a missing file gives an empty preview.

#include <QImage>
#include <QSize>
#include <QString>

struct PreviewRequest {
    QString fileName;
    int userAngle = 0;
    bool exifRotation = true;
    // The area the picture will be fitted into (never enlarged); empty: the whole picture.
    QSize box;
};

struct PicturePreview {
    // Upright, 24-bit; the full size divided by the denominator, rounded up.
    QImage picture;
    // The picture fitted into the request's box as the screen shows it (32-bit); null without a box.
    QImage fitted;
    // The upright picture's size in pixels; empty when there is no picture.
    QSize fullSize;
    int exifAngle = 0; // what the EXIF orientation turns (its mirror is in the picture, not here)
    int denominator = 1;

    bool isNull() const { return fullSize.isEmpty(); }
};

// The largest of 8, 4, 2 and 1 at which a picture of fullSize, reduced, is still at least as large
// as its fit into box in both directions; 1 for an empty box.
int previewDenominator(QSize fullSize, QSize box);
// What loadPicturePreview takes at its peak for the file and box: the file's bytes, the decode (a
// JPEG reduced for the box, other formats whole) and the reduced picture's copies; 0 when the file
// has no readable header.
qint64 previewPeakBytes(const QString &fileName, QSize box);
// Whether the preview's picture can be fitted into box without being enlarged: it is the whole
// picture, or a reduction at least as large as the fit.
bool previewCovers(const PicturePreview &preview, QSize box);

// The picture of a preview (of the upright fullSize) scaled smoothly to its fit into box, never
// enlarged, as a 32-bit image for the screen.
QImage fitPreview(const QImage &picture, QSize fullSize, QSize box);

// Loading and fitting both happen here, so that a preview loaded ahead on a worker is ready to show.
PicturePreview loadPicturePreview(const PreviewRequest &request);
