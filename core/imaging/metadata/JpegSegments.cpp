#include "imaging/metadata/JpegSegments.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

int byteAt(const QByteArray &b, qint64 i)
{
    return static_cast<quint8>(b[static_cast<qsizetype>(i)]);
}

// Markers that stand alone, without a length: TEM, RST0..7.
bool isStandalone(int marker)
{
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

bool isFrameHeader(int marker)
{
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
    const qint64 size = head.size();
    if (size < 4 || byteAt(head, 0) != 0xFF || byteAt(head, 1) != 0xD8)
        return out;
    qint64 pos = 2;
    while (pos + 1 < size) {
        if (byteAt(head, pos) != 0xFF)
            break;
        while (pos + 1 < size && byteAt(head, pos + 1) == 0xFF) // fill bytes
            ++pos;
        if (pos + 1 >= size)
            break;
        const int marker = byteAt(head, pos + 1);
        pos += 2;
        if (isStandalone(marker))
            continue;
        if (marker == 0xD9 || marker == 0xD8 || marker == 0x00 || pos + 2 > size)
            break;
        const qint64 length = byteAt(head, pos) << 8 | byteAt(head, pos + 1);
        if (length < 2)
            break;
        JpegSegment s;
        s.marker = marker;
        s.offset = pos + 2;
        s.whole = pos + length <= size;
        s.length = std::min(length - 2, size - s.offset);
        out.push_back(s);
        if (marker == jpegmarker::kSos || !s.whole)
            break;
        pos += length;
    }
    return out;
}

QByteArray jpegExifPayload(const QByteArray &head, qint64 *offset)
{
    for (const JpegSegment &s : jpegSegments(head)) {
        if (s.marker == jpegmarker::kApp1 && s.length >= 6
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
    std::map<int, QByteArray> chunks;
    int count = 0;
    for (const JpegSegment &s : jpegSegments(data)) {
        if (s.marker != jpegmarker::kApp2 || !s.whole || s.length < 14
            || std::memcmp(data.constData() + s.offset, signature, sizeof signature) != 0)
            continue;
        const int sequence = byteAt(data, s.offset + 12);
        count = byteAt(data, s.offset + 13);
        if (!chunks
                 .emplace(sequence,
                          data.mid(static_cast<qsizetype>(s.offset + 14), static_cast<qsizetype>(s.length - 14)))
                 .second)
            return {};
    }
    if (chunks.empty() || int(chunks.size()) != count || chunks.begin()->first != 1 || chunks.rbegin()->first != count)
        return {};
    QByteArray profile;
    for (const auto &chunk : chunks)
        profile += chunk.second;
    return profile;
}

QSize jpegFrameSize(const QByteArray &data)
{
    for (const JpegSegment &s : jpegSegments(data)) {
        if (isFrameHeader(s.marker) && s.length >= 5)
            return {byteAt(data, s.offset + 3) << 8 | byteAt(data, s.offset + 4),
                    byteAt(data, s.offset + 1) << 8 | byteAt(data, s.offset + 2)};
    }
    return {};
}

int jpegPrecision(const QByteArray &data)
{
    for (const JpegSegment &s : jpegSegments(data)) {
        if (isFrameHeader(s.marker) && s.length >= 1)
            return byteAt(data, s.offset);
    }
    return 0;
}

bool jpegHasScanData(const QByteArray &data)
{
    const std::vector<JpegSegment> segments = jpegSegments(data);
    const JpegSegment *sos = firstOf(segments, jpegmarker::kSos);
    return sos && sos->whole && sos->offset + sos->length < data.size();
}
