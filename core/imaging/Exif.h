#pragma once
// EXIF reader: the TIFF structure inside a JPEG's APP1 segment, its first directory (IFD0), the EXIF
// sub-directory, the thumbnail directory (IFD1) and the ISO value of Canon camera-settings notes.
//
// Picture files are outside input. Every read is checked against the bytes actually loaded: offsets
// and lengths that point outside read as zero (integers) or are cut off (byte strings), so hostile
// offsets, counts and truncated blocks never read out of bounds. No directory chain is followed
// beyond IFD1, so a directory loop cannot make the reader spin. Nothing here raises; file errors set
// WithError. Plain functions on a caller-owned ExifInfo: safe on worker threads.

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
    quint8 quarter_msec = 0; // milliseconds / 4; 250 or more means 999 ms
};

// Bit positions in TSetDataType: which groups of values were found.
enum TSetData {
    sdtExif,
    sdtMaker,
    sdtModel,
    sdtMakerNote,
    sdtDate,
    sdtUpdated,
    sdtExpose,
    sdtFNumber,
    sdtISO,
    sdtExpPrgm,
    sdtWhite,
    sdtFlash,
    sdtExpBIAS,
    sdtFocal,
    sdtMetering,
};
using TSetDataType = std::bitset<16>;

// Photographic values; Bunshi is a numerator, Bunbo a denominator.
struct ExifData {
    TSetDataType Valid;
    QByteArray MakerNote;
    qint32 ExpBunbo = 1;
    qint32 ExpBunshi = 0;
    quint16 FocalBunbo = 1;
    quint16 FocalBunshi = 0;
    quint16 FBunbo = 1;
    quint16 FBunshi = 0;
    qint16 BIASBunbo = 1;
    qint16 BIASBunshi = 0;
    quint16 ISO = 0;
    quint8 Metering = 0;
    quint8 ExpPrgm = 0;
    quint8 FLASH = 0;
    quint8 ComCode = 0;
    QByteArray Comment;
};

struct ExifRec {
    ExifData photodt;
    quint16 Width = 0;
    quint16 Height = 0;
    quint16 SubSeqTime = 0;
    quint8 Orientation = 1;
    quint8 InfoKind = 0; // 0 nothing read, 2 file opened without usable EXIF, 3 EXIF with JPEG thumbnail
    quint8 WithError = 0;
    quint16 thumbofs_r = 0;
    quint16 thumbsize = 0;
    quint16 bodyofs = 0;
    QByteArray Maker;
    QByteArray Model;
    QByteArray RsvInfo;
};

// The state of one read. Offsets count from the TIFF header; file offsets from the start of the file.
struct ExifInfo {
    ExifRec Info;
    ExifDate Date;    // DateTimeOriginal
    ExifDate Updated; // DateTime
    std::vector<quint8> bp;
    qint32 blen = 0;
    qint32 loaded = 0; // bytes of bp that hold file data; reads beyond them give zero
    qint32 ExFileTime = 0;
    qint32 ExUpdate = 0;
    qint32 ExFileSize = 0;
    quint8 ThumbJPEG = 0;
    quint16 ThumbWd = 0;
    quint16 ThumbHt = 0;
    bool macflag = false;
    quint16 size = 0;
    quint16 startofs = 0;
    qint32 ofs = 0;
    qint32 cur_ofs = 0;
    qint32 ofs_exifsize = 0;
    qint32 ofs_thumbsize = 0;
    quint16 thumbofs = 0;
    quint16 makerofs = 0;
    quint16 makerlen = 0;
    std::array<quint16, 64> CanonNote{};
    qint32 ofs_orient = -1;
    qint32 ofs_date = -1;
    qint32 ofs_updated = -1;
    qint32 ofs_digitized = -1;
};

// One decoded directory entry.
struct TIFF_Tag {
    quint16 tagno = 0;
    quint16 format = 0;
    qint32 dtlen = 0;
    qint32 num = 0;
    qint32 value = 0;
    qint32 ofs = 0;
    qint32 bunshi = 0;
    qint32 bunbo = 0;
    QByteArray moji;
};

constexpr qint32 kExifBufferSize = 66559;

void InitExifInfo(ExifInfo &info);
void ClearExifInfo(ExifInfo &info);
void FreeExifInfo(ExifInfo &info);

// True only when an EXIF block with a JPEG thumbnail was read. Names not ending in .jpg, .jpeg or
// .jpe (any case) are not opened.
bool ReadExif(const QString &fileName, ExifInfo &info);
// The same on an open device, whatever its name; the fuzzer and tests feed bytes through it.
bool ReadExifFromDevice(QIODevice &device, ExifInfo &info);

bool IsExifFileName(const QString &fileName);
// The orientation code of a JPEG file's EXIF block, 1 when there is none. Unlike ReadExif's result
// this does not depend on an embedded thumbnail: many cameras and editors write none, and ignoring
// their orientation would show those pictures on their side.
int GetExifOrientation(const QString &fileName);
// Clockwise degrees that make the picture upright: orientation 3 gives 180, 6 gives 90, 8 gives 270,
// every other code (the mirrored ones too) 0.
int GetExifAngle(const QString &fileName);

// An incomplete date (year, month or day 0) gives the current local date-time; an impossible one
// 1 January 2300 00:00:00.
QDateTime ExifDateToDateTime(const ExifDate &date);
// ExifDateToDateTime packed as a DOS file date-time; 0 outside the years 1980..2107 it can hold.
qint32 ExifDateToFileDate(const ExifDate &date);

ExifDate ParseExifDate(const QByteArray &text);
QByteArray TrimExifText(const QByteArray &text);
int CanonIsoValue(int code);
