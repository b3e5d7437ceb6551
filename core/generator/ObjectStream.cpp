#include "generator/ObjectStream.h"

#include "base/ZelError.h"
#include "generator/Extended80.h"

const QString InvalidStreamFormatText = QStringLiteral("ストリーム形式が無効です");
const QString StreamReadErrorText = QStringLiteral("ストリームからの読み取りエラー");

namespace {

// The smallest of the string tags that holds the text: UTF-16 when UTF-8 would not be shorter.
std::uint8_t StringTagFor(const QString &text, const QByteArray &utf8)
{
    if (utf8.size() >= 2 * text.size())
        return vaWString;
    for (char c : utf8) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return vaUTF8String;
    }
    return utf8.size() >= 256 ? vaLString : vaString;
}

} // namespace

void ObjectStreamWriter::WriteInt32(std::int32_t value)
{
    const auto u = std::uint32_t(value);
    for (int i = 0; i < 4; ++i)
        WriteByte(std::uint8_t(u >> (8 * i)));
}

void ObjectStreamWriter::WriteShortText(const QString &text)
{
    const QByteArray utf8 = text.toUtf8().left(255);
    WriteByte(std::uint8_t(utf8.size()));
    bytes.append(utf8);
}

void ObjectStreamWriter::WriteInteger(std::int32_t value)
{
    if (value >= -128 && value <= 127) {
        WriteByte(vaInt8);
        WriteByte(std::uint8_t(value));
    } else if (value >= -32768 && value <= 32767) {
        WriteByte(vaInt16);
        WriteByte(std::uint8_t(value));
        WriteByte(std::uint8_t(std::uint16_t(value) >> 8));
    } else {
        WriteByte(vaInt32);
        WriteInt32(value);
    }
}

void ObjectStreamWriter::WriteExtended(double value)
{
    WriteByte(vaExtended);
    for (std::uint8_t b : DoubleToExtended(value))
        WriteByte(b);
}

void ObjectStreamWriter::WriteIdent(const QString &name)
{
    WriteByte(vaIdent);
    WriteShortText(name);
}

void ObjectStreamWriter::WriteString(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const std::uint8_t tag = StringTagFor(text, utf8);
    WriteByte(tag);
    switch (tag) {
    case vaWString:
        WriteInt32(std::int32_t(text.size()));
        for (QChar c : text) {
            WriteByte(std::uint8_t(c.unicode()));
            WriteByte(std::uint8_t(c.unicode() >> 8));
        }
        return;
    case vaString:
        WriteByte(std::uint8_t(utf8.size()));
        break;
    default:
        WriteInt32(std::int32_t(utf8.size()));
        break;
    }
    bytes.append(utf8);
}

std::uint8_t ObjectStreamReader::ReadByte()
{
    if (FPos >= FBytes.size())
        throw ZelError(StreamReadErrorText);
    return std::uint8_t(FBytes[FPos++]);
}

std::uint8_t ObjectStreamReader::PeekByte() const
{
    if (FPos >= FBytes.size())
        throw ZelError(StreamReadErrorText);
    return std::uint8_t(FBytes[FPos]);
}

QByteArray ObjectStreamReader::ReadBytes(qint64 count)
{
    if (count < 0 || count > FBytes.size() - FPos)
        throw ZelError(StreamReadErrorText);
    const QByteArray part = FBytes.mid(FPos, count);
    FPos += count;
    return part;
}

std::int32_t ObjectStreamReader::ReadInt32()
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(ReadByte()) << (8 * i);
    return std::int32_t(value);
}

QString ObjectStreamReader::ReadShortText()
{
    return QString::fromUtf8(ReadBytes(ReadByte()));
}

void ObjectStreamReader::SkipPast(char terminator)
{
    while (ReadByte() != std::uint8_t(terminator)) {
    }
}

std::int32_t ObjectStreamReader::ReadIntegerPayload(std::uint8_t tag)
{
    if (tag == vaInt8)
        return std::int8_t(ReadByte());
    if (tag == vaInt16) {
        const std::uint8_t low = ReadByte();
        return std::int16_t(std::uint16_t(low | (ReadByte() << 8)));
    }
    return ReadInt32();
}

double ObjectStreamReader::ReadExtendedPayload()
{
    Extended80 bytes;
    for (std::uint8_t &b : bytes)
        b = ReadByte();
    return ExtendedToDouble(bytes);
}

QString ObjectStreamReader::ReadStringPayload(std::uint8_t tag)
{
    switch (tag) {
    case vaString:
        return QString::fromLatin1(ReadBytes(ReadByte()));
    case vaLString:
        return QString::fromLatin1(ReadBytes(std::uint32_t(ReadInt32())));
    case vaUTF8String:
        return QString::fromUtf8(ReadBytes(std::uint32_t(ReadInt32())));
    default: {
        const qint64 count = std::uint32_t(ReadInt32());
        const QByteArray raw = ReadBytes(2 * count);
        QString text(count, Qt::Uninitialized);
        for (qint64 i = 0; i < count; ++i)
            text[i] = QChar(std::uint16_t(std::uint8_t(raw[2 * i]) | (std::uint8_t(raw[2 * i + 1]) << 8)));
        return text;
    }
    }
}
