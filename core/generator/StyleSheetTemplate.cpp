#include "generator/ComZelCSS1.h"

#include "base/TextFile.h"

namespace {
constexpr int RuleMarkerCount = 16;
}

// Markers "/*0*/" ... "/*15*/" must occur in ascending order on separate lines; a line is tested
// only against the marker expected next, so a missing marker hides every later one.
void TComZelCSS1::LoadCSSTemplate()
{
    FCSSLS = ReadTextLines(FRscFolder + QStringLiteral("css/style.css"));
    FKeyCSS.assign(RuleMarkerCount, TZelKey());
    int k = 0;
    for (int i = 0; i < FCSSLS.size() && k < RuleMarkerCount; ++i) {
        if (FCSSLS[i].contains(QStringLiteral("/*%1*/").arg(k))) {
            FKeyCSS[k] = TZelKey{i, FCSSLS[i]};
            ++k;
        }
    }
}
