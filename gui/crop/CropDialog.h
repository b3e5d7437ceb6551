#pragma once
// The crop dialog "画像範囲の指定": the crop editor on one picture of the list at a time, with
// buttons and keys to step to the previous or next picture (wrapping at both ends), "範囲を初期化"
// for the automatic crop, OK and キャンセル.
//
// Storing: the dialog writes nothing into the items. The crop the editor shows (empty when it is the
// automatic crop) is requested for the picture item with cropRequested on OK and before every step,
// and whoever owns the list stores it (the main window as an undoable step); Cancel, Esc and
// closing the window request nothing for the picture on screen, but what earlier steps requested
// stays. For a picture that cannot be shown (a missing file) nothing is requested. The user angle
// is the item's; the dialog never changes it.
//
// Stepping selects the neighbour in the picture list; while the dialog is shown it follows the list's
// selection and loads the newly selected item. The neighbours of the picture on screen are loaded
// ahead, so stepping shows them at once.
//
// The window title names the picture on screen: "画像範囲の指定 — photo.jpg (3 / 12)" (its file
// name and its place in the list). Under the picture a read-out gives the crop shown in picture
// pixels (CropEditor::cropText), following a drag as it goes.
//
// By keyboard: the dialog opens with OK focused; Tab goes through the editor (whose arrows then
// edit the crop), the previous and next buttons, "範囲を初期化", OK and キャンセル. Enter is OK,
// Esc キャンセル, and the arrows step through the pictures from anywhere but the editor.
//
// UI thread only. Items belong to the list; the dialog only points at them while shown.

#include "picturelist/PictureItem.h"

#include <QDialog>

class CropEditor;
class PictureList;
class QLabel;
class QPushButton;

class CropDialog : public QDialog {
    Q_OBJECT

public:
    // The help page F1 asks for.
    static constexpr const char *HelpPage = "tutorial03.html";

    explicit CropDialog(QWidget *parent = nullptr);

    // The list stepped through; nothing steps nowhere (the crop is still requested).
    void setPictureList(PictureList *list);
    // Loads the item into the editor with its user angle and stored crop (an empty or invalid one
    // shows the automatic crop); nothing empties the editor.
    void setCropImage(PictureItem *item);
    PictureItem *currentItem() const { return m_item; }
    // Loads the item's picture and its neighbours ahead, so that opening the dialog on it shows it at
    // once (for the main window to call when its selection changes).
    void preload(PictureItem *item);
    // The gallery's picture size, whose proportions the crop keeps; the crop becomes the automatic one.
    void setAspect(int width, int height);
    // Requests the crop of the picture on screen and selects the picture step places away (-1, 1).
    void step(int step);
    CropEditor *editor() const { return m_editor; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

signals:
    // The crop shown for the item, to be stored with it.
    void cropRequested(PictureItem *item, const Rect &crop);
    // F1: the help page to open from the help folder.
    void helpRequested(const QString &page);

private:
    void requestCrop();
    void followSelection(int index, PictureItem *item);
    void prefetchAround(PictureItem *item, bool withItem);
    void showTitle();

    CropEditor *m_editor = nullptr;
    QLabel *m_readout = nullptr;
    QPushButton *m_ok = nullptr;
    PictureList *m_list = nullptr;
    PictureItem *m_item = nullptr;
};
