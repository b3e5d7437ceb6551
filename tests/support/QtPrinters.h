/*
 * GoogleTest picks up these PrintTo overloads by argument type when an assertion fails; include
 * them wherever Qt values are compared, so that all tests print alike.
 */
#pragma once
// Readable test failure messages for Qt values.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &lines, std::ostream *os)
{
    *os << "{\n";
    for (const QString &line : lines)
        *os << "  \"" << line.toStdString() << "\"\n";
    *os << "}";
}

inline void PrintTo(const QByteArray &bytes, std::ostream *os)
{
    *os << bytes.toHex(' ').toStdString();
}
