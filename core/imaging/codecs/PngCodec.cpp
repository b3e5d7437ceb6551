/*
 * Reads and writes PNG data in memory and finds a file's embedded colour profile. Decoding goes
 * through libpng's simplified png_image reader, which does not hand out the profile, so the chunks
 * are walked separately for it. Encoding prepares row pointers and a PngWriteTarget, then runs
 * libpng's classic writer, whose callbacks append to that target or leave by longjmp. Everything
 * the rows and the target point to must therefore live until runPngWrite returns.
 */
#include "imaging/codecs/PngCodec.h"

#include "base/ByteReader.h"
#include "base/RegularFile.h"
#include "base/ZelError.h"
#include "imaging/codecs/PictureLimits.h"
#include "imaging/metadata/ColorProfile.h"
#include "imaging/pixels/ColorOps.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <climits>
#include <memory>
#include <png.h>
#include <vector>
#include <zlib.h>

namespace {

// Releases only the state libpng hangs on the image; the png_image itself stays on decodePng's
// stack.
struct PngImageFree {
    void operator()(png_image *image) const { png_image_free(image); }
};

// Where libpng's writer reports to: the output bytes and the text of a fatal error.
struct PngWriteTarget {
    QByteArray *out;
    char error[256];
};

void appendPngBytes(png_structp png, png_bytep data, size_t length)
{
    auto *target = static_cast<PngWriteTarget *>(png_get_io_ptr(png));
    target->out->append(reinterpret_cast<const char *>(data), static_cast<qsizetype>(length));
}

// Given a null flush function, libpng would fall back to its stdio one, which takes the io pointer
// for a FILE.
void flushNothing(png_structp) {}

// libpng requires that this does not return. The message is copied first, cut to 255 characters
// and a zero, because the jump back into runPngWrite abandons the frames it may live in.
[[noreturn]] void pngWriteError(png_structp png, png_const_charp message)
{
    auto *target = static_cast<PngWriteTarget *>(png_get_error_ptr(png));
    qstrncpy(target->error, message, sizeof target->error);
    png_longjmp(png, 1);
}

void pngWriteWarning(png_structp, png_const_charp) {}

class PngWriter {
public:
    explicit PngWriter(PngWriteTarget &target)
        : m_png(png_create_write_struct(PNG_LIBPNG_VER_STRING, &target, pngWriteError, pngWriteWarning)),
          m_info(m_png ? png_create_info_struct(m_png) : nullptr)
    {
        if (m_png)
            png_set_write_fn(m_png, &target, appendPngBytes, flushNothing);
    }
    ~PngWriter() { png_destroy_write_struct(&m_png, &m_info); }
    PngWriter(const PngWriter &) = delete;
    PngWriter &operator=(const PngWriter &) = delete;

    png_structp png() const { return m_png; }
    png_infop info() const { return m_info; }

private:
    // Must stay declared before m_info, whose initializer uses it.
    png_structp m_png;
    png_infop m_info;
};

// Plain values and borrowed pointers, so that a longjmp in runPngWrite skips no destructor;
// encodePng owns what they point to.
struct PngLayout {
    png_uint_32 width;
    png_uint_32 height;
    int colorType;
    const png_color_16 *transparent; // nullptr for none
    png_bytepp rows;
};

// libpng reports errors by longjmp, so this function holds no object with a destructor.
bool runPngWrite(png_structp png, png_infop info, const PngLayout &layout)
{
    // Returns 0 when first called; after pngWriteError jumps, execution resumes here with 1 and
    // the write is given up.
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_IHDR(png, info, layout.width, layout.height, 8, layout.colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    if (layout.transparent)
        png_set_tRNS(png, info, nullptr, 0, const_cast<png_color_16 *>(layout.transparent));
    // Writes the header and the chunks before the picture data, so size, compression level and
    // transparent colour have to be set by now.
    png_write_info(png, info);
    // The rows hold B, G, R while PNG stores R, G, B; libpng swaps them as it writes, so this must
    // precede png_write_image.
    png_set_bgr(png);
    png_write_image(png, layout.rows);
    png_write_end(png, info);
    return true;
}

// B, G, R from the bitmap and A from the mask, row after row.
std::vector<uchar> interleaveAlpha(const QImage &bgr888, const QImage &alphaMask)
{
    const int w = bgr888.width();
    // Multiplied as size_t because an int would overflow: 30000 x 20000 x 4 is 2.4 billion bytes.
    std::vector<uchar> out(static_cast<size_t>(w) * 4 * static_cast<size_t>(bgr888.height()));
    uchar *o = out.data();
    for (int y = 0; y < bgr888.height(); ++y) {
        // Fetched anew for each row since QImage pads its scan lines to 4 bytes, while the output
        // rows follow each other without gaps.
        const uchar *px = bgr888.constScanLine(y);
        const uchar *a = alphaMask.constScanLine(y);
        for (int x = 0; x < w; ++x, px += 3, o += 4) {
            o[0] = px[0];
            o[1] = px[1];
            o[2] = px[2];
            o[3] = a[x];
        }
    }
    return out;
}

// Profiles larger than this are not colour profiles a picture needs; the inflation stops there.
constexpr qint64 maxProfileBytes = qint64(4) << 20;

// Inflates a zlib stream, giving up beyond maxProfileBytes; empty when it is damaged.
QByteArray inflateBounded(const char *bytes, qint64 size)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return {};
    z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes));
    z.avail_in = static_cast<uInt>(size);
    QByteArray out;
    int rc = Z_OK;
    // Each pass adds at most 16384 bytes, so 256 full passes reach the limit. Input that runs out
    // early makes inflate return Z_BUF_ERROR, which also ends the loop.
    while (rc == Z_OK && out.size() < maxProfileBytes) {
        char buffer[16384];
        z.next_out = reinterpret_cast<Bytef *>(buffer);
        z.avail_out = sizeof buffer;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - z.avail_out));
    }
    inflateEnd(&z);
    // Only a stream that reached its end counts; one stopped at the limit still has Z_OK and is
    // dropped like a damaged one.
    return rc == Z_STREAM_END ? out : QByteArray();
}

// The profile of the iCCP chunk (it must come before the image data); empty without one.
QByteArray pngIccProfile(const QByteArray &data)
{
    const ByteReader reader(data, ByteOrder::BigEndian);
    // Chunks behind the signature: a 32-bit length, the type, the data and a CRC.
    for (qint64 pos = 8;;) {
        const std::optional<quint32> length = reader.u32(pos);
        const QByteArray type = data.mid(qsizetype(pos + 4), 4);
        const qint64 body = pos + 8;
        // The bounds check comes before any use of the body, and it also ends the walk when the
        // data runs out.
        if (!length || !reader.contains(body, *length) || type == "IDAT")
            return {};
        if (type == "iCCP") {
            const qsizetype nameEnd = data.indexOf('\0', qsizetype(body));
            // The search for the zero behind the profile name may run past this chunk, so its
            // place is checked. The 2 skips that zero and the compression method byte; the zlib
            // stream follows.
            if (nameEnd < 0 || nameEnd + 2 > body + *length)
                return {};
            return inflateBounded(data.constData() + nameEnd + 2, body + *length - (nameEnd + 2));
        }
        // Steps over the body and the 4-byte CRC: a 13-byte IHDR at 8 has its body at 16, so the
        // next chunk starts at 33.
        pos = body + *length + 4;
    }
}

// The compressed iCCP chunks read from a file at most; a larger one is no profile a picture needs.
constexpr qint64 maxProfileChunkBytes = qint64(16) << 20;

} // namespace

QByteArray pngIccProfileOfFile(const QString &fileName)
{
    QFile file(fileName);
    try {
        openRegularFile(file);
    } catch (const ZelError &) {
        // A file that cannot be opened counts as one without a profile.
        return {};
    }
    // Chunk headers are read one by one and the chunks between them skipped, up to the iCCP chunk.
    for (qint64 pos = 8; file.seek(pos);) {
        const QByteArray header = file.read(8);
        const QByteArray type = header.mid(4);
        // QFile can seek beyond the end of a file, so it is the short read here that ends the walk
        // through a truncated one.
        if (header.size() < 8 || type == "IDAT")
            return {};
        // Held in 64 bits so that adding a length near 4 GB to the position cannot wrap.
        const qint64 length = qFromBigEndian<quint32>(header.constData());
        const qint64 end = pos + 8 + length + 4;
        // Rereads from the file's start through this chunk, because pngIccProfile expects the
        // signature and walks the chunks from there.
        if (type == "iCCP")
            return length <= maxProfileChunkBytes && file.seek(0) ? pngIccProfile(file.read(end)) : QByteArray();
        pos = end;
    }
    return {};
}

QSize pngSize(const QByteArray &head)
{
    const ByteReader reader(head, ByteOrder::BigEndian);
    // IHDR comes first: 8 signature bytes, 4 of length and 4 of type put the width at 16 and the
    // height at 20.
    const std::optional<quint32> width = reader.u32(16);
    const std::optional<quint32> height = reader.u32(20);
    if (!width || !height || !head.startsWith("\x89PNG\r\n\x1a\n") || head.mid(12, 4) != "IHDR")
        return {};
    // Clamped because QSize holds ints, where a larger value would turn negative.
    return {int(std::min<quint32>(*width, INT_MAX)), int(std::min<quint32>(*height, INT_MAX))};
}

QImage decodePng(const QByteArray &data, const QString &sourceName, qint64 limitBytes)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    const std::unique_ptr<png_image, PngImageFree> guard(&image);
    if (!png_image_begin_read_from_memory(&image, data.constData(), static_cast<size_t>(data.size())))
        throw ZelError(QStringLiteral("%1: PNG decoder: %2").arg(sourceName, QString::fromLatin1(image.message)));
    // Only the header has been read so far, so both size checks come before the pixel buffer is
    // allocated.
    checkPixelLimit(image.width, image.height, sourceName);
    if (!pictureFitsLimit(image.width, image.height, 4, limitBytes))
        throw ZelError(QStringLiteral("%1: PNG picture of %2 x %3 pixels is too large")
                           .arg(sourceName)
                           .arg(image.width)
                           .arg(image.height));
    // Must be taken before image.format is overwritten below, after which a grey file can no
    // longer be told from a colour one.
    const PictureColors colors = (image.format & PNG_FORMAT_FLAG_COLOR) ? PictureColors::Color : PictureColors::Grey;
    // QImage's ARGB32 is B, G, R, A in memory on little-endian machines and A, R, G, B on big-endian ones.
    image.format = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // Has 16-bit samples without gamma information taken as sRGB; libpng would otherwise assume
    // they are linear.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    QImage argb = newImage(static_cast<int>(image.width), static_cast<int>(image.height), QImage::Format_ARGB32);
    if (argb.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for a %2 x %3 picture")
                           .arg(sourceName)
                           .arg(image.width)
                           .arg(image.height));
    // No background is needed because the requested format keeps the alpha channel.
    if (!png_image_finish_read(&image, nullptr, argb.bits(), static_cast<png_int_32>(argb.bytesPerLine()), nullptr))
        throw ZelError(QStringLiteral("%1: PNG decoder: %2").arg(sourceName, QString::fromLatin1(image.message)));
    QImage out = copyBitmap24(argb);
    if (out.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for a %2 x %3 picture")
                           .arg(sourceName)
                           .arg(image.width)
                           .arg(image.height));
    convertToSrgb(out, pngIccProfile(data), colors);
    return out;
}

QByteArray encodePng(const QImage &bgr888, const QImage &alphaMask, std::optional<Color> transparent)
{
    const bool withAlpha = !alphaMask.isNull();
    // interleaveAlpha reads one mask byte for each pixel of the picture, so a smaller mask would
    // be read past its end.
    if (withAlpha && (alphaMask.depth() != 8 || alphaMask.size() != bgr888.size()))
        throw ZelError(QStringLiteral("PNG encoder: the alpha mask must be an 8-bit bitmap of the picture's size"));
    std::vector<uchar> interleaved;
    std::vector<png_bytep> rows(static_cast<size_t>(bgr888.height()));
    if (withAlpha) {
        interleaved = interleaveAlpha(bgr888, alphaMask);
        // Rows are packed: at width 3 a row takes 12 bytes and row 2 starts at 24.
        for (size_t y = 0; y < rows.size(); ++y)
            rows[y] = interleaved.data() + y * static_cast<size_t>(bgr888.width()) * 4;
    } else {
        for (size_t y = 0; y < rows.size(); ++y)
            rows[y] = const_cast<png_bytep>(bgr888.constScanLine(static_cast<int>(y)));
    }
    png_color_16 trans{};
    if (transparent) {
        const Rgb rgb = splitColor(*transparent);
        trans.red = static_cast<png_uint_16>(rgb.r);
        trans.green = static_cast<png_uint_16>(rgb.g);
        trans.blue = static_cast<png_uint_16>(rgb.b);
    }
    QByteArray out;
    // Declared before the writer, which keeps its address, and so destroyed after it.
    PngWriteTarget target{&out, {}};
    const PngWriter writer(target);
    if (!writer.png() || !writer.info())
        throw ZelError(QStringLiteral("PNG encoder: cannot start libpng"));
    // A PNG with an alpha channel may not carry a tRNS chunk, so the transparent colour is passed
    // on only without a mask.
    const PngLayout layout{static_cast<png_uint_32>(bgr888.width()), static_cast<png_uint_32>(bgr888.height()),
                           withAlpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                           transparent && !withAlpha ? &trans : nullptr, rows.data()};
    if (!runPngWrite(writer.png(), writer.info(), layout))
        throw ZelError(QStringLiteral("PNG encoder: %1").arg(QString::fromLatin1(target.error)));
    return out;
}
