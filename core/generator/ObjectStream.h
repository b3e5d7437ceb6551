#pragma once
// The binary object stream inside project files: value tags and their payloads, little-endian.
// The reader checks every length against what is left before reading or allocating, and throws
// ZelError with the stream reader's texts.

#include <QByteArray>
#include <QString>

enum ValueTag : std::uint8_t {
    vaNull = 0x00,
    vaList = 0x01,
    vaInt8 = 0x02,
    vaInt16 = 0x03,
    vaInt32 = 0x04,
    vaExtended = 0x05,
    vaString = 0x06,
    vaIdent = 0x07,
    vaFalse = 0x08,
    vaTrue = 0x09,
    vaLString = 0x0C,
    vaWString = 0x12,
    vaUTF8String = 0x14,
};

extern const QString InvalidStreamFormatText;
extern const QString StreamReadErrorText;

class ObjectStreamWriter {
public:
    QByteArray bytes;

    void WriteByte(std::uint8_t value) { bytes.append(char(value)); }
    void WriteInt32(std::int32_t value);
    void WriteShortText(const QString &text);
    void WriteInteger(std::int32_t value);
    void WriteBoolean(bool value) { WriteByte(value ? vaTrue : vaFalse); }
    void WriteExtended(double value);
    void WriteIdent(const QString &name);
    void WriteString(const QString &text);
};

class ObjectStreamReader {
public:
    explicit ObjectStreamReader(const QByteArray &bytes) : FBytes(bytes) {}

    std::uint8_t ReadByte();
    std::uint8_t PeekByte() const;
    QByteArray ReadBytes(qint64 count);
    std::int32_t ReadInt32();
    QString ReadShortText();
    void SkipPast(char terminator);

    // Payloads of values whose tag was read already.
    std::int32_t ReadIntegerPayload(std::uint8_t tag);
    double ReadExtendedPayload();
    QString ReadStringPayload(std::uint8_t tag);

    static bool IsIntegerTag(std::uint8_t tag) { return tag == vaInt8 || tag == vaInt16 || tag == vaInt32; }
    static bool IsStringTag(std::uint8_t tag)
    {
        return tag == vaString || tag == vaLString || tag == vaWString || tag == vaUTF8String;
    }

private:
    const QByteArray &FBytes;
    qint64 FPos = 0;
};
