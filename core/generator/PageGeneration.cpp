/*
 * Builds the gallery's HTML page from a template and writes it to the output folder. MakeIndexHTML
 * copies the template lines, overwrites the key lines, swaps the sample gallery block for one made
 * from the pictures and saves the result. The key positions in FKeyIndex and FKeyImg must already
 * describe FIndexLS. Lines are overwritten before any are removed or inserted, because only the
 * latter shift positions. Demo mode repeats the gallery block once for each transition effect.
 */
#include "generator/ComZelCSS1.h"

#include "base/FileNames.h"
#include "base/Rounding.h"
#include "base/TextFile.h"
#include "generator/PageKeys.h"
#include "picturelist/AttrLine.h"
#include "picturelist/CustomImgLS.h"

namespace {

// Indexed by the controller type, so the order must follow its numbers 0 to 3.
const char *const ControllerNames[] = {"thumb", "num", "dot", "none"};
const QString CrLf = QStringLiteral("\r\n");

QString Tabs(int count)
{
    return QString(count, u'\t');
}

QString BoolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString TwoDecimals(double value)
{
    // QString::number writes a dot in every locale, as script numbers need: 0.8 becomes 0.80.
    return QString::number(value, 'f', 2);
}

// User texts inside attribute values: a quote or markup in a title must not break the page.
QString EscapeAttr(const QString &text)
{
    return text.toHtmlEscaped();
}

QString ControllerName(int controllerType)
{
    if (controllerType < 0 || controllerType > 3)
        return QString();
    return QString::fromLatin1(ControllerNames[controllerType]);
}

QString LinkAnchor(const TUserInfo &user)
{
    // A picture without an address still gets an anchor when it has a topic, since data-topic
    // carries that text. With neither, the empty result tells MakeLIEntry to leave the anchor out.
    if (user.URL.isEmpty()) {
        if (user.Topic.isEmpty())
            return QString();
        return QStringLiteral("<a href=\"#\" data-topic=\"%1\" ></a>").arg(EscapeAttr(user.Topic));
    }
    // One arg call fills all three places in a single pass, so a %3A inside an address is not
    // taken for a placeholder.
    return QStringLiteral("<a href=\"%1\" target=\"%2\" data-topic=\"%3\"></a>")
        .arg(EscapeAttr(user.URL), EscapeAttr(user.Target), EscapeAttr(user.Topic));
}

// Title and description lines are written as the author typed them, so authored markup works.
QString CaptionText(const TUserInfo &user)
{
    QString caption;
    if (!user.Title.isEmpty())
        caption = QStringLiteral("<p class=\"zq_span_h1\">%1</p>").arg(user.Title);
    // Stays empty without title and description, so that MakeLIEntry writes no span.
    if (!user.memoLS.isEmpty()) {
        caption += QStringLiteral("<p class=\"zq_span_content\">");
        for (const QString &line : user.memoLS)
            caption += line + QStringLiteral("<br />");
        caption += QStringLiteral("</p>");
    }
    return caption;
}

} // namespace

QString TComZelCSS1::PageFileName() const
{
    // The name is appended to OutFolder, so it must not bring a path of its own.
    return PlainFileNameOr(HTML, QStringLiteral("index.html"));
}

void TComZelCSS1::InsertLines(const QStringList &source, QStringList &target, int index)
{
    if (index >= 0 && index < target.size()) {
        // Adding i keeps the source order: a, b put into x, y at 1 gives x, a, b, y.
        for (int i = 0; i < source.size(); ++i)
            target.insert(index + i, source[i]);
    } else {
        target.append(source);
    }
}

// Returns either the connected list's own item or the caller's scratch, filled from the attribute
// line. The caller must keep scratch alive while using the result and must not delete the pointer.
const TThumbInfo *TComZelCSS1::PictureAt(int index, TThumbInfo &scratch) const
{
    if (FXEImgLS) {
        if (const PThumbInfo item = FXEImgLS->IdToPInfo(index))
            return item;
    }
    // Without a connected list (or when it is shorter) the picture is read from its attribute line.
    const QStringList fields = SplitAttrLine(AttrLS.value(index));
    scratch.FileName = fields.value(0);
    ApplyAttrFields(fields, scratch);
    return &scratch;
}

void TComZelCSS1::MakeLIEntry(int index, int baseIndent, QString &slideLI, QString &thumbLI) const
{
    TThumbInfo scratch;
    const TUserInfo &user = PictureAt(index, scratch)->user;
    // Picture files are numbered from 1, so index 0 refers to img1.jpg.
    const int n = index + 1;
    // The closing tag lines up with the opening li, which MakeWrapperBlock indents by three
    // levels; the contents sit one level deeper.
    const QString in = CrLf + Tabs(baseIndent + 4);
    const QString out = CrLf + Tabs(baseIndent + 3);

    QString tooltip = user.Title.isEmpty() ? QString() : QStringLiteral("title=\"%1\"").arg(EscapeAttr(user.Title));
    // The thumbnail is finished here with the title as tooltip, before the slide's tooltip may
    // change to the address. The tooltip is filled in last, so a percent sign in a title is not
    // replaced.
    thumbLI = QStringLiteral("<li><img src=\"img/thumb/%1.jpg\" alt=\"%1.jpg\" %2 /></li>").arg(n).arg(tooltip);

    QString anchor = LinkAnchor(user);
    if (user.URL.size() > 5)
        tooltip = QStringLiteral("title=\"%1\"").arg(EscapeAttr(user.URL));
    if (!anchor.isEmpty())
        anchor = in + anchor;
    QString caption = CaptionText(user);
    if (!caption.isEmpty())
        caption = in + QStringLiteral("<span>%1</span>").arg(caption);

    const QString image = QStringLiteral("<img src=\"img/img%1.jpg\" alt=\"img%1.jpg\" %2 />").arg(n).arg(tooltip);
    if (anchor.isEmpty() && caption.isEmpty())
        slideLI = QStringLiteral("<li>") + image + QStringLiteral("</li>");
    else
        slideLI = QStringLiteral("<li>") + anchor + in + image + caption + out + QStringLiteral("</li>");
}

QStringList TComZelCSS1::MakeWrapperBlock(const QString &wrapperId) const
{
    // The demo block nests the gallery inside dl and dt, hence three more levels.
    const int base = DemoMode ? 3 : 0;
    QStringList block;
    auto add = [&](int level, const QString &text) { block.append(Tabs(base + level) + text); };
    QStringList slides, thumbs;
    // The attribute lines set the number of pictures, even with a connected list. A handler in
    // OnMakeLIEntry replaces MakeLIEntry and has to fill both entries.
    for (int i = 0; i < AttrLS.size(); ++i) {
        QString slideLI, thumbLI;
        if (OnMakeLIEntry)
            OnMakeLIEntry(i, slideLI, thumbLI);
        else
            MakeLIEntry(i, base, slideLI, thumbLI);
        slides.append(slideLI);
        thumbs.append(thumbLI);
    }

    add(0, QStringLiteral("<div id=\"%1\">").arg(wrapperId));
    add(1, QStringLiteral("<div class=\"zq_slides\">"));
    add(2, QStringLiteral("<ul>"));
    for (const QString &entry : slides)
        add(3, entry);
    add(2, QStringLiteral("</ul>"));
    add(1, QStringLiteral("</div> <!-- end of slides -->"));
    // Type 3 is the "none" controller, which needs no strip.
    if (ControllerType != 3) {
        add(1, QStringLiteral("<div class=\"zq_thumb\">"));
        add(2, QStringLiteral("<ul>"));
        for (const QString &entry : thumbs)
            add(3, entry);
        add(2, QStringLiteral("</ul>"));
        add(1, QStringLiteral("</div> <!-- end of thumb -->"));
    }
    add(0, QStringLiteral("</div> <!-- end of wrapper -->"));
    return block;
}

QString TComZelCSS1::CommentEffectOption() const
{
    static const char *const motions[] = {"up", "down", "custom", "customl", "customr"};
    // Positions 1 to 5 pick the names in order, so 2 gives "down"; other values give "none".
    const QString motion = CommentPosIndex >= 1 && CommentPosIndex <= 5 ? QString::fromLatin1(motions[CommentPosIndex - 1])
                                                                         : QStringLiteral("none");
    if (ControllerType != 1 && ControllerType != 2)
        return QStringLiteral("cmteffect:'%1' ").arg(motion);
    // Positions 0 to 2 are at the top and higher ones at the bottom; 2 and 5 are left, 1 and 4
    // centred. Position 4 with width 80 gives right:10, bottom:10, centerx:true, ratio:0.80.
    const QString h = CtrlPosition == 2 || CtrlPosition == 5 ? QStringLiteral("left:10") : QStringLiteral("right:10");
    const QString v = CtrlPosition > 2 ? QStringLiteral("bottom:10") : QStringLiteral("top:10");
    const QString x = BoolText(CtrlPosition == 1 || CtrlPosition == 4);
    return QStringLiteral("cmteffect:'%1', controllerpos: {%2, %3, centerx:%4, ratio:%5 }")
        .arg(motion, h, v, x, TwoDecimals(CtrlWidth / 100.0));
}

QString TComZelCSS1::MakeSliderCall(const QString &wrapperId, const QString &effectGroup) const
{
    QString call;
    // The demo text takes the place of the opening call, so wrapper id and effect group are not
    // used. It has to open the option list and one further brace, which the end of this method
    // closes.
    if (DemoMode)
        call = ReadTextLines(FRscFolder + QStringLiteral("index-demo.html")).join(CrLf);
    else
        call = QStringLiteral("  $('div#%1').zelslider({%2 ").arg(wrapperId, effectGroup);

    // Header styles 2 to 4 move the thumbnail titles by 3 more: an offset of 5 becomes 8.
    const int offset = ThumbTitleOffsetY + (ShowZelHeader >= 2 && ShowZelHeader <= 4 ? 3 : 0);
    // Both times are multiplied by 1000 and rounded, so 1.5 is written as 1500. Percentages become
    // fractions: a minimum scale of 50 is written as 0.50.
    const QStringList groups = {
        QStringLiteral("controller:'%1',").arg(ControllerName(ControllerType)),
        QStringLiteral("width:%1, height:%2, ").arg(ImageWidth).arg(ImageHeight),
        QStringLiteral("thumb:{width:%1, height:%2, titleheight:%3}, ").arg(ThumbWidth).arg(ThumbAreaHeight()).arg(ThumbTitleHeight),
        QStringLiteral("showbutton:%1, ").arg(BoolText(ShowButton)),
        QStringLiteral("progress:%1, autohidectrl:%2, ").arg(BoolText(ProgressBar), BoolText(AutoHideCtrl)),
        QStringLiteral("transitduration:%1,").arg(RoundHalfEven(TransitDuration * 1000)),
        QStringLiteral("autoslideshow:%1, slideshow_interval:%2,").arg(BoolText(AutoSlideShow)).arg(RoundHalfEven(SlideshowInterval * 1000)),
        QStringLiteral("thumbborderwidth:%1, thumbbordercolor:'#%2',").arg(ThumbBorderWidth).arg(ThumbBorderColorHex),
        QStringLiteral("showthumbtitle:%1, showbanner:%2, thumbporaloid:%3,").arg(BoolText(ShowThumbTitle), BoolText(ShowTopic), BoolText(ThumbPolaroid)),
        QStringLiteral("thumbtitleoffset:%1,").arg(offset),
        QStringLiteral("responsive:%1, minscale:%2,").arg(BoolText(Responsive), TwoDecimals(MinScale / 100.0)),
        QStringLiteral("mouseflick:%1,").arg(BoolText(MouseEmulateFlick)),
        QStringLiteral("identifier:'%1',").arg(SlideIdentifier),
        QStringLiteral("%1 });").arg(CommentEffectOption()),
    };
    const QString separator = CrLf + Tabs(4);
    for (const QString &group : groups)
        call += separator + group;
    if (DemoMode)
        call += separator + QStringLiteral("}");
    return call;
}

QStringList TComZelCSS1::MakeDemoBlock(const QStringList &galleryBlock) const
{
    QStringList lines{QStringLiteral("<div class=\"zq_gallerydemo\">")};
    for (int j = 0; j < TransitItems.size(); ++j) {
        lines << Tabs(1) + QStringLiteral("<dl>") << Tabs(2) + QStringLiteral("<dt>");
        // Each effect needs its own copy with its own id, as ids must be unique in a page: three
        // effects give zq_wrapper0 to zq_wrapper2. The block must not be empty.
        QStringList block = galleryBlock;
        block[0] = Tabs(3) + QStringLiteral("<div id=\"zq_wrapper%1\" class=\"zq_wrapbase\">").arg(j);
        lines << block;
        lines << Tabs(2) + QStringLiteral("</dt>")
              << Tabs(2) + QStringLiteral("<dd class=\"zq_demoname\">%1</dd>").arg(TransitNames.value(j))
              << Tabs(1) + QStringLiteral("</dl>");
    }
    lines << QStringLiteral("</div>  <!-- end of zq_gallerydemo -->");
    return lines;
}

// The header goes directly before the gallery block and the header template's lines after the
// page background rule. The keys are searched again in the finished page; they are kept local so
// that the object's key positions keep describing its page template.
void TComZelCSS1::InsertPageHeader(QStringList &lines)
{
    std::array<TZelKey, 5> keyIndex = FKeyIndex;
    std::array<TZelKey, 2> keyImg = FKeyImg;
    FindKeysInOrder(lines, IndexKeys, keyIndex);
    FindKeysInOrder(lines, GalleryBlockKeys, keyImg);
    // The heading goes in first. With the background rule higher up in the page, the rule's
    // position found above still holds for the next insertion.
    InsertLines({QStringLiteral("<h1 class=\"zelheader\">%1</h1>").arg(PageTitle)}, lines, keyImg[0].id);
    InsertLines(ReadTextLines(FRscFolder + QStringLiteral("index-header.html")), lines, keyIndex[3].id + 1);
}

void TComZelCSS1::MakeIndexHTML()
{
    // Working on a copy keeps the template and its key positions valid for the next page.
    QStringList page = FIndexLS;
    auto put = [&](int key, const QString &text) { page[FKeyIndex[key].id] = text; };

    // The viewport line is optional in the template, while keys 1 to 4 must have been found. An
    // image width of 640 gives 690 with frame type 2 and 670 otherwise.
    if (FKeyIndex[0].id >= 0)
        put(0, Tabs(1) + QStringLiteral("<meta name=\"viewport\" content=\"width=%1\" />").arg(ImageWidth + (FrameType == 2 ? 50 : 30)));
    put(1, Tabs(1) + QStringLiteral("<title>%1</title>").arg(PageTitle));
    put(2, Tabs(1) + QStringLiteral("<link rel=\"stylesheet\" href=\"css/%1\">").arg(EscapeAttr(StyleSheetName())));
    put(3, Tabs(2) + QStringLiteral("body {background:#%1;}").arg(BackGroundColorHex));
    // An index outside the effect list leaves the effectgrp option out of the call.
    const QString effectGroup = TransitIndex >= 0 && TransitIndex < TransitItems.size()
                                    ? QStringLiteral("effectgrp:['%1'], ").arg(TransitItems[TransitIndex])
                                    : QString();
    const QString wrapperId = QStringLiteral("zq_wrapper%1").arg(SlideIdentifier);
    put(4, MakeSliderCall(wrapperId, effectGroup));

    const int first = FKeyImg[0].id;
    const int last = FKeyImg[1].id;
    // Both marker lines go too, hence the + 1: markers at 20 and 25 remove six lines.
    if (last >= first)
        page.erase(page.begin() + first, page.begin() + last + 1);
    const QStringList block = MakeWrapperBlock(wrapperId);
    if (!DemoMode) {
        InsertLines(block, page, first);
    } else {
        InsertLines(MakeDemoBlock(block), page, first);
        // Inserted after the block, so that the block's position was still right; the link lands
        // directly above the title line.
        page.insert(FKeyIndex[1].id, Tabs(1) + QStringLiteral("<link rel=\"stylesheet\" href=\"css/gallerydemo.css\">"));
    }
    // Comes last, since it searches the finished page for its positions.
    if (ShowZelHeader == 1)
        InsertPageHeader(page);
    // The parts are joined without a separator, so OutFolder must end in one.
    WriteTextLines(OutFolder + PageFileName(), page);
}
