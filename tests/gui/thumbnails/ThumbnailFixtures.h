#pragma once
// Picture files made in code for the thumbnail tests: solid JPEGs, one with a marked corner and an
// EXIF orientation, and a file that only looks like a JPEG.

#include <QImage>
#include <QString>
#include <QStringList>

// A 24-bit picture of one colour with its top-left quarter in another.
QImage markedPicture(int w, int h, QColor ground, QColor corner);
// Writes the picture as a JPEG (with an EXIF orientation when it is not 0); returns the path.
QString writeJpeg(const QString &folder, const QString &name, const QImage &picture, int orientation = 0);
// Solid JPEGs of the colour, one per name, in the folder; returns their paths.
QStringList writeSolidJpegs(const QString &folder, const QStringList &names, QColor color, QSize size = {40, 30});
