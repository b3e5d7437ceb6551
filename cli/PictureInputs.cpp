#include "PictureInputs.h"

#include "picturelist/AttrLine.h"
#include "picturelist/FolderScan.h"

#include <QFileInfo>

namespace {

QString AttrLineForFile(const QString &path)
{
    TThumbInfo info;
    info.FileName = path;
    info.user.Title = TitleFromFileName(path);
    return MakeAttrLine(info);
}

bool GatherOne(const QString &input, TComZelCSS1 &zel, const QStringList &extensions, QStringList &lines, QString &error)
{
    const QFileInfo info(input);
    if (info.isDir()) {
        const QStringList files = ScanFolder(info.absoluteFilePath(), extensions, 1);
        if (files.isEmpty()) {
            error = QStringLiteral("%1: no pictures in this folder").arg(input);
            return false;
        }
        for (const QString &file : files)
            lines.append(AttrLineForFile(file));
        return true;
    }
    if (!info.isFile()) {
        error = QStringLiteral("%1: no such file or folder").arg(input);
        return false;
    }
    if (info.suffix().compare(QLatin1String("zel"), Qt::CaseInsensitive) == 0) {
        QString text;
        if (!zel.LoadFromFile(info.absoluteFilePath(), &text)) {
            error = QStringLiteral("%1: %2").arg(input, text);
            return false;
        }
        lines.append(zel.AttrLS);
        return true;
    }
    if (!HasAcceptedExtension(extensions, info.fileName())) {
        error = QStringLiteral("%1: not a picture (accepted: %2)").arg(input, extensions.join(u' '));
        return false;
    }
    lines.append(AttrLineForFile(info.absoluteFilePath()));
    return true;
}

} // namespace

bool GatherInputs(const QStringList &inputs, TComZelCSS1 &zel, TCustomImgLS &list, QString &error)
{
    QStringList lines;
    for (const QString &input : inputs) {
        if (!GatherOne(input, zel, list.FileExt, lines, error))
            return false;
    }
    list.LoadAttrLS(lines);
    zel.connectXEImgLS(&list);
    zel.AttrLS = list.GetAttrLS();
    return true;
}
