#include "picturelist/PictureList.h"

#include <utility>

void PictureList::recordUndo(UndoStep state)
{
    m_orderBeforeUndo = m_items;
    if (m_undone) {
        // These items are outside both the list and the new snapshot, so no Undo can bring them
        // back. An item never returns once here, so it cannot be here twice.
        m_disposed += m_undoItems;
        m_undone = false;
    }
    m_undoItems.clear();
    m_undoStep = state;
    m_undoTop = m_view ? m_view->topOffset() : 0;
    emit undoRecorded();
}

void PictureList::undo()
{
    if (m_undoStep == UndoStep::None)
        return;
    std::swap(m_items, m_orderBeforeUndo);
    switch (m_undoStep) {
    case UndoStep::Move:
    case UndoStep::Delete:
        m_undone = false;
        break;
    case UndoStep::Merge:
        m_undone = true;
        break;
    case UndoStep::Redo:
        m_undone = !m_undone;
        break;
    case UndoStep::None:
        break;
    }
    m_undoStep = UndoStep::Redo;
    if (m_view)
        m_view->showPosition(m_undoTop);
    notifySelectionCount(true);
}
