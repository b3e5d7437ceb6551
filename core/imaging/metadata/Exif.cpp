#include "imaging/metadata/Exif.h"

#include "base/RegularFile.h"
#include "base/ZelError.h"
#include "imaging/metadata/JpegSegments.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// The EXIF block is looked for in the marker segments within this many bytes of the file's start.
constexpr qint64 kExifSearchBytes = qint64(256) << 10;
constexpr int kCanonMaxEntries = 100;
constexpr int kCanonNoteBytes = 126;

enum Tag : quint16 {
    tagCompression = 259,
    tagImageDescription = 270,
    tagMake = 271,
    tagModel = 272,
    tagOrientation = 274,
    tagDateTime = 306,
    tagJpegOffset = 513,
    tagJpegLength = 514,
    tagExposureTime = 33434,
    tagFNumber = 33437,
    tagExifIfd = 34665,
    tagExposureProgram = 34850,
    tagIsoSpeed = 34855,
    tagDateTimeOriginal = 36867,
    tagDateTimeDigitized = 36868,
    tagExposureBias = 37380,
    tagMeteringMode = 37383,
    tagFlash = 37385,
    tagFocalLength = 37386,
    tagMakerNote = 37500,
    tagUserComment = 37510,
    tagSubSecTime = 37520,
    tagSubSecTimeDigitized = 37522,
    tagXpTitle = 40091,
    tagPixelXDimension = 40962,
    tagPixelYDimension = 40963,
};

const int typeSizes[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

bool inLoaded(const ExifInfo &info, qint64 pos, qint64 n)
{
    return pos >= 0 && n >= 0 && pos + n <= info.loaded;
}

// n bytes (2 or 4) at pos in the block's byte order; 0 when any of them lies outside the loaded bytes.
quint32 readExifInt(const ExifInfo &info, qint64 pos, int n)
{
    if (!inLoaded(info, pos, n))
        return 0;
    const quint8 *p = info.buffer.data() + pos;
    quint32 v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | (info.motorolaOrder ? p[i] : p[n - 1 - i]);
    return v;
}

// The part of [pos, pos + len) that lies inside the loaded bytes.
QByteArray readExifBytes(const ExifInfo &info, qint64 pos, qint64 len)
{
    if (len <= 0 || pos < 0 || pos >= info.loaded)
        return {};
    len = std::min<qint64>(len, info.loaded - pos);
    return QByteArray(reinterpret_cast<const char *>(info.buffer.data() + pos), static_cast<qsizetype>(len));
}

TiffTag readTiffTag(const ExifInfo &info, qint64 p)
{
    TiffTag t;
    t.tagNumber = static_cast<quint16>(readExifInt(info, p, 2));
    t.format = static_cast<quint16>(readExifInt(info, p + 2, 2));
    const quint32 count = readExifInt(info, p + 4, 4);
    t.num = static_cast<qint32>(count);
    t.value = static_cast<qint32>(readExifInt(info, p + 8, 4));
    if (t.format == 0 || t.format > 12) {
        t.tagNumber = 0;
        return t;
    }
    t.dataLength = static_cast<qint32>(std::min<qint64>(qint64(count) * typeSizes[t.format], INT_MAX));
    if (t.dataLength > 4)
        t.ofs = t.value;
    switch (t.format) {
    case 2:
        if (t.dataLength <= 4)
            t.text = readExifBytes(info, p + 8, t.dataLength);
        else if (t.dataLength < 32768)
            t.text = readExifBytes(info, t.ofs, t.dataLength);
        break;
    case 3:
    case 8:
        t.value = static_cast<qint32>(readExifInt(info, p + 8, 2));
        break;
    case 5:
    case 10:
        t.numerator = static_cast<qint32>(readExifInt(info, t.ofs, 4));
        t.denominator = static_cast<qint32>(readExifInt(info, qint64(t.ofs) + 4, 4));
        break;
    case 1:
    case 7:
        // Up to four bytes sit in the entry itself, in place of an offset.
        t.text = readExifBytes(info, t.dataLength <= 4 ? p + 8 : t.ofs, t.dataLength);
        break;
    default:
        break;
    }
    return t;
}

// Calls visit(tag, entryOffset) for every usable entry of the directory at d; returns the offset
// of the next directory, which sits behind the entries.
template <typename Visit> qint64 walkDirectory(const ExifInfo &info, qint64 d, Visit visit)
{
    const int n = static_cast<int>(readExifInt(info, d, 2));
    for (int k = 0; k < n; ++k) {
        const qint64 p = d + 2 + 12 * qint64(k);
        const TiffTag t = readTiffTag(info, p);
        if (t.tagNumber != 0)
            visit(t, p);
    }
    return readExifInt(info, d + 2 + 12 * qint64(n), 4);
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

QByteArray upToNul(const QByteArray &text)
{
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.left(nul);
}

// The integer at the start of text (leading blanks and a sign allowed), read up to its first NUL.
int leadingInteger(const QByteArray &text)
{
    const QByteArray s = upToNul(text);
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s.at(i) == '+' || s.at(i) == '-'))
        negative = s.at(i++) == '-';
    qint64 v = 0;
    for (; i < s.size() && s.at(i) >= '0' && s.at(i) <= '9'; ++i)
        v = std::min<qint64>(v * 10 + (s.at(i) - '0'), INT_MAX);
    return static_cast<int>(negative ? -v : v);
}

qint32 clampToInt32(qint64 v)
{
    return static_cast<qint32>(std::clamp<qint64>(v, INT_MIN, INT_MAX));
}

QByteArray userCommentText(const TiffTag &t, quint8 comCode)
{
    QByteArray out;
    const qint64 end = std::min<qint64>(t.dataLength, t.text.size());
    if (end <= 8 || t.text.at(8) == 0)
        return out;
    if (comCode != 0 && comCode != 'A' && comCode != 'J' && comCode != 'U')
        return out;
    for (qint64 i = 8; i < end; ++i) {
        const char c = t.text.at(static_cast<qsizetype>(i));
        if (c == 0)
            break;
        if (c == '\n')
            continue;
        if (c == '\r') {
            out.append('\x17');
            if (i + 1 < end && t.text.at(static_cast<qsizetype>(i + 1)) == '\n')
                ++i;
            continue;
        }
        out.append(c);
    }
    return out;
}

void readIfd0(ExifInfo &info, const TiffTag &t, qint64 p, qint64 &exifIfd)
{
    ExifRec &rec = info.record;
    switch (t.tagNumber) {
    case tagMake:
        rec.maker = trimExifText(t.text);
        rec.photo.valid.set(ExifGroup::Maker);
        break;
    case tagModel:
        rec.model = trimExifText(t.text);
        rec.photo.valid.set(ExifGroup::Model);
        break;
    case tagImageDescription:
        rec.description = upToNul(t.text);
        break;
    case tagXpTitle:
        rec.xpTitle = t.text;
        break;
    case tagOrientation:
        rec.orientation = static_cast<quint8>(t.value);
        info.orientationOffset = clampToInt32(p + 8);
        break;
    case tagDateTime:
        info.updatedOffset = t.value;
        info.updated = parseExifDate(t.text);
        rec.photo.valid.set(ExifGroup::Updated);
        break;
    case tagExifIfd:
        exifIfd = t.value;
        break;
    default:
        break;
    }
}

void readExifIfd(ExifInfo &info, const TiffTag &t)
{
    ExifRec &rec = info.record;
    ExifData &d = rec.photo;
    switch (t.tagNumber) {
    case tagExposureTime:
        d.exposureTime.numerator = t.numerator;
        d.exposureTime.denominator = t.denominator;
        d.valid.set(ExifGroup::Exposure);
        break;
    case tagFNumber:
        d.fNumber.numerator = static_cast<quint16>(t.numerator);
        d.fNumber.denominator = static_cast<quint16>(t.denominator);
        d.valid.set(ExifGroup::FNumber);
        break;
    case tagExposureProgram:
        d.exposureProgram = static_cast<quint8>(t.value & 15);
        d.valid.set(ExifGroup::ExposureProgram);
        break;
    case tagIsoSpeed:
        d.iso = static_cast<quint16>(t.value);
        d.valid.set(ExifGroup::Iso);
        break;
    case tagDateTimeOriginal:
        info.dateOffset = t.value;
        info.date = parseExifDate(t.text);
        d.valid.set(ExifGroup::Date);
        break;
    case tagDateTimeDigitized:
        info.digitizedOffset = t.value;
        break;
    case tagExposureBias:
        d.exposureBias.numerator = static_cast<qint16>(t.numerator);
        d.exposureBias.denominator = static_cast<qint16>(t.denominator);
        d.valid.set(ExifGroup::ExposureBias);
        break;
    case tagMeteringMode:
        d.metering = static_cast<quint8>(t.value);
        d.valid.set(ExifGroup::Metering);
        break;
    case tagFlash:
        d.flash = static_cast<quint8>(t.value);
        d.valid.set(ExifGroup::Flash);
        break;
    case tagFocalLength:
        d.focalLength.numerator = static_cast<quint16>(t.numerator);
        d.focalLength.denominator = static_cast<quint16>(t.denominator);
        d.valid.set(ExifGroup::FocalLength);
        break;
    case tagMakerNote:
        info.makerNoteOffset = static_cast<quint16>(t.ofs);
        info.makerNoteLength = static_cast<quint16>(t.dataLength);
        d.makerNote.clear();
        break;
    case tagUserComment:
        d.comment.clear();
        if (t.dataLength > 8) {
            d.commentCode = t.text.isEmpty() ? 0 : static_cast<quint8>(t.text.at(0));
            d.comment = userCommentText(t, d.commentCode);
        }
        break;
    case tagPixelXDimension:
        rec.width = static_cast<quint16>(t.value);
        break;
    case tagPixelYDimension:
        rec.height = static_cast<quint16>(t.value);
        break;
    default:
        if (t.tagNumber >= tagSubSecTime && t.tagNumber <= tagSubSecTimeDigitized && rec.subSecTime == 0)
            rec.subSecTime = static_cast<quint16>(std::clamp(leadingInteger(t.text), 0, 999));
        break;
    }
}

void readIfd1(ExifInfo &info, const TiffTag &t)
{
    switch (t.tagNumber) {
    case tagCompression:
        if (t.value == 6 || t.value == 0x60000)
            info.thumbnailIsJpeg = 6;
        else if (t.value == 1 || t.value == 0x10000)
            info.thumbnailIsJpeg = 1;
        else
            info.thumbnailIsJpeg = static_cast<quint8>(t.value);
        break;
    case tagJpegOffset:
        info.thumbnailOffset = static_cast<quint16>(t.value);
        break;
    case tagJpegLength:
        info.record.thumbnailSize = static_cast<quint16>(t.value);
        break;
    default:
        break;
    }
}

// The iso code of a Canon camera-settings block (maker-note tag 1), for cameras without ISOSpeedRatings.
void readCanonIso(ExifInfo &info)
{
    ExifData &d = info.record.photo;
    if (d.valid.test(ExifGroup::Iso) || info.makerNoteLength == 0 || !info.record.maker.toLower().startsWith("canon"))
        return;
    int n = static_cast<int>(readExifInt(info, info.makerNoteOffset, 2));
    if ((n - 1) * 12 > info.bufferLength)
        n = info.bufferLength / 12;
    n = std::min(n, kCanonMaxEntries);
    for (int k = 0; k < n; ++k) {
        const qint64 e = info.makerNoteOffset + 2 + 12 * qint64(k);
        if (e >= info.bufferLength)
            continue;
        const TiffTag t = readTiffTag(info, e);
        if (t.tagNumber != 1)
            continue;
        info.canonNote.fill(0);
        const int len = std::min(t.dataLength, kCanonNoteBytes);
        if (len > 0 && qint64(t.ofs) + len < kExifBufferSize) {
            for (int i = 0; i < len; ++i) {
                const quint8 byte =
                    inLoaded(info, qint64(t.ofs) + i, 1) ? info.buffer[static_cast<size_t>(t.ofs + i)] : 0;
                info.canonNote[static_cast<size_t>(i / 2)] |= static_cast<quint16>(byte << (8 * (i % 2)));
            }
        }
        const int iso = canonIsoValue(info.canonNote[16]);
        if (iso != 0) {
            d.iso = static_cast<quint16>(iso);
            d.valid.set(ExifGroup::Iso);
        }
        return;
    }
}

void walkDirectories(ExifInfo &info)
{
    ExifRec &rec = info.record;
    qint64 exifIfd = 0;
    const qint64 ifd0 = readExifInt(info, 4, 4);
    const qint64 ifd1 = walkDirectory(info, ifd0, [&](const TiffTag &t, qint64 p) { readIfd0(info, t, p, exifIfd); });

    ExifData &d = rec.photo;
    d.exposureTime.numerator = 0;
    d.exposureTime.denominator = 1;
    d.focalLength.numerator = 0;
    d.focalLength.denominator = 1;
    d.fNumber.numerator = 0;
    d.fNumber.denominator = 1;
    d.exposureBias.numerator = 0;
    d.exposureBias.denominator = 1;
    rec.subSecTime = 0;
    if (exifIfd > 0)
        walkDirectory(info, exifIfd, [&](const TiffTag &t, qint64) { readExifIfd(info, t); });

    info.thumbnailIsJpeg = 0;
    rec.thumbnailSize = 0;
    if (ifd1 > 0) {
        walkDirectory(info, ifd1, [&](const TiffTag &t, qint64) { readIfd1(info, t); });
        if (rec.thumbnailSize != 0)
            rec.thumbnailOffsetInFile = static_cast<quint32>(info.startOffset + info.thumbnailOffset);
        readCanonIso(info);
    }
}

// Finds the first APP1 "Exif" segment by walking the marker segments of the file's first bytes,
// and the byte order of its TIFF header.
bool checkHeader(const QByteArray &head, ExifInfo &info)
{
    qint64 payload = 0;
    const QByteArray exif = jpegExifPayload(head, &payload);
    if (exif.size() < 8)
        return false;
    info.size = static_cast<quint16>(exif.size() + 2);
    info.startOffset = static_cast<qint32>(payload + 6);
    if (exif.mid(6, 2) == "MM")
        info.motorolaOrder = true;
    else if (exif.mid(6, 2) == "II")
        info.motorolaOrder = false;
    else
        return false;
    return true;
}

// Steps 5 to 10 of a read: true when an EXIF block with a JPEG thumbnail was read.
bool readBlock(QIODevice &device, ExifInfo &info)
{
    if (!checkHeader(device.read(kExifSearchBytes), info))
        return false;
    info.record.bodyOffset = static_cast<quint32>(info.startOffset + info.size - 8);
    info.loaded = 0;
    if (!device.seek(info.startOffset))
        return false;
    const qint64 got = device.read(reinterpret_cast<char *>(info.buffer.data()), info.size);
    if (got < info.size)
        return false;
    info.loaded = info.size;
    walkDirectories(info);
    if (info.record.thumbnailSize == 0 || info.thumbnailIsJpeg != 6)
        return false;
    info.record.infoKind = 3;
    info.record.photo.valid.set(ExifGroup::Exif);
    info.fileTime = exifDateToFileDate(info.date);
    info.fileUpdated = exifDateToFileDate(info.updated);
    return true;
}

void resetForRead(ExifInfo &info)
{
    clearExifInfo(info);
    info.record.thumbnailSize = 0;
    info.thumbnailIsJpeg = 0;
    info.record.photo.valid.reset();
}

} // namespace

void initExifInfo(ExifInfo &info)
{
    info.buffer.assign(kExifBufferSize, 0);
    info.bufferLength = kExifBufferSize;
    clearExifInfo(info);
}

void clearExifInfo(ExifInfo &info)
{
    ExifRec &rec = info.record;
    rec.infoKind = 0;
    rec.orientation = 1;
    rec.thumbnailOffsetInFile = 0;
    rec.thumbnailSize = 0;
    rec.maker.clear();
    rec.model.clear();
    rec.reserved.clear();
    rec.description.clear();
    rec.xpTitle.clear();
    rec.subSecTime = 0;
    info.startOffset = 0;
    info.thumbnailOffset = 0;
    info.currentOffset = 0;
    info.fileTime = 0;
    info.fileUpdated = 0;
    info.date = {};
    info.updated = {};
    info.motorolaOrder = false;
    info.size = 0;
    info.ofs = 0;
    info.exifSizeOffset = 0;
    info.orientationOffset = -1;
    info.dateOffset = -1;
    info.updatedOffset = -1;
    info.loaded = 0;
    rec.photo.valid.reset();
    rec.photo.exposureProgram = 0;
    rec.photo.makerNote.clear();
    rec.photo.comment.clear();
    rec.photo.exposureTime.denominator = 1;
    rec.photo.exposureTime.numerator = 0;
}

void freeExifInfo(ExifInfo &info)
{
    info.buffer.clear();
    info.buffer.shrink_to_fit();
    info.bufferLength = 0;
    info.loaded = 0;
}

bool isExifFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == u"jpg" || suffix == u"jpeg" || suffix == u"jpe";
}

bool readExifFromDevice(QIODevice &device, ExifInfo &info)
{
    resetForRead(info);
    if (info.buffer.size() < static_cast<size_t>(kExifBufferSize))
        return false;
    const bool ok = readBlock(device, info);
    if (info.record.infoKind != 3)
        info.record.infoKind = 2;
    info.fileSize = clampToInt32(device.size());
    return ok;
}

bool readExif(const QString &fileName, ExifInfo &info)
{
    resetForRead(info);
    if (info.buffer.empty() || !isExifFileName(fileName) || !QFileInfo::exists(fileName))
        return false;
    // The segment walk's window plus the largest APP1 segment and the bytes the read takes behind it.
    QBuffer head;
    head.setData(readFileHead(fileName, kExifSearchBytes + kExifBufferSize));
    head.open(QIODevice::ReadOnly);
    const bool ok = readExifFromDevice(head, info);
    info.fileSize = clampToInt32(QFileInfo(fileName).size());
    return ok;
}

int readExifOrientation(const QString &fileName)
{
    if (!isExifFileName(fileName))
        return 1;
    ExifInfo info;
    initExifInfo(info);
    try {
        readExif(fileName, info);
    } catch (const ZelError &) {
        // The picture's own decode reports an unreadable file; its orientation is the plain one.
    }
    const int orientation = info.record.orientation;
    freeExifInfo(info);
    return orientation;
}

int exifOrientationOfBytes(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    ExifInfo info;
    initExifInfo(info);
    readExifFromDevice(buffer, info);
    return info.record.orientation;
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

QDateTime exifDateToDateTime(const ExifDate &date)
{
    if (date.year == 0 || date.month == 0 || date.day == 0)
        return QDateTime::currentDateTime();
    const int msec = date.quarterMsec >= 250 ? 999 : date.quarterMsec * 4;
    const QDate day(date.year, date.month, date.day);
    const QTime time(date.hour, date.minute, date.second, msec);
    if (!day.isValid() || !time.isValid())
        return QDateTime(QDate(2300, 1, 1), QTime(0, 0));
    return QDateTime(day, time);
}

qint32 exifDateToFileDate(const ExifDate &date)
{
    const QDateTime dt = exifDateToDateTime(date);
    const QDate d = dt.date();
    const QTime t = dt.time();
    if (d.year() < 1980 || d.year() > 2107)
        return 0;
    const quint32 packed = quint32(d.year() - 1980) << 25 | quint32(d.month()) << 21 | quint32(d.day()) << 16
                           | quint32(t.hour()) << 11 | quint32(t.minute()) << 5 | quint32(t.second() / 2);
    return static_cast<qint32>(packed);
}

ExifDate parseExifDate(const QByteArray &text)
{
    ExifDate d;
    d.year = static_cast<quint16>(readDigits(text, 0, 4));
    d.month = static_cast<quint8>(readDigits(text, 5, 2));
    d.day = static_cast<quint8>(readDigits(text, 8, 2));
    d.hour = static_cast<quint8>(readDigits(text, 11, 2));
    d.minute = static_cast<quint8>(readDigits(text, 14, 2));
    d.second = static_cast<quint8>(readDigits(text, 17, 2));
    return d;
}

QByteArray trimExifText(const QByteArray &text)
{
    QByteArray s = upToNul(text);
    while (s.endsWith(' '))
        s.chop(1);
    return s;
}

int canonIsoValue(int code)
{
    switch (code) {
    case 14:
        return 1;
    case 15:
        return 2;
    case 16:
        return 50;
    case 17:
        return 100;
    case 18:
        return 200;
    case 19:
        return 400;
    default:
        return code > 16384 ? code - 16384 : 0;
    }
}
