#include "generator/ComZelCSS1.h"

#include "base/TextFile.h"
#include "base/ZelError.h"
#include "generator/ColourIdents.h"
#include "generator/ObjectStream.h"
#include "generator/PublishedProperties.h"

#include <QFile>

namespace {

const QByteArray ResourceHeader("\xFF\x0A\x00TCOMZELCSS1\x00\x30\x10", 17);
const QByteArray Signature("TPF0");
const QString ClassName = QStringLiteral("TComZelCSS1");
constexpr int HeaderSize = 21;
// Far above any real project (thousands of pictures with descriptions); refuses absurd files
// before reading them into memory.
constexpr qint64 MaxProjectFileSize = 256 * 1024 * 1024;

void WriteProperty(ObjectStreamWriter &out, const TComZelCSS1 &object, const PublishedProperty &p)
{
    const QString name = QString::fromLatin1(p.name);
    switch (p.kind) {
    case PropertyKind::Text:
        if (const QString &text = p.of<QString>(object); !text.isEmpty()) {
            out.WriteShortText(name);
            out.WriteString(text);
        }
        return;
    case PropertyKind::Integer:
    case PropertyKind::Position:
        if (const int value = p.of<int>(object); value != 0 || p.kind == PropertyKind::Integer) {
            out.WriteShortText(name);
            out.WriteInteger(value);
        }
        return;
    case PropertyKind::Colour: {
        out.WriteShortText(name);
        const int value = p.of<int>(object);
        if (const auto ident = ColourToIdent(value))
            out.WriteIdent(*ident);
        else
            out.WriteInteger(value);
        return;
    }
    case PropertyKind::Boolean:
        out.WriteShortText(name);
        out.WriteBoolean(p.of<bool>(object));
        return;
    case PropertyKind::Real:
        if (const double value = p.of<double>(object); value != 0) {
            out.WriteShortText(name);
            out.WriteExtended(value);
        }
        return;
    case PropertyKind::Lines:
        if (const QStringList &lines = p.of<QStringList>(object); !lines.isEmpty()) {
            out.WriteShortText(name + QStringLiteral(".Strings"));
            out.WriteByte(vaList);
            for (const QString &line : lines)
                out.WriteString(line);
            out.WriteByte(vaNull);
        }
        return;
    }
}

// An error inside one property record; the record reader adds the property path.
struct PropertyError {
    QString text;
};

PropertyError InvalidValue()
{
    return {QStringLiteral("プロパティ値が無効です")};
}

PropertyError MissingProperty(const QString &name)
{
    return {QStringLiteral("プロパティ %1 が存在しません").arg(name)};
}

bool ReadBooleanValue(ObjectStreamReader &in, std::uint8_t tag)
{
    if (tag == vaFalse || tag == vaTrue)
        return tag == vaTrue;
    if (tag == vaIdent) {
        const QString ident = in.ReadShortText();
        if (ident.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return true;
        if (ident.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return false;
    }
    throw InvalidValue();
}

int ReadColourValue(ObjectStreamReader &in, std::uint8_t tag)
{
    if (ObjectStreamReader::IsIntegerTag(tag))
        return in.ReadIntegerPayload(tag);
    if (tag == vaIdent) {
        if (const auto colour = IdentToColour(in.ReadShortText()))
            return *colour;
    }
    throw InvalidValue();
}

QStringList ReadLinesValue(ObjectStreamReader &in, std::uint8_t tag)
{
    if (tag != vaList)
        throw InvalidValue();
    QStringList lines;
    for (std::uint8_t item = in.ReadByte(); item != vaNull; item = in.ReadByte()) {
        if (!ObjectStreamReader::IsStringTag(item))
            throw InvalidValue();
        lines.append(in.ReadStringPayload(item));
    }
    return lines;
}

void ReadValue(ObjectStreamReader &in, TComZelCSS1 &object, const PublishedProperty &p)
{
    const std::uint8_t tag = in.ReadByte();
    switch (p.kind) {
    case PropertyKind::Text:
        if (!ObjectStreamReader::IsStringTag(tag))
            throw InvalidValue();
        p.of<QString>(object) = in.ReadStringPayload(tag);
        return;
    case PropertyKind::Integer:
    case PropertyKind::Position:
        if (!ObjectStreamReader::IsIntegerTag(tag))
            throw InvalidValue();
        p.of<int>(object) = in.ReadIntegerPayload(tag);
        return;
    case PropertyKind::Colour:
        p.of<int>(object) = ReadColourValue(in, tag);
        return;
    case PropertyKind::Boolean:
        p.of<bool>(object) = ReadBooleanValue(in, tag);
        return;
    case PropertyKind::Real:
        if (tag != vaExtended)
            throw InvalidValue();
        p.of<double>(object) = in.ReadExtendedPayload();
        return;
    case PropertyKind::Lines:
        p.of<QStringList>(object) = ReadLinesValue(in, tag);
        return;
    }
}

// "Name" or "List.Strings": a dotted path walks into a contained object, and only the lists are
// objects here, with their lines as "Strings".
const PublishedProperty &ResolvePath(const QString &path)
{
    const QStringList parts = path.split(u'.');
    const PublishedProperty *property = FindPublishedProperty(parts.first());
    if (!property)
        throw MissingProperty(parts.first());
    const bool isList = property->kind == PropertyKind::Lines;
    if (parts.size() == 1) {
        if (isList)
            throw InvalidValue();
        return *property;
    }
    if (!isList)
        throw PropertyError{QStringLiteral("プロパティのパスが無効です")};
    if (parts.size() != 2 || parts[1] != QLatin1String("Strings"))
        throw MissingProperty(parts.last());
    return *property;
}

void ReadProperty(ObjectStreamReader &in, TComZelCSS1 &object)
{
    const QString path = in.ReadShortText();
    try {
        ReadValue(in, object, ResolvePath(path));
    } catch (const PropertyError &e) {
        throw ZelError(QStringLiteral("%1%2%3 の読み取り中のエラー : %4").arg(object.Name, QStringLiteral("."), path, e.text));
    }
}

void ReadHeader(ObjectStreamReader &in)
{
    if (in.ReadBytes(3) != ResourceHeader.left(3))
        throw ZelError(InvalidStreamFormatText);
    in.SkipPast('\0');
    in.ReadBytes(2 + 4);
    if (in.ReadBytes(4) != Signature)
        throw ZelError(InvalidStreamFormatText);
    if (in.PeekByte() >= 0xF0)
        in.ReadByte();
    in.ReadShortText();
}

void ReadObject(const QByteArray &bytes, TComZelCSS1 &object)
{
    ObjectStreamReader in(bytes);
    ReadHeader(in);
    object.Name = in.ReadShortText();
    while (in.PeekByte() != vaNull)
        ReadProperty(in, object);
    in.ReadByte();
    if (in.ReadByte() != vaNull)
        throw ZelError(InvalidStreamFormatText);
}

QByteArray ReadProjectBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw ZelError(QStringLiteral("%1: cannot open: %2").arg(fileName, file.errorString()));
    if (file.size() > MaxProjectFileSize)
        throw ZelError(StreamReadErrorText);
    return file.readAll();
}

// Loading never throws: a failure is its result and its text.
template <typename Load>
bool ReportingErrors(QString *errorText, Load load)
{
    try {
        load();
        return true;
    } catch (const ZelError &e) {
        if (errorText)
            *errorText = e.message();
        return false;
    }
}

} // namespace

QByteArray TComZelCSS1::StreamBytes() const
{
    ObjectStreamWriter out;
    out.bytes = ResourceHeader;
    out.WriteInt32(0);
    out.bytes.append(Signature);
    out.WriteShortText(ClassName);
    out.WriteShortText(Name);
    for (const PublishedProperty &p : PublishedProperties())
        WriteProperty(out, *this, p);
    out.WriteByte(vaNull);
    out.WriteByte(vaNull);
    const auto dataSize = std::uint32_t(out.bytes.size() - HeaderSize);
    for (int i = 0; i < 4; ++i)
        out.bytes[17 + i] = char(dataSize >> (8 * i));
    return out.bytes;
}

void TComZelCSS1::SaveToFile(const QString &fileName) const
{
    WriteFileAtomically(fileName, StreamBytes());
}

bool TComZelCSS1::LoadFromFile(const QString &fileName, QString *errorText)
{
    if (!QFile::exists(fileName))
        return false;
    return ReportingErrors(errorText, [&] { ReadObject(ReadProjectBytes(fileName), *this); });
}

bool TComZelCSS1::LoadFromBytes(const QByteArray &bytes, QString *errorText)
{
    return ReportingErrors(errorText, [&] { ReadObject(bytes, *this); });
}

bool TComZelCSS1::IsUpdated(const QString &fileName) const
{
    QFile file(fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        throw ZelError(QStringLiteral("%1: cannot open: %2").arg(fileName, file.errorString()));
    return file.readAll() != StreamBytes();
}
