// zelcropdemo: the crop dialog "画像範囲の指定" stepping through pictures.
//   zelcropdemo [--aspect WxH] FOLDER|PICTURE...
//       opens the dialog on the pictures (a folder gives its pictures); on close prints each
//       picture's stored crop
//   zelcropdemo [--aspect WxH] --screenshots DIR FOLDER|PICTURE...
//       saves DIR/crop-<n>.png for each picture as the dialog first shows it, and for the first
//       one DIR/crop-dragging.png in the middle of a move, DIR/crop-moved.png after it and, in the
//       dark ("carbon") and the light ("classic") style, DIR/<style>-crop-keyboard.png with the
//       editor focused and the crop moved by the arrow keys, then ends

#include "crop/CropDialog.h"
#include "crop/CropEditor.h"
#include "picturelist/PictureList.h"
#include "style/AppStyle.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>
#include <cstdio>

namespace {

struct Options {
    QSize aspect{640, 480};
    QString screenshots;
    QStringList pictures;
};

bool parse(const QStringList &args, Options &options)
{
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == u"--aspect" && i + 1 < args.size()) {
            const QStringList wh = args[++i].split(u'x');
            options.aspect = wh.size() == 2 ? QSize(wh[0].toInt(), wh[1].toInt()) : QSize();
        } else if (args[i] == u"--screenshots" && i + 1 < args.size()) {
            options.screenshots = args[++i];
        } else {
            options.pictures.append(args[i]);
        }
    }
    return !options.pictures.isEmpty() && !options.aspect.isEmpty();
}

QStringList picturePaths(const PictureList &list, const QStringList &arguments)
{
    QStringList paths;
    for (const QString &a : arguments)
        paths += QFileInfo(a).isDir() ? list.folderFiles(a, 1) : QStringList{QFileInfo(a).absoluteFilePath()};
    return paths;
}

void sendMouse(QWidget *widget, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

bool save(QWidget *widget, const QString &path)
{
    if (widget->grab().save(path))
        return true;
    std::fprintf(stderr, "zelcropdemo: cannot write %s\n", qPrintable(path));
    return false;
}

void sendKey(QWidget *widget, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

// The editor focused as Tab focuses it, and its crop moved up by the arrows.
bool saveKeyboardShot(CropDialog &dialog, const QString &path, bool carbon)
{
    applyAppStyle(carbon);
    dialog.activateWindow();
    QApplication::processEvents();
    dialog.editor()->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 10; ++step)
        sendKey(dialog.editor(), Qt::Key_Up);
    QApplication::processEvents();
    return save(&dialog, path);
}

bool saveScreenshots(CropDialog &dialog, PictureList &list, const QString &folder)
{
    QDir().mkpath(folder);
    dialog.show();
    bool ok = true;
    for (int i = 0; i < list.count(); ++i) {
        list.selection().setCurrentIndex(i);
        ok &= save(&dialog, folder + QStringLiteral("/crop-%1.png").arg(i + 1));
    }
    list.selection().setCurrentIndex(0);
    CropEditor *editor = dialog.editor();
    const Rect r = editor->geometry().screenRect();
    const QPoint from((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    const QPoint to = from + QPoint(-rectWidth(r) / 8, -rectHeight(r) / 8);
    sendMouse(editor, QEvent::MouseButtonPress, from, Qt::LeftButton);
    sendMouse(editor, QEvent::MouseMove, to, Qt::LeftButton);
    ok &= save(&dialog, folder + QStringLiteral("/crop-dragging.png"));
    sendMouse(editor, QEvent::MouseButtonRelease, to, Qt::NoButton);
    ok &= save(&dialog, folder + QStringLiteral("/crop-moved.png"));
    for (const bool carbon : {true, false})
        ok &= saveKeyboardShot(dialog, folder + (carbon ? "/carbon" : "/classic") + "-crop-keyboard.png", carbon);
    return ok;
}

void printCrops(const PictureList &list)
{
    for (int i = 0; i < list.count(); ++i) {
        const PictureItem *item = list.itemAt(i);
        const Rect &r = item->cropRect;
        std::printf("%s\t(%d,%d,%d,%d)\n", qPrintable(item->fileName), r.left, r.top, r.right, r.bottom);
    }
}

} // namespace

int main(int argc, char **argv)
{
    bool screenshots = false;
    for (int i = 1; i < argc; ++i)
        screenshots |= qstrcmp(argv[i], "--screenshots") == 0;
    if (screenshots)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Options options;
    if (!parse(app.arguments(), options)) {
        std::fprintf(stderr, "usage: zelcropdemo [--aspect WxH] [--screenshots DIR] FOLDER|PICTURE...\n");
        return 2;
    }
    PictureList list;
    list.setFilePaths(picturePaths(list, options.pictures));
    if (list.count() == 0) {
        std::fprintf(stderr, "zelcropdemo: no pictures\n");
        return 1;
    }
    CropDialog dialog;
    dialog.setPictureList(&list);
    dialog.setAspect(options.aspect.width(), options.aspect.height());
    QObject::connect(&dialog, &CropDialog::cropRequested,
                     [](PictureItem *item, const Rect &crop) { item->cropRect = crop; });
    QObject::connect(&dialog, &CropDialog::helpRequested, [](const QString &page) {
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QApplication::applicationDirPath() + QStringLiteral("/help/") + page));
    });
    list.selection().setCurrentIndex(0);
    dialog.setCropImage(list.itemAt(0));
    if (screenshots)
        return saveScreenshots(dialog, list, options.screenshots) ? 0 : 1;
    dialog.exec();
    printCrops(list);
    return 0;
}
