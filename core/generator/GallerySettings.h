#pragma once
// GallerySettings: every design decision of one gallery, and the generator that turns them, with the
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

class PictureList;
struct PictureItem;

// A template line found by its key text: 0-based line index (-1 when not found) and the line.
struct TemplateMarker {
    int id = -1;
    QString lineText;
};

// Supplies the slide entry and the thumbnail entry of the picture at Index instead of the
// built-in entries.
using PictureEntryHook = std::function<void(int index, QString &slideEntry, QString &thumbEntry)>;

class GallerySettings {
public:
    GallerySettings();

    // Published properties, in streaming order, with their initial values.
    QString backgroundColorHex = QStringLiteral("FFFFFF");
    QString identifier = QStringLiteral("zelcss1");
    QString outFolder;
    QString StyleSheet = QStringLiteral("style.css");
    QString html = QStringLiteral("index.html");
    QString pageTitle = QStringLiteral("ZelSlider");
    int controllerType = 0;
    int frameType = 0;
    int transitIndex = 0;
    double transitDuration = 1.0;
    bool progressBar = false;
    bool autoHideCtrl = false;
    bool autoSlideShow = false;
    double slideshowInterval = 0;
    int showZelHeader = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    int thumbWidth = 0;
    int thumbHeight = 0;
    int thumbBorderWidth = 0;
    int thumbTitleOffsetY = 0;
    int wrapperMarginY = 10;
    QString thumbBorderColorHex;
    QString galleryFrameColorHex = QStringLiteral("F0F0F0");
    Color startColor = kBlack;
    Color endColor = kBlack;
    bool showThumbTitle = false;
    int thumbTitleHeight = 0;
    bool thumbPolaroid = false;
    bool showTopic = false;
    int commentPosIndex = 1;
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
    int ctrlPosition = 0;
    int ctrlWidth = 100;
    bool responsive = false;
    int minScale = 50;
    bool mouseEmulateFlick = false;
    bool showButton = true;
    int imageQuality = 80;
    int slideIdentifier = 0;
    QStringList pictureLines;
    QStringList descriptions;
    PictureEntryHook entryHook;
    bool suppressWrapperNote = false;
    bool demoMode = false;
    int demoWidth = 1200;
    // Where the object sat on its window's design surface; stored as "Left" and "Top", no other meaning.
    int left = 167;
    int top = 602;
    // The object name a project file carries.
    QString name = QStringLiteral("ZelCSS1");

    // Effect identifiers for the plug-in and their display names, in transitIndex order.
    QStringList transitItems;
    QStringList transitNames;

    void setRscFolder(const QString &folder);
    const QString &rscFolder() const { return m_rscFolder; }
    void setOutFolder(const QString &folder) { outFolder = folder; }
    void setPictureList(PictureList *list) { m_pictures = list; }
    void setPictureLines(const QStringList *lines) { pictureLines = lines ? *lines : QStringList(); }
    void setDescriptions(const QStringList *lines) { descriptions = lines ? *lines : QStringList(); }
    void setTransitItems(const QStringList &items) { transitItems = items; }
    void setTransitNames(const QStringList &names) { transitNames = names; }

    int thumbAreaHeight() const;

    // Project files. loadFromFile reports a failure through its result and the error text
    // (false without text for a missing file); saveToFile throws ZelError.
    void saveToFile(const QString &fileName) const;
    bool loadFromFile(const QString &fileName, QString *errorText = nullptr);
    bool loadFromBytes(const QByteArray &bytes, QString *errorText = nullptr);
    bool isUpdated(const QString &fileName) const;
    QByteArray streamBytes() const;

    // Writes the gallery folder: false (nothing written) when no plug-in script is loaded.
    bool write();

    // The plug-in script written into every gallery.
    bool parseScript();
    void setScript(const QStringList &lines) { m_script = lines; }

    // Page generation.
    void loadPageTemplate();
    void findPageMarkers(const QStringList &lines);
    void writePage();
    QStringList galleryBlock(const QString &wrapperId) const;
    void pictureEntries(int index, int baseIndent, QString &slideLI, QString &thumbLI) const;
    QString sliderCall(const QString &wrapperId, const QString &effectGroup) const;
    QString commentEffectOption() const;
    static void insertLines(const QStringList &source, QStringList &target, int index);

    // Style sheet, its images and the scripts.
    void loadStyleTemplate();
    void writeStyleSheet();
    void writeScript() const;
    void writeAlphaPng(const QString &fileName, int w, int alpha, Color colour, int h) const;
    void writeGradientPng(const QString &fileName, int w, int h) const;

    // The output names, reduced to their defaults when they are not plain file names.
    QString pageFileName() const;
    QString styleSheetName() const;

    const std::array<TemplateMarker, 5> &pageMarkers() const { return m_pageMarkers; }
    const std::array<TemplateMarker, 2> &galleryBlockMarkers() const { return m_galleryBlockMarkers; }
    const std::vector<TemplateMarker> &styleMarkers() const { return m_styleMarkers; }

private:
    QString pageTemplateName() const;
    QStringList demoBlock(const QStringList &galleryBlock) const;
    void insertPageHeader(QStringList &lines);
    QSize copyControlImages(const QString &cssFolder) const;
    QStringList styleRules(QSize arrow, int wrapperHeight, int thumbHeight, const QString &wrapperExtra) const;
    void writeThumbBackgroundImages(const QString &cssFolder, int thumbAreaHeight) const;
    void writeDemoStyleSheet(const QString &cssFolder) const;
    void writeColumnStyleSheet(const QString &cssFolder, int wrapperHeight) const;
    const PictureItem *pictureAt(int index, PictureItem &scratch) const;

    QString m_rscFolder;
    QStringList m_styleTemplate;
    std::vector<TemplateMarker> m_styleMarkers;
    QStringList m_pageTemplate;
    std::array<TemplateMarker, 5> m_pageMarkers;
    std::array<TemplateMarker, 2> m_galleryBlockMarkers;
    QStringList m_script;
    PictureList *m_pictures = nullptr;
};
