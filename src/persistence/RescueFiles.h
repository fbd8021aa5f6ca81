#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace fh {

class Host;
class StorageLocations;

// Notes that did not reach their category file: the category text the user
// chose to keep when a save failed at the exit, and the complete text of a
// save that a kill or power cut ended before its last rename. Such a file is
// never removed by the program: the next start offers it back, to be shown,
// restored as its category, or kept.
struct RescueFile
{
    QString path;
    // The category it belongs to, 1..20; 0 when that cannot be told.
    int category = 0;
    QDateTime written;
    // A save's temporary file rather than a file in a rescue folder.
    bool unfinishedSave = false;
};

// The rescue folders, in the order they are tried: beside the notes, beside
// the settings, in the home folder. Each ends with '/'.
QStringList rescueFolders(const StorageLocations &locations);

// Writes a category text into the first rescue folder that takes it, under a
// name that tells the category and the time. The full name; empty when no
// rescue folder could hold it.
QString writeRescueFile(const StorageLocations &locations, int category, const QByteArray &content,
                        const QDateTime &now);

// The rescue files not yet restored or kept, with the unfinished saves the
// stale-file sweep found, oldest first.
QList<RescueFile> findRescueFiles(const StorageLocations &locations,
                                  const QList<RescueFile> &unfinishedSaves);

// Asks about each rescue file: restore it as its category (the category file
// as it was is kept beside it first), show it in the file manager, or keep
// it (moved into a rescue folder under a name that is not offered again).
void offerRescueFiles(const StorageLocations &locations, Host &host,
                      const QList<RescueFile> &files);

// The category text of a rescue file put in place of the category file,
// whose previous content is kept beside it. The name of that kept copy (empty
// when there was no previous file) in previousCopy; false when nothing
// changed.
bool restoreRescueFile(const StorageLocations &locations, const RescueFile &file,
                       QString *previousCopy);

// The rescue file moved (or left) in a rescue folder under a kept name. The
// new full name; empty when it could not be moved.
QString keepRescueFile(const StorageLocations &locations, const RescueFile &file);

} // namespace fh
