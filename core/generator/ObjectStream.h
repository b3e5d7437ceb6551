#pragma once
// The binary object stream inside project files: value tags and their payloads, little-endian.
// The reader checks every length against what is left before reading or allocating, and throws
// ZelError with the stream reader's texts.

#include <QByteArray>
#include <QString>

// Value tags, scoped but usable as the stream's bytes.
namespace ValueTag {
enum : std::uint8_t {
    Null = 0x00,
    List = 0x01,
    Int8 = 0x02,
    Int16 = 0x03,
    Int32 = 0x04,
    Extended = 0x05,
    String = 0x06,
    Ident = 0x07,
    False = 0x08,
    True = 0x09,
    LongString = 0x0C,
    WideString = 0x12,
    Utf8String = 0x14,
};
} // namespace ValueTag

extern const QString invalidStreamFormatText;
extern const QString streamReadErrorText;

class ObjectStreamWriter {
public:
    QByteArray bytes;

    void writeByte(std::uint8_t value) { bytes.append(char(value)); }
    void writeInt32(std::int32_t value);
    void writeShortText(const QString &text);
    void writeInteger(std::int32_t value);
    void writeBoolean(bool value) { writeByte(value ? ValueTag::True : ValueTag::False); }
    void writeExtended(double value);
    void writeIdent(const QString &name);
    void writeString(const QString &text);
};

class ObjectStreamReader {
public:
    explicit ObjectStreamReader(const QByteArray &bytes) : m_bytes(bytes) {}

    std::uint8_t readByte();
    std::uint8_t peekByte() const;
    QByteArray readBytes(qint64 count);
    std::int32_t readInt32();
    QString readShortText();
    void skipPast(char terminator);

    // Payloads of values whose tag was read already.
    std::int32_t readIntegerPayload(std::uint8_t tag);
    double readExtendedPayload();
    QString readStringPayload(std::uint8_t tag);

    static bool isIntegerTag(std::uint8_t tag)
    {
        return tag == ValueTag::Int8 || tag == ValueTag::Int16 || tag == ValueTag::Int32;
    }
    static bool isStringTag(std::uint8_t tag)
    {
        return tag == ValueTag::String || tag == ValueTag::LongString || tag == ValueTag::WideString
               || tag == ValueTag::Utf8String;
    }

private:
    const QByteArray &m_bytes;
    qint64 m_pos = 0;
};
