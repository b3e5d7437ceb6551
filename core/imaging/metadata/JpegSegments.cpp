/*
 * One walk over the marker segments, done afresh on each call, feeds the lookups for the EXIF
 * block, the ICC profile, the frame header and the first scan. The walk records positions and
 * copies no payload, so callers must read through those positions in the same bytes. A segment cut
 * off by the end is still listed, as the last one and with a clipped length, and each lookup
 * decides whether a partial payload is enough.
 */
#include "imaging/metadata/JpegSegments.h"

#include "base/ByteReader.h"
#include "base/RegularFile.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// Markers that stand alone, without a length: TEM, RST0..7.
bool isStandalone(int marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

bool isFrameHeader(int marker)
{
    // The codes left out of this range are Huffman tables (C4), a reserved code (C8) and
    // arithmetic coding conditioning (CC).
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

const JpegSegment *firstOf(const std::vector<JpegSegment> &segments, int marker)
{
    const auto it =
        std::find_if(segments.begin(), segments.end(), [&](const JpegSegment &s) { return s.marker == marker; });
    return it == segments.end() ? nullptr : &*it;
}

} // namespace

std::vector<JpegSegment> jpegSegments(const QByteArray &head)
{
    std::vector<JpegSegment> out;
    const ByteReader reader(head, ByteOrder::BigEndian);
    const qint64 size = head.size();
    if (size < 4 || reader.u16(0) != 0xFFD8)
        return out;
    for (qint64 pos = 2; reader.u8(pos) == 0xFF;) {
        while (reader.u8(pos + 1) == 0xFF) // fill bytes
            ++pos;
        const std::optional<quint8> marker = reader.u8(pos + 1);
        if (!marker)
            break;
        pos += 2;
        if (isStandalone(*marker))
            continue;
        const std::optional<quint16> length = reader.u16(pos);
        if (*marker == 0xD9 || *marker == 0xD8 || *marker == 0x00 || !length || *length < 2)
            break;
        JpegSegment s;
        s.marker = *marker;
        s.offset = pos + 2;
        // The length field counts its own two bytes. With 20 bytes given and an APP1 marker at 2
        // claiming 100, the payload starts at 6, its length is min(98, 14) = 14 and whole is
        // false.
        s.whole = reader.contains(pos, *length);
        s.length = std::min<qint64>(*length - 2, size - s.offset);
        out.push_back(s);
        if (s.marker == jpegmarker::sos || !s.whole)
            break;
        pos += *length;
    }
    return out;
}

QByteArray jpegExifPayload(const QByteArray &head, qint64 *offset)
{
    for (const JpegSegment &s : jpegSegments(head)) {
        if (s.marker == jpegmarker::app1 && s.length >= 6
            && std::memcmp(head.constData() + s.offset, "Exif\0\0", 6) == 0) {
            if (offset)
                *offset = s.offset;
            return head.mid(static_cast<qsizetype>(s.offset), static_cast<qsizetype>(s.length));
        }
    }
    return {};
}

QByteArray jpegIccProfile(const QByteArray &data)
{
    static const char signature[] = "ICC_PROFILE"; // with its NUL: 12 bytes, then sequence and count
    const ByteReader reader(data, ByteOrder::BigEndian);
    std::map<int, QByteArray> chunks;
    int count = 0;
    for (const JpegSegment &s : jpegSegments(data)) {
        if (s.marker != jpegmarker::app2 || !s.whole || s.length < 14
            || std::memcmp(data.constData() + s.offset, signature, sizeof signature) != 0)
            continue;
        const int sequence = reader.u8(s.offset + 12).value_or(0);
        count = reader.u8(s.offset + 13).value_or(0);
        if (!chunks
                 .emplace(sequence,
                          data.mid(static_cast<qsizetype>(s.offset + 14), static_cast<qsizetype>(s.length - 14)))
                 .second)
            return {};
    }
    // The keys are distinct, so count entries running from 1 to count leave no gap: chunks 1 and 3
    // of 3 fail on the size.
    if (chunks.empty() || int(chunks.size()) != count || chunks.begin()->first != 1 || chunks.rbegin()->first != count)
        return {};
    QByteArray profile;
    for (const auto &chunk : chunks)
        profile += chunk.second;
    return profile;
}

QByteArray readJpegHead(const QString &fileName, qint64 firstBytes)
{
    // Past this, metadata is not what keeps the frame header away: the file is damaged.
    constexpr qint64 mostHeadBytes = qint64(64) << 20;
    // Each round reads again from the file's start. The floor of 4 keeps the doubling from
    // sticking at zero, and fewer bytes than wanted mean the file has ended.
    for (qint64 wanted = std::max<qint64>(firstBytes, 4);; wanted *= 2) {
        QByteArray head = readFileHead(fileName, wanted);
        if (head.size() < wanted || wanted >= mostHeadBytes || jpegHasScanData(head))
            return head;
    }
}

QSize jpegFrameSize(const QByteArray &data)
{
    const ByteReader reader(data, ByteOrder::BigEndian);
    for (const JpegSegment &s : jpegSegments(data)) {
        // The payload starts with precision, height and width, so 08 04 38 07 80 gives 1920 x
        // 1080. These five bytes are enough even when the segment is cut off.
        if (isFrameHeader(s.marker) && s.length >= 5)
            return {reader.u16(s.offset + 3).value_or(0), reader.u16(s.offset + 1).value_or(0)};
    }
    return {};
}

int jpegPrecision(const QByteArray &data)
{
    const ByteReader reader(data, ByteOrder::BigEndian);
    for (const JpegSegment &s : jpegSegments(data)) {
        if (isFrameHeader(s.marker) && s.length >= 1)
            return reader.u8(s.offset).value_or(0);
    }
    return 0;
}

bool jpegHasScanData(const QByteArray &data)
{
    const std::vector<JpegSegment> segments = jpegSegments(data);
    const JpegSegment *sos = firstOf(segments, jpegmarker::sos);
    // The sum is the position just past the scan header: if that is 600, 600 bytes of data give
    // false and 601 give true.
    return sos && sos->whole && sos->offset + sos->length < data.size();
}
