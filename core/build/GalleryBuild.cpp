#include "build/GalleryBuild.h"

#include "base/ZelError.h"
#include "build/FileNameRoutines.h"
#include "build/MessageCatalogue.h"
#include "build/SettingsCheck.h"
#include "imaging/loading/DoubleSize.h"
#include "picturelist/PictureList.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace {

// The system's dark shadow colour of 3-D elements, under the watermark text.
constexpr Color watermarkShadowColor = 0x696969;

QString withExtension(const QString &name, const QString &fallback, const QStringList &accepted, const QString &wanted)
{
    const QString clean = sanitizeFileName(name, false);
    if (clean.isEmpty())
        return fallback;
    const QFileInfo info(clean);
    const QString suffix = info.suffix().toLower();
    if (suffix.isEmpty() && !clean.endsWith(u'.'))
        return clean + wanted;
    if (accepted.contains(QStringLiteral(".") + suffix))
        return clean;
    return clean.left(clean.size() - info.suffix().size() - 1) + wanted;
}

// Whether a file can be made in folder, else the system's reason. A folder that exists but cannot
// be written would otherwise fail picture by picture, each with the reason of its missing picture
// folder, and then at the page.
bool canWriteInto(const QString &folder, QString &reason)
{
    QTemporaryFile probe(folder + QStringLiteral("/.zelgallery-probe-XXXXXX"));
    if (probe.open())
        return true;
    reason = probe.errorString();
    return false;
}

// The first folder under the output folder that the build writes into and that is a link, or
// nothing. Writing through it would put (and replace) files elsewhere. The output folder itself
// may be a link: the user chose it.
QString linkedWrittenFolder(const QString &outFolder)
{
    for (const char *name : {"css", "js", "img", "img/thumb"}) {
        if (QFileInfo(outFolder + u'/' + QLatin1String(name)).isSymLink())
            return QLatin1String(name);
    }
    return QString();
}

} // namespace

GalleryBuild::GalleryBuild(GallerySettings &settings, GalleryWriter &writer, BatchResizer &resize, QObject *parent)
    : QObject(parent), m_settings(settings), m_writer(writer), m_resizer(resize)
{
    Q_ASSERT(&writer.settings() == &settings);
    connect(&m_resizer, &BatchResizer::pictureWritten, this, [this](int index, int count) {
        m_rebuild.pictureDone(index, m_failed.contains(index));
        emit progressed(count, m_total, QString::asprintf("%3d/%d", count, m_total));
    });
    connect(&m_resizer, &BatchResizer::pictureFailed, this,
            [this](int index, const QString &file, const QString &reason) {
                m_failed.insert(index);
                emit pictureFailed(file, reason);
            });
    connect(&m_resizer, &BatchResizer::pictureWarned, this,
            [this](int, const QString &file, const QString &warning) { emit pictureWarned(file, warning); });
    connect(&m_resizer, &BatchResizer::allPicturesWritten, this, &GalleryBuild::makePage);
    connect(&m_resizer, &BatchResizer::workersFinished, this, &GalleryBuild::finishMake);
}

TextFont BuildOptions::defaultWatermarkFont()
{
    TextFont font;
    font.font = QFont(QStringLiteral("Noto Sans CJK JP"));
    font.font.setPixelSize(18);
    font.color = whiteRgb;
    return font;
}

QList<ResizeJob> GalleryBuild::jobsOf(const PictureList &list)
{
    QList<ResizeJob> jobs;
    for (int i = 0; i < list.count(); ++i) {
        const PictureItem *item = list.itemAt(i);
        jobs.append({item->fileName, item->userAngle, item->cropRect});
    }
    return jobs;
}

void GalleryBuild::normalizeOutputNames(QString &html, QString &styleSheet)
{
    html = withExtension(html, QStringLiteral("index.html"), {QStringLiteral(".htm"), QStringLiteral(".html")},
                         QStringLiteral(".html"));
    styleSheet =
        withExtension(styleSheet, QStringLiteral("style.css"), {QStringLiteral(".css")}, QStringLiteral(".css"));
}

bool GalleryBuild::start(const QString &folder, const QList<ResizeJob> &jobs, const BuildOptions &options,
                         QString &message)
{
    normalizeOutputNames(m_settings.html, m_settings.styleSheet);
    if (jobs.isEmpty()) {
        message = messageFormatter(Msg::NoPictures, {});
        return false;
    }
    QStringList repaired;
    if (!checkGallerySettings(m_settings, repaired, message))
        return false;
    for (const QString &text : repaired)
        emit settingRepaired(text);
    QString outFolder;
    if (!prepareFolder(folder, outFolder, message))
        return false;
    m_settings.setOutFolder(outFolder);
    m_options = options;
    m_total = int(jobs.size());
    m_pageWritten = false;
    m_failed.clear();
    emit progressed(0, m_total, QString::asprintf("%3d/%d", 0, m_total));
    m_lap.start();

    m_resizer.copySameSizeJpeg = options.copySameSizeJpeg;
    m_resizer.fastDecode = options.fastDecode;
    m_resizer.fitMode = options.fitMode;
    m_resizer.fitBackground = QColor(u'#' + m_settings.backgroundColorHex.left(6)).rgb();
    m_resizer.cropMode = options.cropMode;
    m_resizer.hidpi = options.hidpi;
    m_resizer.halfSize = m_settings.responsive && m_settings.imageWidth >= halfSizeMinimumWidth;
    m_resizer.setOutputFolder(outFolder + QStringLiteral("img"));
    m_resizer.aspectWidth = m_settings.imageWidth;
    m_resizer.aspectHeight = m_settings.imageHeight;
    m_resizer.thumbWidth = m_settings.thumbWidth;
    m_resizer.thumbHeight = m_settings.thumbHeight;
    m_resizer.imageQuality = m_settings.imageQuality;
    m_resizer.makeThumbnails = m_settings.controllerType != ControllerType::None;
    m_resizer.skipResize = options.skipResize;
    m_resizer.memoryBudget = &m_memoryBudget;
    m_resizer.croppedHook = [this](QImage &bitmap) { drawWatermark(bitmap); };
    QList<ResizeJob> planned = jobs;
    // A run still going would report its pictures into the new plan.
    if (m_resizer.canClose() && m_rebuild.begin(outFolder, planned, m_resizer, options, message)
        && m_resizer.start(planned))
        return true;
    m_lock.unlock();
    return false;
}

// The folder made and locked for this build; outFolder is its clean path with a trailing separator.
bool GalleryBuild::prepareFolder(const QString &folder, QString &outFolder, QString &message)
{
    outFolder = QDir::cleanPath(folder);
    if (!QDir().mkpath(outFolder)) {
        message = messageFormatter(Msg::OutputFolderNotCreated, {outFolder});
        return false;
    }
    if (QString reason; !canWriteInto(outFolder, reason)) {
        message = messageFormatter(Msg::OutputFolderNotWritable, {outFolder, reason});
        return false;
    }
    if (const QString linked = linkedWrittenFolder(outFolder); !linked.isEmpty()) {
        message = messageFormatter(Msg::OutputFolderHasLink, {outFolder, linked});
        return false;
    }
    if (!m_lock.tryLock(outFolder, message))
        return false;
    outFolder += u'/';
    return true;
}

void GalleryBuild::drawWatermark(QImage &bitmap) const
{
    if (!m_options.watermark || m_options.watermarkText.isEmpty())
        return;
    // A double-size copy carries the mark at double size, so both look alike on screen.
    TextFont font = m_options.watermarkFont;
    if (bitmap.width() >= 2 * m_settings.imageWidth && font.font.pixelSize() > 0)
        font.font.setPixelSize(2 * font.font.pixelSize());
    ::drawWatermark(bitmap, m_options.watermarkText, font, watermarkShadowColor, 0);
}

void GalleryBuild::makePage()
{
    m_settings.suppressWrapperNote = !m_options.separateClasses;
    m_settings.demoMode = m_options.demoMode;
    m_writer.page().setPicturesLeftOut(m_failed);
    m_writer.page().offeredCopies = {m_resizer.halfSize, m_options.hidpi};
    // A file that cannot be written is its own cause; only a missing plug-in script means the
    // program's files are damaged.
    QString message = messageFormatter(Msg::SystemFilesDamaged, {});
    try {
        m_pageWritten = m_writer.write();
    } catch (const ZelError &e) {
        message = e.message();
    }
    if (m_pageWritten)
        emit pageMade(m_settings.outFolder + m_settings.pageFileName(), QString());
    else
        emit pageMade(QString(), message);
}

void GalleryBuild::finishMake()
{
    if (const QString error = m_rebuild.finish(m_pageWritten, m_failed); !error.isEmpty())
        emit manifestNotSaved(error);
    m_lock.unlock();
    emit finished(m_pageWritten, m_lap.elapsedMs() / 1000.0);
}
