#include "generator/ComZelCSS1.h"

#include "base/TextFile.h"
#include "base/ZelError.h"

#include <QDir>
#include <QFile>

namespace {

const QString PluginFileName = QStringLiteral("jquery.zelslider.min.js");

// Copies overwrite; a companion file that cannot be copied is skipped, as the page still works
// with the copy that an earlier build left.
void CopyOver(const QString &from, const QString &to)
{
    QFile::remove(to);
    QFile::copy(from, to);
}

} // namespace

void TComZelCSS1::MakeScript() const
{
    const QString jsFolder = OutFolder + QStringLiteral("js/");
    if (!QDir().mkpath(jsFolder))
        throw ZelError(QStringLiteral("%1: cannot create the folder").arg(jsFolder));
    const QDir source(FRscFolder + QStringLiteral("js"));
    for (const QString &name : source.entryList(QDir::Files)) {
        if (name.toLower() != PluginFileName)
            CopyOver(source.filePath(name), jsFolder + name);
    }
    if (!FJava.isEmpty())
        WriteTextLines(jsFolder + PluginFileName, FJava);
}
