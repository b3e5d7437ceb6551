#pragma once
// The name table of a setting that is one of a few choices, stored in project files as the
// choice's number. A table is an array of rows, each with the choice (`value`) and the names it is
// known by (`label`, shown by the design dialog, and for some an `identifier` that the slider
// plug-in and the command line know). Rows list the choices in the order of their numbers from 0,
// so a list control showing the labels has each choice at its number. A number outside the table,
// as a project file may hold, stays in the setting as it is and has no row.

#include <QStringList>
#include <cstddef>

// Whether row n of the table holds the choice numbered n; every table is checked with it.
template <typename Row, std::size_t N> constexpr bool listsChoicesInOrder(const Row (&table)[N])
{
    for (std::size_t n = 0; n < N; ++n) {
        if (static_cast<std::size_t>(table[n].value) != n)
            return false;
    }
    return true;
}

// The row of a choice; nullptr for a number outside the table.
template <typename Row, std::size_t N> const Row *choiceRow(const Row (&table)[N], decltype(Row::value) choice)
{
    const int number = static_cast<int>(choice);
    return number >= 0 && number < int(N) ? &table[number] : nullptr;
}

// The labels, each at its choice's number.
template <typename Row, std::size_t N> QStringList choiceLabels(const Row (&table)[N])
{
    QStringList labels;
    for (const Row &row : table)
        labels.append(QString::fromUtf8(row.label));
    return labels;
}

// The identifiers, each at its choice's number.
template <typename Row, std::size_t N> QStringList choiceIdentifiers(const Row (&table)[N])
{
    QStringList identifiers;
    for (const Row &row : table)
        identifiers.append(QString::fromLatin1(row.identifier));
    return identifiers;
}

// The identifier of a choice; empty for a number outside the table.
template <typename Row, std::size_t N> QString choiceIdentifier(const Row (&table)[N], decltype(Row::value) choice)
{
    const Row *row = choiceRow(table, choice);
    return row ? QString::fromLatin1(row->identifier) : QString();
}
