/*
 * Writes text to the standard streams, with control characters made visible first.
 */
#include "Console.h"

#include <cstdio>
#include <unistd.h>

namespace {

bool isControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029;
}

void put(const QString &text, std::FILE *stream)
{
    std::fputs(text.toUtf8().constData(), stream);
    // Flushed at once, since a progress line has no line feed to push it out.
    std::fflush(stream);
}

} // namespace

QString withVisibleControls(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    // Whole code points, so that a surrogate pair is not split.
    for (const char32_t c : text.toUcs4()) {
        if (c == u'\n' || c == u'\t' || !isControl(c))
            shown += QString::fromUcs4(&c, 1);
        else
            shown += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    }
    return shown;
}

void printOut(const QString &text)
{
    put(withVisibleControls(text), stdout);
}

void printError(const QString &text)
{
    put(withVisibleControls(text), stderr);
}

void printProgressLine(const QString &text)
{
    // The carriage return is added after the escaping, which would otherwise show it as \x0d.
    put(u'\r' + withVisibleControls(text), stderr);
}

bool standardErrorIsTerminal()
{
    return isatty(fileno(stderr)) != 0;
}
