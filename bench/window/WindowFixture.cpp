/*
 * Starts the real main window on storage inside a temporary folder. The first-start dialog is
 * answered by a lambda that accepts the default directories, and success is recorded only when the
 * host collected no messages. Benchmarks then write category files with writeCategory, time steps
 * with timed and print medians with report.
 */
#include "WindowFixture.h"

#include "app/MainWindow.h"
#include "app/StartupSequence.h"
#include "app/WelcomeStorage.h"
#include "persistence/CategoryFormatWriter.h"
#include "storage/FileNames.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace fh::bench {

WindowFixture::WindowFixture()
{
    StorageLocations::BaseFolders folders;
    folders.programDirectory = m_root.filePath(QStringLiteral("program/"));
    folders.userDataFolder = m_root.filePath(QStringLiteral("data/"));
    folders.commonDataFolder = m_root.filePath(QStringLiteral("common/"));
    folders.documentsFolder = m_root.filePath(QStringLiteral("documents/"));
    folders.systemTempFolder = m_root.filePath(QStringLiteral("tmp"));
    // Creates every base folder inside the newly made temporary directory.
    for (const char *dir : {"program", "data", "common", "documents", "tmp"})
        QDir().mkpath(m_root.filePath(QString::fromLatin1(dir)));

    m_window = std::make_unique<MainWindow>(m_host);
    m_window->state().locations.setBaseFolders(folders);
    m_startup = std::make_unique<StartupSequence>(*m_window, QStringList());
    m_startup->setWelcomeDialog([](WelcomeStorage &storage) {
        const WelcomeDirectories d = storage.candidates();
        storage.createDirectory(d.defaultDatabase);
        storage.createDirectory(d.defaultSettings);
        storage.applyChoice(false, d.defaultSettings, d.defaultDatabase);
        return true;
    });
    // On failure m_ok stays false and the remaining start steps are skipped.
    if (!m_startup->prepareStorage())
        return;
    m_startup->formCreate();
    m_window->resize(1280, 800);
    m_startup->onStartTimer();
    QApplication::processEvents();
    m_ok = m_host.errors.isEmpty();
}

// Defined here, where MainWindow and StartupSequence are complete types, so the unique_ptrs can
// delete them. Members are destroyed in reverse order: the startup sequence, then the window, then
// the host, then the temporary folder.
WindowFixture::~WindowFixture() = default;

QString WindowFixture::databasePath() const
{
    return m_window->state().locations.getDatabasePath();
}

bool WindowFixture::writeCategory(int category, const CategoryModel &model) const
{
    // Overwrites the whole file. Returns false when it cannot be opened or when not every byte is
    // written.
    QFile file(databasePath() + getCategoryFileName(category));
    const QByteArray bytes = writeCategoryContent(model);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

bool WindowFixture::reportMessages() const
{
    if (m_host.errors.isEmpty())
        return true;
    std::printf("messages:\n%s\n", qPrintable(m_host.errors.join(QLatin1Char('\n'))));
    return false;
}

void report(Result &r, double goal)
{
    // Sorts the times in place and needs at least one; for an even count the upper middle is
    // taken. A goal of 0 or less prints no verdict, and a median equal to the goal counts as met.
    std::sort(r.ms.begin(), r.ms.end());
    const double median = r.ms[r.ms.size() / 2];
    std::printf("%-38s median %8.1f ms  min %8.1f  max %8.1f  (%zu runs)%s\n", r.name, median,
                r.ms.front(), r.ms.back(), r.ms.size(),
                goal > 0 ? (median <= goal ? "  goal met" : "  GOAL MISSED") : "");
}

double timed(const std::function<void()> &step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    // Nanoseconds to milliseconds: 2,500,000 ns gives 2.5.
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace fh::bench
