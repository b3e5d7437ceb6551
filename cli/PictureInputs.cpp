#include "PictureInputs.h"
#include "Console.h"
#include "base/FileNames.h"
#include "base/ZelError.h"
#include "imaging/metadata/PhotoCaption.h"

#include "picturelist/FolderScan.h"
#include "picturelist/PictureLine.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A title in the list is markup, as the author types it; a caption or a tidied name is text from
// outside, so it is stored escaped and can never put markup into the page. (The plain file name
// needs no escaping here: the page writer escapes a title that is the file's own name.)
QString pictureLineForFile(const QString &path, PictureTitles titles)
{
    PictureItem info;
    info.fileName = path;
    info.text.title = titles == PictureTitles::FromPhoto ? photoTitle(path).toHtmlEscaped() : baseNameOf(path);
    return makePictureLine(info);
}

// Files of a folder that are no pictures this program reads are left out; the user hears how many.
void reportSkippedFiles(const QString &folder, int taken)
{
    const int skipped = int(QDir(folder).entryList(QDir::Files).size()) - taken;
    if (skipped > 0)
        printError(
            QStringLiteral("note: %1: %2 file(s) skipped, not pictures this program reads\n").arg(folder).arg(skipped));
}

bool gatherOne(const QString &input, GallerySettings &settings, const QStringList &extensions, PictureTitles titles,
               QStringList &lines, QString &error)
{
    const QFileInfo info(input);
    if (info.isDir()) {
        const QStringList files = scanFolder(info.absoluteFilePath(), extensions, 1);
        if (files.isEmpty()) {
            error = QStringLiteral("%1: no pictures in this folder").arg(input);
            return false;
        }
        for (const QString &file : files) {
            if (isStorablePicturePath(file))
                lines.append(pictureLineForFile(file, titles));
            else
                printError(QStringLiteral("note: %1: left out, its name holds character U+0019, which a picture "
                                          "list cannot store\n")
                               .arg(file));
        }
        reportSkippedFiles(info.absoluteFilePath(), int(files.size()));
        return true;
    }
    if (!info.isFile()) {
        // A FIFO or device would block or never end when read.
        error = info.exists() ? QStringLiteral("%1: not a regular file").arg(input)
                              : QStringLiteral("%1: no such file or folder").arg(input);
        return false;
    }
    if (info.suffix().compare(QLatin1String("zel"), Qt::CaseInsensitive) == 0) {
        try {
            settings.loadFromFile(info.absoluteFilePath());
        } catch (const ZelError &e) {
            error = e.message();
            return false;
        }
        lines.append(settings.pictureLines);
        return true;
    }
    if (!isStorablePicturePath(info.absoluteFilePath())) {
        error = QStringLiteral("%1: its name holds character U+0019, which a picture list cannot store").arg(input);
        return false;
    }
    if (!hasAcceptedExtension(extensions, info.fileName())) {
        error = QStringLiteral("%1: not a picture (accepted: %2)").arg(input, extensions.join(u' '));
        return false;
    }
    lines.append(pictureLineForFile(info.absoluteFilePath(), titles));
    return true;
}

} // namespace

void addPictureTitleOption(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("no-captions"),
                      QStringLiteral("Title each picture with its file name as it is (default: the caption in the "
                                     "photo's metadata, else the file name tidied; none for camera numbering such as "
                                     "IMG_1234). Titles stored in a project are kept either way.")});
}

PictureTitles pictureTitlesOf(const QCommandLineParser &parser)
{
    return parser.isSet(QStringLiteral("no-captions")) ? PictureTitles::FileName : PictureTitles::FromPhoto;
}

bool gatherInputs(const QStringList &inputs, GallerySettings &settings, PictureList &list, QString &error,
                  PictureTitles titles)
{
    QStringList lines;
    for (const QString &input : inputs) {
        if (!gatherOne(input, settings, list.extensions, titles, lines, error))
            return false;
    }
    list.setPictureLines(lines);
    settings.pictureLines = list.pictureLines();
    return true;
}
