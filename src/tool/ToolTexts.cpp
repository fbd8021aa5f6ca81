/*
 * Holds the tool's user-facing texts: the usage summary, the error messages and the lines of the
 * check report. Each message and report line ends in a newline, so callers write it straight to
 * out or err. statusMeaning gives only a word, used inside the check line.
 */
#include "tool/ToolTexts.h"

namespace fh::tooltext {

// The load status list at the end repeats the words of statusMeaning, so the two must be changed
// together.
QString usage()
{
    return QStringLiteral("Usage: folioharbour-tool dump FILE\n"
                          "       folioharbour-tool check DIR\n"
                          "       folioharbour-tool export DIR OUT --format markdown|html\n"
                          "                         [--category N] [--force]\n"
                          "       folioharbour-tool search DIR TEXT [--json]\n"
                          "\n"
                          "dump   prints a category, column or settings file as one JSON object;\n"
                          "       exit code 0 when it loads cleanly, 1 when it is damaged.\n"
                          "check  loads the category files, the column file and (when there is\n"
                          "       one) the settings file in DIR and prints one line per file with\n"
                          "       its load status;\n"
                          "       exit code 1 when any of them is damaged or missing.\n"
                          "export writes the notes in DIR (or category N) to OUT, a folder per\n"
                          "       category and a file per page, pictures as PNG files and an\n"
                          "       index; OUT must be empty unless --force is given.\n"
                          "search prints every match of TEXT in the category files of DIR, one\n"
                          "       line each: category, category name, tab, page name, element,\n"
                          "       context (tab-separated); --json gives one JSON object;\n"
                          "       exit code 0 with matches, 1 without, 2 on an error.\n"
                          "Load status: 0 loaded, 1 unreadable, 2 missing, 3 tag missing,\n"
                          "             4 parse error, 5 empty or too short.\n");
}

QString unknownCommand(const QString &command)
{
    return QStringLiteral("Unknown command: %1\n").arg(command);
}

QString cannotOpen(const QString &fileName)
{
    return QStringLiteral("Cannot read %1\n").arg(fileName);
}

QString unknownKind(const QString &fileName)
{
    return QStringLiteral("%1 is neither a category, a column nor a settings file\n").arg(fileName);
}

QString notADirectory(const QString &path)
{
    return QStringLiteral("Not a directory: %1\n").arg(path);
}

QString cannotWrite(const QString &path)
{
    return QStringLiteral("Cannot write %1\n").arg(path);
}

QString outputNotEmpty(const QString &path)
{
    // The message names --force as the way past the check.
    return QStringLiteral("%1 is not empty; --force writes into it anyway\n").arg(path);
}

QString outputInsideDatabase(const QString &path)
{
    return QStringLiteral("%1 lies in the database folder; choose another folder\n").arg(path);
}

// Numbers outside 0 to 5 read as unknown rather than failing.
QString statusMeaning(int status)
{
    switch (status) {
    case 0:
        return QStringLiteral("loaded");
    case 1:
        return QStringLiteral("unreadable");
    case 2:
        return QStringLiteral("missing");
    case 3:
        return QStringLiteral("tag missing");
    case 4:
        return QStringLiteral("parse error");
    case 5:
        return QStringLiteral("empty or too short");
    default:
        return QStringLiteral("unknown");
    }
}

// Example: status 4 with damage gives "NAME: 4 parse error, damaged: read up to the damage", and
// any unknown designs follow, comma-separated.
QString checkLine(const QString &fileName, int status, bool damaged,
                  const QStringList &unknownDesigns)
{
    QString line = QStringLiteral("%1: %2 %3").arg(fileName).arg(status).arg(statusMeaning(status));
    if (damaged)
        line += QStringLiteral(", damaged: read up to the damage");
    if (!unknownDesigns.isEmpty())
        line +=
            QStringLiteral(", unknown page designs: ") + unknownDesigns.join(QStringLiteral(", "));
    return line + u'\n';
}

// Lists the designs found in the named file and tells the user that those pages are still shown by
// their fields' positions.
QString unknownDesignsWarning(const QString &fileName, const QStringList &designs)
{
    return QStringLiteral("%1: unknown page designs: %2 (the program shows these pages by "
                          "their fields' positions and keeps the design names)\n")
        .arg(fileName, designs.join(QStringLiteral(", ")));
}

} // namespace fh::tooltext
