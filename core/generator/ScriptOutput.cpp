#include "generator/ComZelCSS1.h"

#include "base/TextFile.h"
#include "generator/OutputFolders.h"

#include <QDir>

namespace {

const QString PluginFileName = QStringLiteral("jquery.zelslider.min.js");

} // namespace

void TComZelCSS1::MakeScript() const
{
    const QString jsFolder = OutFolder + QStringLiteral("js/");
    MakeOutputFolder(jsFolder);
    const QDir source(FRscFolder + QStringLiteral("js"));
    for (const QString &name : source.entryList(QDir::Files)) {
        if (name.toLower() != PluginFileName)
            CopyReplacing(source.filePath(name), jsFolder + name);
    }
    if (!FJava.isEmpty())
        WriteTextLines(jsFolder + PluginFileName, FJava);
}
