#pragma once
// A gallery settings object over a private copy of the shipped page templates, writing into a
// temporary output folder. The style-sheet templates and control images are small stand-ins.

#include "generator/ComZelCSS1.h"
#include "picturelist/CustomImgLS.h"

#include <QTemporaryDir>

class GalleryFixture {
public:
    GalleryFixture();

    QString RscFolder() const { return FDir.filePath("rsc") + "/"; }
    QString OutFolder() const { return FDir.filePath("out") + "/"; }
    void WriteRscFile(const QString &relativePath, const QByteArray &bytes) const;
    void WriteRscPicture(const QString &relativePath, int w, int h) const;
    QByteArray ReadOutFile(const QString &relativePath) const;

    // Adds pictures to the list and to AttrLS, as the build flow does before Make.
    void SetPictures(const QList<TUserInfo> &pictures);
    // The page written by MakeIndexHTML, without its byte-order mark, split at CR LF.
    QStringList MakePage();

    TComZelCSS1 zel;
    TCustomImgLS list;

private:
    QTemporaryDir FDir;
};
