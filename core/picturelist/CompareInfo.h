#pragma once
// What the pictures selected at the last comparison have in common, so several pictures can be
// edited at once: a ch* flag says the field has one value in all of them (held in Rep); the
// caller sets the alt* flags to keep a field unchanged when the values in Rep are written back.

#include "picturelist/ThumbInfo.h"

#include <QList>

struct TCompareInfo {
    int MatchCount = 5;
    bool chMemo = true;
    bool chTitle = true;
    bool chTopic = true;
    bool chURL = true;
    bool chTarget = true;
    bool altMemo = false;
    bool altTitle = false;
    bool altTopic = false;
    bool altURL = false;
    bool altTarget = false;
    TUserInfo Rep;
    QList<PThumbInfo> SelLS;
};
