#include "generator/ColourIdents.h"

namespace {

struct ColourIdent {
    TColor value;
    const char *name;
};

constexpr TColor SystemColour(int index)
{
    return TColor(0xFF000000u | unsigned(index));
}

const ColourIdent ColourIdents[] = {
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
    {SystemColour(0), "clScrollBar"},
    {SystemColour(1), "clBackground"},
    {SystemColour(2), "clActiveCaption"},
    {SystemColour(3), "clInactiveCaption"},
    {SystemColour(4), "clMenu"},
    {SystemColour(5), "clWindow"},
    {SystemColour(6), "clWindowFrame"},
    {SystemColour(7), "clMenuText"},
    {SystemColour(8), "clWindowText"},
    {SystemColour(9), "clCaptionText"},
    {SystemColour(10), "clActiveBorder"},
    {SystemColour(11), "clInactiveBorder"},
    {SystemColour(12), "clAppWorkSpace"},
    {SystemColour(13), "clHighlight"},
    {SystemColour(14), "clHighlightText"},
    {SystemColour(15), "clBtnFace"},
    {SystemColour(16), "clBtnShadow"},
    {SystemColour(17), "clGrayText"},
    {SystemColour(18), "clBtnText"},
    {SystemColour(19), "clInactiveCaptionText"},
    {SystemColour(20), "clBtnHighlight"},
    {SystemColour(21), "cl3DDkShadow"},
    {SystemColour(22), "cl3DLight"},
    {SystemColour(23), "clInfoText"},
    {SystemColour(24), "clInfoBk"},
    {SystemColour(26), "clHotLight"},
    {SystemColour(27), "clGradientActiveCaption"},
    {SystemColour(28), "clGradientInactiveCaption"},
    {SystemColour(29), "clMenuHighlight"},
    {SystemColour(30), "clMenuBar"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

} // namespace

std::optional<QString> ColourToIdent(TColor colour)
{
    for (const ColourIdent &ident : ColourIdents) {
        if (ident.value == colour)
            return QString::fromLatin1(ident.name);
    }
    return std::nullopt;
}

std::optional<TColor> IdentToColour(const QString &name)
{
    for (const ColourIdent &ident : ColourIdents) {
        if (name.compare(QLatin1String(ident.name), Qt::CaseInsensitive) == 0)
            return ident.value;
    }
    return std::nullopt;
}
