#include "generator/GalleryWriter.h"

#include "base/TextFile.h"
#include "base/ZelError.h"
#include "generator/PageKeys.h"

const std::array<const char *, 5> kPageMarkerTexts = {
    "\"viewport\"", "<title>", "\"css/style.css\">", "body {background:", ".zelslider({",
};
const std::array<const char *, 2> kGalleryBlockMarkerTexts = {"<div id=\"zq_wrapper\">", "<!-- end of wrapper"};

namespace {

// A template whose keys are missing or out of order would have lines replaced at stale
// positions, so it is refused with the first key that could not be found.
template <size_t N>
void requireAllKeys(const QString &fileName, const std::array<const char *, N> &texts,
                    const std::array<TemplateMarker, N> &keys)
{
    for (size_t k = 0; k < N; ++k) {
        if (keys[k].id < 0) {
            throw ZelError(QStringLiteral("%1: the page template lacks the key %2 (or has it out of order)")
                               .arg(fileName, QString::fromUtf8(texts[k])));
        }
    }
}

} // namespace

QString GalleryWriter::pageTemplateName() const
{
    if (isSitePage(m_settings.pageLayout))
        return QStringLiteral("index-%1columns.html").arg(siteColumnCount(m_settings.pageLayout));
    return QStringLiteral("index-plain.html");
}

void GalleryWriter::loadPageTemplate()
{
    const QString fileName = m_rscFolder + pageTemplateName();
    const QStringList lines = readTextLines(fileName);
    std::array<TemplateMarker, 5> keyIndex;
    std::array<TemplateMarker, 2> keyImg;
    findMarkersInOrder(lines, kPageMarkerTexts, keyIndex);
    findMarkersInOrder(lines, kGalleryBlockMarkerTexts, keyImg);
    requireAllKeys(fileName, kPageMarkerTexts, keyIndex);
    requireAllKeys(fileName, kGalleryBlockMarkerTexts, keyImg);
    m_pageTemplate = lines;
    m_pageMarkers = keyIndex;
    m_galleryBlockMarkers = keyImg;
}

void GalleryWriter::findPageMarkers(const QStringList &lines)
{
    findMarkersInOrder(lines, kPageMarkerTexts, m_pageMarkers);
    findMarkersInOrder(lines, kGalleryBlockMarkerTexts, m_galleryBlockMarkers);
}
