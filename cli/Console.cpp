#include "Console.h"

#include <cstdio>
#include <unistd.h>

void PrintOut(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void PrintError(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

bool StandardErrorIsTerminal()
{
    return isatty(fileno(stderr)) != 0;
}
