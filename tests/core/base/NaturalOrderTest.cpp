/*
 * Runs naturalCompare over a table of name pairs given in ascending order. Both argument orders
 * are tried, so the sign has to flip when the names change places, and a name compared with itself
 * has to give 0.
 */
#include "base/NaturalOrder.h"

#include <gtest/gtest.h>

TEST(NaturalOrder, NumbersByValueLettersWithoutCase)
{
    const struct {
        const char *what;
        const char *before;
        const char *after;
    } cases[] = {
        {"a shorter number is smaller", "photo2.jpg", "photo10.jpg"},
        {"leading zeros do not count", "photo02.jpg", "photo3.jpg"},
        {"case does not count", "apple.jpg", "Banana.jpg"},
        {"numbers longer than any integer", "x99999999999999999999", "x100000000000000000000"},
        {"a name before its longer forms", "photo", "photo1"},
        {"digits after the number decide", "photo2a", "photo2b"},
        {"names equal but for case still have an order", "A.jpg", "a.jpg"},
        {"names equal but for zeros still have an order", "img01", "img1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_LT(naturalCompare(c.before, c.after), 0);
        // A comparison that answered -1 for any two different names would pass the check above and
        // fail here.
        EXPECT_GT(naturalCompare(c.after, c.before), 0);
    }
    EXPECT_EQ(naturalCompare("same10", "same10"), 0);
}
