/*
 * Describes each file named on the command line as a JSON object, which is then either collected
 * into one printed array or turned into readable text. The kind of file is chosen first, by its
 * suffix, and a failure to read it becomes an object as well, so one bad file does not stop the
 * others. Since the text is made from the same object as the JSON, a value has to be in the object
 * before the text can show it.
 */
#include "Commands.h"
#include "base/ZelError.h"

#include "CommandLine.h"
#include "Console.h"
#include "generator/PublishedProperties.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/metadata/Exif.h"
#include "imaging/metadata/PhotoCaption.h"
#include "imaging/pixels/Orientation.h"
#include "picturelist/PictureLine.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The presence of the "error" key is what asText and runInfo test to recognise a failure, so no
// successful object may contain it.
QJsonObject errorObject(const QString &file, const QString &error)
{
    return {{QStringLiteral("file"), file}, {QStringLiteral("error"), error}};
}

QString formatName(PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg:
        return QStringLiteral("JPEG");
    case PictureFormat::Png:
        return QStringLiteral("PNG");
    case PictureFormat::Gif:
        return QStringLiteral("GIF");
    case PictureFormat::Bmp:
        return QStringLiteral("BMP");
    case PictureFormat::Heif:
        return QStringLiteral("HEIF");
    case PictureFormat::Webp:
        return QStringLiteral("WEBP");
    // Unknown gives an empty name. With no default label, a compiler can warn when a format is
    // added to the enumeration but not here.
    case PictureFormat::Unknown:
        break;
    }
    return {};
}

QJsonObject pictureObject(const QString &file)
{
    QSize size;
    ExifData exif;
    try {
        size = readPictureSize(file);
        // A picture without EXIF data is no error: it is described with the default values of
        // ExifData.
        exif = readExif(file).value_or(ExifData());
    } catch (const ZelError &e) {
        return errorObject(file, e.message());
    }
    const int orientation = exif.orientation;
    return {
        {QStringLiteral("file"), file},
        {QStringLiteral("kind"), QStringLiteral("picture")},
        {QStringLiteral("format"), formatName(pictureFormatOfFile(file))},
        {QStringLiteral("width"), size.width()},
        {QStringLiteral("height"), size.height()},
        {QStringLiteral("orientation"), orientation},
        {QStringLiteral("exifAngle"), exifAngleOfOrientation(orientation)},
        // The upright step mirrors these pictures besides turning them by exifAngle.
        {QStringLiteral("mirrored"), Orientation::fromExif(orientation).isMirrored()},
        {QStringLiteral("make"), QString::fromUtf8(exif.make)},
        {QStringLiteral("model"), QString::fromUtf8(exif.model)},
        // What build and new would title the picture with (plain text).
        {QStringLiteral("title"), photoTitle(file)},
    };
}

// The kind selects the C++ type the property is read as, so it must match the type of the setting
// behind it. Kinds without a case of their own are read as integers.
QJsonValue propertyValue(const PublishedProperty &p, const GallerySettings &settings)
{
    switch (p.kind) {
    case PropertyKind::Text:
        return p.of<QString>(settings);
    case PropertyKind::Boolean:
        return p.of<bool>(settings);
    case PropertyKind::Real:
        return p.of<double>(settings);
    case PropertyKind::Lines:
        return QJsonArray::fromStringList(p.of<QStringList>(settings));
    default:
        return p.integer(settings);
    }
}

QJsonObject pictureEntry(const QString &line)
{
    const QStringList fields = splitPictureLine(line);
    PictureItem item;
    // QStringList::value gives an empty string when the index is out of range, so a line without
    // fields cannot crash here.
    item.fileName = fields.value(0);
    applyPictureFields(fields, item);
    const Rect &c = item.cropRect;
    return {
        {QStringLiteral("file"), item.fileName},
        {QStringLiteral("title"), item.text.title},
        {QStringLiteral("topic"), item.text.topic},
        {QStringLiteral("url"), item.text.url},
        {QStringLiteral("target"), item.text.target},
        {QStringLiteral("memo"), QJsonArray::fromStringList(item.text.description)},
        {QStringLiteral("userAngle"), item.userAngle},
        {QStringLiteral("btnId"), item.buttonId},
        {QStringLiteral("crop"), QJsonArray{c.left, c.top, c.right, c.bottom}},
    };
}

QJsonObject projectObject(const QString &file)
{
    GallerySettings settings;
    try {
        settings.loadFromFile(file);
    } catch (const ZelError &e) {
        return errorObject(file, e.message());
    }
    QJsonObject properties;
    for (const PublishedProperty &p : publishedProperties()) {
        // AttrLS is the one published property left out of "settings". The pictures are reported
        // in parsed form under "pictures" instead.
        if (QLatin1String(p.name) != QLatin1String("AttrLS"))
            properties.insert(QLatin1String(p.name), propertyValue(p, settings));
    }
    QJsonArray pictures;
    for (const QString &line : settings.pictureLines) {
        // Lines that split into no fields are passed over, so the number of pictures in the text
        // output counts entries, not raw lines.
        if (!splitPictureLine(line).isEmpty())
            pictures.append(pictureEntry(line));
    }
    return {{QStringLiteral("file"), file},
            {QStringLiteral("kind"), QStringLiteral("project")},
            {QStringLiteral("settings"), properties},
            {QStringLiteral("pictures"), pictures}};
}

QJsonObject describe(const QString &file)
{
    const QFileInfo info(file);
    // This test comes before anything is opened, so folders and devices are never read. The suffix
    // test below ignores case: both "a.zel" and "A.ZEL" are projects, and any other regular file
    // is tried as a picture.
    if (!info.isFile())
        return errorObject(file, info.exists() ? QStringLiteral("not a regular file") : QStringLiteral("no such file"));
    if (info.suffix().compare(QLatin1String("zel"), Qt::CaseInsensitive) == 0)
        return projectObject(file);
    return pictureObject(file);
}

QString asText(const QJsonObject &o)
{
    const QString file = o.value(QStringLiteral("file")).toString();
    // Errors must be handled first: their objects have no "kind" and would otherwise be printed as
    // a project with 0 pictures.
    if (o.contains(QStringLiteral("error")))
        return QStringLiteral("%1: error: %2\n").arg(file, o.value(QStringLiteral("error")).toString());
    if (o.value(QStringLiteral("kind")).toString() == u"picture") {
        QString text = QStringLiteral("%1: %2 %3x%4, EXIF orientation %5 (%6°)")
                           .arg(file, o.value(QStringLiteral("format")).toString())
                           .arg(o.value(QStringLiteral("width")).toInt())
                           .arg(o.value(QStringLiteral("height")).toInt())
                           .arg(o.value(QStringLiteral("orientation")).toInt())
                           .arg(o.value(QStringLiteral("exifAngle")).toInt());
        if (o.value(QStringLiteral("mirrored")).toBool())
            text += QStringLiteral(", mirrored");
        // Trimming removes the joining space when a part is missing: an empty make and the model
        // "X1" give "X1". With both empty the result is empty too, and the camera is dropped below
        // together with its comma.
        const QString camera =
            (o.value(QStringLiteral("make")).toString() + u' ' + o.value(QStringLiteral("model")).toString()).trimmed();
        const QString title = o.value(QStringLiteral("title")).toString();
        return text + (camera.isEmpty() ? QString() : QStringLiteral(", ") + camera)
               + (title.isEmpty() ? QString() : QStringLiteral(", title \"%1\"").arg(title)) + u'\n';
    }
    // What is neither an error nor a picture is a project. The names looked up here are those of
    // the published properties, and a name that is absent would show as 0 or as empty text.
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
        text += QStringLiteral("  %1  %2\n")
                    .arg(p.toObject().value(QStringLiteral("file")).toString(),
                         p.toObject().value(QStringLiteral("title")).toString());
    return text;
}

} // namespace

int runInfo(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Describes pictures (format, size, EXIF orientation, camera) and projects (settings, pictures)."));
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Picture or project file."),
                                 QStringLiteral("FILE..."));
    parser.addOption({QStringLiteral("json"), QStringLiteral("Print one JSON array with an object per file.")});
    // A result of 0 or more is the exit code to return at once; a negative one means that the
    // command goes on.
    if (const int done = parseCommandLine(parser, QStringLiteral("info"), arguments, 1, -1); done >= 0)
        return done;
    QJsonArray all;
    bool failed = false;
    for (const QString &file : parser.positionalArguments()) {
        const QJsonObject o = describe(file);
        // One failure is remembered to the end while the remaining files are still described.
        failed |= o.contains(QStringLiteral("error"));
        all.append(o);
        if (!parser.isSet(QStringLiteral("json")))
            printOut(asText(o));
    }
    // The array is printed once, after the loop, so that the output is a single JSON document.
    // Failed files stay in it, in the order of the arguments.
    if (parser.isSet(QStringLiteral("json")))
        printOut(QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Indented)));
    // The exit code is 1 as soon as one file failed, even if the others were described.
    return failed ? 1 : 0;
}
