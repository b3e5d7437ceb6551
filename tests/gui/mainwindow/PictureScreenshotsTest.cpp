// Pictures of the picture page for looking at: set ZEL_SCREENSHOT_DIR to a folder to have them
// written there, and ZEL_SCREENSHOT_PHOTOS to a folder of photographs to show (pictures made in
// code otherwise).
#include "ShellFixture.h"

#include "../thumbnails/ThumbnailFixtures.h"

#include "mainwindow/PictureCommands.h"
#include "mainwindow/PicturePage.h"

#include "base/PictureExtensions.h"
#include "picturelist/FolderScan.h"
#include "thumbnails/ThumbnailGrid.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList photos(const QString &home)
{
    const QString given = qEnvironmentVariable("ZEL_SCREENSHOT_PHOTOS");
    if (!given.isEmpty())
        return scanFolder(given, pictureExtensions(), 1);
    QStringList made;
    const QColor colours[] = {Qt::darkCyan, Qt::darkRed, Qt::darkYellow, Qt::darkGreen, Qt::darkBlue, Qt::gray};
    for (int i = 0; i < 6; ++i)
        made << writeJpeg(home, QStringLiteral("photo%1.jpg").arg(i), markedPicture(320, 240, colours[i], Qt::white));
    return made;
}

void waitForThumbnails(ThumbnailGrid *grid)
{
    QSignalSpy drained(&grid->loader(), &ThumbnailLoader::drained);
    if (!grid->loader().isIdle())
        drained.wait(20000);
    QApplication::processEvents();
}

} // namespace

TEST(Screenshots, PicturePageWithAMultiSelectionInBothStyles)
{
    const QString folder = qEnvironmentVariable("ZEL_SCREENSHOT_DIR");
    if (folder.isEmpty())
        GTEST_SKIP() << "set ZEL_SCREENSHOT_DIR to write the screenshots";
    QDir().mkpath(folder);
    ShellFixture f;
    const auto w = f.start();
    w->resize(1100, 760);
    PictureList &list = w->session().pictures();
    list.setFilePaths(photos(f.home()));
    ASSERT_GE(list.count(), 3);
    for (int i = 0; i < list.count(); ++i) {
        PictureText &text = list.itemAt(i)->text;
        text.url = QStringLiteral("https://example.org/gallery/");
        text.topic = i % 2 ? QStringLiteral("新作") : QString();
        text.description = {QStringLiteral("撮影: 2024年 春")};
    }
    w->setCaptionSet(4);
    waitForThumbnails(w->picturePage()->grid());

    for (const bool carbon : {true, false}) {
        w->setCarbon(carbon);
        const QString style = carbon ? "carbon" : "classic";
        list.setCurrentIndex(0);
        list.notifySelectionCount(true);
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QStringLiteral("%1/%2-pictures-one.png").arg(folder, style)));
        list.selectRange(0, 2);
        list.notifySelectionCount(true);
        QApplication::processEvents();
        EXPECT_TRUE(w->grab().save(QStringLiteral("%1/%2-pictures-three.png").arg(folder, style)));
        QMenu *menus[] = {w->editMenu(), w->sortMenu(), w->pictureCommands()->contextMenu()};
        const char *names[] = {"edit", "sort", "context"};
        for (int i = 0; i < 3; ++i) {
            menus[i]->adjustSize();
            EXPECT_TRUE(menus[i]->grab().save(QStringLiteral("%1/%2-menu-%3.png").arg(folder, style, names[i])));
        }
    }
    w->setCarbon(true);
}
