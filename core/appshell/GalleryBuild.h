#pragma once
// The build of a whole gallery: output names and folder checked, every picture written by the
// batch resizer (with the optional watermark drawn into it), then the page, style sheet and
// scripts. The desktop program and the command line drive the same class.
//
// Called on the UI thread only; it needs a running event loop between Start and Finished.
// Expected failures (no pictures, an output folder that cannot be made) are Start's result with
// the catalogue text; a picture that cannot be processed and a page that cannot be written are
// reported by signals.

#include "generator/ComZelCSS1.h"
#include "imaging/KageString.h"
#include "imaging/XEResizeCompo.h"
#include "appshell/LapTimer.h"

#include <QObject>

struct TBuildOptions {
    bool SkipResize = false;
    bool NoResizeSameSizeJPEG = false;
    // JPEGs decoded with DCT scaling before the exact resampler (TXEResizeCompo::FastDecode).
    bool FastDecode = false;
    // Class selectors of the style sheet are scoped to this gallery's block.
    bool SeparateClasses = true;
    bool DemoMode = false;
    bool Watermark = false;
    QString WatermarkText;
    TextFont WatermarkFont;
};

class TGalleryBuild : public QObject {
    Q_OBJECT
public:
    TGalleryBuild(TComZelCSS1 &zel, TXEResizeCompo &resize, QObject *parent = nullptr);

    // The page name with an .htm/.html extension and the style-sheet name with .css, cleaned of
    // characters that cannot be in file names.
    static void NormalizeOutputNames(QString &html, QString &styleSheet);

    // Starts writing the gallery of jobs into folder (the jobs in list order; the settings object
    // holds the design, AttrLS and the output names). False with the message text when it cannot start.
    bool Start(const QString &folder, const QList<TResizeJob> &jobs, const TBuildOptions &options, QString &message);
    void Abort() { FResize.Abort(); }
    bool IsRunning() const { return !FResize.CanClose(); }

signals:
    void Progress(int count, int total, const QString &text);
    void PictureFailed(const QString &fileName, const QString &reason);
    // The page was written (pageFile) or could not be (message set).
    void PageMade(const QString &pageFile, const QString &message);
    // The last worker has ended; pageWritten tells whether the gallery is complete.
    void Finished(bool pageWritten, double seconds);

private:
    void DrawWatermark(QImage &bitmap) const;
    void MakePage();
    void FinishMake();

    TComZelCSS1 &FZel;
    TXEResizeCompo &FResize;
    TBuildOptions FOptions;
    LapTimer FLap;
    int FTotal = 0;
    bool FPageWritten = false;
};
