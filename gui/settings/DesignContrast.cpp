/*
 * Measures how far the texts of a design stand out from their backgrounds and words a notice for
 * those that fall short. contrastShortfalls takes its colours from designColors, measures the
 * texts the design shows and keeps those below minimumTextContrast. contrastNotice then picks the
 * shortfalls of the places it is given, so one result can serve several pages. The heading colour
 * is passed in; pageTitleColor can read it from the page template.
 */
#include "settings/DesignContrast.h"

#include "color/ContrastRatio.h"
#include "generator/GallerySettings.h"
#include "settings/DesignColors.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

// The picture under a translucent box, for want of the real one.
const QColor middlingPicture(0x80, 0x80, 0x80);

QRgb over(const QColor &top, const QColor &ground)
{
    // Adding 0.5 rounds to the nearest whole value. Black at alpha 127 over 128 gives 128 * 128 /
    // 255 + 0.5 = 64.75, cut to 64.
    const double a = top.alphaF();
    const auto mix = [a](int t, int g) { return int(t * a + g * (1 - a) + 0.5); };
    return qRgb(mix(top.red(), ground.red()), mix(top.green(), ground.green()), mix(top.blue(), ground.blue()));
}

double boxedTextContrast(const BoxedTextColors &colors)
{
    return contrastRatio(colors.text.rgb(), over(colors.box, middlingPicture));
}

QString placeName(TextPlace place)
{
    switch (place) {
    case TextPlace::PageTitle:
        return QStringLiteral("ページタイトル");
    case TextPlace::Captions:
        return QStringLiteral("画像の説明文");
    case TextPlace::Banner:
        return QStringLiteral("バナー");
    case TextPlace::ThumbnailTitles:
        return QStringLiteral("サムネイル部の文字");
    }
    return {};
}

} // namespace

QVector<ContrastShortfall> contrastShortfalls(const GallerySettings &design, std::optional<QRgb> pageTitleColor)
{
    const DesignColors colors = designColors(design);
    QVector<ContrastShortfall> checked;
    if (design.pageLayout == PageLayout::Header && pageTitleColor)
        checked.append({TextPlace::PageTitle, contrastRatio(*pageTitleColor, colors.page.rgb())});
    if (design.captionPosition != CaptionPosition::Hidden)
        checked.append({TextPlace::Captions, boxedTextContrast(colors.captions)});
    if (design.showTopic)
        checked.append({TextPlace::Banner, boxedTextContrast(colors.banner)});
    if (design.controllerType == ControllerType::Thumbnails && design.showThumbTitle) {
        // Ratios of 4.2 and 2.5 at the two ends count as 2.5, a shortfall.
        const QRgb title = colors.thumbnailTitle.rgb();
        checked.append({TextPlace::ThumbnailTitles, std::min(contrastRatio(title, colors.stripTop.rgb()),
                                                             contrastRatio(title, colors.stripBottom.rgb()))});
    }
    QVector<ContrastShortfall> shortfalls;
    std::copy_if(checked.begin(), checked.end(), std::back_inserter(shortfalls),
                 [](const ContrastShortfall &s) { return s.ratio < minimumTextContrast; });
    return shortfalls;
}

QString contrastNotice(const QVector<ContrastShortfall> &shortfalls, std::initializer_list<TextPlace> places)
{
    QStringList named;
    for (const ContrastShortfall &s : shortfalls) {
        // A ratio of 2.96 is shown as floor(29.6) / 10 = 2.9.
        if (std::find(places.begin(), places.end(), s.place) != places.end())
            // Rounded down, so that a ratio just under the limit does not read as the limit.
            named << QStringLiteral("%1 (%2:1)")
                         .arg(placeName(s.place), QString::number(std::floor(s.ratio * 10) / 10, 'f', 1));
    }
    if (named.isEmpty())
        return {};
    return QStringLiteral("文字と背景のコントラストが %1:1 に足りません: ").arg(minimumTextContrast)
           + named.join(QStringLiteral("、"));
}

std::optional<QRgb> pageTitleColor(const QStringList &headerTemplate)
{
    // [^}] keeps the search inside the heading's block and crosses line breaks, so the declaration
    // may stand on a later line. A hyphen is not among the characters allowed before color, so
    // background-color is passed over.
    static const QRegularExpression rule(
        QStringLiteral("h1\\.zelheader\\s*\\{[^}]*?(?:^|[{;\\s])color\\s*:\\s*#([0-9A-Fa-f]{6})"));
    const QRegularExpressionMatch match = rule.match(headerTemplate.join(QLatin1Char('\n')));
    if (!match.hasMatch())
        return std::nullopt;
    // The captured digits hold no alpha: 336699 becomes 0xFF336699, opaque.
    return 0xFF000000u | match.captured(1).toUInt(nullptr, 16);
}
