#pragma once
// Helpers of the picture-list tests: a view that records what the model asks of it, and short
// ways to build a list of named items and to read back its order and selection.

#include "picturelist/CustomImgLS.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

class RecordingView : public TImgListView {
public:
    QStringList calls;
    int topOffset = 0;
    int insertionPosition = -1;

    void RefreshPage(bool backgroundLoading) override
    {
        calls << (backgroundLoading ? "refresh background" : "refresh sync");
    }
    void ShowPosition(int offset) override { calls << QString("show %1").arg(offset); }
    int TopOffset() const override { return topOffset; }
    void RecomputeGrid() override { calls << "grid"; }
    void RedrawItem(PThumbInfo item) override { calls << "redraw " + QFileInfo(item->FileName).baseName(); }
    int InsertionPositionAt(QPoint) const override { return insertionPosition; }
    void StartIdleLoading() override { calls << "start"; }
    void StopIdleLoading() override { calls << "stop"; }
};

// Items "/pics/x0.jpg" … for n items (the files do not exist; the list does not need them).
inline void FillList(TCustomImgLS &list, int n)
{
    QStringList paths;
    for (int i = 0; i < n; ++i)
        paths << QString("/pics/x%1.jpg").arg(i);
    list.AssignFileLS(paths);
}

inline QStringList PathsOf(const QStringList &names)
{
    QStringList paths;
    for (const QString &name : names)
        paths << "/pics/" + name + ".jpg";
    return paths;
}

// The list order as bare names without extension: "x0 x1 a".
inline QString Order(const TCustomImgLS &list)
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i)
        names << QFileInfo(list.GetFileName(i)).completeBaseName();
    return names.join(' ');
}

inline QString SelectedOrder(const TCustomImgLS &list)
{
    QStringList names;
    for (int i = 0; i < list.Count(); ++i) {
        if (list.IdToPInfo(i)->Selected)
            names << QFileInfo(list.GetFileName(i)).completeBaseName();
    }
    return names.join(' ');
}

inline void SelectPositions(TCustomImgLS &list, const QList<int> &positions)
{
    for (int p : positions)
        list.IdToPInfo(p)->Selected = true;
}

// The arguments of the last OnSelectThumb: the position and the item's bare name ("" for none).
inline std::pair<int, QString> LastSelectThumb(const QSignalSpy &spy)
{
    const QList<QVariant> args = spy.last();
    const PThumbInfo item = args.at(1).value<PThumbInfo>();
    return {args.at(0).toInt(), item ? QFileInfo(item->FileName).completeBaseName() : QString()};
}

// A small picture tree: a.jpg, B.PNG, c.txt, .hidden.jpg and noext in the root; sub/s.jpg;
// sub/deep/d.gif; a hidden folder .secret/h.jpg; and an empty folder empty/.
inline void MakePictureTree(const QString &root)
{
    QDir dir(root);
    for (const char *folder : {"sub/deep", ".secret", "empty"})
        dir.mkpath(folder);
    for (const char *file : {"a.jpg", "B.PNG", "c.txt", ".hidden.jpg", "noext", "sub/s.jpg", "sub/deep/d.gif",
                             ".secret/h.jpg"}) {
        QFile f(dir.filePath(file));
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
}
