#pragma once
// The page template of a gallery (index-plain.html, index-Ncolumns.html in the resource folder) and
// the key texts that locate the lines the page writer replaces. Keys are case-sensitive substrings
// and must occur in table order, each on a later line than the one before; a line is tested only
// against the key expected next.

#include "generator/PageLayout.h"
#include "generator/TemplateMarker.h"

#include <QStringList>
#include <array>

// The viewport, the title, the style-sheet link, the page background rule and the plug-in call.
extern const std::array<const char *, 5> pageMarkerTexts;
// The first and the last line of the template's sample gallery block.
extern const std::array<const char *, 2> galleryBlockMarkerTexts;

struct PageTemplate {
    QStringList lines;
    std::array<TemplateMarker, 5> pageMarkers;
    std::array<TemplateMarker, 2> galleryBlockMarkers;
};

// The template file of a page layout.
QString pageTemplateName(PageLayout layout);

// Reads a page template. A template whose keys are missing or out of order would have lines
// replaced at stale positions, so it is a ZelError naming the file and the first key not found.
PageTemplate readPageTemplate(const QString &fileName);

// Fills keys[k] for every key found; keys not found keep their previous values.
template <size_t N>
void findMarkersInOrder(const QStringList &lines, const std::array<const char *, N> &texts,
                        std::array<TemplateMarker, N> &keys)
{
    size_t k = 0;
    for (int i = 0; i < lines.size() && k < N; ++i) {
        if (lines[i].contains(QLatin1String(texts[k]))) {
            keys[k] = TemplateMarker{i, lines[i]};
            ++k;
        }
    }
}
