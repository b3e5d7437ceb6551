#pragma once
// The commands of the picture page and the window's side of the picture list: adding pictures and
// folders, delete, rotate, crop, select all, showing a file in the file manager, the sort keys and
// directions, and (developer mode) pointing the pictures at another folder; each with its enabling
// rule, recomputed when the list reports a change, when a step is made or undone and when a menu
// opens. The window places the actions in its menus and strip. Every change to the pictures, whether asked for here, by
// the grid's drags, keys and drops or by the crop dialog, becomes a named step of the project's edits (ProjectEdits);
// the undo and redo actions are placed in the edit and context menus and the strip. Also the drops (a project file
// opens, pictures and folders are added after a question), the status bar texts of the selection, and the details
// panel: the selection's shared texts are shown in it and the edits go back into the pictures as a step (storeDetails)
// before anything reads picture data, changes the selection or makes another step.
//
// While a build runs the commands that change the pictures are off, so the build reads a list that
// stays as it was. Called on the UI thread only.

#include "picturelist/PictureList.h"

#include <QKeySequence>
#include <QObject>

class CropDialog;
class DesktopServices;
class PicturePage;
class ProjectEdits;
class QAction;
class QActionGroup;
class QMenu;
class WindowServices;
struct ShellSettings;

class PictureCommands : public QObject {
    Q_OBJECT
public:
    PictureCommands(WindowServices &window, PictureList &list, ProjectEdits &edits, ShellSettings &settings,
                    PicturePage &page, DesktopServices &desktop);
    ~PictureCommands() override;

    QAction *addPicturesAction() const { return m_addPictures; }
    QAction *addFolderAction() const { return m_addFolder; }
    QAction *deleteAction() const { return m_delete; }
    QAction *rotateLeftAction() const { return m_rotateLeft; }
    QAction *rotateRightAction() const { return m_rotateRight; }
    QAction *cropAction() const { return m_crop; }
    QAction *selectAllAction() const { return m_selectAll; }
    QAction *showInFileManagerAction() const { return m_showInFileManager; }
    QAction *changeFolderAction() const { return m_changeFolder; }
    // The seven keys in SortKey order.
    const QList<QAction *> &sortKeyActions() const { return m_sortKeys; }
    QAction *ascendingAction() const { return m_ascending; }
    QAction *descendingAction() const { return m_descending; }
    QMenu *contextMenu() const { return m_contextMenu; }
    CropDialog *cropDialog() const { return m_cropDialog; }

    // The item the list last reported as selected (crop works on it), or none.
    PictureItem *currentItem() const { return m_current; }
    // The picture under the point (grid viewport coordinates) becomes the one the file manager shows.
    void pointAt(QPoint viewportPoint);
    // The current picture becomes the one the file manager shows (the menu bar's edit menu opens).
    void pointAtCurrent();

    void updateCommands();
    void setBuildRunning(bool running);
    // The details panel's edits into the compared pictures; nothing without a comparison.
    void storeDetails();
    // The selection compared and shown in the details panel, which shows only with a selection.
    void showDetails();
    // The crop controls keep the gallery's picture proportions.
    void setAspect(QSize picture);
    // The status bar tells the list's picture count (and the selection's, when there is one).
    void showListStatus();

    // The two steps of a drop, as the list raises them.
    void filterDrop(const QStringList &paths, DropAction &toDo);
    void confirmDrop(const QStringList &accepted, DropAction &toDo);

signals:
    // The details panel was shown or hidden with the selection.
    void detailsShown(bool shown);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *newCommand(const QString &text, const QString &hint, const QKeySequence &shortcut = {});
    void createActions();
    void createSortActions();
    void placeActions();
    void connectList();
    void addPictures();
    void addFolder();
    void crop();
    void requestCrop(PictureItem *item, const Rect &crop);
    void rotate(int quarterTurns, const QString &stepName);
    void sortBy(SortKey key);
    void showInFileManager();
    void changeFolder();
    void selectionCounted();
    void itemSelected(int index, PictureItem *item);
    void thumbnailArrived(PictureItem *item);
    void stepMade();
    void showStatus(const QString &text);
    bool askToAdd(int count);

    WindowServices &m_window;
    PictureList &m_list;
    ProjectEdits &m_edits;
    ShellSettings &m_settings;
    PicturePage &m_page;
    DesktopServices &m_desktop;
    CropDialog *m_cropDialog;
    QMenu *m_contextMenu;

    QAction *m_addPictures = nullptr;
    QAction *m_addFolder = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_rotateLeft = nullptr;
    QAction *m_rotateRight = nullptr;
    QAction *m_crop = nullptr;
    QAction *m_selectAll = nullptr;
    QAction *m_showInFileManager = nullptr;
    QAction *m_changeFolder = nullptr;
    QList<QAction *> m_sortKeys;
    QAction *m_ascending = nullptr;
    QAction *m_descending = nullptr;

    PictureItem *m_current = nullptr;
    QString m_pointedFile;
    bool m_buildRunning = false;
};
