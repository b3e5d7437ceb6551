#pragma once
// Pictures and EXIF blocks made in code for the imaging tests.

#include "base/Rect.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <string>
#include <vector>

// A 24-bit picture of random bytes (fixed seed); levels > 0 restricts them to that many values,
// which makes exact halves in averages likely.
QImage randomPicture(int w, int h, unsigned seed, int levels = 0);
// A 24-bit picture of one colour (blue, green, red bytes).
QImage solidPicture(int w, int h, quint8 b, quint8 g, quint8 r);
// The whole content of a file, or nothing when it cannot be read.
QByteArray fileBytes(const QString &path);

// One directory entry with its value bytes already in the block's byte order.
struct TiffEntry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value;
};

// Builds the TIFF structure of an EXIF block: IFD0, an optional EXIF directory (its pointer tag is
// added to IFD0) and an optional IFD1, with values longer than four bytes in a data area behind them.
class TiffBuilder {
public:
    explicit TiffBuilder(bool motorola) : m_motorola(motorola) {}

    QByteArray shortBytes(quint16 v) const;
    QByteArray longBytes(quint32 v) const;
    QByteArray rationalBytes(quint32 num, quint32 den) const;

    TiffEntry shortTag(quint16 tag, quint16 v) const { return {tag, 3, 1, shortBytes(v)}; }
    TiffEntry longTag(quint16 tag, quint32 v) const { return {tag, 4, 1, longBytes(v)}; }
    TiffEntry asciiTag(quint16 tag, const QByteArray &text) const;
    TiffEntry rationalTag(quint16 tag, quint32 num, quint32 den) const { return {tag, 5, 1, rationalBytes(num, den)}; }
    TiffEntry undefinedTag(quint16 tag, const QByteArray &bytes) const
    {
        return {tag, 7, static_cast<quint32>(bytes.size()), bytes};
    }
    // The tags of a JPEG thumbnail in IFD1 (compression 6, offset, length), as cameras write them.
    std::vector<TiffEntry> jpegThumbnail() const;

    QByteArray build(std::vector<TiffEntry> ifd0, const std::vector<TiffEntry> &exif = {},
                     const std::vector<TiffEntry> &ifd1 = {}) const;

private:
    bool m_motorola;
};

// The APP1 "Exif" segment that carries the TIFF block.
QByteArray exifSegment(const QByteArray &tiff);
// A small real JPEG with the TIFF block in an APP1 "Exif" segment right after the start of image,
// optionally behind APP0 padding segments of paddingBytes in all.
QByteArray jpegWithExif(const QByteArray &tiff, int paddingBytes = 0, int width = 48, int height = 32);
// One marker segment with its length field.
QByteArray jpegSegment(int marker, const QByteArray &payload);
// The JPEG with segments placed right after its start-of-image marker.
QByteArray insertAfterStart(const QByteArray &jpeg, const QByteArray &segments);
// The picture in a file format as Qt writes it ("PNG", "BMP", …).
QByteArray qtEncoded(const QImage &picture, const char *format);
// The mean absolute difference of two pictures' B, G, R bytes; 255 when their sizes differ.
double meanAbsoluteDifference(const QImage &a, const QImage &b);
// The peak signal-to-noise ratio of two 24-bit pictures of one size in dB; infinity when they are equal.
double psnr(const QImage &a, const QImage &b);
// The crop (the automatic one when crop is not valid) of the file turned upright by its EXIF
// orientation and angle and resampled to target, the way the whole-picture pipeline makes it.
QImage wholePicturePipeline(const QString &file, int angle, const Rect &crop, QSize target);
// The message of the ZelError that f throws; "no error" when it throws none.
std::string errorMessageOf(const std::function<void()> &f);
QString writeTempFile(const QString &dir, const QString &name, const QByteArray &bytes);
