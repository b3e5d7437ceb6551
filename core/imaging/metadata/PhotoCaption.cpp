#include "imaging/metadata/PhotoCaption.h"

#include "base/FileNames.h"
#include "base/RegularFile.h"
#include "base/ZelError.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The metadata segments lie in front of the picture data: ICC profiles and an EXIF block with its
// thumbnail seldom take more than 256 KiB, the XMP packet behind them at most one more segment.
constexpr qint64 metadataBytes = (qint64(256) << 10) + (qint64(64) << 10);

// What cameras and programs write into the description fields when nobody typed anything.
const char *const boilerplate[] = {
    "OLYMPUS DIGITAL CAMERA",
    "SONY DSC",
    "KONICA MINOLTA DIGITAL CAMERA",
    "MINOLTA DIGITAL CAMERA",
    "DIGITAL CAMERA",
    "SAMSUNG CAMERA PICTURES",
    "Exif_JPEG_PICTURE",
    "Created with GIMP",
    "DCIM",
    "default",
    "Untitled",
    "No title",
    "Image",
    "Picture",
    "Photo",
    "JPEG",
};

bool isBoilerplate(const QString &text)
{
    return std::any_of(std::begin(boilerplate), std::end(boilerplate), [&](const char *phrase) {
        return text.compare(QLatin1String(phrase), Qt::CaseInsensitive) == 0;
    });
}

QString oneLine(QString text)
{
    for (QChar &c : text) {
        if (c.category() == QChar::Other_Control)
            c = u' ';
    }
    return text.simplified();
}

} // namespace

QString captionText(const QString &text)
{
    const QString line = oneLine(text);
    const bool saysSomething = std::any_of(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); });
    return saysSomething && !isBoilerplate(line) ? line : QString();
}

QString photoCaption(const PhotoTexts &texts)
{
    for (const QString *text : {&texts.description, &texts.xpTitle, &texts.iptcCaption, &texts.xmpTitle}) {
        const QString caption = captionText(*text);
        if (!caption.isEmpty())
            return caption;
    }
    return {};
}

QString tidiedFileName(const QString &path)
{
    // A known camera prefix (or none), then numbers with separators, then copy and mode suffixes.
    static const QRegularExpression cameraNumbering(
        QStringLiteral("^(?:img|_mg|mvimg|vid|dsc[nf]?|_dsc|sdc|sam|cimg|imgp|pict|pxl|gopr|dji|pano|hpim|imag|wp"
                       "|p[0-9a-c])?[ _-]*\\d{3,}(?:[ _.~-]*(?:\\d+|\\(\\d+\\)|mp|hdr|edited|copy|burst\\d*|cover"
                       "|portrait|night|bokeh))*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QString name = baseNameOf(path);
    if (cameraNumbering.match(name).hasMatch())
        return {};
    QString title = name;
    title.replace(u'_', u' ').replace(u'-', u' ');
    return oneLine(title);
}

QString photoTitle(const QString &fileName)
{
    QString caption;
    try {
        caption = photoCaption(photoTexts(readFileHead(fileName, metadataBytes)));
    } catch (const ZelError &) {
        // Unreadable files keep their name; the build names them when it fails to read them.
    }
    return caption.isEmpty() ? tidiedFileName(fileName) : caption;
}
