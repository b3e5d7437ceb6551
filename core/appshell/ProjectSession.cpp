#include "appshell/ProjectSession.h"

#include "BuiltinSliderScript.h"
#include "base/TextFile.h"
#include "base/ZelError.h"

#include <QFileInfo>

ProjectSession::ProjectSession(const QString &rscDir, const QString &outFolder)
{
    try {
        m_writer.setRscFolder(rscDir);
    } catch (const ZelError &e) {
        m_resourceError = e.message();
    }
    m_gallery.setOutFolder(outFolder);
}

bool ProjectSession::isProjectFile(const QString &path)
{
    const QFileInfo file(path);
    return file.isFile() && file.suffix().compare(QStringLiteral("zel"), Qt::CaseInsensitive) == 0;
}

bool ProjectSession::load(const QString &path, QString &error)
{
    if (!loadDesign(path, error))
        return false;
    m_path = path;
    return true;
}

bool ProjectSession::loadDesign(const QString &file, QString &error)
{
    error.clear();
    if (!QFileInfo::exists(file))
        return false;
    try {
        m_gallery.loadFromFile(file);
        return true;
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
}

int ProjectSession::pictureCount() const
{
    return int(m_gallery.pictureLines.size());
}

bool ProjectSession::prepareScript(ScriptSource source)
{
    if (source == ScriptSource::ResourceFolder)
        return m_writer.parseScript();
    const QStringList lines = splitTextLines(zel::builtinSliderScript());
    m_writer.setScript(lines);
    return !lines.isEmpty();
}
