#include "Language.h"

namespace {

// English forms of the catalogue messages the command line can show; %1 is the first argument
// (none of them takes more).
const struct {
    Msg key;
    const char *text;
} englishMessages[] = {
    {Msg::NoPictures, "no pictures to build"},
    {Msg::OutputFolderNotCreated, "cannot create the output folder %1"},
    {Msg::SystemFilesDamaged, "some of the program's files are damaged; reinstall zelHTML5Gallery"},
};

} // namespace

bool speaksJapanese()
{
    static const bool japanese = [] {
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString value = qEnvironmentVariable(name);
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
            const QString text = QString::fromLatin1(m.text);
            return args.isEmpty() ? text : text.arg(args.first().toString());
        }
    }
    return formatMessage(key, args).replace(u'\r', u' ');
}

QString lapText(double seconds)
{
    const QString number = QString::number(seconds, 'f', 2);
    return speaksJapanese() ? QStringLiteral("Lap :%1秒").arg(number) : QStringLiteral("Lap: %1 s").arg(number);
}
