/*
 * Saves gallery settings as a tagged binary stream and reads them back. Both directions go through
 * the published properties: after a header and the class and object names comes a record of name
 * and tagged value per property, closed by Null tags. Errors gain context on the way out: a value
 * error becomes a ZelError with the property's path, and loadFromFile adds the file name.
 * isUpdated compares the stream with the file byte by byte, so a change in how values are written
 * makes existing files count as changed.
 */
#include "base/RegularFile.h"
#include "generator/GallerySettings.h"

#include "base/AtomicFile.h"
#include "base/ZelError.h"
#include "generator/ColorIdents.h"
#include "generator/ObjectStream.h"
#include "generator/PublishedProperties.h"

#include <QFileInfo>

namespace {

// The length is given because the text contains zero bytes, at which a plain C string would end.
const QByteArray resourceHeader("\xFF\x0A\x00TCOMZELCSS1\x00\x30\x10", 17);
const QByteArray signature("TPF0");
const QString className = QStringLiteral("TComZelCSS1");
// The 17 bytes of resourceHeader and the 4 of the size field.
constexpr int headerSize = 21;
// Far above any real project (thousands of pictures with descriptions); refuses absurd files
// before reading them into memory, and bounds what a list can make of them.
constexpr qint64 maxProjectFileSize = 64 * 1024 * 1024;
constexpr int maxListLines = 100000;
constexpr int maxLineLength = 1024 * 1024;

// Empty texts and lists, a zero Position and a zero Real are left out; Integer, Color and Boolean
// are written whatever their value. When loading, a property left out keeps the value the object
// already has.
void writeProperty(ObjectStreamWriter &out, const GallerySettings &object, const PublishedProperty &p)
{
    const QString name = QString::fromLatin1(p.name);
    switch (p.kind) {
    case PropertyKind::Text:
        if (const QString &text = p.of<QString>(object); !text.isEmpty()) {
            out.writeShortText(name);
            out.writeString(text);
        }
        return;
    case PropertyKind::Integer:
    case PropertyKind::Position:
        if (const int value = p.integer(object); value != 0 || p.kind == PropertyKind::Integer) {
            out.writeShortText(name);
            out.writeInteger(value);
        }
        return;
    case PropertyKind::Color: {
        out.writeShortText(name);
        const int value = p.integer(object);
        // A colour with an identifier is stored by name, any other as a number; readColorValue
        // takes both.
        if (const auto ident = colorToIdent(value))
            out.writeIdent(*ident);
        else
            out.writeInteger(value);
        return;
    }
    case PropertyKind::Boolean:
        out.writeShortText(name);
        out.writeBoolean(p.of<bool>(object));
        return;
    case PropertyKind::Real:
        if (const double value = p.of<double>(object); value != 0) {
            out.writeShortText(name);
            out.writeExtended(value);
        }
        return;
    case PropertyKind::Lines:
        if (const QStringList &lines = p.of<QStringList>(object); !lines.isEmpty()) {
            // The lines are stored as the list's member "Strings", the path resolvePath expects,
            // and end at the Null tag, so no count is written.
            out.writeShortText(name + QStringLiteral(".Strings"));
            out.writeByte(ValueTag::List);
            for (const QString &line : lines)
                out.writeString(line);
            out.writeByte(ValueTag::Null);
        }
        return;
    }
}

// An error inside one property record; the record reader adds the property path.
struct PropertyError {
    QString text;
};

PropertyError invalidValue()
{
    return {QStringLiteral("プロパティ値が無効です")};
}

PropertyError missingProperty(const QString &name)
{
    return {QStringLiteral("プロパティ %1 が存在しません").arg(name)};
}

bool readBooleanValue(ObjectStreamReader &in, std::uint8_t tag)
{
    if (tag == ValueTag::False || tag == ValueTag::True)
        return tag == ValueTag::True;
    if (tag == ValueTag::Ident) {
        const QString ident = in.readShortText();
        if (ident.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (ident.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    throw invalidValue();
}

int readColorValue(ObjectStreamReader &in, std::uint8_t tag)
{
    if (ObjectStreamReader::isIntegerTag(tag))
        return in.readIntegerPayload(tag);
    if (tag == ValueTag::Ident) {
        if (const auto color = identToColor(in.readShortText()))
            return *color;
    }
    throw invalidValue();
}

QStringList readLinesValue(ObjectStreamReader &in, std::uint8_t tag)
{
    if (tag != ValueTag::List)
        throw invalidValue();
    QStringList lines;
    for (std::uint8_t item = in.readByte(); item != ValueTag::Null; item = in.readByte()) {
        if (!ObjectStreamReader::isStringTag(item))
            throw invalidValue();
        // Tested before the next line is read: 100000 lines pass, and one more is an error.
        if (lines.size() == maxListLines)
            throw PropertyError{QStringLiteral("more than %1 lines").arg(maxListLines)};
        lines.append(in.readStringPayload(item));
        if (lines.last().size() > maxLineLength)
            throw PropertyError{QStringLiteral("a line longer than %1 characters").arg(maxLineLength)};
    }
    return lines;
}

void readValue(ObjectStreamReader &in, GallerySettings &object, const PublishedProperty &p)
{
    const std::uint8_t tag = in.readByte();
    switch (p.kind) {
    case PropertyKind::Text:
        if (!ObjectStreamReader::isStringTag(tag))
            throw invalidValue();
        p.of<QString>(object) = in.readStringPayload(tag);
        return;
    case PropertyKind::Integer:
    case PropertyKind::Position:
        if (!ObjectStreamReader::isIntegerTag(tag))
            throw invalidValue();
        p.setInteger(object, in.readIntegerPayload(tag));
        return;
    case PropertyKind::Color:
        p.setInteger(object, readColorValue(in, tag));
        return;
    case PropertyKind::Boolean:
        p.of<bool>(object) = readBooleanValue(in, tag);
        return;
    case PropertyKind::Real:
        if (tag != ValueTag::Extended)
            throw invalidValue();
        p.of<double>(object) = in.readExtendedPayload();
        return;
    case PropertyKind::Lines:
        p.of<QStringList>(object) = readLinesValue(in, tag);
        return;
    }
}

// "Name" or "List.Strings": a dotted path walks into a contained object, and only the lists are
// objects here, with their lines as "Strings".
const PublishedProperty &resolvePath(const QString &path)
{
    // split gives at least one part, even for an empty path, so first() exists. A list needs
    // exactly two parts, any other kind exactly one.
    const QStringList parts = path.split(u'.');
    const PublishedProperty *property = findPublishedProperty(parts.first());
    if (!property)
        throw missingProperty(parts.first());
    const bool isList = property->kind == PropertyKind::Lines;
    if (parts.size() == 1) {
        if (isList)
            throw invalidValue();
        return *property;
    }
    if (!isList)
        throw PropertyError{QStringLiteral("プロパティのパスが無効です")};
    if (parts.size() != 2 || parts[1] != QLatin1String("Strings"))
        throw missingProperty(parts.last());
    return *property;
}

void readProperty(ObjectStreamReader &in, GallerySettings &object)
{
    const QString path = in.readShortText();
    try {
        readValue(in, object, resolvePath(path));
    } catch (const PropertyError &e) {
        // One unknown or unreadable property ends the whole load, with the properties before it
        // already set in the object.
        throw ZelError(
            QStringLiteral("%1%2%3 の読み取り中のエラー : %4").arg(object.name, QStringLiteral("."), path, e.text));
    }
}

void readHeader(ObjectStreamReader &in)
{
    if (in.readBytes(3) != resourceHeader.left(3))
        throw ZelError(invalidStreamFormatText);
    // Passes over the resource name and its closing zero; the next read takes the two bytes left
    // of resourceHeader and the four of the size.
    in.skipPast('\0');
    in.readBytes(2 + 4);
    if (in.readBytes(4) != signature)
        throw ZelError(invalidStreamFormatText);
    // A byte from 0xF0 up may precede the class name; streamBytes writes none, so it is skipped
    // only when present.
    if (in.peekByte() >= 0xF0)
        in.readByte();
    in.readShortText();
}

void readObject(const QByteArray &bytes, GallerySettings &object)
{
    ObjectStreamReader in(bytes);
    readHeader(in);
    // Read before the properties, since their error messages quote it.
    object.name = in.readShortText();
    // The first Null ends the properties. A second must follow at once, as streamBytes writes it;
    // anything else is a format error.
    while (in.peekByte() != ValueTag::Null)
        readProperty(in, object);
    in.readByte();
    if (in.readByte() != ValueTag::Null)
        throw ZelError(invalidStreamFormatText);
}

// Only a regular file is read (a FIFO would block, a device never end), and never more than the
// limit, whatever size the file system reports. Errors name the file.
QByteArray readProjectBytes(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        throw ZelError(QStringLiteral("%1: the file does not exist").arg(fileName));
    // One byte beyond the limit is asked for so that a larger file shows: exactly 67108864 bytes
    // pass, 67108865 do not.
    QByteArray bytes = readFileHead(fileName, maxProjectFileSize + 1);
    if (bytes.size() > maxProjectFileSize)
        throw ZelError(QStringLiteral("%1: larger than a project file can be (%2 MiB)")
                           .arg(fileName)
                           .arg(maxProjectFileSize >> 20));
    return bytes;
}

} // namespace

QByteArray GallerySettings::streamBytes() const
{
    ObjectStreamWriter out;
    out.bytes = resourceHeader;
    // Holds the place of the size, which is filled in once all properties are written.
    out.writeInt32(0);
    out.bytes.append(signature);
    out.writeShortText(className);
    out.writeShortText(name);
    for (const PublishedProperty &p : publishedProperties())
        writeProperty(out, *this, p);
    out.writeByte(ValueTag::Null);
    out.writeByte(ValueTag::Null);
    // The size counts from the signature on and is stored lowest byte first: 300 bytes give 2C 01
    // 00 00 at offsets 17 to 20.
    const auto dataSize = std::uint32_t(out.bytes.size() - headerSize);
    for (int i = 0; i < 4; ++i)
        out.bytes[17 + i] = char(dataSize >> (8 * i));
    return out.bytes;
}

void GallerySettings::saveToFile(const QString &fileName) const
{
    writeFileAtomically(fileName, streamBytes());
}

void GallerySettings::loadFromFile(const QString &fileName)
{
    const QByteArray bytes = readProjectBytes(fileName);
    // Reading the file stays outside the try, as those errors already name the file.
    try {
        readObject(bytes, *this);
    } catch (const ZelError &e) {
        throw ZelError(QStringLiteral("%1: %2").arg(fileName, e.message()));
    }
}

void GallerySettings::loadFromBytes(const QByteArray &bytes)
{
    readObject(bytes, *this);
}

// A missing file counts as updated. So does a file that stores the same values in another form,
// such as a boolean as an identifier, because bytes are compared and not settings.
bool GallerySettings::isUpdated(const QString &fileName) const
{
    if (!QFileInfo::exists(fileName))
        return true;
    return readProjectBytes(fileName) != streamBytes();
}
