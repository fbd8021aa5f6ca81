// Two computers on one shared folder: two running copies, each with its own
// settings, whose notes lie in one folder that each sees through its own
// client. Where sshd and sshfs are at hand the clients are two real sshfs
// mounts with default options (each caches attributes); everywhere a stand-in
// client answers attribute queries from a cache that only its own changes
// refresh. Scripted turns first, then random interleavings of edits, saves,
// category switches and exits, checking after every save that no confirmed
// save is lost and that the two copies never both hold a category.
//
// FH_SHARED_ROUNDS sets the number of random rounds (200 by default).
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "ProgramRun.h"
#include "app/ExitController.h"
#include "common/CachingClients.h"
#include "common/SshfsShare.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryModel.h"
#include "persistence/PersistenceTexts.h"
#include "rtf/RtfReader.h"
#include "storage/DurableFile.h"
#include "storage/FileNames.h"
#include "storage/LockFile.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"

#include <array>
#include <memory>

using namespace fh;
using namespace fh::test;

namespace {

// The walk switches among the first categories only, so that the two copies
// meet often.
constexpr int kWalkedCategories = 3;

// Every field of a category file as plain text, one after the other.
QString notesIn(const QString &categoryFile)
{
    QFile file(categoryFile);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const CategoryReadResult read = readCategoryBytes(file.readAll());
    QString notes;
    for (const CategoryPage &page : read.category.pages) {
        for (const CategoryField &field : page.fields) {
            QTextDocument document;
            if (!field.empty && !field.rtf.isEmpty())
                readRtf(field.rtf, &document);
            notes += document.toPlainText() + u'\n';
        }
    }
    return notes;
}

// One folder as two computers see it: two sshfs mounts, or one local folder
// behind the stand-in clients.
class SharedFolder
{
public:
    static std::unique_ptr<SharedFolder> overSshfs(QString *whyNot)
    {
        std::unique_ptr<SharedFolder> folder(new SharedFolder);
        folder->m_share = SshfsShare::create(whyNot);
        return folder->m_share ? std::move(folder) : nullptr;
    }
    static std::unique_ptr<SharedFolder> withStandIn()
    {
        std::unique_ptr<SharedFolder> folder(new SharedFolder);
        folder->m_clients = std::make_unique<CachingClients>();
        return folder;
    }

    QString server() const
    {
        return (m_share ? m_share->server() : m_local.path() + u'/') + QStringLiteral("notes/");
    }
    QString database(int computer) const
    {
        return m_share ? m_share->mount(computer) + QStringLiteral("notes/") : server();
    }
    void actAs(int computer)
    {
        if (m_clients)
            m_clients->actAs(computer);
    }

private:
    SharedFolder() = default;
    std::unique_ptr<SshfsShare> m_share;
    std::unique_ptr<CachingClients> m_clients;
    QTemporaryDir m_local;
};

// One computer: a copy of the program with its own settings, its notes in
// the shared folder as this computer mounts it.
class Computer
{
public:
    Computer(SharedFolder &folder, int number) : m_folder(folder), m_number(number) {}

    bool running() const { return m_run != nullptr; }
    MainWindow &window() { return m_run->window; }
    ScriptedHost &host() { return m_run->host; }
    int category() const { return m_run->window.state().currentCategory; }
    bool holdsTurn() const { return m_run && m_run->window.state().categoryChanged; }
    QString name() const { return m_number == 0 ? QStringLiteral("A") : QStringLiteral("B"); }

    bool start()
    {
        m_folder.actAs(m_number);
        m_run = std::make_unique<ProgramRun>(programFolders(m_root));
        const QString database = m_folder.database(m_number);
        m_run->startup.setWelcomeDialog([database](WelcomeStorage &storage) {
            storage.createDirectory(database);
            const WelcomeDirectories d = storage.candidates();
            storage.createDirectory(d.defaultSettings);
            storage.applyChoice(false, d.defaultSettings, database);
            return true;
        });
        if (!m_run->start())
            return false;
        m_run->window.resize(1000, 700);
        return activate();
    }

    bool activate()
    {
        m_folder.actAs(m_number);
        MainWindow &w = window();
        if (!w.isVisible() || w.isMinimized())
            w.showNormal();
        w.activateWindow();
        return QTest::qWaitForWindowActive(&w, 2000);
    }

    // The text of field 1 of the page shown.
    QString fieldText()
    {
        PageTextField *field = window().pageArea().elements().findTextField(1, 1);
        if (!field)
            return QString();
        field->ensureContent();
        return field->toPlainText();
    }

    // Types at the end of field 1 as a user does: a click into it, Ctrl+End,
    // the keys.
    bool type(const QString &text)
    {
        if (!activate())
            return false;
        PageTextField *field = window().pageArea().elements().findTextField(1, 1);
        if (!field)
            return false;
        QTest::mouseClick(field->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(6, 6));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
        for (const QChar c : text) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClicks(focus ? focus : field, QString(c));
        }
        return true;
    }

    // Empties the title line of the page shown: a click, Ctrl+A, Delete.
    bool clearTitle()
    {
        if (!activate())
            return false;
        PageLineEdit *title = window().pageArea().elements().findTitleLine(1);
        if (!title)
            return false;
        QTest::mouseClick(title, Qt::LeftButton, Qt::NoModifier, QPoint(4, title->height() / 2));
        QTest::keyClick(title, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(title, Qt::Key_Delete);
        return title->text().isEmpty();
    }

    bool save()
    {
        if (!activate())
            return false;
        QTest::keyClick(&window(), Qt::Key_S, Qt::ControlModifier);
        return true;
    }

    bool switchTo(int category)
    {
        if (!activate())
            return false;
        QTest::mouseClick(test::parts(window()).categoryColumn().button(category), Qt::LeftButton,
                          Qt::NoModifier, QPoint(10, 10));
        return true;
    }

    void exit()
    {
        m_folder.actAs(m_number);
        window().exitController().exitFolioharbour();
        m_run.reset();
    }

private:
    SharedFolder &m_folder;
    int m_number;
    QTemporaryDir m_root;
    std::unique_ptr<ProgramRun> m_run;
};

// What the user knows: the notes each copy typed and has not saved yet, and
// those saved, which must stay in the category file from then on.
struct Expected
{
    std::array<QStringList, kWalkedCategories + 1> confirmed;
    std::array<std::array<QStringList, kWalkedCategories + 1>, 2> pending;
};

} // namespace

class TestSharedFolder : public QObject
{
    Q_OBJECT

    std::unique_ptr<SharedFolder> m_folder;
    std::unique_ptr<Computer> m_computers[2];
    Expected m_expected;
    QStringList m_log;

    Computer &computer(int number) { return *m_computers[number]; }
    QString categoryFile(int category) const
    {
        return m_folder->server() + getCategoryFileName(category);
    }

    void makeFolder(bool sshfs)
    {
        m_computers[0].reset();
        m_computers[1].reset();
        m_folder.reset();
        m_expected = {};
        m_log.clear();
        if (sshfs) {
            QString whyNot;
            m_folder = SharedFolder::overSshfs(&whyNot);
            if (!m_folder)
                QSKIP(qPrintable(QStringLiteral("two sshfs mounts are not possible here: ") +
                                 whyNot));
        } else {
            m_folder = SharedFolder::withStandIn();
        }
        for (int c = 0; c < 2; ++c)
            m_computers[c] = std::make_unique<Computer>(*m_folder, c);
    }

    // Every note a save confirmed is in the category file on the server.
    QStringList lostNotes(int category) const
    {
        const QString notes = notesIn(categoryFile(category));
        QStringList lost;
        for (const QString &note : m_expected.confirmed.at(size_t(category))) {
            if (!notes.contains(note))
                lost << note;
        }
        return lost;
    }

    // A save of the computer's category happened: what it typed there is
    // confirmed, and the file holds every confirmed note.
    bool confirmSave(int number, int category)
    {
        QStringList &pending = m_expected.pending[size_t(number)][size_t(category)];
        m_expected.confirmed[size_t(category)] << pending;
        pending.clear();
        const QStringList lost = lostNotes(category);
        if (lost.isEmpty())
            return true;
        qWarning("%s", qPrintable(m_log.join(u'\n')));
        qWarning("category %d lost %s", category, qPrintable(lost.join(u' ')));
        return false;
    }

    bool nothingUnexpected(int number)
    {
        ScriptedHost &host = computer(number).host();
        if (host.errors.isEmpty() && host.questions.isEmpty())
            return true;
        qWarning("%s", qPrintable(m_log.join(u'\n')));
        qWarning("unexpected message: %s", qPrintable((host.errors + host.questions).join(u'\n')));
        return false;
    }

    // One step of a walk; false on a fault (reported with the steps so far).
    bool step(QRandomGenerator &random, int &noteNumber)
    {
        const int number = int(random.bounded(2));
        Computer &me = computer(number);
        Computer &other = computer(1 - number);
        if (!me.running()) {
            m_log << me.name() + QStringLiteral(": start");
            return me.start() && nothingUnexpected(number);
        }
        const int category = me.category();
        const int action = int(random.bounded(10));
        if (action < 5) {
            const QString note = QStringLiteral("X%1%2Y").arg(me.name()).arg(++noteNumber);
            m_log << me.name() +
                         QStringLiteral(": type %1 into category %2").arg(note).arg(category);
            const bool otherHolds =
                other.running() && other.category() == category && other.holdsTurn();
            if (!me.type(QStringLiteral(" ") + note))
                return false;
            const bool typed = me.fieldText().contains(note);
            if (typed) {
                m_expected.pending[size_t(number)][size_t(category)] << note;
                // The copy took the turn and shows every confirmed note.
                for (const QString &confirmed : m_expected.confirmed.at(size_t(category))) {
                    if (!me.fieldText().contains(confirmed)) {
                        qWarning("%s", qPrintable(m_log.join(u'\n')));
                        qWarning("the window does not show %s", qPrintable(confirmed));
                        return false;
                    }
                }
            }
            if (typed == otherHolds || (typed && !me.holdsTurn())) {
                qWarning("%s", qPrintable(m_log.join(u'\n')));
                qWarning(typed ? "both copies hold the category"
                               : "refused while nobody holds the category");
                return false;
            }
            // Refused: the box names the holder, once a key.
            if (!typed) {
                const QString held = persistenceTexts::categoryHeldBy(
                    LockFile::holder(categoryFile(category)).value_or(LockOwner()));
                for (const QString &question : me.host().questions) {
                    if (question != held) {
                        qWarning("%s", qPrintable(m_log.join(u'\n')));
                        qWarning("refused with %s", qPrintable(question));
                        return false;
                    }
                }
                me.host().questions.clear();
            }
            return nothingUnexpected(number);
        }
        if (action < 7) {
            m_log << me.name() + QStringLiteral(": Ctrl+S in category %1").arg(category);
            return me.save() && nothingUnexpected(number) && confirmSave(number, category);
        }
        if (action < 9) {
            const int target = 1 + int(random.bounded(kWalkedCategories));
            m_log << me.name() + QStringLiteral(": click category %1").arg(target);
            if (!me.switchTo(target) || !nothingUnexpected(number))
                return false;
            return target == category || confirmSave(number, category);
        }
        m_log << me.name() + QStringLiteral(": exit");
        me.exit();
        return confirmSave(number, category);
    }

private slots:
    void init()
    {
        QFETCH(bool, sshfs);
        makeFolder(sshfs);
    }

    void cleanup()
    {
        for (auto &c : m_computers) {
            if (c && c->running())
                c->exit();
            c.reset();
        }
        m_folder.reset();
    }

    void turnsHold_data()
    {
        QTest::addColumn<bool>("sshfs");
        QTest::newRow("stand-in client") << false;
        QTest::newRow("two sshfs mounts") << true;
    }

    void turnsHold()
    {
        Computer &a = computer(0);
        Computer &b = computer(1);
        QVERIFY(a.start());
        QVERIFY(b.start());
        QCOMPARE(a.category(), 1);
        QCOMPARE(b.category(), 1);
        const QString file = categoryFile(1);

        // A edits and holds the category.
        QVERIFY(a.type(QStringLiteral(" XA1Y")));
        QVERIFY(a.holdsTurn());
        const std::optional<LockOwner> holder = LockFile::holder(file);
        QVERIFY(holder);
        // B edits a moment later: refused, with A named.
        QVERIFY(b.type(QStringLiteral(" XB1Y")));
        QVERIFY(!b.holdsTurn());
        QVERIFY(!b.fieldText().contains(QStringLiteral("XB1Y")));
        QVERIFY(!b.host().questions.isEmpty());
        QCOMPARE(b.host().questions.constFirst(), persistenceTexts::categoryHeldBy(*holder));
        b.host().questions.clear();

        // A saves; B's next edit reloads A's text first.
        QVERIFY(a.save());
        QVERIFY(!a.holdsTurn());
        QVERIFY(notesIn(file).contains(QStringLiteral("XA1Y")));
        QVERIFY(!LockFile::holder(file));
        QVERIFY(b.type(QStringLiteral(" XB2Y")));
        QVERIFY(b.holdsTurn());
        QVERIFY(b.fieldText().contains(QStringLiteral("XA1Y")));
        QVERIFY(b.fieldText().contains(QStringLiteral("XB2Y")));

        // B saves; A's next edit reloads B's text.
        QVERIFY(b.save());
        QVERIFY(!b.holdsTurn());
        QVERIFY(a.type(QStringLiteral(" XA2Y")));
        QVERIFY(a.holdsTurn());
        QVERIFY(a.fieldText().contains(QStringLiteral("XB2Y")));

        // Both exit; every confirmed save is in the file, no lock is left.
        a.exit();
        b.exit();
        const QString notes = notesIn(file);
        for (const char *note : {"XA1Y", "XB2Y", "XA2Y"})
            QVERIFY2(notes.contains(QLatin1String(note)), note);
        QVERIFY(!notes.contains(QStringLiteral("XB1Y")));
        QVERIFY(!QFile::exists(lockFileName(file)));
    }

    // A second computer's first start fills an empty welcome page only in
    // its turn: here the first computer holds the category.
    void firstStartLeavesAHeldCategoryAlone_data() { turnsHold_data(); }

    void firstStartLeavesAHeldCategoryAlone()
    {
        Computer &a = computer(0);
        Computer &b = computer(1);
        QVERIFY(a.start());
        QVERIFY(a.clearTitle());
        QVERIFY(a.save());
        QVERIFY(a.type(QStringLiteral(" XA1Y")));
        QVERIFY(a.holdsTurn());
        const QByteArray before = readFileFresh(categoryFile(1)).value_or(QByteArray());

        QVERIFY(b.start());
        QVERIFY(!b.holdsTurn());
        QCOMPARE(readFileFresh(categoryFile(1)).value_or(QByteArray()), before);
        QCOMPARE(b.host().questions.size(), 1);
        b.host().questions.clear();

        // A's change is what the file gets.
        QVERIFY(a.save());
        const CategoryReadResult saved = readCategoryBytes(*readFileFresh(categoryFile(1)));
        QCOMPARE(saved.category.pages.value(0).titleText, QString());
        QVERIFY(notesIn(categoryFile(1)).contains(QStringLiteral("XA1Y")));
    }

    void randomInterleavings_data()
    {
        QTest::addColumn<bool>("sshfs");
        QTest::newRow("stand-in client") << false;
        QTest::newRow("two sshfs mounts") << true;
    }

    void randomInterleavings()
    {
        const int rounds = qEnvironmentVariableIsSet("FH_SHARED_ROUNDS")
                               ? qEnvironmentVariableIntValue("FH_SHARED_ROUNDS")
                               : 200;
        QRandomGenerator random(28);
        int noteNumber = 0;
        for (int round = 1; round <= rounds; ++round) {
            m_log << QStringLiteral("round %1").arg(round);
            for (int s = 0; s < 8; ++s)
                QVERIFY2(step(random, noteNumber), qPrintable(m_log.constLast()));
            // Both end the round: all they typed is saved.
            if (round % 20 == 0) {
                for (int c = 0; c < 2; ++c) {
                    if (computer(c).running()) {
                        const int category = computer(c).category();
                        m_log << computer(c).name() + QStringLiteral(": exit");
                        computer(c).exit();
                        QVERIFY(confirmSave(c, category));
                    }
                }
                for (int category = 1; category <= kWalkedCategories; ++category) {
                    QVERIFY2(lostNotes(category).isEmpty(), qPrintable(m_log.join(u'\n')));
                    QVERIFY(!QFile::exists(lockFileName(categoryFile(category))));
                }
                m_log.clear();
            }
        }
        qInfo("%d rounds of 8 steps, %d notes typed", rounds, noteNumber);
    }
};

QTEST_MAIN(TestSharedFolder)
#include "tst_sharedfolder.moc"
