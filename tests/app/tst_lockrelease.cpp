// The lock of a file is its write bits. In a real window on real folders,
// every way a lock ends gives the file back the mode it had before the lock
// (a saved file keeps it too): never writable for more users than before.
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

#include "ProgramRun.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryReorder.h"
#include "storage/DurableFile.h"
#include "storage/FileNames.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"
#include "ui/column/CategoryRename.h"

#include <sys/stat.h>

using namespace fh;

namespace {

// Returns only the permission bits (st_mode & 0777), so a file at 0100640 gives 0640; a failed
// stat gives -1, which never equals any mode the tests compare against.
int modeOf(const QString &file)
{
    struct stat st;
    return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

// Sets the permission bits with chmod and reports whether the call succeeded; the tests use it to
// create the mode a lock must later give back.
bool setMode(const QString &file, int mode)
{
    return ::chmod(QFile::encodeName(file).constData(), mode_t(mode)) == 0;
}

// The umask can only be read by setting it, so this sets 022 and at once restores the old mask.
// With mask 022 the result is 0200 & ~022 = 0200; with a mask that clears owner write, such as
// 0222, it is 0.
int ownerWriteBitUnderUmask()
{
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return 0200 & ~int(mask);
}

} // namespace

// Each test starts a fresh window on its own temporary folders, so a mode set in one row never
// leaks into the next.
class TestLockRelease : public QObject
{
    Q_OBJECT

    struct Run : test::ProgramRun
    {
        using ProgramRun::ProgramRun;

        // Path of the category file with the given number, taken from the running window's storage
        // locations, so it matches what the program itself writes.
        QString file(int category)
        {
            return window.state().locations.getCategoryFileAndPath(category);
        }
        QString columnFile() { return window.state().locations.getColumnFileAndPath(); }
        // Types into field 1 of the selected page, after its existing text, with real key clicks.
        // The edit therefore goes through the widget's normal input and takes the lock, as a
        // user's typing would.
        void type(const QString &text)
        {
            PageArea &area = window.pageArea();
            PageTextField *field =
                area.elements().findTextField(area.tabs().selectedPageNumber(), 1);
            field->setFocus();
            field->moveCursor(QTextCursor::End);
            QTest::keyClicks(field, text);
        }
    };

private slots:
    void everyReleaseGivesBackTheModeBefore_data();
    void everyReleaseGivesBackTheModeBefore();
    void ignoringAForeignLockGivesOnlyTheOwnersWriteBit();
};

// Builds 18 rows: three starting modes times six ways a lock can end.
void TestLockRelease::everyReleaseGivesBackTheModeBefore_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("mode");
    for (const int mode : {0640, 0660, 0600}) {
        for (const char *path : {"save", "rename cancelled", "rename accepted", "category move",
                                 "category drag", "colour"}) {
            // Formats the mode in octal, so 0640 becomes "640" and the row is named "save from
            // 0640".
            const QByteArray name = QByteArray(path) + " from 0" + QByteArray::number(mode, 8);
            QTest::newRow(name.constData()) << QString::fromLatin1(path) << mode;
        }
    }
}

// Sets every file to the row's mode, ends a lock by one path, then checks three things. Every file
// is back at that mode, nothing is left marked changed, and no error, question or temporary file
// remains.
void TestLockRelease::everyReleaseGivesBackTheModeBefore()
{
    QFETCH(QString, path);
    QFETCH(int, mode);
    QTemporaryDir root;
    Run run(test::programFolders(root));
    QVERIFY(run.start());
    QVERIFY(QTest::qWaitForWindowExposed(&run.window));
    // Watches the column file and categories 1 to 3, because the move and drag paths put the
    // current category at 2 and 3.
    QStringList files{run.columnFile()};
    for (int n = 1; n <= 3; ++n)
        files << run.file(n);
    // The modes are set after the start but before any edit, so they are the "before" that every
    // release must restore.
    for (const QString &file : std::as_const(files))
        QVERIFY(setMode(file, mode));

    CategoryColumn &column = test::parts(run.window).categoryColumn();
    if (path == QLatin1String("save")) {
        run.type(QStringLiteral("not"));
        // While text is unsaved the lock has taken the write bits away.
        QVERIFY(isReadOnly(run.file(1)));
        QTest::keyClick(&run.window, Qt::Key_S, Qt::ControlModifier);
    } else if (path.startsWith(QLatin1String("rename"))) {
        // A rename locks both the column file and the category file, as the next check shows.
        column.startRename(1);
        QVERIFY(column.rename().isOpen());
        QVERIFY(isReadOnly(run.columnFile()) && isReadOnly(run.file(1)));
        QLineEdit *box = column.rename().box();
        if (path.endsWith(QLatin1String("accepted"))) {
            box->setText(QStringLiteral("Yeni ad"));
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            box->setText(QStringLiteral("Vazgeçildi"));
            QTest::keyClick(box, Qt::Key_Escape);
        }
        QVERIFY(!column.rename().isOpen());
        // The column file gets its mode back as soon as the box closes, whether the name was
        // accepted or not.
        QCOMPARE(modeOf(run.columnFile()), mode);
        // The category stays locked as changed until it is saved.
        run.window.saveCategory();
    } else if (path == QLatin1String("category move")) {
        run.type(QStringLiteral("tasinan"));
        // The keyboard move with unsaved text must succeed and leave category 2 current.
        QVERIFY(test::parts(run.window).reorder().moveCategoryByKeyboard(true));
        QCOMPARE(run.window.state().currentCategory, 2);
    } else if (path == QLatin1String("category drag")) {
        run.type(QStringLiteral("suruklenen"));
        // A drag over two places must leave category 3 current; the typed text makes the category
        // locked and changed before the move.
        test::parts(run.window).reorder().moveCategoryBy(2, true);
        QCOMPARE(run.window.state().currentCategory, 3);
    } else {
        // Opens the context menu of category 1 at a point inside its button and picks blue from
        // it, as a user would.
        column.openMenu(1, column.button(1)->mapToGlobal(QPoint(5, 5)));
        column.menu()->findChild<QAction *>(QStringLiteral("mnuCategoryColorBlue"))->trigger();
        column.menu()->close();
        QCOMPARE(run.window.state().column.columnCategories[1].categoryColor, CATEGORYBLUE);
        // The colour change leaves the category changed, so it is saved to end the lock.
        run.window.saveCategory();
    }

    // Any flag still set here would mean a lock could still be held, so the mode check below would
    // prove nothing.
    QVERIFY(!run.window.state().categoryChanged);
    QVERIFY(!run.window.state().columnChanged);
    // On failure the message shows the file and its actual mode in octal, for example "…: 0600".
    for (const QString &file : std::as_const(files))
        QVERIFY2(modeOf(file) == mode,
                 qPrintable(QStringLiteral("%1: 0%2").arg(file).arg(modeOf(file), 0, 8)));
    // No path may end in an error box or a question to the user.
    QVERIFY2(run.host.errors.isEmpty(), qPrintable(run.host.errors.join('\n')));
    QVERIFY(run.host.questions.isEmpty());
    // No backup or temporary file stays behind.
    QCOMPARE(QDir(run.window.state().locations.getDatabasePath())
                 .entryList({"*.tmp"}, QDir::Files | QDir::Hidden),
             QStringList());
    // The tmp folder under the test root must also be empty after the release.
    QCOMPARE(QDir(root.filePath(QStringLiteral("tmp"))).entryList(QDir::Files | QDir::Hidden),
             QStringList());
}

// Another instance's lock (or one set by hand) is lifted with 'Yoksay': this
// instance cannot know what that lock took, so only the owner may write again.
void TestLockRelease::ignoringAForeignLockGivesOnlyTheOwnersWriteBit()
{
    QTemporaryDir root;
    Run run(test::programFolders(root));
    QVERIFY(run.start());
    QVERIFY(QTest::qWaitForWindowExposed(&run.window));
    // 0444 has no write bits at all, so category 1 looks locked by someone else before this
    // instance touches it.
    QVERIFY(setMode(run.file(1), 0444));
    // The host answers yes to the one question, which ignores the foreign lock.
    run.host.answers = {true};
    run.type(QStringLiteral("x"));
    QCOMPARE(run.host.questions.size(), 1);
    // Ignoring the lock must not leave the category marked changed.
    QVERIFY(!run.window.state().categoryChanged);
    // Under umask 022 the expected mode is 0444 | 0200 = 0644. If the umask clears owner write,
    // the mode stays 0444, so no more users can write than before.
    QCOMPARE(modeOf(run.file(1)), 0444 | ownerWriteBitUnderUmask());
}

QTEST_MAIN(TestLockRelease)
#include "tst_lockrelease.moc"
