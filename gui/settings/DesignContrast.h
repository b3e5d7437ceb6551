#pragma once
// Where the gallery's text meets its background, and whether it stands out enough there: the
// contrast ratio (ContrastRatio.h) of each text with its background, checked against 3 : 1.
//   page title: the heading of the header layout on the page background; its colour is the page
//     template's (pageTitleColor), so without one it is not checked.
//   captions, banner: their text on their box, which lies over the picture; a box that is not
//     opaque is taken over a picture of middling brightness (mid grey). Captions unless hidden,
//     the banner only when shown.
//   thumbnail titles: on the thumbnail strip's gradient, at the worse of its two ends; only with
//     the thumbnail controller and its titles shown.
// Pure functions; any thread.

#include <QRgb>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

class GallerySettings;

inline constexpr double minimumTextContrast = 3.0;

enum class TextPlace { PageTitle, Captions, Banner, ThumbnailTitles };

struct ContrastShortfall {
    TextPlace place;
    double ratio;
};

QVector<ContrastShortfall> contrastShortfalls(const GallerySettings &design, std::optional<QRgb> pageTitleColor);
// The notice for the shortfalls at these places, naming each with its ratio; empty when there are none.
QString contrastNotice(const QVector<ContrastShortfall> &shortfalls, std::initializer_list<TextPlace> places);
// The colour the page template gives the heading ("h1.zelheader {... color:#RRGGBB ...}"), if it says.
std::optional<QRgb> pageTitleColor(const QStringList &headerTemplate);
