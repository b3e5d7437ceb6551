#pragma once
// GalleryWriter: writes a gallery folder from the gallery settings and the picture list: the page
// from the resource folder's page template, the style sheet with its images, and the scripts.
// It reads the settings and the list and never changes them. Template and file errors throw
// ZelError naming the file. Called on the UI thread only.

#include "generator/GallerySettings.h"
#include "generator/SourceSet.h"

#include <QSet>
#include <QSize>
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

// Supplies the slide entry and the thumbnail entry of the picture at index instead of the
// built-in entries.
using PictureEntryHook = std::function<void(int index, QString &slideEntry, QString &thumbEntry)>;

class GalleryWriter {
public:
    // Without a list the pictures come from the settings' picture lines.
    explicit GalleryWriter(const GallerySettings &settings, const PictureList *pictures = nullptr);

    const GallerySettings &settings() const { return m_settings; }
    void setPictureList(const PictureList *list) { m_pictures = list; }
    PictureEntryHook entryHook;
    // Pictures (list indices) whose files were not written: the page leaves them out, and the
    // others keep their numbers.
    void setPicturesLeftOut(const QSet<int> &indices) { m_leftOut = indices; }
    // Pictures and thumbnails with a double-size copy in the output folder offer it (srcset).
    // The copies of other sizes the pictures were written with (SourceSet.h).
    OfferedCopies offeredCopies;
    // The language the written page declares (its html element's lang); empty keeps the template's.
    QString pageLanguage;

    // The resource folder with the templates, control pictures and scripts; its templates are read
    // at once when it exists.
    void setRscFolder(const QString &folder);
    const QString &rscFolder() const { return m_rscFolder; }
    // Sets the resource folder and reads its plug-in script; ZelError naming what is missing.
    void useResourceFolder(const QString &folder);

    // The plug-in script written into every gallery, read from the resource folder or given.
    bool parseScript();
    void setScript(const QStringList &lines) { m_script = lines; }

    // Writes the gallery folder: false (nothing written) when no plug-in script is loaded.
    bool write();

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

    const std::array<TemplateMarker, 5> &pageMarkers() const { return m_pageMarkers; }
    const std::array<TemplateMarker, 2> &galleryBlockMarkers() const { return m_galleryBlockMarkers; }
    const std::vector<TemplateMarker> &styleMarkers() const { return m_styleMarkers; }

private:
    QString pageTemplateName() const;
    QStringList demoBlock(const QStringList &galleryBlock) const;
    void insertPageHeader(QStringList &lines);
    void insertStartFunction(QStringList &lines) const;
    QSize copyControlImages(const QString &cssFolder) const;
    QStringList styleRules(QSize arrow, int wrapperHeight, int stripHeight, const QString &wrapperExtra) const;
    QStringList firstSlideRules(int wrapperHeight) const;
    void writeThumbBackgroundImages(const QString &cssFolder, int stripHeight) const;
    void writeDemoStyleSheet(const QString &cssFolder) const;
    void writeColumnStyleSheet(const QString &cssFolder, int wrapperHeight) const;
    const PictureItem *pictureAt(int index, PictureItem &scratch) const;
    // The srcset attributes of a picture address when copies of other sizes are offered and written.
    QString sourceSet(const QString &address, int width, OfferedCopies offered) const;

    const GallerySettings &m_settings;
    const PictureList *m_pictures = nullptr;
    QString m_rscFolder;
    QStringList m_styleTemplate;
    std::vector<TemplateMarker> m_styleMarkers;
    QStringList m_pageTemplate;
    std::array<TemplateMarker, 5> m_pageMarkers;
    std::array<TemplateMarker, 2> m_galleryBlockMarkers;
    QStringList m_script;
    QSet<int> m_leftOut;
    // Effect identifiers for the plug-in and their display names, in transitIndex order.
    QStringList m_transitItems;
    QStringList m_transitNames;
};
