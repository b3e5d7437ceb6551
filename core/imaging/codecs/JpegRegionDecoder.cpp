#include "imaging/codecs/JpegRegionDecoder.h"

#include "base/ZelError.h"
#include "imaging/codecs/CoefficientStore.h"
#include "imaging/codecs/PictureLimits.h"
#include "imaging/metadata/ColorProfile.h"
#include "imaging/metadata/JpegSegments.h"

#include <QImage>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <vector>

namespace {

// Progressive files of more scans are refused, as decodeJpeg refuses them: thousands of tiny scans
// would otherwise take minutes.
constexpr int maxScans = 500;

// The decoder's error manager: a fatal error leaves through the jump with its text; the first
// warning's text is kept, as TurboJPEG keeps it.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char error[JMSG_LENGTH_MAX] = {};
    char warning[JMSG_LENGTH_MAX] = {};
    bool warned = false;
};

ErrorManager &errorsOf(j_common_ptr info)
{
    return *reinterpret_cast<ErrorManager *>(info->err);
}

[[noreturn]] void leaveOnError(j_common_ptr info)
{
    (*info->err->format_message)(info, errorsOf(info).error);
    std::longjmp(errorsOf(info).jump, 1);
}

void keepWarning(j_common_ptr info, int level)
{
    ErrorManager &e = errorsOf(info);
    if (level >= 0)
        return;
    if (!e.warned)
        (*info->err->format_message)(info, e.warning);
    e.warned = true;
    ++info->err->num_warnings;
}

void limitScans(j_common_ptr info)
{
    if (!info->is_decompressor || reinterpret_cast<j_decompress_ptr>(info)->input_scan_number <= maxScans)
        return;
    std::snprintf(errorsOf(info).error, JMSG_LENGTH_MAX, "Progressive JPEG image has more than %d scans", maxScans);
    std::longjmp(errorsOf(info).jump, 1);
}

} // namespace

struct JpegRegionDecoder::State {
    CoefficientStore coefficients; // outlives info's image, which jpeg_destroy_decompress ends
    jpeg_decompress_struct info{};
    ErrorManager errors;
    jpeg_progress_mgr progress{};

    State()
    {
        info.err = jpeg_std_error(&errors.pub);
        errors.pub.error_exit = leaveOnError;
        errors.pub.emit_message = keepWarning;
        progress.progress_monitor = limitScans;
        jpeg_create_decompress(&info);
        info.progress = &progress;
    }
    ~State() { jpeg_destroy_decompress(&info); }
    State(const State &) = delete;
    State &operator=(const State &) = delete;

    // Runs step, which calls the decoder and holds nothing that needs destroying: a decoder error
    // jumps back here over it. False after such an error, whose text is in errors.error.
    template <typename Step> bool guarded(Step step)
    {
        if (setjmp(errors.jump))
            return false;
        step();
        return true;
    }
};

JpegRegionDecoder::JpegRegionDecoder(const QByteArray &data, const QString &sourceName)
    : m_state(std::make_unique<State>()), m_data(data), m_sourceName(sourceName)
{
    State &s = *m_state;
    const bool read = s.guarded([&] {
        jpeg_mem_src(&s.info, reinterpret_cast<const unsigned char *>(m_data.constData()),
                     static_cast<unsigned long>(m_data.size()));
        jpeg_read_header(&s.info, TRUE);
    });
    if (!read)
        throw ZelError(QStringLiteral("%1: JPEG header: %2").arg(sourceName, QString::fromLocal8Bit(s.errors.error)));
    checkPixelLimit(s.info.image_width, s.info.image_height, sourceName);
}

JpegRegionDecoder::~JpegRegionDecoder() = default;

QSize JpegRegionDecoder::storedSize() const
{
    return {int(m_state->info.image_width), int(m_state->info.image_height)};
}

bool JpegRegionDecoder::decodesColor() const
{
    return m_state->info.jpeg_color_space != JCS_CMYK && m_state->info.jpeg_color_space != JCS_YCCK;
}

JpegRegionDecoder::IMcuRows JpegRegionDecoder::wholeCoefficientRows(int top, int bottom) const
{
    // Two iMCU rows of margin: the upsampler's neighbours and the skip to the first row read.
    const int height = m_state->info.max_v_samp_factor * DCTSIZE;
    return {top / height - 2, (bottom + height - 1) / height + 2};
}

qint64 JpegRegionDecoder::peakBytes(const Rect &region, qint64 fileBytes) const
{
    const jpeg_decompress_struct &info = m_state->info;
    // A few rows of each component per MCU row at full size, and the band handed out.
    const qint64 mcuRows = qint64(info.max_v_samp_factor) * DCTSIZE;
    qint64 bytes = qint64(info.image_width) * mcuRows * 3 * 3 + qint64(rectWidth(region)) * mcuRows * 3;
    if (!info.progressive_mode)
        return bytes;
    // The coefficient rows of the region whole, with the window of rows handed out; every other
    // row packed: a mask of 8 bytes and the DC coefficient for each block, and the AC coefficients,
    // each of which takes at least 2 bits of the file, in the share of the file those rows have.
    const IMcuRows whole = wholeCoefficientRows(region.top, region.bottom);
    const qint64 iMcuRows = (qint64(info.image_height) + mcuRows - 1) / mcuRows;
    const qint64 wholeIMcuRows =
        std::clamp<qint64>(whole.end, 0, iMcuRows) - std::clamp<qint64>(whole.first, 0, iMcuRows);
    const qint64 packedIMcuRows = iMcuRows - wholeIMcuRows;
    for (int c = 0; c < info.num_components; ++c) {
        const jpeg_component_info &comp = info.comp_info[c];
        const qint64 blocksAcross =
            (qint64(info.image_width) * comp.h_samp_factor + info.max_h_samp_factor * DCTSIZE - 1)
            / (info.max_h_samp_factor * DCTSIZE);
        const qint64 rowBytes = blocksAcross * qint64(sizeof(JBLOCK));
        const qint64 windowRows = 5 * comp.v_samp_factor;
        bytes += rowBytes * (wholeIMcuRows * comp.v_samp_factor + windowRows);
        bytes += blocksAcross * packedIMcuRows * comp.v_samp_factor * 10;
    }
    return bytes + fileBytes * 8 * packedIMcuRows / std::max<qint64>(iMcuRows, 1);
}

qint64 JpegRegionDecoder::coefficientPeakBytes() const
{
    return m_state->coefficients.peakBytes();
}

QString JpegRegionDecoder::decode(const Rect &region, int denominator, const RowSink &sink)
{
    State &s = *m_state;
    jpeg_decompress_struct &info = s.info;
    const auto fail = [&] {
        return ZelError(
            QStringLiteral("%1: JPEG decoder: %2").arg(m_sourceName, QString::fromLocal8Bit(s.errors.error)));
    };
    info.out_color_space = JCS_EXT_BGR;
    info.dct_method = JDCT_ISLOW;
    info.scale_num = 1;
    info.scale_denom = static_cast<unsigned int>(denominator);
    // A multi-scan picture's coefficients are held whole only for the iMCU rows of the region.
    const IMcuRows held = wholeCoefficientRows(region.top * denominator, region.bottom * denominator);
    s.coefficients.install(&info, held.first, held.end);
    if (!s.guarded([&] { jpeg_start_decompress(&info); }))
        throw fail();
    if (region.left < 0 || region.top < 0 || region.right > int(info.output_width)
        || region.bottom > int(info.output_height) || isRectEmpty(region))
        throw ZelError(QStringLiteral("%1: no such part of the picture to decode").arg(m_sourceName));
    // One MCU of margin: the smooth upsampler then sees the neighbours of the region's edge pixels.
    const int mcuWidth = info.max_h_samp_factor * info.min_DCT_scaled_size;
    const int mcuHeight = info.max_v_samp_factor * info.min_DCT_scaled_size;
    JDIMENSION left = JDIMENSION(std::max(region.left - mcuWidth, 0));
    JDIMENSION width = JDIMENSION(std::min(region.right + mcuWidth, int(info.output_width))) - left;
    const int firstRow = std::max(region.top - mcuHeight, 0);
    if (!s.guarded([&] {
            jpeg_crop_scanline(&info, &left, &width);
            jpeg_skip_scanlines(&info, JDIMENSION(firstRow));
        }))
        throw fail();
    const qsizetype stride = qsizetype(width) * 3;
    const int bandRows = std::max(mcuHeight, 1);
    std::vector<uchar> band(size_t(stride) * size_t(bandRows));
    std::vector<JSAMPROW> rows(static_cast<size_t>(bandRows));
    for (int i = 0; i < bandRows; ++i)
        rows[size_t(i)] = band.data() + i * stride;
    const QByteArray profile = jpegIccProfile(m_data);
    const qsizetype skipBytes = qsizetype(region.left - int(left)) * 3;
    const int regionWidth = rectWidth(region);
    while (int(info.output_scanline) < region.bottom) {
        const int bandTop = int(info.output_scanline);
        int filled = 0;
        const int wanted = std::min(bandRows, region.bottom - bandTop);
        if (!s.guarded([&] {
                while (filled < wanted)
                    filled += int(jpeg_read_scanlines(&info, rows.data() + filled, JDIMENSION(wanted - filled)));
            }))
            throw fail();
        const int from = std::max(region.top - bandTop, 0);
        if (from >= filled)
            continue;
        uchar *first = band.data() + from * stride + skipBytes;
        QImage pixels(first, regionWidth, filled - from, stride, QImage::Format_BGR888);
        convertToSrgb(pixels, profile);
        sink(first, stride, filled - from);
    }
    // The rows below are not needed, but the data is still read to its end marker (skipped:
    // entropy-decoded, not transformed): damaged data often shows only there, when the decoder runs
    // out of it or finds bytes left over, although the damage lies within the region. (Skipping to
    // the very end would not read anything, so the last row is decoded.)
    if (!s.guarded([&] {
            if (info.output_scanline < info.output_height) {
                jpeg_skip_scanlines(&info, info.output_height - info.output_scanline - 1);
                jpeg_read_scanlines(&info, rows.data(), 1);
            }
            jpeg_finish_decompress(&info);
        }))
        throw fail();
    if (!s.errors.warned)
        return {};
    const QString warning = QString::fromLocal8Bit(s.errors.warning);
    if (!jpegHasScanData(m_data))
        throw ZelError(QStringLiteral("%1: JPEG holds no picture data: %2").arg(m_sourceName, warning));
    return warning;
}
