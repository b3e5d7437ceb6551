#include "Commands.h"

#include "CommandLine.h"
#include "Console.h"
#include "generator/PublishedProperties.h"
#include "imaging/Exif.h"
#include "picturelist/AttrLine.h"

#include <QFileInfo>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonObject ErrorObject(const QString &file, const QString &error)
{
    return {{QStringLiteral("file"), file}, {QStringLiteral("error"), error}};
}

QJsonObject PictureObject(const QString &file)
{
    QImageReader reader(file);
    const QSize size = reader.size();
    if (!size.isValid())
        return ErrorObject(file, reader.errorString());
    ExifInfo exif;
    InitExifInfo(exif);
    ReadExif(file, exif);
    return {
        {QStringLiteral("file"), file},
        {QStringLiteral("kind"), QStringLiteral("picture")},
        {QStringLiteral("format"), QString::fromLatin1(reader.format()).toUpper()},
        {QStringLiteral("width"), size.width()},
        {QStringLiteral("height"), size.height()},
        {QStringLiteral("orientation"), GetExifOrientation(file)},
        {QStringLiteral("exifAngle"), GetExifAngle(file)},
        {QStringLiteral("make"), QString::fromUtf8(TrimExifText(exif.Info.Maker))},
        {QStringLiteral("model"), QString::fromUtf8(TrimExifText(exif.Info.Model))},
    };
}

QJsonValue PropertyValue(const PublishedProperty &p, const TComZelCSS1 &zel)
{
    switch (p.kind) {
    case PropertyKind::Text:
        return p.of<QString>(zel);
    case PropertyKind::Boolean:
        return p.of<bool>(zel);
    case PropertyKind::Real:
        return p.of<double>(zel);
    case PropertyKind::Lines:
        return QJsonArray::fromStringList(p.of<QStringList>(zel));
    default:
        return p.of<int>(zel);
    }
}

QJsonObject PictureEntry(const QString &line)
{
    const QStringList fields = SplitAttrLine(line);
    TThumbInfo item;
    item.FileName = fields.value(0);
    ApplyAttrFields(fields, item);
    const TRect &c = item.CropR;
    return {
        {QStringLiteral("file"), item.FileName},
        {QStringLiteral("title"), item.user.Title},
        {QStringLiteral("topic"), item.user.Topic},
        {QStringLiteral("url"), item.user.URL},
        {QStringLiteral("target"), item.user.Target},
        {QStringLiteral("memo"), QJsonArray::fromStringList(item.user.memoLS)},
        {QStringLiteral("userAngle"), item.UserAngle},
        {QStringLiteral("btnId"), item.btnId},
        {QStringLiteral("crop"), QJsonArray{c.Left, c.Top, c.Right, c.Bottom}},
    };
}

QJsonObject ProjectObject(const QString &file)
{
    TComZelCSS1 zel;
    QString error;
    if (!zel.LoadFromFile(file, &error))
        return ErrorObject(file, error.isEmpty() ? QStringLiteral("cannot be read") : error);
    QJsonObject settings;
    for (const PublishedProperty &p : PublishedProperties()) {
        if (QLatin1String(p.name) != QLatin1String("AttrLS"))
            settings.insert(QLatin1String(p.name), PropertyValue(p, zel));
    }
    QJsonArray pictures;
    for (const QString &line : zel.AttrLS) {
        if (!SplitAttrLine(line).isEmpty())
            pictures.append(PictureEntry(line));
    }
    return {{QStringLiteral("file"), file}, {QStringLiteral("kind"), QStringLiteral("project")},
            {QStringLiteral("settings"), settings}, {QStringLiteral("pictures"), pictures}};
}

QJsonObject Describe(const QString &file)
{
    const QFileInfo info(file);
    if (!info.isFile())
        return ErrorObject(file, QStringLiteral("no such file"));
    if (info.suffix().compare(QLatin1String("zel"), Qt::CaseInsensitive) == 0)
        return ProjectObject(file);
    return PictureObject(file);
}

QString AsText(const QJsonObject &o)
{
    const QString file = o.value(QStringLiteral("file")).toString();
    if (o.contains(QStringLiteral("error")))
        return QStringLiteral("%1: error: %2\n").arg(file, o.value(QStringLiteral("error")).toString());
    if (o.value(QStringLiteral("kind")).toString() == u"picture") {
        QString text = QStringLiteral("%1: %2 %3x%4, EXIF orientation %5 (%6°)")
                           .arg(file, o.value(QStringLiteral("format")).toString())
                           .arg(o.value(QStringLiteral("width")).toInt())
                           .arg(o.value(QStringLiteral("height")).toInt())
                           .arg(o.value(QStringLiteral("orientation")).toInt())
                           .arg(o.value(QStringLiteral("exifAngle")).toInt());
        const QString camera = (o.value(QStringLiteral("make")).toString() + u' ' + o.value(QStringLiteral("model")).toString()).trimmed();
        return text + (camera.isEmpty() ? QString() : QStringLiteral(", ") + camera) + u'\n';
    }
    const QJsonObject s = o.value(QStringLiteral("settings")).toObject();
    QString text = QStringLiteral("%1: project, %2 pictures, %3x%4, thumbnails %5x%6, page %7\n")
                       .arg(file)
                       .arg(o.value(QStringLiteral("pictures")).toArray().size())
                       .arg(s.value(QStringLiteral("ImageWidth")).toInt())
                       .arg(s.value(QStringLiteral("ImageHeight")).toInt())
                       .arg(s.value(QStringLiteral("ThumbWidth")).toInt())
                       .arg(s.value(QStringLiteral("ThumbHeight")).toInt())
                       .arg(s.value(QStringLiteral("HTML")).toString());
    for (const QJsonValue &p : o.value(QStringLiteral("pictures")).toArray())
        text += QStringLiteral("  %1  %2\n").arg(p.toObject().value(QStringLiteral("file")).toString(), p.toObject().value(QStringLiteral("title")).toString());
    return text;
}

} // namespace

int RunInfo(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Describes pictures (format, size, EXIF orientation, camera) and projects (settings, pictures)."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Picture or project file."), QStringLiteral("FILE..."));
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print one JSON array with an object per file.")});
    if (const int done = ParseCommandLine(parser, QStringLiteral("info"), arguments, 1, -1); done >= 0)
        return done;
    QJsonArray all;
    bool failed = false;
    for (const QString &file : parser.positionalArguments()) {
        const QJsonObject o = Describe(file);
        failed |= o.contains(QStringLiteral("error"));
        all.append(o);
        if (!parser.isSet(QStringLiteral("json")))
            PrintOut(AsText(o));
    }
    if (parser.isSet(QStringLiteral("json")))
        PrintOut(QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Indented)));
    return failed ? 1 : 0;
}
