#pragma once
// The recipe of one output picture: the identity of its source file and every setting that shapes
// the files written for it (gallery picture and thumbnail). Two builds with equal digests write the
// same bytes, so a rebuild keeps the files of an earlier build whose digest is unchanged.
//
// A setting that starts to shape the pictures gets a field here and a line in text(); the digest
// then differs from every earlier build's and those pictures are made again. Plain value; of()
// reads the head and tail of the source file and is safe on any thread.

#include "base/Rect.h"
#include "build/SourceIdentity.h"

#include <QByteArray>
#include <QColor>
#include <QString>

class BatchResizer;
struct BuildOptions;
struct ResizeJob;

struct RecipeKey {
    // Raised whenever the picture pipeline writes other bytes from the same recipe (colour
    // handling, resampling, encoding), so that no earlier build's picture is trusted.
    static constexpr int currentPipelineVersion = 1;

    SourceIdentity source;
    int galleryWidth = 0;
    int galleryHeight = 0;
    bool thumbnails = false;
    int thumbWidth = 0;
    int thumbHeight = 0;
    int userAngle = 0;
    Rect crop;
    int quality = 0;
    bool fastDecode = false;
    bool copySameSizeJpeg = false;
    int fitMode = 0;
    // The letterbox colour (fit with bands only).
    QRgb fitBackground = 0;
    int cropMode = 0;
    bool hidpi = false;
    bool halfSize = false;
    // Both empty when no watermark is drawn.
    QString watermarkText;
    QString watermarkFont;
    int pipelineVersion = currentPipelineVersion;
    QString programVersion;

    // The recipe of job as resizer (its sizes, quality and modes set for the build) and options make it.
    static RecipeKey of(const ResizeJob &job, const BatchResizer &resizer, const BuildOptions &options);
    // One "name=value" line per field.
    QString text() const;
    // Hex digest of text(); empty when the source could not be read, which matches no earlier build.
    QByteArray digest() const;
};
