#include "base/SizeText.h"

#include <gtest/gtest.h>

// Sizes that do not read used to become 0 x 0 and made every picture of the next build fail.
TEST(SizeText, TypedSizes)
{
    const struct {
        const char *text;
        QSize size; // empty: no size
    } cases[] = {
        {"720x270", {720, 270}},
        {"800X450", {800, 450}},
        {"800×450", {800, 450}},
        {" 800 x 450 ", {800, 450}},
        {"1x10000", {1, 10000}},
        {"0720x0270", {720, 270}},
        {"0x450", {}},
        {"10001x450", {}},
        {"99999999999x1", {}},
        {"800x", {}},
        {"x450", {}},
        {"800x450x2", {}},
        {"800*450", {}},
        {"-800x450", {}},
        {"800.5x450", {}},
        {"８００x４５０", {}},
        {"", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<QSize> size = parseSizeText(QString::fromUtf8(c.text));
        EXPECT_EQ(size.value_or(QSize()), c.size);
    }
    EXPECT_EQ(sizeText(720, 270), QStringLiteral("720x270"));
}
