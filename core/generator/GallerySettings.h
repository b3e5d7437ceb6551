#pragma once
// GallerySettings: every design decision of one gallery, as a project file stores it. Its published
// properties (declared first, in the order a project file stores them) are exactly what a project
// file holds; GalleryWriter turns them, with the picture list, into the gallery folder. A setting
// that is one of a few choices is an enum holding the number the file stores (ChoiceTable.h).
// Project-file errors throw ZelError naming the file. Called on the UI thread only.

#include "base/Color.h"
#include "generator/CaptionPosition.h"
#include "generator/ControllerAlignment.h"
#include "generator/ControllerType.h"
#include "generator/FrameType.h"
#include "generator/PageLayout.h"

#include <QString>
#include <QStringList>

class GallerySettings {
public:
    // Published properties, in streaming order, with their initial values.
    QString backgroundColorHex = QStringLiteral("FFFFFF");
    QString identifier = QStringLiteral("zelcss1");
    QString outFolder;
    QString styleSheet = QStringLiteral("style.css");
    QString html = QStringLiteral("index.html");
    QString pageTitle = QStringLiteral("ZelSlider");
    ControllerType controllerType = ControllerType::Thumbnails;
    FrameType frameType = FrameType::None;
    int transitIndex = 0;
    double transitDuration = 1.0;
    bool progressBar = false;
    bool autoHideCtrl = false;
    bool autoSlideShow = false;
    double slideshowInterval = 0;
    PageLayout pageLayout = PageLayout::Plain;
    int imageWidth = 0;
    int imageHeight = 0;
    int thumbWidth = 0;
    int thumbHeight = 0;
    int thumbBorderWidth = 0;
    int thumbTitleOffsetY = 0;
    int wrapperMarginY = 10;
    QString thumbBorderColorHex;
    QString galleryFrameColorHex = QStringLiteral("F0F0F0");
    Color startColor = blackRgb;
    Color endColor = blackRgb;
    bool showThumbTitle = false;
    int thumbTitleHeight = 0;
    bool thumbPolaroid = false;
    bool showTopic = false;
    CaptionPosition captionPosition = CaptionPosition::Bottom;
    QString colorCommentText;
    QString colorCommentShadow;
    QString colorCommentBg;
    QString colorTopicText;
    QString colorTopicShadow;
    QString colorTopicBg;
    QString colorThumbTitleText;
    QString colorThumbTitleShadow;
    QString colorProgressBar;
    QString nextArrowFile;
    QString prevArrowFile;
    ControllerAlignment controllerAlignment = ControllerAlignment::TopRight;
    int ctrlWidth = 100;
    bool responsive = false;
    int minScale = 50;
    bool mouseEmulateFlick = false;
    bool showButton = true;
    int imageQuality = 80;
    int slideIdentifier = 0;
    QStringList pictureLines;
    QStringList descriptions;
    bool suppressWrapperNote = false;
    bool demoMode = false;
    int demoWidth = 1200;
    // Where the object sat on its window's design surface; stored as "Left" and "Top", no other meaning.
    int left = 167;
    int top = 602;
    // The object name a project file carries.
    QString name = QStringLiteral("ZelCSS1");

    void setOutFolder(const QString &folder) { outFolder = folder; }
    void setPictureLines(const QStringList *lines) { pictureLines = lines ? *lines : QStringList(); }
    void setDescriptions(const QStringList *lines) { descriptions = lines ? *lines : QStringList(); }

    // Height of the thumbnail strip (or of the number and dot controller) below the pictures.
    int thumbAreaHeight() const;

    // The output names, reduced to their defaults when they are not plain file names.
    QString pageFileName() const;
    QString styleSheetName() const;

    // Project files. Every failure throws ZelError; loadFromFile's names the file and gives the
    // reader's text, loadFromBytes's the reader's text alone. Properties read before an error keep
    // their new values, so load into a scratch object when the old values matter.
    void saveToFile(const QString &fileName) const;
    void loadFromFile(const QString &fileName);
    void loadFromBytes(const QByteArray &bytes);
    bool isUpdated(const QString &fileName) const;
    QByteArray streamBytes() const;
};
