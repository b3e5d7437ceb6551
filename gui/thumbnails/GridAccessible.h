#pragma once
// What screen readers see of the thumbnail grid: a list whose items are the pictures, each named by
// its title (else its file name), described by its position ("3 / 12") and by its crop when it has
// one, with the selected and focused states; activating an item selects that picture alone.
//
// Item interfaces refer to list positions: they are made when a screen reader asks for them and
// dropped whenever the list changes (forgetGridItems). Nothing is made while no screen reader
// listens. Called on the UI thread only.

class QAccessibleInterface;
class QObject;
class QString;
class ThumbnailGrid;

// The factory to install with QAccessible::installFactory; answers for ThumbnailGrid only.
QAccessibleInterface *gridAccessibleFactory(const QString &className, QObject *object);

// The list's items changed (added, removed, moved): the item interfaces go.
void forgetGridItems(ThumbnailGrid *grid);
// The cursor moved to the picture at index while the grid has the focus.
void announceGridFocus(ThumbnailGrid *grid, int index);
// Which pictures are selected changed.
void announceGridSelection(ThumbnailGrid *grid);
