#pragma once
// The zelgallery commands; each takes its own arguments (without the command name) and returns
// the process exit code.

#include <QStringList>

int runBuild(const QStringList &arguments);
int runNew(const QStringList &arguments);
int runInfo(const QStringList &arguments);
int runConvert(const QStringList &arguments);
int runTemplates(const QStringList &arguments);
