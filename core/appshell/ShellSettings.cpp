/*
 * Copies the program's remembered state between a ShellSettings value and an IniFile, key by key.
 * Both directions spell out the same sections and keys, so a key renamed in one must be renamed in
 * the other, or the stored value is no longer found. A group of behaviour switches goes through
 * one shared table, while the other values are handled line by line. Reading starts from the
 * struct's own member defaults and lets the file override them, except that the remembered folders
 * take their defaults from the caller.
 */
#include "appshell/ShellSettings.h"

#include "appshell/IniFile.h"

namespace {

const QString systemSection = QStringLiteral("System");
const QString settingSection = QStringLiteral("Setting");
const QString projectSection = QStringLiteral("Project");
const QString filesSection = QStringLiteral("Files");
const QString mainWindowSection = QStringLiteral("FrmSlider1"); // the main window's stored name

// The settings dialog's boxes, in the order they are read and written.
const struct {
    // The key is the literal name in the ini file, and the member pointer picks the switch it
    // belongs to. One row serves both directions, so a switch added here is read and stored
    // without further code. Changing a key's text loses the value stored under the old one.
    const char *key;
    bool BehaviourSettings::*member;
} BehaviourBoxes[] = {
    {"ChAddWrapperToClass", &BehaviourSettings::addWrapperToClass},
    {"ChAutoOpenLastProject", &BehaviourSettings::autoOpenLastProject},
    {"ChCheckUpdate", &BehaviourSettings::checkUpdate},
    {"ChDemoMode", &BehaviourSettings::demoMode},
    {"ChIgnoreSampleSize", &BehaviourSettings::ignoreSampleSize},
    {"ChNoResizeSameSizeJPEG", &BehaviourSettings::noResizeSameSizeJpeg},
};

} // namespace

ShellSettings ShellSettings::read(const IniFile &ini, const QString &picturesDir, const QString &documentDir)
{
    // Most calls below pass the member's present value as the fallback, so the initialisers in the
    // header remain the one place for those defaults.
    ShellSettings s;
    s.debug = ini.readBool(systemSection, QStringLiteral("Debug"), s.debug);
    s.builtinScript = ini.readBool(systemSection, QStringLiteral("jquery"), s.builtinScript);
    s.carbon = ini.readBool(systemSection, QStringLiteral("Carbon"), s.carbon);
    BehaviourSettings &b = s.behaviour;
    for (const auto &box : BehaviourBoxes)
        b.*box.member = ini.readBool(settingSection, QString::fromLatin1(box.key), b.*box.member);
    b.sampleIndex = ini.readInt(settingSection, QStringLiteral("LSSample"), b.sampleIndex);
    b.watermark = ini.readBool(settingSection, QStringLiteral("ChWaterMark"), b.watermark);
    b.watermarkText = ini.readString(settingSection, QStringLiteral("WaterMark"), b.watermarkText);
    s.projectFile = ini.readString(projectSection, QStringLiteral("ProjectFile"), s.projectFile);
    s.lastPictFolder = ini.readString(filesSection, QStringLiteral("LastPictFolder"), picturesDir);
    // Falls back on the folder read just above, so the order matters: with neither key stored both
    // are picturesDir, and with only LastPictFolder stored both are that folder.
    s.openPictDialogFolder =
        ini.readString(filesSection, QStringLiteral("OpenPictDialogInitialFolder"), s.lastPictFolder);
    s.openDialogFolder = ini.readString(filesSection, QStringLiteral("OpenDialogInitialFolder"), documentDir);
    s.skipResize = ini.readBool(settingSection, QStringLiteral("ChSkipResize"), s.skipResize);
    s.showMenuBar = ini.readBool(settingSection, QStringLiteral("ActShowMenuBar"), s.showMenuBar);
    s.captionSet = ini.readInt(settingSection, QStringLiteral("cbCaptionSet"), s.captionSet);
    // A stored index outside 0 to 4, such as 5 or -1, falls back to the first set.
    if (s.captionSet < 0 || s.captionSet >= captionSetCount)
        s.captionSet = 0;
    s.thumbnailScale = ini.readInt(settingSection, QStringLiteral("ThumbnailScale"), s.thumbnailScale);
    s.mainGeometry = ini.readRect(settingSection, QStringLiteral("MainGeo"));
    s.initMax = ini.readBool(mainWindowSection, QStringLiteral("InitMax"), s.initMax);
    return s;
}

void ShellSettings::write(IniFile &ini, const QDateTime &lastRun) const
{
    ini.writeBool(systemSection, QStringLiteral("Carbon"), carbon);
    ini.writeString(projectSection, QStringLiteral("ProjectFile"), projectFile);
    ini.writeString(filesSection, QStringLiteral("LastPictFolder"), lastPictFolder);
    ini.writeString(filesSection, QStringLiteral("OpenPictDialogInitialFolder"), openPictDialogFolder);
    ini.writeString(filesSection, QStringLiteral("OpenDialogInitialFolder"), openDialogFolder);
    ini.writeBool(settingSection, QStringLiteral("ChSkipResize"), skipResize);
    ini.writeBool(settingSection, QStringLiteral("ActShowMenuBar"), showMenuBar);
    for (const auto &box : BehaviourBoxes)
        ini.writeBool(settingSection, QString::fromLatin1(box.key), behaviour.*box.member);
    ini.writeInt(settingSection, QStringLiteral("LSSample"), behaviour.sampleIndex);
    ini.writeBool(settingSection, QStringLiteral("ChWaterMark"), behaviour.watermark);
    ini.writeString(settingSection, QStringLiteral("WaterMark"), behaviour.watermarkText);
    ini.writeInt(settingSection, QStringLiteral("cbCaptionSet"), captionSet);
    ini.writeInt(settingSection, QStringLiteral("ThumbnailScale"), thumbnailScale);
    ini.writeRect(settingSection, QStringLiteral("MainGeo"), mainGeometry);
    ini.writeBool(mainWindowSection, QStringLiteral("InitMax"), initMax);
    // Stored as ISO 8601 text; read() does not load it back.
    ini.writeString(mainWindowSection, QStringLiteral("LastRun"), lastRun.toString(Qt::ISODate));
}
