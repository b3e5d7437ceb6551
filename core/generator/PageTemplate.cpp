/*
 * Picks the template file for a page layout, reads its lines and locates both sets of key lines,
 * refusing the template as a whole unless every key was found.
 */
#include "generator/PageTemplate.h"

#include "base/TextFile.h"
#include "base/ZelError.h"

const std::array<const char *, 5> pageMarkerTexts = {
    "\"viewport\"", "<title>", "\"css/style.css\">", "body {background:", ".zelslider({",
};
const std::array<const char *, 2> galleryBlockMarkerTexts = {"<div id=\"zq_wrapper\">", "<!-- end of wrapper"};

namespace {

template <size_t N>
void requireAllKeys(const QString &fileName, const std::array<const char *, N> &texts,
                    const std::array<TemplateMarker, N> &keys)
{
    // The search does not advance past a missing key, so the first negative id is the failing key
    // even if later keys occur.
    for (size_t k = 0; k < N; ++k) {
        if (keys[k].id < 0) {
            throw ZelError(QStringLiteral("%1: the page template lacks the key %2 (or has it out of order)")
                               .arg(fileName, QString::fromUtf8(texts[k])));
        }
    }
}

} // namespace

QString pageTemplateName(PageLayout layout)
{
    // Two columns give index-2columns.html; Plain and Header share one template, the heading being
    // added when the page is written.
    if (isSitePage(layout))
        return QStringLiteral("index-%1columns.html").arg(siteColumnCount(layout));
    return QStringLiteral("index-plain.html");
}

PageTemplate readPageTemplate(const QString &fileName)
{
    PageTemplate page;
    page.lines = readTextLines(fileName);
    findMarkersInOrder(page.lines, pageMarkerTexts, page.pageMarkers);
    findMarkersInOrder(page.lines, galleryBlockMarkerTexts, page.galleryBlockMarkers);
    requireAllKeys(fileName, pageMarkerTexts, page.pageMarkers);
    requireAllKeys(fileName, galleryBlockMarkerTexts, page.galleryBlockMarkers);
    return page;
}
