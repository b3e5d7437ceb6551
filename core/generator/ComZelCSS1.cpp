/*
 * Loads the templates and the plug-in script from the resource folder and runs the steps of a
 * build, which need script lines from ParseJS() or AssignJS() before Make().
 */
#include "generator/ComZelCSS1.h"

#include "base/TextFile.h"
#include "base/ZelError.h"

#include <QDir>
#include <QFile>

TComZelCSS1::TComZelCSS1() = default;

void TComZelCSS1::SetRscFolder(const QString &folder)
{
    FRscFolder = folder;
    if (!folder.isEmpty() && QDir(folder).exists()) {
        LoadCSSTemplate();
        LoadIndexTemplate();
    }
}

// With ThumbHeight 60 and ThumbBorderWidth 2, the thumbnail strip takes 60 + 4 + 6 = 70; a title
// of 20 makes it 90, and the polaroid style adds one more border width for 92. Other controllers
// get 66.
int TComZelCSS1::ThumbAreaHeight() const
{
    if (ControllerType != 0)
        return ThumbHeight + 6;
    int height = ThumbHeight + 2 * ThumbBorderWidth + 6;
    if (ShowThumbTitle)
        height += ThumbTitleHeight;
    if (ThumbPolaroid)
        height += ThumbBorderWidth;
    return height;
}

bool TComZelCSS1::Make()
{
    if (FJava.isEmpty())
        return false;
    LoadCSSTemplate();
    LoadIndexTemplate();
    MakeIndexHTML();
    MakeStyleSheet();
    MakeScript();
    return true;
}

bool TComZelCSS1::ParseJS()
{
    FJava.clear();
    // Plain concatenation: FRscFolder must end with a separator.
    const QString fileName = FRscFolder + QStringLiteral("js/jquery.zelslider.min.js");
    if (QFile::exists(fileName)) {
        try {
            FJava = ReadTextLines(fileName);
        } catch (const ZelError &) {
            FJava.clear();
        }
    }
    return !FJava.isEmpty();
}
