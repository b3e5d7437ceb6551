/*
 * Makes pictures, TIFF blocks and JPEG files in memory for imaging tests, and measures how far two
 * pictures differ. TIFF values pass through shortBytes and longBytes, so one flag sets the byte
 * order of the whole block. The finished block goes through exifSegment into jpegWithExif, which
 * wraps it in a real JPEG. The byte-wise loops rely on three bytes per pixel and go row by row,
 * because scan lines may end in padding.
 */
#include "TestPictures.h"

#include "base/ZelError.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/loading/PictureCropper.h"

#include <QBuffer>
#include <QFile>
#include <cmath>
#include <cstdlib>
#include <random>

// With levels above 1 the values are spread evenly over 0 to 255: levels = 3 gives 0, 127 and 255.
// With 0 or 1 whole random bytes are used, which also keeps levels - 1 from being a zero divisor.
// The same seed repeats the picture within one standard library, but the standard does not fix how
// the distribution maps the generator's numbers.
QImage randomPicture(int w, int h, unsigned seed, int levels)
{
    QImage image(w, h, QImage::Format_BGR888);
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> level(0, std::max(levels - 1, 0));
    for (int y = 0; y < h; ++y) {
        uchar *px = image.scanLine(y);
        for (int i = 0; i < w * 3; ++i)
            px[i] = static_cast<uchar>(levels > 1 ? level(rng) * 255 / (levels - 1) : byte(rng));
    }
    return image;
}

QImage solidPicture(int w, int h, quint8 b, quint8 g, quint8 r)
{
    QImage image(w, h, QImage::Format_BGR888);
    for (int y = 0; y < h; ++y) {
        // Fetched anew for each row: a row of 7 pixels has 21 bytes of colour but takes 24 in the
        // image.
        uchar *px = image.scanLine(y);
        for (int x = 0; x < w; ++x, px += 3) {
            px[0] = b;
            px[1] = g;
            px[2] = r;
        }
    }
    return image;
}

// An empty file and an unreadable one give the same empty array.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 274 is 0x0112: Motorola order gives 01 12, the other order 12 01.
QByteArray TiffBuilder::shortBytes(quint16 v) const
{
    QByteArray b(2, 0);
    b[m_motorola ? 0 : 1] = static_cast<char>(v >> 8);
    b[m_motorola ? 1 : 0] = static_cast<char>(v & 0xFF);
    return b;
}

QByteArray TiffBuilder::longBytes(quint32 v) const
{
    QByteArray b(4, 0);
    // i counts from the least significant byte, which lands last in Motorola order and first
    // otherwise.
    for (int i = 0; i < 4; ++i)
        b[m_motorola ? 3 - i : i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    return b;
}

QByteArray TiffBuilder::rationalBytes(quint32 num, quint32 den) const
{
    return longBytes(num) + longBytes(den);
}

// The count includes the closing NUL, so "abc" has count 4 and still fits in the entry, while
// "abcd" has 5 and goes to the data area.
TiffEntry TiffBuilder::asciiTag(quint16 tag, const QByteArray &text) const
{
    QByteArray bytes = text;
    bytes.append('\0');
    return {tag, 2, static_cast<quint32>(bytes.size()), bytes};
}

// Offset 200 and length 100 are fixed numbers; build appends no thumbnail bytes for them.
std::vector<TiffEntry> TiffBuilder::jpegThumbnail() const
{
    return {shortTag(259, 6), longTag(513, 200), longTag(514, 100)};
}

QByteArray TiffBuilder::build(std::vector<TiffEntry> ifd0, const std::vector<TiffEntry> &exif,
                              const std::vector<TiffEntry> &ifd1) const
{
    // A directory takes 2 bytes for the entry count, 12 per entry and 4 for the next directory's
    // offset. One entry makes 18 bytes; an absent directory takes none.
    const auto dirSize = [](const std::vector<TiffEntry> &d) { return d.empty() ? 0 : 2 + 12 * int(d.size()) + 4; };
    // The pointer entry must be in ifd0 before the sizes are taken, or every later offset would be
    // 12 bytes short. Its value is filled in once exifAt is known, through back(), so nothing may
    // be appended in between. One tag in each of ifd0 and exif gives ifd0 30 bytes, exifAt 38 and
    // ifd1At 56.
    if (!exif.empty())
        ifd0.push_back(longTag(34665, 0));
    const int ifd0At = 8;
    const int exifAt = ifd0At + dirSize(ifd0);
    const int ifd1At = exifAt + dirSize(exif);
    int dataAt = ifd1At + dirSize(ifd1);
    if (!exif.empty())
        ifd0.back().value = longBytes(static_cast<quint32>(exifAt));

    // These 2 + 2 + 4 bytes are the header, which is why ifd0 starts at 8.
    QByteArray block = QByteArray(m_motorola ? "MM" : "II") + shortBytes(42) + longBytes(ifd0At);
    QByteArray data;
    const auto writeDir = [&](const std::vector<TiffEntry> &dir, quint32 next) {
        block += shortBytes(static_cast<quint16>(dir.size()));
        for (const TiffEntry &e : dir) {
            block += shortBytes(e.tag) + shortBytes(e.type) + longBytes(e.count);
            // Short values sit at the front of the four-byte field with zeros behind them, in
            // either byte order. Longer ones leave their offset here, taken before the value is
            // appended to data.
            if (e.value.size() <= 4) {
                block += e.value + QByteArray(4 - int(e.value.size()), '\0');
            } else {
                block += longBytes(static_cast<quint32>(dataAt + data.size()));
                data += e.value;
            }
        }
        block += longBytes(next);
    };
    // The directories must be written in the order in which their offsets were computed. A next
    // offset of 0 ends the chain.
    writeDir(ifd0, ifd1.empty() ? 0 : static_cast<quint32>(ifd1At));
    if (!exif.empty())
        writeDir(exif, 0);
    if (!ifd1.empty())
        writeDir(ifd1, 0);
    return block + data;
}

QByteArray jpegWithExif(const QByteArray &tiff, int paddingBytes, int width, int height)
{
    // Drops the encoder's own start-of-image marker, since out begins with one.
    const QByteArray body = encodeJpeg(randomPicture(width, height, 7), 90).mid(2);
    QByteArray out("\xFF\xD8", 2);
    // APP0 segments of paddingBytes in all, none longer than a segment can be.
    for (int left = paddingBytes; left > 0;) {
        // Taking 60000 while more than 65000 is left keeps the remainder above the 4 bytes of
        // marker and length: 130000 becomes 60000, 60000 and 10000. A paddingBytes of 1 to 3
        // cannot be met exactly.
        const int bytes = left > 65000 ? 60000 : left;
        out += jpegSegment(0xE0, QByteArray(bytes - 4, 'p'));
        left -= bytes;
    }
    return out + exifSegment(tiff) + body;
}

QByteArray jpegSegment(int marker, const QByteArray &payload)
{
    // The length counts its own two bytes but not the marker, so 10 payload bytes give 00 0C. The
    // payload can have at most 65533 bytes.
    const int len = int(payload.size()) + 2;
    return QByteArray("\xFF", 1) + char(marker) + char(len >> 8) + char(len & 0xFF) + payload;
}

QByteArray insertAfterStart(const QByteArray &jpeg, const QByteArray &segments)
{
    return jpeg.left(2) + segments + jpeg.mid(2);
}

double meanAbsoluteDifference(const QImage &a, const QImage &b)
{
    // The null check also keeps two null pictures from dividing by zero below.
    if (a.size() != b.size() || a.isNull())
        return 255.0;
    const QImage x = a.convertToFormat(QImage::Format_BGR888);
    const QImage y = b.convertToFormat(QImage::Format_BGR888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar *p = x.constScanLine(row);
        const uchar *q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(int(p[i]) - int(q[i]));
    }
    return sum / (double(x.width()) * x.height() * 3);
}

QByteArray exifSegment(const QByteArray &tiff)
{
    // 8 is the length field plus the six bytes of "Exif" and two NULs. The literal needs its
    // explicit size, or it would end at the first NUL.
    const int len = int(tiff.size()) + 8;
    return QByteArray("\xFF\xE1", 2) + char(len >> 8) + char(len & 0xFF) + QByteArray("Exif\0\0", 6) + tiff;
}

// Gives an empty path when the file cannot be opened or is not written in full. An existing file
// is overwritten.
QString writeTempFile(const QString &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Exceptions of other types pass through to the caller.
std::string errorMessageOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const ZelError &e) {
        return e.message().toStdString();
    }
    return "no error";
}

QByteArray qtEncoded(const QImage &picture, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, format);
    return bytes;
}

// Converts nothing: both pictures must already have the same three-byte format, and b is read by
// a's size. A mean squared error of 1 gives about 48.13 dB.
double psnr(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *pa = a.constScanLine(y);
        const uchar *pb = b.constScanLine(y);
        for (int i = 0; i < a.width() * 3; ++i)
            sum += double(pa[i] - pb[i]) * (pa[i] - pb[i]);
    }
    const double mse = sum / (double(a.width()) * a.height() * 3);
    return mse == 0 ? INFINITY : 10 * std::log10(255.0 * 255.0 / mse);
}

// Aspect and angle are set before the file is loaded, and the crop is checked after it, when there
// is a picture to check it against.
QImage wholePicturePipeline(const QString &file, int angle, const Rect &crop, QSize target)
{
    PictureCropper cropper;
    cropper.changeAspect(target.width(), target.height());
    cropper.setUserAngleEx(angle, false);
    cropper.loadFile(file);
    if (cropper.isValidCrop(crop))
        cropper.setCropRect(crop);
    return cropper.croppedBitmap(true);
}
