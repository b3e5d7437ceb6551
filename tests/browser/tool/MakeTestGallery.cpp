// Writes a gallery for the browser tests with the real build flow:
//   make_test_gallery OUTDIR [--pictures N] [--template STEM] [--set Property=Value]... [--picture K:Field=Value]...
//                    [--fit colour|blur] [--hidpi] [--turn DEGREES] [--demo-photos]
// The design is the factory design, or the resource folder's template STEM; Field is Title, Topic,
// url, Target or Memo (lines separated by "|"); K counts from 1. --fit letterboxes the pictures,
// --hidpi adds their double-size copies, --turn gives every picture that clockwise user rotation (a
// quarter turn makes the landscape pictures portrait). The pictures are landscape JPEGs drawn here,
// a little larger than the gallery needs, so that writing a gallery takes little of a test's time;
// --demo-photos takes the installed demo photographs instead.

#include "base/HeadlessQt.h"
#include "base/ZelError.h"
#include "build/FactorySettings.h"
#include "build/GalleryBuild.h"
#include "generator/PublishedProperties.h"
#include "picturelist/FolderScan.h"
#include "picturelist/PictureLine.h"

#include "imaging/codecs/JpegCodec.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const QString demoPhotoFolder = QStringLiteral("/usr/share/backgrounds/mate/nature");

struct Request {
    QString outDir;
    int pictures = 3;
    QString designTemplate;
    QStringList assignments;
    QStringList pictureFields;
    BuildOptions options;
    int turn = 0;
    bool demoPhotos = false;
};

bool fail(const QString &message)
{
    std::fprintf(stderr, "make_test_gallery: %s\n", qPrintable(message));
    return false;
}

bool parseArguments(const QStringList &args, Request &r)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == u"--pictures" && hasValue)
            r.pictures = args[++i].toInt();
        else if (a == u"--template" && hasValue)
            r.designTemplate = args[++i];
        else if (a == u"--set" && hasValue)
            r.assignments << args[++i];
        else if (a == u"--picture" && hasValue)
            r.pictureFields << args[++i];
        else if (a == u"--fit" && hasValue)
            r.options.fitMode = args[++i] == u"blur" ? FitMode::Blur : FitMode::Color;
        else if (a == u"--hidpi")
            r.options.hidpi = true;
        else if (a == u"--turn" && hasValue)
            r.turn = args[++i].toInt();
        else if (a == u"--demo-photos")
            r.demoPhotos = true;
        else if (r.outDir.isEmpty() && !a.startsWith(u'-'))
            r.outDir = a;
        else
            return fail(QStringLiteral("unexpected argument '%1'").arg(a));
    }
    return !r.outDir.isEmpty() && r.pictures > 0
               ? true
               : fail(QStringLiteral("usage: make_test_gallery OUTDIR [--pictures N] ..."));
}

bool applyPictureField(QList<PictureItem> &items, const QString &assignment)
{
    const qsizetype colon = assignment.indexOf(u':');
    const qsizetype equals = assignment.indexOf(u'=');
    const int k = assignment.left(colon).toInt();
    if (colon < 0 || equals < colon || k < 1 || k > items.size())
        return fail(QStringLiteral("bad --picture '%1'").arg(assignment));
    PictureText &text = items[k - 1].text;
    const QString field = assignment.mid(colon + 1, equals - colon - 1);
    const QString value = assignment.mid(equals + 1);
    if (field == u"Memo") {
        text.description = value.split(u'|');
        return true;
    }
    const std::pair<const char *, QString PictureText::*> texts[] = {{"Title", &PictureText::title},
                                                                     {"Topic", &PictureText::topic},
                                                                     {"URL", &PictureText::url},
                                                                     {"Target", &PictureText::target}};
    for (const auto &[name, member] : texts) {
        if (field == QLatin1String(name)) {
            text.*member = value;
            return true;
        }
    }
    return fail(QStringLiteral("unknown picture field '%1'").arg(field));
}

// A 16:10 landscape picture of its own for each index: a diagonal blend of two hues with a light
// disc, so neighbouring slides differ everywhere and none is mistaken for a plain background.
QImage drawnPicture(int index, QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    QPainter painter(&picture);
    QLinearGradient blend(0, 0, size.width(), size.height());
    blend.setColorAt(0, QColor::fromHsv((index * 67) % 360, 200, 230));
    blend.setColorAt(1, QColor::fromHsv((index * 67 + 150) % 360, 220, 120));
    painter.fillRect(picture.rect(), blend);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 160));
    const int r = size.height() / 4;
    painter.drawEllipse(QPoint(size.width() / 3 + index * 37 % (size.width() / 3), size.height() / 2), r, r);
    painter.end();
    return picture.convertToFormat(QImage::Format_BGR888);
}

// Writes the drawn pictures into `folder`: wide enough for the gallery (twice over with double-size
// copies) with a quarter to spare, so the pictures are still resampled and cropped as photos are.
QStringList writeDrawnPictures(const Request &r, const GallerySettings &settings, const QString &folder)
{
    const int scale = r.options.hidpi ? 2 : 1;
    const int width = std::max(settings.imageWidth, settings.imageHeight * 8 / 5) * scale * 5 / 4;
    QStringList files;
    for (int i = 0; i < r.pictures; ++i) {
        const QString file = folder + QStringLiteral("/picture%1.jpg").arg(i + 1);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(encodeJpeg(drawnPicture(i, {width, width * 5 / 8}), 90)) < 0)
            return {};
        files << file;
    }
    return files;
}

bool preparePictures(const Request &r, GallerySettings &settings, QList<ResizeJob> &jobs, const QString &drawnFolder)
{
    const QStringList photos = r.demoPhotos ? scanFolder(demoPhotoFolder, {QStringLiteral(".jpg")}, 1)
                                            : writeDrawnPictures(r, settings, drawnFolder);
    if (photos.isEmpty()) {
        return fail(r.demoPhotos ? QStringLiteral("no demo photos in %1 (run scripts/setup)").arg(demoPhotoFolder)
                                 : QStringLiteral("cannot write pictures into %1").arg(drawnFolder));
    }
    QList<PictureItem> items(r.pictures);
    for (int i = 0; i < r.pictures; ++i) {
        items[i].fileName = photos[i % photos.size()];
        items[i].userAngle = r.turn;
    }
    for (const QString &assignment : r.pictureFields) {
        if (!applyPictureField(items, assignment))
            return false;
    }
    for (const PictureItem &item : items) {
        settings.pictureLines << makePictureLine(item);
        jobs.append({item.fileName, item.userAngle, {}});
    }
    return true;
}

bool applySettings(const Request &r, GallerySettings &settings)
{
    for (const QString &setting : r.assignments) {
        const qsizetype equals = setting.indexOf(u'=');
        if (equals < 0)
            return fail(QStringLiteral("bad --set '%1'").arg(setting));
        try {
            setPropertyFromText(settings, setting.left(equals), setting.mid(equals + 1));
        } catch (const ZelError &e) {
            return fail(e.message());
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    prepareHeadlessQt();
    QGuiApplication app(argc, argv);
    Request request;
    GallerySettings settings;
    QList<ResizeJob> jobs;
    QString error;
    if (!parseArguments(app.arguments(), request))
        return 2;
    GalleryWriter writer(settings);
    const QString rsc = app.applicationDirPath() + QStringLiteral("/rsc/");
    try {
        writer.useResourceFolder(rsc);
    } catch (const ZelError &e) {
        fail(e.message());
        return 2;
    }
    if (!loadFactorySettings(settings, rsc, error)) {
        fail(error);
        return 2;
    }
    try {
        if (!request.designTemplate.isEmpty())
            settings.loadFromFile(rsc + QStringLiteral("samples/") + request.designTemplate + QStringLiteral(".zel"));
    } catch (const ZelError &e) {
        fail(e.message());
        return 2;
    }
    const QTemporaryDir drawnFolder;
    if (!applySettings(request, settings) || !preparePictures(request, settings, jobs, drawnFolder.path()))
        return 2;

    BatchResizer resize;
    resize.setThreadCount(2);
    GalleryBuild build(settings, writer, resize);
    bool written = false;
    QObject::connect(&build, &GalleryBuild::pictureFailed,
                     [](const QString &file, const QString &reason) { fail(file + QStringLiteral(": ") + reason); });
    QObject::connect(&build, &GalleryBuild::finished, [&](bool pageWritten, double) {
        written = pageWritten;
        QCoreApplication::exit();
    });
    if (!build.start(QDir(request.outDir).absolutePath(), jobs, request.options, error)) {
        fail(error);
        return 1;
    }
    QCoreApplication::exec();
    return written ? 0 : 1;
}
