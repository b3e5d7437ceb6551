/*
 * Reduces the texts of several pictures to the values they share and merges edited values back
 * into each picture's own text. compare takes the first item's text as the reference, drops the
 * flag of each field in which a later item differs, and then empties those fields; textWithEdits
 * reads the result. The keep flags belong to the caller: neither compare nor clear resets them.
 */
#include "picturelist/SharedPictureText.h"

namespace {

// The four single-line text fields with the comparison flags that belong to them.
struct TextField {
    QString PictureText::*value;
    bool SharedPictureText::*same;
    bool SharedPictureText::*keep;
};

const TextField textFields[] = {
    {&PictureText::title, &SharedPictureText::sameTitle, &SharedPictureText::keepTitle},
    {&PictureText::topic, &SharedPictureText::sameTopic, &SharedPictureText::keepTopic},
    {&PictureText::url, &SharedPictureText::sameUrl, &SharedPictureText::keepUrl},
    {&PictureText::target, &SharedPictureText::sameTarget, &SharedPictureText::keepTarget},
};

// Lowers matchCount once per field at most, because a flag that is already false is skipped; the
// count therefore equals the number of same flags still set.
void clearMismatch(SharedPictureText &c, bool SharedPictureText::*flag, bool equal)
{
    if (c.*flag && !equal) {
        c.*flag = false;
        --c.matchCount;
    }
}

void compareWith(SharedPictureText &c, const PictureText &u)
{
    clearMismatch(c, &SharedPictureText::sameDescription, c.values.description == u.description);
    for (const TextField &f : textFields)
        clearMismatch(c, f.same, c.values.*f.value == u.*f.value);
}

void emptyDifferingFields(SharedPictureText &c)
{
    if (!c.sameDescription)
        c.values.description.clear();
    for (const TextField &f : textFields) {
        if (!(c.*f.same))
            (c.values.*f.value).clear();
    }
}

} // namespace

bool SharedPictureText::compare(const QList<PictureItem *> &compared)
{
    items = compared;
    values = PictureText();
    matchCount = 5;
    sameDescription = sameTitle = sameTopic = sameUrl = sameTarget = true;
    if (items.isEmpty())
        return false;
    values = items.first()->text;
    // Comparing with the first item is enough, since fields equal to its own are equal to each
    // other. Once no field matches, further items cannot change the result.
    for (qsizetype i = 1; i < items.size() && matchCount > 0; ++i)
        compareWith(*this, items[i]->text);
    const bool anyCommon = matchCount >= 1;
    // Must wait until the loop is done, as values is the reference for the comparisons.
    emptyDifferingFields(*this);
    return anyCommon;
}

PictureText SharedPictureText::textWithEdits(const PictureText &own) const
{
    PictureText text = own;
    // A field that differed is empty in values, so without its keep flag it is written back empty.
    if (!keepDescription)
        text.description = values.description;
    for (const TextField &f : textFields) {
        if (!(this->*f.keep))
            text.*f.value = values.*f.value;
    }
    return text;
}

QImage SharedPictureText::thumbnail() const
{
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!(*it)->thumbnail.isNull())
            return (*it)->thumbnail;
    }
    return {};
}

void SharedPictureText::clear()
{
    items.clear();
    values = PictureText();
}
