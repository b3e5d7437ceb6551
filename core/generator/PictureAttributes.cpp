/*
 * Turns picture titles and numbers into texts and attributes for the page, and sets the page's
 * language on its finished lines. A title is either a file name, taken literally, or authored
 * markup, and plainTitleText depends on that distinction. Title texts are returned unescaped, so
 * the caller escapes them for the attribute.
 */
#include "generator/PictureAttributes.h"

#include "base/FileNames.h"

#include <QRegularExpression>

QString pictureAltText(const QString &title, int n, int count)
{
    return title.isEmpty() ? QStringLiteral("Photo %1 of %2").arg(n).arg(count) : title;
}

// The comparison is exact and case-sensitive: for beach.jpg the title "beach" is the file name,
// while "Beach" is an authored title.
bool titleIsFileName(const QString &title, const QString &fileName)
{
    return title == baseNameOf(fileName);
}

namespace {

// The character a reference names ("amp", "#38", "#x26"); 0 for none.
char32_t referencedCharacter(const QString &name)
{
    static const std::pair<const char *, char32_t> named[] = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}};
    for (const auto &[text, character] : named) {
        if (name == QLatin1String(text))
            return character;
    }
    // "#38" is read in base 10 after its first character and "#x26" in base 16 after its second;
    // both give 38, an ampersand. Surrogates and codes above 0x10FFFF give 0, as a zero code does,
    // and the caller then keeps the reference as written.
    const bool hex = name.startsWith(u"#x", Qt::CaseInsensitive);
    const char32_t code = name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10);
    return code <= 0x10FFFF && !QChar::isSurrogate(code) ? code : 0;
}

} // namespace

QString plainTitleText(const QString &title, const QString &fileName)
{
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression reference(
        QStringLiteral("&(#[0-9]{1,7}|#[xX][0-9a-fA-F]{1,6}|amp|lt|gt|quot|apos);"));
    if (titleIsFileName(title, fileName))
        return title;
    // Tags go before decoding, so a tag spelled with &lt; and &gt; survives as visible text.
    // Decoding is a single pass: "&amp;lt;" becomes "&lt;" and no further.
    const QString text = QString(title).remove(tag);
    QString plain;
    qsizetype done = 0;
    for (QRegularExpressionMatchIterator it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const char32_t character = referencedCharacter(m.captured(1));
        plain += text.mid(done, m.capturedStart() - done);
        plain += character != 0 ? QString::fromUcs4(&character, 1) : m.captured();
        done = m.capturedEnd();
    }
    return plain + text.mid(done);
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
            // Only a line that equals a placeholder apart from outer white space changes, and it
            // keeps its indentation; an edited placeholder stays as it is.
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
    // The part before the first hyphen decides, so "ja-JP" counts as Japanese too.
    if (language.section(u'-', 0, 0).compare(QLatin1String("ja"), Qt::CaseInsensitive) != 0)
        placeholdersInEnglish(page);
    for (QString &line : page) {
        const QRegularExpressionMatch tag = htmlTag.match(line);
        if (!tag.hasMatch())
            continue;
        // Other attributes survive: lang="ja" class="x" with the language "en" becomes lang="en"
        // class="x". The space in the pattern keeps xml:lang from matching. Only the first html
        // tag found is changed.
        QString attributes = tag.captured(1);
        attributes.remove(langAttribute);
        line.replace(tag.capturedStart(), tag.capturedLength(),
                     QStringLiteral("<html lang=\"%1\"%2>").arg(language.toHtmlEscaped(), attributes));
        return;
    }
}
