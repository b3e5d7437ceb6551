/*
 * Loads pictures from files, resources and byte arrays into QImage, and saves QImage as JPEG or
 * PNG. Loading by name picks the format from the suffix, reads the whole file into memory and
 * passes the bytes to DecodePicture, which sends JPEG and PNG to their own codecs and GIF and BMP
 * to Qt's reader. Saving goes the other way: the picture is encoded in memory first and written
 * afterwards. Errors found here are thrown as ZelError with the file or source name in front.
 */
#include "imaging/PictureFile.h"

#include "base/ZelError.h"
#include "imaging/JpegCodec.h"
#include "imaging/PngCodec.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>

namespace {

// Files larger than this are not picture files this program can hold in memory.
constexpr qint64 kMaxPictureFileBytes = qint64(1) << 30;

QByteArray ReadPictureBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ZelError(QStringLiteral("%1: cannot open: %2").arg(fileName, file.errorString()));
    // Checked before readAll, so an oversized file is refused before memory is taken for it;
    // exactly 1 GiB still passes.
    if (file.size() > kMaxPictureFileBytes)
        throw ZelError(QStringLiteral("%1: file too large for a picture").arg(fileName));
    QByteArray data = file.readAll();
    // readAll has no error result of its own and may return just part of the file, so the device's
    // error state decides.
    if (file.error() != QFileDevice::NoError)
        throw ZelError(QStringLiteral("%1: cannot read: %2").arg(fileName, file.errorString()));
    return data;
}

QImage DecodeWithQt(const QByteArray &data, const char *format, const QString &sourceName, qint64 limitBytes)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // The size comes from the picture's header, so a picture over the limit is refused before its
    // pixels are decoded. When the header gives no valid size, only the reader's allocation limit
    // below applies.
    const QSize size = reader.size();
    if (size.isValid() && !PictureFitsLimit(size.width(), size.height(), 4, limitBytes))
        throw ZelError(QStringLiteral("%1: picture of %2 x %3 pixels is too large")
                           .arg(sourceName).arg(size.width()).arg(size.height()));
    // Qt counts this limit in whole megabytes and takes 0 as no limit, hence the minimum of 1: a
    // limit of 500000 bytes divides to 0 and becomes 1.
    reader.setAllocationLimit(static_cast<int>(std::max<qint64>(limitBytes / (1024 * 1024), 1)));
    const QImage image = reader.read();
    if (image.isNull())
        throw ZelError(QStringLiteral("%1: %2 decoder: %3")
                           .arg(sourceName, QString::fromLatin1(format).toUpper(), reader.errorString()));
    QImage out = CopyBitmap24(image);
    if (out.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the picture").arg(sourceName));
    return out;
}

// QSaveFile writes to a temporary file that replaces the target only in commit. The conditions run
// in order, so a failed open or a short write never reaches commit and an existing file keeps its
// content.
void WriteWhole(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw ZelError(QStringLiteral("%1: cannot write: %2").arg(fileName, file.errorString()));
}

// Encoder errors name the file that was to be written.
template <typename Encode>
void EncodeAndWrite(const QString &fileName, Encode encode)
{
    QByteArray bytes;
    // Only the encoder runs inside the try: WriteWhole puts the file name into its own errors,
    // which would otherwise carry it twice. An encoder error also leaves the target file
    // untouched.
    try {
        bytes = encode();
    } catch (const ZelError &e) {
        throw ZelError(QStringLiteral("%1: %2").arg(fileName, e.message()));
    }
    WriteWhole(fileName, bytes);
}

bool HasPixels(const QImage &bitmap)
{
    return !bitmap.isNull() && bitmap.width() > 0 && bitmap.height() > 0;
}

// A BGR888 picture is returned as a shallow copy sharing its pixels; other formats are converted.
QImage As24Bit(const QImage &bitmap)
{
    return bitmap.format() == QImage::Format_BGR888 ? bitmap : CopyBitmap24(bitmap);
}

// The scale divisor for a thumbnail box w x h, from the estimated full width of a 1/8 decode.
int ScaleDivisor(int fullWidth, int w)
{
    // For w = 200, widths below 400 give 1, 400 to 800 give 2, 801 to 1600 give 4 and larger ones
    // 8, so a reduced decode is still at least w wide. The products are 64-bit so that a large w
    // cannot overflow.
    if (fullWidth < 2 * qint64(w))
        return 1;
    if (4 * qint64(w) >= fullWidth)
        return 2;
    if (8 * qint64(w) >= fullWidth)
        return 4;
    return 8;
}

} // namespace

// Only the part after the last dot counts, in any letter case; the file's content is not looked
// at.
PictureFormat PictureFormatOfName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == u"jpg" || suffix == u"jpeg" || suffix == u"jpe")
        return PictureFormat::Jpeg;
    if (suffix == u"png")
        return PictureFormat::Png;
    if (suffix == u"gif")
        return PictureFormat::Gif;
    if (suffix == u"bmp")
        return PictureFormat::Bmp;
    return PictureFormat::Unknown;
}

QImage DecodePicture(const QByteArray &data, PictureFormat format, const QString &sourceName, qint64 limitBytes)
{
    switch (format) {
    case PictureFormat::Jpeg:
        return DecodeJpeg(data, sourceName, 1, false, limitBytes).image;
    case PictureFormat::Png:
        return DecodePng(data, sourceName, limitBytes);
    case PictureFormat::Gif:
        return DecodeWithQt(data, "gif", sourceName, limitBytes);
    case PictureFormat::Bmp:
        return DecodeWithQt(data, "bmp", sourceName, limitBytes);
    case PictureFormat::Unknown:
        break;
    }
    throw ZelError(QStringLiteral("%1: not a picture format this program reads").arg(sourceName));
}

// An empty name gives a null image, not an error. An unknown suffix throws before the file is
// read.
QImage LoadPictureFile(const QString &fileName)
{
    if (fileName.isEmpty())
        return {};
    const PictureFormat format = PictureFormatOfName(fileName);
    if (format == PictureFormat::Unknown)
        throw ZelError(QStringLiteral("%1: not a picture format this program reads").arg(fileName));
    return DecodePicture(ReadPictureBytes(fileName), format, fileName);
}

// On entry w and h are the thumbnail box, on return the full size of the picture. A 1/8 decode
// comes first and is kept if it reaches the box in either direction. For 3000 x 2000 and a box of
// 400 x 300 it gives 375 x 250, too small both ways, so the bytes are decoded again at 1/4, giving
// 750 x 500.
QImage LoadJpegScaled(const QString &fileName, int &w, int &h)
{
    const QByteArray data = ReadPictureBytes(fileName);
    DecodedJpeg decoded = DecodeJpeg(data, fileName, 8, true);
    if (decoded.image.width() < w && decoded.image.height() < h) {
        const int divisor = ScaleDivisor(decoded.image.width() * 8, w);
        if (divisor != 8)
            decoded = DecodeJpeg(data, fileName, divisor, true);
    }
    w = decoded.fullSize.width();
    h = decoded.fullSize.height();
    return decoded.image;
}

// The kind must match exactly, dot and lower case included. An unknown kind or a resource that
// cannot be opened gives a null image, while an error thrown in decoding passes through to the
// caller.
QImage LoadResourcePicture(const QString &name, const QString &kind)
{
    static const struct {
        const char *kind;
        PictureFormat format;
    } kinds[] = {{".png", PictureFormat::Png}, {".jpg", PictureFormat::Jpeg}, {".gif", PictureFormat::Gif},
                 {".bmp", PictureFormat::Bmp}};
    for (const auto &k : kinds) {
        if (kind != QLatin1String(k.kind))
            continue;
        QFile file(QStringLiteral(":/") + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QImage picture = DecodePicture(file.readAll(), k.format, file.fileName());
        return HasPixels(picture) ? picture : QImage();
    }
    return {};
}

// False means only that the bitmap has no pixels; a failed write is thrown.
bool SaveBitmapAsJpeg(const QString &fileName, const QImage &bitmap, int quality)
{
    if (!HasPixels(bitmap))
        return false;
    // Only the low byte of quality reaches the encoder, so 356 arrives as 100.
    EncodeAndWrite(fileName, [&] { return EncodeJpeg(As24Bit(bitmap), quality & 0xFF); });
    return true;
}

bool SaveBitmapAsPng(const QString &fileName, const QImage &bitmap, TColor colour, bool useTransparent)
{
    // The null image stands for no mask; note that the last two arguments change places here.
    return SaveBitmapAsPngAlpha(fileName, bitmap, QImage(), useTransparent, colour);
}

bool SaveBitmapAsPngAlpha(const QString &fileName, const QImage &bitmap, const QImage &mask, bool useTransparent,
                          TColor colour)
{
    if (!HasPixels(bitmap))
        return false;
    // Without useTransparent the colour is dropped altogether, so that black, say, is not mistaken
    // for a transparent colour.
    const std::optional<TColor> transparent = useTransparent ? std::optional<TColor>(colour) : std::nullopt;
    EncodeAndWrite(fileName, [&] { return EncodePng(As24Bit(bitmap), mask, transparent); });
    return true;
}
