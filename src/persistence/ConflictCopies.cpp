#include "persistence/ConflictCopies.h"

#include "persistence/PersistenceTexts.h"
#include "storage/Host.h"

#include <QDir>
#include <QRegularExpression>

namespace fh {

bool isConflictCopyName(const QString &fileName)
{
    // What the tools add before the extension: Dropbox, Nextcloud,
    // ownCloud, Syncthing and Resilio name the conflict; Google Drive numbers
    // the copy; OneDrive appends the computer's name.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^(?:(?<category>\d\d-\d\d-Category)|Column1))"
                       R"((?:.*conflict.*| \(\d+\)|-[A-Za-z0-9][A-Za-z0-9-]*))"
                       R"(\.(?<extension>fhc|xml)$)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return false;
    // A category text keeps its extension, and so does the column file.
    const bool category = match.hasCaptured(QStringLiteral("category"));
    return match.captured(QStringLiteral("extension"))
               .compare(category ? QLatin1String("fhc") : QLatin1String("xml"),
                        Qt::CaseInsensitive) == 0;
}

QStringList findConflictCopies(const QString &databaseDirectory)
{
    QStringList copies;
    const QStringList names =
        QDir(databaseDirectory).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString &name : names) {
        if (isConflictCopyName(name))
            copies << name;
    }
    return copies;
}

void reportConflictCopies(const QString &databaseDirectory, Host &host)
{
    const QStringList copies = findConflictCopies(databaseDirectory);
    if (!copies.isEmpty())
        host.showError(persistenceTexts::conflictCopiesFound(databaseDirectory, copies));
}

} // namespace fh
