#include "generator/GalleryWriter.h"

#include "base/TextFile.h"
#include "base/ZelError.h"
#include "generator/TransitTable.h"

#include <QDir>
#include <QFile>

GalleryWriter::GalleryWriter(const GallerySettings &settings, const PictureList *pictures)
    : m_settings(settings), m_pictures(pictures), m_transitItems(transitIdentifiers()),
      m_transitNames(transitDisplayNames())
{
}

void GalleryWriter::setRscFolder(const QString &folder)
{
    m_rscFolder = folder;
    if (!folder.isEmpty() && QDir(folder).exists()) {
        loadStyleTemplate();
        loadPageTemplate();
    }
}

bool GalleryWriter::write()
{
    if (m_script.isEmpty())
        return false;
    loadStyleTemplate();
    loadPageTemplate();
    writePage();
    writeStyleSheet();
    writeScript();
    return true;
}

bool GalleryWriter::parseScript()
{
    m_script.clear();
    const QString fileName = m_rscFolder + QStringLiteral("js/jquery.zelslider.min.js");
    if (QFile::exists(fileName)) {
        try {
            m_script = readTextLines(fileName);
        } catch (const ZelError &) {
            m_script.clear();
        }
    }
    return !m_script.isEmpty();
}

void GalleryWriter::useResourceFolder(const QString &folder)
{
    setRscFolder(folder);
    if (!parseScript())
        throw ZelError(QStringLiteral("%1js/jquery.zelslider.min.js: the plug-in script is missing").arg(folder));
}
