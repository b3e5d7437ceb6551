/*
 * Loads the standard settings and turns a ZelError into a false result with its message.
 */
#include "build/FactorySettings.h"

#include "base/ZelError.h"

bool loadFactorySettings(GallerySettings &settings, const QString &rscFolder, QString &error)
{
    try {
        // The name is appended directly, so rscFolder must end with a separator.
        settings.loadFromFile(rscFolder + QStringLiteral("stdSetting.zel"));
        return true;
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
}
