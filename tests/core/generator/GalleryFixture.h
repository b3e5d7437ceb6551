#pragma once
// A gallery settings object over a private copy of the shipped page templates, writing into a
// temporary output folder. The style-sheet templates and control images are small stand-ins.

#include "generator/GalleryWriter.h"
#include "picturelist/PictureList.h"

#include <QTemporaryDir>

class GalleryFixture {
public:
    GalleryFixture();

    QString rscFolder() const { return m_dir.filePath("rsc") + "/"; }
    QString outFolder() const { return m_dir.filePath("out") + "/"; }
    void writeRscFile(const QString &relativePath, const QByteArray &bytes) const;
    void writeRscPicture(const QString &relativePath, int w, int h) const;
    QByteArray readOutFile(const QString &relativePath) const;

    // Adds pictures to the list and to pictureLines, as the build flow does before Make.
    void setPictures(const QList<PictureText> &pictures);
    // The page the page writer writes, without its byte-order mark, split at CR LF.
    QStringList makePage();

    GallerySettings settings;
    PictureList list;
    GalleryWriter writer{settings, &list};

private:
    QTemporaryDir m_dir;
};
