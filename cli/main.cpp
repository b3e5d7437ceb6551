// zelgallery: builds galleries, writes projects, describes and converts pictures from the command line.
#include "Commands.h"
#include "Console.h"
#include "base/ZelError.h"

#include "base/HeadlessQt.h"
#include "build/AppVersion.h"

#include <QGuiApplication>
#include <map>

namespace {

// Plain ASCII, because main converts it with fromLatin1.
const char *const usage =
    "usage: zelgallery COMMAND [options] [arguments]\n"
    "\n"
    "commands:\n"
    "  build [INPUT...]             build a gallery (the demo gallery without INPUT)\n"
    "  new PROJECT.zel [INPUT...]   write a project file\n"
    "  info FILE...                 describe pictures and projects\n"
    "  convert IN OUT --size WxH    transform one picture\n"
    "  templates                    list the design templates\n"
    "\n"
    "zelgallery COMMAND --help shows the options of a command; zelgallery --version the version.\n";

} // namespace

int main(int argc, char **argv)
{
    // Pictures and text are drawn without a display.
    prepareHeadlessQt();
    QGuiApplication app(argc, argv);
    // Read after app exists, since arguments() needs the application object; mid(1) drops the
    // program's own name.
    QStringList arguments = QCoreApplication::arguments().mid(1);
    // Each handler takes the arguments after the command name and returns the exit code of the
    // process.
    const std::map<QString, int (*)(const QStringList &)> commands = {{QStringLiteral("build"), runBuild},
                                                                      {QStringLiteral("new"), runNew},
                                                                      {QStringLiteral("info"), runInfo},
                                                                      {QStringLiteral("convert"), runConvert},
                                                                      {QStringLiteral("templates"), runTemplates}};
    // A call without arguments is a usage error and exits with 2; help that was asked for exits
    // with 0. Only the first argument is tested, so a later --help goes to the command.
    if (arguments.isEmpty() || arguments.first() == u"--help" || arguments.first() == u"-h") {
        printOut(QString::fromLatin1(usage));
        return arguments.isEmpty() ? 2 : 0;
    }
    if (arguments.first() == u"--version") {
        printOut(QStringLiteral("zelgallery %1\n").arg(AppVersion::current().shortVersion()));
        return 0;
    }
    // takeFirst needs a non-empty list, which the check above ensures. It also removes the command
    // name: "info a.jpg" hands runInfo just a.jpg.
    const auto command = commands.find(arguments.takeFirst());
    if (command == commands.end()) {
        printError(QString::fromLatin1(usage));
        return 2;
    }
    // A ZelError that a command lets through becomes one line naming that command, with exit code
    // 1.
    try {
        return command->second(arguments);
    } catch (const ZelError &e) {
        printError(QStringLiteral("zelgallery %1: %2\n").arg(command->first, e.message()));
        return 1;
    }
}
