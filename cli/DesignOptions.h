#pragma once
// The gallery settings that build and new take from the command line, and the settings every
// command starts from: the factory standard settings of the resource folder.

#include "generator/ComZelCSS1.h"

#include <QCommandLineParser>

// The resource folder beside the program.
QString ResourceFolder();

void AddDesignOptions(QCommandLineParser &parser);
// Applies --template first, then the single settings; false with a message naming the option.
bool ApplyDesignOptions(const QCommandLineParser &parser, TComZelCSS1 &zel, QString &error);

// "WxH" with both sides from 1 to 10000.
bool ParseSize(const QString &text, int &width, int &height);
