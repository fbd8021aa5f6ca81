// folioharbour-tool: reads the data files with the program's own loaders,
// without a display, dialogs or waits.
#include "tool/ToolCommands.h"
#include "tool/ToolSearch.h"
#include "tool/ToolTexts.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    const QStringList arguments = app.arguments();
    if (arguments.size() >= 4 && arguments[1] == QLatin1String("search")) {
        const bool json = arguments.size() == 5 && arguments[4] == QLatin1String("--json");
        if (arguments.size() > 5 || (arguments.size() == 5 && !json)) {
            err << fh::tooltext::usage();
            return 2;
        }
        return fh::runSearch(arguments[2], arguments[3], json, out, err);
    }
    if (arguments.size() != 3) {
        err << fh::tooltext::usage();
        return 2;
    }
    const QString &command = arguments[1];
    if (command == QLatin1String("dump"))
        return fh::runDump(arguments[2], out, err);
    if (command == QLatin1String("check"))
        return fh::runCheck(arguments[2], out, err);
    err << fh::tooltext::unknownCommand(command) << fh::tooltext::usage();
    return 2;
}
