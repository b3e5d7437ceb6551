/*
 * Loads the slider plug-in into memory and writes it with the other resource scripts to the
 * gallery's js folder.
 */
#include "generator/ScriptWriter.h"

#include "base/TextFile.h"
#include "base/ZelError.h"
#include "generator/OutputFolders.h"

#include <QDir>
#include <QFile>

namespace {

const QString pluginFileName = QStringLiteral("jquery.zelslider.min.js");

} // namespace

// Keeps a reference, so the settings must outlive the writer.
ScriptWriter::ScriptWriter(const GallerySettings &settings) : m_settings(settings) {}

bool ScriptWriter::readPlugin()
{
    // Drops an earlier plug-in first, so a missing file cannot leave the old one.
    m_plugin.clear();
    const QString fileName = m_rscFolder + QStringLiteral("js/") + pluginFileName;
    if (QFile::exists(fileName)) {
        try {
            m_plugin = readTextLines(fileName);
        } catch (const ZelError &) {
            m_plugin.clear();
        }
    }
    return hasPlugin();
}

void ScriptWriter::write() const
{
    // The folder setting must end with a slash.
    const QString jsFolder = m_settings.outFolder + QStringLiteral("js/");
    makeOutputFolder(jsFolder);
    const QDir source(m_rscFolder + QStringLiteral("js"));
    for (const QString &name : source.entryList(QDir::Files)) {
        // The plug-in is written from m_plugin instead.
        if (name.toLower() != pluginFileName)
            copyReplacing(source.filePath(name), jsFolder + name);
    }
    if (hasPlugin())
        writeTextLines(jsFolder + pluginFileName, m_plugin, LinkAtName::Replace);
}
