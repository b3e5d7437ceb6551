/*
 * Reads the template and finds its rule markers in one pass.
 */
#include "generator/StyleSheetTemplate.h"

#include "base/TextFile.h"

StyleSheetTemplate readStyleSheetTemplate(const QString &fileName)
{
    StyleSheetTemplate sheet;
    sheet.lines = readTextLines(fileName);
    int k = 0;
    // Stopping at the count keeps k within markers.
    for (int i = 0; i < sheet.lines.size() && k < StyleSheetTemplate::ruleMarkerCount; ++i) {
        if (sheet.lines[i].contains(QStringLiteral("/*%1*/").arg(k))) {
            sheet.markers[k] = TemplateMarker{i, sheet.lines[i]};
            ++k;
        }
    }
    return sheet;
}
