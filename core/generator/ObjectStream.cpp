/*
 * Writes and reads the tagged binary values of project files. The writer picks a compact integer
 * or string form and appends tag and payload to its bytes. The reader moves one position through
 * the caller's array, which it only refers to, so the array must outlive it. Callers read a tag
 * first and then hand it to the matching payload method. Running out of data throws from readByte,
 * peekByte or readBytes, on which the other read methods are built.
 */
#include "generator/ObjectStream.h"

#include "base/ZelError.h"
#include "generator/Extended80.h"

const QString invalidStreamFormatText = QStringLiteral("ストリーム形式が無効です");
const QString streamReadErrorText = QStringLiteral("ストリームからの読み取りエラー");

namespace {

// The smallest of the string tags that holds the text: UTF-16 when UTF-8 would not be shorter.
std::uint8_t stringTagFor(const QString &text, const QByteArray &utf8)
{
    // Japanese text mostly takes three UTF-8 bytes a character against two in UTF-16, so it is
    // stored wide. Empty text is too, as 0 >= 0.
    if (utf8.size() >= 2 * text.size())
        return ValueTag::WideString;
    for (char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return ValueTag::Utf8String;
    }
    // Only ASCII text gets here; up to 255 bytes fit the one-byte length.
    return utf8.size() >= 256 ? ValueTag::LongString : ValueTag::String;
}

} // namespace

void ObjectStreamWriter::writeInt32(std::int32_t value)
{
    // The lowest byte goes first: 258 becomes 02 01 00 00.
    const auto u = std::uint32_t(value);
    for (int i = 0; i < 4; ++i)
        writeByte(std::uint8_t(u >> (8 * i)));
}

void ObjectStreamWriter::writeShortText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8().left(255);
    writeByte(std::uint8_t(utf8.size()));
    bytes.append(utf8);
}

void ObjectStreamWriter::writeInteger(std::int32_t value)
{
    // 200 does not fit a signed byte, so it becomes the Int16 tag followed by C8 00.
    if (value >= -128 && value <= 127) {
        writeByte(ValueTag::Int8);
        writeByte(std::uint8_t(value));
    } else if (value >= -32768 && value <= 32767) {
        writeByte(ValueTag::Int16);
        writeByte(std::uint8_t(value));
        writeByte(std::uint8_t(std::uint16_t(value) >> 8));
    } else {
        writeByte(ValueTag::Int32);
        writeInt32(value);
    }
}

void ObjectStreamWriter::writeExtended(double value)
{
    writeByte(ValueTag::Extended);
    for (std::uint8_t b : doubleToExtended(value))
        writeByte(b);
}

void ObjectStreamWriter::writeIdent(const QString &name)
{
    writeByte(ValueTag::Ident);
    writeShortText(name);
}

void ObjectStreamWriter::writeString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::uint8_t tag = stringTagFor(text, utf8);
    writeByte(tag);
    switch (tag) {
    case ValueTag::WideString:
        // This length counts UTF-16 units, while the other string forms count bytes.
        writeInt32(std::int32_t(text.size()));
        for (QChar c : text) {
            writeByte(std::uint8_t(c.unicode()));
            writeByte(std::uint8_t(c.unicode() >> 8));
        }
        return;
    case ValueTag::String:
        writeByte(std::uint8_t(utf8.size()));
        break;
    default:
        writeInt32(std::int32_t(utf8.size()));
        break;
    }
    bytes.append(utf8);
}

std::uint8_t ObjectStreamReader::readByte()
{
    if (m_pos >= m_bytes.size())
        throw ZelError(streamReadErrorText);
    return std::uint8_t(m_bytes[m_pos++]);
}

std::uint8_t ObjectStreamReader::peekByte() const
{
    if (m_pos >= m_bytes.size())
        throw ZelError(streamReadErrorText);
    return std::uint8_t(m_bytes[m_pos]);
}

QByteArray ObjectStreamReader::readBytes(qint64 count)
{
    // Comparing with the bytes left, instead of adding to the position, keeps a huge count from
    // overflowing.
    if (count < 0 || count > m_bytes.size() - m_pos)
        throw ZelError(streamReadErrorText);
    const QByteArray part = m_bytes.mid(m_pos, count);
    m_pos += count;
    return part;
}

std::int32_t ObjectStreamReader::readInt32()
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(readByte()) << (8 * i);
    return std::int32_t(value);
}

QString ObjectStreamReader::readShortText()
{
    return QString::fromUtf8(readBytes(readByte()));
}

void ObjectStreamReader::skipPast(char terminator)
{
    while (readByte() != std::uint8_t(terminator)) {
    }
}

std::int32_t ObjectStreamReader::readIntegerPayload(std::uint8_t tag)
{
    // The signed cast restores negative values: FF becomes -1. A tag other than Int8 and Int16 is
    // read as four bytes.
    if (tag == ValueTag::Int8)
        return std::int8_t(readByte());
    if (tag == ValueTag::Int16) {
        const std::uint8_t low = readByte();
        return std::int16_t(std::uint16_t(low | (readByte() << 8)));
    }
    return readInt32();
}

double ObjectStreamReader::readExtendedPayload()
{
    Extended80 bytes;
    for (std::uint8_t &b : bytes)
        b = readByte();
    return extendedToDouble(bytes);
}

QString ObjectStreamReader::readStringPayload(std::uint8_t tag)
{
    switch (tag) {
    case ValueTag::String:
        // The writer uses this tag for ASCII only, which Latin-1 decodes unchanged.
        return QString::fromLatin1(readBytes(readByte()));
    case ValueTag::LongString:
        return QString::fromLatin1(readBytes(std::uint32_t(readInt32())));
    case ValueTag::Utf8String:
        return QString::fromUtf8(readBytes(std::uint32_t(readInt32())));
    default: {
        // The count is widened to 64 bits so that doubling it cannot overflow, and readBytes
        // checks it before the string is allocated.
        const qint64 count = std::uint32_t(readInt32());
        const QByteArray raw = readBytes(2 * count);
        QString text(count, Qt::Uninitialized);
        for (qint64 i = 0; i < count; ++i)
            text[i] = QChar(std::uint16_t(std::uint8_t(raw[2 * i]) | (std::uint8_t(raw[2 * i + 1]) << 8)));
        return text;
    }
    }
}
