// Writes the settings data that ships in the resource folder, so that it is made reproducibly
// from the factory table (core/build/FactoryTable.cpp) and DesignTemplates.cpp instead of living in the
// repository as binary files.
//   zel_rsc_settings RSC_FOLDER
// RSC_FOLDER receives stdSetting.zel and samples/: sample.txt, and each template's .zel (no
// pictures) and .jpg preview.

#include "DesignTemplates.h"
#include "TemplatePreview.h"
#include "base/HeadlessQt.h"
#include "base/TextFile.h"
#include "base/ZelError.h"
#include "build/FactoryTable.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

namespace {

void savePreview(const GallerySettings &settings, const QString &fileName)
{
    if (!drawTemplatePreview(settings).save(fileName, "JPG", 90))
        throw ZelError(QStringLiteral("preview %1: cannot be written").arg(fileName));
}

void writeSamples(const QString &sampleFolder)
{
    if (!QDir().mkpath(sampleFolder))
        throw ZelError(QStringLiteral("folder %1: cannot be created").arg(sampleFolder));
    QStringList list;
    for (const DesignTemplate &design : designTemplates()) {
        const QString base = sampleFolder + QString::fromUtf8(design.stem);
        const GallerySettings settings = templateSettings(design);
        settings.saveToFile(base + QStringLiteral(".zel"));
        savePreview(settings, base + QStringLiteral(".jpg"));
        list.append(sampleListLine(design));
    }
    writeTextLines(sampleFolder + QStringLiteral("sample.txt"), list);
}

} // namespace

int main(int argc, char **argv)
{
    prepareHeadlessQt();
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zel_rsc_settings RSC_FOLDER\n");
        return 2;
    }
    const QString rsc = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/");
    try {
        QDir().mkpath(rsc);
        factorySettings().saveToFile(rsc + QStringLiteral("stdSetting.zel"));
        writeSamples(rsc + QStringLiteral("samples/"));
    } catch (const ZelError &error) {
        std::fprintf(stderr, "zel_rsc_settings: %s\n", error.what());
        return 1;
    }
    return 0;
}
