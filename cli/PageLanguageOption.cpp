/*
 * Adds the --lang option and checks its value, leaving the code empty when the option is not
 * given.
 */
#include "PageLanguageOption.h"

#include "build/ProjectCompanion.h"

namespace {

const QString langName = QStringLiteral("lang");

} // namespace

void addPageLanguageOption(QCommandLineParser &parser)
{
    parser.addOption({langName,
                      QStringLiteral("Language of the page, e.g. en or ja (default: the language of the locale)."),
                      QStringLiteral("CODE")});
}

bool pageLanguageOption(const QCommandLineParser &parser, QString &code, QString &error)
{
    code = parser.value(langName);
    // Only an absent option passes unchecked; an explicit empty value, as in --lang "", still goes
    // through isLanguageTag.
    if (code.isEmpty() && !parser.isSet(langName))
        return true;
    if (isLanguageTag(code))
        return true;
    error = QStringLiteral("option --lang: a language code such as en or pt-BR expected, got '%1'").arg(code);
    return false;
}
