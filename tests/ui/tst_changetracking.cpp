/*
 * Checks TextFieldController, which watches the QTextEdit and QLineEdit elements attached to it,
 * asks the lock service before the first change of a category and routes pastes. The fake text
 * field window supplies the loading, font-applying and page-count flags the controller reads, and
 * it records the calls the controller makes back to the window. The lock callback set in init
 * counts lock requests and marks the category changed only when the lock is granted. Each test
 * attaches fresh elements to a new window and controller, so no focus, lock or clipboard result
 * depends on another test.
 */
#include "common/FakeLocks.h"
#include "common/FakeTextFieldWindow.h"
#include "common/RecordingOpener.h"
#include "common/ScriptedHost.h"

#include "pages/PageTextField.h"
#include "persistence/transfer/ClipboardFormat.h"
#include "rtf/RtfFormats.h"
#include "storage/AppState.h"
#include "ui/text/TextFieldController.h"
#include "ui/text/TextFieldTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

#include <stdexcept>

using namespace fh;

class TestChangeTracking : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstChangeLocks();
    void guardsIgnoreChanges_data();
    void guardsIgnoreChanges();
    void attachingAFilledFieldIsNoChange();
    void readingStoredTextIsNoEdit();
    void fullFieldIsReported();
    void lockFaultIsReportedOnce();
    void rememberedFocus();
    void pasteRoutes_data();
    void pasteRoutes();
    void pasteTextOnlyIntoField();
    void pasteTextOnlyIntoLine();
    void pasteTextOnlyRefusedLock();
    void editingProtectedTextClearsProtection();
    void keysAndPressesOfElements();

private:
    QTextEdit *addField(const QString &name);
    QLineEdit *addLine(const QString &name);

    // Collects the error messages the controller reports; tests compare this list to the expected
    // messages.
    test::ScriptedHost m_host;
    AppState m_state;
    test::FakeTextFieldWindow m_fake;
    // Number of times the controller asked to lock the category.
    int m_lockCalls = 0;
    // Whether the lock callback grants the lock; tests set it to false to simulate a refusal.
    bool m_allowLock = true;
    test::RecordingOpener m_opener;
    std::unique_ptr<QWidget> m_window;
    test::FakeLocks m_locks;
    // Built last in init, after the fakes and state it refers to are set up.
    std::unique_ptr<TextFieldController> m_controller;
};

void TestChangeTracking::init()
{
    m_host = test::ScriptedHost();
    m_state = AppState();
    m_state.host = &m_host;
    // The lock fake is bound to the fresh state of this test.
    m_locks = test::FakeLocks(&m_state);
    m_lockCalls = 0;
    m_allowLock = true;
    m_fake = test::FakeTextFieldWindow();
    // The size text-only pastes must use; pasteTextOnlyIntoField checks for 11 points.
    m_fake.fontSize = 11;
    m_state.user.userFontMain = QStringLiteral("Liberation Sans");
    // A granted lock sets categoryChanged, as the real lock does; a refused one leaves it false.
    m_locks.onLockCategory = [this] {
        ++m_lockCalls;
        if (m_allowLock)
            m_state.categoryChanged = true;
        return m_allowLock;
    };
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 300);
    m_controller = std::make_unique<TextFieldController>(m_state, m_locks, m_fake, m_window.get());
}

void TestChangeTracking::cleanup()
{
    // The controller goes before the window, which owns every attached element.
    m_controller.reset();
    m_window.reset();
}

QTextEdit *TestChangeTracking::addField(const QString &name)
{
    auto *field = new QTextEdit(m_window.get());
    field->setObjectName(name);
    field->setGeometry(0, 0, 300, 100);
    // The element is attached after its object name and geometry are set.
    m_controller->attach(field);
    return field;
}

QLineEdit *TestChangeTracking::addLine(const QString &name)
{
    auto *line = new QLineEdit(m_window.get());
    line->setObjectName(name);
    line->setGeometry(0, 120, 300, 20);
    m_controller->attach(line);
    return line;
}

void TestChangeTracking::firstChangeLocks()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    field->insertPlainText(QStringLiteral("a"));
    // The first change asks for the lock once and marks the category changed.
    QCOMPARE(m_lockCalls, 1);
    QVERIFY(m_state.categoryChanged);
    field->insertPlainText(QStringLiteral("b"));
    line->setText(QStringLiteral("x"));
    // With the category already marked changed, later edits in fields and lines do not ask again.
    QCOMPARE(m_lockCalls, 1);

    // A refused lock is asked again on the next change.
    m_state.categoryChanged = false;
    m_allowLock = false;
    line->setText(QStringLiteral("y"));
    line->setText(QStringLiteral("z"));
    // Two refused changes bring the count from 1 to 3, and a refusal reports no error.
    QCOMPARE(m_lockCalls, 3);
    QVERIFY(m_host.errors.isEmpty());
}

void TestChangeTracking::guardsIgnoreChanges_data()
{
    QTest::addColumn<int>("guard");
    QTest::newRow("loading a category") << 0;
    QTest::newRow("applying fonts") << 1;
    QTest::newRow("starting") << 2;
}

void TestChangeTracking::guardsIgnoreChanges()
{
    QFETCH(int, guard);
    // Exactly one guard is set per row; with any of them on, setting text is not a change.
    m_fake.loading = guard == 0;
    m_fake.fontsBeingApplied = guard == 1;
    m_state.starting = guard == 2;
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    field->setPlainText(QStringLiteral("loaded text"));
    QCOMPARE(m_lockCalls, 0);
    QVERIFY(!m_state.categoryChanged);
}

void TestChangeTracking::attachingAFilledFieldIsNoChange()
{
    auto *field = new QTextEdit(m_window.get());
    // Text with web addresses, attached after it is filled; neither attaching nor showing it may
    // count as a change.
    field->setPlainText(QStringLiteral("see www.example.com and http://x.org"));
    m_controller->attach(field);
    m_window->show();
    QCoreApplication::processEvents();
    QCOMPARE(m_lockCalls, 0);
    field->insertPlainText(QStringLiteral("typed "));
    // A real edit after that still asks for the lock.
    QCOMPARE(m_lockCalls, 1);
}

// A loaded field reads its stored text when it is first shown, long after
// the load: neither a change nor an edit of its protected text.
void TestChangeTracking::readingStoredTextIsNoEdit()
{
    auto *field = new PageTextField(m_window.get());
    field->setGeometry(0, 0, 300, 100);
    m_controller->attach(field);
    // The stored text is kept unread while the field is hidden; the part marked \protect ends up
    // protected.
    field->deferContent("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n"
                        "\\pard\\f0\\fs20 free {\\protect guarded} www.example.com\\par\r\n}\r\n");
    QVERIFY(field->toPlainText().isEmpty());
    m_window->show();
    QCoreApplication::processEvents();
    // Showing the field and processing events reads the stored text into the document.
    QCOMPARE(field->toPlainText(), QStringLiteral("free guarded www.example.com"));
    QCOMPARE(m_lockCalls, 0);
    QVERIFY(!m_state.categoryChanged);
    QTextCursor probe(field->document());
    // Position 8 lies inside "guarded", which starts at position 5.
    probe.setPosition(8);
    QVERIFY(probe.charFormat().boolProperty(RtfProtectedProperty));

    // A real edit after the read still asks for the lock once.
    field->textCursor().insertText(QStringLiteral("typed "));
    QCOMPARE(m_lockCalls, 1);
}

void TestChangeTracking::fullFieldIsReported()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    m_controller->changeTracking().setTextFieldMaxLength(5);
    field->setPlainText(QStringLiteral("1234"));
    QVERIFY(m_host.errors.isEmpty());
    // Text of length 5 reaches the maximum set above, so the full-field message is reported.
    field->setPlainText(QStringLiteral("12345"));
    QCOMPARE(m_host.errors, QStringList{textfieldtexts::fieldFull()});
    // Lines have no maximum length.
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    line->setText(QString(300, u'x'));
    QCOMPARE(m_host.errors.size(), 1);
}

void TestChangeTracking::lockFaultIsReportedOnce()
{
    // The lock throws on every call; the controller must catch it and report it.
    m_locks.onLockCategory = []() -> bool { throw std::runtime_error("control fault"); };
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    field->insertPlainText(QStringLiteral("a"));
    field->insertPlainText(QStringLiteral("b"));
    // Two changes, but the message appears only once.
    QCOMPARE(m_host.errors, QStringList{textfieldtexts::richEditLimitReached()});
}

void TestChangeTracking::rememberedFocus()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    m_window->show();
    // Focus events arrive only once the window is exposed and active.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->activateWindow();
    field->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(m_controller->focus().currentTextField(), field);
    QVERIFY(!m_controller->focus().currentLine());
    line->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(m_controller->focus().currentLine(), line);
    QVERIFY(!m_controller->focus().currentTextField());
    // Clearing forgets the remembered line; the field was already forgotten when the line took
    // focus.
    m_controller->focus().clear();
    QVERIFY(!m_controller->focus().currentLine());
}

void TestChangeTracking::pasteRoutes_data()
{
    QTest::addColumn<bool>("category");
    QTest::addColumn<bool>("page");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<bool>("limitMessage");
    QTest::addColumn<QString>("fieldText");

    QTest::newRow("category on the clipboard")
        << true << true << 3 << QStringList{"pasteCategory"} << false << "";
    QTest::newRow("page on the clipboard")
        << false << true << 3 << QStringList{"leaveModes", "pastePage"} << false << "";
    // With 50 pages the window is already at its limit: no page is pasted and the limit message is
    // shown.
    QTest::newRow("page with 50 pages") << false << true << 50 << QStringList{} << true << "";
    QTest::newRow("plain text") << false << false << 3 << QStringList{} << false << "clip";
}

void TestChangeTracking::pasteRoutes()
{
    QFETCH(bool, category);
    QFETCH(bool, page);
    QFETCH(int, pages);
    m_fake.pages = pages;
    // The search starts at a hit, so the test can see whether a paste resets it to idle.
    m_state.search().setState(SearchSession::State::AtHit);
    // Maximize mode is on: a page paste leaves it first.
    m_state.modes().setMaximize(true);
    // Stands in for the window leaving maximize mode, recorded so the call order can be checked.
    connect(&m_state.modes(), &SpecialModes::leaveMaximizeRequested, this, [this] {
        m_fake.calls << "leaveModes";
        m_state.modes().setMaximize(false);
    });
    // What the clipboard holds is read once, and that text is what is pasted.
    const QString clip = category
                             ? categoryClipboardText(QStringLiteral("Ev"), CategoryColor(1), "")
                         : page ? pageClipboardText(CategoryPage(), 1)
                                : QStringLiteral("clip");
    QApplication::clipboard()->setText(clip);
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    m_controller->paste().paste(field);
    // Whatever is passed to the window must be the clipboard text read once.
    if (!m_fake.calls.isEmpty())
        QCOMPARE(m_fake.pasted, clip);
    QTEST(m_fake.calls, "calls");
    QFETCH(bool, limitMessage);
    QCOMPARE(m_host.errors,
             limitMessage ? QStringList{textfieldtexts::pageLimitReached(50)} : QStringList{});
    QTEST(field->toPlainText(), "fieldText");
    // Only a page paste ends the search; a category or plain-text paste leaves it at the hit.
    QCOMPARE(m_state.search().state(), m_fake.calls.contains("pastePage")
                                           ? SearchSession::State::Idle
                                           : SearchSession::State::AtHit);
}

void TestChangeTracking::pasteTextOnlyIntoField()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    // The loading flag keeps setHtml from counting as a change, so the lock count below comes from
    // the paste alone.
    m_fake.loading = true;
    field->setHtml(QStringLiteral("<p align=center><b style='color:red'>bold red</b></p>"));
    m_fake.loading = false;
    m_window->show();
    m_controller->focus().rtfOnEnter(field);
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(0);
    // Selects "bold", characters 0 to 4, which the paste replaces.
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    field->setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral("one\r\ntwo"));

    // The CRLF becomes one paragraph break, and the pasted text takes none of the replaced text's
    // formatting.
    m_controller->paste().pasteTextOnly();

    QCOMPARE(field->toPlainText(), QStringLiteral("one\ntwo red"));
    QTextCursor probe(field->document());
    probe.setPosition(1);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
    QVERIFY(!probe.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    // The size comes from the fake window's font size set in init.
    QCOMPARE(probe.charFormat().fontPointSize(), 11.0);
    QCOMPARE(field->document()->firstBlock().blockFormat().alignment(), Qt::AlignLeft);
    // The paste itself asked for the lock exactly once.
    QCOMPARE(m_lockCalls, 1);
}

void TestChangeTracking::pasteTextOnlyIntoLine()
{
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    m_window->show();
    m_controller->focus().ctlOnEnter(line);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    m_controller->paste().pasteTextOnly();
    QCOMPARE(line->text(), QStringLiteral("pasted"));

    // A hidden element takes nothing.
    line->hide();
    // After the line is hidden, the same paste must leave its text unchanged.
    m_controller->paste().pasteTextOnly();
    QCOMPARE(line->text(), QStringLiteral("pasted"));
}

void TestChangeTracking::pasteTextOnlyRefusedLock()
{
    m_allowLock = false;
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    m_window->show();
    m_controller->focus().rtfOnEnter(field);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    m_controller->paste().pasteTextOnly();
    // A refused lock keeps the pasted text out of the field.
    QVERIFY(field->toPlainText().isEmpty());
}

void TestChangeTracking::editingProtectedTextClearsProtection()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    m_fake.loading = true;
    field->setPlainText(QStringLiteral("free protected free"));
    QTextCursor cursor(field->document());
    cursor.setPosition(5);
    // Characters 5 to 14 cover the word "protected".
    cursor.setPosition(14, QTextCursor::KeepAnchor);
    QTextCharFormat protect;
    protect.setProperty(RtfProtectedProperty, true);
    cursor.mergeCharFormat(protect);
    QCoreApplication::processEvents();
    m_fake.loading = false;

    // An edit away from the protected text leaves it protected.
    cursor.setPosition(field->document()->characterCount() - 1);
    cursor.insertText(QStringLiteral("!"));
    QCoreApplication::processEvents();
    cursor.setPosition(6);
    QVERIFY(cursor.charFormat().boolProperty(RtfProtectedProperty));

    // Typing inside it is allowed and lifts the protection everywhere.
    cursor.setPosition(8);
    field->setTextCursor(cursor);
    field->textCursor().insertText(QStringLiteral("X"));
    QCoreApplication::processEvents();
    QCOMPARE(field->toPlainText(), QStringLiteral("free proXtected free!"));
    // Checks every character, so no protected part is left anywhere in the field.
    for (int i = 1; i < field->document()->characterCount(); ++i) {
        QTextCursor probe(field->document());
        probe.setPosition(i);
        QVERIFY2(!probe.charFormat().boolProperty(RtfProtectedProperty),
                 qPrintable(QString::number(i)));
    }
    QVERIFY(!field->textCursor().hasSelection());
    // The cursor stands just after the typed X, with nothing selected.
    QCOMPARE(field->textCursor().position(), 9);
}

void TestChangeTracking::keysAndPressesOfElements()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QApplication::clipboard()->setText(QStringLiteral("plain"));
    m_controller->focus().rtfOnEnter(field);
    // Ctrl+Shift+V in a field pastes the clipboard as plain text.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->toPlainText(), QStringLiteral("plain"));

    // ctlDescriptionMouseDown: a left press in a line ends the search state.
    m_state.search().setState(SearchSession::State::Running);
    // A right press leaves the search running; only a left press ends it.
    QTest::mousePress(line, Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(m_state.search().state(), SearchSession::State::Running);
    QTest::mousePress(line, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(m_state.search().state(), SearchSession::State::Idle);
}

QTEST_MAIN(TestChangeTracking)
#include "tst_changetracking.moc"
