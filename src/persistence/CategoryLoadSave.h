#pragma once

#include "storage/FileSnapshot.h"

#include <QSet>
#include <QString>
#include <QStringList>

namespace fh {

struct AppState;
class CategoryFileReplacement;
class CategoryLoadSaveView;
class Host;

// Loading and saving the current category, with the per-run state that goes
// with it: the saving and loading guards, the time stamp of the category file
// and whether the data files have been ensured in this run.
class CategoryLoadSave
{
public:
    CategoryLoadSave(AppState &state, CategoryLoadSaveView &view);

    // Loads the current category into the view. False when the program has to
    // end (the emergency exit has been taken).
    bool LoadCategory();
    // Saves the current category when it has changed. True when nothing had
    // to be saved or the save succeeded.
    bool SaveCategory();
    // Writes an empty category file and shows an empty category.
    void createEmptyCategoryFile(const QString &fileName);
    // Once per run: the missing category files and a missing column file.
    void ensureDataFiles();
    // LoadCategory, keeping the selected tab where the category still has it.
    bool reloadCategory();

    // Removes the read-only attribute of the current category file and the
    // lock files this copy holds.
    bool UNlockActualCategory();
    // The lock file of a category file, taken by this copy; released with the
    // lock (a category moved meanwhile may have left it on another name).
    void noteLockFileTaken(const QString &fileName);
    void releaseLockFiles();

    // The current category file is as this copy loaded or last saved it: the
    // same time and the same bytes. A shared folder's client may show an old
    // time while another copy has replaced the file, so the bytes are read
    // afresh.
    bool isFileAsKnown() const;

    // The current category as a save would write it, in a rescue file (the
    // category file itself stays as it is, and unlocked). Its full name;
    // empty when no rescue folder took it.
    QString writeRescueFile();

    QString currentCategoryFile() const;
    // Last-modification time of the category file at the last load or save;
    // -1 when it was missing.
    qint64 categoryTimeStamp() const { return m_file.timeStamp(); }
    bool isSaving() const { return m_saving; }
    // Change events of the page elements are ignored while this is set.
    bool isLoading() const { return m_loading; }

    AppState &state() { return m_state; }
    CategoryLoadSaveView &view() { return m_view; }

private:
    enum class ChangedFileAnswer { Overwrite, Reload, Cancel };

    Host &host() const;
    QString categoryName() const;
    bool fail(const QString &error, bool withExitMessage);
    bool saveFailed(const QString &fileName);
    QString newNameBeside(const QString &fileName) const;
    // The finished new category file, synced, on the category file's file
    // system: written in the temp directory, or beside the category file when
    // that fails. Empty when it could not be written.
    QString writeNewFile(const QByteArray &content, const CategoryFileReplacement &replacement);
    // Asks before a file that someone else has saved since this instance
    // loaded or saved it is replaced; keeps the other version when the user
    // overwrites it.
    ChangedFileAnswer confirmReplacingChangedFile(const QString &fileName);
    // The new file in the category file's place; false with the category
    // file as it was.
    bool replaceCategoryFile(CategoryFileReplacement &replacement, const QString &newFile);
    bool loadFromFile(const QString &fileName);
    bool keepDamagedOriginal(const QString &fileName);
    void reportUnknownDesigns(const QString &fileName);
    void showLoadedTab();

    AppState &m_state;
    CategoryLoadSaveView &m_view;
    bool m_saving = false;
    bool m_loading = false;
    bool m_dataFilesEnsured = false;
    QSet<QString> m_unknownDesignsReported;
    // The file at the last load or save.
    FileSnapshot m_file;
    QStringList m_lockFiles;
};

} // namespace fh
