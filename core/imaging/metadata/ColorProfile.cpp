/*
 * Both entry points check their arguments, fetch a LittleCMS transform for the profile's bytes and
 * run it row by row. Transforms come from a process-wide cache behind a mutex, keyed by profile
 * hash and picture kind. An empty transform means "do nothing": it stands for an unreadable or
 * mismatched profile and for one that barely changes a test grid, and makes either function return
 * false before a pixel is written.
 */
#include "imaging/metadata/ColorProfile.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cstdlib>
#include <lcms2.h>
#include <map>
#include <memory>
#include <vector>

namespace {

// Grey pictures are decoded as B, G, R triples of one value: the first byte is read as the grey
// value and the other two are skipped.
constexpr cmsUInt32Number greyAsBgr = COLORSPACE_SH(PT_GRAY) | CHANNELS_SH(1) | BYTES_SH(1) | EXTRA_SH(2);
constexpr size_t maxCachedTransforms = 32;

struct ProfileCloser {
    void operator()(void *profile) const { cmsCloseProfile(profile); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

struct TransformDeleter {
    void operator()(void *transform) const { cmsDeleteTransform(transform); }
};
using Transform = std::shared_ptr<void>;

enum class Source { Bgr, GreyAsBgr, InvertedCmyk };

// A transform for the picture kind, or none for a profile that is unusable for it.
Transform makeTransform(const QByteArray &icc, Source source)
{
    const Profile in(cmsOpenProfileFromMem(icc.constData(), static_cast<cmsUInt32Number>(icc.size())));
    if (!in)
        return {};
    const cmsColorSpaceSignature space = cmsGetColorSpace(in.get());
    cmsUInt32Number format = 0;
    if (source == Source::InvertedCmyk && space == cmsSigCmykData)
        format = TYPE_CMYK_8_REV;
    else if (source == Source::Bgr && space == cmsSigRgbData)
        format = TYPE_BGR_8;
    else if (source == Source::GreyAsBgr && space == cmsSigGrayData)
        format = greyAsBgr;
    else
        return {};
    const Profile srgb(cmsCreate_sRGBProfile());
    void *t = cmsCreateTransform(in.get(), format, srgb.get(), TYPE_BGR_8, INTENT_PERCEPTUAL, cmsFLAGS_NOCACHE);
    // A shared_ptr built from a null pointer with a custom deleter would still call that deleter,
    // so failure gives a default-constructed one.
    return t ? Transform(t, TransformDeleter()) : Transform();
}

// True when the transform keeps every colour of a coarse grid within one level: an sRGB profile.
bool keepsColors(const Transform &t)
{
    std::vector<uchar> grid;
    for (int b = 0; b <= 255; b += 51)
        for (int g = 0; g <= 255; g += 51)
            for (int r = 0; r <= 255; r += 51)
                grid.insert(grid.end(), {uchar(b), uchar(g), uchar(r)});
    std::vector<uchar> out(grid.size());
    cmsDoTransform(t.get(), grid.data(), out.data(), static_cast<cmsUInt32Number>(grid.size() / 3));
    for (size_t i = 0; i < grid.size(); ++i) {
        if (std::abs(int(grid[i]) - int(out[i])) > 1)
            return false;
    }
    return true;
}

// The transform for a profile, made on first use; none for sRGB and unusable profiles.
Transform transformFor(const QByteArray &icc, Source source)
{
    static QMutex mutex;
    static std::map<QByteArray, Transform> cache;
    // The appended digit keeps results apart when one profile is asked for with different picture
    // kinds.
    const QByteArray key = QCryptographicHash::hash(icc, QCryptographicHash::Sha256) + char('0' + int(source));
    {
        const QMutexLocker lock(&mutex);
        if (const auto it = cache.find(key); it != cache.end())
            return it->second;
    }
    // Made outside the lock so that a slow profile does not block other threads. Two threads may
    // build the same one; emplace keeps the first.
    Transform t = makeTransform(icc, source);
    // CMYK is left out because its transform reads four bytes per pixel: the grid's 216 pixels
    // would take 864 bytes from a 648-byte buffer.
    if (t && source != Source::InvertedCmyk && keepsColors(t))
        t.reset();
    const QMutexLocker lock(&mutex);
    // Callers share ownership, so clearing frees no transform still in use. Empty results are
    // stored and counted too, which saves parsing an unusable profile again.
    if (cache.size() >= maxCachedTransforms)
        cache.clear();
    cache.emplace(key, t);
    return t;
}

} // namespace

bool convertToSrgb(QImage &bgr888, const QByteArray &iccProfile, PictureColors colors)
{
    if (iccProfile.isEmpty() || bgr888.isNull() || bgr888.format() != QImage::Format_BGR888)
        return false;
    const Transform t = transformFor(iccProfile, colors == PictureColors::Grey ? Source::GreyAsBgr : Source::Bgr);
    if (!t)
        return false;
    // Holds the pixels without QImage's line padding: at width 5, 15 of the line's 16 bytes are
    // copied back.
    std::vector<uchar> row(static_cast<size_t>(bgr888.width()) * 3);
    for (int y = 0; y < bgr888.height(); ++y) {
        uchar *line = bgr888.scanLine(y);
        cmsDoTransform(t.get(), line, row.data(), static_cast<cmsUInt32Number>(bgr888.width()));
        std::copy(row.begin(), row.end(), line);
    }
    return true;
}

// Rows start cmykPitch bytes apart with four bytes per pixel; out must hold three per pixel, as
// the transform writes B, G, R.
bool convertCmykToSrgb(const uchar *cmyk, qsizetype cmykPitch, QImage &out, const QByteArray &iccProfile)
{
    if (iccProfile.isEmpty() || out.isNull())
        return false;
    const Transform t = transformFor(iccProfile, Source::InvertedCmyk);
    if (!t)
        return false;
    for (int y = 0; y < out.height(); ++y)
        cmsDoTransform(t.get(), cmyk + y * cmykPitch, out.scanLine(y), static_cast<cmsUInt32Number>(out.width()));
    return true;
}
