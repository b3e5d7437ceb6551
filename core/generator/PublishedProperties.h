#pragma once
// The published properties of GallerySettings in the order a project file stores them, so that the
// project file, its reader and every listing of the settings walk one table.

#include "generator/GallerySettings.h"

#include <type_traits>
#include <variant>

// Position: an integer written only when not 0. An Integer property is an int or one of the
// choices, which stand for their numbers here (ChoiceTable.h).
enum class PropertyKind { Text, Integer, Boolean, Real, Color, Lines, Position };

struct PublishedProperty {
    const char *name;
    PropertyKind kind;
    std::variant<QString GallerySettings::*, int GallerySettings::*, bool GallerySettings::*, double GallerySettings::*,
                 QStringList GallerySettings::*, ControllerType GallerySettings::*, FrameType GallerySettings::*,
                 PageLayout GallerySettings::*, CaptionPosition GallerySettings::*,
                 ControllerAlignment GallerySettings::*>
        member;

    // Texts, flags, reals and lines; std::bad_variant_access for another type.
    template <typename T> T &of(GallerySettings &object) const
    {
        static_assert(!std::is_same_v<T, int>, "integers are read with integer()");
        return object.*std::get<T GallerySettings::*>(member);
    }
    template <typename T> const T &of(const GallerySettings &object) const
    {
        static_assert(!std::is_same_v<T, int>, "integers are read with integer()");
        return object.*std::get<T GallerySettings::*>(member);
    }

    // Integer, Position and Colour properties as the numbers a project file stores;
    // std::bad_variant_access for a property of another kind.
    int integer(const GallerySettings &object) const;
    void setInteger(GallerySettings &object, int value) const;
};

// Every published property, streaming order, ending with "Left" and "Top".
const std::vector<PublishedProperty> &publishedProperties();
const PublishedProperty *findPublishedProperty(const QString &name);

// Sets a property from its text form ("true"/"false", numbers, colour names or numbers, lines
// separated by "|"); ZelError naming the property when the name or value is bad.
void setPropertyFromText(GallerySettings &object, const QString &name, const QString &value);
