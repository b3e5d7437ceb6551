#include "build/FactorySettings.h"

#include "base/ZelError.h"

bool loadFactorySettings(GallerySettings &zel, const QString &rscFolder, QString &error)
{
    try {
        zel.loadFromFile(rscFolder + QStringLiteral("stdSetting.zel"));
        return true;
    } catch (const ZelError &e) {
        error = e.message();
        return false;
    }
}
