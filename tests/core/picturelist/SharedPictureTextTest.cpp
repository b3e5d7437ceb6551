/*
 * Checks the comparison of texts across several pictures and the merging of edits back into one
 * picture's text. Comparing sets a same flag for each of five texts, counts the matches and holds
 * the common values. The keep flags then decide, text by text, whether textWithEdits takes the
 * picture's own text or the edited value.
 */
#include "picturelist/SharedPictureText.h"

#include <gtest/gtest.h>

namespace {

// Three pictures with the same texts apart from the url.
struct ThreeDifferingInUrl {
    PictureItem items[3];

    ThreeDifferingInUrl()
    {
        for (int i = 0; i < 3; ++i)
            items[i].text = PictureText{{"same", "memo"}, "T", "B", QString("http://%1").arg(i), "_self", {}};
    }
    // The pointers lead into this object, so it must outlive any comparison that holds them.
    QList<PictureItem *> all() { return {&items[0], &items[1], &items[2]}; }
};

} // namespace

TEST(SharedPictureText, CompareThreeItemsDifferingOnlyInUrl)
{
    ThreeDifferingInUrl pictures;
    SharedPictureText c;
    EXPECT_TRUE(c.compare(pictures.all()));
    EXPECT_EQ(c.count(), 3);
    // Description, title, topic and target match and only the url differs, so four of five count.
    EXPECT_EQ(c.matchCount, 4);
    EXPECT_FALSE(c.sameUrl);
    EXPECT_TRUE(c.sameDescription && c.sameTitle && c.sameTopic && c.sameTarget);
    EXPECT_TRUE(c.values.url.isEmpty());
    EXPECT_EQ(c.values.title, "T");

    // Only the url is not kept, so the changed title below must have no effect on the result.
    c.keepDescription = c.keepTitle = c.keepTopic = c.keepTarget = true;
    c.keepUrl = false;
    c.values.url = "http://new";
    c.values.title = "ignored because kept";
    for (const PictureItem &item : pictures.items) {
        const PictureText edited = c.textWithEdits(item.text);
        EXPECT_EQ(edited.url, "http://new");
        EXPECT_EQ(edited.title, "T");
        EXPECT_EQ(edited.description, (QStringList{"same", "memo"}));
        EXPECT_NE(item.text.url, "http://new") << "the items themselves are not written";
    }
    c.clear();
    EXPECT_EQ(c.count(), 0);
}

TEST(SharedPictureText, CompareStopsWhenNothingIsCommon)
{
    PictureItem items[2];
    for (int i = 0; i < 2; ++i) {
        const QString v = QString::number(i);
        items[i].text = PictureText{{v}, v, v, v, v, {}};
    }
    SharedPictureText c;
    EXPECT_FALSE(c.compare({&items[0], &items[1]}));
    EXPECT_EQ(c.matchCount, 0);
    EXPECT_TRUE(c.values.description.isEmpty());
    // An empty comparison resets the flags to true, yet its answer is false.
    EXPECT_FALSE(c.compare({})) << "nothing compared, nothing shared";
    EXPECT_TRUE(c.sameDescription && c.sameTitle && c.sameTopic && c.sameUrl && c.sameTarget);
}

TEST(SharedPictureText, ThumbnailIsTheLastComparedItemWithOne)
{
    ThreeDifferingInUrl pictures;
    QImage thumb(160, 120, QImage::Format_RGB32);
    thumb.fill(Qt::black);
    // Only the middle picture has an image, so the third one, compared later without one, must not
    // clear it.
    pictures.items[1].thumbnail = thumb;

    SharedPictureText c;
    c.compare(pictures.all());
    EXPECT_EQ(c.thumbnail(), thumb);

    EXPECT_TRUE(c.compare({&pictures.items[1]}));
    // A single picture agrees with itself in all five texts.
    EXPECT_EQ(c.matchCount, 5);
    EXPECT_EQ(c.values.url, "http://1");
    EXPECT_EQ(c.thumbnail(), thumb);
}
