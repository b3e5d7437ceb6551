/*
 * Fills a caller-owned ExifInfo with the dates, camera values, orientation and thumbnail position
 * held in a JPEG's EXIF block. InitExifInfo has to run first, because it sizes the buffer bp that
 * a read needs. A read then makes two passes over the device: the first 256 bytes locate the APP1
 * segment and its byte order, then bp is refilled from the TIFF header on, so that an offset
 * stored in the file is directly an index into bp. WalkDirectory decodes the entries and hands
 * them to one handler per directory. The field loaded marks how much of bp is valid, and the read
 * helpers rely on it.
 */
#include "imaging/Exif.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr int kHeadBytes = 256;
// The APP1 marker has to begin below this index, which keeps the fixed-distance accesses after it
// in CheckHeader well inside the 256 head bytes.
constexpr int kApp1SearchEnd = 64;
constexpr int kCanonMaxEntries = 100;
// Equals 63 two-byte words, so a full copy fits the 64 elements of CanonNote.
constexpr int kCanonNoteBytes = 126;

enum Tag : quint16 {
    tagCompression = 259,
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
    tagPixelXDimension = 40962,
    tagPixelYDimension = 40963,
};

// Bytes per element, indexed by the TIFF format code 1 to 12. ReadTiffTag rejects other codes
// before it indexes the table.
const int TypeSizes[13] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4, 8, 4, 8};

bool InLoaded(const ExifInfo &info, qint64 pos, qint64 n)
{
    // The sum is formed in 64 bits, so a 32-bit offset from the file cannot wrap round and pass
    // the test.
    return pos >= 0 && n >= 0 && pos + n <= info.loaded;
}

// n bytes (2 or 4) at pos in the block's byte order; 0 when any of them lies outside the loaded bytes.
quint32 ReadExifInt(const ExifInfo &info, qint64 pos, int n)
{
    if (!InLoaded(info, pos, n))
        return 0;
    const quint8 *p = info.bp.data() + pos;
    quint32 v = 0;
    // Feeds the most significant byte in first: p[0] for big-endian data, the last byte for
    // little-endian. The little-endian bytes 12 01 (hex) thus give 0x0112, which is 274, the
    // orientation tag.
    for (int i = 0; i < n; ++i)
        v = (v << 8) | (info.macflag ? p[i] : p[n - 1 - i]);
    return v;
}

// The part of [pos, pos + len) that lies inside the loaded bytes.
QByteArray ReadExifBytes(const ExifInfo &info, qint64 pos, qint64 len)
{
    if (len <= 0 || pos < 0 || pos >= info.loaded)
        return {};
    len = std::min<qint64>(len, info.loaded - pos);
    return QByteArray(reinterpret_cast<const char *>(info.bp.data() + pos), static_cast<qsizetype>(len));
}

// Decodes the 12-byte entry at p: tag number at +0, format at +2, element count at +4, value or
// offset at +8. An entry with an unknown format comes back with tagno 0, which WalkDirectory takes
// as the sign to skip it; an entry beyond the loaded bytes reads as format 0 and ends the same
// way.
TIFF_Tag ReadTiffTag(const ExifInfo &info, qint64 p)
{
    TIFF_Tag t;
    t.tagno = static_cast<quint16>(ReadExifInt(info, p, 2));
    t.format = static_cast<quint16>(ReadExifInt(info, p + 2, 2));
    const quint32 count = ReadExifInt(info, p + 4, 4);
    t.num = static_cast<qint32>(count);
    t.value = static_cast<qint32>(ReadExifInt(info, p + 8, 4));
    if (t.format == 0 || t.format > 12) {
        t.tagno = 0;
        return t;
    }
    // Multiplied in 64 bits and then capped: a count of 0x40000000 with 4-byte elements would wrap
    // to 0 in 32 bits, but gives INT_MAX here.
    t.dtlen = static_cast<qint32>(std::min<qint64>(qint64(count) * TypeSizes[t.format], INT_MAX));
    // Data of up to four bytes sits in the value field itself. Anything longer is stored elsewhere
    // and the field holds its offset, as with a 20-byte date string.
    if (t.dtlen > 4)
        t.ofs = t.value;
    switch (t.format) {
    case 2:
        // A short string is taken from the value field, a longer one from its offset. From 32768
        // bytes on, moji stays empty.
        if (t.dtlen <= 4)
            t.moji = ReadExifBytes(info, p + 8, t.dtlen);
        else if (t.dtlen < 32768)
            t.moji = ReadExifBytes(info, t.ofs, t.dtlen);
        break;
    case 3:
    case 8:
        // A two-byte value occupies the first half of the field. In big-endian data the four-byte
        // read above turns 00 06 00 00 into 0x60000, so it is read again as two bytes to get 6.
        t.value = static_cast<qint32>(ReadExifInt(info, p + 8, 2));
        break;
    case 5:
    case 10:
        // A rational is a pair of 32-bit numbers, numerator first. Just the first pair is decoded,
        // whatever the count.
        t.bunshi = static_cast<qint32>(ReadExifInt(info, t.ofs, 4));
        t.bunbo = static_cast<qint32>(ReadExifInt(info, qint64(t.ofs) + 4, 4));
        break;
    case 7:
        t.moji = ReadExifBytes(info, t.ofs, t.dtlen);
        break;
    default:
        break;
    }
    return t;
}

// Calls visit(tag, entryOffset) for every usable entry of the directory at d; returns the offset
// of the next directory, which sits behind the entries.
template <typename Visit>
qint64 WalkDirectory(const ExifInfo &info, qint64 d, Visit visit)
{
    // The 16-bit count bounds the loop at 65535 rounds even for nonsense data. A directory offset
    // outside the loaded bytes reads as count 0 and next offset 0, so the walk ends without a
    // visit.
    const int n = static_cast<int>(ReadExifInt(info, d, 2));
    for (int k = 0; k < n; ++k) {
        const qint64 p = d + 2 + 12 * qint64(k);
        const TIFF_Tag t = ReadTiffTag(info, p);
        if (t.tagno != 0)
            visit(t, p);
    }
    // With 10 entries at offset 8, the next offset is read at 8 + 2 + 120 = 130.
    return ReadExifInt(info, d + 2 + 12 * qint64(n), 4);
}

// Up to width decimal digits from pos, stopping at the first non-digit; 0 without digits.
int ReadDigits(const QByteArray &text, int pos, int width)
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

QByteArray UpToNul(const QByteArray &text)
{
    const qsizetype nul = text.indexOf('\0');
    return nul < 0 ? text : text.left(nul);
}

// The integer at the start of text (leading blanks and a sign allowed), read up to its first NUL.
int LeadingInteger(const QByteArray &text)
{
    const QByteArray s = UpToNul(text);
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == ' ')
        ++i;
    bool negative = false;
    if (i < s.size() && (s.at(i) == '+' || s.at(i) == '-'))
        negative = s.at(i++) == '-';
    qint64 v = 0;
    // Capping after each digit keeps a long run of digits from overflowing, and leaves a number
    // that can be negated within int.
    for (; i < s.size() && s.at(i) >= '0' && s.at(i) <= '9'; ++i)
        v = std::min<qint64>(v * 10 + (s.at(i) - '0'), INT_MAX);
    return static_cast<int>(negative ? -v : v);
}

qint32 ClampToInt32(qint64 v)
{
    return static_cast<qint32>(std::clamp<qint64>(v, INT_MIN, INT_MAX));
}

// Returns the comment text behind the 8-byte character-code prefix as raw bytes, without
// converting the encoding. Only the prefix's first letter is checked, and an unlisted one gives
// empty text. Line ends are rewritten: CR or CR LF becomes one 0x17 byte, while an LF on its own
// is dropped, so "a\r\nb\nc" yields a, 0x17, b, c.
QByteArray UserCommentText(const TIFF_Tag &t, quint8 comCode)
{
    QByteArray out;
    // moji can be shorter than dtlen when the block is cut off, so the smaller one bounds the
    // loop. The test for more than 8 bytes must come before byte 8 is looked at.
    const qint64 end = std::min<qint64>(t.dtlen, t.moji.size());
    if (end <= 8 || t.moji.at(8) == 0)
        return out;
    if (comCode != 0 && comCode != 'A' && comCode != 'J' && comCode != 'U')
        return out;
    for (qint64 i = 8; i < end; ++i) {
        const char c = t.moji.at(static_cast<qsizetype>(i));
        if (c == 0)
            break;
        if (c == '\n')
            continue;
        if (c == '\r') {
            out.append('\x17');
            if (i + 1 < end && t.moji.at(static_cast<qsizetype>(i + 1)) == '\n')
                ++i;
            continue;
        }
        out.append(c);
    }
    return out;
}

void ReadIfd0(ExifInfo &info, const TIFF_Tag &t, qint64 p, qint64 &exifIfd)
{
    ExifRec &rec = info.Info;
    switch (t.tagno) {
    case tagMake:
        rec.Maker = TrimExifText(t.moji);
        rec.photodt.Valid.set(sdtMaker);
        break;
    case tagModel:
        rec.Model = TrimExifText(t.moji);
        rec.photodt.Valid.set(sdtModel);
        break;
    case tagOrientation:
        rec.Orientation = static_cast<quint8>(t.value);
        // Records where the orientation value itself lies, in the entry's value field, which is
        // why this handler needs the entry offset p.
        info.ofs_orient = ClampToInt32(p + 8);
        break;
    case tagDateTime:
        info.ofs_updated = t.value;
        info.Updated = ParseExifDate(t.moji);
        rec.photodt.Valid.set(sdtUpdated);
        break;
    case tagExifIfd:
        // Only noted here. WalkDirectories follows the offset after IFD0 is finished, so directory
        // walks do not nest.
        exifIfd = t.value;
        break;
    default:
        break;
    }
}

// Stores one entry of the EXIF sub-directory. Ratios are kept as numerator and denominator,
// without dividing, and a bit in Valid tells a stored value from a default.
void ReadExifIfd(ExifInfo &info, const TIFF_Tag &t)
{
    ExifRec &rec = info.Info;
    ExifData &d = rec.photodt;
    switch (t.tagno) {
    case tagExposureTime:
        d.ExpBunshi = t.bunshi;
        d.ExpBunbo = t.bunbo;
        d.Valid.set(sdtExpose);
        break;
    case tagFNumber:
        d.FBunshi = static_cast<quint16>(t.bunshi);
        d.FBunbo = static_cast<quint16>(t.bunbo);
        d.Valid.set(sdtFNumber);
        break;
    case tagExposureProgram:
        d.ExpPrgm = static_cast<quint8>(t.value & 15);
        d.Valid.set(sdtExpPrgm);
        break;
    case tagIsoSpeed:
        d.ISO = static_cast<quint16>(t.value);
        d.Valid.set(sdtISO);
        break;
    case tagDateTimeOriginal:
        info.ofs_date = t.value;
        info.Date = ParseExifDate(t.moji);
        d.Valid.set(sdtDate);
        break;
    case tagDateTimeDigitized:
        info.ofs_digitized = t.value;
        break;
    case tagExposureBias:
        d.BIASBunshi = static_cast<qint16>(t.bunshi);
        d.BIASBunbo = static_cast<qint16>(t.bunbo);
        d.Valid.set(sdtExpBIAS);
        break;
    case tagMeteringMode:
        d.Metering = static_cast<quint8>(t.value);
        d.Valid.set(sdtMetering);
        break;
    case tagFlash:
        d.FLASH = static_cast<quint8>(t.value);
        d.Valid.set(sdtFlash);
        break;
    case tagFocalLength:
        d.FocalBunshi = static_cast<quint16>(t.bunshi);
        d.FocalBunbo = static_cast<quint16>(t.bunbo);
        d.Valid.set(sdtFocal);
        break;
    case tagMakerNote:
        // Just position and length of the note are kept; ReadCanonIso later reads the note through
        // them from the same buffer.
        info.makerofs = static_cast<quint16>(t.ofs);
        info.makerlen = static_cast<quint16>(t.dtlen);
        d.MakerNote.clear();
        break;
    case tagUserComment:
        d.Comment.clear();
        if (t.dtlen > 8) {
            d.ComCode = t.moji.isEmpty() ? 0 : static_cast<quint8>(t.moji.at(0));
            d.Comment = UserCommentText(t, d.ComCode);
        }
        break;
    case tagPixelXDimension:
        rec.Width = static_cast<quint16>(t.value);
        break;
    case tagPixelYDimension:
        rec.Height = static_cast<quint16>(t.value);
        break;
    default:
        // The three sub-second tags 37520 to 37522 share one field. The first that yields a
        // non-zero number wins, and a 0 leaves the field open for the next.
        if (t.tagno >= tagSubSecTime && t.tagno <= tagSubSecTimeDigitized && rec.SubSeqTime == 0)
            rec.SubSeqTime = static_cast<quint16>(std::clamp(LeadingInteger(t.moji), 0, 999));
        break;
    }
}

void ReadIfd1(ExifInfo &info, const TIFF_Tag &t)
{
    switch (t.tagno) {
    case tagCompression:
        // 0x60000 and 0x10000 are 6 and 1 in the upper half of a four-byte value. That arises in
        // big-endian data when an entry declares a four-byte format but holds a two-byte number.
        // ReadBlock accepts only 6 as a JPEG thumbnail.
        if (t.value == 6 || t.value == 0x60000)
            info.ThumbJPEG = 6;
        else if (t.value == 1 || t.value == 0x10000)
            info.ThumbJPEG = 1;
        else
            info.ThumbJPEG = static_cast<quint8>(t.value);
        break;
    case tagJpegOffset:
        info.thumbofs = static_cast<quint16>(t.value);
        break;
    case tagJpegLength:
        info.Info.thumbsize = static_cast<quint16>(t.value);
        break;
    default:
        break;
    }
}

// The ISO code of a Canon camera-settings block (maker-note tag 1), for cameras without ISOSpeedRatings.
void ReadCanonIso(ExifInfo &info)
{
    ExifData &d = info.Info.photodt;
    // Needs both IFD0 and the EXIF directory to be done: the first supplies Maker, the second the
    // ISO bit and the note's position. An ISO already found is kept.
    if (d.Valid.test(sdtISO) || info.makerlen == 0 || !info.Info.Maker.toLower().startsWith("canon"))
        return;
    int n = static_cast<int>(ReadExifInt(info, info.makerofs, 2));
    if ((n - 1) * 12 > info.blen)
        n = info.blen / 12;
    n = std::min(n, kCanonMaxEntries);
    for (int k = 0; k < n; ++k) {
        const qint64 e = info.makerofs + 2 + 12 * qint64(k);
        if (e >= info.blen)
            continue;
        const TIFF_Tag t = ReadTiffTag(info, e);
        if (t.tagno != 1)
            continue;
        // Zeroed first so that a short settings block leaves word 16 at 0, for which CanonIsoValue
        // reports no ISO.
        info.CanonNote.fill(0);
        const int len = std::min(t.dtlen, kCanonNoteBytes);
        if (len > 0 && qint64(t.ofs) + len < kExifBufferSize) {
            for (int i = 0; i < len; ++i) {
                // The range test comes before the index, so an offset outside the loaded bytes, a
                // negative one included, contributes 0.
                const quint8 byte = InLoaded(info, qint64(t.ofs) + i, 1) ? info.bp[static_cast<size_t>(t.ofs + i)] : 0;
                // Words are put together low byte first regardless of macflag. Bytes 11 00 (hex)
                // become 0x0011 = 17, which CanonIsoValue turns into ISO 100.
                info.CanonNote[static_cast<size_t>(i / 2)] |= static_cast<quint16>(byte << (8 * (i % 2)));
            }
        }
        const int iso = CanonIsoValue(info.CanonNote[16]);
        if (iso != 0) {
            d.ISO = static_cast<quint16>(iso);
            d.Valid.set(sdtISO);
        }
        // The search ends at the first entry with tag 1, even when it gave no ISO.
        return;
    }
}

// Runs the walks in the order their data depends on: IFD0 yields the offsets of the EXIF directory
// and of IFD1, and the Canon lookup comes last because it uses results of the earlier walks.
void WalkDirectories(ExifInfo &info)
{
    ExifRec &rec = info.Info;
    qint64 exifIfd = 0;
    const qint64 ifd0 = ReadExifInt(info, 4, 4);
    const qint64 ifd1 = WalkDirectory(info, ifd0, [&](const TIFF_Tag &t, qint64 p) { ReadIfd0(info, t, p, exifIfd); });

    ExifData &d = rec.photodt;
    // Set before the EXIF walk, which overwrites what it finds. A ratio absent from the file thus
    // reads as 0/1, with no zero denominator and nothing left from an earlier read into the same
    // ExifInfo.
    d.ExpBunshi = 0;
    d.ExpBunbo = 1;
    d.FocalBunshi = 0;
    d.FocalBunbo = 1;
    d.FBunshi = 0;
    d.FBunbo = 1;
    d.BIASBunshi = 0;
    d.BIASBunbo = 1;
    rec.SubSeqTime = 0;
    if (exifIfd > 0)
        WalkDirectory(info, exifIfd, [&](const TIFF_Tag &t, qint64) { ReadExifIfd(info, t); });

    info.ThumbJPEG = 0;
    rec.thumbsize = 0;
    if (ifd1 > 0) {
        WalkDirectory(info, ifd1, [&](const TIFF_Tag &t, qint64) { ReadIfd1(info, t); });
        // thumbofs counts from the TIFF header; adding startofs turns it into a file position, for
        // example 12 + 1000 = 1012.
        if (rec.thumbsize != 0)
            rec.thumbofs_r = static_cast<quint16>(info.startofs + info.thumbofs);
        ReadCanonIso(info);
    }
}

// Finds the APP1 "Exif" segment in the first 256 bytes and the byte order of its TIFF header.
bool CheckHeader(ExifInfo &info)
{
    // The fixed indexes below rely on the full-size bp that ReadExifFromDevice checks for and on
    // the 256 bytes ReadBlock has just loaded.
    const std::vector<quint8> &b = info.bp;
    if (b[0] != 0xFF || b[1] != 0xD8)
        return false;
    int i = 0;
    // Looks for the marker byte by byte, so a small segment ahead of APP1 does no harm. With an
    // 18-byte APP0 after the two start bytes, i stops at 20.
    while (i < kApp1SearchEnd && !(b[static_cast<size_t>(i)] == 0xFF && b[static_cast<size_t>(i + 1)] == 0xE1))
        ++i;
    if (i == 0 || i == kApp1SearchEnd)
        return false;
    // JPEG segment lengths are big-endian whatever the TIFF header says, hence no ReadExifInt,
    // which follows macflag.
    info.size = static_cast<quint16>(b[static_cast<size_t>(i + 2)] << 8 | b[static_cast<size_t>(i + 3)]);
    if (std::memcmp(b.data() + i + 4, "Exif", 4) != 0)
        return false;
    // Skips the marker (2), the length (2) and the "Exif" identifier with its two padding bytes
    // (6). An APP1 directly after the start bytes has i = 2 and its TIFF header at 12.
    info.startofs = static_cast<quint16>(i + 10);
    const char *order = reinterpret_cast<const char *>(b.data() + info.startofs);
    if (std::memcmp(order, "MM", 2) == 0)
        info.macflag = true;
    else if (std::memcmp(order, "II", 2) == 0)
        info.macflag = false;
    else
        return false;
    return true;
}

// Steps 5 to 10 of a read: true when an EXIF block with a JPEG thumbnail was read.
bool ReadBlock(QIODevice &device, ExifInfo &info)
{
    // read returns -1 on failure; the lower bound of 0 makes that count as too few bytes.
    info.loaded = static_cast<qint32>(std::max<qint64>(device.read(reinterpret_cast<char *>(info.bp.data()), kHeadBytes), 0));
    if (info.loaded < kHeadBytes || !CheckHeader(info))
        return false;
    // First byte behind the APP1 segment. size includes its own 2 bytes and the 6 of the
    // identifier, which lie before startofs, hence the 8: startofs 12 and size 5000 give 5004.
    info.Info.bodyofs = static_cast<quint16>(info.startofs + info.size - 8);
    // The head bytes in bp do not start at the TIFF header, so they must stop counting as loaded
    // before anything can fail below.
    info.loaded = 0;
    if (!device.seek(info.startofs))
        return false;
    // size is a 16-bit number, at most 65535, and so fits the 66559-byte buffer.
    const qint64 got = device.read(reinterpret_cast<char *>(info.bp.data()), info.size);
    if (got < info.size)
        return false;
    info.loaded = info.size;
    WalkDirectories(info);
    // All directory values are stored by now. False here only reports that no JPEG thumbnail was
    // found, which lets GetExifOrientation ignore the result.
    if (info.Info.thumbsize == 0 || info.ThumbJPEG != 6)
        return false;
    info.Info.InfoKind = 3;
    info.Info.photodt.Valid.set(sdtExif);
    // An absent date is all zeros, which ExifDateToDateTime turns into the current time; the
    // sdtDate and sdtUpdated bits tell whether a date tag was really read.
    info.ExFileTime = ExifDateToFileDate(info.Date);
    info.ExUpdate = ExifDateToFileDate(info.Updated);
    return true;
}

void ResetForRead(ExifInfo &info)
{
    ClearExifInfo(info);
    info.Info.thumbsize = 0;
    info.ThumbJPEG = 0;
    info.Info.photodt.Valid.reset();
}

} // namespace

// Allocates the buffer once, for any number of reads. ClearExifInfo leaves bp and blen alone, so
// clearing between reads costs no allocation.
void InitExifInfo(ExifInfo &info)
{
    info.bp.assign(kExifBufferSize, 0);
    info.blen = kExifBufferSize;
    ClearExifInfo(info);
}

// Returns the record to "nothing read". Orientation becomes 1 so that a failed read means an
// upright picture, and the entry offsets become -1 because 0 is a possible offset. Consult Valid
// before using photodt values: ISO, Metering and FLASH, for instance, are not reset here.
void ClearExifInfo(ExifInfo &info)
{
    ExifRec &rec = info.Info;
    rec.InfoKind = 0;
    rec.WithError = 0;
    rec.Orientation = 1;
    rec.thumbofs_r = 0;
    rec.thumbsize = 0;
    rec.Maker.clear();
    rec.Model.clear();
    rec.RsvInfo.clear();
    rec.SubSeqTime = 0;
    info.startofs = 0;
    info.thumbofs = 0;
    info.cur_ofs = 0;
    info.ExFileTime = 0;
    info.ExUpdate = 0;
    info.Date = {};
    info.Updated = {};
    info.macflag = false;
    info.size = 0;
    info.ofs = 0;
    info.ofs_exifsize = 0;
    info.ofs_orient = -1;
    info.ofs_date = -1;
    info.ofs_updated = -1;
    info.loaded = 0;
    rec.photodt.Valid.reset();
    rec.photodt.ExpPrgm = 0;
    rec.photodt.MakerNote.clear();
    rec.photodt.Comment.clear();
    rec.photodt.ExpBunbo = 1;
    rec.photodt.ExpBunshi = 0;
}

// Gives up the buffer's memory. ReadExif and ReadExifFromDevice then return false until
// InitExifInfo is called again.
void FreeExifInfo(ExifInfo &info)
{
    info.bp.clear();
    info.bp.shrink_to_fit();
    info.blen = 0;
    info.loaded = 0;
}

bool IsExifFileName(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    return suffix == u"jpg" || suffix == u"jpeg" || suffix == u"jpe";
}

bool ReadExifFromDevice(QIODevice &device, ExifInfo &info)
{
    ResetForRead(info);
    // ReadBlock writes up to 65535 bytes straight into bp, so a smaller buffer has to be refused
    // here.
    if (info.bp.size() < static_cast<size_t>(kExifBufferSize))
        return false;
    const bool ok = ReadBlock(device, info);
    // Kind 2 covers every outcome in which the device was tried but ReadBlock did not reach its
    // end.
    if (info.Info.InfoKind != 3)
        info.Info.InfoKind = 2;
    // A file of 2 GiB or more is reported as 2147483647.
    info.ExFileSize = ClampToInt32(device.size());
    return ok;
}

bool ReadExif(const QString &fileName, ExifInfo &info)
{
    // Cleared before the name is checked, so that a rejected file does not leave the previous
    // picture's values behind.
    ResetForRead(info);
    if (info.bp.empty() || !IsExifFileName(fileName))
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const bool ok = ReadExifFromDevice(file, info);
    // A false result alone does not tell a picture without EXIF from a failed read; the file's
    // error state does, and WithError passes it on.
    if (file.error() != QFileDevice::NoError) {
        info.Info.WithError = 1;
        return false;
    }
    return ok;
}

int GetExifOrientation(const QString &fileName)
{
    if (!IsExifFileName(fileName))
        return 1;
    ExifInfo info;
    InitExifInfo(info);
    // The result is ignored on purpose: Orientation holds either the default 1 or what IFD0
    // supplied before the read gave up.
    ReadExif(fileName, info);
    const int orientation = info.Info.Orientation;
    FreeExifInfo(info);
    return orientation;
}

int GetExifAngle(const QString &fileName)
{
    switch (GetExifOrientation(fileName)) {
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

QDateTime ExifDateToDateTime(const ExifDate &date)
{
    if (date.year == 0 || date.month == 0 || date.day == 0)
        return QDateTime::currentDateTime();
    // 249 gives 996 ms. 250 would give 1000, which QTime rejects, so everything from there on
    // becomes 999.
    const int msec = date.quarter_msec >= 250 ? 999 : date.quarter_msec * 4;
    const QDate day(date.year, date.month, date.day);
    const QTime time(date.hour, date.minute, date.second, msec);
    if (!day.isValid() || !time.isValid())
        return QDateTime(QDate(2300, 1, 1), QTime(0, 0));
    return QDateTime(day, time);
}

qint32 ExifDateToFileDate(const ExifDate &date)
{
    const QDateTime dt = ExifDateToDateTime(date);
    const QDate d = dt.date();
    const QTime t = dt.time();
    if (d.year() < 1980 || d.year() > 2107)
        return 0;
    // Packs year - 1980, month, day, hour, minute and half seconds from the top bit down.
    // 2024-05-17 13:45:30 gives 0x58B16DAF. Odd seconds lose one, and from 2044 on the top bit is
    // set, so the signed result is negative and must be compared as unsigned.
    const quint32 packed = quint32(d.year() - 1980) << 25 | quint32(d.month()) << 21 | quint32(d.day()) << 16
        | quint32(t.hour()) << 11 | quint32(t.minute()) << 5 | quint32(t.second() / 2);
    return static_cast<qint32>(packed);
}

// Reads fixed columns of "2024:05:17 13:45:30" and does not look at the separators. Fields beyond
// the end of a short text stay 0, and values are not range-checked here; ExifDateToDateTime does
// that.
ExifDate ParseExifDate(const QByteArray &text)
{
    ExifDate d;
    d.year = static_cast<quint16>(ReadDigits(text, 0, 4));
    d.month = static_cast<quint8>(ReadDigits(text, 5, 2));
    d.day = static_cast<quint8>(ReadDigits(text, 8, 2));
    d.hour = static_cast<quint8>(ReadDigits(text, 11, 2));
    d.minute = static_cast<quint8>(ReadDigits(text, 14, 2));
    d.second = static_cast<quint8>(ReadDigits(text, 17, 2));
    return d;
}

QByteArray TrimExifText(const QByteArray &text)
{
    // Cut at the NUL first, since blanks in front of it are at the end only afterwards. Leading
    // blanks are kept.
    QByteArray s = UpToNul(text);
    while (s.endsWith(' '))
        s.chop(1);
    return s;
}

int CanonIsoValue(int code)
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
        // Codes above 16384 carry the ISO number itself on top of that base: 16784 gives 400. A
        // result of 0 means no ISO.
        return code > 16384 ? code - 16384 : 0;
    }
}
