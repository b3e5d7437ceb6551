#pragma once
// The undoable edits of the open project's pictures, one QUndoCommand each, for the project's edit
// stack (ProjectSession::edits): a change of which pictures the list holds or of their order,
// turning, cropping, the texts of the details panel, and pointing the pictures at another folder.
// Each keeps what it needs to go back and forth exactly. The item pointers they keep stay valid:
// the list owns its items until it is cleared, and clearing it empties the stack. The command's
// text names the step in the menus. UI thread only.

#include "picturelist/PictureList.h"

#include <QUndoCommand>
#include <functional>

// An add, delete, move or sort: the edit runs once, on the first redo; from then on the arrangements
// before and after it are put back.
class ArrangeEdit : public QUndoCommand {
public:
    ArrangeEdit(PictureList &list, const QString &text, std::function<void()> edit);

    void undo() override;
    void redo() override;

private:
    PictureList &m_list;
    std::function<void()> m_edit;
    ListArrangement m_before;
    ListArrangement m_after;
};

// Pictures turned by quarterTurns × 90 degrees clockwise; undo gives each its own angle back.
class TurnEdit : public QUndoCommand {
public:
    TurnEdit(PictureList &list, const QList<PictureItem *> &items, int quarterTurns, const QString &text);

    void undo() override;
    void redo() override;

private:
    struct Turn {
        PictureItem *item;
        int before;
        int after;
    };

    PictureList &m_list;
    QList<Turn> m_turns;
};

// One picture's crop (the empty rectangle: the automatic crop).
class CropEdit : public QUndoCommand {
public:
    CropEdit(PictureItem *item, const Rect &crop, const QString &text);

    void undo() override;
    void redo() override;

private:
    PictureItem *m_item;
    Rect m_before;
    Rect m_after;
};

// The texts of pictures as the details panel edited them, named after the fields that change
// ("タイトル", "画像説明文", "URL", "Target", "バナー", joined by "、").
class PictureTextEdit : public QUndoCommand {
public:
    // The item's text now is what undo puts back.
    void add(PictureItem *item, const PictureText &after);
    bool changesAnything() const { return !m_changes.isEmpty(); }

    void undo() override;
    void redo() override;

private:
    struct Change {
        PictureItem *item;
        PictureText before;
        PictureText after;
    };

    void nameChangedFields();

    QList<Change> m_changes;
};

// Every picture pointed at the file of the same name in the folder; undo gives each its own path
// back. Either way the thumbnails are made again.
class PictureFolderEdit : public QUndoCommand {
public:
    PictureFolderEdit(PictureList &list, const QString &folder, const QString &text);

    void undo() override;
    void redo() override;

private:
    PictureList &m_list;
    QString m_folder;
    QList<std::pair<PictureItem *, QString>> m_paths;
};
