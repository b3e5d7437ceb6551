#include "imaging/codecs/PngRowDecoder.h"

#include "base/RegularFile.h"
#include "base/ZelError.h"
#include "imaging/codecs/PictureLimits.h"
#include "imaging/codecs/PngCodec.h"
#include "imaging/metadata/ColorProfile.h"
#include "imaging/pixels/RowImage.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <png.h>
#include <vector>

namespace {

// Rows are decoded in bands of about this many bytes of 32-bit pixels.
constexpr qint64 bandBytes = qint64(1) << 20;
// libpng's own state beside its rows: the inflate window and tables, the chunk buffers.
constexpr qint64 libpngStateBytes = qint64(256) << 10;
// Bytes libpng keeps per pixel of a row: the filtered row and the previous one at up to 8 bytes each.
constexpr qint64 libpngBytesPerPixel = 16;

// Where libpng reads from and reports to.
struct PngInput {
    QFile file;
    char error[256] = {};
};

void readFromFile(png_structp png, png_bytep out, size_t length)
{
    auto *input = static_cast<PngInput *>(png_get_io_ptr(png));
    if (input->file.read(reinterpret_cast<char *>(out), qint64(length)) != qint64(length))
        png_error(png, "read beyond end of data");
}

[[noreturn]] void leaveOnError(png_structp png, png_const_charp message)
{
    auto *input = static_cast<PngInput *>(png_get_error_ptr(png));
    qstrncpy(input->error, message, sizeof input->error);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

// libpng reports errors by longjmp, so these functions hold no object with a destructor.
bool readHeader(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_benign_errors(png, 1);
    png_read_info(png, info);
    return true;
}

// The transforms of libpng's simplified reader asked for 8-bit B, G, R, A (A, R, G, B on big-endian
// machines, QImage's ARGB32 in memory either way), in its order: everything expanded to 8 bits a
// channel or more, grey made colour, 16-bit values (taken as sRGB) scaled to 8, an opaque alpha added
// where the file has none.
bool setRgbaTransforms(png_structp png, png_infop info)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const int colorType = png_get_color_type(png, info);
    const bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
    constexpr bool alphaFirst = Q_BYTE_ORDER != Q_LITTLE_ENDIAN;
    png_set_expand(png);
    if (!(colorType & PNG_COLOR_MASK_COLOR))
        png_set_gray_to_rgb(png);
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    if (png_get_bit_depth(png, info) == 16)
        png_set_scale_16(png);
    if (!alpha)
        png_set_add_alpha(png, 0xFF, alphaFirst ? PNG_FILLER_BEFORE : PNG_FILLER_AFTER);
    png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
    if (!alphaFirst)
        png_set_bgr(png);
    else if (alpha)
        png_set_swap_alpha(png);
    png_read_update_info(png, info);
    return true;
}

bool readRows(png_structp png, uchar *first, size_t stride, int count)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    for (int i = 0; i < count; ++i)
        png_read_row(png, first + size_t(i) * stride, nullptr);
    return true;
}

} // namespace

struct PngRowDecoder::State {
    QString fileName;
    PngInput input;
    png_structp png = nullptr;
    png_infop info = nullptr;
    QSize size;
    bool interlaced = false;
    PictureColors colors = PictureColors::Color;
    QByteArray iccProfile;

    ~State() { png_destroy_read_struct(&png, &info, nullptr); }

    [[noreturn]] void fail() const
    {
        throw ZelError(QStringLiteral("%1: PNG decoder: %2").arg(fileName, QString::fromLatin1(input.error)));
    }
};

PngRowDecoder::PngRowDecoder(const QString &fileName) : m_state(std::make_unique<State>())
{
    State &s = *m_state;
    s.fileName = fileName;
    s.input.file.setFileName(fileName);
    openRegularFile(s.input.file);
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s.input, leaveOnError, ignoreWarning);
    s.info = s.png ? png_create_info_struct(s.png) : nullptr;
    if (!s.info)
        throw ZelError(QStringLiteral("%1: cannot start libpng").arg(fileName));
    png_set_read_fn(s.png, &s.input, readFromFile);
    if (!readHeader(s.png, s.info))
        s.fail();
    s.size = QSize(int(png_get_image_width(s.png, s.info)), int(png_get_image_height(s.png, s.info)));
    checkPixelLimit(s.size.width(), s.size.height(), fileName);
    s.interlaced = png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE;
    s.colors = png_get_color_type(s.png, s.info) & PNG_COLOR_MASK_COLOR ? PictureColors::Color : PictureColors::Grey;
    s.iccProfile = pngIccProfileOfFile(fileName);
}

PngRowDecoder::~PngRowDecoder() = default;

QSize PngRowDecoder::storedSize() const
{
    return m_state->size;
}

bool PngRowDecoder::isInterlaced() const
{
    return m_state->interlaced;
}

namespace {

int bandRowsFor(int width)
{
    return int(std::max<qint64>(1, bandBytes / (qint64(width) * 4)));
}

} // namespace

int PngRowDecoder::bandRows() const
{
    return bandRowsFor(m_state->size.width());
}

qint64 PngRowDecoder::peakBytes() const
{
    const qint64 w = m_state->size.width();
    return libpngStateBytes + w * libpngBytesPerPixel + w * 4 * bandRows() + 2 * m_state->iccProfile.size();
}

void PngRowDecoder::decode(const Rect &region, const RowSink &sink)
{
    State &s = *m_state;
    if (!setRgbaTransforms(s.png, s.info))
        s.fail();
    const int w = s.size.width();
    const int bandRows = this->bandRows();
    const size_t stride = size_t(w) * 4;
    std::vector<uchar> band(stride * size_t(bandRows));
    for (int top = 0; top < s.size.height(); top += bandRows) {
        const int count = std::min(bandRows, s.size.height() - top);
        if (!readRows(s.png, band.data(), stride, count))
            s.fail();
        const int from = std::max(top, region.top);
        const int to = std::min(top + count, region.bottom);
        if (from >= to)
            continue;
        uchar *first = band.data() + size_t(from - top) * stride;
        // Drawn on white in place, each row's 24-bit pixels at its start.
        for (int y = from; y < to; ++y)
            compositeRowOnWhite(reinterpret_cast<const QRgb *>(first + size_t(y - from) * stride),
                                first + size_t(y - from) * stride, w);
        QImage rows(first, w, to - from, qsizetype(stride), QImage::Format_BGR888);
        convertToSrgb(rows, s.iccProfile, s.colors);
        sink(first + size_t(region.left) * 3, qsizetype(stride), to - from);
    }
}
