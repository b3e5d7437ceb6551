/*
 * Splits a list of paths into those that may join the picture list and those refused with a
 * reason, and reports the refused ones in a single box.
 */
#include "mainwindow/PictureRefusal.h"

#include "base/ZelError.h"
#include "imaging/codecs/PictureFile.h"
#include "mainwindow/MessageBoxes.h"
#include "picturelist/PictureLine.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Files named in the box; the rest are counted.
constexpr int namedAtMost = 10;

// Why no reader takes the file; empty when one does or when the file is missing.
QString refusalReason(const QString &path)
{
    const QFileInfo info(path);
    // QFileInfo follows symbolic links, so a link whose target is gone also counts as missing and
    // is not refused.
    if (!info.exists())
        return {};
    // This has to come before the format is read, because opening a FIFO that has no writer can
    // block the UI thread.
    if (!info.isFile())
        return QStringLiteral("通常のファイルではありません");
    if (!isStorablePicturePath(path))
        return QStringLiteral("ファイル名にプロジェクトに保存できない文字(U+0019)が含まれています");
    try {
        if (pictureFormatOfFile(path) == PictureFormat::Unknown)
            return QStringLiteral("画像として読める形式ではありません");
    } catch (const ZelError &) {
        // A ZelError while reading becomes a reason for this one file, so the remaining paths are
        // still examined.
        return QStringLiteral("読み込めません");
    }
    return {};
}

} // namespace

QList<RefusedPicture> takeRefusedPictures(QStringList &paths)
{
    QList<RefusedPicture> refused;
    QStringList taken;
    for (const QString &path : std::as_const(paths)) {
        const QString reason = refusalReason(path);
        if (reason.isEmpty())
            taken.append(path);
        else
            refused.append({path, reason});
    }
    paths = taken;
    return refused;
}

void tellRefusedPictures(QWidget *window, const QList<RefusedPicture> &refused)
{
    if (refused.isEmpty())
        return;
    QStringList lines;
    for (const RefusedPicture &r : refused.mid(0, namedAtMost))
        lines.append(QStringLiteral("%1 : %2").arg(QDir::toNativeSeparators(r.path), r.reason));
    // With 13 refused files the box lists ten and then adds "ほか 3 個"; with exactly ten there is no
    // such line.
    if (refused.size() > namedAtMost)
        lines.append(QStringLiteral("ほか %1 個").arg(refused.size() - namedAtMost));
    showMsg(window, Msg::PicturesNotReadable, {lines.join(u'\r')}, MessageKind::Error, QMessageBox::Ok);
}
