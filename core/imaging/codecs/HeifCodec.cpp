/*
 * Decodes the primary image of a HEIF file held in memory, or reads just its size. Both entry
 * points first open the bytes through openPrimary; the size query stops at the image handle, while
 * decoding goes on to check limits, has libheif produce interleaved pixels, copies them into a
 * 24-bit image and applies the ICC profile. The libheif objects sit in unique_ptrs with matching
 * deleters, so a throw at any step releases what was opened so far.
 */
#include "imaging/codecs/HeifCodec.h"

#include "base/ZelError.h"
#include "imaging/codecs/PictureLimits.h"
#include "imaging/metadata/ColorProfile.h"

#include <libheif/heif.h>
#include <memory>

namespace {

struct ContextFree {
    void operator()(heif_context *c) const { heif_context_free(c); }
};
struct HandleRelease {
    void operator()(heif_image_handle *h) const { heif_image_handle_release(h); }
};
struct ImageRelease {
    void operator()(heif_image *i) const { heif_image_release(i); }
};
struct OptionsFree {
    void operator()(heif_decoding_options *o) const { heif_decoding_options_free(o); }
};

void check(const heif_error &error, const QString &sourceName)
{
    if (error.code != heif_error_Ok)
        throw ZelError(QStringLiteral("%1: HEIF decoder: %2").arg(sourceName, QString::fromUtf8(error.message)));
}

// An open file and its primary image; data must outlive it (the context reads it in place).
struct PrimaryImage {
    // Members are destroyed in reverse order, so the handle is released before the context it came
    // from; keep the context first.
    std::unique_ptr<heif_context, ContextFree> context;
    std::unique_ptr<heif_image_handle, HandleRelease> handle;
};

PrimaryImage openPrimary(const QByteArray &data, const QString &sourceName)
{
    PrimaryImage p;
    p.context.reset(heif_context_alloc());
    if (!p.context)
        throw ZelError(QStringLiteral("%1: cannot start the HEIF decoder").arg(sourceName));
    check(heif_context_read_from_memory_without_copy(p.context.get(), data.constData(), size_t(data.size()), nullptr),
          sourceName);
    // The raw pointer goes into p only after check has passed, so a failed call leaves p.handle
    // empty.
    heif_image_handle *handle = nullptr;
    check(heif_context_get_primary_image_handle(p.context.get(), &handle), sourceName);
    p.handle.reset(handle);
    return p;
}

// Returns an empty array when there is no ICC profile or it cannot be read; neither case throws,
// so the pixels are still delivered.
QByteArray iccProfileOf(heif_image_handle *handle)
{
    const heif_color_profile_type type = heif_image_handle_get_color_profile_type(handle);
    // Only these two types carry raw ICC bytes; a colour description of another kind, such as
    // nclx, counts as no profile.
    if (type != heif_color_profile_type_prof && type != heif_color_profile_type_rICC)
        return {};
    QByteArray profile(qsizetype(heif_image_handle_get_raw_color_profile_size(handle)), '\0');
    if (profile.isEmpty() || heif_image_handle_get_raw_color_profile(handle, profile.data()).code != heif_error_Ok)
        return {};
    return profile;
}

} // namespace

QSize heifSize(const QByteArray &data, const QString &sourceName)
{
    const PrimaryImage p = openPrimary(data, sourceName);
    return {heif_image_handle_get_width(p.handle.get()), heif_image_handle_get_height(p.handle.get())};
}

QImage decodeHeif(const QByteArray &data, const QString &sourceName, qint64 limitBytes)
{
    const PrimaryImage p = openPrimary(data, sourceName);
    const int w = heif_image_handle_get_width(p.handle.get());
    const int h = heif_image_handle_get_height(p.handle.get());
    checkPixelLimit(w, h, sourceName);
    // Four bytes a pixel are counted even without alpha, so 4000 x 3000 counts as 48,000,000
    // bytes. The test comes before heif_decode_image so that an oversized picture is never
    // decoded.
    if (!pictureFitsLimit(w, h, 4, limitBytes))
        throw ZelError(QStringLiteral("%1: HEIF picture of %2 x %3 pixels is too large").arg(sourceName).arg(w).arg(h));
    // Selects both the layout asked of libheif and the QImage format below; the two must agree, or
    // pixels would be read at 3 bytes where 4 were written.
    const bool alpha = heif_image_handle_has_alpha_channel(p.handle.get()) != 0;
    const std::unique_ptr<heif_decoding_options, OptionsFree> options(heif_decoding_options_alloc());
    heif_image *decoded = nullptr;
    check(heif_decode_image(p.handle.get(), &decoded, heif_colorspace_RGB,
                            alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, options.get()),
          sourceName);
    const std::unique_ptr<heif_image, ImageRelease> image(decoded);
    int stride = 0;
    const uint8_t *plane = heif_image_get_plane_readonly(decoded, heif_channel_interleaved, &stride);
    // The size is taken again from the decoded image, and the limit tested again, because these
    // values and not the handle's describe the plane that is read.
    const int iw = heif_image_get_width(decoded, heif_channel_interleaved);
    const int ih = heif_image_get_height(decoded, heif_channel_interleaved);
    if (!plane || iw <= 0 || ih <= 0 || !pictureFitsLimit(iw, ih, 4, limitBytes))
        throw ZelError(QStringLiteral("%1: HEIF decoder delivered no picture").arg(sourceName));
    // R, G, B(, A) rows as QImage reads them; transparent parts then go onto white.
    const QImage rows(plane, iw, ih, stride, alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // The QImage above only borrows libheif's plane, which is freed when image goes out of scope,
    // so rows itself must not be returned.
    QImage out = copyBitmap24(rows);
    if (out.isNull())
        throw ZelError(QStringLiteral("%1: not enough memory for a %2 x %3 picture").arg(sourceName).arg(iw).arg(ih));
    // Delivered as RGB whatever the file holds; a grey profile then does not apply.
    convertToSrgb(out, iccProfileOf(p.handle.get()), PictureColors::Color);
    return out;
}
