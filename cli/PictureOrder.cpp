#include "PictureOrder.h"

#include "base/NaturalOrder.h"
#include "base/ZelError.h"
#include "imaging/metadata/Exif.h"

#include <QFileInfo>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// When the photo was taken, as far as the file tells.
QDateTime takenAt(const QString &fileName)
{
    QDateTime taken;
    try {
        taken = readExif(fileName).value_or(ExifData()).taken;
    } catch (const ZelError &) {
        // An unreadable file sorts by its file time; the build names it when it fails to read it.
    }
    return taken.isValid() ? taken : QFileInfo(fileName).lastModified();
}

// Positions of the list in the asked order; stable, so equal keys keep the given order.
template <typename Key, typename Less> std::vector<int> orderBy(const PictureList &list, Key key, Less less)
{
    std::vector<decltype(key(QString()))> keys;
    for (int i = 0; i < list.count(); ++i)
        keys.push_back(key(list.fileNameAt(i)));
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(keys[a], keys[b]); });
    return order;
}

} // namespace

void addPictureOrderOption(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("sort"),
                      QStringLiteral("Order of the pictures: none (as given; folders in file-manager order), name "
                                     "(file names in file-manager order) or date (when taken, else the file time)."),
                      QStringLiteral("ORDER")});
}

bool applyPictureOrderOption(const QCommandLineParser &parser, PictureList &list, GallerySettings &settings,
                             QString &error)
{
    const QString order = parser.value(QStringLiteral("sort"));
    std::vector<int> positions;
    if (order.isEmpty() || order == u"none")
        return true;
    if (order == u"name")
        positions = orderBy(
            list, [](const QString &file) { return QFileInfo(file).fileName(); }, naturalLess);
    else if (order == u"date")
        positions = orderBy(list, takenAt, [](const QDateTime &a, const QDateTime &b) { return a < b; });
    else {
        error = QStringLiteral("option --sort: none, name or date expected, got '%1'").arg(order);
        return false;
    }
    const QStringList lines = list.pictureLines();
    QStringList sorted;
    for (int position : positions)
        sorted << lines.at(position);
    list.setPictureLines(sorted);
    settings.pictureLines = list.pictureLines();
    return true;
}
