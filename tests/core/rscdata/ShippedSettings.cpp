/*
 * Gives the resource tests their access to the shipped settings: a path in the built folder, a
 * loaded settings object and any published property as text.
 */
#include "ShippedSettings.h"

#include <gtest/gtest.h>

QString rscPath(const QString &relativePath)
{
    // Nothing is put between the two parts, so ZEL_RSC_DIR has to end with a slash.
    return QStringLiteral(ZEL_RSC_DIR) + relativePath;
}

GallerySettings loadShipped(const QString &relativePath)
{
    GallerySettings settings;
    // A failed load does not stop the test; the caller gets the object in whatever state the
    // loading left it.
    EXPECT_NO_THROW(settings.loadFromFile(rscPath(relativePath))) << relativePath.toStdString();
    return settings;
}

QString propertyText(const GallerySettings &settings, const char *name)
{
    const PublishedProperty *property = findPublishedProperty(QLatin1String(name));
    if (!property) {
        // An unknown name fails the test but returns an empty text, so the remaining rows of a
        // table still run.
        ADD_FAILURE() << "no property " << name;
        return {};
    }
    switch (property->kind) {
    case PropertyKind::Text:
        return property->of<QString>(settings);
    case PropertyKind::Integer:
    case PropertyKind::Position:
        return QString::number(property->integer(settings));
    case PropertyKind::Color:
        // Padded with zeros to six digits, so that 255 becomes "0000FF".
        return QStringLiteral("%1").arg(property->integer(settings), 6, 16, QLatin1Char('0')).toUpper();
    case PropertyKind::Boolean:
        return property->of<bool>(settings) ? QStringLiteral("true") : QStringLiteral("false");
    case PropertyKind::Real:
        return QString::number(property->of<double>(settings));
    case PropertyKind::Lines:
        return property->of<QStringList>(settings).join(QLatin1Char('\n'));
    }
    return {};
}
