#pragma once
// The texts a photo carries about itself, as cameras, phones, photo managers and news agencies
// write them: the EXIF ImageDescription and XPTitle, the IPTC caption and the XMP dc:title. JPEG
// keeps them in marker segments (APP1 "Exif"; dataset 2:120 inside the 0x0404 resource of a
// Photoshop APP13 block; APP1 with the XMP namespace as signature), PNG in its eXIf chunk and an
// uncompressed iTXt chunk "XML:com.adobe.xmp", WebP in its "EXIF" and "XMP " chunks. HEIF files
// are not read here.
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

// The texts found in head, the first bytes of a JPEG, PNG or WebP file (known by its signature);
// empty fields for what is absent, and all empty for other files.
PhotoTexts photoTexts(const QByteArray &head);
