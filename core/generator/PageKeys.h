#pragma once
// The key texts that locate the lines of a page template which the generator replaces, and the
// search for them. Keys are case-sensitive substrings and must occur in table order, each on a
// later line than the one before; a line is tested only against the key expected next.

#include "generator/GallerySettings.h"

extern const std::array<const char *, 5> kPageMarkerTexts;
extern const std::array<const char *, 2> kGalleryBlockMarkerTexts;

// Fills keys[k] for every key found; keys not found keep their previous values.
template <size_t N>
void findMarkersInOrder(const QStringList &lines, const std::array<const char *, N> &texts,
                        std::array<TemplateMarker, N> &keys)
{
    size_t k = 0;
    for (int i = 0; i < lines.size() && k < N; ++i) {
        if (lines[i].contains(QLatin1String(texts[k]))) {
            keys[k] = TemplateMarker{i, lines[i]};
            ++k;
        }
    }
}
