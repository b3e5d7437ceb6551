/*
 * Turns the framing options of the command line into a fit mode, a crop mode and a double-size
 * flag, and copies these between the build options and the companion kept with a project. The
 * options must be added to the parser before it parses, because QCommandLineParser answers only
 * for options it knows. One reader of --crop serves both the build options and the crops stored in
 * a picture list.
 */
#include "FramingOptions.h"

#include "Console.h"
#include "DesignOptions.h"
#include "base/ZelError.h"
#include "imaging/loading/AttentionCrop.h"

namespace {

const QString cropName = QStringLiteral("crop");

// An absent --crop and an empty value both mean centre. The comparison is case-sensitive, so
// "Attention" is an error, and mode then keeps the value the caller gave it.
bool cropModeOf(const QCommandLineParser &parser, CropMode &mode, QString &error)
{
    const QString value = parser.value(cropName);
    if (value.isEmpty() || value == u"centre" || value == u"center")
        mode = CropMode::Centre;
    else if (value == u"attention")
        mode = CropMode::Attention;
    else {
        error = QStringLiteral("option --crop: centre or attention expected, got '%1'").arg(value);
        return false;
    }
    return true;
}

} // namespace

void addCropOption(QCommandLineParser &parser)
{
    parser.addOption({cropName,
                      QStringLiteral("Where the crop of a picture without a stored crop goes: centre (default) or "
                                     "attention (around the busiest, most colourful region, faces' skin tones)."),
                      QStringLiteral("MODE")});
}

void addFramingOptions(QCommandLineParser &parser)
{
    addCropOption(parser);
    parser.addOptions({
        {QStringLiteral("fit"),
         QStringLiteral("Show each photo whole: scaled to fit the gallery size, centred on the page's background "
                        "colour (default of the design %1).")
             .arg(commandLineTemplate)},
        {QStringLiteral("fit-blur"),
         QStringLiteral("As --fit, on a blurred, darkened copy of the photo instead of the background colour.")},
        {QStringLiteral("no-fit"), QStringLiteral("Crop each photo to the gallery's proportions.")},
        {QStringLiteral("hidpi"),
         QStringLiteral("Also write every picture and thumbnail at twice the size (img<N>@2x.jpg, "
                        "thumb/<N>@2x.jpg) for sharp pictures on high-density screens; a photo too small for "
                        "twice the size keeps the single size.")},
    });
}

bool designFitsByDefault(const QCommandLineParser &parser, const QStringList &inputs)
{
    // A named template decides alone, whatever the inputs are: with --template sample40_modern the
    // result is true even over a project.
    if (parser.isSet(QStringLiteral("template")))
        return parser.value(QStringLiteral("template")) == commandLineTemplate;
    return !hasProjectInput(inputs);
}

bool applyFramingOptions(const QCommandLineParser &parser, bool fitByDefault, BuildOptions &options, QString &error)
{
    const bool fit = parser.isSet(QStringLiteral("fit"));
    const bool blur = parser.isSet(QStringLiteral("fit-blur"));
    const bool noFit = parser.isSet(QStringLiteral("no-fit"));
    if (noFit && (fit || blur)) {
        error = QStringLiteral("options --no-fit and --fit/--fit-blur exclude each other");
        return false;
    }
    // Blur wins when --fit is given too. With fitByDefault true and no fit option the mode is
    // Color; adding --no-fit makes it Crop.
    if (blur)
        options.fitMode = FitMode::Blur;
    else if (fit || (fitByDefault && !noFit))
        options.fitMode = FitMode::Color;
    else
        options.fitMode = FitMode::Crop;
    options.hidpi = parser.isSet(QStringLiteral("hidpi"));
    // The fit mode and hidpi are already set when a bad --crop fails here, so after false the
    // options are only partly filled.
    return cropModeOf(parser, options.cropMode, error);
}

void applyProjectCompanion(const QCommandLineParser &parser, ProjectCompanion companion, BuildOptions &options)
{
    // The companion is passed by value, so clearing its fields does not touch the caller's.
    // --no-fit clears the fit as well, since it is a choice of its own.
    if (parser.isSet(QStringLiteral("fit")) || parser.isSet(QStringLiteral("fit-blur"))
        || parser.isSet(QStringLiteral("no-fit")))
        companion.fit.reset();
    if (parser.isSet(QStringLiteral("hidpi")))
        companion.hidpi.reset();
    if (parser.isSet(cropName))
        companion.crop.reset();
    companion.applyTo(options);
}

ProjectCompanion companionOf(const BuildOptions &options)
{
    ProjectCompanion companion;
    companion.fit = options.fitMode;
    companion.hidpi = options.hidpi;
    companion.crop = options.cropMode;
    return companion;
}

bool applyCropOption(const QCommandLineParser &parser, PictureList &list, GallerySettings &settings, QString &error)
{
    CropMode mode = CropMode::Centre;
    if (!cropModeOf(parser, mode, error))
        return false;
    // The centred crop needs no stored rectangle, so list and settings stay untouched.
    if (mode != CropMode::Attention)
        return true;
    for (int i = 0; i < list.count(); ++i) {
        PictureItem &item = *list.itemAt(i);
        if (item.cropRect.isProper())
            continue;
        try {
            // A throw skips the assignment, so the item keeps its rectangle and the loop goes on.
            item.cropRect =
                AttentionCrop::cropOfFile(item.fileName, item.userAngle, settings.imageWidth, settings.imageHeight);
        } catch (const ZelError &e) {
            printError(QStringLiteral("warning: %1 (its crop stays centred)\n").arg(e.message()));
        }
    }
    // The settings hold the pictures as text lines, which would otherwise lack the new crops.
    settings.pictureLines = list.pictureLines();
    return true;
}
