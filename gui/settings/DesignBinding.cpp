#include "settings/DesignBinding.h"

const std::vector<DesignBinding> &designBindings()
{
    using F = BindingForm;
    using T = TemplateRule;
    static const std::vector<DesignBinding> bindings = {
        {"cbImgSize", F::SizeText, "ImageWidth", "ImageHeight", T::KeptWhileIgnoringSizes},
        {"cbThumbSize", F::SizeText, "ThumbWidth", "ThumbHeight", T::KeptWhileIgnoringSizes},
        {"cbController", F::ItemIndex, "ControllerType", nullptr, T::Applied},
        {"cbFrame", F::ItemIndex, "FrameType", nullptr, T::Applied},
        {"XEGalleryFrameColor", F::ColorText, "GalleryFrameColorHex", nullptr, T::Applied},
        {"cbNumPos", F::ItemIndex, "CtrlPosition", nullptr, T::Applied},
        {"cbTransit", F::ItemIndex, "TransitIndex", nullptr, T::Applied},
        {"gdTransitTime", F::Real, "TransitDuration", nullptr, T::Applied},
        {"slideshow_Interval", F::Real, "SlideshowInterval", nullptr, T::Kept},
        {"ChAutoSlideShow", F::Check, "AutoSlideShow", nullptr, T::Kept},
        {"XEBackGroundColor", F::ColorText, "BackGroundColorHex", nullptr, T::Applied},
        {"ColorCmtText", F::ColorAlphaText, "ColorCommentText", nullptr, T::Applied},
        {"ColorCmtShadow", F::ColorAlphaText, "ColorCommentShadow", nullptr, T::Applied},
        {"ColorCmtBg", F::ColorAlphaText, "ColorCommentBG", nullptr, T::Applied},
        {"cbCmtPos", F::ItemIndex, "CommentPosIndex", nullptr, T::Applied},
        {"ChShowTopic", F::Check, "ShowTopic", nullptr, T::Applied},
        {"ColorTopicText", F::ColorAlphaText, "ColorTopicText", nullptr, T::Applied},
        {"ColorTopicShadow", F::ColorAlphaText, "ColorTopicShadow", nullptr, T::Applied},
        {"ColorTopicBg", F::ColorAlphaText, "ColorTopicBG", nullptr, T::Applied},
        {"ChProgressBar", F::Check, "ProgressBar", nullptr, T::Applied},
        {"ColorProgBar", F::ColorAlphaText, "ColorProgressBar", nullptr, T::Applied},
        {"chResponsive", F::Check, "Responsive", nullptr, T::Kept},
        {"gdMinScale", F::Number, "MinScale", nullptr, T::Kept},
        {"ChMouseEmulateFlick", F::Check, "MouseEmulateFlick", nullptr, T::Applied},
        {"gdArrowNo", F::ButtonStyle, "PrevArrowFile", "NextArrowFile", T::Applied},
        {"gdImageQuality", F::Number, "ImageQuality", nullptr, T::Applied},
        {"ChShowButton", F::Check, "ShowButton", nullptr, T::Applied},
        {"gdWrapperMarginY", F::Number, "WrapperMarginY", nullptr, T::Applied},
        {"ChShowThumbTitle", F::Check, "ShowThumbTitle", nullptr, T::Applied},
        {"ChThumbPoraloid", F::Check, "ThumbPolaroid", nullptr, T::Applied},
        {"ColorThumbTitleText", F::ColorAlphaText, "ColorThumbTitleText", nullptr, T::Applied},
        {"ColorThumbTitleShadow", F::ColorAlphaText, "ColorThumbTitleShadow", nullptr, T::Applied},
        {"GdThumbTitleHeight", F::Number, "ThumbTitleHeight", nullptr, T::Applied},
        {"gdThumbTitleOffset", F::Number, "ThumbTitleOffsetY", nullptr, T::Applied},
        {"ThumbBorderWidth", F::Number, "ThumbBorderWidth", nullptr, T::Applied},
        {"XEThumbBorderColor", F::ColorText, "ThumbBorderColorHex", nullptr, T::Applied},
        {"ColorThumbBG1", F::ColorValue, "StartColor", nullptr, T::Applied},
        {"ColorThumbBG2", F::ColorValue, "EndColor", nullptr, T::Applied},
        {"ChAutoHideCtrl", F::Check, "AutoHideCtrl", nullptr, T::Applied},
        {"gdNumWidth", F::Number, "CtrlWidth", nullptr, T::Applied},
        {"rdPageHeader", F::ItemIndex, "ShowZelHeader", nullptr, T::Applied},
    };
    return bindings;
}
