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

TEST(ListSort, EveryKeySortsAscendingAndTheFlagReverses)
{
    for (const SortCase &c : sortCases) {
        SCOPED_TRACE(c.what);
        RecordingView view;
        PictureList list;
        list.setView(&view);
        list.setFilePaths({"/p/i0.jpg", "/p/i1.jpg", "/p/i2.jpg", "/p/i3.jpg"});
        for (int i = 0; i < 4; ++i)
            c.set(*list.itemAt(i), i);
        list.sortKey = c.key;
        view.calls.clear();
        list.sort(false);
        EXPECT_EQ(order(list), c.ascending);
        EXPECT_EQ(view.calls, (QStringList{"refresh sync"}));
        list.sort(true);
        EXPECT_EQ(order(list), reversed(c.ascending));
    }
}

TEST(ListSort, NamesFoldOnlyAsciiLettersAndIgnoreTheFolder)
{
    PictureList list;
    // "äpfel" before "Äpfel" in the input: a full case folding would keep them so, code units put
    // Ä (U+00C4) first. "_" lies between the upper- and the lower-case ASCII letters.
    list.setFilePaths({"/z/Banana.jpg", "/a/apple.jpg", "/z/_under.jpg", "/a/Cherry.jpg", "/äpfel.jpg", "/Äpfel.jpg"});
    list.sortKey = SortKey::Name;
    list.sort(false);
    EXPECT_EQ(order(list), "apple Banana Cherry _under Äpfel äpfel");
    EXPECT_EQ(list.itemAt(0)->sortText, "apple.jpg");
    list.sort(true);
    EXPECT_EQ(order(list), "äpfel Äpfel _under Cherry Banana apple");
}

TEST(ListSort, NoKeyReversesWhateverTheFlag)
{
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        PictureList list;
        fillList(list, 4);
        list.sortKey = SortKey::None;
        list.sort(flag);
        EXPECT_EQ(order(list), "x3 x2 x1 x0");
        list.sort(flag);
        EXPECT_EQ(order(list), "x0 x1 x2 x3");
    }
}
