#include "generator/ComZelCSS1.h"

#include "base/TextFile.h"
#include "base/ZelError.h"
#include "generator/PageKeys.h"

const std::array<const char *, 5> IndexKeys = {
    "\"viewport\"", "<title>", "\"css/style.css\">", "body {background:", ".zelslider({",
};
const std::array<const char *, 2> GalleryBlockKeys = {"<div id=\"zq_wrapper\">", "<!-- end of wrapper"};

namespace {

// A template whose keys are missing or out of order would have lines replaced at stale
// positions, so it is refused with the first key that could not be found.
template <size_t N>
void RequireAllKeys(const QString &fileName, const std::array<const char *, N> &texts, const std::array<TZelKey, N> &keys)
{
    for (size_t k = 0; k < N; ++k) {
        if (keys[k].id < 0) {
            throw ZelError(QStringLiteral("%1: the page template lacks the key %2 (or has it out of order)")
                               .arg(fileName, QString::fromUtf8(texts[k])));
        }
    }
}

} // namespace

QString TComZelCSS1::PageTemplateName() const
{
    if (ShowZelHeader >= 2)
        return QStringLiteral("index-%1columns.html").arg(ShowZelHeader - 1);
    return QStringLiteral("index-plain.html");
}

void TComZelCSS1::LoadIndexTemplate()
{
    const QString fileName = FRscFolder + PageTemplateName();
    const QStringList lines = ReadTextLines(fileName);
    std::array<TZelKey, 5> keyIndex;
    std::array<TZelKey, 2> keyImg;
    FindKeysInOrder(lines, IndexKeys, keyIndex);
    FindKeysInOrder(lines, GalleryBlockKeys, keyImg);
    RequireAllKeys(fileName, IndexKeys, keyIndex);
    RequireAllKeys(fileName, GalleryBlockKeys, keyImg);
    FIndexLS = lines;
    FKeyIndex = keyIndex;
    FKeyImg = keyImg;
}

void TComZelCSS1::FindIndexKeys(const QStringList &lines)
{
    FindKeysInOrder(lines, IndexKeys, FKeyIndex);
    FindKeysInOrder(lines, GalleryBlockKeys, FKeyImg);
}
