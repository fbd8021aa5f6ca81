#pragma once

// The real program as a process on an X server, with a home of its own, and
// the keys and clicks a user gives it from outside through xdotool.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFiles.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryModel.h"
#include "storage/ColumnFile.h"
#include "storage/ColumnRecord.h"
#include "storage/FileNames.h"
#include "storage/LockFile.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"
#include "storage/UserSettings.h"

#include <csignal>

namespace fh::test {

// Why a test of the program as a process on an X server cannot run here;
// empty when it can.
inline QString whyProgramProcessCannotRun()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return QStringLiteral("needs an X server");
    if (!QFile::exists(programPath()))
        return QStringLiteral("the program is not built");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        return QStringLiteral("xdotool is not installed");
    return QString();
}

// The process that holds a data file's lock file; 0 when none does.
inline qint64 lockHolderPid(const QString &dataFile)
{
    const std::optional<LockOwner> holder = LockFile::holder(dataFile);
    return holder ? holder->pid : 0;
}

// Runs xdotool; false when it fails.
inline bool xdotool(const QStringList &arguments, QString *output = nullptr)
{
    QProcess tool;
    tool.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0)
        return false;
    if (output)
        *output = QString::fromLatin1(tool.readAllStandardOutput()).trimmed();
    return true;
}

// The visible windows of a process.
inline QStringList windowsOf(const QProcess &process)
{
    QString found;
    xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
             QString::number(process.processId())},
            &found);
    return found.split(u'\n', Qt::SkipEmptyParts);
}

// Without a window manager all windows lie at one place: the one the user
// turns to comes to the top and takes the keyboard.
inline bool turnTo(const QString &window)
{
    return xdotool({QStringLiteral("windowraise"), window}) &&
           xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

inline bool pressKey(const QString &window, const QString &key)
{
    return turnTo(window) &&
           xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), key});
}

// A click at a place of the window, Ctrl+End, then the text typed.
inline bool typeAt(const QString &window, QPoint place, const QString &text)
{
    return turnTo(window) &&
           xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                    QString::number(place.x()), QString::number(place.y()), QStringLiteral("click"),
                    QStringLiteral("1")}) &&
           xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                    QStringLiteral("ctrl+End")}) &&
           xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

// Category 1 of one page holding pages; the other categories empty.
inline bool writeNotesFolder(const QString &folder, const QList<CategoryPage> &pages)
{
    if (!QDir().mkpath(folder))
        return false;
    TColumn column;
    setEmptyColumn(column);
    if (!writeFile(folder + QStringLiteral("Column1.xml"),
                   fileText(columnFileLines(column, QString::fromLatin1(kVersionText)))))
        return false;
    for (int n = 1; n <= 20; ++n) {
        CategoryModel model;
        model.pages = n == 1 ? pages : QList<CategoryPage>();
        const QByteArray content =
            model.pages.isEmpty() ? newCategoryFileContent() : writeCategoryContent(model);
        if (!writeFile(folder + getCategoryFileName(n), content))
            return false;
    }
    return true;
}

// A page with one field filling it, as a user's first notes.
inline CategoryPage oneFieldPage(const QByteArray &rtf = QByteArray())
{
    CategoryPage page;
    page.caption = QStringLiteral("Notlar");
    page.design = QStringLiteral("ONE_FIELD");
    CategoryField field;
    field.descriptionVisible = false;
    if (!rtf.isEmpty())
        field.setRtf(rtf);
    page.fields << field;
    return page;
}

// A program installation of its own: a home with the settings (one instance
// at a time switched off, so that several may run) and the notes folder in
// its default place.
struct ProgramHome
{
    QTemporaryDir root;
    QProcess process;
    // The main window, once started.
    QString window;

    ~ProgramHome() { stop(); }

    QString home() const { return root.filePath(QStringLiteral("home")); }
    QString database() const
    {
        return root.filePath(QStringLiteral("home/Documents/Folioharbour Lite/"));
    }
    QString categoryFile(int category = 1) const
    {
        return database() + getCategoryFileName(category);
    }

    // The home with its settings; the notes folder is created with pages,
    // or is a link to notesElsewhere (a shared folder as this computer
    // mounts it).
    bool prepare(const QList<CategoryPage> &pages, const QString &notesElsewhere = QString())
    {
        if (!root.isValid())
            return false;
        for (const char *dir :
             {"run", "home/data/Folioharbour Lite", "home/cfg", "tmp", "home/Documents"}) {
            if (!QDir().mkpath(root.filePath(QString::fromLatin1(dir))))
                return false;
        }
        QFile::setPermissions(root.filePath(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                                        QFileDevice::WriteOwner |
                                                                        QFileDevice::ExeOwner);
        TUser user;
        user.userStartOneInstance = false;
        if (!writeFile(root.filePath(QStringLiteral("home/data/Folioharbour Lite/UserLite.xml")),
                       fileText(settingsFileLines(user, QString::fromLatin1(kVersionText)))))
            return false;
        if (!notesElsewhere.isEmpty())
            return QFile::link(notesElsewhere,
                               root.filePath(QStringLiteral("home/Documents/Folioharbour Lite")));
        return writeNotesFolder(database(), pages);
    }

    // Starts the program and waits for its window.
    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root.filePath(QStringLiteral("run")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root.filePath(QStringLiteral("home/data")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root.filePath(QStringLiteral("home/cfg")));
        env.insert(QStringLiteral("TMPDIR"), root.filePath(QStringLiteral("tmp")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(programPath(), {});
        if (!process.waitForStarted())
            return false;
        if (!QTest::qWaitFor([this] { return !windowsOf(process).isEmpty(); }, 30000))
            return false;
        window = windowsOf(process).value(0);
        return !window.isEmpty();
    }

    // Into the one field of a ONE_FIELD page.
    bool type(const QString &text) { return typeAt(window, QPoint(250, 250), text); }
    bool press(const QString &key) { return pressKey(window, key); }

    // A key for the box the program shows over its window.
    bool answerBox(const QString &key)
    {
        for (const QString &box : windowsOf(process)) {
            if (box != window)
                return pressKey(box, key);
        }
        return false;
    }

    // The orderly end a logout gives.
    void stop()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
        }
    }

    void kill()
    {
        ::kill(pid_t(process.processId()), SIGKILL);
        process.waitForFinished();
    }
};

} // namespace fh::test
