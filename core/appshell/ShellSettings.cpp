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
    ShellSettings s;
    s.debug = ini.readBool(System, QStringLiteral("Debug"), s.debug);
    s.builtinScript = ini.readBool(System, QStringLiteral("jquery"), s.builtinScript);
    s.carbon = ini.readBool(System, QStringLiteral("Carbon"), s.carbon);
    BehaviourSettings &b = s.behaviour;
    for (const auto &box : BehaviourBoxes)
        b.*box.member = ini.readBool(Setting, QString::fromLatin1(box.key), b.*box.member);
    b.sampleIndex = ini.readInt(Setting, QStringLiteral("LSSample"), b.sampleIndex);
    b.watermark = ini.readBool(Setting, QStringLiteral("ChWaterMark"), b.watermark);
    b.watermarkText = ini.readString(Setting, QStringLiteral("WaterMark"), b.watermarkText);
    s.projectFile = ini.readString(Project, QStringLiteral("ProjectFile"), s.projectFile);
    s.lastPictFolder = ini.readString(Files, QStringLiteral("LastPictFolder"), picturesDir);
    s.openPictDialogFolder = ini.readString(Files, QStringLiteral("OpenPictDialogInitialFolder"), s.lastPictFolder);
    s.openDialogFolder = ini.readString(Files, QStringLiteral("OpenDialogInitialFolder"), documentDir);
    s.skipResize = ini.readBool(Setting, QStringLiteral("ChSkipResize"), s.skipResize);
    s.showMenuBar = ini.readBool(Setting, QStringLiteral("ActShowMenuBar"), s.showMenuBar);
    s.captionSet = ini.readInt(Setting, QStringLiteral("cbCaptionSet"), s.captionSet);
    if (s.captionSet < 0 || s.captionSet >= CaptionSetCount)
        s.captionSet = 0;
    s.mainGeometry = ini.readRect(Setting, QStringLiteral("MainGeo"));
    s.initMax = ini.readBool(MainWindow, QStringLiteral("InitMax"), s.initMax);
    return s;
}

void ShellSettings::write(IniFile &ini, const QDateTime &lastRun) const
{
    ini.writeBool(System, QStringLiteral("Carbon"), carbon);
    ini.writeString(Project, QStringLiteral("ProjectFile"), projectFile);
    ini.writeString(Files, QStringLiteral("LastPictFolder"), lastPictFolder);
    ini.writeString(Files, QStringLiteral("OpenPictDialogInitialFolder"), openPictDialogFolder);
    ini.writeString(Files, QStringLiteral("OpenDialogInitialFolder"), openDialogFolder);
    ini.writeBool(Setting, QStringLiteral("ChSkipResize"), skipResize);
    ini.writeBool(Setting, QStringLiteral("ActShowMenuBar"), showMenuBar);
    for (const auto &box : BehaviourBoxes)
        ini.writeBool(Setting, QString::fromLatin1(box.key), behaviour.*box.member);
    ini.writeInt(Setting, QStringLiteral("LSSample"), behaviour.sampleIndex);
    ini.writeBool(Setting, QStringLiteral("ChWaterMark"), behaviour.watermark);
    ini.writeString(Setting, QStringLiteral("WaterMark"), behaviour.watermarkText);
    ini.writeInt(Setting, QStringLiteral("cbCaptionSet"), captionSet);
    ini.writeRect(Setting, QStringLiteral("MainGeo"), mainGeometry);
    ini.writeBool(MainWindow, QStringLiteral("InitMax"), initMax);
    ini.writeString(MainWindow, QStringLiteral("LastRun"), lastRun.toString(Qt::ISODate));
}
