/*
 * Translates colour values to names and back by scanning one table from the top. Names are unique
 * in it, so a name given by colorToIdent() reads back through identToColor() as the same value. A
 * value or name without a row gives nullopt, which keeps it apart from clBlack, whose value is 0.
 */
#include "generator/ColorIdents.h"

namespace {

struct ColorIdent {
    Color value;
    const char *name;
};

// The top byte FF keeps system colours apart from the plain ones, whose top byte is 0: index 5
// gives 0xFF000005.
constexpr Color systemColor(int index)
{
    return Color(0xFF000000u | unsigned(index));
}

// Plain values hold red in the lowest byte and blue in the third, so clRed is 0x0000FF and clBlue
// 0xFF0000. System index 25 has no row.
const ColorIdent colorIdents[] = {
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
    {systemColor(0), "clScrollBar"},
    {systemColor(1), "clBackground"},
    {systemColor(2), "clActiveCaption"},
    {systemColor(3), "clInactiveCaption"},
    {systemColor(4), "clMenu"},
    {systemColor(5), "clWindow"},
    {systemColor(6), "clWindowFrame"},
    {systemColor(7), "clMenuText"},
    {systemColor(8), "clWindowText"},
    {systemColor(9), "clCaptionText"},
    {systemColor(10), "clActiveBorder"},
    {systemColor(11), "clInactiveBorder"},
    {systemColor(12), "clAppWorkSpace"},
    {systemColor(13), "clHighlight"},
    {systemColor(14), "clHighlightText"},
    {systemColor(15), "clBtnFace"},
    {systemColor(16), "clBtnShadow"},
    {systemColor(17), "clGrayText"},
    {systemColor(18), "clBtnText"},
    {systemColor(19), "clInactiveCaptionText"},
    {systemColor(20), "clBtnHighlight"},
    {systemColor(21), "cl3DDkShadow"},
    {systemColor(22), "cl3DLight"},
    {systemColor(23), "clInfoText"},
    {systemColor(24), "clInfoBk"},
    {systemColor(26), "clHotLight"},
    {systemColor(27), "clGradientActiveCaption"},
    {systemColor(28), "clGradientInactiveCaption"},
    {systemColor(29), "clMenuHighlight"},
    {systemColor(30), "clMenuBar"},
    {colorNone, "clNone"},
    {colorDefault, "clDefault"},
};

} // namespace

// Compares the whole value including the top byte, so 0x000005 does not match clWindow, which is
// 0xFF000005.
std::optional<QString> colorToIdent(Color color)
{
    for (const ColorIdent &ident : colorIdents) {
        if (ident.value == color)
            return QString::fromLatin1(ident.name);
    }
    return std::nullopt;
}

// Case is ignored but the whole name must match: "CLRED" gives 0x0000FF, while "Red" gives
// nullopt.
std::optional<Color> identToColor(const QString &name)
{
    for (const ColorIdent &ident : colorIdents) {
        if (name.compare(QLatin1String(ident.name), Qt::CaseInsensitive) == 0)
            return ident.value;
    }
    return std::nullopt;
}
