#pragma once

#include "persistence/CategoryModel.h"
#include "storage/Host.h"

#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace fh {
class MainWindow;
class StartupSequence;
} // namespace fh

namespace fh::bench {

// Keeps every message instead of showing it; a benchmark fails when any came.
class SilentHost : public Host
{
public:
    void showError(const QString &text) override { errors << text; }
    void showInformation(const QString &) override {}
    bool askYesNo(const QString &text) override
    {
        errors << text;
        return false;
    }
    bool askOkIgnore(const QString &text) override
    {
        errors << text;
        return false;
    }
    void waitWithHourglass(int) override {}
    void emergencyExit(bool) override { errors << QStringLiteral("emergency exit"); }
    void showInFileManager(const QString &) override {}
    QStringList errors;
};

// The main window on a fresh database in a temporary folder, started as the
// program starts it (first start accepted, window shown offscreen, 1280 x 800).
class WindowFixture
{
public:
    WindowFixture();
    ~WindowFixture();

    bool ok() const { return m_ok; }
    MainWindow &window() { return *m_window; }
    SilentHost &host() { return m_host; }
    QString databasePath() const;
    // Writes category N's file; the window does not load it.
    bool writeCategory(int category, const CategoryModel &model) const;
    // Prints the messages that came; false when there were any.
    bool reportMessages() const;

private:
    QTemporaryDir m_root;
    SilentHost m_host;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<StartupSequence> m_startup;
    bool m_ok = false;
};

// Milliseconds of repeated runs of one step, reported as median and range.
struct Result
{
    const char *name;
    std::vector<double> ms;
};

void report(Result &result, double goalMs);
double timed(const std::function<void()> &step);

} // namespace fh::bench
