#pragma once
// The behaviour switches that the design settings dialog edits and the build and start-up read.
// A plain value: the dialog edits a copy and hands it back; ShellSettings stores it.

#include <QString>

struct BehaviourSettings {
    bool addWrapperToClass = false;   // style-sheet classes scoped to the gallery's block
    bool autoOpenLastProject = true;  // open the last project at start
    bool checkUpdate = true;          // weekly update check
    bool demoMode = false;            // build a demo page of every transition effect
    bool ignoreSampleSize = true;     // choosing a template keeps the picture sizes
    bool noResizeSameSizeJpeg = true; // a JPEG of the gallery size is copied, not recompressed
    int sampleIndex = 0;              // selected entry of the template list
    bool watermark = false;
    QString watermarkText = QStringLiteral("Created by ゼルHTML5ギャラリー, Tallowby Software");
    // Move the work folders to the trash when the program ends; for this run only, never stored.
    bool resetAtExit = false;
};
