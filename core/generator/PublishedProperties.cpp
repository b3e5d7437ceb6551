#include "generator/PublishedProperties.h"

#include "generator/ColourIdents.h"

const std::vector<PublishedProperty> &PublishedProperties()
{
    static const std::vector<PublishedProperty> properties = {
        {"BackGroundColorHex", PropertyKind::Text, &TComZelCSS1::BackGroundColorHex},
        {"Identifier", PropertyKind::Text, &TComZelCSS1::Identifier},
        {"OutFolder", PropertyKind::Text, &TComZelCSS1::OutFolder},
        {"StyleSheet", PropertyKind::Text, &TComZelCSS1::StyleSheet},
        {"HTML", PropertyKind::Text, &TComZelCSS1::HTML},
        {"PageTitle", PropertyKind::Text, &TComZelCSS1::PageTitle},
        {"ControllerType", PropertyKind::Integer, &TComZelCSS1::ControllerType},
        {"FrameType", PropertyKind::Integer, &TComZelCSS1::FrameType},
        {"TransitIndex", PropertyKind::Integer, &TComZelCSS1::TransitIndex},
        {"TransitDuration", PropertyKind::Real, &TComZelCSS1::TransitDuration},
        {"ProgressBar", PropertyKind::Boolean, &TComZelCSS1::ProgressBar},
        {"AutoHideCtrl", PropertyKind::Boolean, &TComZelCSS1::AutoHideCtrl},
        {"AutoSlideShow", PropertyKind::Boolean, &TComZelCSS1::AutoSlideShow},
        {"SlideshowInterval", PropertyKind::Real, &TComZelCSS1::SlideshowInterval},
        {"ShowZelHeader", PropertyKind::Integer, &TComZelCSS1::ShowZelHeader},
        {"ImageWidth", PropertyKind::Integer, &TComZelCSS1::ImageWidth},
        {"ImageHeight", PropertyKind::Integer, &TComZelCSS1::ImageHeight},
        {"ThumbWidth", PropertyKind::Integer, &TComZelCSS1::ThumbWidth},
        {"ThumbHeight", PropertyKind::Integer, &TComZelCSS1::ThumbHeight},
        {"ThumbBorderWidth", PropertyKind::Integer, &TComZelCSS1::ThumbBorderWidth},
        {"ThumbTitleOffsetY", PropertyKind::Integer, &TComZelCSS1::ThumbTitleOffsetY},
        {"WrapperMarginY", PropertyKind::Integer, &TComZelCSS1::WrapperMarginY},
        {"ThumbBorderColorHex", PropertyKind::Text, &TComZelCSS1::ThumbBorderColorHex},
        {"GalleryFrameColorHex", PropertyKind::Text, &TComZelCSS1::GalleryFrameColorHex},
        {"StartColor", PropertyKind::Colour, &TComZelCSS1::StartColor},
        {"EndColor", PropertyKind::Colour, &TComZelCSS1::EndColor},
        {"ShowThumbTitle", PropertyKind::Boolean, &TComZelCSS1::ShowThumbTitle},
        {"ThumbTitleHeight", PropertyKind::Integer, &TComZelCSS1::ThumbTitleHeight},
        {"ThumbPolaroid", PropertyKind::Boolean, &TComZelCSS1::ThumbPolaroid},
        {"ShowTopic", PropertyKind::Boolean, &TComZelCSS1::ShowTopic},
        {"CommentPosIndex", PropertyKind::Integer, &TComZelCSS1::CommentPosIndex},
        {"ColorCommentText", PropertyKind::Text, &TComZelCSS1::ColorCommentText},
        {"ColorCommentShadow", PropertyKind::Text, &TComZelCSS1::ColorCommentShadow},
        {"ColorCommentBG", PropertyKind::Text, &TComZelCSS1::ColorCommentBG},
        {"ColorTopicText", PropertyKind::Text, &TComZelCSS1::ColorTopicText},
        {"ColorTopicShadow", PropertyKind::Text, &TComZelCSS1::ColorTopicShadow},
        {"ColorTopicBG", PropertyKind::Text, &TComZelCSS1::ColorTopicBG},
        {"ColorThumbTitleText", PropertyKind::Text, &TComZelCSS1::ColorThumbTitleText},
        {"ColorThumbTitleShadow", PropertyKind::Text, &TComZelCSS1::ColorThumbTitleShadow},
        {"ColorProgressBar", PropertyKind::Text, &TComZelCSS1::ColorProgressBar},
        {"NextArrowFile", PropertyKind::Text, &TComZelCSS1::NextArrowFile},
        {"PrevArrowFile", PropertyKind::Text, &TComZelCSS1::PrevArrowFile},
        {"CtrlPosition", PropertyKind::Integer, &TComZelCSS1::CtrlPosition},
        {"CtrlWidth", PropertyKind::Integer, &TComZelCSS1::CtrlWidth},
        {"Responsive", PropertyKind::Boolean, &TComZelCSS1::Responsive},
        {"MinScale", PropertyKind::Integer, &TComZelCSS1::MinScale},
        {"MouseEmulateFlick", PropertyKind::Boolean, &TComZelCSS1::MouseEmulateFlick},
        {"ShowButton", PropertyKind::Boolean, &TComZelCSS1::ShowButton},
        {"ImageQuality", PropertyKind::Integer, &TComZelCSS1::ImageQuality},
        {"SlideIdentifier", PropertyKind::Integer, &TComZelCSS1::SlideIdentifier},
        {"AttrLS", PropertyKind::Lines, &TComZelCSS1::AttrLS},
        {"Descriptions", PropertyKind::Lines, &TComZelCSS1::Descriptions},
        {"SuppressWrapperNote", PropertyKind::Boolean, &TComZelCSS1::SuppressWrapperNote},
        {"DemoMode", PropertyKind::Boolean, &TComZelCSS1::DemoMode},
        {"DemoWidth", PropertyKind::Integer, &TComZelCSS1::DemoWidth},
        {"Left", PropertyKind::Position, &TComZelCSS1::Left},
        {"Top", PropertyKind::Position, &TComZelCSS1::Top},
    };
    return properties;
}

const PublishedProperty *FindPublishedProperty(const QString &name)
{
    for (const PublishedProperty &property : PublishedProperties()) {
        if (name == QLatin1String(property.name))
            return &property;
    }
    return nullptr;
}

namespace {

bool ParseValue(const PublishedProperty &p, TComZelCSS1 &object, const QString &value)
{
    bool ok = true;
    switch (p.kind) {
    case PropertyKind::Text:
        p.of<QString>(object) = value;
        break;
    case PropertyKind::Lines:
        p.of<QStringList>(object) = value.split(u'|');
        break;
    case PropertyKind::Boolean:
        ok = value == QLatin1String("true") || value == QLatin1String("false");
        p.of<bool>(object) = value == QLatin1String("true");
        break;
    case PropertyKind::Real:
        p.of<double>(object) = value.toDouble(&ok);
        break;
    case PropertyKind::Colour:
        if (const auto colour = IdentToColour(value)) {
            p.of<int>(object) = *colour;
            break;
        }
        p.of<int>(object) = value.toInt(&ok, 0);
        break;
    case PropertyKind::Integer:
    case PropertyKind::Position:
        p.of<int>(object) = value.toInt(&ok);
        break;
    }
    return ok;
}

} // namespace

bool SetPropertyFromText(TComZelCSS1 &object, const QString &name, const QString &value, QString &error)
{
    const PublishedProperty *property = FindPublishedProperty(name);
    if (!property) {
        error = QStringLiteral("no setting named %1").arg(name);
        return false;
    }
    if (!ParseValue(*property, object, value)) {
        error = QStringLiteral("setting %1: '%2' is not a valid value").arg(name, value);
        return false;
    }
    return true;
}
