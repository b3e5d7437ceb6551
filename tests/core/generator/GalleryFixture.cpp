#include "GalleryFixture.h"

#include "base/TextFile.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

GalleryFixture::GalleryFixture()
{
    QDir().mkpath(RscFolder() + "css");
    QDir().mkpath(RscFolder() + "js");
    QDir().mkpath(OutFolder());
    for (const char *name : {"index-plain.html", "index-1columns.html", "index-2columns.html", "index-3columns.html",
                             "index-demo.html", "index-header.html"}) {
        QFile::copy(QString(ZEL_RSC_DIR) + name, RscFolder() + name);
    }
    QByteArray css;
    for (int k = 0; k < 16; ++k)
        css += QByteArray("/*") + QByteArray::number(k) + "*/\n";
    WriteRscFile("css/style.css", css);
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
