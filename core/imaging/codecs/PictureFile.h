#pragma once
// Loading and saving picture files.
//
// Picture files are outside input. Loading throws ZelError naming the file and the reason when a file
// cannot be read or decoded; it never returns an empty picture for a file it was asked to load. Only
// regular files are read, and no more than a picture file can hold. Sizes are checked against the
// pixel limit (PictureLimits.h) and maxPictureBytes before any pixel buffer is allocated. A damaged
// file that the decoder still delivers gives its picture and a warning. Every function works on its
// own buffers: safe on worker threads.

#include "base/Color.h"
#include "imaging/pixels/RowImage.h"

#include <QByteArray>
#include <QString>

enum class PictureFormat { Unknown, Jpeg, Png, Gif, Bmp, Heif, Webp };

// The format the bytes at a file's start declare (its signature: JPEG, PNG, GIF, BMP, WebP, or an
// ISO media file of a HEIF brand); Unknown for anything else. Every reader decides by this, never by
// the name, so a PNG named .jpg is read as the PNG it is everywhere.
PictureFormat pictureFormatOfBytes(const QByteArray &head);
// The format of the file from its first bytes; a ZelError naming the file when it cannot be read
// (missing, not a regular file).
PictureFormat pictureFormatOfFile(const QString &fileName);
// Whether the file can be read and is a JPEG (for the paths that decode JPEGs in place; anything else
// takes the general load, which names what is wrong with the file).
bool isJpegFile(const QString &fileName);

// Decodes picture bytes into a 24-bit sRGB bitmap; transparent parts come out white. warning, when
// given, receives the decoder's complaint about a damaged file that it still delivered (or nothing).
QImage decodePicture(const QByteArray &data, PictureFormat format, const QString &sourceName,
                     qint64 limitBytes = maxPictureBytes, QString *warning = nullptr);

// The picture's size as its header gives it (before any rotation), from the file's first bytes
// (HEIF: the whole file); empty when the header is not there or not understood.
QSize pictureStoredSize(const QByteArray &head, PictureFormat format);
// The size from the file's header; a ZelError naming the file when it cannot be read or has none.
QSize readPictureSize(const QString &fileName);
// The memory a whole load of the file takes at its peak (its bytes and the decoder's pictures),
// estimated from its header for its format; 0 when unknown.
qint64 pictureDecodeBytes(const QString &fileName);

// The whole file; a ZelError when it cannot be read or is larger than any picture file can be.
QByteArray readPictureBytes(const QString &fileName);

// An empty name gives no bitmap; otherwise the decoded picture or a ZelError.
QImage loadPictureFile(const QString &fileName, QString *warning = nullptr);

// Fast JPEG decode for thumbnails at 1/8, 1/4, 1/2 or full scale, chosen from the requested box
// w x h. Returns the reduced picture and replaces w and h with the picture's full size.
QImage loadJpegScaled(const QString &fileName, int &w, int &h);

// A picture compiled into the program's Qt resources under ":/<name>"; kind is ".png", ".jpg",
// ".gif" or ".bmp". A missing resource, another kind or a picture of zero size gives no bitmap.
QImage loadResourcePicture(const QString &name, const QString &kind);

// Baseline colour JPEG at the quality (its low byte, 1..100). False, writing nothing, without a
// bitmap; write errors throw ZelError. The file is replaced as a whole or not at all.
bool saveBitmapAsJpeg(const QString &fileName, const QImage &bitmap, int quality);
// PNG at compression level 9; with useTransparent the colour is marked transparent.
bool saveBitmapAsPng(const QString &fileName, const QImage &bitmap, Color color, bool useTransparent);
// As saveBitmapAsPng; a mask (an 8-bit bitmap of the same size) adds an alpha channel of its bytes.
bool saveBitmapAsPngAlpha(const QString &fileName, const QImage &bitmap, const QImage &mask, bool useTransparent,
                          Color color);
