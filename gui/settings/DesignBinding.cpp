/*
 * Holds the table that ties control object names to gallery property names. Each row also gives
 * the form of the value and what applying a template does to it. The names are plain strings the
 * compiler cannot check against the pages, so renaming a control such as pictureSizeList in
 * BasicDesignPage means changing its row here too.
 */
#include "settings/DesignBinding.h"

// Returns the same table on every call. It is built on the first call, which C++ makes safe for
// several threads at once, and lives until the program ends, so callers may keep the reference or
// pointers to its rows.
const std::vector<DesignBinding> &designBindings()
{
    using F = BindingForm;
    using T = TemplateRule;
    // Rows are filled from top to bottom. Only the two sizes and the arrow style have a second
    // property: 640x360 in pictureSizeList stands for ImageWidth 640 and ImageHeight 360, and
    // arrow style 12 for 12-prev.png and 12-next.png. The other rows pass nullptr there, so code
    // reading secondProperty has to look at the form first. A template leaves the slide show,
    // responsive and minimum scale rows alone, and the two sizes only while the size-keeping box
    // is checked. An ItemIndex row stores a position, so reordering the items of such a list
    // changes what saved numbers mean.
    static const std::vector<DesignBinding> bindings = {
        {"pictureSizeList", F::SizeText, "ImageWidth", "ImageHeight", T::KeptWhileIgnoringSizes},
        {"thumbnailSizeList", F::SizeText, "ThumbWidth", "ThumbHeight", T::KeptWhileIgnoringSizes},
        {"controllerList", F::ItemIndex, "ControllerType", nullptr, T::Applied},
        {"frameList", F::ItemIndex, "FrameType", nullptr, T::Applied},
        {"frameColorButton", F::ColorText, "GalleryFrameColorHex", nullptr, T::Applied},
        {"controllerAlignmentList", F::ItemIndex, "CtrlPosition", nullptr, T::Applied},
        {"transitionList", F::ItemIndex, "TransitIndex", nullptr, T::Applied},
        {"transitionSecondsSpin", F::Real, "TransitDuration", nullptr, T::Applied},
        {"slideshowSecondsSpin", F::Real, "SlideshowInterval", nullptr, T::Kept},
        {"autoSlideshowBox", F::Check, "AutoSlideShow", nullptr, T::Kept},
        {"backgroundColorButton", F::ColorText, "BackGroundColorHex", nullptr, T::Applied},
        {"captionTextColorButton", F::ColorAlphaText, "ColorCommentText", nullptr, T::Applied},
        {"captionShadowColorButton", F::ColorAlphaText, "ColorCommentShadow", nullptr, T::Applied},
        {"captionBackgroundColorButton", F::ColorAlphaText, "ColorCommentBG", nullptr, T::Applied},
        {"captionPositionList", F::ItemIndex, "CommentPosIndex", nullptr, T::Applied},
        {"showBannerBox", F::Check, "ShowTopic", nullptr, T::Applied},
        {"bannerTextColorButton", F::ColorAlphaText, "ColorTopicText", nullptr, T::Applied},
        {"bannerShadowColorButton", F::ColorAlphaText, "ColorTopicShadow", nullptr, T::Applied},
        {"bannerBackgroundColorButton", F::ColorAlphaText, "ColorTopicBG", nullptr, T::Applied},
        {"progressBarBox", F::Check, "ProgressBar", nullptr, T::Applied},
        {"progressBarColorButton", F::ColorAlphaText, "ColorProgressBar", nullptr, T::Applied},
        {"responsiveBox", F::Check, "Responsive", nullptr, T::Kept},
        {"minimumScaleSpin", F::Number, "MinScale", nullptr, T::Kept},
        {"mouseSwipeBox", F::Check, "MouseEmulateFlick", nullptr, T::Applied},
        {"arrowStyleSpin", F::ButtonStyle, "PrevArrowFile", "NextArrowFile", T::Applied},
        {"pictureQualitySpin", F::Number, "ImageQuality", nullptr, T::Applied},
        {"showArrowsBox", F::Check, "ShowButton", nullptr, T::Applied},
        {"galleryMarginSpin", F::Number, "WrapperMarginY", nullptr, T::Applied},
        {"showThumbnailTitleBox", F::Check, "ShowThumbTitle", nullptr, T::Applied},
        {"thumbnailPolaroidBox", F::Check, "ThumbPolaroid", nullptr, T::Applied},
        {"thumbnailTitleTextColorButton", F::ColorAlphaText, "ColorThumbTitleText", nullptr, T::Applied},
        {"thumbnailTitleShadowColorButton", F::ColorAlphaText, "ColorThumbTitleShadow", nullptr, T::Applied},
        {"thumbnailTitleHeightSpin", F::Number, "ThumbTitleHeight", nullptr, T::Applied},
        {"thumbnailTitleOffsetSpin", F::Number, "ThumbTitleOffsetY", nullptr, T::Applied},
        {"thumbnailBorderWidthSpin", F::Number, "ThumbBorderWidth", nullptr, T::Applied},
        {"thumbnailBorderColorButton", F::ColorText, "ThumbBorderColorHex", nullptr, T::Applied},
        {"thumbnailBackgroundStartColorButton", F::ColorValue, "StartColor", nullptr, T::Applied},
        {"thumbnailBackgroundEndColorButton", F::ColorValue, "EndColor", nullptr, T::Applied},
        {"autoHideControllerBox", F::Check, "AutoHideCtrl", nullptr, T::Applied},
        {"controllerWidthSpin", F::Number, "CtrlWidth", nullptr, T::Applied},
        {"pageLayoutChoices", F::ItemIndex, "ShowZelHeader", nullptr, T::Applied},
    };
    return bindings;
}
