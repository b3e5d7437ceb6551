/*
 * Supplies the main window's grid settings as changes to the GridOptions defaults, and turns its
 * caption choice into a set of flags.
 */
#include "thumbnails/GridOptions.h"

#include "imaging/codecs/PictureFile.h"

#include <algorithm>

GridOptions mainWindowGridOptions()
{
    GridOptions options;
    options.innerMargins = QMargins(3, 3, 3, 10);
    options.cursorColor = QColor(0xC0, 0xDC, 0xC0);
    options.selectedColor = QColor(0xA6, 0xCA, 0xF0);
    options.rollOverColor = QColor(220, 220, 255);
    options.brushAlpha = 80;
    options.background = QColor(105, 105, 105);
    options.textColor = Qt::white;
    options.font = QFont(QStringLiteral("Tahoma"));
    options.font.setPixelSize(12);
    options.notFoundImage = loadResourcePicture(QStringLiteral("thumbnails/notfound.png"), QStringLiteral(".png"));
    return options;
}

// The choices are cumulative: 2 gives name, size and update date. Numbers outside the range are
// clamped, so 9 acts as 4 and -1 as 0.
CaptionSet mainWindowCaptionChoice(int choice)
{
    static const CaptionLine added[captionChoices] = {CaptionLine::Name, CaptionLine::Size, CaptionLine::Update,
                                                      CaptionLine::Date, CaptionLine::Topic};
    CaptionSet set;
    for (int i = 0; i <= std::clamp(choice, 0, captionChoices - 1); ++i)
        set |= added[i];
    return set;
}
