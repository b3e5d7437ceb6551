// Writes the five built-in colour palettes, computed from the formulas of PaletteSets.h, as the
// palette files that are compiled into the program:
//   zel_rsc_palettes FOLDER      (FOLDER/SWFCOLOR_STD, FOLDER/SWFCOLOR_216, ...)

#include "PaletteSets.h"

#include "color/BuiltinPalettes.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zel_rsc_palettes FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = true;
    for (int i = 0; i < int(BuiltinPaletteNames.size()); ++i) {
        QString error;
        const QString path = folder + QStringLiteral("/SWFCOLOR_") + QLatin1String(BuiltinPaletteNames[i]);
        if (!paletteSet(i).save(path, &error)) {
            std::fprintf(stderr, "zel_rsc_palettes: %s\n", qPrintable(error));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
