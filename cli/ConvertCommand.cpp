/*
 * Converts a single picture: the options are first checked and packed into a ConvertRequest, then
 * convert loads, turns, crops, resamples and saves. Mistakes in the options come back as false
 * with a text, while those found during the conversion are thrown as ZelError and caught in
 * runConvert. What can be judged without the picture is checked before it is loaded; the crop's
 * position has to wait until its size is known.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "Console.h"
#include "DesignOptions.h"
#include "PixelLimitOption.h"
#include "base/SizeText.h"
#include "base/ZelError.h"
#include "imaging/codecs/PictureFile.h"
#include "imaging/loading/PictureCropper.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Checks the form only: four whole numbers, blanks around them allowed, so "10, 20, 300,200"
// passes and "10,,300,200" does not. Whether the rectangle fits is left to convert. On failure
// crop keeps its old value.
bool parseCrop(const QString &text, Rect &crop)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != 4)
        return false;
    int values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    crop = {values[0], values[1], values[2], values[3]};
    return true;
}

// The defaults stand for options not given: no extra turn and JPEG quality 80. The crop is
// meaningful only when hasCrop is true.
struct ConvertRequest {
    int width = 0, height = 0, angle = 0, quality = 80;
    bool hasCrop = false;
    Rect crop;
};

bool readRequest(const QCommandLineParser &parser, ConvertRequest &r, QString &error)
{
    const std::optional<QSize> size = parseSizeText(parser.value(QStringLiteral("size")));
    if (!size) {
        error =
            QStringLiteral("option --size: WIDTHxHEIGHT expected, got '%1'").arg(parser.value(QStringLiteral("size")));
        return false;
    }
    r.width = size->width();
    r.height = size->height();
    bool ok = true;
    if (parser.isSet(QStringLiteral("angle")))
        r.angle = parser.value(QStringLiteral("angle")).toInt(&ok);
    // Any multiple of 90 passes, negative ones and those beyond 270 included; the next step brings
    // them into range.
    if (!ok || r.angle % 90 != 0) {
        error = QStringLiteral("option --angle: 0, 90, 180 or 270 expected, got '%1'")
                    .arg(parser.value(QStringLiteral("angle")));
        return false;
    }
    // The remainder keeps the sign in C++, so 360 is added before the second one: -90 gives 270,
    // 450 gives 90 and 720 gives 0.
    r.angle = ((r.angle % 360) + 360) % 360;
    if (parser.isSet(QStringLiteral("quality")))
        r.quality = parser.value(QStringLiteral("quality")).toInt(&ok);
    // Here ok is still true when the option was not given, because a bad angle has already
    // returned.
    if (!ok || r.quality < 1 || r.quality > 100) {
        error = QStringLiteral("option --quality: 1 to 100 expected, got '%1'")
                    .arg(parser.value(QStringLiteral("quality")));
        return false;
    }
    r.hasCrop = parser.isSet(QStringLiteral("crop"));
    if (r.hasCrop && !parseCrop(parser.value(QStringLiteral("crop")), r.crop)) {
        error = QStringLiteral("option --crop: L,T,R,B expected, got '%1'").arg(parser.value(QStringLiteral("crop")));
        return false;
    }
    return true;
}

// The transform of one picture; throws ZelError naming the file or option at fault. Returns the
// decoder's warning about a damaged file that was still converted.
QString convert(const QString &in, const QString &out, const ConvertRequest &r)
{
    // Lower case, so that "photo.JPG" is accepted. Testing the name first means a wrong extension
    // costs no decoding, and it leaves JPEG as the only other case when the picture is saved.
    const QString kind = QFileInfo(out).suffix().toLower();
    if (kind != u"jpg" && kind != u"jpeg" && kind != u"png")
        throw ZelError(QStringLiteral("%1: the output must end in .jpg or .png").arg(out));
    if (!QFile::exists(in))
        throw ZelError(QStringLiteral("%1: no such file").arg(in));
    PictureCropper resize;
    // Size and angle are set before the file is loaded, the crop after it, because the check of
    // the crop needs the loaded picture.
    resize.changeAspect(r.width, r.height);
    resize.setUserAngleEx(r.angle, false);
    resize.loadFile(in);
    if (r.hasCrop) {
        if (!resize.isValidCrop(r.crop))
            throw ZelError(QStringLiteral("option --crop: the rectangle is not inside the upright %1x%2 picture")
                               .arg(resize.bitmap().width())
                               .arg(resize.bitmap().height()));
        // Without --crop this is skipped and the cropper's own centred crop of the requested
        // proportions is used.
        resize.setCropRect(r.crop);
    }
    const QImage picture = resize.croppedBitmap(true);
    // The quality is used for JPEG alone; for a PNG it is checked but has no effect.
    const bool saved =
        kind == u"png" ? saveBitmapAsPng(out, picture, whiteRgb, false) : saveBitmapAsJpeg(out, picture, r.quality);
    if (!saved)
        throw ZelError(QStringLiteral("%1: nothing to write").arg(out));
    // Returned only once the file has been saved, so a warning means that there is an output.
    return resize.decodeWarning();
}

} // namespace

int runConvert(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Turns one picture upright (EXIF and --angle), crops it (--crop, or the centred crop of the size's\n"
        "proportions) and resamples it to exactly the size. OUT is written as JPEG or PNG by its extension."));
    parser.addPositionalArgument(QStringLiteral("IN"), QStringLiteral("Picture to read."));
    parser.addPositionalArgument(QStringLiteral("OUT"), QStringLiteral("Picture to write (.jpg or .png)."));
    parser.addOptions({
        {QStringLiteral("size"), QStringLiteral("Output size (required)."), QStringLiteral("WxH")},
        {QStringLiteral("angle"), QStringLiteral("Extra clockwise rotation: 0, 90, 180 or 270."), QStringLiteral("A")},
        {QStringLiteral("crop"), QStringLiteral("Crop rectangle in pixels of the upright picture."),
         QStringLiteral("L,T,R,B")},
        {QStringLiteral("quality"), QStringLiteral("JPEG quality, 1 to 100 (default 80)."), QStringLiteral("Q")},
    });
    addPixelLimitOption(parser);
    // Exactly two positional arguments are required, which is what makes the indexes 0 and 1 below
    // valid.
    if (const int done = parseCommandLine(parser, QStringLiteral("convert"), arguments, 2, 2); done >= 0)
        return done;
    ConvertRequest request;
    QString error;
    if (!readRequest(parser, request, error) || !applyPixelLimitOption(parser, error)) {
        // A value refused is an error like those of the other commands' options (1); 2 is for a
        // command line that cannot be parsed.
        printError(QStringLiteral("zelgallery convert: %1\n").arg(error));
        return 1;
    }
    try {
        const QString warning = convert(parser.positionalArguments()[0], parser.positionalArguments()[1], request);
        // A damaged but converted picture is reported on standard error and still ends with 0.
        if (!warning.isEmpty())
            printError(QStringLiteral("zelgallery convert: warning: %1: %2 (converted as far as it could be read)\n")
                           .arg(parser.positionalArguments()[0], warning));
    } catch (const ZelError &e) {
        printError(QStringLiteral("zelgallery convert: %1\n").arg(e.message()));
        return 1;
    }
    return 0;
}
