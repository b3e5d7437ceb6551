#include "picturelist/CustomImgLS.h"

#include <utility>

void TCustomImgLS::SaveUndo(TNTUndo state)
{
    FThumbUndo = FList;
    if (FUndoUsed) {
        // These items are outside both the list and the new snapshot, so no Undo can bring them
        // back. An item never returns once here, so it cannot be here twice.
        FDelLS += FUndoLS;
        FUndoUsed = false;
    }
    FUndoLS.clear();
    FUndoStat = state;
    FUndoTop = FView ? FView->TopOffset() : 0;
}

void TCustomImgLS::Undo()
{
    if (FUndoStat == cundoNone)
        return;
    std::swap(FList, FThumbUndo);
    switch (FUndoStat) {
    case cundoMove:
    case cundoDel:
        FUndoUsed = false;
        break;
    case cundoMerge:
        FUndoUsed = true;
        break;
    case cundoCanRedo:
        FUndoUsed = !FUndoUsed;
        break;
    case cundoNone:
        break;
    }
    FUndoStat = cundoCanRedo;
    if (FView)
        FView->ShowPosition(FUndoTop);
    NotifySelectionCount(true);
}
