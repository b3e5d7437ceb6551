// Writes a gallery for the browser tests with the real build flow from the installed demo photos:
//   make_test_gallery OUTDIR [--pictures N] [--set Property=Value]... [--picture K:Field=Value]...
// Field is Title, Topic, URL, Target or Memo (lines separated by "|"); K counts from 1.

#include "appshell/FactorySettings.h"
#include "appshell/GalleryBuild.h"
#include "base/HeadlessQt.h"
#include "generator/PublishedProperties.h"
#include "picturelist/AttrLine.h"
#include "picturelist/FolderScan.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

const QString DemoPhotoFolder = QStringLiteral("/usr/share/backgrounds/mate/nature");

struct Request {
    QString outDir;
    int pictures = 3;
    QStringList settings;
    QStringList pictureFields;
};

bool Fail(const QString &message)
{
    std::fprintf(stderr, "make_test_gallery: %s\n", qPrintable(message));
    return false;
}

bool ParseArguments(const QStringList &args, Request &r)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == u"--pictures" && hasValue)
            r.pictures = args[++i].toInt();
        else if (a == u"--set" && hasValue)
            r.settings << args[++i];
        else if (a == u"--picture" && hasValue)
            r.pictureFields << args[++i];
        else if (r.outDir.isEmpty() && !a.startsWith(u'-'))
            r.outDir = a;
        else
            return Fail(QStringLiteral("unexpected argument '%1'").arg(a));
    }
    return !r.outDir.isEmpty() && r.pictures > 0 ? true : Fail(QStringLiteral("usage: make_test_gallery OUTDIR [--pictures N] ..."));
}

bool ApplyPictureField(QList<TThumbInfo> &items, const QString &assignment)
{
    const qsizetype colon = assignment.indexOf(u':');
    const qsizetype equals = assignment.indexOf(u'=');
    const int k = assignment.left(colon).toInt();
    if (colon < 0 || equals < colon || k < 1 || k > items.size())
        return Fail(QStringLiteral("bad --picture '%1'").arg(assignment));
    TUserInfo &user = items[k - 1].user;
    const QString field = assignment.mid(colon + 1, equals - colon - 1);
    const QString value = assignment.mid(equals + 1);
    if (field == u"Memo") {
        user.memoLS = value.split(u'|');
        return true;
    }
    const std::pair<const char *, QString TUserInfo::*> texts[] = {
        {"Title", &TUserInfo::Title}, {"Topic", &TUserInfo::Topic}, {"URL", &TUserInfo::URL}, {"Target", &TUserInfo::Target}};
    for (const auto &[name, member] : texts) {
        if (field == QLatin1String(name)) {
            user.*member = value;
            return true;
        }
    }
    return Fail(QStringLiteral("unknown picture field '%1'").arg(field));
}

bool PreparePictures(const Request &r, TComZelCSS1 &zel, QList<TResizeJob> &jobs)
{
    const QStringList photos = ScanFolder(DemoPhotoFolder, {QStringLiteral(".jpg")}, 1);
    if (photos.isEmpty())
        return Fail(QStringLiteral("no demo photos in %1 (run scripts/setup)").arg(DemoPhotoFolder));
    QList<TThumbInfo> items(r.pictures);
    for (int i = 0; i < r.pictures; ++i)
        items[i].FileName = photos[i % photos.size()];
    for (const QString &assignment : r.pictureFields) {
        if (!ApplyPictureField(items, assignment))
            return false;
    }
    for (const TThumbInfo &item : items) {
        zel.AttrLS << MakeAttrLine(item);
        jobs.append({item.FileName, 0, {}});
    }
    return true;
}

bool ApplySettings(const Request &r, TComZelCSS1 &zel)
{
    for (const QString &setting : r.settings) {
        const qsizetype equals = setting.indexOf(u'=');
        QString error;
        if (equals < 0 || !SetPropertyFromText(zel, setting.left(equals), setting.mid(equals + 1), error))
            return Fail(error.isEmpty() ? QStringLiteral("bad --set '%1'").arg(setting) : error);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    PrepareHeadlessQt();
    QGuiApplication app(argc, argv);
    Request request;
    TComZelCSS1 zel;
    QList<TResizeJob> jobs;
    QString error;
    if (!ParseArguments(app.arguments(), request))
        return 2;
    if (!LoadFactorySettings(zel, app.applicationDirPath() + QStringLiteral("/rsc/"), error)) {
        Fail(error);
        return 2;
    }
    if (!ApplySettings(request, zel) || !PreparePictures(request, zel, jobs))
        return 2;

    TXEResizeCompo resize;
    resize.SetThreadNum(2);
    TGalleryBuild build(zel, resize);
    bool written = false;
    QObject::connect(&build, &TGalleryBuild::PictureFailed, [](const QString &file, const QString &reason) { Fail(file + QStringLiteral(": ") + reason); });
    QObject::connect(&build, &TGalleryBuild::Finished, [&](bool pageWritten, double) {
        written = pageWritten;
        QCoreApplication::exit();
    });
    if (!build.Start(QDir(request.outDir).absolutePath(), jobs, TBuildOptions(), error)) {
        Fail(error);
        return 1;
    }
    QCoreApplication::exec();
    return written ? 0 : 1;
}
