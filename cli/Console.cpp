#include "Console.h"

#include <cstdio>
#include <unistd.h>

void printOut(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void printError(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stderr);
    std::fflush(stderr);
}

bool standardErrorIsTerminal()
{
    return isatty(fileno(stderr)) != 0;
}
