#pragma once
// What the pictures selected at the last comparison have in common, so several pictures can be
// edited at once: a ch* flag says the field has one value in all of them (held in Rep); the
// caller sets the alt* flags to keep a field unchanged when the values in Rep are written back.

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
};
