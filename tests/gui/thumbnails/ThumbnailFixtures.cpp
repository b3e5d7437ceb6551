/*
 * Makes pictures in memory, encodes them as JPEG and writes them to a folder; the solid-colour
 * helper goes through the single-file one with orientation 0, so its files get no EXIF segment.
 */
#include "ThumbnailFixtures.h"

#include "TestPictures.h"
#include "imaging/codecs/JpegCodec.h"

#include <QPainter>

QImage markedPicture(int w, int h, QColor ground, QColor corner)
{
    QImage picture(w, h, QImage::Format_BGR888);
    picture.fill(ground);
    QPainter(&picture).fillRect(0, 0, w / 2, h / 2, corner);
    return picture;
}

QString writeJpeg(const QString &folder, const QString &name, const QImage &picture, int orientation)
{
    QByteArray bytes = encodeJpeg(picture.convertToFormat(QImage::Format_BGR888), 95);
    if (orientation != 0) {
        const TiffBuilder tiff(false);
        // The segment goes in after the two-byte start marker, which has to stay first in a JPEG.
        bytes.insert(2, exifSegment(tiff.build({tiff.shortTag(0x0112, quint16(orientation))})));
    }
    return writeTempFile(folder, name, bytes);
}

QStringList writeSolidJpegs(const QString &folder, const QStringList &names, QColor color, QSize size)
{
    QImage picture(size, QImage::Format_BGR888);
    picture.fill(color);
    QStringList paths;
    for (const QString &name : names)
        paths << writeJpeg(folder, name, picture);
    return paths;
}
