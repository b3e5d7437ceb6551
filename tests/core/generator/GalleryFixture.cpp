/*
 * Builds a small set of resources and an output folder on disk, so that tests can write a gallery
 * page and read it back. The page templates are copied from the real resource folder, while style
 * sheets and pictures are made up with just enough content. A test may add or replace resource
 * files, sets its pictures and then calls makePage, which writes the page and returns its lines.
 */
#include "GalleryFixture.h"

#include "base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

GalleryFixture::GalleryFixture()
{
    // The folders must exist before the files below are written, because QFile does not create
    // missing folders.
    for (const char *folder : {"css", "js", "ctrl", "embed/css"})
        QDir().mkpath(rscFolder() + folder);
    QDir().mkpath(outFolder());
    for (const char *name : {"index-plain.html", "index-1columns.html", "index-2columns.html", "index-3columns.html",
                             "index-demo.html", "index-header.html", "page-start.js"}) {
        QFile::copy(QString(ZEL_RSC_DIR) + name, rscFolder() + name);
    }
    // One line for each marker from 0 to 15 in ascending order, with no rules around them.
    QByteArray css;
    for (int k = 0; k < 16; ++k)
        css += QByteArray("/*") + QByteArray::number(k) + "*/\n";
    writeRscFile("css/style.css", css);
    writeRscFile("css/gallerydemo.css", ".box {width:demowidth;} dd {width:eachwidth;}\n");
    for (int n = 1; n <= 3; ++n)
        writeRscFile(QString("embed/css/style_%1columns.css").arg(n), "main {width:WrapWidth; height:WrapHeight;}\n");
    writeRscPicture("embed/css/column-bg.PNG", 4, 4);
    writeRscPicture("ctrl/00-prev.png", 40, 48);
    writeRscPicture("ctrl/00-next.png", 40, 48);
    writeRscPicture("ctrl/03-prev.png", 30, 36);
    writeRscPicture("ctrl/ctrl3stat.png", 20, 60);
    writeRscPicture("ctrl/h2_bg_silver.png", 4, 30);
    writer.setRscFolder(rscFolder());
    settings.setOutFolder(outFolder());
}

// A failed ASSERT leaves this function only; the caller goes on with the file missing.
void GalleryFixture::writeRscFile(const QString &relativePath, const QByteArray &bytes) const
{
    QFile file(rscFolder() + relativePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void GalleryFixture::writeRscPicture(const QString &relativePath, int w, int h) const
{
    QImage picture(w, h, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(rscFolder() + relativePath, "PNG"));
}

// A file that cannot be opened gives an empty array, the same as an empty file.
QByteArray GalleryFixture::readOutFile(const QString &relativePath) const
{
    QFile file(outFolder() + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The paths come first because they create the items that the texts are then written to. The lines
// for the settings are taken last, so that they include those texts.
void GalleryFixture::setPictures(const QList<PictureText> &pictures)
{
    QStringList paths;
    for (int i = 0; i < pictures.size(); ++i)
        paths << QString("/photos/%1.jpg").arg(i + 1);
    list.setFilePaths(paths);
    for (int i = 0; i < pictures.size(); ++i)
        list.itemAt(i)->text = pictures[i];
    settings.pictureLines = list.pictureLines();
}

// Checks the byte order mark and the final line break, then strips both. The 3 bytes of the mark
// are skipped, and the split leaves an empty entry after the last break, which is removed, so the
// result holds just the lines of the page.
QStringList GalleryFixture::makePage()
{
    writer.page().write();
    QFile file(outFolder() + settings.html);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
    lines.removeLast();
    return lines;
}
