// The first-start dialog: page flow, storage proposal, directory checks, cancel.
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "app/WelcomeDialog.h"

namespace {

class FakeWelcomeStorage : public fh::WelcomeStorage
{
public:
    // The tests compare against these members by name, never against literal paths, so changing a
    // path here does not break an assertion.
    fh::WelcomeDirectories directories{"/opt/fh/",
                                       "/home/u/Documents/Folioharbour Lite/",
                                       "/home/u/.local/share/Folioharbour Lite/",
                                       "/opt/fh/Database/",
                                       "/opt/fh/Settings/",
                                       "/opt/fh/Temp/"};
    bool onUsb = false;
    QSet<QString> failing; // directories whose access test fails with code 3
    // Every directory passed to testDirectoryAccess, in call order; repeated start clicks append
    // the same paths again.
    QStringList checked;
    QList<QPair<int, QString>> accessErrors;
    // How often applyChoice ran: 0 means nothing was committed, and 1 means exactly one commit.
    int choices = 0;
    bool chosePortable = false;
    QString chosenSettings, chosenDatabase;

    fh::WelcomeDirectories candidates() override { return directories; }
    bool programOnUsbDrive() override { return onUsb; }
    // Creation always succeeds, so a directory check can fail only through testDirectoryAccess.
    bool createDirectory(const QString &) override { return true; }
    int testDirectoryAccess(const QString &directory) override
    {
        checked << directory;
        // The tests only check that this same code reaches showFileAccessError unchanged.
        return failing.contains(directory) ? 3 : 0;
    }
    void showFileAccessError(int code, const QString &directory) override
    {
        accessErrors << qMakePair(code, directory);
    }
    // Returning the text unchanged keeps the labels equal to the raw paths, so the error label can
    // be compared exactly with "Hata: " plus the path.
    QString shortenText(const QString &text, int) override { return text; }
    QString parentOfDirectory(const QString &directory) override { return directory; }
    // Keeps only the last call's arguments; the earlier ones are overwritten.
    void applyChoice(bool portable, const QString &settings, const QString &database) override
    {
        ++choices;
        chosePortable = portable;
        chosenSettings = settings;
        chosenDatabase = database;
    }
};

void pressKey(QWidget *dialog, Qt::Key key)
{
    QTest::keyClick(dialog, key);
}

} // namespace

class TestWelcomeDialog : public QObject
{
    Q_OBJECT
private slots:
    void enterWalksToPageTwoAndProposesByDrive_data()
    {
        QTest::addColumn<bool>("onUsb");
        QTest::newRow("fixed disk proposes DEFAULT") << false;
        QTest::newRow("USB drive proposes PORTABLE") << true;
    }

    // First Return moves from page 1 to page 2 with a proposal; second Return commits. With onUsb
    // true, the proposal is portable and the portable database and settings paths are applied.
    void enterWalksToPageTwoAndProposesByDrive()
    {
        QFETCH(bool, onUsb);
        FakeWelcomeStorage storage;
        storage.onUsb = onUsb;
        fh::WelcomeDialog dialog(QStringLiteral("2.4 Lite Turkish (64bit)"), storage);
        QCOMPARE(dialog.page(), 1);
        pressKey(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.page(), 2);
        QCOMPARE(dialog.portableSelected(), onUsb);
        // Reaching page 2 alone must not apply anything.
        QCOMPARE(storage.choices, 0);

        pressKey(&dialog, Qt::Key_Return);
        QVERIFY(dialog.success());
        QCOMPARE(storage.choices, 1);
        QCOMPARE(storage.chosePortable, onUsb);
        QCOMPARE(storage.chosenDatabase, onUsb ? storage.directories.portableDatabase
                                               : storage.directories.defaultDatabase);
        QCOMPARE(storage.chosenSettings, onUsb ? storage.directories.portableSettings
                                               : storage.directories.defaultSettings);
    }

    void escapeCancelsOnEitherPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("page 1") << 1;
        QTest::newRow("page 2") << 2;
    }

    void escapeCancelsOnEitherPage()
    {
        QFETCH(int, page);
        FakeWelcomeStorage storage;
        fh::WelcomeDialog dialog(QStringLiteral("v"), storage);
        // Page 2 is reached through the start button, so Escape is tested on the second page
        // rather than the first.
        if (page == 2)
            dialog.btnStartButtonClick();
        pressKey(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.success());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(storage.choices, 0);
    }

    void failingDirectoryTurnsRedAndKeepsTheDialogOpen()
    {
        FakeWelcomeStorage storage;
        storage.failing = {storage.directories.defaultDatabase};
        fh::WelcomeDialog dialog(QStringLiteral("v"), storage);
        dialog.btnStartButtonClick();
        // The first click opens page 2 and the second tries to commit; because defaultDatabase
        // fails, the dialog stays on page 2.
        dialog.btnStartButtonClick();

        QVERIFY(!dialog.success());
        QCOMPARE(dialog.page(), 2);
        QCOMPARE(storage.choices, 0);
        // Both directories were checked although the first failed.
        QVERIFY(storage.checked.contains(storage.directories.defaultSettings));
        // Settings was checked but passed, so only the database failure is reported, with code 3.
        QCOMPARE(storage.accessErrors.size(), 1);
        QCOMPARE(storage.accessErrors.first().first, 3);
        auto *value = dialog.findChild<QLabel *>(QStringLiteral("lblDatabaseDirectory"));
        QVERIFY(value->isVisibleTo(&dialog));
        QCOMPARE(value->text(), QStringLiteral("Hata: ") + storage.directories.defaultDatabase);
        QCOMPARE(value->palette().color(QPalette::WindowText), QColor(Qt::red));

        // Once the folder is usable the same dialog accepts.
        storage.failing.clear();
        // This click checks the directories again, now with nothing failing, so the same dialog
        // commits.
        dialog.btnStartButtonClick();
        QVERIFY(dialog.success());
    }

    void portableChecksTheTempDirectoryToo()
    {
        FakeWelcomeStorage storage;
        storage.onUsb = true;
        // On USB the proposal is portable; failing only the temp path shows that the portable
        // commit checks temp as well.
        storage.failing = {storage.directories.portableTemp};
        fh::WelcomeDialog dialog(QStringLiteral("v"), storage);
        dialog.btnStartButtonClick();
        dialog.btnStartButtonClick();
        QVERIFY(!dialog.success());
        QCOMPARE(storage.accessErrors.size(), 1);
        QCOMPARE(storage.accessErrors.first().second, storage.directories.portableTemp);
    }

    void changeButtonOnlyInDefaultMode()
    {
        FakeWelcomeStorage storage;
        fh::WelcomeDialog dialog(QStringLiteral("v"), storage);
        dialog.btnStartButtonClick();
        auto *change =
            dialog.findChild<QPushButton *>(QStringLiteral("btnChangeDatabaseDirectory"));
        // The change button stays hidden until the directory details are opened.
        QVERIFY(!change->isVisibleTo(&dialog)); // details not shown yet
        dialog.btnShowDirectoriesClick();
        QVERIFY(change->isVisibleTo(&dialog));
        dialog.selectUSBMode();
        QVERIFY(!change->isVisibleTo(&dialog));
        // Toggling the details again while in USB mode still keeps the button hidden.
        dialog.btnShowDirectoriesClick();
        QVERIFY(!change->isVisibleTo(&dialog));
    }

    void pickedDatabaseFolderBecomesTheChoice()
    {
        FakeWelcomeStorage storage;
        fh::WelcomeDialog dialog(QStringLiteral("v"), storage);
        // The picker returns a path without a trailing slash; the applied database path below is
        // expected with one added.
        dialog.setFolderPicker([](const QString &) { return QStringLiteral("/data/notes"); });
        dialog.btnStartButtonClick();
        dialog.btnShowDirectoriesClick();
        dialog.btnChangeDatabaseDirectoryClick();
        dialog.btnStartButtonClick();
        QVERIFY(dialog.success());
        QCOMPARE(storage.chosenDatabase, QStringLiteral("/data/notes/"));
    }
};

QTEST_MAIN(TestWelcomeDialog)
#include "tst_welcomedialog.moc"
