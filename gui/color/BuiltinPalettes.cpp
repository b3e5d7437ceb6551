/*
 * Loads a compiled-in palette by its index: 1 reads ":/palettes/SWFCOLOR_216", while an index out
 * of range or a resource that fails to open gives none.
 */
#include "color/BuiltinPalettes.h"

#include <QFile>

std::optional<Palette> builtinPalette(int index)
{
    if (index < 0 || index >= int(BuiltinPaletteNames.size()))
        return std::nullopt;
    const QString path = QStringLiteral(":/palettes/SWFCOLOR_") + QLatin1String(BuiltinPaletteNames[index]);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Palette::fromText(file.readAll(), path, nullptr);
}
