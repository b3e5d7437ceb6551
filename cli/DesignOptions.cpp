/*
 * Declares the options that shape a gallery's design and writes their values into a
 * GallerySettings. Each small helper leaves its field alone when its option is absent, stores the
 * value when it is valid, and otherwise returns false with a text in error. Values can thus be
 * layered: a default design or a project first, then a template named on the command line, then
 * the single options. On failure the settings may already be changed in part, so the caller has to
 * give up rather than go on with them.
 */
#include "DesignOptions.h"
#include "base/ZelError.h"
#include "build/FileNameRoutines.h"

#include "base/FileNames.h"
#include "base/SizeText.h"
#include "generator/DesignTemplate.h"
#include "generator/TransitTable.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cmath>

namespace {

QString badValue(const char *option, const QString &value, const QString &expected)
{
    return QStringLiteral("option --%1: %2 expected, got '%3'").arg(QLatin1String(option), expected, value);
}

// "a, b or c".
QString alternatives(QStringList names)
{
    // Needs at least two names: an empty list has nothing to take, and a single name would come
    // out with " or " in front.
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace

bool hasProjectInput(const QStringList &inputs)
{
    return std::any_of(inputs.begin(), inputs.end(), isProjectFile);
}

// Reads the template into settings of its own and carries it over only after the whole file has
// loaded, so a template that fails to load leaves the gallery's settings as they were. What is
// carried over depends on use.
bool applyTemplate(const QString &stem, GallerySettings &settings, TemplateUse use, QString &error)
{
    const QString file = resourceFolder() + QStringLiteral("samples/") + stem + QStringLiteral(".zel");
    // The name is tested first, so the disk is not asked about a stem that is no plain file name.
    if (!isPlainFileName(stem) || !QFile::exists(file)) {
        error = QStringLiteral("option --template: no template '%1' in %2samples").arg(stem, resourceFolder());
        return false;
    }
    GallerySettings design;
    try {
        design.loadFromFile(file);
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
    applyDesignTemplate(design, settings, use);
    return true;
}

namespace {

// Both bounds are allowed values. With 10 to 100 for quality, 100 is stored, while 101 and "80%"
// give an error and leave target unchanged.
bool applyNumber(const QCommandLineParser &parser, const char *option, int low, int high, int &target, QString &error)
{
    const QString name = QLatin1String(option);
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < low || value > high) {
        error = badValue(option, parser.value(name), QStringLiteral("a whole number from %1 to %2").arg(low).arg(high));
        return false;
    }
    target = value;
    return true;
}

bool applySize(const QCommandLineParser &parser, const char *option, int &width, int &height, QString &error)
{
    const QString name = QLatin1String(option);
    if (!parser.isSet(name))
        return true;
    const std::optional<QSize> size = parseSizeText(parser.value(name));
    if (!size) {
        error = badValue(option, parser.value(name), QStringLiteral("WIDTHxHEIGHT"));
        return false;
    }
    // Width and height are stored together, after the text has been accepted as a whole.
    width = size->width();
    height = size->height();
    return true;
}

// Sets target to the index of the option's value among choices: the transition's index, or the
// choice whose number that is (ChoiceTable.h).
template <typename Target>
bool applyChoice(const QCommandLineParser &parser, const char *option, const QStringList &choices, Target &target,
                 QString &error)
{
    const QString name = QLatin1String(option);
    if (!parser.isSet(name))
        return true;
    // The match is exact, upper and lower case included. The third name gives index 2 and so
    // Target(2), which is why the order of choices must agree with the target's numbering.
    const int index = int(choices.indexOf(parser.value(name)));
    if (index < 0) {
        error = badValue(option, parser.value(name), QStringLiteral("one of ") + choices.join(u'|'));
        return false;
    }
    target = Target(index);
    return true;
}

bool applyDuration(const QCommandLineParser &parser, GallerySettings &settings, QString &error)
{
    if (!parser.isSet(QStringLiteral("duration")))
        return true;
    bool ok = false;
    const double seconds = parser.value(QStringLiteral("duration")).toDouble(&ok);
    // The text "nan" converts without an error and is neither below 0.1 nor above 60, so the
    // bounds alone would let it through.
    if (!ok || !std::isfinite(seconds) || seconds < 0.1 || seconds > 60) {
        error =
            badValue("duration", parser.value(QStringLiteral("duration")), QStringLiteral("seconds from 0.1 to 60"));
        return false;
    }
    settings.transitDuration = seconds;
    return true;
}

bool applySlideshow(const QCommandLineParser &parser, GallerySettings &settings, QString &error)
{
    const QString name = QStringLiteral("slideshow");
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const double seconds = parser.value(name).toDouble(&ok);
    if (!ok || seconds < 0.5 || seconds > 3600) {
        error = badValue("slideshow", parser.value(name), QStringLiteral("seconds from 0.5 to 3600"));
        return false;
    }
    // Giving an interval also switches the slide show on; without the option both fields keep what
    // the design or project set.
    settings.autoSlideShow = true;
    settings.slideshowInterval = seconds;
    return true;
}

bool applyResponsive(const QCommandLineParser &parser, GallerySettings &settings, QString &error)
{
    const bool on = parser.isSet(QStringLiteral("responsive"));
    const bool off = parser.isSet(QStringLiteral("no-responsive"));
    if (on && off) {
        error = QStringLiteral("options --responsive and --no-responsive exclude each other");
        return false;
    }
    // With neither switch the design's own value stays. Since both together were refused above, on
    // is false here exactly when --no-responsive was given.
    if (on || off)
        settings.responsive = on;
    return true;
}

void applyTexts(const QCommandLineParser &parser, GallerySettings &settings)
{
    // Pairs each option with the member it fills, so another text option needs one more row here
    // and its entry in addDesignOptions. The values are stored as given, with no check.
    const std::pair<const char *, QString GallerySettings::*> texts[] = {{"title", &GallerySettings::pageTitle},
                                                                         {"html", &GallerySettings::html},
                                                                         {"css", &GallerySettings::styleSheet}};
    for (const auto &[option, member] : texts) {
        if (parser.isSet(QLatin1String(option)))
            settings.*member = parser.value(QLatin1String(option));
    }
}

} // namespace

QString resourceFolder()
{
    // Ends in a slash because callers append to it directly, as applyTemplate does with
    // "samples/".
    return QCoreApplication::applicationDirPath() + QStringLiteral("/rsc/");
}

bool applyDefaultDesign(const QCommandLineParser &parser, const QStringList &inputs, GallerySettings &settings,
                        QString &error)
{
    // A project brings its own design, and a template named by option is applied later by
    // applyDesignOptions; the default would only get in the way of either.
    if (hasProjectInput(inputs) || parser.isSet(QStringLiteral("template")))
        return true;
    return applyTemplate(commandLineTemplate, settings, TemplateUse::NewGallery, error);
}

void addDesignOptions(QCommandLineParser &parser)
{
    // The choices shown for controller and effect come from the same calls that applyDesignOptions
    // checks against, so help and check agree. QCommandLineParser only warns at run time about a
    // name that was not declared and reports it as not set, so the names here and in the helpers
    // must match.
    parser.addOptions({
        {QStringLiteral("template"),
         QStringLiteral("Start from the design template STEM of the resource folder's samples."),
         QStringLiteral("STEM")},
        {QStringLiteral("size"), QStringLiteral("Gallery picture size, e.g. 720x270."), QStringLiteral("WxH")},
        {QStringLiteral("thumb"), QStringLiteral("Thumbnail size, e.g. 112x44."), QStringLiteral("WxH")},
        {QStringLiteral("controller"),
         QStringLiteral("Controller: %1.").arg(alternatives(choiceIdentifiers(controllerTypeChoices))),
         QStringLiteral("KIND")},
        {QStringLiteral("effect"),
         QStringLiteral("Transition effect: ") + transitIdentifiers().join(QStringLiteral(", ")) + u'.',
         QStringLiteral("NAME")},
        {QStringLiteral("duration"), QStringLiteral("Transition time in seconds."), QStringLiteral("SECONDS")},
        {QStringLiteral("slideshow"),
         QStringLiteral("Run a slide show from the start, one picture every SECONDS; the page shows a pause button."),
         QStringLiteral("SECONDS")},
        {QStringLiteral("responsive"),
         QStringLiteral("Scale the gallery down to fit the window and the element that holds it.")},
        {QStringLiteral("no-responsive"), QStringLiteral("Keep the gallery at the size of its pictures.")},
        {QStringLiteral("title"), QStringLiteral("Page title."), QStringLiteral("TEXT")},
        {QStringLiteral("html"), QStringLiteral("Page file name (default index.html)."), QStringLiteral("NAME")},
        {QStringLiteral("css"), QStringLiteral("Style-sheet file name (default style.css)."), QStringLiteral("NAME")},
        {QStringLiteral("quality"), QStringLiteral("JPEG quality, 10 to 100."), QStringLiteral("Q")},
        {QStringLiteral("identifier"),
         QStringLiteral("Gallery identifier, 1 to 16, for several galleries on one page (default: the project's)."),
         QStringLiteral("N")},
    });
}

bool applyDesignOptions(const QCommandLineParser &parser, GallerySettings &settings, TemplateUse use, QString &error)
{
    // The template goes first, so that single options given beside it override its values.
    if (parser.isSet(QStringLiteral("template"))
        && !applyTemplate(parser.value(QStringLiteral("template")), settings, use, error))
        return false;
    applyTexts(parser, settings);
    // Stops at the first value refused, so one error is reported at a time, in this order and not
    // in that of the command line.
    return applySize(parser, "size", settings.imageWidth, settings.imageHeight, error)
           && applySize(parser, "thumb", settings.thumbWidth, settings.thumbHeight, error)
           && applyChoice(parser, "controller", choiceIdentifiers(controllerTypeChoices), settings.controllerType,
                          error)
           && applyChoice(parser, "effect", transitIdentifiers(), settings.transitIndex, error)
           && applyDuration(parser, settings, error) && applySlideshow(parser, settings, error)
           && applyResponsive(parser, settings, error)
           && applyNumber(parser, "quality", 10, 100, settings.imageQuality, error)
           && applyNumber(parser, "identifier", 1, 16, settings.slideIdentifier, error);
}
