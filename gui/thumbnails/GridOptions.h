#pragma once
// How the thumbnail grid looks and behaves: cell sizes and margins, colours, caption lines, dragging
// and loading switches. The member defaults are the control's own; mainWindowGridOptions() gives
// the values of the main window's picture page.

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QImage>
#include <QMargins>
#include <QSize>
#include <QString>

// Caption lines under a thumbnail. The lines are drawn in a fixed order (name, title, banner, size,
// creation date, update date), whatever order the flags are set in.
enum class CaptionLine {
    Name = 0x01,
    Title = 0x02,
    Size = 0x04,
    Date = 0x08,
    Update = 0x10,
    Topic = 0x20,
};
Q_DECLARE_FLAGS(CaptionSet, CaptionLine)
Q_DECLARE_OPERATORS_FOR_FLAGS(CaptionSet)

struct GridOptions {
    QSize cellSize{180, 160};          // the box every thumbnail is fitted to
    QMargins innerMargins{3, 3, 3, 3}; // between a cell's outline and its thumbnail box
    QMargins outerMargins{5, 5, 5, 5}; // around a cell's outline
    int offsetX = 10;                  // extra left offset of the whole grid

    QColor cursorColor{0x33, 0x99, 0xFF};
    QColor selectedColor{0x8C, 0xAA, 0xE6};
    QColor rollOverColor{0xDC, 0xDC, 0xFF};
    int brushAlpha = 200;                // how far a highlight's fill is lightened toward white
    QColor frameColor{0xC0, 0xC0, 0xC0}; // the line around each thumbnail
    QColor background{Qt::white};
    QColor textColor{Qt::black};
    QColor shadowColor{Qt::black}; // under the captions of dragged cells
    QFont font;

    CaptionSet captions = CaptionLine::Name;
    QString dateLabel = QStringLiteral("作成日");
    QString updateLabel = QStringLiteral("更新日");
    // File name, size, creation date, update date, each "%s", lines separated by "\r".
    QString hintFormat = QStringLiteral("ファイル名:%s\rサイズ:%s\r作成日:%s\r更新日:%s");
    bool showHint = true;

    bool multiSelect = true;   // Ctrl- and Shift-clicks extend the selection
    int dragScrollAmount = 50; // pixels per automatic scroll step while dragging
    int dragInterval = 100;    // milliseconds between automatic scroll steps
    QImage emptyImage;         // centred while the list is empty
    bool hideEmptyImage = false;

    bool useIdleLoading = true; // load the whole list in the background after it was filled
    bool exifRotation = true;   // turn thumbnails upright by their EXIF orientation
    bool smoothStretch = false; // resample thumbnails instead of picking the nearest pixels
    QImage notFoundImage;       // the thumbnail of missing and unreadable files
};

// The main window's picture list: 180 x 160 cells, bottom inner margin 10, money-green cursor,
// sky-blue selection, white 12-pixel Tahoma on dim grey, the built-in not-found picture.
GridOptions mainWindowGridOptions();

// The main window's five caption choices, 0 to 4: the file name; then the size added; the update
// date; the creation date; the banner text.
constexpr int captionChoices = 5;
CaptionSet mainWindowCaptionChoice(int choice);
