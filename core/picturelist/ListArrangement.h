#pragma once
// A picture list's order with its selection and the view's offset at one moment: what an undoable
// edit of the list records before and after itself (PictureList::arrangement, rearrange). Holds
// item pointers only; the list owns the items.

#include "picturelist/PictureItem.h"

#include <QList>

struct ListArrangement {
    QList<PictureItem *> order;
    QList<PictureItem *> selected;
    int viewTop = 0;
};
