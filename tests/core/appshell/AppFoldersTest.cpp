/*
 * Builds AppFolders on roots inside a temporary folder and compares the paths it derives with the
 * expected layout, then checks what it creates and resets on disk. The roots are passed in the
 * order program, documents, shared data, pictures, so no test depends on the user's real folders.
 */
#include "appshell/AppFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(AppFolders, LayoutBelowTheGivenRoots)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir().mkpath(root + "/manual");
    QDir().mkpath(root + "/program");
    // On Unix this makes a symbolic link. With no help folder there yet, helpDir has to follow it.
    QFile::link(root + "/manual", root + "/program/help.lnk");
    const AppFolders folders({root + "/program", root + "/Documents", root + "/share", root + "/Pictures"});
    EXPECT_EQ(folders.programDir(), root + "/program/");
    EXPECT_EQ(folders.rscDir(), root + "/program/rsc/");
    EXPECT_EQ(folders.stdIniDir(), root + "/program/rsc/Ini/");
    EXPECT_EQ(folders.documentDir(), root + "/Documents/zelHTML5Gallery/");
    EXPECT_EQ(folders.workDir(), root + "/share/zelHTML5Gallery/");
    EXPECT_EQ(folders.iniFile(), root + "/share/zelHTML5Gallery/Ini/zelHTML5Gallery.ini");
    EXPECT_EQ(folders.historyFile(), root + "/share/zelHTML5Gallery/Ini/history.cfg");
    EXPECT_EQ(folders.stdSettingFile(), root + "/share/zelHTML5Gallery/stdSetting.zel");
    EXPECT_EQ(folders.picturesDir(), root + "/Pictures/");
    EXPECT_EQ(folders.helpDir(), root + "/manual/") << "help.lnk points at the help pages";

    folders.makeFolders();
    for (const QString &made : {folders.documentDir(), folders.iniDir()})
        EXPECT_TRUE(QDir(made).exists()) << made.toStdString();

    // The link is still there, so this shows which of the two is preferred.
    QDir().mkpath(root + "/program/help");
    EXPECT_EQ(AppFolders({root + "/program", "", "", ""}).helpDir(), root + "/program/help/") << "a help folder wins";
}

TEST(AppFolders, ResetMovesTheWholeWorkTreeAndMakesItAgain)
{
    QTemporaryDir dir;
    const AppFolders folders({dir.path(), dir.path() + "/Documents", dir.path() + "/share", dir.path()});
    folders.makeFolders();
    QFile ini(folders.iniFile());
    // Serves as a marker: its absence after the reset, with the Ini folder present, shows that the
    // tree was replaced and not merely kept.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.close();
    QStringList trashed;
    const auto trash = [&](const QString &path) {
        trashed << path;
        // Really removes the tree, as a trash would.
        return QDir(path).removeRecursively();
    };
    EXPECT_TRUE(folders.resetWorkFolders(trash));
    EXPECT_EQ(trashed, QStringList({dir.path() + "/share/zelHTML5Gallery"}));
    EXPECT_FALSE(QFile::exists(folders.iniFile()));
    EXPECT_TRUE(QDir(folders.iniDir()).exists());
    EXPECT_TRUE(QDir(folders.documentDir()).exists()) << "documents are never reset";
    EXPECT_FALSE(folders.resetWorkFolders([](const QString &) { return false; })) << "the trash refused";
}
