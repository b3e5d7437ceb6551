#include "picturelist/PictureList.h"
#include "base/FileNames.h"

#include "base/TextFile.h"
#include "picturelist/PictureLine.h"

#include <QFile>

namespace {

// The four single-line text fields with the comparison flags that belong to them.
struct TextField {
    QString PictureText::*value;
    bool SharedPictureText::*same;
    bool SharedPictureText::*keep;
};

const TextField textFields[] = {
    {&PictureText::title, &SharedPictureText::sameTitle, &SharedPictureText::keepTitle},
    {&PictureText::topic, &SharedPictureText::sameTopic, &SharedPictureText::keepTopic},
    {&PictureText::url, &SharedPictureText::sameUrl, &SharedPictureText::keepUrl},
    {&PictureText::target, &SharedPictureText::sameTarget, &SharedPictureText::keepTarget},
};

void clearMismatch(SharedPictureText &c, bool SharedPictureText::*flag, bool equal)
{
    if (c.*flag && !equal) {
        c.*flag = false;
        --c.matchCount;
    }
}

void compareWith(SharedPictureText &c, const PictureText &u)
{
    clearMismatch(c, &SharedPictureText::sameDescription, c.values.description == u.description);
    for (const TextField &f : textFields)
        clearMismatch(c, f.same, c.values.*f.value == u.*f.value);
}

void emptyDifferingFields(SharedPictureText &c)
{
    if (!c.sameDescription)
        c.values.description.clear();
    for (const TextField &f : textFields) {
        if (!(c.*f.same))
            (c.values.*f.value).clear();
    }
}

} // namespace

PictureList::PictureList(QObject *parent) : QObject(parent) {}

PictureList::~PictureList() = default;

PictureItem *PictureList::itemAt(int position) const
{
    return position >= 0 && position < count() ? m_items[position] : nullptr;
}

int PictureList::currentIndex() const
{
    for (int i = 0; i < count(); ++i) {
        if (m_items[i]->selected)
            return i;
    }
    return -1;
}

QString PictureList::fileNameAt(int position) const
{
    PictureItem *const item = itemAt(position);
    return item ? item->fileName : QString();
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
    m_owned.push_back(std::make_unique<PictureItem>());
    PictureItem *item = m_owned.back().get();
    item->serial = ++m_lastSerial;
    return item;
}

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

void PictureList::clear(bool refresh, bool notifyClear)
{
    m_reportedCount = 0;
    if (m_view)
        m_view->stopIdleLoading();
    m_shared.items.clear();
    m_shared.values.description.clear();
    m_items.clear();
    m_owned.clear();
    m_lastSerial = 0;
    emit cleared();
    if (notifyClear)
        notifySelect(nullptr);
    if (refresh && m_view)
        m_view->refreshPage(true);
}

void PictureList::itemsAssigned()
{
    if (m_view)
        m_view->refreshPage(false);
    emit itemsShown();
    if (m_view)
        m_view->startIdleLoading();
}

void PictureList::setFilePaths(const QStringList &paths)
{
    clear(false, true);
    for (const QString &path : paths)
        m_items.append(newTitledItemForPath(path));
    itemsAssigned();
}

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
    clear(false, true);
    for (const QString &line : lines) {
        const QStringList fields = splitPictureLine(line);
        if (fields.isEmpty())
            continue;
        PictureItem *item = newItemForPath(fields[0]);
        applyPictureFields(fields, *item);
        m_items.append(item);
    }
    itemsAssigned();
}

bool PictureList::compareSelected()
{
    m_shared.items.clear();
    m_shared.values = PictureText();
    m_shared.matchCount = 5;
    m_shared.sameDescription = m_shared.sameTitle = m_shared.sameTopic = m_shared.sameUrl = m_shared.sameTarget = true;
    for (PictureItem *item : m_items) {
        if (item->selected)
            m_shared.items.append(item);
    }
    if (m_shared.items.isEmpty())
        return false;
    m_shared.values = m_shared.items.first()->text;
    for (qsizetype i = 1; i < m_shared.items.size() && m_shared.matchCount > 0; ++i)
        compareWith(m_shared, m_shared.items[i]->text);
    const bool anyCommon = m_shared.matchCount >= 1;
    emptyDifferingFields(m_shared);
    return anyCommon;
}

PictureText PictureList::textWithSharedEdits(const PictureText &own) const
{
    PictureText text = own;
    if (!m_shared.keepDescription)
        text.description = m_shared.values.description;
    for (const TextField &f : textFields) {
        if (!(m_shared.*f.keep))
            text.*f.value = m_shared.values.*f.value;
    }
    return text;
}

QImage PictureList::comparedThumbnail() const
{
    for (auto it = m_shared.items.rbegin(); it != m_shared.items.rend(); ++it) {
        if (!(*it)->bmp.isNull())
            return (*it)->bmp;
    }
    return {};
}
