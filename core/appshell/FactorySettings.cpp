#include "appshell/FactorySettings.h"

#include "base/ZelError.h"
#include "generator/TransitTable.h"

bool LoadFactorySettings(TComZelCSS1 &zel, const QString &rscFolder, QString &error)
{
    try {
        zel.SetRscFolder(rscFolder);
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
    zel.SetTransitItems(TransitIdentifiers());
    zel.SetTransitNames(TransitDisplayNames());
    if (!zel.ParseJS()) {
        error = QStringLiteral("%1js/jquery.zelslider.min.js: the plug-in script is missing").arg(rscFolder);
        return false;
    }
    const QString standard = rscFolder + QStringLiteral("stdSetting.zel");
    QString text;
    if (!zel.LoadFromFile(standard, &text)) {
        error = QStringLiteral("%1: %2").arg(standard, text.isEmpty() ? QStringLiteral("missing") : text);
        return false;
    }
    return true;
}
