/*
 * Turns the settings that shape one output picture into a digest that can be compared between
 * builds. of copies them from the job, the resizer and the options, text writes them as lines in a
 * fixed order, and digest hashes that text. A letterbox colour or watermark that is not in use
 * stays at its default, so changing it does not cause pictures to be made again.
 */
#include "build/RecipeKey.h"

#include "build/AppVersion.h"
#include "build/GalleryBuild.h"
#include "imaging/batch/BatchResizer.h"

#include <QCryptographicHash>
#include <QVariant>
#include <utility>

RecipeKey RecipeKey::of(const ResizeJob &job, const BatchResizer &resizer, const BuildOptions &options)
{
    RecipeKey key;
    key.source = SourceIdentity::of(job.fileName);
    key.galleryWidth = resizer.aspectWidth;
    key.galleryHeight = resizer.aspectHeight;
    key.thumbnails = resizer.makeThumbnails;
    key.thumbWidth = resizer.thumbWidth;
    key.thumbHeight = resizer.thumbHeight;
    key.userAngle = job.userAngle;
    key.crop = job.cropR;
    key.quality = resizer.imageQuality;
    key.fastDecode = resizer.fastDecode;
    key.copySameSizeJpeg = resizer.copySameSizeJpeg;
    key.fitMode = int(resizer.fitMode);
    if (resizer.fitMode == FitMode::Color)
        key.fitBackground = resizer.fitBackground;
    key.cropMode = int(resizer.cropMode);
    key.hidpi = resizer.hidpi;
    key.halfSize = resizer.halfSize;
    if (options.watermark && !options.watermarkText.isEmpty()) {
        key.watermarkText = options.watermarkText;
        key.watermarkFont =
            options.watermarkFont.font.toString() + QStringLiteral(" #%1").arg(options.watermarkFont.color, 6, 16);
    }
    // A new program version therefore changes the digest even when the source and the settings are
    // the same.
    key.programVersion = AppVersion::current().longVersion();
    return key;
}

QString RecipeKey::text() const
{
    // Renaming, reordering or reformatting a line changes the digests, so the next rebuild makes
    // the pictures again.
    const std::pair<const char *, QVariant> fields[] = {
        {"source.size", source.size},
        {"source.modified", source.modified},
        {"source.inodeChanged", source.inodeChanged},
        {"source.inode", source.inode},
        {"source.hash", source.contentHash},
        {"gallery.width", galleryWidth},
        {"gallery.height", galleryHeight},
        {"thumbnails", thumbnails},
        {"thumb.width", thumbWidth},
        {"thumb.height", thumbHeight},
        {"angle", userAngle},
        {"crop", QStringLiteral("%1,%2,%3,%4").arg(crop.left).arg(crop.top).arg(crop.right).arg(crop.bottom)},
        {"quality", quality},
        {"fast", fastDecode},
        {"copy-same-size", copySameSizeJpeg},
        {"fit", fitMode},
        {"fit.background", QString::number(fitBackground, 16)},
        {"crop.mode", cropMode},
        {"hidpi", hidpi},
        {"half-size", halfSize},
        {"watermark.text", watermarkText},
        {"watermark.font", watermarkFont},
        {"pipeline", pipelineVersion},
        {"program", programVersion},
    };
    // Backslashes are doubled before line breaks are replaced: a real break becomes \n and a typed
    // backslash with n becomes \\n. In the other order both would end as \\n, and two different
    // texts would share a digest.
    QString text;
    // A line break in a value (a watermark text) is escaped, so that no value can pass for a field.
    for (const auto &[name, value] : fields)
        text += QLatin1String(name) + u'='
                + value.toString().replace(u'\\', QStringLiteral("\\\\")).replace(u'\n', QStringLiteral("\\n")) + u'\n';
    return text;
}

QByteArray RecipeKey::digest() const
{
    // RebuildManifest::trusts refuses an empty key, so such a picture is not taken as up to date.
    if (!source.isValid())
        return {};
    return QCryptographicHash::hash(text().toUtf8(), QCryptographicHash::Sha1).toHex();
}
