// The program used as a user uses it: many actions in a row through the real
// window on real folders, in random order, with a model of the notes beside
// it. After every action the window shows what the model says; after every
// save the files hold it. A mismatch prints the seed and the last actions.
//
// FH_RANDOM_SEED and FH_RANDOM_STEPS run one long walk instead of the fixed
// seeds (FH_RANDOM_MINUTES bounds it by time); the fixed rows replay walks
// that once lost notes.
#include <QElapsedTimer>
#include <QtTest>
#include <cstdio>

#include "randomuse/RandomUse.h"

using fh::test::RandomUse;

class TestRandomUse : public QObject
{
    Q_OBJECT

public:
    // A walk bounded by time runs in one test function: QtTest's watchdog,
    // which reads its limit when the tests begin, must outlast it.
    TestRandomUse()
    {
        const int minutes = qEnvironmentVariableIntValue("FH_RANDOM_MINUTES");
        if (minutes > 0 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((minutes + 10) * 60000));
    }

private slots:
    void initTestCase();
    void fixedRows_data();
    void fixedRows();
    void randomWalk_data();
    void randomWalk();
    void longWalk();
};

namespace {

// A fixed row: actions that once lost notes or did what no key says, each
// followed by the checks of the walk.
struct Row
{
    const char *name;
    bool (*play)(RandomUse &u);
};

#define STEP(action)                                                                               \
    do {                                                                                           \
        u.action;                                                                                  \
        if (!u.verify())                                                                           \
            return false;                                                                          \
    } while (false)

const QString kNote = QStringLiteral("kaybolmasın şimdi ");

const Row kRows[] = {
    // The category switched to holds notes, so that its load fills pages.
    {"a page moved to the front, then a click on another category",
     [](RandomUse &u) {
         STEP(clickCategory(2));
         STEP(typeInField(1, QStringLiteral("ikinci ")));
         STEP(clickCategory(1));
         STEP(insertPage(false));
         STEP(movePageByKey(false));
         STEP(clickCategory(2));
         STEP(typeInField(1, kNote));
         STEP(save());
         return true;
     }},
    {"a tab dragged to the front, then Ctrl+Down",
     [](RandomUse &u) {
         STEP(clickCategory(2));
         STEP(typeInField(1, QStringLiteral("ikinci ")));
         STEP(clickCategory(1));
         STEP(insertPage(false));
         STEP(dragTab(1, 0));
         STEP(ctrlArrowCategory(true));
         STEP(typeInField(2, kNote));
         STEP(save());
         return true;
     }},
    {"the first page deleted, then another category",
     [](RandomUse &u) {
         STEP(clickCategory(3));
         STEP(typeInField(1, QStringLiteral("üçüncü ")));
         STEP(clickCategory(2));
         STEP(insertPage(false));
         STEP(clickTab(0));
         STEP(deletePage(true));
         STEP(clickCategory(3));
         STEP(typeInField(1, kNote));
         STEP(save());
         return true;
     }},
    {"Enter on an empty line starts a line",
     [](RandomUse &u) {
         STEP(clickCategory(2));
         STEP(newLineInField(1));
         STEP(typeInField(1, kNote));
         STEP(save());
         return true;
     }},
    {"a double click on the category renames it",
     [](RandomUse &u) {
         STEP(renameCategory(QStringLiteral("Alışveriş"), true, true));
         STEP(save());
         return true;
     }},
    {"Escape ends a page rename with the old name",
     [](RandomUse &u) {
         STEP(renamePage(QStringLiteral("Yeni ad"), false, false));
         STEP(typeInField(2, kNote));
         STEP(save());
         return true;
     }},
    {"Alt+Right moves one tab when the tab bar has the focus",
     [](RandomUse &u) {
         STEP(insertPage(false));
         STEP(insertPage(false));
         STEP(clickTab(0));
         STEP(chooseDesign(0, 3, false));
         STEP(altArrowTab(true));
         STEP(altArrowTab(true));
         STEP(typeInField(1, kNote));
         return true;
     }},
    {"bold over an empty last line reaches what is typed there",
     [](RandomUse &u) {
         STEP(typeInField(2, QStringLiteral("kalın ")));
         STEP(newLineInField(2));
         STEP(boldField(2));
         STEP(typeInField(2, kNote));
         STEP(save());
         return true;
     }},
    {"a headline design asks before a heading is lost",
     [](RandomUse &u) {
         STEP(chooseDesign(14, 1, true));
         STEP(chooseDesign(4, 0, false));
         STEP(chooseDesign(4, 0, true));
         STEP(save());
         STEP(restart());
         return true;
     }},
};

#undef STEP

} // namespace

namespace {

QtMessageHandler g_testHandler = nullptr;

// The offscreen platform says at every window change that it cannot raise or
// size windows; in a walk of thousands of steps that would be all the log
// holds.
void withoutPlatformNotes(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (text.startsWith(QLatin1String("This plugin does not support")))
        return;
    g_testHandler(type, context, text);
}

void printReport(const RandomUse &walk)
{
    std::fprintf(stderr, "%s\n", qPrintable(walk.report()));
}

} // namespace

void TestRandomUse::initTestCase()
{
    g_testHandler = qInstallMessageHandler(withoutPlatformNotes);
}

void TestRandomUse::fixedRows_data()
{
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(kRows)); ++row)
        QTest::addRow("%s", kRows[row].name) << row;
}

void TestRandomUse::fixedRows()
{
    QFETCH(int, row);
    RandomUse walk(0);
    const bool ok = walk.start() && kRows[row].play(walk);
    if (!ok)
        printReport(walk);
    QVERIFY2(ok, "the notes differ from the model (the report is above)");
}

void TestRandomUse::randomWalk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    for (const quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
        QTest::addRow("seed %u", seed) << seed << 1500;
}

void TestRandomUse::randomWalk()
{
    if (qEnvironmentVariableIsSet("FH_RANDOM_SEED"))
        QSKIP("a long walk was asked for");
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    RandomUse walk(seed);
    const bool ok = walk.start() && walk.run(steps);
    if (!ok)
        printReport(walk);
    QVERIFY2(ok, "the notes differ from the model (the report is above)");
}

void TestRandomUse::longWalk()
{
    if (!qEnvironmentVariableIsSet("FH_RANDOM_SEED"))
        QSKIP("set FH_RANDOM_SEED (and FH_RANDOM_STEPS or FH_RANDOM_MINUTES) for a long walk");
    quint32 seed = qEnvironmentVariableIntValue("FH_RANDOM_SEED");
    const int steps = qEnvironmentVariableIsSet("FH_RANDOM_STEPS")
                          ? qEnvironmentVariableIntValue("FH_RANDOM_STEPS")
                          : 1000;
    const qint64 minutes = qEnvironmentVariableIntValue("FH_RANDOM_MINUTES");
    QElapsedTimer clock;
    clock.start();
    int walks = 0;
    qint64 total = 0;
    // One walk per seed; with a time bound, seed after seed until it is up.
    do {
        RandomUse walk(seed);
        const bool ok = walk.start() && walk.run(steps);
        total += walk.stepsRun();
        ++walks;
        if (!ok)
            printReport(walk);
        QVERIFY2(ok, "the notes differ from the model (the report is above)");
        ++seed;
    } while (minutes > 0 && clock.elapsed() < minutes * 60000);
    qInfo("%d walk(s), %lld steps in %lld s, no fault", walks, total, clock.elapsed() / 1000);
}

QTEST_MAIN(TestRandomUse)
#include "tst_randomuse.moc"
