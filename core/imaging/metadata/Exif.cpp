#include "imaging/metadata/Exif.h"

#include "base/ByteReader.h"
#include "base/RegularFile.h"
#include "base/ZelError.h"
#include "imaging/metadata/JpegSegments.h"

#include <QFileInfo>
#include <algorithm>
#include <climits>

namespace {

// The EXIF block is looked for in the marker segments within this many bytes of the file's start.
constexpr qint64 exifSearchBytes = qint64(256) << 10;
// Bytes a file's start is read for beyond the search window: more than a block can reach past it.
constexpr qint64 exifBlockBytes = 66559;
// ASCII values at least this long are not read.
constexpr qint32 maxAsciiBytes = 32768;

enum Tag : quint16 {
    tagImageDescription = 270,
    tagMake = 271,
    tagModel = 272,
    tagOrientation = 274,
    tagExifIfd = 34665,
    tagDateTimeOriginal = 36867,
    tagXpTitle = 40091,
};

enum Format : quint16 {
    formatByte = 1,
    formatAscii = 2,
    formatShort = 3,
    formatUndefined = 7,
    formatSignedShort = 8,
    formatLast = 12,
};

// Bytes of one value of each format.
const int formatSizes[formatLast + 1] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

// One directory entry: the integer in its value field (read in the width of its format) and the
// bytes of byte, ASCII and undefined values, wherever they are kept.
struct TiffTag {
    quint16 number = 0; // 0 for an entry of an unknown format
    qint32 value = 0;
    QByteArray text;
};

TiffTag readTiffTag(const ByteReader &block, qint64 entry)
{
    TiffTag t;
    const quint16 format = block.u16(entry + 2).value_or(0);
    if (format == 0 || format > formatLast)
        return t;
    t.number = block.u16(entry).value_or(0);
    t.value = static_cast<qint32>(block.u32(entry + 8).value_or(0));
    const quint32 count = block.u32(entry + 4).value_or(0);
    const qint32 length = static_cast<qint32>(std::min<qint64>(qint64(count) * formatSizes[format], INT_MAX));
    // Up to four bytes sit in the entry itself, in place of an offset. A value said to run past the
    // end of the block is damaged: its bytes are not taken, as the ones there are other data.
    const qint64 at = length <= 4 ? entry + 8 : qint64(quint32(t.value));
    const bool whole = at + length <= block.size();
    switch (format) {
    case formatAscii:
        if (length < maxAsciiBytes && whole)
            t.text = block.clipped(at, length).toByteArray();
        break;
    case formatShort:
    case formatSignedShort:
        t.value = block.u16(entry + 8).value_or(0);
        break;
    case formatByte:
    case formatUndefined:
        if (whole)
            t.text = block.clipped(at, length).toByteArray();
        break;
    default:
        break;
    }
    return t;
}

// Calls visit(tag) for every entry of a known format of the directory at offset.
template <typename Visit> void walkDirectory(const ByteReader &block, qint64 offset, Visit visit)
{
    const int entries = block.u16(offset).value_or(0);
    for (int k = 0; k < entries; ++k) {
        const TiffTag t = readTiffTag(block, offset + 2 + 12 * qint64(k));
        if (t.number != 0)
            visit(t);
    }
}

// Up to width decimal digits from pos, stopping at the first non-digit; 0 without digits.
int readDigits(const QByteArray &text, int pos, int width)
{
    int v = 0;
    for (int i = pos; i < pos + width && i < text.size(); ++i) {
        const char c = text.at(i);
        if (c < '0' || c > '9')
            break;
        v = v * 10 + (c - '0');
    }
    return v;
}

// "YYYY:MM:DD HH:MM:SS", each field read up to its first non-digit; see ExifData::taken.
QDateTime takenDateTime(const QByteArray &text)
{
    const int year = readDigits(text, 0, 4);
    const int month = readDigits(text, 5, 2);
    const int day = readDigits(text, 8, 2);
    if (year == 0)
        return {};
    if (month == 0 || day == 0)
        return QDateTime::currentDateTime();
    const QDate date(year, month, day);
    const QTime time(readDigits(text, 11, 2), readDigits(text, 14, 2), readDigits(text, 17, 2));
    if (!date.isValid() || !time.isValid())
        return QDateTime(QDate(2300, 1, 1), QTime(0, 0));
    return QDateTime(date, time);
}

QByteArray upToNul(const QByteArray &text)
{
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.left(nul);
}

QByteArray trimExifText(const QByteArray &text)
{
    QByteArray s = upToNul(text);
    while (s.endsWith(' '))
        s.chop(1);
    return s;
}

// Reads IFD0's values into data; exifIfd receives the EXIF directory's offset.
void readIfd0Tag(const TiffTag &t, ExifData &data, qint64 &exifIfd)
{
    switch (t.number) {
    case tagMake:
        data.make = trimExifText(t.text);
        break;
    case tagModel:
        data.model = trimExifText(t.text);
        break;
    case tagImageDescription:
        data.description = upToNul(t.text);
        break;
    case tagXpTitle:
        data.xpTitle = t.text;
        break;
    case tagOrientation:
        data.orientation = static_cast<quint8>(t.value);
        break;
    case tagExifIfd:
        exifIfd = t.value;
        break;
    default:
        break;
    }
}

// The values of a TIFF block whose header starts it.
ExifData readTiffBlock(const ByteReader &block)
{
    ExifData data;
    qint64 exifIfd = 0;
    walkDirectory(block, block.u32(4).value_or(0), [&](const TiffTag &t) { readIfd0Tag(t, data, exifIfd); });
    if (exifIfd > 0) {
        walkDirectory(block, exifIfd, [&](const TiffTag &t) {
            if (t.number == tagDateTimeOriginal)
                data.taken = takenDateTime(t.text);
        });
    }
    return data;
}

} // namespace

std::optional<ExifData> exifOfBytes(const QByteArray &head)
{
    qint64 payloadAt = 0;
    const QByteArray payload = jpegExifPayload(head.left(exifSearchBytes), &payloadAt);
    if (payload.size() < 8)
        return std::nullopt;
    const QByteArray order = payload.mid(6, 2);
    if (order != "MM" && order != "II")
        return std::nullopt;
    // The block runs from the TIFF header (behind "Exif\0\0") for the segment's length field, which
    // counts two bytes more than the payload: it reaches eight bytes past the segment, and a file
    // that ends before them has no block.
    const qint64 blockAt = payloadAt + 6;
    const qint64 blockBytes = payload.size() + 2;
    if (blockAt + blockBytes > head.size())
        return std::nullopt;
    const QByteArray block = head.mid(blockAt, blockBytes);
    return readTiffBlock(ByteReader(block, order == "MM" ? ByteOrder::BigEndian : ByteOrder::LittleEndian));
}

std::optional<ExifData> readExif(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return std::nullopt;
    // exifOfBytes finds nothing in a file that is not a JPEG, whatever its name.
    return exifOfBytes(readFileHead(fileName, exifSearchBytes + exifBlockBytes));
}

int readExifOrientation(const QString &fileName)
{
    try {
        return readExif(fileName).value_or(ExifData()).orientation;
    } catch (const ZelError &) {
        // The picture's own decode reports an unreadable file; its orientation is the plain one.
        return 1;
    }
}

int exifOrientationOfBytes(const QByteArray &data)
{
    return exifOfBytes(data).value_or(ExifData()).orientation;
}

int readExifAngle(const QString &fileName)
{
    return exifAngleOfOrientation(readExifOrientation(fileName));
}

int exifAngleOfOrientation(int orientation)
{
    switch (orientation) {
    case 3:
        return 180;
    case 6:
        return 90;
    case 8:
        return 270;
    default:
        return 0;
    }
}
