#include "imaging/metadata/PhotoMetadata.h"

#include "base/ByteReader.h"
#include "imaging/metadata/Exif.h"
#include "imaging/metadata/JpegSegments.h"

#include <QStringDecoder>
#include <QXmlStreamReader>
#include <cstring>

namespace {

const QByteArray photoshopSignature("Photoshop 3.0\0", 14);
const QByteArray xmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);
constexpr int iptcResourceId = 0x0404;
constexpr int iptcTag = 0x1C;

// Text fields without a declared encoding: phones and photo managers write UTF-8, older software
// Latin-1; bytes that are not valid UTF-8 can only be the latter.
QString utf8OrLatin1(const QByteArray &bytes)
{
    // Stateless: a sequence cut off at the end is an error, not a start kept for more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

// UTF-16 in little-endian order up to its first NUL character; an odd last byte is dropped.
QString utf16LittleEndian(const QByteArray &bytes)
{
    const ByteReader reader(bytes, ByteOrder::LittleEndian);
    QString text;
    for (qint64 i = 0;; i += 2) {
        const std::optional<quint16> c = reader.u16(i);
        if (!c || *c == 0)
            break;
        text.append(QChar(*c));
    }
    // A surrogate without its partner is no character: it would reach JSON and pages as garbage.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (text.at(i).isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// The payloads of the segments with marker that start with signature, each without it.
QList<QByteArray> signedPayloads(const QByteArray &head, int marker, const QByteArray &signature)
{
    QList<QByteArray> payloads;
    for (const JpegSegment &s : jpegSegments(head)) {
        if (s.marker == marker && s.length >= signature.size()
            && std::memcmp(head.constData() + s.offset, signature.constData(), size_t(signature.size())) == 0)
            payloads.append(head.mid(qsizetype(s.offset + signature.size()), qsizetype(s.length - signature.size())));
    }
    return payloads;
}

// head: a JPEG file's first bytes.
void readExifTexts(const QByteArray &head, PhotoTexts &texts)
{
    const ExifData exif = exifOfBytes(head).value_or(ExifData());
    texts.description = utf8OrLatin1(exif.description);
    texts.xpTitle = utf16LittleEndian(exif.xpTitle);
}

// The 2:120 caption of an IPTC record list, decoded as its 1:90 dataset declares (UTF-8 when it
// holds the ISO 2022 escape for UTF-8, else as an undeclared text). Each dataset: the tag byte, the
// record and dataset numbers, a 16-bit length and the value.
QString iptcCaption(const QByteArray &iptc)
{
    static const QByteArray utf8Escape("\x1B%G");
    const ByteReader reader(iptc, ByteOrder::BigEndian);
    QByteArray caption;
    bool utf8 = false;
    for (qint64 pos = 0; reader.u8(pos) == iptcTag;) {
        const std::optional<quint16> length = reader.u16(pos + 3);
        // Lengths with the top bit set introduce the extended form, used only for large binary data.
        if (!length || *length & 0x8000 || !reader.contains(pos + 5, *length))
            break;
        const int record = reader.u8(pos + 1).value_or(0);
        const int dataset = reader.u8(pos + 2).value_or(0);
        const QByteArray value = iptc.mid(pos + 5, *length);
        if (record == 1 && dataset == 90)
            utf8 = value == utf8Escape;
        else if (record == 2 && dataset == 120 && caption.isEmpty())
            caption = value;
        pos += 5 + *length;
    }
    return utf8 ? QString::fromUtf8(caption) : utf8OrLatin1(caption);
}

// The IPTC block among the image resources of a Photoshop block: "8BIM", a 16-bit identifier, a
// name as a Pascal string padded to an even length, a 32-bit size and the data padded likewise.
QByteArray iptcResource(const QByteArray &resources)
{
    const ByteReader reader(resources, ByteOrder::BigEndian);
    qint64 pos = 0;
    while (reader.contains(pos, 8) && resources.mid(pos, 4) == "8BIM") {
        const int id = reader.u16(pos + 4).value_or(0);
        const qint64 sizeAt = pos + 6 + ((reader.u8(pos + 6).value_or(0) + 2) & ~1);
        const std::optional<quint32> size = reader.u32(sizeAt);
        if (!size || !reader.contains(sizeAt + 4, *size))
            break;
        if (id == iptcResourceId)
            return resources.mid(sizeAt + 4, *size);
        pos = sizeAt + 4 + *size + (*size & 1);
    }
    return {};
}

// The text of a language alternative (rdf:Alt of rdf:li with xml:lang) whose start element xml has
// just read.
QString languageAlternative(QXmlStreamReader &xml)
{
    static const QString rdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");
    QString first;
    for (int depth = 1; depth > 0 && !xml.atEnd();) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.namespaceUri() != rdf || xml.name() != u"li") {
            ++depth;
            continue;
        }
        const bool isDefault = xml.attributes().value(QLatin1String("xml:lang")) == u"x-default";
        const QString text = xml.readElementText(QXmlStreamReader::SkipChildElements);
        if (isDefault && !text.trimmed().isEmpty())
            return text;
        if (first.trimmed().isEmpty())
            first = text;
    }
    return first;
}

QString xmpTitle(const QByteArray &packet)
{
    static const QString dc = QStringLiteral("http://purl.org/dc/elements/1.1/");
    QXmlStreamReader xml(packet);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.namespaceUri() == dc && xml.name() == u"title")
            return languageAlternative(xml);
    }
    return {};
}

// A TIFF block as PNG and WebP keep it, read by the EXIF reader of JPEG files: it goes into the
// APP1 segment of a JPEG start, as far as one segment can hold it. That reader loads eight bytes
// more than the block from behind it (in a JPEG file the picture follows), so an end marker and
// padding follow the segment.
void readTiffTexts(QByteArray tiff, PhotoTexts &texts)
{
    if (tiff.startsWith(QByteArray("Exif\0\0", 6))) // some WebP writers keep the JPEG signature
        tiff.remove(0, 6);
    tiff = QByteArray("Exif\0\0", 6) + tiff.left(0xFFFF - 2 - 6);
    const qsizetype length = tiff.size() + 2;
    readExifTexts(QByteArray("\xFF\xD8\xFF\xE1", 4) + char(length >> 8) + char(length & 0xFF) + tiff
                      + QByteArray("\xFF\xD9\0\0\0\0\0\0", 8),
                  texts);
}

PhotoTexts jpegTexts(const QByteArray &head)
{
    PhotoTexts texts;
    readExifTexts(head, texts);
    // Photoshop splits resources too large for one segment over several; joined they read as one.
    texts.iptcCaption = iptcCaption(iptcResource(signedPayloads(head, jpegmarker::app13, photoshopSignature).join()));
    for (const QByteArray &packet : signedPayloads(head, jpegmarker::app1, xmpSignature)) {
        texts.xmpTitle = xmpTitle(packet);
        if (!texts.xmpTitle.isEmpty())
            break;
    }
    return texts;
}

// PNG chunks: a 32-bit big-endian length, a type, the data and a CRC. The XMP packet is an iTXt
// chunk: keyword, NUL, compression flag and method, language, NUL, translated keyword, NUL, text.
PhotoTexts pngTexts(const QByteArray &head)
{
    static const QByteArray xmpKeyword("XML:com.adobe.xmp\0\0\0", 20);
    const ByteReader reader(head, ByteOrder::BigEndian);
    PhotoTexts texts;
    for (qint64 pos = 8;;) {
        const std::optional<quint32> length = reader.u32(pos);
        if (!length || !reader.contains(pos + 8, qint64(*length) + 4))
            break;
        const QByteArray type = head.mid(pos + 4, 4);
        const QByteArray data = head.mid(pos + 8, *length);
        if (type == "eXIf")
            readTiffTexts(data, texts);
        else if (type == "iTXt" && data.startsWith(xmpKeyword)) {
            const qsizetype language = data.indexOf('\0', xmpKeyword.size());
            const qsizetype translated = language < 0 ? -1 : data.indexOf('\0', language + 1);
            if (translated >= 0)
                texts.xmpTitle = xmpTitle(data.mid(translated + 1));
        }
        pos += 12 + qint64(*length);
    }
    return texts;
}

// WebP: "RIFF", a size, "WEBP", then chunks of a type, a 32-bit little-endian size and the data,
// padded to an even length.
PhotoTexts webpTexts(const QByteArray &head)
{
    const ByteReader reader(head, ByteOrder::LittleEndian);
    PhotoTexts texts;
    for (qint64 pos = 12;;) {
        const std::optional<quint32> size = reader.u32(pos + 4);
        if (!size || !reader.contains(pos + 8, *size))
            break;
        const QByteArray type = head.mid(pos, 4);
        const QByteArray data = head.mid(pos + 8, *size);
        if (type == "EXIF")
            readTiffTexts(data, texts);
        else if (type == "XMP ")
            texts.xmpTitle = xmpTitle(data);
        pos += 8 + qint64(*size) + (*size & 1);
    }
    return texts;
}

} // namespace

PhotoTexts photoTexts(const QByteArray &head)
{
    if (head.startsWith("\xFF\xD8"))
        return jpegTexts(head);
    if (head.startsWith("\x89PNG\r\n\x1A\n"))
        return pngTexts(head);
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return webpTexts(head);
    return {};
}
