// folioharbour-tool: reads the data files with the program's own loaders,
// without a display, dialogs or waits.
#include "tool/DatabaseExport.h"
#include "tool/ToolCommands.h"
#include "tool/ToolSearch.h"
#include "tool/ToolTexts.h"

#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// export DIR OUT --format markdown|html [--category N] [--force]
int runExportCommand(const QStringList &arguments, QTextStream &err)
{
    // Arguments are read from index 2 on, past the program name and the command.
    fh::ExportRequest request;
    QStringList positional;
    bool formatGiven = false;
    for (int i = 2; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--force")) {
            request.force = true;
        } else if (argument == QLatin1String("--format") && i + 1 < arguments.size()) {
            // An unknown format stops the parse with formatGiven false, which leads to the usage
            // text.
            const QString format = arguments[++i];
            formatGiven = format == QLatin1String("markdown") || format == QLatin1String("html");
            request.format = format == QLatin1String("html") ? fh::ExportFormat::Html
                                                             : fh::ExportFormat::Markdown;
            if (!formatGiven)
                break;
        } else if (argument == QLatin1String("--category") && i + 1 < arguments.size()) {
            // A number that does not parse, or one below 1, clears formatGiven so that the same
            // usage path is taken.
            bool ok = false;
            request.category = arguments[++i].toInt(&ok);
            if (!ok || request.category < 1) {
                formatGiven = false;
                break;
            }
        } else {
            // --format or --category given as the last argument, with no value after it, lands
            // here as a positional argument.
            positional << argument;
        }
    }
    // Exactly two positional arguments, DIR and OUT, must remain, and a format is required.
    if (positional.size() != 2 || !formatGiven) {
        err << fh::tooltext::usage();
        return 2;
    }
    request.database = positional[0];
    request.output = positional[1];
    return fh::runExport(request, err);
}

} // namespace

int main(int argc, char *argv[])
{
    // The export reads rich text against the application's default font, which
    // needs a GUI application; it never shows anything.
    const bool exporting = argc > 1 && std::strcmp(argv[1], "export") == 0;
    // The offscreen platform lets the export run without a display; a platform the user has set is
    // left alone.
    if (exporting && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is held until main returns, so it exists for the whole command.
    std::unique_ptr<QCoreApplication> app;
    if (exporting)
        app = std::make_unique<QGuiApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Output is UTF-8 whatever the locale.
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);

    const QStringList arguments = QCoreApplication::arguments();
    if (exporting)
        return runExportCommand(arguments, err);
    // search takes 4 or 5 arguments, the fifth only --json; the other commands take exactly one
    // argument after the command name.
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
