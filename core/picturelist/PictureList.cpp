/*
 * Creates, owns and frees the items and converts the list to and from path lists and attribute
 * lines. m_owned holds each item until freeItems, while m_items holds only pointers in list order,
 * so an item may leave the list and stay alive. Loading a list frees the old items first, builds
 * the new ones and then emits itemsAdded once.
 */
#include "picturelist/PictureList.h"

#include "base/FileNames.h"
#include "base/TextFile.h"
#include "picturelist/PictureLine.h"

#include <QFile>
#include <algorithm>

PictureList::PictureList(QObject *parent) : QObject(parent) {}

PictureList::~PictureList() = default;

PictureItem *PictureList::itemAt(int position) const
{
    return position >= 0 && position < count() ? m_items[position] : nullptr;
}

QString PictureList::fileNameAt(int position) const
{
    PictureItem *const item = itemAt(position);
    return item ? item->fileName : QString();
}

int PictureList::findFile(const QString &path) const
{
    return indexOfFile(m_items, path);
}

int PictureList::countNotFound() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](PictureItem *i) { return i->notFound; }));
}

int PictureList::countUserCrop() const
{
    return int(std::count_if(m_items.begin(), m_items.end(), [](PictureItem *i) { return i->cropRect.isProper(); }));
}

void PictureList::resetUserCrop()
{
    for (PictureItem *item : m_items)
        item->cropRect = Rect();
}

PictureItem *PictureList::newItem()
{
    // Items are allocated singly, so their addresses stay put when the vector grows.
    m_owned.push_back(std::make_unique<PictureItem>());
    PictureItem *item = m_owned.back().get();
    item->serial = ++m_lastSerial;
    return item;
}

// A missing file still gives an item, marked notFound by readFileStamp.
PictureItem *PictureList::newItemForPath(const QString &path)
{
    PictureItem *item = newItem();
    item->fileName = path;
    readFileStamp(*item);
    return item;
}

PictureItem *PictureList::newTitledItemForPath(const QString &path)
{
    PictureItem *item = newItemForPath(path);
    item->text.title = baseNameOf(path);
    return item;
}

// Order matters: aboutToClear goes out while item pointers are still valid, m_items is emptied
// before its items are destroyed, and cleared follows once they are gone. Serials then start again
// at 1.
void PictureList::freeItems()
{
    m_selection.forgetReportedCount();
    emit aboutToClear();
    m_shared.clear();
    m_items.clear();
    m_owned.clear();
    m_lastSerial = 0;
    emit cleared();
    m_selection.reportItem(nullptr);
}

void PictureList::clear()
{
    freeItems();
    emit contentChanged();
}

void PictureList::setFilePaths(const QStringList &paths)
{
    freeItems();
    for (const QString &path : paths)
        m_items.append(newTitledItemForPath(path));
    emit itemsAdded();
}

// The returned reference is to a member that the next call rebuilds.
const QStringList &PictureList::filePaths()
{
    m_filePaths.clear();
    for (PictureItem *item : m_items)
        m_filePaths.append(item->fileName);
    return m_filePaths;
}

void PictureList::saveToFile(const QString &fileName) const
{
    QStringList paths;
    for (PictureItem *item : m_items)
        paths.append(item->fileName);
    writeTextLines(fileName, paths);
}

bool PictureList::loadFromFile(const QString &fileName)
{
    // A missing file leaves the current list untouched.
    if (!QFile::exists(fileName))
        return false;
    setFilePaths(readTextLines(fileName));
    return true;
}

QStringList PictureList::pictureLines() const
{
    QStringList lines;
    for (PictureItem *item : m_items)
        lines.append(makePictureLine(*item));
    return lines;
}

void PictureList::setPictureLines(const QStringList &lines)
{
    freeItems();
    for (const QString &line : lines) {
        const QStringList fields = splitPictureLine(line);
        if (fields.isEmpty())
            continue;
        // The title comes from the line, so none is derived from the path; with fewer than 13
        // fields it stays empty.
        PictureItem *item = newItemForPath(fields[0]);
        applyPictureFields(fields, *item);
        m_items.append(item);
    }
    emit itemsAdded();
}
