#pragma once
// GalleryWriter: writes a gallery folder from the gallery settings and the picture list through its
// three writers: the page (PageWriter), the css folder (StyleSheetWriter) and the js folder
// (ScriptWriter), all from one resource folder. It reads the settings and the list and never
// changes them. Template and file errors throw ZelError naming the file. Called on the UI thread
// only.

#include "generator/GallerySettings.h"
#include "generator/PageWriter.h"
#include "generator/ScriptWriter.h"
#include "generator/StyleSheetWriter.h"

class PictureList;

class GalleryWriter {
public:
    // Without a list the pictures come from the settings' picture lines.
    explicit GalleryWriter(const GallerySettings &settings, const PictureList *pictures = nullptr);

    const GallerySettings &settings() const { return m_settings; }
    // The page's own options: the pictures left out, the copies offered, the language.
    PageWriter &page() { return m_page; }
    StyleSheetWriter &styleSheet() { return m_styleSheet; }

    // The resource folder with the templates, control pictures and scripts; its templates are read
    // at once when it exists.
    void setRscFolder(const QString &folder);
    // Sets the resource folder and reads its plug-in script; ZelError naming what is missing.
    void useResourceFolder(const QString &folder);

    // The plug-in script written into every gallery, read from the resource folder or given.
    bool parseScript() { return m_script.readPlugin(); }
    void setScript(const QStringList &lines) { m_script.setPlugin(lines); }

    // Reads the templates again and writes the gallery folder: false (nothing written) when no
    // plug-in script is loaded.
    bool write();

private:
    const GallerySettings &m_settings;
    PageWriter m_page;
    StyleSheetWriter m_styleSheet;
    ScriptWriter m_script;
};
