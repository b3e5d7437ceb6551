#include "generator/PictureAttributes.h"

#include <QRegularExpression>

QString pictureAltText(const QString &title, int n, int count)
{
    return title.isEmpty() ? QStringLiteral("Photo %1 of %2").arg(n).arg(count) : title;
}

QString slideFetchAttribute(int n)
{
    return n == 1 ? QStringLiteral("fetchpriority=\"high\"") : QStringLiteral("loading=\"lazy\"");
}

QString thumbFetchAttribute()
{
    return QStringLiteral("loading=\"lazy\"");
}

namespace {

// Whole lines of the site templates (without their indentation) and their English forms.
const std::pair<const char *, const char *> englishPlaceholders[] = {
    {"<p class=\"zelsite-name\">サイト名</p>", "<p class=\"zelsite-name\">Site name</p>"},
    {"<p><small>&copy; サイト名</small></p>", "<p><small>&copy; Site name</small></p>"},
    {"<nav class=\"zelsite-nav\" aria-label=\"メニュー\">", "<nav class=\"zelsite-nav\" aria-label=\"Menu\">"},
    {"<li><a href=\"#\">ホーム</a></li>", "<li><a href=\"#\">Home</a></li>"},
    {"<li><a href=\"#\">ギャラリー</a></li>", "<li><a href=\"#\">Gallery</a></li>"},
    {"<li><a href=\"#\">お問い合わせ</a></li>", "<li><a href=\"#\">Contact</a></li>"},
    {"<h1>ギャラリー</h1>", "<h1>Gallery</h1>"},
    {"<p>写真の説明をここに書きます。</p>", "<p>Write about your photos here.</p>"},
    {"<h2>お知らせ</h2>", "<h2>News</h2>"},
    {"<p>ここにお知らせや紹介文を書きます。</p>", "<p>Write news or an introduction here.</p>"},
};

void placeholdersInEnglish(QStringList &page)
{
    for (QString &line : page) {
        const QString text = line.trimmed();
        for (const auto &[japanese, english] : englishPlaceholders) {
            if (text == QString::fromUtf8(japanese)) {
                line.replace(text, QString::fromUtf8(english));
                break;
            }
        }
    }
}

} // namespace

void setPageLanguage(QStringList &page, const QString &language)
{
    static const QRegularExpression htmlTag(QStringLiteral("<html( [^>]*)?>"));
    static const QRegularExpression langAttribute(QStringLiteral(" lang=\"[^\"]*\""));
    if (language.isEmpty())
        return;
    if (language.section(u'-', 0, 0).compare(QLatin1String("ja"), Qt::CaseInsensitive) != 0)
        placeholdersInEnglish(page);
    for (QString &line : page) {
        const QRegularExpressionMatch tag = htmlTag.match(line);
        if (!tag.hasMatch())
            continue;
        QString attributes = tag.captured(1);
        attributes.remove(langAttribute);
        line.replace(tag.capturedStart(), tag.capturedLength(),
                     QStringLiteral("<html lang=\"%1\"%2>").arg(language.toHtmlEscaped(), attributes));
        return;
    }
}
