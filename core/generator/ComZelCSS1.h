#pragma once
// TComZelCSS1: every design decision of one gallery, and the generator that turns them, with the
// picture list, into the gallery folder. Its published properties (declared first, in the order a
// project file stores them) are exactly what a project file holds.
// Errors of files and templates throw ZelError naming the file. Called on the UI thread only.

#include "base/Color.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

class TCustomImgLS;
struct TThumbInfo;

// A template line found by its key text: 0-based line index (-1 when not found) and the line.
struct TZelKey {
    int id = -1;
    QString keyFormat;
};

// Supplies the slide entry and the thumbnail entry of the picture at Index instead of the
// built-in entries.
using TOnMakeHTMLLine = std::function<void(int Index, QString &ASlideLI, QString &AThumbLI)>;

class TComZelCSS1 {
public:
    TComZelCSS1();

    // Published properties, in streaming order, with their initial values.
    QString BackGroundColorHex = QStringLiteral("FFFFFF");
    QString Identifier = QStringLiteral("zelcss1");
    QString OutFolder;
    QString StyleSheet = QStringLiteral("style.css");
    QString HTML = QStringLiteral("index.html");
    QString PageTitle = QStringLiteral("ZelSlider");
    int ControllerType = 0;
    int FrameType = 0;
    int TransitIndex = 0;
    double TransitDuration = 1.0;
    bool ProgressBar = false;
    bool AutoHideCtrl = false;
    bool AutoSlideShow = false;
    double SlideshowInterval = 0;
    int ShowZelHeader = 0;
    int ImageWidth = 0;
    int ImageHeight = 0;
    int ThumbWidth = 0;
    int ThumbHeight = 0;
    int ThumbBorderWidth = 0;
    int ThumbTitleOffsetY = 0;
    int WrapperMarginY = 10;
    QString ThumbBorderColorHex;
    QString GalleryFrameColorHex = QStringLiteral("F0F0F0");
    TColor StartColor = clBlack;
    TColor EndColor = clBlack;
    bool ShowThumbTitle = false;
    int ThumbTitleHeight = 0;
    bool ThumbPolaroid = false;
    bool ShowTopic = false;
    int CommentPosIndex = 1;
    QString ColorCommentText;
    QString ColorCommentShadow;
    QString ColorCommentBG;
    QString ColorTopicText;
    QString ColorTopicShadow;
    QString ColorTopicBG;
    QString ColorThumbTitleText;
    QString ColorThumbTitleShadow;
    QString ColorProgressBar;
    QString NextArrowFile;
    QString PrevArrowFile;
    int CtrlPosition = 0;
    int CtrlWidth = 100;
    bool Responsive = false;
    int MinScale = 50;
    bool MouseEmulateFlick = false;
    bool ShowButton = true;
    int ImageQuality = 80;
    int SlideIdentifier = 0;
    QStringList AttrLS;
    QStringList Descriptions;
    TOnMakeHTMLLine OnMakeLIEntry;
    bool SuppressWrapperNote = false;
    bool DemoMode = false;
    int DemoWidth = 1200;
    // Where the object sat on its window's design surface; stored as "Left" and "Top", no other meaning.
    int Left = 167;
    int Top = 602;
    // The object name a project file carries.
    QString Name = QStringLiteral("ZelCSS1");

    // Effect identifiers for the plug-in and their display names, in TransitIndex order.
    QStringList TransitItems;
    QStringList TransitNames;

    void SetRscFolder(const QString &folder);
    const QString &RscFolder() const { return FRscFolder; }
    void SetOutFolder(const QString &folder) { OutFolder = folder; }
    void connectXEImgLS(TCustomImgLS *list) { FXEImgLS = list; }
    void SetAttrLS(const QStringList *lines) { AttrLS = lines ? *lines : QStringList(); }
    void SetDescriptions(const QStringList *lines) { Descriptions = lines ? *lines : QStringList(); }
    void SetTransitItems(const QStringList &items) { TransitItems = items; }
    void SetTransitNames(const QStringList &names) { TransitNames = names; }

    int ThumbAreaHeight() const;

    // Project files. LoadFromFile reports a failure through its result and the error text
    // (false without text for a missing file); SaveToFile throws ZelError.
    void SaveToFile(const QString &fileName) const;
    bool LoadFromFile(const QString &fileName, QString *errorText = nullptr);
    bool LoadFromBytes(const QByteArray &bytes, QString *errorText = nullptr);
    bool IsUpdated(const QString &fileName) const;
    QByteArray StreamBytes() const;

    // Writes the gallery folder: false (nothing written) when no plug-in script is loaded.
    bool Make();

    // The plug-in script written into every gallery.
    bool ParseJS();
    void AssignJS(const QStringList &lines) { FJava = lines; }

    // Page generation.
    void LoadIndexTemplate();
    void FindIndexKeys(const QStringList &lines);
    void MakeIndexHTML();
    QStringList MakeWrapperBlock(const QString &wrapperId) const;
    void MakeLIEntry(int index, int baseIndent, QString &slideLI, QString &thumbLI) const;
    QString MakeSliderCall(const QString &wrapperId, const QString &effectGroup) const;
    QString CommentEffectOption() const;
    static void InsertLines(const QStringList &source, QStringList &target, int index);

    // Style sheet, its images and the scripts.
    void LoadCSSTemplate();
    void MakeStyleSheet();
    void MakeScript() const;
    void MakeAlphaPng(const QString &fileName, int w, int alpha, TColor colour, int h) const;
    void MakeGradientPng(const QString &fileName, int w, int h) const;

    // The output names, reduced to their defaults when they are not plain file names.
    QString PageFileName() const;
    QString StyleSheetName() const;

    const std::array<TZelKey, 5> &KeyIndex() const { return FKeyIndex; }
    const std::array<TZelKey, 2> &KeyImg() const { return FKeyImg; }
    const std::vector<TZelKey> &KeyCSS() const { return FKeyCSS; }

private:
    QString PageTemplateName() const;
    QStringList MakeDemoBlock(const QStringList &galleryBlock) const;
    void InsertPageHeader(QStringList &lines);
    QSize CopyControlImages(const QString &cssFolder) const;
    QStringList StyleRules(QSize arrow, int wrapperHeight, int thumbHeight, const QString &wrapperExtra) const;
    void MakeIE8ThumbImages(const QString &cssFolder, int thumbAreaHeight) const;
    void MakeDemoStyleSheet(const QString &cssFolder) const;
    void MakeColumnStyleSheet(const QString &cssFolder, int wrapperHeight) const;
    const TThumbInfo *PictureAt(int index, TThumbInfo &scratch) const;

    QString FRscFolder;
    QStringList FCSSLS;
    std::vector<TZelKey> FKeyCSS;
    QStringList FIndexLS;
    std::array<TZelKey, 5> FKeyIndex;
    std::array<TZelKey, 2> FKeyImg;
    QStringList FJava;
    TCustomImgLS *FXEImgLS = nullptr;
};
