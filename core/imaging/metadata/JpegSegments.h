#pragma once
// The marker segments of a JPEG file from its start of image up to and including its first start of
// scan, found by walking the segment lengths (never by searching for marker bytes, which also occur
// inside segments). Editors and phones put JFIF, ICC and other segments before the EXIF block, so its
// position varies.
//
// Picture files are outside input: the walk stops at the end of the bytes given, at a length that
// points beyond them, and at anything that is not a marker. Plain functions; safe on worker threads.

#include <QByteArray>
#include <QSize>
#include <QString>
#include <vector>

struct JpegSegment {
    int marker = 0;     // the byte after 0xFF, e.g. 0xE1 for APP1
    qint64 offset = 0;  // of the payload (after the two length bytes) in the file
    qint64 length = 0;  // of the payload; what lies beyond the bytes given is not counted
    bool whole = false; // the whole payload lies within the bytes given
};

namespace jpegmarker {
constexpr int app1 = 0xE1;
constexpr int app2 = 0xE2;
constexpr int app13 = 0xED;
constexpr int sos = 0xDA;
} // namespace jpegmarker

// The segments of head, which holds the first bytes of a file; empty when it does not start with a
// start-of-image marker.
std::vector<JpegSegment> jpegSegments(const QByteArray &head);

// The payload of the first APP1 segment that starts with "Exif\0\0" (the signature included), or
// nothing; offset receives the payload's position in the file.
QByteArray jpegExifPayload(const QByteArray &head, qint64 *offset = nullptr);

// The embedded ICC profile: the payloads of the APP2 "ICC_PROFILE" chunks joined in their sequence
// order. Empty when there is none or the chunks are incomplete (a missing or repeated number).
QByteArray jpegIccProfile(const QByteArray &data);

// The size (width, height) in the frame header; empty without one.
QSize jpegFrameSize(const QByteArray &data);

// The sample precision of the frame header (8 for ordinary files, 12 or 16 for others); 0 without one.
int jpegPrecision(const QByteArray &data);

// True when bytes of entropy-coded data follow the first start-of-scan header: a file cut off before
// them holds no scan line of the picture.
bool jpegHasScanData(const QByteArray &data);

// The start of a JPEG file through its scan header (where the frame header, the tables and the
// metadata before them lie), however long that metadata is: read in doubling steps from firstBytes
// until the scan header is in it, the file ends or 64 MiB are read. A ZelError when the file cannot
// be read.
QByteArray readJpegHead(const QString &fileName, qint64 firstBytes);
