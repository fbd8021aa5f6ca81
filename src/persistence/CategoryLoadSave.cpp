#include "persistence/CategoryLoadSave.h"

#include "persistence/CategoryFiles.h"
#include "persistence/CategoryFilesReplacement.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSaveView.h"
#include "persistence/CategoryModel.h"
#include "persistence/PersistenceTexts.h"
#include "persistence/RescueFiles.h"
#include "storage/AppState.h"
#include "storage/DurableFile.h"
#include "storage/FileNames.h"
#include "storage/FileRepair.h"
#include "storage/FileSnapshot.h"
#include "storage/Host.h"
#include "storage/LockFile.h"
#include "storage/TaggedFileLoader.h"
#include "storage/TaggedFileTexts.h"

#include <QDateTime>
#include <QFileInfo>

namespace fh {

namespace texts = persistenceTexts;

namespace {

// A damaged category file is moved into the temp directory under this prefix.
const QString kRepairPrefix = QStringLiteral("Category");
// Copies kept beside a category file: the file as loaded when it had damaged
// lines, and another instance's version before this one overwrites it.
constexpr char kDamagedCopyLabel[] = "hasarli";
constexpr char kOtherVersionCopyLabel[] = "diger-surum";

QString directoryOf(const QString &fileName)
{
    return QFileInfo(fileName).absolutePath() + QLatin1Char('/');
}

// Sets a guard flag for the lifetime of the scope.
class FlagScope
{
public:
    explicit FlagScope(bool &flag) : m_flag(flag) { m_flag = true; }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
};

} // namespace

CategoryLoadSave::CategoryLoadSave(AppState &state, CategoryLoadSaveView &view)
    : m_state(state), m_view(view)
{
}

Host &CategoryLoadSave::host() const
{
    return *m_state.host;
}

QString CategoryLoadSave::currentCategoryFile() const
{
    return m_state.locations.getCategoryFileAndPath(m_state.currentCategory);
}

QString CategoryLoadSave::categoryName() const
{
    const int category = m_state.currentCategory;
    if (category < 1 || category > kCategoryCount)
        return QString();
    return m_state.column.columnCategories[category].categoryName;
}

bool CategoryLoadSave::fail(const QString &error, bool withExitMessage)
{
    host().showError(error);
    host().emergencyExit(withExitMessage);
    return false;
}

bool CategoryLoadSave::LoadCategory()
{
    // A load inside a save is a fault; the save's notes are still on screen
    // and must stay there, so the load is refused rather than the program ended.
    if (m_saving) {
        host().showError(texts::loadWhileSaving());
        return false;
    }
    const FlagScope loading(m_loading);
    try {
        const QString fileName = currentCategoryFile();
        if (isErrorResult(fileName))
            return fail(texts::categoryFileNameMissing(), true);
        if (!loadFromFile(fileName))
            return false;
        showLoadedTab();
        m_state.categoryChanged = false;
        m_view.refreshCaption();
        return true;
    } catch (...) {
        return fail(texts::operationFault(QStringLiteral("LoadCategory")), true);
    }
}

bool CategoryLoadSave::loadFromFile(const QString &fileName)
{
    m_view.clearWholeCategory();
    const int retryDelay = m_state.firstStart ? kFirstStartRetryDelayMs : kCategoryRetryDelayMs;
    QByteArray bytes;
    int status = loadFileBytes(fileName, retryDelay, host(), &bytes);
    m_file =
        status == LoadOk ? FileSnapshot::withBytes(fileName, bytes) : FileSnapshot::of(fileName);

    if (status == LoadUnreadable) {
        host().showError(texts::categoryFileLocked(fileName));
        host().emergencyExit(false);
        return false;
    }
    if (status == LoadMissing) {
        createEmptyCategoryFile(fileName);
        return true;
    }
    CategoryReadResult read;
    if (status == LoadOk) {
        // Rich text is taken from the file's bytes as they are, not decoded
        // and encoded again.
        read = readCategoryBytes(bytes);
        status = read.status;
    }
    // A damaged file is shown as far as it reads with certainty; the next save
    // would drop the rest, so the file as it is is kept first. Where that is
    // not possible, the repair keeps it.
    if (status == LoadOk && read.damaged && !keepDamagedOriginal(fileName))
        status = LoadTagMissing;
    if (status == LoadOk) {
        if (read.category.pages.isEmpty())
            m_view.resetToEmptyCategory();
        else
            m_view.showCategory(read.category);
        reportUnknownDesigns(fileName);
        return true;
    }
    if (!repairDamagedFile(
            fileName, QFileInfo(fileName).fileName(), kRepairPrefix, status,
            texts::categoryRepairTemplate(),
            [this](const QString &prefix) {
                return m_state.locations.generateTemporaryFilenameInTempPath(prefix);
            },
            host()))
        return false;
    createEmptyCategoryFile(fileName);
    return true;
}

void CategoryLoadSave::reportUnknownDesigns(const QString &fileName)
{
    // Once a run for each file: it is shown and saved as it is every time.
    const QStringList designs = m_view.unknownDesignsShown();
    if (designs.isEmpty() || m_unknownDesignsReported.contains(fileName))
        return;
    m_unknownDesignsReported.insert(fileName);
    host().showInformation(texts::unknownPageDesigns(QFileInfo(fileName).fileName(), designs));
}

bool CategoryLoadSave::keepDamagedOriginal(const QString &fileName)
{
    const QString copy = keepCopyOfCategoryFile(fileName, QLatin1String(kDamagedCopyLabel));
    if (copy.isEmpty())
        return false;
    host().showError(damagedFileErrorText(fileName));
    host().showInformation(texts::damagedCategoryKept(
        QFileInfo(fileName).fileName(), QFileInfo(copy).fileName(), directoryOf(copy)));
    return true;
}

void CategoryLoadSave::showLoadedTab()
{
    int tab = 0;
    if (m_state.starting) {
        const int page = m_state.user.userColumn1.columnLastSelectedPage;
        if (page >= 1 && page <= m_view.pageCount())
            tab = page - 1;
    }
    m_view.selectTab(tab, true);
}

bool CategoryLoadSave::SaveCategory()
{
    if (!m_state.categoryChanged)
        return true;
    // A save inside a save is a fault: reported, and the outer save goes on.
    if (m_saving) {
        host().showError(texts::saveWhileSaving());
        return false;
    }
    m_saving = true;
    m_view.suspendMaximizeMode();
    const auto finish = [this](bool result) {
        m_saving = false;
        m_view.resumeMaximizeMode();
        return result;
    };
    try {
        const QString fileName = currentCategoryFile();
        if (isErrorResult(fileName))
            return finish(fail(texts::categoryFileNameMissing(), true));
        CategoryModel model = m_view.collectCategory();
        model.name = categoryName();
        CategoryFileReplacement replacement(fileName, newNameBeside(fileName));
        const QByteArray content = writeCategoryContent(model);
        const QString newFile = writeNewFile(content, replacement);
        // Nothing was touched: the notes stay on screen, changed and locked.
        if (newFile.isEmpty()) {
            finish(false);
            return saveFailed(fileName);
        }
        const ChangedFileAnswer answer = confirmReplacingChangedFile(fileName);
        if (answer != ChangedFileAnswer::Overwrite) {
            removeFile(newFile);
            finish(false);
            // The other version replaces this instance's changes.
            if (answer == ChangedFileAnswer::Reload)
                return reloadCategory();
            return false;
        }
        // The attribute goes first (the new file takes the old one's
        // permissions); the lock file only once the new file is in place.
        setReadOnly(fileName, false);
        if (!replaceCategoryFile(replacement, newFile)) {
            // The file is as it was: the notes stay on screen with their lock
            // and the next save tries again.
            removeFile(newFile);
            setReadOnly(fileName, true);
            finish(false);
            return saveFailed(fileName);
        }
        releaseLockFiles();
        m_file = FileSnapshot::withBytes(fileName, content);

        m_state.categoryChanged = false;
        m_view.refreshCaption();
        m_state.saveErrorReported = false;
        return finish(true);
    } catch (...) {
        // The notes are still on screen: reported, never the end of the program.
        host().showError(texts::saveUnexpected());
        return finish(false);
    }
}

QString CategoryLoadSave::newNameBeside(const QString &fileName) const
{
    const QString name =
        m_state.locations.generateTemporaryFilename(QLatin1String(kTempFilePrefix));
    return isErrorResult(name) ? QString() : directoryOf(fileName) + name;
}

QString CategoryLoadSave::writeNewFile(const QByteArray &content,
                                       const CategoryFileReplacement &replacement)
{
    const QString tempFile = m_state.locations.createEmptyTempFileInTempPath();
    const bool created = !isErrorResult(tempFile);
    if (created) {
        if (writeFileDurably(tempFile, content)) {
            if (replacement.canReplaceFrom(tempFile))
                return tempFile;
            // From another file system the finished file is first brought beside
            // the category file, so that it can take the old one's place by a rename.
            const QString staged = newNameBeside(replacement.fileName());
            if (!staged.isEmpty() && moveFileDurably(tempFile, staged))
                return staged;
        }
        removeFile(tempFile);
    }
    // The temp directory is gone, full or refuses: a temporary file beside the
    // category file can still take its place by a rename.
    const QString beside = newNameBeside(replacement.fileName());
    if (!beside.isEmpty()) {
        if (writeFileDurably(beside, content))
            return beside;
        removeFile(beside);
    }
    return QString();
}

CategoryLoadSave::ChangedFileAnswer
CategoryLoadSave::confirmReplacingChangedFile(const QString &fileName)
{
    // Another copy's save shows in the bytes even where a share's client
    // still shows the old time.
    if (getFileAge(fileName) < 0 || isFileAsKnown())
        return ChangedFileAnswer::Overwrite;
    const QStringList choices = texts::changedElsewhereChoices();
    const int choice = host().askChoice(texts::changedElsewhereQuestion(fileName), choices);
    if (choice == 1)
        return ChangedFileAnswer::Reload;
    if (choice != 0)
        return ChangedFileAnswer::Cancel;
    const QString copy = keepCopyOfCategoryFile(fileName, QLatin1String(kOtherVersionCopyLabel));
    if (copy.isEmpty()) {
        host().showError(texts::otherVersionNotKept(fileName));
        return ChangedFileAnswer::Cancel;
    }
    host().showInformation(texts::otherVersionKept(QFileInfo(copy).fileName(), directoryOf(copy)));
    return ChangedFileAnswer::Overwrite;
}

bool CategoryLoadSave::replaceCategoryFile(CategoryFileReplacement &replacement,
                                           const QString &newFile)
{
    if (!replacement.keepBackup())
        return false;
    if (!replacement.replaceWith(newFile)) {
        replacement.restoreBackup();
        return false;
    }
    // The new file is in place; a backup left behind is old text that the
    // stale-file sweep of a later start removes.
    replacement.removeBackup();
    return true;
}

bool CategoryLoadSave::saveFailed(const QString &fileName)
{
    // Nothing was touched: the category keeps its changes and its lock, so a
    // later save tries again.
    if (m_state.saveErrorReported)
        return false;
    bool saved = false;
    if (host().askYesNo(texts::saveFailedRetry(fileName)))
        saved = SaveCategory();
    // A successful retry has cleared the report; only a failure stays reported.
    if (!saved)
        m_state.saveErrorReported = true;
    return saved;
}

void CategoryLoadSave::createEmptyCategoryFile(const QString &fileName)
{
    m_view.clearWholeCategory();
    m_view.resetToEmptyCategory();
    createNewCategoryFile(fileName);
    m_state.user.userColumn1.columnLastSelectedPage = 1;
    m_file = FileSnapshot::of(fileName);
    m_state.categoryChanged = false;
    m_view.refreshCaption();
    ensureDataFiles();
}

void CategoryLoadSave::ensureDataFiles()
{
    if (m_dataFilesEnsured)
        return;
    m_dataFilesEnsured = writeMissingDataFiles(m_state);
}

bool CategoryLoadSave::reloadCategory()
{
    const int tab = m_view.currentTab();
    if (!LoadCategory())
        return false;
    if (tab >= 0 && tab < m_view.pageCount())
        m_view.selectTab(tab, false);
    return true;
}

QString CategoryLoadSave::writeRescueFile()
{
    try {
        CategoryModel model = m_view.collectCategory();
        model.name = categoryName();
        const QString path =
            fh::writeRescueFile(m_state.locations, m_state.currentCategory,
                                writeCategoryContent(model), QDateTime::currentDateTime());
        // The notes live on in the rescue file: the category file is left to
        // whoever comes next.
        if (!path.isEmpty() && m_state.categoryChanged)
            UNlockActualCategory();
        return path;
    } catch (...) {
        return QString();
    }
}

bool CategoryLoadSave::isFileAsKnown() const
{
    return m_file.matches(currentCategoryFile());
}

void CategoryLoadSave::noteLockFileTaken(const QString &fileName)
{
    if (!m_lockFiles.contains(fileName))
        m_lockFiles << fileName;
}

void CategoryLoadSave::releaseLockFiles()
{
    for (const QString &fileName : std::as_const(m_lockFiles))
        LockFile::release(fileName, m_state.lockOwner);
    m_lockFiles.clear();
}

bool CategoryLoadSave::UNlockActualCategory()
{
    try {
        const bool unlocked = setReadOnly(currentCategoryFile(), false);
        releaseLockFiles();
        return unlocked;
    } catch (...) {
        host().showError(texts::operationFault(QStringLiteral("UNlockActualCategory")));
        return false;
    }
}

} // namespace fh
