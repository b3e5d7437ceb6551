/*
 * Runs one gallery build around a batch resizer that reports back through signals. Start settles
 * the output names and folder, copies the settings into FResize and launches it; from then on the
 * signals connected in the constructor drive the rest. MakePage writes the page through FZel once
 * the pictures are done and leaves the outcome in FPageWritten, which FinishMake passes on when
 * the threads have ended. FZel and FResize are held by reference, so both must outlive this
 * object.
 */
#include "appshell/GalleryBuild.h"

#include "appshell/FileNameRoutines.h"
#include "appshell/MessageCatalogue.h"
#include "base/ZelError.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The system's dark shadow colour of 3-D elements, under the watermark text.
constexpr TColor WatermarkShadowColour = 0x696969;

// The suffix is compared in lower case, so the accepted entries must be lower case and carry their
// dot. With .html wanted, "trip" becomes trip.html and "trip.HTM" stays as typed, while "trip.php"
// and "trip." both become trip.html: a final dot has an empty suffix, and the cut then takes just
// the dot.
QString WithExtension(const QString &name, const QString &fallback, const QStringList &accepted, const QString &wanted)
{
    const QString clean = SanitizeFileName(name, false);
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

} // namespace

TGalleryBuild::TGalleryBuild(TComZelCSS1 &zel, TXEResizeCompo &resize, QObject *parent)
    : QObject(parent), FZel(zel), FResize(resize)
{
    connect(&FResize, &TXEResizeCompo::OnEachResized, this, [this](int, int count) {
        emit Progress(count, FTotal, QString::asprintf("%3d/%d", count, FTotal));
    });
    connect(&FResize, &TXEResizeCompo::OnResizeFailed, this,
            [this](int, const QString &file, const QString &reason) { emit PictureFailed(file, reason); });
    connect(&FResize, &TXEResizeCompo::OnAllResized, this, &TGalleryBuild::MakePage);
    connect(&FResize, &TXEResizeCompo::OnAllThreadEnd, this, &TGalleryBuild::FinishMake);
}

void TGalleryBuild::NormalizeOutputNames(QString &html, QString &styleSheet)
{
    html = WithExtension(html, QStringLiteral("index.html"), {QStringLiteral(".htm"), QStringLiteral(".html")}, QStringLiteral(".html"));
    styleSheet = WithExtension(styleSheet, QStringLiteral("style.css"), {QStringLiteral(".css")}, QStringLiteral(".css"));
}

bool TGalleryBuild::Start(const QString &folder, const QList<TResizeJob> &jobs, const TBuildOptions &options, QString &message)
{
    NormalizeOutputNames(FZel.HTML, FZel.StyleSheet);
    if (jobs.isEmpty()) {
        message = FormatMsg(22);
        return false;
    }
    QString outFolder = QDir::cleanPath(folder);
    if (!QDir().mkpath(outFolder)) {
        message = FormatMsg(24, {outFolder});
        return false;
    }
    // cleanPath has dropped a trailing slash, so "out" and "out/" both give out/ here and out/img
    // for the pictures.
    outFolder += u'/';
    FZel.SetOutFolder(outFolder);
    FOptions = options;
    FTotal = int(jobs.size());
    // Cleared for each run, because FinishMake reports this value even if MakePage throws or does
    // not run.
    FPageWritten = false;
    emit Progress(0, FTotal, QString::asprintf("%3d/%d", 0, FTotal));
    FLap.StartLap();

    FResize.NoResizeSameSizeJPEG = options.NoResizeSameSizeJPEG;
    FResize.FastDecode = options.FastDecode;
    FResize.SetOutDir(outFolder + QStringLiteral("img"));
    FResize.AspectWidth = FZel.ImageWidth;
    FResize.AspectHeight = FZel.ImageHeight;
    FResize.ThumbAspectWidth = FZel.ThumbWidth;
    FResize.ThumbAspectHeight = FZel.ThumbHeight;
    FResize.ImageQuality = FZel.ImageQuality;
    FResize.MakeThumb = FZel.ControllerType != 3;
    FResize.SkipResize = options.SkipResize;
    FResize.OnBmpCropped = [this](QImage &bitmap) { DrawWatermark(bitmap); };
    return FResize.Execute(jobs);
}

void TGalleryBuild::DrawWatermark(QImage &bitmap) const
{
    if (FOptions.Watermark && !FOptions.WatermarkText.isEmpty())
        ::DrawWatermark(bitmap, FOptions.WatermarkText, FOptions.WatermarkFont, WatermarkShadowColour, 0);
}

void TGalleryBuild::MakePage()
{
    FZel.SuppressWrapperNote = !FOptions.SeparateClasses;
    FZel.DemoMode = FOptions.DemoMode;
    QString message;
    try {
        FPageWritten = FZel.Make();
    } catch (const ZelError &e) {
        // Make can fail by throwing or by returning false. A thrown text goes in front of message
        // 33, parted from it by a CR; a plain false sends message 33 alone.
        message = e.message() + u'\r';
    }
    if (FPageWritten)
        emit PageMade(FZel.OutFolder + FZel.PageFileName(), QString());
    else
        emit PageMade(QString(), message + MsgText(33));
}

void TGalleryBuild::FinishMake()
{
    // GetLap counts milliseconds, so 2500 is sent as 2.5 seconds.
    emit Finished(FPageWritten, FLap.GetLap() / 1000.0);
}
