#include "common/FakeLocks.h"
#include "common/RecordingOpener.h"
#include "common/ScriptedHost.h"

#include "pages/PageTextField.h"
#include "rtf/RtfFormats.h"
#include "storage/AppState.h"
#include "ui/TextFieldController.h"
#include "ui/TextFieldTexts.h"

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
    void pasteTextOnlyFollowsFocusKeptElsewhere();
    void editingProtectedTextClearsProtection();
    void keysAndPressesOfElements();

private:
    QTextEdit *addField(const QString &name);
    QLineEdit *addLine(const QString &name);

    test::ScriptedHost host_;
    AppState state_;
    TextFieldHooks hooks_;
    int lockCalls_ = 0;
    bool allowLock_ = true;
    bool loading_ = false;
    bool applyingFonts_ = false;
    bool hasPage_ = false;
    bool hasCategory_ = false;
    int pages_ = 1;
    QStringList calls_;
    test::RecordingOpener opener_;
    std::unique_ptr<QWidget> window_;
    test::FakeLocks locks_;
    std::unique_ptr<TextFieldController> controller_;
};

void TestChangeTracking::init()
{
    host_ = test::ScriptedHost();
    state_ = AppState();
    state_.host = &host_;
    locks_ = test::FakeLocks(&state_);
    lockCalls_ = 0;
    allowLock_ = true;
    loading_ = applyingFonts_ = hasPage_ = hasCategory_ = false;
    pages_ = 1;
    calls_.clear();
    hooks_ = TextFieldHooks();
    locks_.onLockCategory = [this] {
        ++lockCalls_;
        if (allowLock_)
            state_.categoryChanged = true;
        return allowLock_;
    };
    hooks_.loadingCategory = [this] { return loading_; };
    hooks_.applyingFonts = [this] { return applyingFonts_; };
    hooks_.mainFontName = [] { return QStringLiteral("Liberation Sans"); };
    hooks_.textFieldFontSize = [] { return qreal(11); };
    hooks_.clipboardHasPage = [this] { return hasPage_; };
    hooks_.clipboardHasCategory = [this] { return hasCategory_; };
    hooks_.pageCount = [this] { return pages_; };
    hooks_.pastePage = [this] { calls_ << "pastePage"; };
    hooks_.pasteCategory = [this] { calls_ << "pasteCategory"; };
    window_ = std::make_unique<QWidget>();
    window_->resize(400, 300);
    controller_ = std::make_unique<TextFieldController>(state_, locks_, hooks_, window_.get());
}

void TestChangeTracking::cleanup()
{
    controller_.reset();
    window_.reset();
}

QTextEdit *TestChangeTracking::addField(const QString &name)
{
    auto *field = new QTextEdit(window_.get());
    field->setObjectName(name);
    field->setGeometry(0, 0, 300, 100);
    controller_->attach(field);
    return field;
}

QLineEdit *TestChangeTracking::addLine(const QString &name)
{
    auto *line = new QLineEdit(window_.get());
    line->setObjectName(name);
    line->setGeometry(0, 120, 300, 20);
    controller_->attach(line);
    return line;
}

void TestChangeTracking::firstChangeLocks()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    field->insertPlainText(QStringLiteral("a"));
    QCOMPARE(lockCalls_, 1);
    QVERIFY(state_.categoryChanged);
    field->insertPlainText(QStringLiteral("b"));
    line->setText(QStringLiteral("x"));
    QCOMPARE(lockCalls_, 1);

    // A refused lock is asked again on the next change.
    state_.categoryChanged = false;
    allowLock_ = false;
    line->setText(QStringLiteral("y"));
    line->setText(QStringLiteral("z"));
    QCOMPARE(lockCalls_, 3);
    QVERIFY(host_.errors.isEmpty());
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
    loading_ = guard == 0;
    applyingFonts_ = guard == 1;
    state_.starting = guard == 2;
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    field->setPlainText(QStringLiteral("loaded text"));
    QCOMPARE(lockCalls_, 0);
    QVERIFY(!state_.categoryChanged);
}

void TestChangeTracking::attachingAFilledFieldIsNoChange()
{
    auto *field = new QTextEdit(window_.get());
    field->setPlainText(QStringLiteral("see www.example.com and http://x.org"));
    controller_->attach(field);
    window_->show();
    QCoreApplication::processEvents();
    QCOMPARE(lockCalls_, 0);
    field->insertPlainText(QStringLiteral("typed "));
    QCOMPARE(lockCalls_, 1);
}

// A loaded field reads its stored text when it is first shown, long after
// the load: neither a change nor an edit of its protected text.
void TestChangeTracking::readingStoredTextIsNoEdit()
{
    auto *field = new PageTextField(window_.get());
    field->setGeometry(0, 0, 300, 100);
    controller_->attach(field);
    field->deferContent("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\r\n"
                        "\\pard\\f0\\fs20 free {\\protect guarded} www.example.com\\par\r\n}\r\n");
    QVERIFY(field->toPlainText().isEmpty());
    window_->show();
    QCoreApplication::processEvents();
    QCOMPARE(field->toPlainText(), QStringLiteral("free guarded www.example.com"));
    QCOMPARE(lockCalls_, 0);
    QVERIFY(!state_.categoryChanged);
    QTextCursor probe(field->document());
    probe.setPosition(8);
    QVERIFY(probe.charFormat().boolProperty(RtfProtectedProperty));

    field->textCursor().insertText(QStringLiteral("typed "));
    QCOMPARE(lockCalls_, 1);
}

void TestChangeTracking::fullFieldIsReported()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    controller_->changeTracking().setTextFieldMaxLength(5);
    field->setPlainText(QStringLiteral("1234"));
    QVERIFY(host_.errors.isEmpty());
    field->setPlainText(QStringLiteral("12345"));
    QCOMPARE(host_.errors, QStringList{textfieldtexts::fieldFull()});
    // Lines have no maximum length.
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    line->setText(QString(300, u'x'));
    QCOMPARE(host_.errors.size(), 1);
}

void TestChangeTracking::lockFaultIsReportedOnce()
{
    locks_.onLockCategory = []() -> bool { throw std::runtime_error("control fault"); };
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    field->insertPlainText(QStringLiteral("a"));
    field->insertPlainText(QStringLiteral("b"));
    QCOMPARE(host_.errors, QStringList{textfieldtexts::richEditLimitReached()});
}

void TestChangeTracking::rememberedFocus()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    field->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(controller_->focus().currentTextField(), field);
    QVERIFY(!controller_->focus().currentLine());
    line->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(controller_->focus().currentLine(), line);
    QVERIFY(!controller_->focus().currentTextField());
    controller_->focus().clear();
    QVERIFY(!controller_->focus().currentLine());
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
    QTest::newRow("page with 50 pages") << false << true << 50 << QStringList{} << true << "";
    QTest::newRow("plain text") << false << false << 3 << QStringList{} << false << "clip";
}

void TestChangeTracking::pasteRoutes()
{
    QFETCH(bool, category);
    QFETCH(bool, page);
    QFETCH(int, pages);
    hasCategory_ = category;
    hasPage_ = page;
    pages_ = pages;
    state_.searchState = 2;
    // Maximize mode is on: a page paste leaves it first.
    state_.modes().setMaximize(true);
    connect(&state_.modes(), &SpecialModes::leaveMaximizeRequested, this, [this] {
        calls_ << "leaveModes";
        state_.modes().setMaximize(false);
    });
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    controller_->paste().paste(field);
    QTEST(calls_, "calls");
    QFETCH(bool, limitMessage);
    QCOMPARE(host_.errors,
             limitMessage ? QStringList{textfieldtexts::pageLimitReached(50)} : QStringList{});
    QTEST(field->toPlainText(), "fieldText");
    QCOMPARE(state_.searchState, calls_.contains("pastePage") ? 0 : 2);
}

void TestChangeTracking::pasteTextOnlyIntoField()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    loading_ = true;
    field->setHtml(QStringLiteral("<p align=center><b style='color:red'>bold red</b></p>"));
    loading_ = false;
    window_->show();
    controller_->focus().rtfOnEnter(field);
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(0);
    cursor.setPosition(4, QTextCursor::KeepAnchor);
    field->setTextCursor(cursor);
    QApplication::clipboard()->setText(QStringLiteral("one\r\ntwo"));

    controller_->paste().pasteTextOnly();

    QCOMPARE(field->toPlainText(), QStringLiteral("one\ntwo red"));
    QTextCursor probe(field->document());
    probe.setPosition(1);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
    QVERIFY(!probe.charFormat().hasProperty(QTextFormat::ForegroundBrush));
    QCOMPARE(probe.charFormat().fontPointSize(), 11.0);
    QCOMPARE(field->document()->firstBlock().blockFormat().alignment(), Qt::AlignLeft);
    QCOMPARE(lockCalls_, 1);
}

void TestChangeTracking::pasteTextOnlyIntoLine()
{
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    window_->show();
    controller_->focus().ctlOnEnter(line);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    controller_->paste().pasteTextOnly();
    QCOMPARE(line->text(), QStringLiteral("pasted"));

    // A hidden element takes nothing.
    line->hide();
    controller_->paste().pasteTextOnly();
    QCOMPARE(line->text(), QStringLiteral("pasted"));
}

void TestChangeTracking::pasteTextOnlyRefusedLock()
{
    allowLock_ = false;
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    window_->show();
    controller_->focus().rtfOnEnter(field);
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    controller_->paste().pasteTextOnly();
    QVERIFY(field->toPlainText().isEmpty());
}

void TestChangeTracking::pasteTextOnlyFollowsFocusKeptElsewhere()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    window_->show();
    controller_->focus().rtfOnEnter(field);
    hooks_.currentTextField = [] { return nullptr; };
    hooks_.currentLine = [line] { return line; };
    controller_->context().setHooks(hooks_);
    QApplication::clipboard()->setText(QStringLiteral("here"));
    controller_->paste().pasteTextOnly();
    QCOMPARE(line->text(), QStringLiteral("here"));
    QVERIFY(field->toPlainText().isEmpty());
}

void TestChangeTracking::editingProtectedTextClearsProtection()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    loading_ = true;
    field->setPlainText(QStringLiteral("free protected free"));
    QTextCursor cursor(field->document());
    cursor.setPosition(5);
    cursor.setPosition(14, QTextCursor::KeepAnchor);
    QTextCharFormat protect;
    protect.setProperty(RtfProtectedProperty, true);
    cursor.mergeCharFormat(protect);
    QCoreApplication::processEvents();
    loading_ = false;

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
    for (int i = 1; i < field->document()->characterCount(); ++i) {
        QTextCursor probe(field->document());
        probe.setPosition(i);
        QVERIFY2(!probe.charFormat().boolProperty(RtfProtectedProperty),
                 qPrintable(QString::number(i)));
    }
    QVERIFY(!field->textCursor().hasSelection());
    QCOMPARE(field->textCursor().position(), 9);
}

void TestChangeTracking::keysAndPressesOfElements()
{
    QTextEdit *field = addField(QStringLiteral("page1rich1"));
    QLineEdit *line = addLine(QStringLiteral("page1de1"));
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QApplication::clipboard()->setText(QStringLiteral("plain"));
    controller_->focus().rtfOnEnter(field);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(field->toPlainText(), QStringLiteral("plain"));

    // ctlDescriptionMouseDown: a left press in a line ends the search state.
    state_.searchState = 1;
    QTest::mousePress(line, Qt::RightButton, {}, QPoint(3, 3));
    QCOMPARE(state_.searchState, 1);
    QTest::mousePress(line, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(state_.searchState, 0);
}

QTEST_MAIN(TestChangeTracking)
#include "tst_changetracking.moc"
