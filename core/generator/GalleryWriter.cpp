/*
 * Passes one resource folder to the page, style sheet and script writers and runs them in turn,
 * once a plug-in script is loaded.
 */
#include "generator/GalleryWriter.h"

#include "base/ZelError.h"

#include <QDir>

// The settings are kept by reference, so the caller's object must outlive this one.
GalleryWriter::GalleryWriter(const GallerySettings &settings, const PictureList *pictures)
    : m_settings(settings), m_page(settings, pictures), m_styleSheet(settings), m_script(settings)
{
}

void GalleryWriter::setRscFolder(const QString &folder)
{
    m_page.setRscFolder(folder);
    m_styleSheet.setRscFolder(folder);
    m_script.setRscFolder(folder);
    if (!folder.isEmpty() && QDir(folder).exists()) {
        m_styleSheet.loadTemplate();
        m_page.loadTemplate();
    }
}

void GalleryWriter::useResourceFolder(const QString &folder)
{
    // The folder has to be set first, because parseScript reads from it.
    setRscFolder(folder);
    if (!parseScript())
        throw ZelError(QStringLiteral("%1js/jquery.zelslider.min.js: the plug-in script is missing").arg(folder));
}

bool GalleryWriter::write()
{
    if (!m_script.hasPlugin())
        return false;
    m_styleSheet.loadTemplate();
    m_page.loadTemplate();
    m_page.write();
    m_styleSheet.write();
    m_script.write();
    return true;
}
