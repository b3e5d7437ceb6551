#pragma once
// The published properties of TComZelCSS1 in the order a project file stores them, so that the
// project file, its reader and every listing of the settings walk one table.

#include "generator/ComZelCSS1.h"

#include <variant>

// Position: an integer written only when not 0.
enum class PropertyKind { Text, Integer, Boolean, Real, Colour, Lines, Position };

struct PublishedProperty {
    const char *name;
    PropertyKind kind;
    std::variant<QString TComZelCSS1::*, int TComZelCSS1::*, bool TComZelCSS1::*, double TComZelCSS1::*, QStringList TComZelCSS1::*>
        member;

    template <typename T>
    T &of(TComZelCSS1 &object) const
    {
        return object.*std::get<T TComZelCSS1::*>(member);
    }
    template <typename T>
    const T &of(const TComZelCSS1 &object) const
    {
        return object.*std::get<T TComZelCSS1::*>(member);
    }
};

// Every published property, streaming order, ending with "Left" and "Top".
const std::vector<PublishedProperty> &PublishedProperties();
const PublishedProperty *FindPublishedProperty(const QString &name);

// Sets a property from its text form ("true"/"false", numbers, colour names or numbers, lines
// separated by "|"); false with a message naming the property when the name or value is bad.
bool SetPropertyFromText(TComZelCSS1 &object, const QString &name, const QString &value, QString &error);
