#include "GalleryFixture.h"

#include "base/TextFile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

GalleryFixture::GalleryFixture()
{
    for (const char *folder : {"css", "js", "ctrl", "embed/css"})
        QDir().mkpath(RscFolder() + folder);
    QDir().mkpath(OutFolder());
    for (const char *name : {"index-plain.html", "index-1columns.html", "index-2columns.html", "index-3columns.html",
                             "index-demo.html", "index-header.html"}) {
        QFile::copy(QString(ZEL_RSC_DIR) + name, RscFolder() + name);
    }
    QByteArray css;
    for (int k = 0; k < 16; ++k)
        css += QByteArray("/*") + QByteArray::number(k) + "*/\n";
    WriteRscFile("css/style.css", css);
    WriteRscFile("css/gallerydemo.css", ".box {width:demowidth;} dd {width:eachwidth;}\n");
    for (int n = 1; n <= 3; ++n)
        WriteRscFile(QString("embed/css/style_%1columns.css").arg(n), "main {width:WrapWidth; height:WrapHeight;}\n");
    WriteRscPicture("embed/css/column-bg.PNG", 4, 4);
    WriteRscPicture("ctrl/00-prev.png", 40, 48);
    WriteRscPicture("ctrl/00-next.png", 40, 48);
    WriteRscPicture("ctrl/03-prev.png", 30, 36);
    WriteRscPicture("ctrl/ctrl3stat.png", 20, 60);
    WriteRscPicture("ctrl/h2_bg_silver.png", 4, 30);
    zel.SetRscFolder(RscFolder());
    zel.SetOutFolder(OutFolder());
    zel.connectXEImgLS(&list);
}

void GalleryFixture::WriteRscFile(const QString &relativePath, const QByteArray &bytes) const
{
    QFile file(RscFolder() + relativePath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void GalleryFixture::WriteRscPicture(const QString &relativePath, int w, int h) const
{
    QImage picture(w, h, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(RscFolder() + relativePath, "PNG"));
}

QByteArray GalleryFixture::ReadOutFile(const QString &relativePath) const
{
    QFile file(OutFolder() + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void GalleryFixture::SetPictures(const QList<TUserInfo> &pictures)
{
    QStringList paths;
    for (int i = 0; i < pictures.size(); ++i)
        paths << QString("/photos/%1.jpg").arg(i + 1);
    list.AssignFileLS(paths);
    for (int i = 0; i < pictures.size(); ++i)
        list.IdToPInfo(i)->user = pictures[i];
    zel.AttrLS = list.GetAttrLS();
}

QStringList GalleryFixture::MakePage()
{
    zel.MakeIndexHTML();
    QFile file(OutFolder() + zel.HTML);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
    lines.removeLast();
    return lines;
}
