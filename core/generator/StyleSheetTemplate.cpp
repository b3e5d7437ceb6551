#include "generator/GalleryWriter.h"

#include "base/TextFile.h"

namespace {
constexpr int ruleMarkerCount = 16;
}

// Markers "/*0*/" ... "/*15*/" must occur in ascending order on separate lines; a line is tested
// only against the marker expected next, so a missing marker hides every later one.
void GalleryWriter::loadStyleTemplate()
{
    m_styleTemplate = readTextLines(m_rscFolder + QStringLiteral("css/style.css"));
    m_styleMarkers.assign(ruleMarkerCount, TemplateMarker());
    int k = 0;
    for (int i = 0; i < m_styleTemplate.size() && k < ruleMarkerCount; ++i) {
        if (m_styleTemplate[i].contains(QStringLiteral("/*%1*/").arg(k))) {
            m_styleMarkers[k] = TemplateMarker{i, m_styleTemplate[i]};
            ++k;
        }
    }
}
