#pragma once
// Bounded reads of the bytes of outside input (picture headers, metadata blocks): unsigned 8-, 16-
// and 32-bit values at offsets, in the byte order the format declares. A read that would reach
// outside the bytes reports failure, an empty optional, instead of reading there; offsets and
// lengths may be whatever a damaged file declares, negative and huge ones included.
//
// A view: the reader holds no copy, so the bytes must outlive it. Plain value; any thread.

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

enum class ByteOrder { BigEndian, LittleEndian };

class ByteReader {
public:
    ByteReader(QByteArrayView bytes, ByteOrder order) : m_bytes(bytes), m_order(order) {}
    // A temporary's bytes would be gone before the first read.
    ByteReader(QByteArray &&, ByteOrder) = delete;

    qint64 size() const { return m_bytes.size(); }
    // True when [offset, offset + length) lies inside the bytes.
    bool contains(qint64 offset, qint64 length) const;

    std::optional<quint8> u8(qint64 offset) const { return read<quint8>(offset); }
    std::optional<quint16> u16(qint64 offset) const { return read<quint16>(offset); }
    std::optional<quint32> u32(qint64 offset) const { return read<quint32>(offset); }
    // The part of [offset, offset + length) that lies inside the bytes; empty when none does.
    QByteArrayView clipped(qint64 offset, qint64 length) const;

private:
    template <typename Value> std::optional<Value> read(qint64 offset) const
    {
        if (!contains(offset, sizeof(Value)))
            return std::nullopt;
        return static_cast<Value>(assemble(offset, int(sizeof(Value))));
    }
    // The width bytes at offset, which contains() has checked, as one number in the byte order.
    quint32 assemble(qint64 offset, int width) const;

    QByteArrayView m_bytes;
    ByteOrder m_order;
};
