/*
 * Runs the start-up in three steps that runProgram calls in order. prepareStorage finds or creates
 * the settings and storage locations. formCreate sweeps stale files, offers rescues, loads the
 * column and sets up the window. onStartTimer, fired by the window's start timer, loads the
 * category, fills the welcome page on a first start and shows the window. state.emergency stops
 * the later steps, and state.starting stays true from prepareStorage until onStartTimer completes.
 */
#include "app/StartupSequence.h"

#include "app/AppTexts.h"
#include "app/DialogHost.h"
#include "app/ExitController.h"
#include "app/InterfaceTexts.h"
#include "app/MainWindow.h"
#include "app/OldExecutable.h"
#include "app/StorageWelcomeStorage.h"
#include "app/WelcomeDialog.h"
#include "app/WindowGeometry.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLocks.h"
#include "persistence/ConflictCopies.h"
#include "persistence/RescueFiles.h"
#include "persistence/StaleTemporaryFiles.h"
#include "storage/ColumnFile.h"
#include "storage/FileNames.h"
#include "storage/Host.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"

#include <QApplication>
#include <QDateTime>
#include <QScreen>

namespace fh {

StartupSequence::StartupSequence(MainWindow &window, QStringList arguments)
    : m_window(window), m_arguments(std::move(arguments))
{
}

bool StartupSequence::prepareStorage()
{
    // A second call does no work and returns the earlier result, read back from the emergency
    // flag.
    if (m_storagePrepared)
        return !m_window.state().emergency;
    m_storagePrepared = true;
    AppState &state = m_window.state();
    state.starting = true;
    StorageLocations &locations = state.locations;
    const auto temporaryName = [&locations](const QString &prefix) {
        return locations.generateTemporaryFilenameInTempPath(prefix);
    };

    if (locations.findSettingsDirectory()) {
        // Until the settings are applied, the temp directory is the automatic
        // one: repairing a damaged settings file moves it there.
        locations.setTempPath(QLatin1String(kAutomaticPath));
        // A failed load ends the start-up with false, before any storage path is applied.
        if (!loadSettings(state, locations.getSettingsFileAndPath(), temporaryName))
            return false;
        // The stored portable flag, database path and temp path replace the automatic temp path
        // set above.
        applyStorageFromSettings();
        return !state.emergency;
    }

    state.firstStart = true;
    StorageWelcomeStorage storage(locations, *state.host);
    // When m_showWelcome is set, it is called instead of the welcome dialog. Either one returns
    // whether a storage was chosen.
    const bool chosen = m_showWelcome ? m_showWelcome(storage)
                                      : WelcomeDialog::showWelcomeDialog(
                                            QString::fromLatin1(kVersionText), storage, &m_window);
    // A cancelled welcome marks emergency and exits, so runProgram returns 0 before formCreate.
    if (!chosen) {
        state.emergency = true;
        m_window.exitController().exitFolioharbour();
        return false;
    }
    // The data files are created before the settings file is written.
    m_window.categories().ensureDataFiles();
    // The storage just chosen goes into the file at once: a first run that
    // does not end in order must not lose the way to the notes.
    SettingsSaveContext context;
    context.fileName = locations.getSettingsFileAndPath();
    context.sources = currentSettingsSources(state);
    resetSettings(state, context);
    return !state.emergency;
}

void StartupSequence::applyStorageFromSettings()
{
    AppState &state = m_window.state();
    StorageLocations &locations = state.locations;
    locations.setPortable(state.user.userSourceModeType == SourceModeType::PORTABLE);
    locations.setDatabasePath(locations.fromStoredPath(state.user.userDatabasePath));
    locations.setTempPath(locations.fromStoredPath(state.user.userTempPath));
}

void StartupSequence::formCreate()
{
    AppState &state = m_window.state();
    if (state.emergency)
        return;
    // Before the column and the category are loaded (a load may create a
    // missing file), so that a backup is judged against the files as the last
    // run left them.
    const StaleFilesSweep sweep =
        removeStaleTemporaryFiles(state.locations, QDateTime::currentDateTimeUtc());
    // Notes a failed save or an interrupted one left outside their category
    // files, offered back before any category is loaded.
    offerRescueFiles(state.locations, *state.host,
                     findRescueFiles(state.locations, sweep.unfinishedSaves));
    // A folder kept in step by a sync tool is no shared folder: its conflict
    // copies hold notes one computer wrote while another wrote its own.
    reportConflictCopies(state.locations.getDatabasePath(), *state.host);
    // A failed column load stops here: the window is not set up and the start timer never starts,
    // so onStartTimer never runs.
    if (!m_window.columnStore().loadColumn1())
        return;
    m_window.showColumn();
    restoreWindowGeometryAndOptions();
    m_window.relayoutWindow();
    m_window.ApplyOnlyFontName();
    // The timer leaves the category load to onStartTimer, which runs once app.exec has started the
    // loop.
    m_window.startTimer().start();
}

void StartupSequence::restoreWindowGeometryAndOptions()
{
    AppState &state = m_window.state();
    TUser &user = state.user;
    const QScreen *primary = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1920x1080 rectangle at the origin is assumed.
    const QRect primaryRect = primary ? primary->geometry() : QRect(0, 0, 1920, 1080);
    QRect desktop;
    // desktop is the union of all screen geometries, with the primary rectangle as the fallback
    // when it is empty.
    for (const QScreen *screen : QGuiApplication::screens())
        desktop = desktop.united(screen->geometry());
    if (desktop.isEmpty())
        desktop = primaryRect;

    SavedGeometry saved{user.userFormPositionLeft, user.userFormPositionTop,
                        user.userZoomWindowHorizontal, user.userZoomWindowVertical,
                        user.userZoomCategoriesWidth};
    // The monitor nearest to the saved window.
    const QPoint savedCentre(saved.left, saved.top);
    QRect nearest = primaryRect;
    // A best of -1 means no screen has been seen yet. The squared distance from each screen's
    // centre to the saved top-left point picks the nearest, in 64 bits. Example: saved (100,100)
    // and a screen centred at (960,540) give 860²+440² = 933200.
    qint64 best = -1;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const QPoint d = g.center() - savedCentre;
        const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
        if (best < 0 || distance < best) {
            best = distance;
            nearest = g;
        }
    }
    const RestoredGeometry restored =
        restoreWindowGeometry(saved, primaryRect.size(), desktop, nearest);
    // Only a corrected position is written back and marks the settings changed. The categories
    // width and the minimum width are taken from restored either way.
    if (restored.leftCorrected || restored.topCorrected) {
        user.userFormPositionLeft = restored.rect.x();
        user.userFormPositionTop = restored.rect.y();
        state.settingsChanged = true;
    }
    m_window.setGeometry(restored.rect);
    user.userZoomCategoriesWidth = restored.categoriesWidth;
    m_window.setMinimumWidth(restored.minimumWidth);
    m_window.applyStayOnTopSetting();
    m_window.registerHotkeyFromSettings();
    m_window.pageArea().setWordWrap(user.userWordWrap);
    m_window.updateWindowTitle();
    // The last selected category is clamped to 1..20, so a stored 0 becomes 1 and 25 becomes 20.
    state.currentCategory = qBound(1, user.userColumn1.columnLastSelectedCategory, 20);
}

void StartupSequence::onStartTimer()
{
    AppState &state = m_window.state();
    m_window.startTimer().stop();
    // A first argument of -m requests a minimized start; runProgram already dropped the program
    // name.
    state.minimizedStart = !m_arguments.isEmpty() && m_arguments.first() == QLatin1String("-m");
    // A failed category load returns here, leaving the window unshown and state.starting still
    // true.
    if (!m_window.categories().LoadCategory())
        return;
    if (state.firstStart)
        fillWelcomeContent();
    if (state.minimizedStart) {
        m_window.showMinimizedWithoutFlash();
        // The flag is reset once the minimized show is done.
        state.minimizedStart = false;
    } else {
        m_window.show();
    }
    setInterfaceTexts(&m_window);
    renameOldExecutableAndTell();
    m_window.setAcceptDrops(true);
    state.starting = false;
    m_window.layoutEverything();
}

void StartupSequence::fillWelcomeContent()
{
    PageArea &area = m_window.pageArea();
    PageElements &elements = area.elements();
    // The page number used by the elements is tabToPage's result for the first tab plus one.
    const int page = area.tabs().tabToPage(0) + 1;
    const QString caption = area.tabBar()->tabText(0).trimmed();
    // A caption of only "-" counts as empty.
    const bool captionEmpty = caption.isEmpty() || caption == QLatin1String("-");
    PageLineEdit *title = elements.getTitleLine(page);
    // A missing element counts as not empty, so it is neither written nor dereferenced below.
    const bool titleEmpty = title && title->text().trimmed().isEmpty();
    PageLineEdit *description = elements.getDescriptionLine(page, 1);
    const bool descriptionEmpty = description && description->text().trimmed().isEmpty();
    PageTextField *field = elements.getTextField(page, 1);
    const bool fieldEmpty =
        field && !field->hasDeferredContent() && field->toPlainText().trimmed().isEmpty();
    // Notes already there (another computer sharing the folder started first)
    // are left alone, and only the copy that holds the turn writes.
    if (!captionEmpty && !titleEmpty && !descriptionEmpty && !fieldEmpty)
        return;
    // Writing needs the category lock, unless the category is already marked changed.
    if (!m_window.state().categoryChanged && !m_window.locks().lockActualCategory())
        return;
    if (captionEmpty)
        area.tabBar()->setTabText(0, texts::welcomePageCaption());
    if (titleEmpty)
        title->setText(texts::welcomePageTitle());
    if (descriptionEmpty)
        description->setText(texts::welcomeDescription());
    if (fieldEmpty)
        field->setPlainText(
            texts::welcomeFieldText().replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // The filled welcome page is saved at once.
    m_window.saveCategory();
}

void StartupSequence::renameOldExecutableAndTell()
{
    const QString directory = m_window.state().locations.getProgramDirectory();
    // The user is told only when a rename actually happened.
    if (renameOldExecutable(directory))
        m_window.state().host->showInformation(
            texts::oldExecutableRenamed(QString::fromLatin1(kDeprecatedExecutableName), directory));
}

} // namespace fh
