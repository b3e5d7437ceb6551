// zelAssoc [PROGRAM]: registers project files (*.zel) with the desktop for the current user, so
// that opening one starts PROGRAM with it. PROGRAM defaults to zelHTML5Gallery beside zelAssoc
// (also when the one given is not an existing file); the icon is rsc/zelslider.png beside it.
// Exit status 0 when everything was written, 1 otherwise (the reason on the error output).
#include "appshell/FileAssociation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString folder = QCoreApplication::applicationDirPath() + u'/';
    const QString given = QCoreApplication::arguments().value(1);
    const QString program = QFileInfo(given).isFile() ? given : folder + QStringLiteral("zelHTML5Gallery");
    QString error;
    if (!FileAssociation(AssociationFolders::standard())
             .write(program, folder + QStringLiteral("rsc/zelslider.png"), true, error)) {
        std::fprintf(stderr, "zelAssoc: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
