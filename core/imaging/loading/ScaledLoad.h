#pragma once
// Loading a picture straight to a crop of an exact target size. The crop is worked out from the
// header before decoding, and the full-size picture is never held, nor an upright copy of it: a JPEG
// decodes only the rows and columns under the crop (JpegRegionDecoder.h), a PNG that is not
// interlaced streams its rows (PngRowDecoder.h) and a WebP picture is shrunk by libwebp while it is
// decoded (decodeWebpShrunkCrop, close to the box average but not byte for byte). PNG and WebP take
// the exact way in both modes.
//
// Exact: the crop's stored rows stream from the decoder into the box shrink (BoxShrinker.h), which
// turns the small result upright; the bytes are those of the whole-picture pipeline (PictureCropper).
// Fast: the decoder's DCT scaling does most of the shrinking while decoding, and a box average does
// the rest, over the crop's exact window in the reduced picture (its edges may fall inside reduced
// pixels). The reduction stops where the crop is still at least twice the target in both directions,
// so the box average always has two or more source pixels per output pixel and the result stays
// close to the exact one.
//
// Plain functions on their own buffers: safe on worker threads. A file that cannot be read or decoded
// throws ZelError naming it.

#include "base/Rect.h"
#include "imaging/pixels/Orientation.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

// The picture's size as the JPEG header gives it, before any rotation; ZelError for a bad header.
QSize jpegStoredSize(const QByteArray &data, const QString &sourceName);

// The largest s of 8, 4, 2 and 1 for which crop / s is at least twice target in both directions.
int dctDenominatorFor(QSize crop, QSize target);

// What to decode from a JPEG of a given stored size, and which part of it to keep.
struct ScaledCropPlan {
    QSize stored;            // the picture as its header gives it, before rotation
    Orientation orientation; // what makes it upright (EXIF, then the user's turn)
    Rect crop;               // in pixels of the upright full-size picture
    int denominator = 1;     // decode at 1 / denominator
};

// A user crop is used when it is not empty and lies inside the upright picture, otherwise the centred
// crop of the target's proportions (as PictureCropper chooses it).
ScaledCropPlan planScaledCrop(QSize stored, Orientation orientation, const Rect &userCrop, QSize target);

// How a JPEG is brought to the crop: Exact gives the bytes of the whole-picture pipeline
// (PictureCropper), streaming the crop's rows from the decoder into the box shrink without an upright
// copy; Fast lets DCT scaling do most of the shrinking first.
enum class CropDecode { Exact, Fast };

// The plan's crop of the JPEG bytes, upright and resampled to exactly target from a decode at
// 1 / plan.denominator (greater than 1); warning receives the decoder's complaint about a damaged
// file it still delivered.
QImage decodeScaledCrop(const QByteArray &data, const QString &sourceName, const ScaledCropPlan &plan, QSize target,
                        QString *warning = nullptr);

// The whole load of a JPEG, PNG or WebP file with its EXIF orientation plus userAngle, cut and
// resampled to target. Nothing (std::nullopt) where this way does not apply, and PictureCropper does
// the work: for other formats, an interlaced PNG, a CMYK JPEG, and an exact load (or a fast JPEG one
// too small for any reduction) when the crop is not larger than the target both ways.
std::optional<QImage> loadScaledCrop(const QString &fileName, int userAngle, const Rect &userCrop, QSize target,
                                     CropDecode mode, QString *warning = nullptr);

// The memory loadScaledCrop takes at its peak for the file (the bytes it reads, the decoder, the
// shrink and the result), worked out from the file's header; std::nullopt where loadScaledCrop gives nothing or
// the header cannot be read.
std::optional<qint64> scaledCropPeakBytes(const QString &fileName, int userAngle, const Rect &userCrop, QSize target,
                                          CropDecode mode);
