// Takes the screenshots of the help pages from the program's real windows, offscreen: the main
// window on a temporary user folder with a few photographs (the installed demo photos when there
// are, pictures drawn here otherwise), its picture page with one and with three pictures selected,
// the make page, the crop dialog and the three pages of the design settings dialog.
//   zel_help_screenshots PROGRAM_DIR OUTPUT_DIR
// PROGRAM_DIR holds rsc/ as beside the installed program.
#include "mainwindow/DesignCommand.h"
#include "mainwindow/DesktopServices.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MakePage.h"
#include "mainwindow/PictureCommands.h"
#include "mainwindow/PicturePage.h"

#include "appshell/AppFolders.h"
#include "base/HeadlessQt.h"
#include "base/PictureExtensions.h"
#include "crop/CropDialog.h"
#include "crop/CropEditor.h"
#include "imaging/codecs/PictureFile.h"
#include "picturelist/FolderScan.h"
#include "settings/DesignDialog.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

constexpr int photoCount = 8;
const QString demoPhotos = QStringLiteral("/usr/share/backgrounds/mate/nature");

// The windows ask for nothing outside: no browser, no file manager, no folder dialog.
class QuietDesktop : public DesktopServices {
public:
    bool open(const QUrl &) override { return true; }
    void showInFileManager(const QString &) override {}
    void openFolder(const QString &) override {}
    QString selectFolder(const QString &, const QString &, QWidget *) override { return {}; }
    bool moveToTrash(const QString &) override { return false; }
};

bool waitUntil(const std::function<bool()> &done, int ms = 30000)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A landscape in a few flat shapes, so the pages show photographs even without the demo photos.
QImage drawnPhoto(int index)
{
    QImage picture(1200, 800, QImage::Format_RGB32);
    QPainter p(&picture);
    const QColor sky = QColor::fromHsv((200 + 23 * index) % 360, 90, 230);
    p.fillRect(picture.rect(), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromHsv(50, 60, 255));
    p.drawEllipse(QPoint(900 - 60 * index, 200), 90, 90);
    p.setBrush(QColor::fromHsv((100 + 15 * index) % 360, 140, 120));
    p.drawPolygon(
        QPolygon({{0, 800}, {0, 520}, {300 + 40 * index, 300}, {700, 560}, {1000, 380}, {1200, 520}, {1200, 800}}));
    return picture;
}

QStringList photos(const QString &home)
{
    QStringList found = scanFolder(demoPhotos, pictureExtensions(), 1).mid(0, photoCount);
    if (!found.isEmpty())
        return found;
    QDir().mkpath(home + QStringLiteral("/Pictures"));
    for (int i = 0; i < photoCount; ++i) {
        const QString path = home + QStringLiteral("/Pictures/photo%1.jpg").arg(i + 1);
        saveBitmapAsJpeg(path, drawnPhoto(i), 90);
        found << path;
    }
    return found;
}

// Titles, descriptions, links and banners as a user might have typed them; the first three
// pictures share the link but not the title, so selecting them shows a field that differs.
void describePictures(PictureList &list)
{
    const char *titles[] = {"朝の湖", "森の小道", "山の稜線", "夕焼け", "花畑", "川辺", "雪原", "星空"};
    for (int i = 0; i < list.count(); ++i) {
        PictureText &text = list.itemAt(i)->text;
        text.title = QString::fromUtf8(titles[i % photoCount]);
        text.description = {QStringLiteral("2024年 夏の旅行から")};
        text.url = i < 3 ? QStringLiteral("https://example.org/trip/") : QString();
        text.topic = i == 1 ? QStringLiteral("NEW") : QString();
    }
}

class Shots {
public:
    explicit Shots(const QString &outputDir) : m_outputDir(outputDir) {}

    void save(QWidget *widget, const char *name)
    {
        QApplication::processEvents();
        const QString file = m_outputDir + u'/' + QLatin1String(name) + QStringLiteral(".png");
        if (!widget->grab().save(file)) {
            std::fprintf(stderr, "zel_help_screenshots: cannot write %s\n", qPrintable(file));
            m_ok = false;
        }
    }
    bool ok() const { return m_ok; }

private:
    QString m_outputDir;
    bool m_ok = true;
};

void pictureShots(MainWindow &window, Shots &shots)
{
    PictureList &list = window.session().pictures();
    ThumbnailGrid *grid = window.picturePage()->grid();
    waitUntil([grid] { return grid->loader().isIdle(); });
    list.selection().setCurrentIndex(1);
    list.selection().reportCount();
    shots.save(&window, "picture-page");
    list.selection().selectRange(0, 2);
    list.selection().reportCount();
    shots.save(&window, "details-multi");
}

void cropShot(MainWindow &window, Shots &shots)
{
    CropDialog *dialog = window.pictureCommands()->cropDialog();
    PictureList &list = window.session().pictures();
    list.selection().setCurrentIndex(2);
    dialog->setPictureList(&list);
    dialog->setCropImage(list.itemAt(2));
    dialog->show();
    waitUntil([dialog] { return dialog->editor()->hasPicture(); });
    shots.save(dialog, "crop-dialog");
    dialog->reject();
}

void designShots(MainWindow &window, Shots &shots)
{
    DesignCommand *command = window.designCommand();
    command->createDialog();
    DesignDialog *dialog = command->dialog();
    dialog->init(window.session().gallery());
    dialog->show();
    const char *names[] = {"setting-basic", "setting-detail", "setting-behaviour"};
    for (int page = 0; page < 3; ++page) {
        dialog->pages()->setCurrentIndex(page);
        shots.save(dialog, names[page]);
    }
    dialog->reject();
}

} // namespace

int main(int argc, char **argv)
{
    prepareHeadlessQt();
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: zel_help_screenshots PROGRAM_DIR OUTPUT_DIR\n");
        return 2;
    }
    const QString programDir = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    const QString outputDir = QString::fromLocal8Bit(argv[2]);
    QTemporaryDir home;
    if (!home.isValid() || !QDir().mkpath(outputDir)) {
        std::fprintf(stderr, "zel_help_screenshots: cannot make the folders\n");
        return 1;
    }
    const AppFolders folders(
        {programDir, home.path() + "/Documents", home.path() + "/share", home.path() + "/Pictures"});
    folders.makeFolders();
    QuietDesktop desktop;
    MainWindow window(folders, desktop);
    bool started = false;
    QObject::connect(&window, &MainWindow::started, [&started] { started = true; });
    window.initialise({QStringLiteral("zelHTML5Gallery")});
    window.resize(1000, 720);
    window.show();
    if (!waitUntil([&started] { return started; })) {
        std::fprintf(stderr, "zel_help_screenshots: the main window did not start\n");
        return 1;
    }

    PictureList &list = window.session().pictures();
    list.setFilePaths(photos(home.path()));
    describePictures(list);
    window.setCaptionSet(1);

    Shots shots(outputDir);
    pictureShots(window, shots);
    cropShot(window, shots);
    designShots(window, shots);
    window.makePage()->outFolder()->setText(QStringLiteral("~/Documents/zelHTML5Gallery/trip"));
    window.showPage(MainWindow::Page::Make);
    shots.save(&window, "make-page");
    window.showPage(MainWindow::Page::PictureList);
    return shots.ok() ? 0 : 1;
}
