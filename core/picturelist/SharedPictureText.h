#pragma once
// What the pictures compared last have in common, so several pictures can be edited at once: a
// same* flag says the field has one value in all of them (held in values); the caller sets the
// keep* flags to leave a field unchanged when the values are written back (textWithEdits). The one
// place where the selected items' texts are compared. Holds item pointers only; the list owns the
// items and forgets the comparison when it is cleared.

#include "picturelist/PictureItem.h"

#include <QList>

struct SharedPictureText {
    int matchCount = 5;
    bool sameDescription = true;
    bool sameTitle = true;
    bool sameTopic = true;
    bool sameUrl = true;
    bool sameTarget = true;
    bool keepDescription = false;
    bool keepTitle = false;
    bool keepTopic = false;
    bool keepUrl = false;
    bool keepTarget = false;
    PictureText values;
    QList<PictureItem *> items;

    // Compares the items' texts, forgetting the last comparison; the fields that differ are left
    // empty in values. True when at least one field is shared (false without items).
    bool compare(const QList<PictureItem *> &compared);
    int count() const { return int(items.size()); }
    // What the text of a compared item becomes when the shared values are written into it (the
    // fields not kept).
    PictureText textWithEdits(const PictureText &own) const;
    // The thumbnail of the last compared item that has one; the view draws the count over it.
    QImage thumbnail() const;
    // Forgets the compared items and their shared values.
    void clear();
};
