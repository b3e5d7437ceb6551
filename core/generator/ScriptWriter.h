#pragma once
// ScriptWriter: writes a gallery's js folder: the slider plug-in, read from the resource folder or
// given, and the resource folder's other scripts. It reads the settings and never changes them.
// File errors throw ZelError naming the file. Called on the UI thread only.

#include "generator/GallerySettings.h"

class ScriptWriter {
public:
    explicit ScriptWriter(const GallerySettings &settings);

    // The resource folder with the scripts (js/).
    void setRscFolder(const QString &folder) { m_rscFolder = folder; }
    // Reads the plug-in from the resource folder: false, and no plug-in, when it is missing,
    // unreadable or empty.
    bool readPlugin();
    void setPlugin(const QStringList &lines) { m_plugin = lines; }
    bool hasPlugin() const { return !m_plugin.isEmpty(); }
    // Writes the js folder; without a plug-in only the other scripts.
    void write() const;

private:
    const GallerySettings &m_settings;
    QString m_rscFolder;
    QStringList m_plugin;
};
