/*
 * Loads the standard settings from the resource folder; a failure for which loadFromFile gives no
 * text is reported as "missing".
 */
#include "appshell/FactorySettings.h"

bool loadFactorySettings(GallerySettings &zel, const QString &rscFolder, QString &error)
{
    const QString standard = rscFolder + QStringLiteral("stdSetting.zel");
    QString text;
    if (!zel.loadFromFile(standard, &text)) {
        error = QStringLiteral("%1: %2").arg(standard, text.isEmpty() ? QStringLiteral("missing") : text);
        return false;
    }
    return true;
}
