#pragma once
// What a gallery page says about each picture besides its address: the text alternative and the
// order in which the browser fetches it, and the language the page declares. Pure functions.

#include <QString>
#include <QStringList>

// The picture's title, else "Photo N of M" (n counts from 1).
QString pictureAltText(const QString &title, int n, int count);

// The first slide's picture is fetched before everything else; the other slides' pictures wait
// until the slider asks for them, the thumbnails until they are in view.
QString slideFetchAttribute(int n);
QString thumbFetchAttribute();

// Sets the lang attribute of the page's html element to language (a BCP 47 tag such as "en" or
// "ja"); an empty language leaves the page as it is. For a language other than Japanese the
// Japanese placeholder texts of the site templates (site name, menu, news) become English.
void setPageLanguage(QStringList &page, const QString &language);
