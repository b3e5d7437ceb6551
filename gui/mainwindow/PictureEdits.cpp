/*
 * Every command here holds the state before and after its step and writes one or the other back.
 * Pushing a command on a QUndoStack calls redo() at once, so the constructors and add() only
 * record values, and the first redo() makes the change. Arrangements, turns and folder changes go
 * through the PictureList, while crops and texts are written straight into the items.
 */
#include "mainwindow/PictureEdits.h"

#include <algorithm>
#include <utility>

namespace {

// The details panel's fields, in its order, with the names that name an edit of them.
const struct TextField {
    bool (*differs)(const PictureText &, const PictureText &);
    const char *name;
} textFields[] = {
    {[](const PictureText &a, const PictureText &b) { return a.title != b.title; }, "タイトル"},
    {[](const PictureText &a, const PictureText &b) { return a.description != b.description; }, "画像説明文"},
    {[](const PictureText &a, const PictureText &b) { return a.url != b.url; }, "URL"},
    {[](const PictureText &a, const PictureText &b) { return a.target != b.target; }, "Target"},
    {[](const PictureText &a, const PictureText &b) { return a.topic != b.topic; }, "バナー"},
};

} // namespace

ArrangeEdit::ArrangeEdit(PictureList &list, const QString &text, std::function<void()> edit)
    : QUndoCommand(text), m_list(list), m_edit(std::move(edit))
{
}

void ArrangeEdit::undo()
{
    m_list.rearrange(m_before);
}

void ArrangeEdit::redo()
{
    // An empty m_edit means the edit has already run, so a later redo restores the recorded result
    // instead of adding, deleting or sorting a second time.
    if (!m_edit) {
        m_list.rearrange(m_after);
        return;
    }
    m_before = m_list.arrangement();
    // The exchange empties m_edit as it takes the function out for the call. The arrangement has
    // to be read on both sides of this line, or undo and redo would restore the same state.
    std::exchange(m_edit, nullptr)();
    m_after = m_list.arrangement();
}

TurnEdit::TurnEdit(PictureList &list, const QList<PictureItem *> &items, int quarterTurns, const QString &text)
    : QUndoCommand(text), m_list(list)
{
    // Each picture's own angle is recorded, because a selection may mix angles and turning back by
    // a common amount is not what undo does.
    for (PictureItem *item : items)
        m_turns.append({item, item->userAngle, PictureList::turnedAngle(item->userAngle, quarterTurns)});
}

void TurnEdit::undo()
{
    for (const Turn &turn : std::as_const(m_turns))
        m_list.setUserAngle(turn.item, turn.before);
}

void TurnEdit::redo()
{
    for (const Turn &turn : std::as_const(m_turns))
        m_list.setUserAngle(turn.item, turn.after);
}

CropEdit::CropEdit(PictureItem *item, const Rect &crop, const QString &text)
    : QUndoCommand(text), m_item(item), m_before(item->cropRect), m_after(crop)
{
}

void CropEdit::undo()
{
    m_item->cropRect = m_before;
}

void CropEdit::redo()
{
    m_item->cropRect = m_after;
}

void PictureTextEdit::add(PictureItem *item, const PictureText &after)
{
    // The comparison is with the item's present text, so a picture with all five fields unchanged
    // adds no entry and changesAnything() can stay false.
    const auto differs = [&](const TextField &field) { return field.differs(item->text, after); };
    if (std::none_of(std::begin(textFields), std::end(textFields), differs))
        return;
    m_changes.append({item, item->text, after});
    nameChangedFields();
}

void PictureTextEdit::nameChangedFields()
{
    QStringList names;
    for (const TextField &field : textFields) {
        // One changed picture is enough to name a field: a new title in one picture and a new URL
        // in another give "タイトル、URL".
        const bool changed = std::any_of(m_changes.begin(), m_changes.end(),
                                         [&](const Change &c) { return field.differs(c.before, c.after); });
        if (changed)
            names << QString::fromUtf8(field.name);
    }
    setText(names.join(u'、'));
}

void PictureTextEdit::undo()
{
    for (const Change &change : std::as_const(m_changes))
        change.item->text = change.before;
}

void PictureTextEdit::redo()
{
    for (const Change &change : std::as_const(m_changes))
        change.item->text = change.after;
}

PictureFolderEdit::PictureFolderEdit(PictureList &list, const QString &folder, const QString &text)
    : QUndoCommand(text), m_list(list), m_folder(folder)
{
    // The full paths are taken before the first redo() rewrites them; m_folder alone could not
    // bring back pictures that came from different folders.
    for (int i = 0; i < list.count(); ++i)
        m_paths.append({list.itemAt(i), list.itemAt(i)->fileName});
}

void PictureFolderEdit::undo()
{
    for (const auto &[item, path] : std::as_const(m_paths))
        item->fileName = path;
    m_list.reloadThumbnails();
}

void PictureFolderEdit::redo()
{
    m_list.changeImageDir(m_folder);
    m_list.reloadThumbnails();
}
