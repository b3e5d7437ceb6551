/*
 * Gives access to the fields of GallerySettings by name, through one table of names, kinds and
 * member pointers. setPropertyFromText looks a name up with findPublishedProperty and hands the
 * entry to parseValue, which converts the text by its kind and stores it through the member
 * pointer. Numbers go through setInteger, which treats int and enum fields alike. Kind and member
 * type must agree in each row: the compiler does not check the pair, and a mismatch shows up as
 * std::bad_variant_access on first use.
 */
#include "generator/PublishedProperties.h"

#include "base/ZelError.h"
#include "generator/ColorIdents.h"

#include <type_traits>

// The table is built on the first call and lives until the program ends, so references and
// pointers to its entries stay valid and nobody frees them.
const std::vector<PublishedProperty> &publishedProperties()
{
    // The quoted names are matched as text and may differ from the member's name: "ShowZelHeader"
    // sets pageLayout and "AttrLS" sets pictureLines. Enum members are listed as Integer, and a
    // new enum type must also be added to the variant in the header.
    static const std::vector<PublishedProperty> properties = {
        {"BackGroundColorHex", PropertyKind::Text, &GallerySettings::backgroundColorHex},
        {"Identifier", PropertyKind::Text, &GallerySettings::identifier},
        {"OutFolder", PropertyKind::Text, &GallerySettings::outFolder},
        {"StyleSheet", PropertyKind::Text, &GallerySettings::styleSheet},
        {"HTML", PropertyKind::Text, &GallerySettings::html},
        {"PageTitle", PropertyKind::Text, &GallerySettings::pageTitle},
        {"ControllerType", PropertyKind::Integer, &GallerySettings::controllerType},
        {"FrameType", PropertyKind::Integer, &GallerySettings::frameType},
        {"TransitIndex", PropertyKind::Integer, &GallerySettings::transitIndex},
        {"TransitDuration", PropertyKind::Real, &GallerySettings::transitDuration},
        {"ProgressBar", PropertyKind::Boolean, &GallerySettings::progressBar},
        {"AutoHideCtrl", PropertyKind::Boolean, &GallerySettings::autoHideCtrl},
        {"AutoSlideShow", PropertyKind::Boolean, &GallerySettings::autoSlideShow},
        {"SlideshowInterval", PropertyKind::Real, &GallerySettings::slideshowInterval},
        {"ShowZelHeader", PropertyKind::Integer, &GallerySettings::pageLayout},
        {"ImageWidth", PropertyKind::Integer, &GallerySettings::imageWidth},
        {"ImageHeight", PropertyKind::Integer, &GallerySettings::imageHeight},
        {"ThumbWidth", PropertyKind::Integer, &GallerySettings::thumbWidth},
        {"ThumbHeight", PropertyKind::Integer, &GallerySettings::thumbHeight},
        {"ThumbBorderWidth", PropertyKind::Integer, &GallerySettings::thumbBorderWidth},
        {"ThumbTitleOffsetY", PropertyKind::Integer, &GallerySettings::thumbTitleOffsetY},
        {"WrapperMarginY", PropertyKind::Integer, &GallerySettings::wrapperMarginY},
        {"ThumbBorderColorHex", PropertyKind::Text, &GallerySettings::thumbBorderColorHex},
        {"GalleryFrameColorHex", PropertyKind::Text, &GallerySettings::galleryFrameColorHex},
        {"StartColor", PropertyKind::Color, &GallerySettings::startColor},
        {"EndColor", PropertyKind::Color, &GallerySettings::endColor},
        {"ShowThumbTitle", PropertyKind::Boolean, &GallerySettings::showThumbTitle},
        {"ThumbTitleHeight", PropertyKind::Integer, &GallerySettings::thumbTitleHeight},
        {"ThumbPolaroid", PropertyKind::Boolean, &GallerySettings::thumbPolaroid},
        {"ShowTopic", PropertyKind::Boolean, &GallerySettings::showTopic},
        {"CommentPosIndex", PropertyKind::Integer, &GallerySettings::captionPosition},
        {"ColorCommentText", PropertyKind::Text, &GallerySettings::colorCommentText},
        {"ColorCommentShadow", PropertyKind::Text, &GallerySettings::colorCommentShadow},
        {"ColorCommentBG", PropertyKind::Text, &GallerySettings::colorCommentBg},
        {"ColorTopicText", PropertyKind::Text, &GallerySettings::colorTopicText},
        {"ColorTopicShadow", PropertyKind::Text, &GallerySettings::colorTopicShadow},
        {"ColorTopicBG", PropertyKind::Text, &GallerySettings::colorTopicBg},
        {"ColorThumbTitleText", PropertyKind::Text, &GallerySettings::colorThumbTitleText},
        {"ColorThumbTitleShadow", PropertyKind::Text, &GallerySettings::colorThumbTitleShadow},
        {"ColorProgressBar", PropertyKind::Text, &GallerySettings::colorProgressBar},
        {"NextArrowFile", PropertyKind::Text, &GallerySettings::nextArrowFile},
        {"PrevArrowFile", PropertyKind::Text, &GallerySettings::prevArrowFile},
        {"CtrlPosition", PropertyKind::Integer, &GallerySettings::controllerAlignment},
        {"CtrlWidth", PropertyKind::Integer, &GallerySettings::ctrlWidth},
        {"Responsive", PropertyKind::Boolean, &GallerySettings::responsive},
        {"MinScale", PropertyKind::Integer, &GallerySettings::minScale},
        {"MouseEmulateFlick", PropertyKind::Boolean, &GallerySettings::mouseEmulateFlick},
        {"ShowButton", PropertyKind::Boolean, &GallerySettings::showButton},
        {"ImageQuality", PropertyKind::Integer, &GallerySettings::imageQuality},
        {"SlideIdentifier", PropertyKind::Integer, &GallerySettings::slideIdentifier},
        {"AttrLS", PropertyKind::Lines, &GallerySettings::pictureLines},
        {"Descriptions", PropertyKind::Lines, &GallerySettings::descriptions},
        {"SuppressWrapperNote", PropertyKind::Boolean, &GallerySettings::suppressWrapperNote},
        {"DemoMode", PropertyKind::Boolean, &GallerySettings::demoMode},
        {"DemoWidth", PropertyKind::Integer, &GallerySettings::demoWidth},
        {"Left", PropertyKind::Position, &GallerySettings::left},
        {"Top", PropertyKind::Position, &GallerySettings::top},
    };
    return properties;
}

namespace {

// An int member as it is, a choice as its number.
template <typename Value> constexpr bool isStoredAsInteger = std::is_same_v<Value, int> || std::is_enum_v<Value>;

} // namespace

// Visits the member pointer to learn the field's real type, so one function serves int fields and
// each enum type in the variant.
int PublishedProperty::integer(const GallerySettings &object) const
{
    return std::visit(
        [&](auto field) -> int {
            using Value = std::remove_cv_t<std::remove_reference_t<decltype(object.*field)>>;
            // The test runs at compile time because the cast would not compile for a QString or a
            // list. The const object makes the field's type const, so the line above strips that;
            // const int would otherwise not count as int. A bool is no match either and throws.
            if constexpr (isStoredAsInteger<Value>)
                return static_cast<int>(object.*field);
            else
                throw std::bad_variant_access();
        },
        member);
}

// The counterpart of integer(): an int is stored as it is, an enum receives the value of that
// number.
void PublishedProperty::setInteger(GallerySettings &object, int value) const
{
    std::visit(
        [&](auto field) {
            using Value = std::remove_reference_t<decltype(object.*field)>;
            // No const has to be stripped here, since the object is writable.
            if constexpr (isStoredAsInteger<Value>)
                object.*field = static_cast<Value>(value);
            else
                throw std::bad_variant_access();
        },
        member);
}

// Names are compared exactly, including case: "identifier" does not find "Identifier".
const PublishedProperty *findPublishedProperty(const QString &name)
{
    // The loop must bind by reference, because the address of the entry is returned; a copy would
    // be gone after the loop.
    for (const PublishedProperty &property : publishedProperties()) {
        if (name == QLatin1String(property.name))
            return &property;
    }
    // Null means an unknown name, which callers have to test for.
    return nullptr;
}

namespace {

// Converts and stores in one step and returns whether the text was valid. On false the field has
// already been overwritten, for example with 0 after a failed toInt.
bool parseValue(const PublishedProperty &p, GallerySettings &object, const QString &value)
{
    // Stays true for Text and Lines, which accept any input.
    bool ok = true;
    switch (p.kind) {
    case PropertyKind::Text:
        p.of<QString>(object) = value;
        break;
    case PropertyKind::Lines:
        // Empty parts are kept, so "a||b" gives three lines, and an empty text gives one empty
        // line rather than an empty list.
        p.of<QStringList>(object) = value.split(u'|');
        break;
    case PropertyKind::Boolean:
        // Just these two lower-case spellings are valid; "True" or "1" is refused.
        ok = value == QLatin1String("true") || value == QLatin1String("false");
        p.of<bool>(object) = value == QLatin1String("true");
        break;
    case PropertyKind::Real:
        p.of<double>(object) = value.toDouble(&ok);
        break;
    case PropertyKind::Color:
        // Colour names are tried first; a hit leaves ok true and skips the number conversion.
        if (const auto color = identToColor(value)) {
            p.setInteger(object, *color);
            break;
        }
        // Base 0 takes the base from the prefix: "0x10" is 16, "010" is 8 and "10" is ten. A
        // number too large for int fails.
        p.setInteger(object, value.toInt(&ok, 0));
        break;
    case PropertyKind::Integer:
    case PropertyKind::Position:
        // Base ten without prefixes, so "010" is ten here, unlike for a colour.
        p.setInteger(object, value.toInt(&ok));
        break;
    }
    return ok;
}

} // namespace

// Turns both kinds of failure into a ZelError that carries the setting's name, and for a bad value
// also the text.
void setPropertyFromText(GallerySettings &object, const QString &name, const QString &value)
{
    const PublishedProperty *property = findPublishedProperty(name);
    if (!property)
        throw ZelError(QStringLiteral("no setting named %1").arg(name));
    if (!parseValue(*property, object, value))
        throw ZelError(QStringLiteral("setting %1: '%2' is not a valid value").arg(name, value));
}
