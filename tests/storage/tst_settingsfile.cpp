/*
 * Tests how a TUser is written to and read from the settings file, and how loadSettings and
 * saveSettings wrap that with host dialogs, retries, repair and change tracking in an AppState.
 * The test class inherits DataFileFixture, from which it uses a temporary folder m_dir, a scripted
 * host m_host that records errors, infos, questions, waits and emergency exits and replays the
 * answers set in m_host.answers, a file layer m_files whose next writes or moves can be made to
 * fail, the state m_state and the name source namer(). Reading cases start from the line template
 * that settingsFileLines gives for a default TUser and edit it by 1-based line number with
 * replaced, removed and inserted. Exact output is checked against a golden file in the test data
 * folder.
 */
#include "common/DataFileFixture.h"
#include "storage/AppState.h"
#include "storage/DurableFile.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"
#include "storage/TaggedFileTexts.h"
#include "storage/TaggedLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/stat.h>

using namespace fh;

// Lets TUser be a QTest column type.
Q_DECLARE_METATYPE(fh::TUser)

namespace {

// The same version text goes into every written file, so the output matches the golden file.
const QString kVersion = QString::fromLatin1(kVersionText);

// Returns an empty array when the file cannot be opened; the golden file is checked to be
// non-empty so an empty read cannot match by chance.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// True only when every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Joins template lines with joinFileLines and encodes the text with encodeFileText, giving raw
// bytes for the reading tests.
QByteArray bytesOf(const QStringList &lines)
{
    return encodeFileText(joinFileLines(lines));
}

// The template for a default TUser; its line count must equal kSettingsFileLineCount.
QStringList standardLines()
{
    return settingsFileLines(TUser(), kVersion);
}

// Line numbers of the template, 1-based as the file's table counts them.
QStringList replaced(QStringList lines, int number, const QString &line)
{
    lines[number - 1] = line;
    return lines;
}

QStringList removed(QStringList lines, int number)
{
    lines.removeAt(number - 1);
    return lines;
}

// The new line takes number beforeNumber and pushes the rest down by one.
QStringList inserted(QStringList lines, int beforeNumber, const QString &line)
{
    lines.insert(beforeNumber - 1, line);
    return lines;
}

// Builds a value line with eight spaces of indentation, e.g. value("userHotkey", "99") gives
// <userHotkey> = "99" </userHotkey>.
QString value(const char *tag, const QString &text)
{
    return QStringLiteral("        <") + QLatin1String(tag) + QStringLiteral("> = \"") + text +
           QStringLiteral("\" </") + QLatin1String(tag) + u'>';
}

// A default TUser with one edit, so expected values read as differences from the standard.
TUser changed(const std::function<void(TUser &)> &change)
{
    TUser user;
    change(user);
    return user;
}

} // namespace

namespace fh {
// QTest calls this overload to print TUser values when QCOMPARE fails; QTest frees the result with
// delete[], which is why it comes from qstrdup.
char *toString(const TUser &u)
{
    const QList<int> numbers = {u.userWordWrap,
                                u.userFormPositionLeft,
                                u.userFormPositionTop,
                                u.userZoomWindowHorizontal,
                                u.userZoomWindowVertical,
                                u.userZoomPagesHeight,
                                u.userZoomCategoriesWidth,
                                u.userWindowStayOnTop,
                                u.userStartOneInstance,
                                u.userClosingWithESC,
                                u.userHotkey,
                                u.userFontSizeTextFields,
                                u.userFontSizeDecriptions,
                                u.userFontSizeCategoryButtons,
                                u.userFontSizePageTabs,
                                u.userColumn1.columnLastSelectedCategory,
                                u.userColumn1.columnLastSelectedPage,
                                int(u.userSourceModeType),
                                u.userInternalLoadSaveState};
    QStringList parts;
    for (int n : numbers)
        parts << QString::number(n);
    // Strings are cut to 40 characters so a 100000-character font name still prints readably.
    parts << u.userFontMain.left(40) << u.userDatabasePath.left(40) << u.userTempPath.left(40);
    return qstrdup(qPrintable(parts.join(u'|')));
}
} // namespace fh

// Inherits the fixture privately for its folder, host, file layer and state.
class TstSettingsFile : public QObject, private test::DataFileFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void standardFileIsByteExact();
    void everyFieldReadsBack();
    void reading_data();
    void reading();
    void otherEncodingsAndLineEndsRead_data();
    void otherEncodingsAndLineEndsRead();
    void charactersOutsideTheCodePageAreKeptAsUtf8();

    void writeRemovesTheReadOnlyAttribute();
    void writeRetries_data();
    void writeRetries();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();

    void loadReadsAWellFormedFile();
    void loadFailures_data();
    void loadFailures();
    void loadRepairAcceptedGivesStandardValues();
    void loadRepairDeclinedOffersTheFileManager();
    void loadRepairThatCannotMoveTheFileEnds_data();
    void loadRepairThatCannotMoveTheFileEnds();

    void saveTakesWindowPositionAndSources();
    void saveOnlyWhenChanged();
    void saveFailureIsAskedOnceThenQuiet();
    void saveRetryAnsweredYesWrites();
    void saveRefusesAPathThatWouldNotReadBack();

private:
    // The settings file inside the fixture's temporary folder.
    QString settingsPath() const { return m_dir->filePath("UserLite.xml"); }
};

void TstSettingsFile::init()
{
    // QVERIFY stops the test if the fixture cannot prepare a fresh start.
    QVERIFY(startOver());
}

void TstSettingsFile::cleanup()
{
    // Releases the fixture's file layer after each test.
    m_files.reset();
}

void TstSettingsFile::standardFileIsByteExact()
{
    // writeSettingsFile returns 0 on success and 1 on failure.
    QCOMPARE(writeSettingsFile(TUser(), settingsPath(), false, kVersion, m_host), 0);
    const QByteArray golden =
        readAll(QStringLiteral(FH_TEST_DATA_DIR "/storage/UserLite-standard.xml"));
    QVERIFY(!golden.isEmpty());
    QCOMPARE(readAll(settingsPath()), golden);
    // The template has exactly as many lines as the file layout defines.
    QCOMPARE(standardLines().size(), kSettingsFileLineCount);
    // No wait means the first write attempt succeeded.
    QVERIFY(m_host.waits.isEmpty());
}

// Values at the edges of their ranges and a non-ASCII relative path must all read back unchanged.
void TstSettingsFile::everyFieldReadsBack()
{
    TUser user;
    user.userWordWrap = false;
    user.userFormPositionLeft = -1999;
    user.userFormPositionTop = 9999;
    user.userZoomWindowHorizontal = 1000;
    user.userZoomWindowVertical = 100000;
    user.userZoomPagesHeight = 30;
    user.userZoomCategoriesWidth = 5000;
    user.userWindowStayOnTop = true;
    user.userStartOneInstance = false;
    user.userClosingWithESC = true;
    user.userHotkey = 0;
    user.userFontMain = QStringLiteral("DejaVu Sans");
    user.userFontSizeTextFields = 26;
    user.userFontSizeDecriptions = 1;
    user.userFontSizeCategoryButtons = 2;
    user.userFontSizePageTabs = 3;
    user.userColumn1 = {20, 50};
    user.userDatabasePath = QStringLiteral("../Notlar/Veri Tabanı/");
    user.userTempPath = QStringLiteral("/tmp/x/");
    user.userSourceModeType = SourceModeType::PORTABLE;
    QCOMPARE(writeSettingsFile(user, settingsPath(), false, kVersion, m_host), 0);
    QCOMPARE(readSettingsFile(settingsPath(), m_host), user);
    // These characters fit the single-byte code page, so no UTF-8 byte order mark is written.
    QVERIFY(!readAll(settingsPath()).startsWith("\xEF\xBB\xBF"));
}

void TstSettingsFile::reading_data()
{
    // Each row gives the file's lines and the TUser that reading them must produce.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<TUser>("expected");

    const QStringList standard = standardLines();
    QTest::newRow("standard") << standard << TUser();
    // Older Layout: percent, word wrap, left, top, two unused lines, tab bar, column width.
    QTest::newRow("old window zoom percent")
        << inserted(replaced(standard, 7, value("userFormPositionTop", "77")), 5,
                    value("userZoomWindowPercent", "80"))
        << changed([](TUser &u) {
               u.userZoomWindowHorizontal = 8000;
               u.userZoomWindowVertical = 8000;
               u.userFormPositionTop = 77;
           });
    QTest::newRow("old window zoom percent clamped, tag case ignored")
        << replaced(inserted(standard, 5, value("UserZoomWindowPercent", "30")), 12,
                    value("userZoomCategoriesWidth", "140"))
        << changed([](TUser &u) {
               u.userZoomWindowHorizontal = 5000;
               u.userZoomWindowVertical = 5000;
               u.userZoomCategoriesWidth = 140;
           });
    // Left positions are clamped, -5000 becoming -2000.
    QTest::newRow("left -5000 clamped")
        << replaced(standard, 6, value("userFormPositionLeft", "-5000"))
        << changed([](TUser &u) { u.userFormPositionLeft = -2000; });
    // Hotkeys above the range are clamped, 99 becoming 69.
    QTest::newRow("hotkey 99 clamped") << replaced(standard, 19, value("userHotkey", "99"))
                                       << changed([](TUser &u) { u.userHotkey = 69; });
    // A non-numeric hotkey keeps the standard value, while the other line on the same file is
    // still read.
    QTest::newRow("hotkey x is standard")
        << replaced(replaced(standard, 19, value("userHotkey", "x")), 18,
                    value("userClosingWithESC", "TRUE"))
        << changed([](TUser &u) { u.userClosingWithESC = true; });
    // Only the upper-case form changes a flag; lower-case false leaves the standard value.
    QTest::newRow("lower case false is standard")
        << replaced(standard, 5, value("userWordWrap", "false")) << TUser();
    // An extra line of an older layout is skipped without shifting what is read after it.
    QTest::newRow("older single instance line")
        << inserted(replaced(standard, 15, value("userStartOneInstance", "FALSE")), 15,
                    value("userShowInstance", "TRUE"))
        << changed([](TUser &u) { u.userStartOneInstance = false; });
    QTest::newRow("older clicked-on-symbol line")
        << inserted(replaced(standard, 19, value("userHotkey", "3")), 19,
                    value("userClickedOnSymbol", "TRUE"))
        << changed([](TUser &u) { u.userHotkey = 3; });
    // Section lines are matched without regard to letter case.
    QTest::newRow("section line in capitals is found")
        << replaced(replaced(standard, 4, "    <LAYOUT>"), 6, value("userFormPositionLeft", "5"))
        << changed([](TUser &u) { u.userFormPositionLeft = 5; });
    // Indentation must be exact; a section line indented differently is not found, the section
    // keeps standard values and the load state becomes 4.
    QTest::newRow("section line indented by two is missing")
        << replaced(replaced(standard, 4, "  <Layout>"), 6, value("userFormPositionLeft", "5"))
        << changed([](TUser &u) { u.userInternalLoadSaveState = 4; });
    QTest::newRow("section line indented by six is missing")
        << replaced(replaced(standard, 13, "      <Configuration>"), 14,
                    value("userWindowStayOnTop", "TRUE"))
        << changed([](TUser &u) { u.userInternalLoadSaveState = 4; });
    // Removing the Fonts section line moves the last-page line from 30 to 29; the other sections
    // are still read.
    QTest::newRow("Fonts section missing, the rest read")
        << replaced(replaced(removed(standard, 21), 18, value("userClosingWithESC", "TRUE")), 29,
                    value("column1LastSelectedPage", "9"))
        << changed([](TUser &u) {
               u.userClosingWithESC = true;
               u.userColumn1.columnLastSelectedPage = 9;
               u.userInternalLoadSaveState = 4;
           });
    QTest::newRow("no Sources section means PORTABLE")
        << removed(removed(removed(removed(removed(standard, 36), 35), 34), 33), 32)
        << changed([](TUser &u) { u.userSourceModeType = SourceModeType::PORTABLE; });
    QTest::newRow("Sources with stored paths")
        << replaced(replaced(replaced(standard, 33, value("userDatabasePath", "../Data/")), 34,
                             value("userTempPath", "/var/tmp/")),
                    35, value("userSourceMode", "PORTABLE"))
        << changed([](TUser &u) {
               u.userDatabasePath = QStringLiteral("../Data/");
               u.userTempPath = QStringLiteral("/var/tmp/");
               u.userSourceModeType = SourceModeType::PORTABLE;
           });
    // Only the exact upper-case PORTABLE selects portable mode.
    QTest::newRow("storage mode in lower case is DEFAULT")
        << replaced(standard, 35, value("userSourceMode", "portable")) << TUser();
    // A line without the = "..." value mark is ignored.
    QTest::newRow("values without the value mark are standard")
        << replaced(replaced(standard, 22, "        <userFontMain> Arial </userFontMain>"), 29,
                    "        <column1LastSelectedCategory> 7")
        << TUser();
    QTest::newRow("section cut off by the end of the root")
        << (standard.mid(0, 22) << "</FolioharbourUser>") << changed([](TUser &u) {
               u.userInternalLoadSaveState = 4; // Fonts cut off, Columns missing
               u.userSourceModeType = SourceModeType::PORTABLE;
           });
    // Out-of-range column values are clamped, category 0 to 1 and page 51 to 50.
    QTest::newRow("Columns values out of range")
        << replaced(replaced(standard, 29, value("column1LastSelectedCategory", "0")), 30,
                    value("column1LastSelectedPage", "51"))
        << changed([](TUser &u) {
               u.userColumn1 = {1, 50};
           });
    // An overlong value is read as empty rather than kept.
    QTest::newRow("value of 100000 characters is empty, not a crash")
        << replaced(standard, 22, value("userFontMain", QString(100000, u'F')))
        << changed([](TUser &u) { u.userFontMain.clear(); });
}

void TstSettingsFile::reading()
{
    QFETCH(QStringList, lines);
    QFETCH(TUser, expected);
    // Raw bytes go straight to disk, bypassing writeSettingsFile.
    QVERIFY(writeBytes(settingsPath(), bytesOf(lines)));
    QCOMPARE(readSettingsFile(settingsPath(), m_host), expected);
    // Reading never waits or retries for a file that opens.
    QVERIFY(m_host.waits.isEmpty());
}

void TstSettingsFile::otherEncodingsAndLineEndsRead_data()
{
    QTest::addColumn<QByteArray>("bytes");
    TUser user;
    // Characters that the single-byte code page holds, so every row carries the same text.
    user.userFontMain = QStringLiteral("Şişli Ğ");
    const QStringList lines = settingsFileLines(user, kVersion);
    const QString crLf = joinFileLines(lines);
    const QByteArray utf16le("\xFF\xFE", 2);
    QByteArray utf16be("\xFE\xFF", 2);
    // Builds UTF-16 big-endian by hand, high byte first, after its byte order mark.
    for (const QChar c : crLf)
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + crLf.toUtf8();
    QTest::newRow("UTF-16 LE with BOM")
        << utf16le + QByteArray(reinterpret_cast<const char *>(crLf.utf16()), crLf.size() * 2);
    QTest::newRow("UTF-16 BE with BOM") << utf16be;
    QTest::newRow("LF only") << encodeWindows1254(lines.join(u'\n'));
    QTest::newRow("CR only") << encodeWindows1254(lines.join(u'\r'));
    // The explicit length of 11 keeps the NUL byte; text after it must be ignored.
    QTest::newRow("NUL after the root closing line")
        << encodeWindows1254(crLf) + QByteArray("\0<Layout>\r\n", 11);
}

void TstSettingsFile::otherEncodingsAndLineEndsRead()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(writeBytes(settingsPath(), bytes));
    TUser expected;
    expected.userFontMain = QStringLiteral("Şişli Ğ");
    QCOMPARE(readSettingsFile(settingsPath(), m_host), expected);
}

// A font name with characters outside the single-byte code page is written as UTF-8 with a byte
// order mark.
void TstSettingsFile::charactersOutsideTheCodePageAreKeptAsUtf8()
{
    TUser user;
    user.userFontMain = QStringLiteral("文泉驿 Ωmega");
    QCOMPARE(writeSettingsFile(user, settingsPath(), false, kVersion, m_host), 0);
    const QByteArray bytes = readAll(settingsPath());
    // The file starts with the UTF-8 byte order mark followed by the XML declaration.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF<?xml"));
    QCOMPARE(readSettingsFile(settingsPath(), m_host), user);
}

void TstSettingsFile::writeRemovesTheReadOnlyAttribute()
{
    // An existing file that is then made read-only.
    QVERIFY(writeBytes(settingsPath(), "old"));
    QVERIFY(setReadOnly(settingsPath(), true));
    TUser user;
    user.userHotkey = 5;
    QCOMPARE(writeSettingsFile(user, settingsPath(), false, kVersion, m_host), 0);
    // The write succeeds despite the attribute, and the new hotkey reads back.
    QCOMPARE(readSettingsFile(settingsPath(), m_host).userHotkey, 5);
}

void TstSettingsFile::writeRetries_data()
{
    // failures is how many writes m_files makes fail; errorReported is passed to
    // writeSettingsFile; waits are the pauses in milliseconds the host records.
    QTest::addColumn<int>("failures");
    QTest::addColumn<bool>("errorReported");
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("waits");
    QTest::newRow("first try") << 0 << false << 0 << QList<int>();
    // After a failed first attempt the writer waits 10 seconds and tries once more.
    QTest::newRow("second try after 10 s") << 1 << false << 0 << QList<int>{10000};
    QTest::newRow("both fail") << 2 << false << 1 << QList<int>{10000};
    // When an error was already reported, no wait is recorded and the write fails.
    QTest::newRow("reported before: no wait") << 2 << true << 1 << QList<int>();
}

void TstSettingsFile::writeRetries()
{
    QFETCH(int, failures);
    QFETCH(bool, errorReported);
    QFETCH(int, result);
    QFETCH(QList<int>, waits);
    m_files.failNextWrites(failures);
    QCOMPARE(writeSettingsFile(TUser(), settingsPath(), errorReported, kVersion, m_host), result);
    QCOMPARE(m_host.waits, waits);
    // The folder starts empty, so the file exists only after a successful write.
    QCOMPARE(QFile::exists(settingsPath()), result == 0);
}

// The file is replaced in one rename, never deleted first: whatever fails,
// the old settings (and with them the way to the notes) stay whole.
void TstSettingsFile::failedWriteKeepsTheOldFile_data()
{
    // true makes the writes fail, false lets the new file be written but makes moving it into
    // place fail.
    QTest::addColumn<bool>("failWrites");
    QTest::newRow("the new file cannot be written") << true;
    QTest::newRow("the new file cannot take the old one's place") << false;
}

void TstSettingsFile::failedWriteKeepsTheOldFile()
{
    QFETCH(bool, failWrites);
    TUser old;
    old.userSourceModeType = SourceModeType::PORTABLE;
    QCOMPARE(writeSettingsFile(old, settingsPath(), false, kVersion, m_host), 0);
    const QByteArray before = readAll(settingsPath());
    // Owner read and write only, mode 0600, so the later write can be checked to keep it.
    QVERIFY(QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner));

    // Two failures defeat both attempts.
    failWrites ? m_files.failNextWrites(2) : m_files.failNextMoves(2);
    QCOMPARE(writeSettingsFile(TUser(), settingsPath(), false, kVersion, m_host), 1);
    // The old bytes are untouched, so the old settings still read back.
    QCOMPARE(readAll(settingsPath()), before);
    QCOMPARE(readSettingsFile(settingsPath(), m_host).userSourceModeType, SourceModeType::PORTABLE);
    // No leftover temporary file stays beside the settings file.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"UserLite.xml"});

    // The next write replaces it and keeps who may read it.
    QCOMPARE(writeSettingsFile(TUser(), settingsPath(), false, kVersion, m_host), 0);
    QCOMPARE(readSettingsFile(settingsPath(), m_host).userSourceModeType, SourceModeType::DEFAULT);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(settingsPath()).constData(), &st), 0);
    // The replaced file keeps mode 0600.
    QCOMPARE(int(st.st_mode & 0777), 0600);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"UserLite.xml"});
}

void TstSettingsFile::loadReadsAWellFormedFile()
{
    TUser user;
    user.userHotkey = 33;
    user.userSourceModeType = SourceModeType::PORTABLE;
    QCOMPARE(writeSettingsFile(user, settingsPath(), false, kVersion, m_host), 0);
    // loadSettings fills m_state.user and asks nothing for a well-formed file.
    QVERIFY(loadSettings(m_state, settingsPath(), namer()));
    QCOMPARE(m_state.user, user);
    QVERIFY(m_host.errors.isEmpty() && m_host.infos.isEmpty() && m_host.questions.isEmpty());
    QVERIFY(m_host.waits.isEmpty());
    QCOMPARE(m_host.emergencyExits, 0);
}

void TstSettingsFile::loadFailures_data()
{
    // directoryInItsPlace puts a folder where the file should be; the error for that case names
    // the path and so is filled in by the test.
    QTest::addColumn<bool>("directoryInItsPlace");
    QTest::addColumn<QString>("error");
    QTest::newRow("missing") << false << settingsFileNotFoundText();
    QTest::newRow("unreadable") << true << QString();
}

void TstSettingsFile::loadFailures()
{
    QFETCH(bool, directoryInItsPlace);
    QFETCH(QString, error);
    if (directoryInItsPlace) {
        // A folder with the file's name cannot be read as a file.
        QVERIFY(QDir().mkpath(settingsPath()));
        error = fileLockedOnLoadText(settingsPath());
    }
    QVERIFY(!loadSettings(m_state, settingsPath(), namer()));
    QCOMPARE(m_host.errors, QStringList{error});
    // A failed load ends with one emergency exit and no emergency message.
    QCOMPARE(m_host.emergencyExits, 1);
    QVERIFY(!m_host.emergencyMessageRequested);
    // Unreadable: tried once more after the wait; missing: nothing to wait for.
    QCOMPARE(m_host.waits, directoryInItsPlace ? QList<int>{1000} : QList<int>());
    QVERIFY(m_host.questions.isEmpty());
}

void TstSettingsFile::loadRepairAcceptedGivesStandardValues()
{
    // Fonts missing (status 4), no Sources (PORTABLE) and values away from the standard.
    QStringList lines = removed(standardLines().mid(0, 31) << "</FolioharbourUser>", 21);
    lines = replaced(lines, 5, value("userWordWrap", "FALSE"));
    const QByteArray damaged = bytesOf(lines);
    QVERIFY(writeBytes(settingsPath(), damaged));
    // Answers the repair question with yes.
    m_host.answers = {true};

    QVERIFY(loadSettings(m_state, settingsPath(), namer()));

    // Repair replaces everything with standard values, including DEFAULT mode rather than the
    // PORTABLE that a missing Sources section would read as.
    QCOMPARE(m_state.user, TUser());
    QCOMPARE(m_state.user.userSourceModeType, SourceModeType::DEFAULT);
    // The repaired file is already written, so nothing is pending.
    QVERIFY(!m_state.settingsChanged);
    QCOMPARE(readAll(settingsPath()),
             readAll(QStringLiteral(FH_TEST_DATA_DIR "/storage/UserLite-standard.xml")));
    // The damaged file is moved, unchanged, to the temp folder under a User_{UUID}.tmp name.
    const QStringList moved = QDir(tempDirectory()).entryList(QDir::Files);
    QCOMPARE(moved.size(), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^User_\\{[0-9A-F-]{36}\\}\\.tmp$"))
                .match(moved.first())
                .hasMatch());
    QCOMPARE(readAll(tempDirectory() + u'/' + moved.first()), damaged);

    // One error, one repair question, then two infos: the filled repair template with file name
    // and reason, and where the damaged file went.
    QCOMPARE(m_host.errors, QStringList{damagedFileErrorText(settingsPath())});
    QCOMPARE(m_host.questions, QStringList{repairQuestionText("UserLite.xml")});
    QCOMPARE(m_host.infos.size(), 2);
    QCOMPARE(m_host.infos[0],
             fillTemplate(settingsRepairTemplate(), {"UserLite.xml", "XML ayrıştırma hatası"}));
    QVERIFY(m_host.infos[0].startsWith("Dosya \"UserLite.xml\" birçok ayar içerir"));
    QCOMPARE(m_host.infos[1], repairedFileMovedText(moved.first(), tempDirectory() + u'/'));
    QCOMPARE(m_host.emergencyExits, 0);
}

void TstSettingsFile::loadRepairDeclinedOffersTheFileManager()
{
    const QByteArray damaged = "<?xml?>\r\n<FolioharbourUser>\r\n";
    QVERIFY(writeBytes(settingsPath(), damaged));
    // No to the repair question, then yes to opening its folder.
    m_host.answers = {false, true};
    QVERIFY(!loadSettings(m_state, settingsPath(), namer()));
    QCOMPARE(m_host.waits, QList<int>{1000}); // the short file is read twice
    // Only the reason at the end of the info is checked.
    QCOMPARE(m_host.infos.value(0).right(23), QStringLiteral("Dosya boş veya çok kısa"));
    QCOMPARE(m_host.questions.size(), 2);
    QCOMPARE(m_host.questions[1], openDamagedFolderQuestionText());
    // The file manager is shown at the damaged file itself.
    QCOMPARE(m_host.shownInFileManager, QStringList{settingsPath()});
    QCOMPARE(m_host.emergencyExits, 1);
    QVERIFY(!m_host.emergencyMessageRequested);
    // A declined repair leaves the file as it was.
    QCOMPARE(readAll(settingsPath()), damaged);
}

void TstSettingsFile::loadRepairThatCannotMoveTheFileEnds_data()
{
    // nameFormed false makes the name source return "ERROR"; true gives a real name but makes the
    // move fail.
    QTest::addColumn<bool>("nameFormed");
    QTest::newRow("no temporary name") << false;
    QTest::newRow("move fails") << true;
}

void TstSettingsFile::loadRepairThatCannotMoveTheFileEnds()
{
    QFETCH(bool, nameFormed);
    QVERIFY(writeBytes(settingsPath(), "a\r\nb\r\nc\r\n"));
    m_host.answers = {true};
    // A name source that always fails.
    TemporaryNameSource names = [](const QString &) { return QStringLiteral("ERROR"); };
    if (nameFormed) {
        names = namer();
        m_files.failNextMoves(1);
    }
    // Repair needs the damaged file moved first; when it cannot be, the load fails.
    QVERIFY(!loadSettings(m_state, settingsPath(), names));
    QCOMPARE(m_host.emergencyExits, 1);
    QVERIFY(!m_host.emergencyMessageRequested);
    QCOMPARE(m_host.infos.size(), 1); // no "renamed" information
    QVERIFY(m_host.infos[0].endsWith("XML etiketi bulunamadı"));
    // The damaged file stays in place and nothing reaches the temp folder.
    QCOMPARE(readAll(settingsPath()), QByteArray("a\r\nb\r\nc\r\n"));
    QVERIFY(QDir(tempDirectory()).isEmpty());
}

void TstSettingsFile::saveTakesWindowPositionAndSources()
{
    m_state.settingsChanged = true;
    m_state.currentCategory = 7;
    SettingsSaveContext context;
    context.fileName = settingsPath();
    // The width 1001 and height 700 are stored against a 1920 by 1080 screen, and 64 becomes the
    // pages height.
    context.window = WindowMetrics{-10, 33, 1001, 700, 1920, 1080, 64};
    // The sources hold the stored form of the database path and PORTABLE mode.
    context.sources = SettingsSources{"../Data/", "AUTOMATIC", SourceModeType::PORTABLE};
    context.currentTabPosition = 4;
    QCOMPARE(saveSettings(m_state, context), 0);
    // A successful save clears the change flag.
    QVERIFY(!m_state.settingsChanged);

    const TUser read = readSettingsFile(settingsPath(), m_host);
    QCOMPARE(read.userFormPositionLeft, -10);
    QCOMPARE(read.userFormPositionTop, 33);
    QCOMPARE(read.userZoomWindowHorizontal, 5213); // 1001 * 10000 / 1920, truncated
    // 700 * 10000 / 1080 is 6481.48, truncated to 6481.
    QCOMPARE(read.userZoomWindowVertical, 6481);
    QCOMPARE(read.userZoomPagesHeight, 64);
    QCOMPARE(read.userColumn1.columnLastSelectedCategory, 7);
    // Tab position 4 is written as page 5.
    QCOMPARE(read.userColumn1.columnLastSelectedPage, 5);
    QCOMPARE(read.userDatabasePath, QStringLiteral("../Data/"));
    QCOMPARE(read.userSourceModeType, SourceModeType::PORTABLE);
    // The record keeps its own paths; only the file carries the stored form.
    QCOMPARE(m_state.user.userDatabasePath, QStringLiteral("AUTOMATIC"));
}

void TstSettingsFile::saveOnlyWhenChanged()
{
    SettingsSaveContext context;
    context.fileName = settingsPath();
    // With settingsChanged false nothing is written, yet the result is success.
    QCOMPARE(saveSettings(m_state, context), 0);
    QVERIFY(!QFile::exists(settingsPath()));
    m_state.user.userHotkey = 40;
    // resetSettings restores standard values and writes them regardless of the change flag.
    QCOMPARE(resetSettings(m_state, context), 0);
    // 12 is the standard hotkey.
    QCOMPARE(m_state.user.userHotkey, 12);
    QCOMPARE(readAll(settingsPath()),
             readAll(QStringLiteral(FH_TEST_DATA_DIR "/storage/UserLite-standard.xml")));
}

void TstSettingsFile::saveFailureIsAskedOnceThenQuiet()
{
    SettingsSaveContext context;
    context.fileName = settingsPath();
    m_state.settingsChanged = true;
    // Both write attempts fail.
    m_files.failNextWrites(2);
    // The retry question is answered no.
    m_host.answers = {false};
    QCOMPARE(saveSettings(m_state, context), 1);
    QCOMPARE(m_host.questions, QStringList{saveRetryQuestionText(settingsPath())});
    QCOMPARE(m_host.waits, QList<int>{10000});
    QVERIFY(m_state.saveErrorReported);
    QVERIFY(!m_state.settingsChanged);
    // The failure is recorded: the error flag is set, the change flag cleared and the load/save
    // state set to 1.
    QCOMPARE(m_state.user.userInternalLoadSaveState, 1);

    // A second failure in the same run neither waits nor asks.
    m_state.settingsChanged = true;
    m_files.failNextWrites(2);
    QCOMPARE(saveSettings(m_state, context), 1);
    QCOMPARE(m_host.questions.size(), 1);
    QCOMPARE(m_host.waits.size(), 1);

    // A success ends the quiet time.
    m_state.settingsChanged = true;
    QCOMPARE(saveSettings(m_state, context), 0);
    QVERIFY(!m_state.saveErrorReported);
    QCOMPARE(m_state.user.userInternalLoadSaveState, 0);
}

// After two failed attempts a yes to the retry question writes once more, now with no failures
// left.
void TstSettingsFile::saveRetryAnsweredYesWrites()
{
    SettingsSaveContext context;
    context.fileName = settingsPath();
    m_state.settingsChanged = true;
    m_files.failNextWrites(2);
    m_host.answers = {true};
    QCOMPARE(saveSettings(m_state, context), 0);
    QVERIFY(QFile::exists(settingsPath()));
    QCOMPARE(m_host.questions.size(), 1);
    QCOMPARE(m_host.waits, QList<int>{10000});
    // Success clears the error flag.
    QVERIFY(!m_state.saveErrorReported);
}

void TstSettingsFile::saveRefusesAPathThatWouldNotReadBack()
{
    QVERIFY(writeBytes(settingsPath(), "previous"));
    // A 302-character absolute path.
    const QString longPath = u'/' + QString(300, u'd') + u'/';
    SettingsSaveContext context;
    context.fileName = settingsPath();
    context.sources = SettingsSources{longPath, "AUTOMATIC", SourceModeType::DEFAULT};
    m_state.settingsChanged = true;
    // The save is refused before writing: one error and no retry question.
    QCOMPARE(saveSettings(m_state, context), 1);
    QCOMPARE(m_host.errors, QStringList{settingsValueNotStorableText(longPath)});
    QVERIFY(m_host.questions.isEmpty());
    QCOMPARE(readAll(settingsPath()), QByteArray("previous"));
    // writeSettingsFile itself also refuses an overlong temp path and leaves the old bytes.
    QCOMPARE(writeSettingsFile(changed([&](TUser &u) { u.userTempPath = longPath; }),
                               settingsPath(), false, kVersion, m_host),
             1);
    QCOMPARE(readAll(settingsPath()), QByteArray("previous"));
}

// Runs the tests with a QCoreApplication, no GUI.
QTEST_GUILESS_MAIN(TstSettingsFile)
#include "tst_settingsfile.moc"
