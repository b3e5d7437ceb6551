#include "generator/GallerySettings.h"

#include "base/TextFile.h"
#include "base/ZelError.h"

#include <QDir>
#include <QFile>

GallerySettings::GallerySettings() = default;

void GallerySettings::setRscFolder(const QString &folder)
{
    m_rscFolder = folder;
    if (!folder.isEmpty() && QDir(folder).exists()) {
        loadStyleTemplate();
        loadPageTemplate();
    }
}

int GallerySettings::thumbAreaHeight() const
{
    if (controllerType != 0)
        return thumbHeight + 6;
    int height = thumbHeight + 2 * thumbBorderWidth + 6;
    if (showThumbTitle)
        height += thumbTitleHeight;
    if (thumbPolaroid)
        height += thumbBorderWidth;
    return height;
}

bool GallerySettings::write()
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

bool GallerySettings::parseScript()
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
