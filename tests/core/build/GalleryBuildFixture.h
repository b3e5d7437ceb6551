#pragma once
// Builds of small generated JPEGs into a temporary folder, for the tests of the build class.

#include "build/GalleryBuild.h"
#include "imaging/codecs/PictureFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class GalleryBuildFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        writer.setRscFolder(ZEL_RSC_DIR);
        ASSERT_TRUE(writer.parseScript());
        settings.imageWidth = 120;
        settings.imageHeight = 45;
        settings.thumbWidth = 40;
        settings.thumbHeight = 20;
        resize.setThreadCount(2);
        QDir().mkpath(dir.filePath("in"));
    }

    // count new source pictures in/0.jpg... of distinct sizes and colours, as jobs and as the page's
    // picture lines (which they replace).
    QList<ResizeJob> pictures(int count)
    {
        QList<ResizeJob> jobs;
        settings.pictureLines.clear();
        for (int i = 0; i < count; ++i) {
            const QString path = dir.filePath(QString("in/%1.jpg").arg(i));
            writeSource(path, 300 + i, QColor(40 * i, 120, 200));
            jobs.append({path, 0, {}});
            settings.pictureLines.append(path + QChar(0x19));
        }
        return jobs;
    }

    static void writeSource(const QString &path, int width, const QColor &color)
    {
        QImage picture(width, 200, QImage::Format_BGR888);
        picture.fill(color);
        EXPECT_TRUE(saveBitmapAsJpeg(path, picture, 90));
    }

    GallerySettings settings;
    BatchResizer resize;
    GalleryWriter writer{settings};
    GalleryBuild build{settings, writer, resize};
    QTemporaryDir dir;
};
