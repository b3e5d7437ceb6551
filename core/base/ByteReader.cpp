/*
 * Both ways of reading check their range against size() before m_bytes is touched.
 */
#include "base/ByteReader.h"

#include <algorithm>

bool ByteReader::contains(qint64 offset, qint64 length) const
{
    // Subtracting from size() instead of adding offset and length keeps huge values from
    // overflowing.
    return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
}

QByteArrayView ByteReader::clipped(qint64 offset, qint64 length) const
{
    if (length <= 0 || offset < 0 || offset >= size())
        return {};
    return m_bytes.sliced(offset, std::min(length, size() - offset));
}

quint32 ByteReader::assemble(qint64 offset, int width) const
{
    quint32 value = 0;
    for (int i = 0; i < width; ++i) {
        // Little-endian starts at the last byte: 34 12 gives 0x1234.
        const qint64 at = m_order == ByteOrder::BigEndian ? offset + i : offset + width - 1 - i;
        value = value << 8 | static_cast<quint8>(m_bytes[at]);
    }
    return value;
}
