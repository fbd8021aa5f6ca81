/*
 * Handles a data file that failed to load. It shows the damage and its reason, then asks whether
 * to repair. On No, it may open the folder, then ends the program through the host's emergency
 * exit. On Yes, it moves the file to a fresh temporary name and reports where it went.
 */
#include "storage/FileRepair.h"

#include "storage/DurableFile.h"
#include "storage/Host.h"
#include "storage/TaggedFileTexts.h"

#include <QFileInfo>

namespace fh {

bool repairDamagedFile(const QString &fileName, const QString &displayName, const QString &prefix,
                       int status, const QString &messageTemplate,
                       const TemporaryNameSource &temporaryName, Host &host)
{
    host.showError(damagedFileErrorText(fileName));
    host.showInformation(
        fillTemplate(messageTemplate, {displayName, loadStatusReasonText(status)}));
    if (!host.askYesNo(repairQuestionText(displayName))) {
        if (host.askYesNo(openDamagedFolderQuestionText()))
            host.showInFileManager(fileName);
        host.emergencyExit(false);
        // Returning false after emergencyExit matters for a Host whose exit returns, as a scripted
        // test host may.
        return false;
    }

    // A missing name source counts like an "ERROR" name. moveFileDurably never overwrites, so a
    // name already taken also ends in the emergency exit.
    const QString target = temporaryName ? temporaryName(prefix) : QString();
    if (target.isEmpty() || target == QLatin1String("ERROR") ||
        !moveFileDurably(fileName, target)) {
        host.emergencyExit(false);
        return false;
    }
    const QFileInfo moved(target);
    host.showInformation(repairedFileMovedText(moved.fileName(), moved.absolutePath() + u'/'));
    return true;
}

} // namespace fh
