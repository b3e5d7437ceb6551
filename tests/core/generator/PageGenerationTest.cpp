/*
 * Builds whole gallery pages in memory and compares their lines with the expected markup. A test
 * changes the fixture's settings, pictures or page writer, then makePage returns the page as
 * lines, which are looked up by exact text or joined again for substring checks. Pictures live
 * both in the connected list and in the settings' pictureLines, so a test that edits one after
 * setPictures has to bring the other into step. Tables of cases build a new fixture for each row.
 * A few tests call the helpers for link addresses, plain titles, page language and line insertion
 * directly.
 */
#include "GalleryFixture.h"

#include "base/ZelError.h"
#include "generator/InsertLines.h"
#include "generator/LinkAddress.h"
#include "generator/PictureAttributes.h"
#include "generator/TransitTable.h"

#include <gtest/gtest.h>

namespace {

PictureText titled(const QString &title)
{
    PictureText text;
    text.title = title;
    return text;
}

PictureText linked(const QString &url)
{
    PictureText text;
    text.title = "T";
    text.url = url;
    text.target = "_blank";
    return text;
}

int indexOf(const QStringList &lines, const QString &text)
{
    // Matches a whole line, tabs included, and gives -1 when there is none. That is why callers
    // check for at least 0 before they use the result as a position.
    return int(lines.indexOf(text));
}

// The lines of the plug-in call, which the page holds as one list line with CR LF inside.
QStringList callLines(const QStringList &page)
{
    // The result runs from the first line of the call to the end of the page, so callers cut it to
    // the length they need. With no call on the page it is empty, and value(0) then gives an empty
    // string, which fails the comparison instead of reading past the end.
    return page.filter(".zelslider({").isEmpty() ? QStringList()
                                                 : page.mid(page.indexOf(page.filter(".zelslider({").first()));
}

} // namespace

TEST(PageGeneration, ExampleGalleryBlockByteForByte)
{
    GalleryFixture f;
    // One titled and one untitled picture show both forms of an entry. The title adds a caption
    // and spreads the slide over several lines. Without it the entry stays on one line, the alt
    // text falls back to the picture's number, and two blanks remain where the title attribute
    // would stand. Only the first slide gets fetchpriority; the second slide and both thumbnails
    // load lazily.
    f.setPictures({titled("Sea"), PictureText()});
    const QStringList page = f.makePage();
    const QStringList expected = {
        "<div id=\"zq_wrapper0\">",
        "\t<div class=\"zq_slides\">",
        "\t\t<ul>",
        "\t\t\t<li>",
        "\t\t\t\t<img src=\"img/img1.jpg\" alt=\"Sea\" fetchpriority=\"high\" title=\"Sea\" />",
        "\t\t\t\t<span><p class=\"zq_span_h1\">Sea</p></span>",
        "\t\t\t</li>",
        "\t\t\t<li><img src=\"img/img2.jpg\" alt=\"Photo 2 of 2\" loading=\"lazy\"  /></li>",
        "\t\t</ul>",
        "\t</div> <!-- end of slides -->",
        "\t<div class=\"zq_thumb\">",
        "\t\t<ul>",
        "\t\t\t<li><img src=\"img/thumb/1.jpg\" alt=\"Sea\" loading=\"lazy\" title=\"Sea\" /></li>",
        "\t\t\t<li><img src=\"img/thumb/2.jpg\" alt=\"Photo 2 of 2\" loading=\"lazy\"  /></li>",
        "\t\t</ul>",
        "\t</div> <!-- end of thumb -->",
        "</div> <!-- end of wrapper -->",
    };
    const int start = indexOf(page, expected.first());
    ASSERT_GE(start, 0);
    EXPECT_EQ(page.mid(start, expected.size()), expected);
    // The closing quote in the search text matters: the generated block's id ends in a number, as
    // in zq_wrapper0, so only the unnumbered id of the template's sample can match.
    EXPECT_EQ(page.filter("zq_wrapper\"").size(), 0) << "the template's sample block is cut out";
}

TEST(PageGeneration, HeadLinesAndFullPluginCall)
{
    GalleryFixture f;
    GallerySettings &z = f.settings;
    z.transitIndex = 2;
    z.imageWidth = 720;
    z.imageHeight = 270;
    z.thumbWidth = 112;
    z.thumbHeight = 44;
    z.thumbBorderWidth = 2;
    z.thumbBorderColorHex = "FFFFFF";
    // Durations are given in seconds and written in whole milliseconds. 0.0125 s is 12.5 ms,
    // exactly between two integers, and comes out as 12; the interval of 4.0 s below becomes 4000.
    // The thumb height in the expected call is derived too: 44 plus twice the border of 2 plus 6
    // gives 54. No pictures are set, so the call does not depend on having some.
    z.transitDuration = 0.0125;
    z.slideshowInterval = 4.0;
    z.pageTitle = "海の写真";
    z.styleSheet = "gallery.css";
    z.backgroundColorHex = "202020";
    z.frameType = FrameType::Colored;
    const QStringList page = f.makePage();
    EXPECT_GE(indexOf(page, "\t<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"), 0);
    EXPECT_GE(indexOf(page, "\t<title>海の写真</title>"), 0);
    EXPECT_GE(indexOf(page, "\t<link rel=\"stylesheet\" href=\"css/gallery.css\">"), 0);
    EXPECT_GE(indexOf(page, "\t\tbody {background:#202020;}"), 0);
    const QStringList expectedCall = {
        "  $('div#zq_wrapper0').zelslider({effectgrp:['fade'],  ",
        "\t\t\t\tcontroller:'thumb',",
        "\t\t\t\twidth:720, height:270, ",
        "\t\t\t\tthumb:{width:112, height:54, titleheight:0}, ",
        "\t\t\t\tshowbutton:true, ",
        "\t\t\t\tprogress:false, autohidectrl:false, ",
        "\t\t\t\ttransitduration:12,",
        "\t\t\t\tautoslideshow:false, slideshow_interval:4000,",
        "\t\t\t\tthumbborderwidth:2, thumbbordercolor:'#FFFFFF',",
        "\t\t\t\tshowthumbtitle:false, showbanner:false, thumbporaloid:false,",
        "\t\t\t\tthumbtitleoffset:0,",
        "\t\t\t\tresponsive:false, minscale:0.50,",
        "\t\t\t\tmouseflick:false,",
        "\t\t\t\tidentifier:'0',",
        "\t\t\t\tcmteffect:'up'  });",
    };
    EXPECT_EQ(callLines(page).mid(0, expectedCall.size()), expectedCall) << "12.5 ms rounds half to even";
}

TEST(PageGeneration, SettingsThatShapeThePage)
{
    struct Case {
        const char *what;
        std::function<void(GalleryFixture &)> setUp;
        std::function<void(const QStringList &page)> check;
    };
    // Each row changes the settings in setUp, before the page is made, and looks at the result in
    // check. An ASSERT inside a check returns from that lambda only, so the remaining rows still
    // run.
    const Case cases[] = {
        {"no pictures: both lists hold only their ul lines", [](GalleryFixture &) {},
         [](const QStringList &p) {
             const int ul = indexOf(p, "\t\t<ul>");
             EXPECT_EQ(p.value(ul + 1), "\t\t</ul>");
             EXPECT_EQ(p.filter("<ul>").size(), 2);
         }},
        {"controller 3: no thumbnail block, cmteffect then two blanks",
         [](GalleryFixture &f) {
             f.settings.controllerType = ControllerType::None;
             f.settings.captionPosition = CaptionPosition::Bottom;
         },
         [](const QStringList &p) {
             EXPECT_TRUE(p.filter("zq_thumb").isEmpty());
             EXPECT_TRUE(p.contains("\t\t\t\tcmteffect:'up'  });"));
             EXPECT_TRUE(p.contains("\t\t\t\tcontroller:'none',"));
         }},
        {"effect index out of range: no effect group, one blank",
         [](GalleryFixture &f) { f.settings.transitIndex = 16; },
         [](const QStringList &p) { EXPECT_EQ(callLines(p).value(0), "  $('div#zq_wrapper0').zelslider({ "); }},
        {"number controller: position and ratio",
         [](GalleryFixture &f) {
             f.settings.controllerType = ControllerType::Numbers;
             f.settings.controllerAlignment = ControllerAlignment::BottomCentre;
             f.settings.ctrlWidth = 150;
             // 7 is outside the caption positions, and the effect falls back to 'none' instead of
             // failing. The other values are derived as well: a ctrlWidth of 150 percent becomes
             // ratio 1.50, and the thumb height is 44 + 6 = 50, since the border of 2 does not
             // count for numbers.
             f.settings.captionPosition = CaptionPosition(7);
             f.settings.thumbHeight = 44;
             f.settings.thumbBorderWidth = 2;
         },
         [](const QStringList &p) {
             EXPECT_TRUE(p.contains(
                 "\t\t\t\tcmteffect:'none', controllerpos: {right:10, bottom:10, centerx:true, ratio:1.50 } });"));
             EXPECT_TRUE(p.contains("\t\t\t\tthumb:{width:0, height:50, titleheight:0}, "));
             EXPECT_FALSE(p.filter("zq_thumb").isEmpty()) << "numbers are built from the thumbnail list";
         }},
        {"slide identifier 2 names the block and the option", [](GalleryFixture &f) { f.settings.slideIdentifier = 2; },
         [](const QStringList &p) {
             EXPECT_GE(indexOf(p, "<div id=\"zq_wrapper2\">"), 0);
             EXPECT_TRUE(callLines(p).value(0).startsWith("  $('div#zq_wrapper2').zelslider({"));
             EXPECT_TRUE(p.contains("\t\t\t\tidentifier:'2',"));
         }},
        {"header 1: h1 right before the block and the header rules after the background",
         [](GalleryFixture &f) {
             f.settings.pageLayout = PageLayout::Header;
             f.settings.pageTitle = "Title";
         },
         [](const QStringList &p) {
             const int h1 = indexOf(p, "<h1 class=\"zelheader\">Title</h1>");
             ASSERT_GE(h1, 0);
             EXPECT_EQ(p.value(h1 + 1), "<div id=\"zq_wrapper0\">");
             const int background = indexOf(p, "\t\tbody {background:#FFFFFF;}");
             EXPECT_TRUE(p.value(background + 1).contains("h1.zelheader"));
         }},
        {"no header: the title in a hidden h1 right before the block",
         [](GalleryFixture &f) { f.settings.pageTitle = "A & B"; },
         [](const QStringList &p) {
             const int h1 = indexOf(p, "<h1 class=\"zel_pagetitle\">A &amp; B</h1>");
             ASSERT_GE(h1, 0);
             EXPECT_EQ(p.value(h1 + 1), "<div id=\"zq_wrapper0\">");
         }},
        {"header 3: the two-column template and caption offset plus 3",
         [](GalleryFixture &f) {
             f.settings.pageLayout = PageLayout::SiteTwoColumns;
             f.settings.thumbTitleOffsetY = 4;
             // The template has to be loaded again after the layout changes, because the layout
             // decides which template file is read. The same order is kept wherever a test
             // switches to the two-column layout.
             f.writer.page().loadTemplate();
         },
         [](const QStringList &p) {
             EXPECT_TRUE(p.contains("\t<link rel=\"stylesheet\" href=\"css/style_2columns.css\">"));
             EXPECT_TRUE(p.contains("\t\t\t\tthumbtitleoffset:7,"));
             EXPECT_TRUE(p.filter("zelheader").isEmpty());
         }},
        {"demo mode: one gallery per effect, demo style sheet before the title, closing brace",
         [](GalleryFixture &f) { f.settings.demoMode = true; },
         [](const QStringList &p) {
             const int title = indexOf(p, "\t<title>ZelSlider</title>");
             EXPECT_EQ(p.value(title - 1), "\t<link rel=\"stylesheet\" href=\"css/gallerydemo.css\">");
             const int demo = indexOf(p, "<div class=\"zq_gallerydemo\">");
             ASSERT_GE(demo, 0);
             // In demo mode the gallery block sits inside a definition list, so its lines are
             // indented three tabs deeper than in a normal page and the wrapper carries an extra
             // class.
             EXPECT_EQ(p.mid(demo + 1, 4),
                       (QStringList{"\t<dl>", "\t\t<dt>", "\t\t\t<div id=\"zq_wrapper0\" class=\"zq_wrapbase\">",
                                    "\t\t\t\t<div class=\"zq_slides\">"}));
             EXPECT_GE(indexOf(p, "\t\t\t<div id=\"zq_wrapper1\" class=\"zq_wrapbase\">"), 0);
             EXPECT_GE(indexOf(p, "\t\t<dd class=\"zq_demoname\">キューブ</dd>"), 0);
             EXPECT_GE(indexOf(p, "</div>  <!-- end of zq_gallerydemo -->"), 0);
             const QStringList call = callLines(p);
             EXPECT_TRUE(call.value(0).contains("zqDemoEffects"));
             // The demo page wraps the plug-in call in a block of its own, so the line after the
             // last option has to close that block. Looking up the last option first keeps the
             // check independent of how many option lines come before it.
             EXPECT_EQ(call.value(call.indexOf("\t\t\t\tcmteffect:'up'  });") + 1), "\t\t\t\t}");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GalleryFixture f;
        c.setUp(f);
        c.check(f.makePage());
    }
}

TEST(PageGeneration, LinksTooltipsAndBanners)
{
    struct Case {
        const char *what;
        PictureText text;
        QStringList entry;
    };
    PictureText banner;
    banner.topic = "NEW";
    const QString in = "\t\t\t\t";
    // The two URL rows sit on either side of the limit: with 5 characters the title stays the
    // tooltip, with 6 the address replaces it, while the alt text remains the title in both. The
    // banner row has neither a title nor a URL, so its anchor exists just to carry data-topic, and
    // the entry has no caption line.
    const Case cases[] = {
        {"a 5-character URL keeps the title as tooltip",
         linked("a.com"),
         {"\t\t\t<li>", in + "<a href=\"a.com\" target=\"_blank\" data-topic=\"\"></a>",
          in + "<img src=\"img/img1.jpg\" alt=\"T\" fetchpriority=\"high\" title=\"T\" />",
          in + "<span><p class=\"zq_span_h1\">T</p></span>", "\t\t\t</li>"}},
        {"a 6-character URL becomes the tooltip",
         linked("ab.com"),
         {"\t\t\t<li>", in + "<a href=\"ab.com\" target=\"_blank\" data-topic=\"\"></a>",
          in + "<img src=\"img/img1.jpg\" alt=\"T\" fetchpriority=\"high\" title=\"ab.com\" />",
          in + "<span><p class=\"zq_span_h1\">T</p></span>", "\t\t\t</li>"}},
        {"a banner without a link gets an empty anchor",
         banner,
         {"\t\t\t<li>", in + "<a href=\"#\" data-topic=\"NEW\" ></a>",
          in + "<img src=\"img/img1.jpg\" alt=\"Photo 1 of 1\" fetchpriority=\"high\"  />", "\t\t\t</li>"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GalleryFixture f;
        f.setPictures({c.text});
        const QStringList page = f.makePage();
        // Finds the first slide and not a thumbnail, because thumbnail entries have their image on
        // the same line as the li tag and so do not equal this text.
        const int start = indexOf(page, "\t\t\t<li>");
        EXPECT_EQ(page.mid(start, c.entry.size()), c.entry);
    }
}

TEST(PageGeneration, OnlyWebMailAndRelativeLinkAddressesReachThePage)
{
    // The scheme is judged without regard to case, and also when blanks or control characters
    // stand before it or a tab or line break splits it, because browsers drop these characters
    // when they read a URL. In the row with \x01 the escape ends at the j, which is no hexadecimal
    // digit, so the word javascript stays whole.
    const struct {
        const char *address;
        bool written;
    } cases[] = {
        {"https://example.org/a", true},
        {"HTTP://example.org", true},
        {"mailto:me@example.org", true},
        {"pages/next.html", true},
        {"#5", true},
        {"a/b:c", true}, // a colon after a slash is no scheme
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {" \x01javascript:alert(1)", false},
        {"java\tscr\nipt:alert(1)", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"vbscript:msgbox", false},
        {"file:///etc/passwd", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(isPermittedLinkAddress(QString::fromUtf8(c.address)), c.written);
        GalleryFixture f;
        f.setPictures({linked(QString::fromUtf8(c.address))});
        const QString page = f.makePage().join("\n");
        // This comparison works in both directions only because the page holds no other anchor
        // with an href: for a refused address the count of such anchors has to be zero. The next
        // check makes sure that the address text does not turn up elsewhere on the page either.
        EXPECT_EQ(page.contains("<a href="), c.written) << "a refused address leaves the picture unlinked";
        EXPECT_EQ(page.contains("alert") || page.contains("passwd") || page.contains("msgbox"), false);
    }
}

TEST(PageGeneration, AttributesAreEscapedAndCaptionsKeepMarkup)
{
    GalleryFixture f;
    PictureText text;
    text.title = "Say \"cheese\" & <b>smile</b>";
    text.url = "http://x.org/?a=1&b=\"2\"";
    text.target = "_blank";
    text.topic = "<NEW>";
    text.description = QStringList{"line <i>one</i>", "two"};
    f.setPictures({text});
    const QString page = f.makePage().join("\n");
    EXPECT_TRUE(page.contains(
        "<a href=\"http://x.org/?a=1&amp;b=&quot;2&quot;\" target=\"_blank\" data-topic=\"&lt;NEW&gt;\"></a>"));
    // Attributes hold the title's text: its markup is dropped, its quote and ampersand escaped.
    const QString escapedTitle = "Say &quot;cheese&quot; &amp; smile";
    EXPECT_TRUE(page.contains("<img src=\"img/thumb/1.jpg\" alt=\"" + escapedTitle + "\" loading=\"lazy\" title=\""
                              + escapedTitle + "\" />"));
    // The caption takes the title as markup, so here the quote and the ampersand stay as typed and
    // the b tags survive, unlike in the attributes above. A break follows every description line,
    // the last one included.
    EXPECT_TRUE(page.contains("<span><p class=\"zq_span_h1\">Say \"cheese\" & <b>smile</b></p>"
                              "<p class=\"zq_span_content\">line <i>one</i><br />two<br /></p></span>"));
}

TEST(PageGeneration, FileNameTitlesAndThePageTitleReachThePageAsText)
{
    const QString hostile = "<img src=x onerror=alert(1)>";
    const QString escaped = "&lt;img src=x onerror=alert(1)&gt;";
    GalleryFixture f;
    f.setPictures({titled(hostile), titled("<b>typed</b>")});
    // The title of picture 1 now equals its file name without folder and extension, and that is
    // what makes the writer treat it as plain text and escape it. Picture 2 has a title that
    // differs from its file name, so its markup counts as typed on purpose.
    f.list.itemAt(0)->fileName = "/photos/" + hostile + ".jpg";
    // setPictures filled pictureLines before the file name changed, so they are taken from the
    // list again to keep the two sources equal.
    f.settings.pictureLines = f.list.pictureLines();
    f.settings.pageTitle = "</title><script>alert(2)</script>";
    f.settings.pageLayout = PageLayout::Header;
    f.writer.page().loadTemplate();
    const QString page = f.makePage().join("\n");
    EXPECT_FALSE(page.contains("<img src=x")) << page.toStdString();
    EXPECT_FALSE(page.contains("<script>alert(2)"));
    EXPECT_TRUE(page.contains("<p class=\"zq_span_h1\">" + escaped + "</p>")) << "the title from the file name";
    EXPECT_TRUE(page.contains("<p class=\"zq_span_h1\"><b>typed</b></p>")) << "a typed title keeps its markup";
    EXPECT_TRUE(page.contains("<title>&lt;/title&gt;&lt;script&gt;alert(2)&lt;/script&gt;</title>"));
    EXPECT_TRUE(page.contains("<h1 class=\"zelheader\">&lt;/title&gt;&lt;script&gt;alert(2)&lt;/script&gt;</h1>"));
}

TEST(PageGeneration, AttributesTakeTheTitlesPlainText)
{
    struct Case {
        const char *what;
        QString title;
        QString plain;
    };
    const Case cases[] = {
        {"the file's own name is text already", "a &amp; <b>", "a &amp; <b>"},
        {"escaped text comes back as it was", "Tom &amp; Jerry &lt;3 &quot;x&quot; &apos;y&apos;",
         "Tom & Jerry <3 \"x\" 'y'"},
        {"tags are dropped", "<b>Sun</b>set <br/>at sea", "Sunset at sea"},
        {"numeric references, decimal and hexadecimal", "&#72;&#x49;&#X4a;", "HIJ"},
        {"unknown, unfinished and impossible references stay", "&copy; & &amp &#0; &#xD800; &#x110000;",
         "&copy; & &amp &#0; &#xD800; &#x110000;"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(plainTitleText(c.title, "/photos/a &amp; <b>.jpg"), c.plain);
    }
}

TEST(PageGeneration, PicturesLeftOutKeepTheOthersNumbers)
{
    GalleryFixture f;
    f.setPictures({titled("A"), titled("B"), titled("C")});
    // The index is zero-based, so 1 leaves out B, the second picture. The files keep the numbers
    // of the full list: C is still img3.jpg, and a page that counted only the pictures shown would
    // point at the wrong file.
    f.writer.page().setPicturesLeftOut({1});
    const QString page = f.makePage().join("\n");
    EXPECT_TRUE(page.contains("img/img1.jpg") && page.contains("img/img3.jpg") && page.contains("img/thumb/3.jpg"));
    EXPECT_FALSE(page.contains("img2.jpg") || page.contains("thumb/2.jpg") || page.contains("\"B\""));
}

TEST(PageGeneration, PageLanguageReplacesTheTemplatesLang)
{
    struct Case {
        const char *what;
        QString line;
        QString language;
        QString expected;
    };
    // The new lang attribute goes directly behind the tag name and an old one is removed, wherever
    // it stood in the tag. The last row shows that the tag name has to end there: htmlx merely
    // begins with the same letters and must not be changed.
    const Case cases[] = {
        {"the template's language is replaced", "<html lang=\"ja\">", "en", "<html lang=\"en\">"},
        {"a page without one gets it", "<html>", "pt-BR", "<html lang=\"pt-BR\">"},
        {"other attributes stay", "<html class=\"x\" lang=\"ja\">", "en", "<html lang=\"en\" class=\"x\">"},
        {"no language keeps the template's", "<html lang=\"ja\">", "", "<html lang=\"ja\">"},
        {"an <html inside a later line is not the element", "<htmlx lang=\"ja\">", "en", "<htmlx lang=\"ja\">"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QStringList page{"<!DOCTYPE html>", c.line, "<head>"};
        setPageLanguage(page, c.language);
        EXPECT_EQ(page[1], c.expected);
    }
    GalleryFixture f;
    f.setPictures({PictureText()});
    f.settings.pageLayout = PageLayout::SiteTwoColumns;
    f.settings.pageTitle = "ギャラリー";
    f.writer.page().loadTemplate();
    f.writer.page().pageLanguage = "de";
    QStringList page = f.makePage();
    EXPECT_GE(indexOf(page, "<html lang=\"de\">"), 0) << "the shipped page template gets the language";
    EXPECT_GE(indexOf(page, "\t\t<h2>News</h2>"), 0) << "site placeholders follow a language other than Japanese";
    EXPECT_GE(indexOf(page, "\t<title>ギャラリー</title>"), 0) << "the author's own texts stay";
    // The region is ignored when deciding whether the language is Japanese, so ja-JP keeps the
    // template's own placeholders. The same writer makes this second page without another
    // loadTemplate call here, which also shows that the English texts of the first page do not
    // stick.
    f.writer.page().pageLanguage = "ja-JP";
    page = f.makePage();
    EXPECT_GE(indexOf(page, "\t\t<h2>お知らせ</h2>"), 0);
}

TEST(PageGeneration, HookSuppliesTheEntries)
{
    GalleryFixture f;
    f.setPictures({PictureText(), PictureText()});
    // The hook gets the zero-based picture index and fills two output strings, one for the slide
    // and one for the thumbnail. The writer still adds the indentation: the strings set here have
    // no tabs, but the expected lines have three.
    f.writer.page().entryHook = [](int index, QString &slide, QString &thumb) {
        slide = QString("<li>slide %1</li>").arg(index);
        thumb = QString("<li>thumb %1</li>").arg(index);
    };
    const QStringList page = f.makePage();
    EXPECT_GE(indexOf(page, "\t\t\t<li>slide 1</li>"), 0);
    EXPECT_GE(indexOf(page, "\t\t\t<li>thumb 0</li>"), 0);
}

TEST(PageGeneration, PicturesComeFromAttrLinesWhenNoListIsConnected)
{
    GalleryFixture f;
    f.setPictures({titled("Sea")});
    // setPictures filled the list and pictureLines alike, so with the list disconnected the title
    // can only come from the stored lines.
    f.writer.page().setPictureList(nullptr);
    EXPECT_GE(indexOf(f.makePage(),
                      "\t\t\t<li><img src=\"img/thumb/1.jpg\" alt=\"Sea\" loading=\"lazy\" title=\"Sea\" /></li>"),
              0);
}

TEST(PageGeneration, TemplatesWithMissingOrMisorderedKeysAreRefused)
{
    struct Case {
        const char *what;
        QByteArray page;
        const char *missingKey;
    };
    const QByteArray head = "<meta name=\"viewport\">\n<title>\n\"css/style.css\">\nbody {background:\n";
    // The keys are looked for in one pass from top to bottom, each behind the one before it, so a
    // misplaced key is reported as missing. In the second row the block's end stands before its
    // start and is no longer found; in the third the title comes before the viewport line, and the
    // search stops there although the later keys are incomplete too.
    const Case cases[] = {
        {"no plug-in call", head + "<div id=\"zq_wrapper\">\n<!-- end of wrapper -->\n", ".zelslider({"},
        {"block end before its start", head + ".zelslider({\n<!-- end of wrapper -->\n<div id=\"zq_wrapper\">\n",
         "<!-- end of wrapper"},
        {"title before viewport",
         "<title>\n<meta name=\"viewport\">\n\"css/style.css\">\nbody {background:\n.zelslider({\n", "<title>"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GalleryFixture f;
        // The broken template replaces the plain layout's file in the fixture's private copy, so
        // it has to be written before loadTemplate reads it.
        f.writeRscFile("index-plain.html", c.page);
        try {
            f.writer.page().loadTemplate();
            ADD_FAILURE() << "template accepted";
        } catch (const ZelError &e) {
            EXPECT_TRUE(e.message().contains("index-plain.html")) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(c.missingKey)) << e.message().toStdString();
        }
    }
}

TEST(PageGeneration, InsertLinesAtIndexOrAppends)
{
    QStringList target{"a", "b"};
    insertLines({"x", "y"}, target, 1);
    EXPECT_EQ(target, (QStringList{"a", "x", "y", "b"}));
    // The list has four lines by now, so index 4 is its end and the insertion appends. A negative
    // index does the same, as the next call shows.
    insertLines({"z"}, target, 4);
    EXPECT_EQ(target.last(), "z");
    insertLines({"w"}, target, -1);
    EXPECT_EQ(target.last(), "w");
}
