/*
 * Fills the gallery's js folder with the resource scripts and the plug-in lines held in m_script.
 */
#include "generator/GalleryWriter.h"

#include "base/TextFile.h"
#include "generator/OutputFolders.h"

#include <QDir>

namespace {

const QString pluginFileName = QStringLiteral("jquery.zelslider.min.js");

} // namespace

void GalleryWriter::writeScript() const
{
    const QString jsFolder = m_settings.outFolder + QStringLiteral("js/");
    makeOutputFolder(jsFolder);
    const QDir source(m_rscFolder + QStringLiteral("js"));
    for (const QString &name : source.entryList(QDir::Files)) {
        // Compared in lower case, so a differently cased plug-in file is skipped too; m_script
        // supplies it below.
        if (name.toLower() != pluginFileName)
            copyReplacing(source.filePath(name), jsFolder + name);
    }
    if (!m_script.isEmpty())
        writeTextLines(jsFolder + pluginFileName, m_script, LinkAtName::Replace);
}
