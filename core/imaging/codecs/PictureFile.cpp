#include "imaging/codecs/PictureFile.h"

#include "base/AtomicFile.h"
#include "base/ByteReader.h"
#include "base/RegularFile.h"
#include "base/ZelError.h"
#include "imaging/codecs/HeifCodec.h"
#include "imaging/codecs/JpegCodec.h"
#include "imaging/codecs/PictureLimits.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/codecs/WebpCodec.h"
#include "imaging/metadata/JpegSegments.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <algorithm>
#include <climits>
#include <cstring>

namespace {

QImage decodeWithQt(const QByteArray &data, const char *format, const QString &sourceName, qint64 limitBytes)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    const QSize size = reader.size();
    if (size.isValid())
        checkPixelLimit(size.width(), size.height(), sourceName);
    if (size.isValid() && !pictureFitsLimit(size.width(), size.height(), 4, limitBytes))
        throw ZelError(QStringLiteral("%1: picture of %2 x %3 pixels is too large")
                           .arg(sourceName)
                           .arg(size.width())
                           .arg(size.height()));
    reader.setAllocationLimit(static_cast<int>(std::max<qint64>(limitBytes / (1024 * 1024), 1)));
    const QImage image = reader.read();
    if (image.isNull())
        throw ZelError(QStringLiteral("%1: %2 decoder: %3")
                           .arg(sourceName, QString::fromLatin1(format).toUpper(), reader.errorString()));
    QImage out = copyBitmap24(image);
    if (out.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for the picture").arg(sourceName));
    return out;
}

// Encoder errors name the file that was to be written.
template <typename Encode> void encodeAndWrite(const QString &fileName, Encode encode)
{
    QByteArray bytes;
    try {
        bytes = encode();
    } catch (const ZelError &e) {
        throw ZelError(QStringLiteral("%1: %2").arg(fileName, e.message()));
    }
    writeFileAtomically(fileName, bytes, LinkAtName::Replace);
}

bool hasPixels(const QImage &bitmap)
{
    return !bitmap.isNull() && bitmap.width() > 0 && bitmap.height() > 0;
}

QImage as24Bit(const QImage &bitmap)
{
    return bitmap.format() == QImage::Format_BGR888 ? bitmap : copyBitmap24(bitmap);
}

// The scale divisor for a thumbnail box w x h, from the estimated full width of a 1/8 decode.
int scaleDivisor(int fullWidth, int w)
{
    if (fullWidth < 2 * qint64(w))
        return 1;
    if (4 * qint64(w) >= fullWidth)
        return 2;
    if (8 * qint64(w) >= fullWidth)
        return 4;
    return 8;
}

// The logical screen of a GIF: 16-bit little-endian width and height behind "GIF87a" or "GIF89a".
QSize gifSize(const QByteArray &head)
{
    const ByteReader reader(head, ByteOrder::LittleEndian);
    const std::optional<quint16> width = reader.u16(6);
    const std::optional<quint16> height = reader.u16(8);
    return head.startsWith("GIF8") && width && height ? QSize(*width, *height) : QSize();
}

// The size in a BMP's information header: signed 32-bit little-endian width and height, where a
// negative height means rows top to bottom.
QSize bmpSize(const QByteArray &head)
{
    const ByteReader reader(head, ByteOrder::LittleEndian);
    const std::optional<quint32> width = reader.u32(18);
    const std::optional<quint32> height = reader.u32(22);
    if (!head.startsWith("BM") || !width || !height)
        return {};
    return {qint32(*width), int(std::min<qint64>(qAbs(qint64(qint32(*height))), INT_MAX))};
}

// Bytes of the file's start in which the header of every format but HEIF lies, and a JPEG's unless
// its metadata is longer.
constexpr qint64 headerBytes = qint64(256) << 10;
// Enough of a file's start for every signature pictureFormatOfBytes knows.
constexpr qint64 signatureBytes = 16;

// Peak bytes per pixel of a whole load beside the file's bytes: what the decoder holds with its
// picture, and the 24-bit copy made from it (the upright copy comes once the decoder's are gone).
qint64 peakBytesPerPixel(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg:
        return 10; // 24-bit pixels, and a progressive picture's coefficients or a CMYK picture's rows
    case PictureFormat::Png:
    case PictureFormat::Webp:
        return 7; // 32-bit pixels and their 24-bit copy
    case PictureFormat::Gif:
    case PictureFormat::Bmp:
        return 12; // Qt's 32-bit picture, the reader's converted copy and the 24-bit copy
    case PictureFormat::Heif:
        return 16; // the decoded planes and the decoder's reference pictures, 32-bit pixels and the copy
    case PictureFormat::Unknown:
        break;
    }
    return 0;
}

} // namespace

// Files larger than this are not picture files this program can hold in memory.
constexpr qint64 maxPictureFileBytes = qint64(1) << 30;

QByteArray readPictureBytes(const QString &fileName)
{
    return readRegularFile(fileName, maxPictureFileBytes);
}

QSize pictureStoredSize(const QByteArray &head, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg:
        return jpegFrameSize(head);
    case PictureFormat::Png:
        return pngSize(head);
    case PictureFormat::Gif:
        return gifSize(head);
    case PictureFormat::Bmp:
        return bmpSize(head);
    case PictureFormat::Webp:
        try {
            return webpSize(head, QString());
        } catch (const ZelError &) {
            return {};
        }
    case PictureFormat::Heif:
        try {
            return heifSize(head, QString());
        } catch (const ZelError &) {
            return {};
        }
    case PictureFormat::Unknown:
        break;
    }
    return {};
}

QSize readPictureSize(const QString &fileName)
{
    QByteArray head = readFileHead(fileName, headerBytes);
    const PictureFormat format = pictureFormatOfBytes(head);
    if (format == PictureFormat::Unknown)
        throw ZelError(QStringLiteral("%1: not a picture format this program reads").arg(fileName));
    // HEIF keeps its sizes in boxes anywhere in the file, a JPEG after all its metadata.
    if (format == PictureFormat::Heif)
        head = readPictureBytes(fileName);
    else if (format == PictureFormat::Jpeg && !jpegHasScanData(head))
        head = readJpegHead(fileName, 2 * headerBytes);
    const QSize size = pictureStoredSize(head, format);
    if (size.width() <= 0 || size.height() <= 0)
        throw ZelError(QStringLiteral("%1: no picture header of its format").arg(fileName));
    return size;
}

qint64 pictureDecodeBytes(const QString &fileName)
{
    try {
        const QSize size = readPictureSize(fileName);
        const qint64 perPixel = peakBytesPerPixel(pictureFormatOfFile(fileName));
        return QFileInfo(fileName).size() + qint64(size.width()) * size.height() * perPixel;
    } catch (const ZelError &) {
        return 0; // the load itself reports the file
    }
}

PictureFormat pictureFormatOfBytes(const QByteArray &head)
{
    const auto at = [&head](qsizetype offset, const char *signature) {
        return head.mid(offset, qsizetype(std::strlen(signature))) == signature;
    };
    if (at(0, "\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (at(0, "\x89PNG\r\n\x1A\n"))
        return PictureFormat::Png;
    if (at(0, "GIF87a") || at(0, "GIF89a"))
        return PictureFormat::Gif;
    if (at(0, "BM"))
        return PictureFormat::Bmp;
    if (at(0, "RIFF") && at(8, "WEBP"))
        return PictureFormat::Webp;
    if (at(4, "ftyp")) {
        static const char *const heifBrands[] = {"heic", "heix", "hevc", "hevx", "heim", "heis", "mif1", "msf1"};
        for (const char *brand : heifBrands) {
            if (at(8, brand))
                return PictureFormat::Heif;
        }
    }
    return PictureFormat::Unknown;
}

PictureFormat pictureFormatOfFile(const QString &fileName)
{
    return pictureFormatOfBytes(readFileHead(fileName, signatureBytes));
}

bool isJpegFile(const QString &fileName)
{
    try {
        return pictureFormatOfFile(fileName) == PictureFormat::Jpeg;
    } catch (const ZelError &) {
        return false;
    }
}

QImage decodePicture(const QByteArray &data, PictureFormat format, const QString &sourceName, qint64 limitBytes,
                     QString *warning)
{
    switch (format) {
    case PictureFormat::Jpeg: {
        DecodedJpeg decoded = decodeJpeg(data, sourceName, 1, false, limitBytes);
        if (warning)
            *warning = decoded.warning;
        return std::move(decoded.image);
    }
    case PictureFormat::Png:
        return decodePng(data, sourceName, limitBytes);
    case PictureFormat::Gif:
        return decodeWithQt(data, "gif", sourceName, limitBytes);
    case PictureFormat::Bmp:
        return decodeWithQt(data, "bmp", sourceName, limitBytes);
    case PictureFormat::Heif:
        return decodeHeif(data, sourceName, limitBytes);
    case PictureFormat::Webp:
        return decodeWebp(data, sourceName, limitBytes);
    case PictureFormat::Unknown:
        break;
    }
    throw ZelError(QStringLiteral("%1: not a picture format this program reads").arg(sourceName));
}

QImage loadPictureFile(const QString &fileName, QString *warning)
{
    if (fileName.isEmpty())
        return {};
    const QByteArray data = readPictureBytes(fileName);
    return decodePicture(data, pictureFormatOfBytes(data), fileName, maxPictureBytes, warning);
}

QImage loadJpegScaled(const QString &fileName, int &w, int &h)
{
    const QByteArray data = readPictureBytes(fileName);
    DecodedJpeg decoded = decodeJpeg(data, fileName, 8, true);
    if (decoded.image.width() < w && decoded.image.height() < h) {
        const int divisor = scaleDivisor(decoded.image.width() * 8, w);
        if (divisor != 8)
            decoded = decodeJpeg(data, fileName, divisor, true);
    }
    w = decoded.fullSize.width();
    h = decoded.fullSize.height();
    return decoded.image;
}

QImage loadResourcePicture(const QString &name, const QString &kind)
{
    static const struct {
        const char *kind;
        PictureFormat format;
    } kinds[] = {{".png", PictureFormat::Png},
                 {".jpg", PictureFormat::Jpeg},
                 {".gif", PictureFormat::Gif},
                 {".bmp", PictureFormat::Bmp}};
    for (const auto &k : kinds) {
        if (kind != QLatin1String(k.kind))
            continue;
        QFile file(QStringLiteral(":/") + name);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QImage picture = decodePicture(file.readAll(), k.format, file.fileName());
        return hasPixels(picture) ? picture : QImage();
    }
    return {};
}

bool saveBitmapAsJpeg(const QString &fileName, const QImage &bitmap, int quality)
{
    if (!hasPixels(bitmap))
        return false;
    encodeAndWrite(fileName, [&] { return encodeJpeg(as24Bit(bitmap), quality & 0xFF); });
    return true;
}

bool saveBitmapAsPng(const QString &fileName, const QImage &bitmap, Color color, bool useTransparent)
{
    return saveBitmapAsPngAlpha(fileName, bitmap, QImage(), useTransparent, color);
}

bool saveBitmapAsPngAlpha(const QString &fileName, const QImage &bitmap, const QImage &mask, bool useTransparent,
                          Color color)
{
    if (!hasPixels(bitmap))
        return false;
    const std::optional<Color> transparent = useTransparent ? std::optional<Color>(color) : std::nullopt;
    encodeAndWrite(fileName, [&] { return encodePng(as24Bit(bitmap), mask, transparent); });
    return true;
}
