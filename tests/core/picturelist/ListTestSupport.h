#pragma once
// Helpers of the picture-list tests: a view that records what the model tells it, and short
// ways to build a list of named items and to read back its order and selection.

#include "picturelist/PictureList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

// Records the list's signals to its view, in order: "refresh" (the content or the selection
// changed), "added", "redraw <name>", "show <offset>" and "stop" (about to clear).
struct RecordingView {
    QStringList calls;

    void follow(PictureList &list)
    {
        QObject::connect(&list, &PictureList::contentChanged, [this] { calls << "refresh"; });
        QObject::connect(&list.selection(), &PictureSelection::changed, [this] { calls << "refresh"; });
        QObject::connect(&list, &PictureList::itemsAdded, [this] { calls << "added"; });
        QObject::connect(&list, &PictureList::itemChanged,
                         [this](PictureItem *item) { calls << "redraw " + QFileInfo(item->fileName).baseName(); });
        QObject::connect(&list, &PictureList::viewTopRestored,
                         [this](int offset) { calls << QString("show %1").arg(offset); });
        QObject::connect(&list, &PictureList::aboutToClear, [this] { calls << "stop"; });
    }
};

// Items "/pics/x0.jpg" … for n items (the files do not exist; the list does not need them).
inline void fillList(PictureList &list, int n)
{
    QStringList paths;
    for (int i = 0; i < n; ++i)
        paths << QString("/pics/x%1.jpg").arg(i);
    list.setFilePaths(paths);
}

// The usual set-up: a list of n items "/pics/x0.jpg" … shown in a recording view. Tests bind the two
// with `auto &[view, list] = fixture;`.
struct ViewedList {
    RecordingView view;
    PictureList list;

    explicit ViewedList(int n)
    {
        view.follow(list);
        fillList(list, n);
    }
};

inline QStringList pathsOf(const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << "/pics/" + name + ".jpg";
    return paths;
}

// The list order as bare names without extension: "x0 x1 a".
inline QString order(const PictureList &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << QFileInfo(list.fileNameAt(i)).completeBaseName();
    return names.join(' ');
}

inline QString selectedOrder(const PictureList &list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemAt(i)->selected)
            names << QFileInfo(list.fileNameAt(i)).completeBaseName();
    }
    return names.join(' ');
}

inline void selectPositions(PictureList &list, const QList<int> &positions)
{
    for (int p : positions)
        list.itemAt(p)->selected = true;
}

// The arguments of the last itemSelected: the position and the item's bare name ("" for none).
inline std::pair<int, QString> lastSelectThumb(const QSignalSpy &spy)
{
    const QList<QVariant> args = spy.last();
    PictureItem *const item = args.at(1).value<PictureItem *>();
    return {args.at(0).toInt(), item ? QFileInfo(item->fileName).completeBaseName() : QString()};
}

// A small picture tree: a.jpg, B.PNG, c.txt, .hidden.jpg and noext in the root; sub/s.jpg;
// sub/deep/d.gif; a hidden folder .secret/h.jpg; and an empty folder empty/.
inline void makePictureTree(const QString &root)
{
    QDir dir(root);
    for (const char *folder : {"sub/deep", ".secret", "empty"})
        dir.mkpath(folder);
    for (const char *file :
         {"a.jpg", "B.PNG", "c.txt", ".hidden.jpg", "noext", "sub/s.jpg", "sub/deep/d.gif", ".secret/h.jpg"}) {
        QFile f(dir.filePath(file));
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
}
