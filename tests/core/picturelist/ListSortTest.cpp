#include "ListTestSupport.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString Reversed(const QString &order)
{
    QStringList names = order.split(' ');
    std::reverse(names.begin(), names.end());
    return names.join(' ');
}

struct SortCase {
    const char *what;
    TILMSort key;
    std::function<void(TThumbInfo &, int value)> set;
    const char *ascending;
};

// Items i0..i3 get the values 2, 3, 1, 4 (as texts "b", "C", "a", "_"), so the ascending order
// is i2 i0 i1 i3; the case of "C" and the "_" after the letters show the ASCII-only folding.
const QString Texts[] = {"b", "C", "a", "_"};
const int Values[] = {2, 3, 1, 4};
const QDateTime Base = QDateTime::fromMSecsSinceEpoch(1'300'000'000'000);

const SortCase SortCases[] = {
    {"title", ilmTitle, [](TThumbInfo &t, int i) { t.user.Title = Texts[i]; }, "i2 i0 i1 i3"},
    {"banner text", ilmTopic, [](TThumbInfo &t, int i) { t.user.Topic = Texts[i]; }, "i2 i0 i1 i3"},
    {"size", ilmSize, [](TThumbInfo &t, int i) { t.Size = Values[i] * 1000; }, "i2 i0 i1 i3"},
    {"creation dates one millisecond apart", ilmDate,
     [](TThumbInfo &t, int i) {
         t.Time = Base.addMSecs(Values[i]);
         t.Updated = Base.addMSecs(-Values[i]);
     },
     "i2 i0 i1 i3"},
    {"last-write dates", ilmUpdate,
     [](TThumbInfo &t, int i) {
         t.Updated = Base.addSecs(Values[i]);
         t.Time = Base.addSecs(-Values[i]);
     },
     "i2 i0 i1 i3"},
};

} // namespace

TEST(ListSort, EveryKeySortsAscendingAndTheFlagReverses)
{
    for (const SortCase &c : SortCases) {
        SCOPED_TRACE(c.what);
        RecordingView view;
        TCustomImgLS list;
        list.SetView(&view);
        list.AssignFileLS({"/p/i0.jpg", "/p/i1.jpg", "/p/i2.jpg", "/p/i3.jpg"});
        for (int i = 0; i < 4; ++i)
            c.set(*list.IdToPInfo(i), i);
        list.SortKey = c.key;
        view.calls.clear();
        list.Sort(false);
        EXPECT_EQ(Order(list), c.ascending);
        EXPECT_EQ(view.calls, (QStringList{"refresh sync"}));
        list.Sort(true);
        EXPECT_EQ(Order(list), Reversed(c.ascending));
    }
}

TEST(ListSort, NamesFoldOnlyAsciiLettersAndIgnoreTheFolder)
{
    TCustomImgLS list;
    // "äpfel" before "Äpfel" in the input: a full case folding would keep them so, code units put
    // Ä (U+00C4) first. "_" lies between the upper- and the lower-case ASCII letters.
    list.AssignFileLS({"/z/Banana.jpg", "/a/apple.jpg", "/z/_under.jpg", "/a/Cherry.jpg", "/äpfel.jpg", "/Äpfel.jpg"});
    list.SortKey = ilmName;
    list.Sort(false);
    EXPECT_EQ(Order(list), "apple Banana Cherry _under Äpfel äpfel");
    EXPECT_EQ(list.IdToPInfo(0)->CompareDt, "apple.jpg");
    list.Sort(true);
    EXPECT_EQ(Order(list), "äpfel Äpfel _under Cherry Banana apple");
}

TEST(ListSort, NoKeyReversesWhateverTheFlag)
{
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        TCustomImgLS list;
        FillList(list, 4);
        list.SortKey = ilmNone;
        list.Sort(flag);
        EXPECT_EQ(Order(list), "x3 x2 x1 x0");
        list.Sort(flag);
        EXPECT_EQ(Order(list), "x0 x1 x2 x3");
    }
}
