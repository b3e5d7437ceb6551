#include "PaletteSets.h"

#include "color/ColorTexts.h"
#include "color/HsbColor.h"

#include <algorithm>
#include <vector>

namespace {

struct Tone {
    int saturation;
    int brightness;
};

QRgb hsbAtDegrees(int degrees, Tone tone)
{
    return HsbColor{degreesToHue(degrees), tone.saturation, tone.brightness}.toRgb();
}

Palette shape(bool columnOrder, int columns, int rows, int cellSize)
{
    Palette palette;
    palette.columnOrder = columnOrder;
    palette.columns = columns;
    palette.rows = rows;
    palette.cellSize = cellSize;
    return palette;
}

Palette standard()
{
    const Tone tones[12] = {{40, 255},  {80, 255},  {128, 255}, {176, 255}, {224, 255}, {255, 255},
                            {255, 216}, {255, 180}, {255, 144}, {255, 112}, {255, 80},  {255, 52}};
    Palette palette = shape(true, 20, 12, 14);
    for (int r = 0; r < 12; ++r) {
        const int level = (255 * (11 - r) + 5) / 11;
        palette.colors.append(qRgb(level, level, level));
    }
    for (int hue = 0; hue < 18; ++hue)
        for (const Tone &tone : tones)
            palette.colors.append(hsbAtDegrees(20 * hue, tone));
    for (const Tone &tone : tones)
        palette.colors.append(hsbAtDegrees(30, {tone.saturation / 2, tone.brightness}));
    return palette;
}

Palette webCube()
{
    Palette palette = shape(false, 18, 12, 14);
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 18; ++column)
            palette.colors.append(qRgb(51 * ((row / 6) * 3 + column / 6), 51 * (row % 6), 51 * (column % 6)));
    return palette;
}

Palette vivid()
{
    const Tone tones[6] = {{128, 255}, {192, 255}, {255, 255}, {255, 224}, {255, 184}, {255, 144}};
    Palette palette = shape(true, 18, 12, 14);
    for (int column = 0; column < 18; ++column)
        for (int row = 0; row < 12; ++row)
            palette.colors.append(hsbAtDegrees(20 * column + 10 * (row / 6), tones[row % 6]));
    return palette;
}

int luma(QRgb rgb)
{
    return 299 * qRed(rgb) + 587 * qGreen(rgb) + 114 * qBlue(rgb);
}

Palette webNames()
{
    // Named colours of CSS by family; aliases (aqua = cyan, fuchsia = magenta, the grey spellings)
    // appear once.
    const std::vector<std::vector<QRgb>> families = {
        {0xFFFFFF /*white*/, 0xFFFAFA /*snow*/, 0xF0FFF0 /*honeydew*/, 0xF5FFFA /*mintcream*/, 0xF0FFFF /*azure*/,
         0xF0F8FF /*aliceblue*/, 0xF8F8FF /*ghostwhite*/, 0xF5F5F5 /*whitesmoke*/, 0xFFF5EE /*seashell*/,
         0xF5F5DC /*beige*/, 0xFDF5E6 /*oldlace*/, 0xFFFAF0 /*floralwhite*/, 0xFFFFF0 /*ivory*/,
         0xFAEBD7 /*antiquewhite*/, 0xFAF0E6 /*linen*/, 0xFFF0F5 /*lavenderblush*/, 0xFFE4E1 /*mistyrose*/},
        {0xDCDCDC /*gainsboro*/, 0xD3D3D3 /*lightgrey*/, 0xC0C0C0 /*silver*/, 0xA9A9A9 /*darkgrey*/, 0x808080 /*grey*/,
         0x696969 /*dimgrey*/, 0x778899 /*lightslategrey*/, 0x708090 /*slategrey*/, 0x2F4F4F /*darkslategrey*/,
         0x000000 /*black*/},
        {0xFFC0CB /*pink*/, 0xFFB6C1 /*lightpink*/, 0xFF69B4 /*hotpink*/, 0xFF1493 /*deeppink*/,
         0xDB7093 /*palevioletred*/, 0xC71585 /*mediumvioletred*/},
        {0xFFA07A /*lightsalmon*/, 0xFA8072 /*salmon*/, 0xE9967A /*darksalmon*/, 0xF08080 /*lightcoral*/,
         0xCD5C5C /*indianred*/, 0xDC143C /*crimson*/, 0xFF0000 /*red*/, 0xB22222 /*firebrick*/, 0x8B0000 /*darkred*/},
        {0xFFA500 /*orange*/, 0xFF8C00 /*darkorange*/, 0xFF7F50 /*coral*/, 0xFF6347 /*tomato*/, 0xFF4500 /*orangered*/},
        {0xFFD700 /*gold*/, 0xFFFF00 /*yellow*/, 0xFFFFE0 /*lightyellow*/, 0xFFFACD /*lemonchiffon*/,
         0xFAFAD2 /*lightgoldenrodyellow*/, 0xFFEFD5 /*papayawhip*/, 0xFFE4B5 /*moccasin*/, 0xFFDAB9 /*peachpuff*/,
         0xEEE8AA /*palegoldenrod*/, 0xF0E68C /*khaki*/, 0xBDB76B /*darkkhaki*/},
        {0xFFF8DC /*cornsilk*/, 0xFFEBCD /*blanchedalmond*/, 0xFFE4C4 /*bisque*/, 0xFFDEAD /*navajowhite*/,
         0xF5DEB3 /*wheat*/, 0xDEB887 /*burlywood*/, 0xD2B48C /*tan*/, 0xBC8F8F /*rosybrown*/, 0xF4A460 /*sandybrown*/,
         0xDAA520 /*goldenrod*/, 0xB8860B /*darkgoldenrod*/, 0xCD853F /*peru*/, 0xD2691E /*chocolate*/,
         0x8B4513 /*saddlebrown*/, 0xA0522D /*sienna*/, 0xA52A2A /*brown*/, 0x800000 /*maroon*/},
        {0xADFF2F /*greenyellow*/,
         0x7FFF00 /*chartreuse*/,
         0x7CFC00 /*lawngreen*/,
         0x00FF00 /*lime*/,
         0x32CD32 /*limegreen*/,
         0x98FB98 /*palegreen*/,
         0x90EE90 /*lightgreen*/,
         0x00FA9A /*mediumspringgreen*/,
         0x00FF7F /*springgreen*/,
         0x3CB371 /*mediumseagreen*/,
         0x2E8B57 /*seagreen*/,
         0x228B22 /*forestgreen*/,
         0x008000 /*green*/,
         0x006400 /*darkgreen*/,
         0x9ACD32 /*yellowgreen*/,
         0x6B8E23 /*olivedrab*/,
         0x808000 /*olive*/,
         0x556B2F /*darkolivegreen*/,
         0x66CDAA /*mediumaquamarine*/,
         0x8FBC8F /*darkseagreen*/,
         0x20B2AA /*lightseagreen*/,
         0x008B8B /*darkcyan*/,
         0x008080 /*teal*/},
        {0x00FFFF /*aqua*/, 0xE0FFFF /*lightcyan*/, 0xAFEEEE /*paleturquoise*/, 0x7FFFD4 /*aquamarine*/,
         0x40E0D0 /*turquoise*/, 0x48D1CC /*mediumturquoise*/, 0x00CED1 /*darkturquoise*/},
        {0x5F9EA0 /*cadetblue*/, 0x4682B4 /*steelblue*/, 0xB0C4DE /*lightsteelblue*/, 0xADD8E6 /*lightblue*/,
         0xB0E0E6 /*powderblue*/, 0x87CEFA /*lightskyblue*/, 0x87CEEB /*skyblue*/, 0x6495ED /*cornflowerblue*/,
         0x00BFFF /*deepskyblue*/, 0x1E90FF /*dodgerblue*/, 0x4169E1 /*royalblue*/, 0x0000FF /*blue*/,
         0x0000CD /*mediumblue*/, 0x00008B /*darkblue*/, 0x000080 /*navy*/, 0x191970 /*midnightblue*/},
        {0xE6E6FA /*lavender*/, 0xD8BFD8 /*thistle*/, 0xDDA0DD /*plum*/, 0xDA70D6 /*orchid*/, 0xEE82EE /*violet*/,
         0xFF00FF /*fuchsia*/, 0xBA55D3 /*mediumorchid*/, 0x9932CC /*darkorchid*/, 0x9400D3 /*darkviolet*/,
         0x8A2BE2 /*blueviolet*/, 0x8B008B /*darkmagenta*/, 0x800080 /*purple*/, 0x9370DB /*mediumpurple*/,
         0x7B68EE /*mediumslateblue*/, 0x6A5ACD /*slateblue*/, 0x483D8B /*darkslateblue*/, 0x663399 /*rebeccapurple*/,
         0x4B0082 /*indigo*/},
    };
    const int columns = 21;
    Palette palette = shape(false, columns, 14, 12);
    for (std::vector<QRgb> colors : families) {
        std::stable_sort(colors.begin(), colors.end(), [](QRgb a, QRgb b) { return luma(a) > luma(b); });
        while (palette.colors.size() % columns != 0)
            palette.colors.append(qRgb(255, 255, 255));
        for (QRgb rgb : colors)
            palette.colors.append(rgb | 0xFF000000u);
    }
    return palette;
}

Palette pureTones()
{
    const Tone tones[10] = {{64, 255},  {120, 250}, {184, 255}, {255, 255}, {255, 216},
                            {255, 160}, {232, 104}, {128, 208}, {140, 160}, {96, 112}};
    Palette palette = shape(false, 12, 10, 14);
    for (const Tone &tone : tones)
        for (int hue = 0; hue < 12; ++hue)
            palette.colors.append(hsbAtDegrees(30 * hue, tone));
    return palette;
}

} // namespace

Palette paletteSet(int index)
{
    switch (index) {
    case 0:
        return standard();
    case 1:
        return webCube();
    case 2:
        return vivid();
    case 3:
        return webNames();
    default:
        return pureTones();
    }
}
