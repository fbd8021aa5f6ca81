/*
 * Helpers shared by the category load/save tests: file read, write and list shortcuts, a view that
 * counts what loading and saving do to it, and per-instance and per-database setup. A test first
 * builds a TempDatabase, then one or more Instances on its database and temp paths, so the
 * instances share the same files the way separate running copies would. Each Instance wires a
 * scripted host, AppState and RecordingView into one CategoryLoadSave store. sampleCategory builds
 * content that tells categories apart, and SmallFileSystem mounts a tiny tmpfs whose success
 * callers must check through mounted().
 */
#pragma once

#include "common/SandboxFolders.h"
#include "common/ScriptedHost.h"
#include "persistence/CategoryLoadSave.h"
#include "persistence/CategoryLoadSaveModelView.h"
#include "storage/AppState.h"

#include "storage/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>

namespace fh::test {

// Returns an empty array when the file can't be opened, so a missing file and an empty one read
// the same.
inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// True only if the open succeeds and every byte is written; Truncate drops any older, longer
// content.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

inline QStringList filesIn(const QString &directory)
{
    // Hidden files are listed too, sorted by name, so the result compares directly with the sorted
    // dataFileNames().
    return QDir(directory).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// The names of the data files that a load creates in an empty database.
inline QStringList dataFileNames()
{
    QStringList names;
    // Width 2, base 10 and '0' fill give 01-01-Category.fhc through 01-20-Category.fhc; for
    // example n = 7 becomes "07".
    for (int n = 1; n <= 20; ++n)
        names << QStringLiteral("01-%1-Category.fhc").arg(n, 2, 10, QLatin1Char('0'));
    names << QStringLiteral("Column1.xml");
    // Sorted to match the name order filesIn() returns.
    names.sort();
    return names;
}

inline dev_t deviceOf(const QString &path)
{
    struct stat st;
    // Comparing the results for two paths tells whether they share a file system; dev_t(-1) marks
    // a failed stat.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_dev : dev_t(-1);
}

// A small file system for the temp directory, so that a save runs out of
// space for real; unmounted when it goes.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(const QString &path) : m_path(QFile::encodeName(path))
    {
        QDir().mkpath(path);
        // 16 KiB and 64 inodes; the mount needs privileges, and on failure m_mounted stays false.
        m_mounted = ::mount("tmpfs", m_path.constData(), "tmpfs", 0, "size=16k,nr_inodes=64") == 0;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(m_path.constData(), MNT_DETACH);
    }
    bool mounted() const { return m_mounted; }

private:
    QByteArray m_path;
    bool m_mounted = false;
};

// A model view that counts what loading and saving did to it.
class RecordingView : public CategoryLoadSaveModelView
{
public:
    void clearWholeCategory() override
    {
        ++clears;
        // Counts, then forwards, so the base behaviour is kept.
        CategoryLoadSaveModelView::clearWholeCategory();
    }
    void showCategory(const CategoryModel &model) override
    {
        ++shows;
        // The hook runs before the base shows the model, letting a test act in the middle of a
        // load.
        if (onShow)
            onShow();
        CategoryLoadSaveModelView::showCategory(model);
    }
    CategoryModel collectCategory() override
    {
        ++collects;
        // The hook runs before the base collects the model.
        if (onCollect)
            onCollect();
        return CategoryLoadSaveModelView::collectCategory();
    }
    // These four only count; none of them forwards to the base.
    void refreshCaption() override { ++captions; }
    void suspendMaximizeMode() override { ++maximizeSuspended; }
    void resumeMaximizeMode() override { ++maximizeResumed; }
    void beep() override { ++beeps; }

    std::function<void()> onShow;
    std::function<void()> onCollect;
    int clears = 0;
    int shows = 0;
    int collects = 0;
    int captions = 0;
    int maximizeSuspended = 0;
    int maximizeResumed = 0;
    int beeps = 0;
};

// One running instance of the program on a database directory.
struct Instance
{
    Instance(const QString &databaseDirectory, const QString &tempDirectory)
    {
        // The host pointer is set on the state before the locations that use it are configured.
        state.host = &host;
        state.locations.setBaseFolders(
            test::sandboxFolders(QDir(tempDirectory).absoluteFilePath(QStringLiteral("base")),
                                 {.userData = QStringLiteral("user/"), .temp = tempDirectory}));
        state.locations.setHost(&host);
        state.locations.setDatabasePath(databaseDirectory);
        state.locations.setTempPath(tempDirectory);
    }

    QString categoryFile() const { return store.currentCategoryFile(); }

    ScriptedHost host;
    AppState state;
    RecordingView view;
    // Declared after state and view, so both are constructed before the store takes references to
    // them.
    CategoryLoadSave store{state, view};
};

// A database directory and a temp directory in a temporary folder.
struct TempDatabase
{
    // root is declared first, so it exists before database and temp are derived from it; database
    // keeps its trailing slash so names can be appended directly.
    TempDatabase()
        : database(root.filePath(QStringLiteral("Database/"))),
          temp(root.filePath(QStringLiteral("Temp")))
    {
        // False if the temporary directory or either folder could not be made.
        valid = root.isValid() && QDir().mkpath(database) && QDir().mkpath(temp);
    }
    ~TempDatabase()
    {
        // The lock bits must not keep the folder from going away.
        for (const QString &name : QDir(database).entryList(QDir::Files))
            setReadOnly(database + name, false);
    }

    QTemporaryDir root;
    QString database;
    QString temp;
    bool valid = false;
};

// A category with some text on every page; text tells categories apart.
inline CategoryModel sampleCategory(const QString &text, int pages, int fieldBytes = 64)
{
    CategoryModel model;
    for (int p = 1; p <= pages; ++p) {
        CategoryPage page;
        page.caption = QStringLiteral("%1 %2").arg(text).arg(p);
        page.titleText = QStringLiteral("Title %1").arg(p);
        page.design = QStringLiteral("TWO_FIELDS_SIDE_BY_SIDE");
        for (int f = 1; f <= 2; ++f) {
            CategoryField field;
            field.descriptionText = QStringLiteral("Field %1").arg(f);
            // The body starts with the text and a space, then grows in 12-byte steps to at least
            // fieldBytes: "from A" gives 7, 19, 31, 43, 55, 67, so 67 bytes for the default 64.
            QByteArray body = text.toLatin1() + ' ';
            while (body.size() < fieldBytes)
                body += "lorem ipsum ";
            // Each of the two fields per page gets the body wrapped in a minimal RTF document.
            field.rtf = "{\\rtf1\\ansi\\ansicpg1254\\deff0{\\fonttbl{\\f0 Arial;}}\r\n"
                        "\\pard\\f0\\fs20 " +
                        body + "\\par\r\n}\r\n";
            // Marked non-empty so the field counts as content.
            field.empty = false;
            page.fields << field;
        }
        model.pages << page;
    }
    return model;
}

} // namespace fh::test
