/*
 * Checks the order a picture list takes for each sort key, in both directions. The tests fill a
 * list, give its items distinct values or names, set sortKey and then call sort, which reads the
 * key at that moment. The result is compared as a string of bare names, and the descending order
 * must be the exact reverse of the ascending one. Without a key, sort turns the present order
 * round instead.
 */
#include "ListTestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString reversed(const QString &order)
{
    QStringList names = order.split(' ');
    std::reverse(names.begin(), names.end());
    return names.join(' ');
}

struct SortCase {
    const char *what;
    SortKey key;
    // Gets the item and its index 0 to 3, which picks the entry in texts or values.
    std::function<void(PictureItem &, int value)> set;
    const char *ascending;
};

// Items i0..i3 get the values 2, 3, 1, 4 (as texts "b", "C", "a", "_"), so the ascending order
// is i2 i0 i1 i3; the case of "C" and the "_" after the letters show the ASCII-only folding.
const QString texts[] = {"b", "C", "a", "_"};
const int values[] = {2, 3, 1, 4};
const QDateTime base = QDateTime::fromMSecsSinceEpoch(1'300'000'000'000);

const SortCase sortCases[] = {
    {"title", SortKey::Title, [](PictureItem &t, int i) { t.text.title = texts[i]; }, "i2 i0 i1 i3"},
    {"banner text", SortKey::Topic, [](PictureItem &t, int i) { t.text.topic = texts[i]; }, "i2 i0 i1 i3"},
    {"size", SortKey::Size, [](PictureItem &t, int i) { t.size = values[i] * 1000; }, "i2 i0 i1 i3"},
    {"creation dates one millisecond apart", SortKey::Date,
     [](PictureItem &t, int i) {
         // All four times fall within one second, so a comparison in whole seconds would see them
         // as equal. The other date runs the opposite way: sorting by the wrong field would give
         // i3 i1 i0 i2.
         t.time = base.addMSecs(values[i]);
         t.updated = base.addMSecs(-values[i]);
     },
     "i2 i0 i1 i3"},
    {"last-write dates", SortKey::Updated,
     [](PictureItem &t, int i) {
         t.updated = base.addSecs(values[i]);
         t.time = base.addSecs(-values[i]);
     },
     "i2 i0 i1 i3"},
};

} // namespace

TEST(ListSort, EveryKeySortsAscendingAndDescendingReverses)
{
    for (const SortCase &c : sortCases) {
        SCOPED_TRACE(c.what);
        RecordingView view;
        PictureList list;
        view.follow(list);
        list.setFilePaths({"/p/i0.jpg", "/p/i1.jpg", "/p/i2.jpg", "/p/i3.jpg"});
        for (int i = 0; i < 4; ++i)
            c.set(*list.itemAt(i), i);
        list.sortKey = c.key;
        view.calls.clear();
        list.sort(Qt::AscendingOrder);
        EXPECT_EQ(order(list), c.ascending);
        EXPECT_EQ(view.calls, (QStringList{"refresh"}));
        // This starts from the ascending result, not from the first order. The values are all
        // different, so no ties can spoil the exact reverse.
        list.sort(Qt::DescendingOrder);
        EXPECT_EQ(order(list), reversed(c.ascending));
    }
}

TEST(ListSort, NamesSortInTheCommandLinesNaturalOrderAndIgnoreTheFolder)
{
    // Plain text order would put photo10 before photo2, and comparing whole paths would put
    // /a/Cherry.jpg before /z/Banana.jpg.
    const struct {
        const char *what;
        QStringList paths;
        const char *ascending;
    } cases[] = {
        {"numbers by their value", {"/p/photo10.jpg", "/p/photo2.jpg", "/p/photo1.jpg"}, "photo1 photo2 photo10"},
        {"leading zeros do not count", {"/p/img010.jpg", "/p/img9.jpg", "/p/img01.jpg"}, "img01 img9 img010"},
        {"letters without case, whatever the folder",
         {"/z/Banana.jpg", "/a/apple.jpg", "/a/Cherry.jpg"},
         "apple Banana Cherry"},
        // Folded, "_" (U+005F) comes before the letters; "Äpfel" and "äpfel" fold alike and fall
        // back to their code units, where Ä (U+00C4) is first.
        {"beyond ASCII the case folds too, and names equal but for case keep an order",
         {"/äpfel.jpg", "/b/_under.jpg", "/Äpfel.jpg", "/zebra.jpg"},
         "_under zebra Äpfel äpfel"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        PictureList list;
        list.setFilePaths(c.paths);
        list.sortKey = SortKey::Name;
        list.sort(Qt::AscendingOrder);
        EXPECT_EQ(order(list), c.ascending);
        // The reverse holds for Äpfel and äpfel too, because the fallback to code units leaves no
        // two different names equal.
        list.sort(Qt::DescendingOrder);
        EXPECT_EQ(order(list), reversed(c.ascending));
    }
    PictureList list;
    list.setFilePaths({"/p/b/second.jpg", "/p/a/first.jpg"});
    list.sortKey = SortKey::Name;
    list.sort(Qt::AscendingOrder);
    // sortText is read after the sort and keeps the extension but not the folder.
    EXPECT_EQ(list.itemAt(0)->sortText, "first.jpg") << "the file name alone";
}

TEST(ListSort, NoKeyReversesWhateverTheOrder)
{
    for (Qt::SortOrder sortOrder : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        SCOPED_TRACE(sortOrder);
        PictureList list;
        fillList(list, 4);
        list.sortKey = SortKey::None;
        // The direction has no effect without a key: each call reverses the list, so a second call
        // with the same argument restores it.
        list.sort(sortOrder);
        EXPECT_EQ(order(list), "x3 x2 x1 x0");
        list.sort(sortOrder);
        EXPECT_EQ(order(list), "x0 x1 x2 x3");
    }
}
