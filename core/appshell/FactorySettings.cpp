#include "appshell/FactorySettings.h"

#include "base/ZelError.h"
#include "generator/TransitTable.h"

bool loadFactorySettings(GallerySettings &zel, const QString &rscFolder, QString &error)
{
    try {
        zel.setRscFolder(rscFolder);
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
    zel.setTransitItems(transitIdentifiers());
    zel.setTransitNames(transitDisplayNames());
    if (!zel.parseScript()) {
        error = QStringLiteral("%1js/jquery.zelslider.min.js: the plug-in script is missing").arg(rscFolder);
        return false;
    }
    const QString standard = rscFolder + QStringLiteral("stdSetting.zel");
    QString text;
    if (!zel.loadFromFile(standard, &text)) {
        error = QStringLiteral("%1: %2").arg(standard, text.isEmpty() ? QStringLiteral("missing") : text);
        return false;
    }
    return true;
}
