#pragma once
// The zelgallery commands; each takes its own arguments (without the command name) and returns
// the process exit code.

#include <QStringList>

int RunBuild(const QStringList &arguments);
int RunNew(const QStringList &arguments);
int RunInfo(const QStringList &arguments);
int RunConvert(const QStringList &arguments);
