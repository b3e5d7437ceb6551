#include "imaging/PhotoMetadata.h"

#include "imaging/Exif.h"
#include "imaging/JpegSegments.h"

#include <QBuffer>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <cstring>

namespace {

const QByteArray photoshopSignature("Photoshop 3.0\0", 14);
const QByteArray xmpSignature("http://ns.adobe.com/xap/1.0/\0", 29);
constexpr int kIptcResource = 0x0404;
constexpr int kIptcTag = 0x1C;

int byteAt(const QByteArray &b, qsizetype i)
{
    return static_cast<quint8>(b[i]);
}

quint32 bigEndian(const QByteArray &b, qsizetype pos, int n)
{
    quint32 v = 0;
    for (int i = 0; i < n; ++i)
        v = v << 8 | static_cast<quint32>(byteAt(b, pos + i));
    return v;
}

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
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const char16_t c = static_cast<char16_t>(byteAt(bytes, i) | byteAt(bytes, i + 1) << 8);
        if (c == 0)
            break;
        text.append(QChar(c));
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

void readExifTexts(const QByteArray &head, PhotoTexts &texts)
{
    QBuffer device;
    device.setData(head);
    device.open(QIODevice::ReadOnly);
    ExifInfo info;
    initExifInfo(info);
    readExifFromDevice(device, info);
    texts.description = utf8OrLatin1(info.record.description);
    texts.xpTitle = utf16LittleEndian(info.record.xpTitle);
}

// The 2:120 caption of an IPTC record list, decoded as its 1:90 dataset declares (UTF-8 when it
// holds the ISO 2022 escape for UTF-8, else as an undeclared text).
QString iptcCaption(const QByteArray &iptc)
{
    static const QByteArray utf8Escape("\x1B%G");
    QByteArray caption;
    bool utf8 = false;
    for (qsizetype pos = 0; pos + 5 <= iptc.size() && byteAt(iptc, pos) == kIptcTag;) {
        const int record = byteAt(iptc, pos + 1);
        const int dataset = byteAt(iptc, pos + 2);
        const qsizetype length = qsizetype(bigEndian(iptc, pos + 3, 2));
        // Lengths with the top bit set introduce the extended form, used only for large binary data.
        if (length & 0x8000 || length > iptc.size() - pos - 5)
            break;
        const QByteArray value = iptc.mid(pos + 5, length);
        if (record == 1 && dataset == 90)
            utf8 = value == utf8Escape;
        else if (record == 2 && dataset == 120 && caption.isEmpty())
            caption = value;
        pos += 5 + length;
    }
    return utf8 ? QString::fromUtf8(caption) : utf8OrLatin1(caption);
}

// The IPTC block among the image resources of a Photoshop block: "8BIM", a 16-bit identifier, a
// name as a Pascal string padded to an even length, a 32-bit size and the data padded likewise.
QByteArray iptcResource(const QByteArray &resources)
{
    qsizetype pos = 0;
    while (pos + 8 <= resources.size() && resources.mid(pos, 4) == "8BIM") {
        const int id = int(bigEndian(resources, pos + 4, 2));
        const qsizetype sizeAt = pos + 6 + ((byteAt(resources, pos + 6) + 2) & ~1);
        if (sizeAt + 4 > resources.size())
            break;
        const qsizetype size = qsizetype(bigEndian(resources, sizeAt, 4));
        if (size > resources.size() - sizeAt - 4)
            break;
        if (id == kIptcResource)
            return resources.mid(sizeAt + 4, size);
        pos = sizeAt + 4 + size + (size & 1);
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

} // namespace

PhotoTexts jpegPhotoTexts(const QByteArray &head)
{
    PhotoTexts texts;
    readExifTexts(head, texts);
    // Photoshop splits resources too large for one segment over several; joined they read as one.
    texts.iptcCaption = iptcCaption(iptcResource(signedPayloads(head, jpegmarker::kApp13, photoshopSignature).join()));
    for (const QByteArray &packet : signedPayloads(head, jpegmarker::kApp1, xmpSignature)) {
        texts.xmpTitle = xmpTitle(packet);
        if (!texts.xmpTitle.isEmpty())
            break;
    }
    return texts;
}
