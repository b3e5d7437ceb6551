#pragma once
// The published properties of GallerySettings in the order a project file stores them, so that the
// project file, its reader and every listing of the settings walk one table.

#include "generator/GallerySettings.h"

#include <variant>

// Position: an integer written only when not 0.
enum class PropertyKind { Text, Integer, Boolean, Real, Colour, Lines, Position };

struct PublishedProperty {
    const char *name;
    PropertyKind kind;
    std::variant<QString GallerySettings::*, int GallerySettings::*, bool GallerySettings::*, double GallerySettings::*,
                 QStringList GallerySettings::*>
        member;

    template <typename T> T &of(GallerySettings &object) const
    {
        return object.*std::get<T GallerySettings::*>(member);
    }
    template <typename T> const T &of(const GallerySettings &object) const
    {
        return object.*std::get<T GallerySettings::*>(member);
    }
};

// Every published property, streaming order, ending with "Left" and "Top".
const std::vector<PublishedProperty> &publishedProperties();
const PublishedProperty *findPublishedProperty(const QString &name);

// Sets a property from its text form ("true"/"false", numbers, colour names or numbers, lines
// separated by "|"); ZelError naming the property when the name or value is bad.
void setPropertyFromText(GallerySettings &object, const QString &name, const QString &value);
