#pragma once
// The build of a whole gallery: output names and folder checked, every picture written by the
// batch resizer (with the optional watermark drawn into it), then the page, style sheet and
// scripts. The desktop program and the command line drive the same class.
//
// Called on the UI thread only; it needs a running event loop between start() and finished.
// Expected failures (no pictures, an output folder that cannot be made or written or that another
// build is writing into, a setting out of range) are start()'s result with the message; a picture that cannot
// be made and a page that cannot be written are reported by signals. A picture that fails does not
// stop the build: the page is written with every other picture and without the failed ones.
// The output folder is locked (FolderLock) from start() until finished.
// A build into the folder of an earlier one makes only the pictures whose recipe changed, removes
// the pictures that the new page no longer uses and always writes the page (RebuildTracker).

#include "build/FolderLock.h"
#include "build/LapTimer.h"
#include "build/MessageCatalogue.h"
#include "build/RebuildTracker.h"
#include "generator/GalleryWriter.h"
#include "imaging/batch/BatchResizer.h"
#include "imaging/batch/MemoryBudget.h"
#include "imaging/pixels/ShadowedText.h"

#include <QObject>
#include <QSet>
#include <functional>

struct BuildOptions {
    bool skipResize = false;
    bool copySameSizeJpeg = false;
    // JPEGs decoded with DCT scaling before the exact resampler (BatchResizer::fastDecode).
    bool fastDecode = false;
    // Letterboxed instead of cropped, the automatic crop's placement and the double-size copies
    // (BatchResizer's fields of the same names).
    FitMode fitMode = FitMode::Crop;
    CropMode cropMode = CropMode::Centre;
    bool hidpi = false;
    // Class selectors of the style sheet are scoped to this gallery's block.
    bool separateClasses = true;
    bool demoMode = false;
    bool watermark = false;
    QString watermarkText;
    TextFont watermarkFont = defaultWatermarkFont();
    // The project file the gallery is built from (empty: none), named in the rebuild manifest.
    QString projectFile;

    // White 18-pixel Japanese sans serif, readable on photographs.
    static TextFont defaultWatermarkFont();
};

class PictureList;

class GalleryBuild : public QObject {
    Q_OBJECT
public:
    // writer writes from settings, which the build adjusts (output folder and names) before writing.
    GalleryBuild(GallerySettings &settings, GalleryWriter &writer, BatchResizer &resize, QObject *parent = nullptr);

    // The page name with an .htm/.html extension and the style-sheet name with .css, cleaned of
    // characters that cannot be in file names.
    static void normalizeOutputNames(QString &html, QString &styleSheet);
    // One resize job per picture of the list, in list order.
    static QList<ResizeJob> jobsOf(const PictureList &list);

    // Starts writing the gallery of jobs into folder (the jobs in list order; the settings object
    // holds the design, pictureLines and the output names). Colour texts that are not colours are
    // replaced (settingRepaired tells which). False with the message text when it cannot start.
    bool start(const QString &folder, const QList<ResizeJob> &jobs, const BuildOptions &options, QString &message);
    void abort() { m_resizer.abort(); }
    // Formats the catalogue messages that start and the page report; a front end with another
    // language than the catalogue's sets its own.
    std::function<QString(Msg, const QVariantList &)> messageFormatter = formatMessage;
    bool isRunning() const { return !m_resizer.canClose(); }
    // How many pictures of the build started last were kept from an earlier build as up to date.
    int upToDateCount() const { return m_rebuild.upToDateCount(); }

signals:
    void progressed(int count, int total, const QString &text);
    // A setting of the project was not usable and was replaced; text names it (from start()).
    void settingRepaired(const QString &text);
    // The picture was not written and is left out of the page.
    void pictureFailed(const QString &fileName, const QString &reason);
    // A picture was written from a damaged file that its decoder still delivered (a truncated scan).
    void pictureWarned(const QString &fileName, const QString &warning);
    // The page was written (pageFile) or could not be (message set).
    void pageMade(const QString &pageFile, const QString &message);
    // The record of what the build wrote could not be saved (message says why): the gallery is
    // whole, but the next build makes every picture again.
    void manifestNotSaved(const QString &message);
    // The last worker has ended; pageWritten tells whether the page was written. The gallery is
    // complete when it was and no picture failed.
    void finished(bool pageWritten, double seconds);

private:
    bool prepareFolder(const QString &folder, QString &outFolder, QString &message);
    void drawWatermark(QImage &bitmap) const;
    void makePage();
    void finishMake();

    GallerySettings &m_settings;
    GalleryWriter &m_writer;
    BatchResizer &m_resizer;
    BuildOptions m_options;
    // One budget for all workers, so a build's memory does not grow with its worker count.
    MemoryBudget m_memoryBudget;
    FolderLock m_lock;
    RebuildTracker m_rebuild;
    LapTimer m_lap;
    QSet<int> m_failed;
    int m_total = 0;
    bool m_pageWritten = false;
};
