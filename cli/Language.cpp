/*
 * Chooses between English and Japanese for the messages of the command line. The locale is
 * examined once, and both the catalogue messages and the lap time follow that answer.
 */
#include "Language.h"

namespace {

// English forms of the catalogue messages the command line can show; %1, %2 are the arguments.
const struct {
    Msg key;
    // Read with fromLatin1, so characters outside Latin-1 would come out wrong.
    const char *text;
} englishMessages[] = {
    {Msg::NoPictures, "no pictures to build"},
    {Msg::OutputFolderNotCreated, "cannot create the output folder %1"},
    {Msg::OutputFolderNotWritable, "cannot write into the output folder %1: %2"},
    {Msg::OutputFolderHasLink,
     "%2 in the output folder %1 is a link to somewhere else; nothing was written through it (remove the link "
     "and build again)"},
    {Msg::SystemFilesDamaged, "some of the program's files are damaged; reinstall zelHTML5Gallery"},
};

// text with its placeholders filled at once, so that a "%2" in a file name stays as it is.
QString filled(const QString &text, const QVariantList &args)
{
    switch (args.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(args.at(0).toString());
    // Arguments beyond the second are ignored.
    default:
        return text.arg(args.at(0).toString(), args.at(1).toString());
    }
}

} // namespace

bool speaksJapanese()
{
    static const bool japanese = [] {
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString value = qEnvironmentVariable(name);
            // The first variable that is not empty decides: LC_ALL=C with LANG=ja_JP.UTF-8 gives
            // English.
            if (!value.isEmpty())
                return value.startsWith(QLatin1String("ja"));
        }
        return false;
    }();
    return japanese;
}

QString cliMessage(Msg key, const QVariantList &args)
{
    if (!speaksJapanese()) {
        for (const auto &m : englishMessages) {
            if (m.key != key)
                continue;
            return filled(QString::fromLatin1(m.text), args);
        }
    }
    // Japanese, and also an English message without an entry in the table, comes from the
    // catalogue. A carriage return would send a terminal's cursor back to the line start, hence
    // the space.
    return formatMessage(key, args).replace(u'\r', u' ');
}

QString lapText(double seconds)
{
    const QString number = QString::number(seconds, 'f', 2);
    return speaksJapanese() ? QStringLiteral("Lap :%1秒").arg(number) : QStringLiteral("Lap: %1 s").arg(number);
}
