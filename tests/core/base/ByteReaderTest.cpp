/*
 * Checks that ByteReader reads and clips only within the bytes it was given. Reads of one, two and
 * four bytes run in both byte orders and must yield no value as soon as one byte lies outside.
 * clipped shortens a range to what exists, while contains demands that the whole range fits.
 */
#include "base/ByteReader.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// Five bytes, so valid offsets run from 0 to 4. The last one has its top bit set, which would
// expose a sign extension.
const QByteArray bytes("\x12\x34\x56\x78\x9A", 5);

} // namespace

TEST(ByteReader, ReadsInsideTheBytesInEitherOrderAndFailsOutside)
{
    const ByteReader big(bytes, ByteOrder::BigEndian);
    const ByteReader little(bytes, ByteOrder::LittleEndian);
    // Offset LLONG_MAX - 1 plus a width of 4 does not fit in 64 bits, so a bounds check that adds
    // the two would overflow.
    const struct {
        const char *what;
        int width;
        qint64 offset;
        std::optional<quint32> bigEndian;
        std::optional<quint32> littleEndian;
    } cases[] = {
        {"a byte has no order", 1, 4, 0x9A, 0x9A},
        {"16 bits at the start", 2, 0, 0x1234, 0x3412},
        {"16 bits ending on the last byte", 2, 3, 0x789A, 0x9A78},
        {"32 bits with the top bit set", 4, 1, 0x3456789A, 0x9A785634},
        {"16 bits reaching one byte beyond", 2, 4, std::nullopt, std::nullopt},
        {"32 bits reaching beyond", 4, 2, std::nullopt, std::nullopt},
        {"a byte at the end", 1, 5, std::nullopt, std::nullopt},
        {"a negative offset", 2, -1, std::nullopt, std::nullopt},
        {"an offset whose end overflows", 4, LLONG_MAX - 1, std::nullopt, std::nullopt},
    };
    // The declared return type gives the three widths one common result, so a single table can
    // serve them all.
    const auto read = [](const ByteReader &reader, int width, qint64 offset) -> std::optional<quint32> {
        switch (width) {
        case 1:
            return reader.u8(offset);
        case 2:
            return reader.u16(offset);
        default:
            return reader.u32(offset);
        }
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(read(big, c.width, c.offset), c.bigEndian);
        EXPECT_EQ(read(little, c.width, c.offset), c.littleEndian);
    }
    EXPECT_EQ(ByteReader(QByteArrayView(), ByteOrder::BigEndian).u8(0), std::nullopt) << "no bytes, no reads";
}

TEST(ByteReader, ClippedKeepsThePartInsideTheBytes)
{
    const ByteReader reader(bytes, ByteOrder::BigEndian);
    // From offset 3 only 5 - 3 = 2 bytes remain, whatever length is asked for. A range with
    // nothing inside gives an empty part and no error.
    const struct {
        const char *what;
        qint64 offset;
        qint64 length;
        QByteArray part;
    } cases[] = {
        {"wholly inside", 1, 2, QByteArray("\x34\x56", 2)},
        {"cut at the end", 3, 100, QByteArray("\x78\x9A", 2)},
        {"a huge length", 4, LLONG_MAX, QByteArray("\x9A", 1)},
        {"starting at the end", 5, 1, QByteArray()},
        {"a negative offset", -1, 3, QByteArray()},
        {"no length", 0, 0, QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reader.clipped(c.offset, c.length).toByteArray(), c.part);
    }
    EXPECT_TRUE(reader.contains(0, 5));
    // The range would end at 1 + 5 = 6, one byte too far.
    EXPECT_FALSE(reader.contains(1, 5));
    // A negative length is refused even though the offset lies inside.
    EXPECT_FALSE(reader.contains(2, -1));
}
