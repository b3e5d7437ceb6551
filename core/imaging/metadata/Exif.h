#pragma once
// EXIF reader: the TIFF structure inside a JPEG's APP1 segment, its first directory (IFD0) with the
// picture's description and title, the EXIF
// sub-directory, the thumbnail directory (IFD1) and the ISO value of Canon camera-settings notes.
// The block is the first APP1 "Exif" segment among the marker segments of the file's first 256 KiB,
// wherever it lies behind JFIF, ICC or other segments.
//
// Picture files are outside input. Every read is checked against the bytes actually loaded: offsets
// and lengths that point outside read as zero (integers) or are cut off (byte strings), so hostile
// offsets, counts and truncated blocks never read out of bounds. No directory chain is followed
// beyond IFD1, so a directory loop cannot make the reader spin. A block that is absent or damaged is
// an expected condition (the values stay unset); a file that exists but cannot be opened or read
// throws ZelError naming it. Plain functions on a caller-owned ExifInfo: safe on worker threads.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

class QIODevice;

struct ExifDate {
    quint16 year = 0;
    quint8 month = 0;
    quint8 day = 0;
    quint8 hour = 0;
    quint8 minute = 0;
    quint8 second = 0;
    quint8 quarterMsec = 0; // milliseconds / 4; 250 or more means 999 ms
};

// Bit positions in ExifGroups: which groups of values were found.
enum class ExifGroup {
    Exif,
    Maker,
    Model,
    MakerNote,
    Date,
    Updated,
    Exposure,
    FNumber,
    Iso,
    ExposureProgram,
    WhiteBalance,
    Flash,
    ExposureBias,
    FocalLength,
    Metering,
};
// The set of groups found, indexed by ExifGroup.
class ExifGroups {
public:
    bool test(ExifGroup group) const { return m_bits.test(size_t(group)); }
    void set(ExifGroup group) { m_bits.set(size_t(group)); }
    void reset() { m_bits.reset(); }
    bool none() const { return m_bits.none(); }

private:
    std::bitset<16> m_bits;
};

// A rational value of an EXIF record, in the width the record keeps it.
template <typename T> struct ExifRational {
    T numerator = 0;
    T denominator = 1;
};

// Photographic values.
struct ExifData {
    ExifGroups valid;
    QByteArray makerNote;
    ExifRational<qint32> exposureTime;
    ExifRational<quint16> focalLength;
    ExifRational<quint16> fNumber;
    ExifRational<qint16> exposureBias;
    quint16 iso = 0;
    quint8 metering = 0;
    quint8 exposureProgram = 0;
    quint8 flash = 0;
    quint8 commentCode = 0;
    QByteArray comment;
};

struct ExifRec {
    ExifData photo;
    quint16 width = 0;
    quint16 height = 0;
    quint16 subSecTime = 0;
    quint8 orientation = 1;
    quint8 infoKind = 0; // 0 nothing read, 2 file opened without usable EXIF, 3 EXIF with JPEG thumbnail
    quint32 thumbnailOffsetInFile = 0;
    quint16 thumbnailSize = 0;
    quint32 bodyOffset = 0;
    QByteArray maker;
    QByteArray model;
    QByteArray reserved;
    QByteArray description; // ImageDescription up to its first NUL, in the file's own encoding
    QByteArray xpTitle;     // XPTitle as stored: UTF-16 in little-endian order
};

// The state of one read. Offsets count from the TIFF header; file offsets from the start of the file.
struct ExifInfo {
    ExifRec record;
    ExifDate date;    // DateTimeOriginal
    ExifDate updated; // DateTime
    std::vector<quint8> buffer;
    qint32 bufferLength = 0;
    qint32 loaded = 0; // bytes of buffer that hold file data; reads beyond them give zero
    qint32 fileTime = 0;
    qint32 fileUpdated = 0;
    qint32 fileSize = 0;
    quint8 thumbnailIsJpeg = 0;
    quint16 thumbnailWidth = 0;
    quint16 thumbnailHeight = 0;
    bool motorolaOrder = false;
    quint16 size = 0;
    qint32 startOffset = 0; // file offset of the TIFF header
    qint32 ofs = 0;
    qint32 currentOffset = 0;
    qint32 exifSizeOffset = 0;
    qint32 thumbnailSizeOffset = 0;
    quint16 thumbnailOffset = 0;
    quint16 makerNoteOffset = 0;
    quint16 makerNoteLength = 0;
    std::array<quint16, 64> canonNote{};
    qint32 orientationOffset = -1;
    qint32 dateOffset = -1;
    qint32 updatedOffset = -1;
    qint32 digitizedOffset = -1;
};

// One decoded directory entry.
struct TiffTag {
    quint16 tagNumber = 0;
    quint16 format = 0;
    qint32 dataLength = 0;
    qint32 num = 0;
    qint32 value = 0;
    qint32 ofs = 0;
    qint32 numerator = 0;
    qint32 denominator = 0;
    QByteArray text;
};

constexpr qint32 kExifBufferSize = 66559;

void initExifInfo(ExifInfo &info);
void clearExifInfo(ExifInfo &info);
void freeExifInfo(ExifInfo &info);

// True only when an EXIF block with a JPEG thumbnail was read; false for a missing file. Names not
// ending in .jpg, .jpeg or .jpe (any case) are not opened.
bool readExif(const QString &fileName, ExifInfo &info);
// The same on an open device, whatever its name; the fuzzer and tests feed bytes through it.
bool readExifFromDevice(QIODevice &device, ExifInfo &info);

bool isExifFileName(const QString &fileName);
// The orientation code of a JPEG file's EXIF block, 1 when there is none. Unlike readExif's result
// this does not depend on an embedded thumbnail: many cameras and editors write none, and ignoring
// their orientation would show those pictures on their side.
int readExifOrientation(const QString &fileName);
// The orientation code of the EXIF block in a JPEG file's bytes, 1 when there is none.
int exifOrientationOfBytes(const QByteArray &data);
// Clockwise degrees that make the picture upright: orientation 3 gives 180, 6 gives 90, 8 gives 270,
// every other code (the mirrored ones too) 0.
int readExifAngle(const QString &fileName);
// The same angle for an orientation code.
int exifAngleOfOrientation(int orientation);

// An incomplete date (year, month or day 0) gives the current local date-time; an impossible one
// 1 January 2300 00:00:00.
QDateTime exifDateToDateTime(const ExifDate &date);
// exifDateToDateTime packed as a DOS file date-time; 0 outside the years 1980..2107 it can hold.
qint32 exifDateToFileDate(const ExifDate &date);

ExifDate parseExifDate(const QByteArray &text);
QByteArray trimExifText(const QByteArray &text);
int canonIsoValue(int code);
