#include "ShippedSettings.h"

#include <gtest/gtest.h>

QString RscPath(const QString &relativePath)
{
    return QStringLiteral(ZEL_RSC_DIR) + relativePath;
}

TComZelCSS1 LoadShipped(const QString &relativePath)
{
    TComZelCSS1 settings;
    QString error;
    EXPECT_TRUE(settings.LoadFromFile(RscPath(relativePath), &error)) << relativePath.toStdString() << ": " << error.toStdString();
    return settings;
}

QString PropertyText(const TComZelCSS1 &settings, const char *name)
{
    const PublishedProperty *property = FindPublishedProperty(QLatin1String(name));
    if (!property) {
        ADD_FAILURE() << "no property " << name;
        return {};
    }
    switch (property->kind) {
    case PropertyKind::Text:
        return property->of<QString>(settings);
    case PropertyKind::Integer:
    case PropertyKind::Position:
        return QString::number(property->of<int>(settings));
    case PropertyKind::Colour:
        return QStringLiteral("%1").arg(property->of<int>(settings), 6, 16, QLatin1Char('0')).toUpper();
    case PropertyKind::Boolean:
        return property->of<bool>(settings) ? QStringLiteral("true") : QStringLiteral("false");
    case PropertyKind::Real:
        return QString::number(property->of<double>(settings));
    case PropertyKind::Lines:
        return property->of<QStringList>(settings).join(QLatin1Char('\n'));
    }
    return {};
}
