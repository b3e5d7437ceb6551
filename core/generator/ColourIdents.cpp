/*
 * Looks up colour names and values in a single table that serves both directions. Each lookup
 * walks the rows in order and stops at the first match, so a new colour needs one new row and no
 * other change. When no row matches, the result is nullopt rather than a substitute colour.
 */
#include "generator/ColourIdents.h"

namespace {

struct ColourIdent {
    Color value;
    const char *name;
};

// Puts the index under a top byte of FF: index 15 becomes 0xFF00000F, the value of clBtnFace,
// which no plain colour row can equal.
constexpr Color systemColour(int index)
{
    return Color(0xFF000000u | unsigned(index));
}

// The bytes run blue, green, red from high to low, the reverse of RRGGBB: clSkyBlue, 0xF0CAA6, has
// red A6 and blue F0. The system indices skip 25.
const ColourIdent colourIdents[] = {
    {0x000000, "clBlack"},
    {0x000080, "clMaroon"},
    {0x008000, "clGreen"},
    {0x008080, "clOlive"},
    {0x800000, "clNavy"},
    {0x800080, "clPurple"},
    {0x808000, "clTeal"},
    {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},
    {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},
    {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},
    {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},
    {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},
    {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},
    {0xA4A0A0, "clMedGray"},
    {systemColour(0), "clScrollBar"},
    {systemColour(1), "clBackground"},
    {systemColour(2), "clActiveCaption"},
    {systemColour(3), "clInactiveCaption"},
    {systemColour(4), "clMenu"},
    {systemColour(5), "clWindow"},
    {systemColour(6), "clWindowFrame"},
    {systemColour(7), "clMenuText"},
    {systemColour(8), "clWindowText"},
    {systemColour(9), "clCaptionText"},
    {systemColour(10), "clActiveBorder"},
    {systemColour(11), "clInactiveBorder"},
    {systemColour(12), "clAppWorkSpace"},
    {systemColour(13), "clHighlight"},
    {systemColour(14), "clHighlightText"},
    {systemColour(15), "clBtnFace"},
    {systemColour(16), "clBtnShadow"},
    {systemColour(17), "clGrayText"},
    {systemColour(18), "clBtnText"},
    {systemColour(19), "clInactiveCaptionText"},
    {systemColour(20), "clBtnHighlight"},
    {systemColour(21), "cl3DDkShadow"},
    {systemColour(22), "cl3DLight"},
    {systemColour(23), "clInfoText"},
    {systemColour(24), "clInfoBk"},
    {systemColour(26), "clHotLight"},
    {systemColour(27), "clGradientActiveCaption"},
    {systemColour(28), "clGradientInactiveCaption"},
    {systemColour(29), "clMenuHighlight"},
    {systemColour(30), "clMenuBar"},
    {colorNone, "clNone"},
    {colorDefault, "clDefault"},
};

} // namespace

// Only exact values have names; 0x0000FE, one step from clRed, gives nullopt.
std::optional<QString> colourToIdent(Color colour)
{
    for (const ColourIdent &ident : colourIdents) {
        if (ident.value == colour)
            return QString::fromLatin1(ident.name);
    }
    return std::nullopt;
}

// Matches the full name in either case, "cl" prefix included; an empty text or a number written as
// text finds no row and gives nullopt.
std::optional<Color> identToColour(const QString &name)
{
    for (const ColourIdent &ident : colourIdents) {
        if (name.compare(QLatin1String(ident.name), Qt::CaseInsensitive) == 0)
            return ident.value;
    }
    return std::nullopt;
}
