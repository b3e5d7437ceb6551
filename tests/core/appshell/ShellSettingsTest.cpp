/*
 * Pins down how ShellSettings travels to and from an ini file: what a read yields when there is no
 * file, whether written values come back, and what becomes of a number outside its range. IniFile
 * carries the values in both directions. A read also takes two fallback folders, pictures first
 * and projects second, which serve where the file names none. The round trip compares the lines of
 * two writings instead of single members.
 */
#include "appshell/ShellSettings.h"
#include "appshell/IniFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ShellSettings, FirstStartDefaults)
{
    const ShellSettings s =
        ShellSettings::read(IniFile("/nonexistent/zel.ini"), "/home/u/Pictures/", "/home/u/Documents/zel/");
    EXPECT_FALSE(s.debug);
    EXPECT_FALSE(s.builtinScript);
    EXPECT_TRUE(s.carbon);
    EXPECT_TRUE(s.showMenuBar);
    EXPECT_EQ(s.captionSet, 0);
    EXPECT_FALSE(s.skipResize);
    EXPECT_FALSE(s.behaviour.addWrapperToClass);
    EXPECT_TRUE(s.behaviour.autoOpenLastProject);
    EXPECT_TRUE(s.behaviour.checkUpdate);
    EXPECT_FALSE(s.behaviour.demoMode);
    EXPECT_TRUE(s.behaviour.ignoreSampleSize);
    EXPECT_TRUE(s.behaviour.noResizeSameSizeJpeg);
    EXPECT_FALSE(s.behaviour.watermark);
    EXPECT_EQ(s.behaviour.watermarkText, "Created by ゼルHTML5ギャラリー, Tallowby Software");
    EXPECT_EQ(s.projectFile, "");
    EXPECT_EQ(s.lastPictFolder, "/home/u/Pictures/");
    EXPECT_EQ(s.openPictDialogFolder, "/home/u/Pictures/");
    EXPECT_EQ(s.openDialogFolder, "/home/u/Documents/zel/");
    // A null rectangle means that no bounds are remembered.
    EXPECT_TRUE(s.mainGeometry.isNull());
    EXPECT_FALSE(s.initMax);
}

// Every value differs from its default, so a key that is written but not read back (or read under
// another name) changes the second writing.
TEST(ShellSettings, WrittenValuesReadBack)
{
    QTemporaryDir dir;
    ShellSettings s;
    s.carbon = false;
    BehaviourSettings &b = s.behaviour;
    b.addWrapperToClass = b.demoMode = b.watermark = true;
    b.autoOpenLastProject = b.checkUpdate = b.ignoreSampleSize = b.noResizeSameSizeJpeg = false;
    b.sampleIndex = 4;
    b.watermarkText = "© me";
    b.resetAtExit = true;
    s.projectFile = "/p/trip|2.zel";
    s.lastPictFolder = "/pics/";
    s.openPictDialogFolder = "/pics/2024/";
    s.openDialogFolder = "/projects/";
    s.skipResize = true;
    s.showMenuBar = false;
    s.captionSet = 4;
    s.mainGeometry = QRect(-5, 20, 640, 480);
    s.initMax = true;
    // One fixed time goes into both writings, since a differing LastRun would make their lines
    // unequal.
    const QDateTime lastRun(QDate(2024, 1, 31), QTime(12, 0));
    IniFile first(dir.filePath("first.ini"));
    s.write(first, lastRun);
    ASSERT_TRUE(first.save());

    // These fallback folders differ from the stored ones, so a folder that was not read back shows
    // up in the second writing.
    const ShellSettings r = ShellSettings::read(IniFile(dir.filePath("first.ini")), "/x/", "/y/");
    IniFile second(dir.filePath("second.ini"));
    r.write(second, lastRun);
    // The first writing had resetAtExit set and the second has it clear, so equal lines also show
    // that the flag leaves no trace in the file.
    EXPECT_EQ(second.lines(), first.lines());
    EXPECT_FALSE(r.behaviour.resetAtExit) << "reset at exit holds for one run only";
    EXPECT_FALSE(first.lines().join('\n').contains("Debug")) << "developer switches are never written";
    EXPECT_EQ(first.readString("FrmSlider1", "LastRun", ""), "2024-01-31T12:00:00");
}

TEST(ShellSettings, CaptionSetOutsideTheListIsTheFirst)
{
    QTemporaryDir dir;
    IniFile ini(dir.filePath("zel.ini"));
    // 5 is the first number past the end: the round trip above keeps 4.
    ini.writeInt("Setting", "cbCaptionSet", 5);
    EXPECT_EQ(ShellSettings::read(ini, "", "").captionSet, 0);
}
