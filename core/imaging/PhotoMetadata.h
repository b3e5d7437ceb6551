#pragma once
// The texts a JPEG photo carries about itself in its marker segments, as cameras, phones, photo
// managers and news agencies write them: the EXIF ImageDescription and XPTitle (APP1 "Exif"), the
// IPTC caption (dataset 2:120 inside the 0x0404 resource of a Photoshop APP13 block) and the XMP
// dc:title (APP1 with the XMP namespace as signature).
//
// Picture files are outside input: every length is checked against the bytes given before it is
// used, a damaged or cut-off block yields what was read before the damage, and the XML reader
// expands no external entities. The texts are returned as found, decoded but not cleaned: they may
// hold any character, markup included. Plain functions; safe on worker threads.

#include <QByteArray>
#include <QString>

struct PhotoTexts {
    QString description; // EXIF ImageDescription: UTF-8 when it is valid UTF-8, else Latin-1
    QString xpTitle;     // EXIF XPTitle (the title field of Windows' file properties): UTF-16
    QString iptcCaption; // IPTC Caption/Abstract in the character set the block declares
    QString xmpTitle;    // XMP dc:title: the x-default alternative, else the first one with text
};

// The texts of the marker segments in head, the first bytes of a JPEG file; empty fields for what
// is absent, and all empty when head is no JPEG.
PhotoTexts jpegPhotoTexts(const QByteArray &head);
