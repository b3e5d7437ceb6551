#pragma once
// What a gallery page says about each picture besides its address: the text alternative and the
// order in which the browser fetches it, and the language the page declares. Pure functions.

#include <QString>
#include <QStringList>

// The picture's title, else "Photo N of M" (n counts from 1).
QString pictureAltText(const QString &title, int n, int count);

// True when title is the picture file's own name (without folder and extension): a name nobody
// typed, so it is text; any other title is markup as the author typed it.
bool titleIsFileName(const QString &title, const QString &fileName);
// The title as plain text, for attribute values: the file's own name as it is; any other title
// without its tags and with its character references decoded ("Tom &amp; Jerry" gives
// "Tom & Jerry"), so that escaping it for an attribute does not show its markup.
QString plainTitleText(const QString &title, const QString &fileName);

// The first slide's picture is fetched before everything else; the other slides' pictures wait
// until the slider asks for them, the thumbnails until they are in view.
QString slideFetchAttribute(int n);
QString thumbFetchAttribute();

// Sets the lang attribute of the page's html element to language (a BCP 47 tag such as "en" or
// "ja"); an empty language leaves the page as it is. For a language other than Japanese the
// Japanese placeholder texts of the site templates (site name, menu, news) become English.
void setPageLanguage(QStringList &page, const QString &language);
