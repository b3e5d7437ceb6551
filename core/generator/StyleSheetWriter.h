#pragma once
// StyleSheetWriter: writes a gallery's css folder: the style sheet made from the resource folder's
// template with the settings' rules, the control pictures, the caption background, the thumbnail
// strip's pictures for old browsers, and the style sheets of the demo page and the site layouts.
// It reads the settings and never changes them. Template and file errors throw ZelError naming the
// file. Called on the UI thread only.

#include "generator/GallerySettings.h"
#include "generator/StyleSheetTemplate.h"

#include <QSize>

class StyleSheetWriter {
public:
    explicit StyleSheetWriter(const GallerySettings &settings);

    // The resource folder with the style-sheet templates and the control pictures.
    void setRscFolder(const QString &folder) { m_rscFolder = folder; }
    // Reads the style-sheet template (css/style.css).
    void loadTemplate();
    // Writes the css folder, with the style sheet made from the template read last.
    void write() const;

private:
    QSize copyControlImages(const QString &cssFolder) const;
    QStringList styleRules(QSize arrow, int wrapperHeight, int stripHeight, const QString &wrapperExtra) const;
    QStringList firstSlideRules(int wrapperHeight) const;
    void writeDemoStyleSheet(const QString &cssFolder) const;
    void writeColumnStyleSheet(const QString &cssFolder, int wrapperHeight) const;

    const GallerySettings &m_settings;
    QString m_rscFolder;
    StyleSheetTemplate m_template;
};
