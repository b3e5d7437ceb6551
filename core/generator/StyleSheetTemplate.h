#pragma once
// The style-sheet template of a gallery (css/style.css in the resource folder) with the rules the
// style-sheet writer replaces, marked "/*0*/" ... "/*15*/" in ascending order on separate lines.

#include "generator/TemplateMarker.h"

#include <QStringList>
#include <vector>

struct StyleSheetTemplate {
    static constexpr int ruleMarkerCount = 16;

    QStringList lines;
    // Rule k's line; a line is tested only against the marker expected next, so a missing marker
    // hides every later one.
    std::vector<TemplateMarker> markers = std::vector<TemplateMarker>(ruleMarkerCount);
};

// Reads the template; ZelError naming the file when it cannot be read.
StyleSheetTemplate readStyleSheetTemplate(const QString &fileName);
