#pragma once
// The title a photo brings along when nobody has typed one: the caption in its metadata, else its
// file name tidied, unless that name is only a camera's numbering. Titles are plain text; whoever
// writes them into a page escapes them. Plain functions; safe on worker threads.

#include "imaging/metadata/PhotoMetadata.h"

#include <QString>

// text cleaned for use as a one-line title: control characters (line breaks, tabs, the picture
// list's field separator) become spaces and runs of blanks one space, trimmed. Empty when what is
// left is camera boilerplate ("OLYMPUS DIGITAL CAMERA", "SONY DSC", "default", "Untitled" and the
// like, in any case) or holds no letter or digit.
QString captionText(const QString &text);

// The first of the texts that says something, in the order ImageDescription, XPTitle, IPTC
// caption, XMP title; empty when none does.
QString photoCaption(const PhotoTexts &texts);

// The file name as a title: without folder and extension, '_' and '-' as spaces, runs of blanks as
// one. Empty when the name is only a camera's or phone's numbering (IMG_1234, DSC01234, P1010001,
// PXL_20230101_123456789, 20230101_123456, also with a copy suffix such as "(2)" or "-edited").
QString tidiedFileName(const QString &path);

// The title for a picture file: its metadata caption, else its tidied file name; empty when neither
// says anything. Metadata is read from JPEG, PNG and WebP files; a file that cannot be read gets its
// tidied name (the build reports the file itself).
QString photoTitle(const QString &fileName);
