/*
 * Checks how a photo gets its caption and title, using pictures and metadata blocks built byte by
 * byte in memory. The helpers make EXIF, IPTC and XMP segments, which are spliced into a small
 * JPEG; photoTexts then pulls out the separate fields and photoCaption picks one of them. Further
 * tests put the same blocks into PNG and WebP chunks, cut or falsify them, and try file names as
 * the fallback title. Tests of choice and decoding look at the final caption, while tests of
 * containers and damage look at the single fields, because a winning field would hide the others.
 */
#include "imaging/metadata/PhotoCaption.h"
#include "TestPictures.h"
#include "imaging/codecs/JpegCodec.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr quint16 imageDescription = 0x010E;
constexpr quint16 xpTitleTag = 0x9C9B;

// Writes the low byte of each code unit first and ends with a zero unit. "Q" becomes 51 00 00 00,
// four bytes, which is just what fits into a TIFF entry without an offset. A character outside the
// basic plane takes two units, so its surrogates are written one after the other.
QByteArray utf16le(const QString &text)
{
    QByteArray bytes;
    for (const QChar c : text + QChar(0)) {
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    return bytes;
}

// Goes from the highest wanted byte down, so bigEndian(3, 4) gives 00 00 00 03. Bits above the
// n-th byte are dropped, so the value has to fit.
QByteArray bigEndian(quint32 v, int n)
{
    QByteArray bytes;
    for (int i = n - 1; i >= 0; --i)
        bytes.append(char(v >> (8 * i)));
    return bytes;
}

// An APP1 "Exif" segment with ImageDescription (as raw bytes) and XPTitle in IFD0; empty texts are
// left out. The XP title is a BYTE array, as Windows writes it.
QByteArray exifTexts(const QByteArray &description, const QString &xpTitle = {})
{
    // The checks below ask for null, not for empty: a description of 20 NUL bytes is not null and
    // still gets its tag, which the tests of blank fields need.
    const TiffBuilder t(false);
    std::vector<TiffEntry> ifd0;
    if (!description.isNull())
        ifd0.push_back(t.asciiTag(imageDescription, description));
    if (!xpTitle.isNull()) {
        const QByteArray bytes = utf16le(xpTitle);
        // The count is in bytes and includes the terminator: "XP title" has 8 letters, so 9 units
        // and a count of 18.
        ifd0.push_back({xpTitleTag, 1, quint32(bytes.size()), bytes});
    }
    return exifSegment(t.build(ifd0));
}

// Lays out marker, record, dataset, two length bytes and the value: "object name" in dataset 2:5
// becomes 1C 02 05 00 0B and 11 bytes of text. The top bit of the length marks the extended form,
// so a value here must stay below 32768 bytes.
QByteArray iptcDataset(int record, int dataset, const QByteArray &value)
{
    return QByteArray(1, '\x1C') + char(record) + char(dataset) + bigEndian(quint32(value.size()), 2) + value;
}

// A Photoshop APP13 segment holding one IPTC resource (0x0404) behind another resource with a
// name, so that the walk over names, sizes and padding is exercised.
QByteArray photoshopSegment(const QByteArray &iptc)
{
    // Name and data are each padded to an even length. The length byte and "abc" make 4 bytes and
    // need no padding, while the 3 bytes "xyz" get one NUL that their size does not count. The
    // name literal is split because "\x03abc" would be read as one long hex escape.
    const QByteArray other = QByteArray("8BIM") + bigEndian(0x03ED, 2)
                             + "\x03"
                               "abc"
                             + bigEndian(3, 4) + "xyz" + '\0';
    // The two NULs are an empty name: a length of zero and its padding byte. The size field gives
    // the unpadded length, so a reader has to round it up to find the next resource.
    const QByteArray resource = QByteArray("8BIM") + bigEndian(0x0404, 2) + QByteArray(2, '\0')
                                + bigEndian(quint32(iptc.size()), 4) + iptc + QByteArray(iptc.size() % 2, '\0');
    // The explicit 14 keeps the NUL that ends the signature; without it the literal would stop
    // after 13 characters.
    return jpegSegment(0xED, QByteArray("Photoshop 3.0\0", 14) + other + resource);
}

// Dataset 1:90 with ESC % G declares the text to be UTF-8. The object name stands before the
// caption, so a reader that takes the first dataset of record 2 gets the wrong text.
QByteArray iptcCaption(const QByteArray &caption, bool declareUtf8)
{
    return photoshopSegment((declareUtf8 ? iptcDataset(1, 90, "\x1B%G") : QByteArray())
                            + iptcDataset(2, 5, "object name") + iptcDataset(2, 120, caption));
}

// An APP1 XMP segment whose dc:title holds the given rdf:li elements.
QByteArray xmpTitle(const QString &items)
{
    // The description comes first and has an x-default item of its own, so looking for rdf:li
    // without minding its parent would return "not the title".
    const QString packet =
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
        "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">"
        "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">not the title</rdf:li></rdf:Alt></dc:description>"
        "<dc:title><rdf:Alt>"
        + items + "</rdf:Alt></dc:title></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>";
    // The signature is 28 characters and a NUL, 29 bytes. The PNG and WebP test cuts off the same
    // 29 to get at the bare packet.
    return jpegSegment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + packet.toUtf8());
}

QByteArray smallJpeg()
{
    // Encoded once and then shared, since a photo is built for nearly every row of the tables.
    static const QByteArray jpeg = encodeJpeg(randomPicture(17, 11, 3), 80);
    return jpeg;
}

QByteArray photoWith(const QByteArray &segments)
{
    return insertAfterStart(smallJpeg(), segments);
}

// A photo with these metadata segments and the caption expected of it.
struct CaptionCase {
    const char *what;
    QByteArray segments;
    QString caption;
};

// Taking the array by reference lets the compiler deduce its length, so the tables need no count.
// A failed row is named by its trace and the rows after it still run.
template <size_t N> void expectCaptions(const CaptionCase (&cases)[N])
{
    for (const CaptionCase &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(photoCaption(photoTexts(photoWith(c.segments))), c.caption);
    }
}

} // namespace

TEST(PhotoCaption, EachKindOfMetadataIsReadAndDecoded)
{
    // The byte E9 at the end of "Caf\xE9" would open a longer UTF-8 sequence that never comes, so
    // the text is expected as Latin-1. A proper surrogate pair survives, while the lone D800 turns
    // into the replacement character. In the line break case whole runs shrink to one space and
    // the ends are trimmed: CR, LF and tab together give a single space.
    const CaptionCase cases[] = {
        {"EXIF ImageDescription", exifTexts("Harbour at dawn"), "Harbour at dawn"},
        {"an ImageDescription in UTF-8", exifTexts("Caf\xC3\xA9 Z\xC3\xBCrich"), QStringLiteral("Café Zürich")},
        {"an ImageDescription in Latin-1", exifTexts("Caf\xE9"), QStringLiteral("Café")},
        {"an XP title in UTF-16", exifTexts({}, QStringLiteral("東京タワー")), QStringLiteral("東京タワー")},
        {"a one-letter XP title kept inside its entry", exifTexts({}, "Q"), "Q"},
        {"an XP title with a surrogate pair and a lone one",
         exifTexts({}, QString::fromUtf16(u"\U0001F600 a") + QChar(0xD800) + u'b'),
         QString::fromUtf16(u"\U0001F600 a") + QChar(QChar::ReplacementCharacter) + u'b'},
        {"an IPTC caption declared UTF-8", iptcCaption("\xC3\x85land", true), QStringLiteral("Åland")},
        {"an IPTC caption without a declaration, in Latin-1", iptcCaption("M\xFCnchen", false),
         QStringLiteral("München")},
        {"an XMP title: x-default before other languages",
         xmpTitle("<rdf:li xml:lang=\"de\">Hafen</rdf:li><rdf:li xml:lang=\"x-default\">Harbour</rdf:li>"), "Harbour"},
        {"an XMP title without x-default: the first language",
         xmpTitle("<rdf:li xml:lang=\"de\">Hafen</rdf:li><rdf:li xml:lang=\"fr\">Port</rdf:li>"), "Hafen"},
        {"an XMP title with escaped markup comes back as text",
         xmpTitle("<rdf:li xml:lang=\"x-default\">&lt;b&gt;Tom &amp; Jerry</rdf:li>"), "<b>Tom & Jerry"},
        {"line breaks, tabs and the list's field separator become single spaces",
         exifTexts("  Line one\r\n\tLine two\x19 "), "Line one Line two"},
        {"nothing", exifTexts({}), ""},
    };
    expectCaptions(cases);
}

// Pins the order description, XP title, IPTC caption, XMP title. Each row makes the earlier fields
// blank or boilerplate and expects the next one with real words; if none has any, the caption is
// empty.
TEST(PhotoCaption, TheFirstFieldThatSaysSomethingWinsAndBoilerplateSaysNothing)
{
    const QByteArray xp = exifTexts({}, "XP title");
    const QByteArray iptc = iptcCaption("IPTC caption", true);
    const QByteArray xmp = xmpTitle("<rdf:li xml:lang=\"x-default\">XMP title</rdf:li>");
    const CaptionCase cases[] = {
        {"the description before all others", exifTexts("Description", "XP title") + iptc + xmp, "Description"},
        {"a camera's boilerplate gives way to the XP title", exifTexts("OLYMPUS DIGITAL CAMERA", "XP title") + iptc,
         "XP title"},
        {"boilerplate in any case, space-padded", exifTexts("  sony dsc   ") + iptc + xmp, "IPTC caption"},
        {"a blank description and XP title", exifTexts(QByteArray(31, ' '), "   ") + iptc, "IPTC caption"},
        {"a NUL-filled description", exifTexts(QByteArray(20, '\0')) + xmp, "XMP title"},
        {"placeholders of photo programs", exifTexts("Untitled", "default") + iptcCaption("DCIM", false) + xmp,
         "XMP title"},
        {"punctuation only says nothing", exifTexts("...") + xmp, "XMP title"},
        {"boilerplate everywhere", exifTexts("SONY DSC", "Image") + iptcCaption("Untitled", true), ""},
    };
    expectCaptions(cases);
    EXPECT_EQ(captionText("OLYMPUS DIGITAL CAMERA at the lake"), "OLYMPUS DIGITAL CAMERA at the lake")
        << "only a whole field is boilerplate";
}

TEST(PhotoCaption, PngAndWebpKeepExifAndXmpInTheirChunks)
{
    // This is the bare TIFF block: the PNG chunk holds it as it is, while one WebP case puts the
    // six signature bytes known from JPEG in front of it.
    const QByteArray tiff = TiffBuilder(false).build({TiffBuilder(false).asciiTag(imageDescription, "From EXIF")});
    // The XMP packet of an APP1 segment, without the segment's marker, length and signature.
    const QByteArray xmp = xmpTitle("<rdf:li xml:lang=\"x-default\">From XMP</rdf:li>").mid(4 + 29);
    // The CRC is left at zero, so the cases that expect text also rely on the reader not checking
    // it.
    const auto pngChunk = [](const QByteArray &type, const QByteArray &data) {
        return bigEndian(quint32(data.size()), 4) + type + data + QByteArray(4, '\0');
    };
    // Sizes are little-endian here, unlike in PNG. An odd chunk gets one padding byte that its
    // size does not include.
    const auto webpChunk = [](const QByteArray &type, const QByteArray &data) {
        const quint32 n = quint32(data.size());
        return type + char(n) + char(n >> 8) + char(n >> 16) + char(n >> 24) + data + QByteArray(n % 2, '\0');
    };
    const QByteArray png("\x89PNG\r\n\x1A\n", 8);
    const QByteArray header = pngChunk("IHDR", bigEndian(1, 4) + bigEndian(1, 4) + QByteArray("\x08\x02\0\0\0", 5));
    // The 22 bytes are the keyword of 17 characters with its NUL, the compression flag, the
    // method, and two empty strings for language and translated keyword. The packet starts right
    // behind them.
    const QByteArray pngXmp = pngChunk("iTXt", QByteArray("XML:com.adobe.xmp\0\0\0\0\0", 22) + xmp);
    // The RIFF size stays zero, so the cases expecting text need a reader that walks the chunks
    // without relying on that field.
    const QByteArray webp = QByteArray("RIFF\0\0\0\0WEBP", 12) + webpChunk("VP8X", QByteArray(10, '\0'));
    struct Case {
        const char *what;
        QByteArray file;
        QString description;
        QString xmpTitle;
    };
    // The compressed case only sets the flag byte to 1 and leaves the packet readable. A reader
    // that ignored the flag would return "From XMP" and fail. In the last case the chunk is cut to
    // 40 bytes while its size field still gives the full length.
    const Case cases[] = {
        {"PNG with eXIf and XMP", png + header + pngChunk("eXIf", tiff) + pngXmp, "From EXIF", "From XMP"},
        {"PNG with a compressed XMP chunk, not read",
         png + header + pngChunk("iTXt", QByteArray("XML:com.adobe.xmp\0\x01\0\0\0", 22) + xmp), "", ""},
        {"WebP with EXIF (with the JPEG signature) and XMP",
         webp + webpChunk("EXIF", QByteArray("Exif\0\0", 6) + tiff) + webpChunk("XMP ", xmp + "x"), "From EXIF",
         "From XMP"},
        {"WebP with a chunk longer than the file", webp + webpChunk("EXIF", tiff).left(40), "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both fields are compared, since photoCaption would return the EXIF text and never show
        // whether the XMP was read.
        const PhotoTexts texts = photoTexts(c.file);
        EXPECT_EQ(texts.description, c.description);
        EXPECT_EQ(texts.xmpTitle, c.xmpTitle);
    }
}

TEST(PhotoCaption, DamagedOrHostileBlocksGiveWhatWasReadBeforeTheDamage)
{
    const QByteArray all = exifTexts("Description", "XP title") + iptcCaption("IPTC caption", true)
                           + xmpTitle("<rdf:li xml:lang=\"x-default\">XMP title</rdf:li>");
    const QByteArray photo = photoWith(all);
    // Every cut through the metadata: no read beyond the bytes (the sanitizers watch), nothing made up.
    for (qsizetype cut = 0; cut <= all.size() + 2; ++cut) {
        // The bound adds 2 for the JPEG start marker in front of the metadata, so the last cut
        // ends exactly behind the last segment. A field may be missing or whole, but a part such
        // as "Descr" fails.
        const PhotoTexts texts = photoTexts(photo.left(cut));
        for (const QString &text : {texts.description, texts.xpTitle, texts.iptcCaption, texts.xmpTitle})
            ASSERT_TRUE(text.isEmpty()
                        || QStringList({"Description", "XP title", "IPTC caption", "XMP title"}).contains(text))
                << "cut at " << cut << ": " << text.toStdString();
    }
    // Without this check the loop above would also pass if nothing were ever read.
    const PhotoTexts whole = photoTexts(photo);
    EXPECT_EQ(QStringList({whole.description, whole.xpTitle, whole.iptcCaption, whole.xmpTitle}),
              QStringList({"Description", "XP title", "IPTC caption", "XMP title"}));

    const QByteArray photoshop("Photoshop 3.0\0", 14);
    const QByteArray caption = iptcDataset(2, 120, "caption");
    struct Case {
        const char *what;
        QByteArray segment;
    };
    // The resource size FFFFFFF0 would wrap if an offset were added in 32 bits: plus 0x20 it
    // becomes 0x10 and looks valid. The cut dataset promises 7 bytes and has 4. The nested
    // entities multiply to 16 x 16 x 16 x 4 = 16384 copies of the first one's text.
    const Case cases[] = {
        {"a resource size beyond the block",
         jpegSegment(0xED, photoshop + "8BIM\x04\x04" + QByteArray(2, '\0') + bigEndian(0xFFFFFFF0, 4) + caption)},
        {"a resource name longer than the block", jpegSegment(0xED, photoshop
                                                                        + "8BIM\x04\x04\xFF"
                                                                          "abc")},
        {"a dataset length beyond the resource", photoshopSegment(iptcDataset(2, 120, "caption").left(9))},
        {"an extended dataset length",
         photoshopSegment(QByteArray("\x1C\x02\x78\x80\x04") + bigEndian(7, 4) + "caption")},
        {"an XP title whose count runs past the block",
         exifSegment(TiffBuilder(false).build({{xpTitleTag, 1, 4000, utf16le("XP title").chopped(2) + "\x41\x00"}}))},
        {"an XP title whose offset points far outside the block",
         exifSegment(TiffBuilder(false).build({{xpTitleTag, 1, 64, TiffBuilder(false).longBytes(0x7FFFFFF0)}}))},
        {"an XMP packet expanding entities without end",
         jpegSegment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29)
                               + "<!DOCTYPE x [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
                                 "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                                 "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                                 "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"
                                 "<title xmlns=\"http://purl.org/dc/elements/1.1/\"><li "
                                 "xmlns=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">&d;&d;&d;&d;</li></title>")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const PhotoTexts texts = photoTexts(photoWith(c.segment));
        // The damaged field must come back empty, not shortened. For the entity packet the size
        // limit below is what counts: full expansion would go far beyond it.
        EXPECT_TRUE(texts.iptcCaption.isEmpty() && texts.xpTitle.isEmpty());
        EXPECT_LT(texts.xmpTitle.size(), 100000);
    }
}

TEST(PhotoCaption, FileNamesAreTidiedAndCameraNumberingGivesNoTitle)
{
    struct Case {
        const char *name;
        const char *title;
    };
    // Directory and last extension go, underscores and hyphens become spaces, and runs of spaces
    // shrink to one, but inner dots stay. A name is dropped only if all of it is camera numbering:
    // "IMG_1234 (2)" gives nothing, "IMG of the cat" is kept, and "P1" is too short to count as
    // numbering where "P1010001" does.
    const Case cases[] = {
        {"/photos/my_trip-to--Paris.jpg", "my trip to Paris"},
        {"Sunset.at.sea.jpeg", "Sunset.at.sea"},
        {"  spaced   out _.png", "spaced out"},
        {"Photo1.jpg", "Photo1"},
        {"IMG of the cat.jpg", "IMG of the cat"},
        {"2023 Paris.jpg", "2023 Paris"},
        {"P1.jpg", "P1"},
        {"IMG_1234.JPG", ""},
        {"IMG_1234 (2).jpg", ""},
        {"IMG_1234-edited.jpg", ""},
        {"IMG_20230101_123456_HDR.jpg", ""},
        {"_MG_0042.jpg", ""},
        {"DSC01234.jpg", ""},
        {"DSCN0001.jpg", ""},
        {"DSCF0001~2.jpg", ""},
        {"_DSC0001.jpg", ""},
        {"P1010001.JPG", ""},
        {"PA150023.JPG", ""},
        {"PXL_20230101_123456789.MP.jpg", ""},
        {"PXL_20230101_123456789.PORTRAIT.jpg", ""},
        {"20230101_123456.jpg", ""},
        {"100_0001.jpg", ""},
        {"GOPR0123.jpg", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tidiedFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.title));
    }
}

TEST(PhotoCaption, APhotosTitleIsItsCaptionElseItsTidiedName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *name;
        QByteArray bytes;
        const char *title;
    };
    // The rows go through the fallbacks: a caption wins over the name, boilerplate gives way to
    // the tidied name, and if the name is numbering too the title is empty. The PNG is only a
    // signature without chunks, which must lead to the name and not to an error.
    const Case cases[] = {
        {"IMG_0001.jpg", photoWith(exifTexts("At the lake")), "At the lake"},
        {"evening_walk.jpg", photoWith(exifTexts("OLYMPUS DIGITAL CAMERA")), "evening walk"},
        {"IMG_0002.jpg", photoWith(exifTexts("SONY DSC")), ""},
        {"not-a-jpeg.png", QByteArray("\x89PNG\r\n\x1A\n", 8), "not a jpeg"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(photoTitle(writeTempFile(dir.path(), c.name, c.bytes)), c.title);
    }
    EXPECT_EQ(photoTitle(dir.filePath("gone_away.jpg")), "gone away") << "a missing file keeps its name";
}
