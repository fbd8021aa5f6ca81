/*
 * Tests the link handling of TextFieldController for line edits and rich text fields. A double
 * click on part of a web address, a mail address or a file or network path selects the whole
 * target, and opens it through the RecordingOpener. A missing path instead puts an error into the
 * ScriptedHost. In fields the target is coloured: green for a found path, red for a missing one,
 * blue for mail. Further tests cover real mouse events, single clicks on shown links, the format
 * painter taking a double click, and that link display leaves the document and its RTF untouched.
 * init builds a fresh host, state, locks, window and controller for each test, and cleanup tears
 * them down again.
 */
#include "common/FakeLocks.h"
#include "common/FakeTextFieldWindow.h"
#include "common/RecordingOpener.h"
#include "common/ScriptedHost.h"
#include "common/TextColors.h"

#include "platform/Shell.h"
#include "rtf/RtfWriter.h"
#include "storage/AppState.h"
#include "storage/ProductInfo.h"
#include "ui/text/TextFieldController.h"
#include "ui/text/TextFieldTexts.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>

using namespace fh;
using test::colorAt;

namespace {

// The addresses the desktop is asked to open for targets.
QStringList urlsOf(const QStringList &targets)
{
    // Maps each target through shellUrl, so expectations are written as plain targets and compared
    // in URL form.
    QStringList urls;
    for (const QString &target : targets)
        urls << shellUrl(target).toString();
    return urls;
}

// What the field's own double click leaves: the clicked word selected.
void selectWord(QTextEdit &field, const QString &word)
{
    // find returns the first match as a selected cursor, or a null cursor when the word is absent.
    field.setTextCursor(field.document()->find(word));
}

// Expected foreground colours: green for a found path, red for a missing one, blue for a mail
// address.
const QColor kGreen(0, 0x80, 0);
const QColor kRed(0xFF, 0, 0);
const QColor kBlue(0, 0, 0xFF);

} // namespace

class TestLinks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void lineDoubleClick_data();
    void lineDoubleClick();
    void fieldPathFoundIsGreen();
    void fieldPathMissingIsRed_data();
    void fieldPathMissingIsRed();
    void fieldWrappedPathIsJoined();
    void fieldMailAddress_data();
    void fieldMailAddress();
    void fieldPlainWordIsFormatPainter();
    void doubleClickEventsReachTheHandlers();
    void linkClickOpensLink();
    void linkDisplayLeavesDocumentAndRtfAlone();
    void linksOpenThroughTheLauncher();

private:
    QTextEdit *addField(int width = 380);
    QLineEdit *addLine();

    QTemporaryDir m_dir;
    // Path of a real, empty file whose folder and name both contain a blank; it is created once
    // for all tests.
    QString m_existing;
    test::ScriptedHost m_host;
    AppState m_state;
    test::FakeTextFieldWindow m_fake;
    // Counts calls to the category lock, which this fixture always lets succeed.
    int m_lockCalls = 0;
    test::RecordingOpener m_opener;
    std::unique_ptr<QWidget> m_window;
    test::FakeLocks m_locks;
    // Destroyed in cleanup before m_window, whose children are the attached elements.
    std::unique_ptr<TextFieldController> m_controller;
};

void TestLinks::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("My Notes")));
    m_existing = m_dir.path() + QStringLiteral("/My Notes/a b.txt");
    QFile file(m_existing);
    // Opening for writing creates the file; it stays empty.
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestLinks::init()
{
    m_host = test::ScriptedHost();
    m_state = AppState();
    m_state.host = &m_host;
    m_locks = test::FakeLocks(&m_state);
    m_lockCalls = 0;
    m_opener.clear();
    // Each category lock succeeds, is counted and sets categoryChanged, so tests can tell whether
    // a link action went through a lock.
    m_locks.onLockCategory = [this] {
        ++m_lockCalls;
        m_state.categoryChanged = true;
        return true;
    };
    // A fresh window and controller per test; fields added later are children of this window and
    // attached to this controller.
    m_window = std::make_unique<QWidget>();
    m_window->resize(400, 300);
    m_controller = std::make_unique<TextFieldController>(m_state, m_locks, m_fake, m_window.get());
}

void TestLinks::cleanup()
{
    // The controller goes first, while the window and its elements still exist.
    m_controller.reset();
    m_window.reset();
}

QTextEdit *TestLinks::addField(int width)
{
    // A fixed font and width keep line wrapping predictable for the wrap test.
    auto *field = new QTextEdit(m_window.get());
    field->setObjectName(QStringLiteral("page1rich1"));
    field->setGeometry(0, 0, width, 200);
    field->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    m_controller->attach(field);
    // Showing the window gives the field a real layout, which the wrap and mouse tests rely on.
    m_window->show();
    return field;
}

QLineEdit *TestLinks::addLine()
{
    auto *line = new QLineEdit(m_window.get());
    line->setObjectName(QStringLiteral("page1de1"));
    line->setGeometry(0, 220, 380, 24);
    m_controller->attach(line);
    return line;
}

void TestLinks::lineDoubleClick_data()
{
    // Columns: the line's text, the part selected as a double click would, the target expected to
    // open (empty for none), the error expected from the host (empty for none), and the selection
    // expected afterwards.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("selected");

    // A path in a folder below the temporary directory that the test never creates, with a blank
    // in the file name.
    const QString path = QDir(QDir::tempPath()).filePath(QStringLiteral("fh-missing/x y.txt"));
    QTest::newRow("web address") << "see www.example.com now"
                                 << "example"
                                 << "www.example.com"
                                 << ""
                                 << "www.example.com";
    QTest::newRow("http address") << "HTTP://Example.com/a"
                                  << "Example"
                                  << "HTTP://Example.com/a"
                                  << ""
                                  << "HTTP://Example.com/a";
    // The word before the path stays out of the selection, and the missing file gives an error
    // instead of an open.
    QTest::newRow("missing absolute path after a word")
        << "Rechnung " + path << "y.txt"
        << "" << textfieldtexts::filePathNotFound(path) << path;
    QTest::newRow("windows drive path")
        << "doc C:\\x\\y.txt"
        << "y"
        << "" << textfieldtexts::filePathNotFound("C:\\x\\y.txt") << "C:\\x\\y.txt";
    QTest::newRow("windows network path")
        << "\\\\srv\\pub"
        << "pub"
        << "" << textfieldtexts::networkPathNotFound("\\\\srv\\pub") << "\\\\srv\\pub";
    QTest::newRow("linux network path")
        << "at //fh-no-server/share"
        << "share"
        << "" << textfieldtexts::networkPathNotFound("//fh-no-server/share")
        << "//fh-no-server/share";
    // A bare mail address opens with a Mailto: prefix while the selection keeps only the address.
    QTest::newRow("mail address") << "write to a.b@c.de today"
                                  << "c"
                                  << "Mailto:a.b@c.de"
                                  << ""
                                  << "a.b@c.de";
    QTest::newRow("mailto address") << "MAILTO:x@y.z"
                                    << "y"
                                    << "MAILTO:x@y.z"
                                    << ""
                                    << "MAILTO:x@y.z";
    QTest::newRow("plain word") << "nothing to open"
                                << "to"
                                << ""
                                << ""
                                << "to";
    // HTTPS alone is no address, so only the word stays selected and nothing opens.
    QTest::newRow("word that only looks like an address") << "HTTPS matters"
                                                          << "HTTPS"
                                                          << ""
                                                          << ""
                                                          << "HTTPS";
}

void TestLinks::lineDoubleClick()
{
    QFETCH(QString, text);
    QFETCH(QString, clicked);
    QLineEdit *line = addLine();
    line->setText(text);
    // The line's own double click would leave this part selected; ctlInDescriptionDblClick starts
    // from that selection.
    const int start = int(text.indexOf(clicked));
    line->setSelection(start, int(clicked.size()));
    m_controller->links().ctlInDescriptionDblClick(line);
    QFETCH(QString, opened);
    QCOMPARE(m_opener.openedUrls(), urlsOf(opened.isEmpty() ? QStringList{} : QStringList{opened}));
    QFETCH(QString, error);
    QCOMPARE(m_host.errors, error.isEmpty() ? QStringList{} : QStringList{error});
    QTEST(line->selectedText(), "selected");
}

void TestLinks::fieldPathFoundIsGreen()
{
    QTextEdit *field = addField();
    // "open " puts the path at position 5, and two blanks follow it.
    field->setPlainText(QStringLiteral("open ") + m_existing + QStringLiteral("  later"));
    selectWord(*field, QStringLiteral("Notes"));
    m_controller->links().ctlInFieldDblClick(field);
    QCOMPARE(m_opener.openedUrls(), urlsOf({m_existing}));
    QVERIFY(m_host.errors.isEmpty());
    // The selection grows over the whole path, its single blanks included.
    QCOMPARE(field->textCursor().selectedText(), m_existing);
    QCOMPARE(colorAt(*field, 5), kGreen);
    QCOMPARE(colorAt(*field, 5 + int(m_existing.size()) - 1), kGreen);
    // Position 4 is the blank before the path and carries no colour.
    QVERIFY(!colorAt(*field, 4).isValid());
    // Colouring the path counts as a change of the category.
    QVERIFY(m_state.categoryChanged);
}

void TestLinks::fieldPathMissingIsRed_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("error");
    const QString missing = QDir(QDir::tempPath()).filePath(QStringLiteral("fh-missing/a b"));
    QTest::newRow("absolute path")
        << missing << "fh-missing" << textfieldtexts::filePathNotFound(missing);
    QTest::newRow("windows drive path")
        << "C:\\Docs\\x.pdf"
        << "Docs" << textfieldtexts::filePathNotFound("C:\\Docs\\x.pdf");
    QTest::newRow("network path") << "\\\\srv\\pub"
                                  << "pub" << textfieldtexts::networkPathNotFound("\\\\srv\\pub");
}

void TestLinks::fieldPathMissingIsRed()
{
    QFETCH(QString, path);
    QTextEdit *field = addField();
    QFETCH(QString, clicked);
    // "see " puts the path at position 4, so 4 and 4 + size - 1 are its first and last characters.
    field->setPlainText(QStringLiteral("see ") + path);
    selectWord(*field, clicked);
    m_controller->links().ctlInFieldDblClick(field);
    QVERIFY(m_opener.opened.isEmpty());
    // value(0) gives an empty string when no error was reported, so that case fails the comparison
    // rather than indexing an empty list.
    QTEST(m_host.errors.value(0), "error");
    QCOMPARE(colorAt(*field, 4), kRed);
    QCOMPARE(colorAt(*field, 4 + int(path.size()) - 1), kRed);
}

void TestLinks::fieldWrappedPathIsJoined()
{
    // A field so narrow that the path wraps at its blanks.
    QTextEdit *field = addField(140);
    field->setPlainText(QStringLiteral("file ") + m_existing);
    // Lets the field lay out its text so the line count reflects the 140-pixel width.
    QCoreApplication::processEvents();
    QTextBlock block = field->document()->firstBlock();
    QVERIFY2(block.layout()->lineCount() > 1, "the path should wrap");
    // Joining runs forward from the caret line: the click is on the path's start.
    QTextCursor start(field->document());
    start.setPosition(5);
    field->setTextCursor(start);
    m_controller->links().ctlInFieldDblClick(field);
    QCOMPARE(m_opener.openedUrls(), urlsOf({m_existing}));

    // Without word wrap the caret line stands alone and still holds the path.
    m_opener.clear();
    // Without wrapping the whole path sits on one line; the click now selects a word near its end.
    field->setLineWrapMode(QTextEdit::NoWrap);
    QCoreApplication::processEvents();
    selectWord(*field, QStringLiteral("b.txt"));
    m_controller->links().ctlInFieldDblClick(field);
    QCOMPARE(m_opener.openedUrls(), urlsOf({m_existing}));
}

// The Mailto: form is still selected and coloured, but per its row name it opens only on a single
// click.
void TestLinks::fieldMailAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("plain address") << "ali@example.com" << QStringList{"Mailto:ali@example.com"};
    QTest::newRow("mailto link opens on click only") << "Mailto:ali@example.com" << QStringList{};
}

void TestLinks::fieldMailAddress()
{
    QFETCH(QString, address);
    QTextEdit *field = addField();
    // "write " puts the address at 6; the blank after it, at 6 + size, stays uncoloured.
    field->setPlainText(QStringLiteral("write ") + address + QStringLiteral(" soon"));
    selectWord(*field, QStringLiteral("example"));
    m_controller->links().ctlInFieldDblClick(field);
    QFETCH(QStringList, opened);
    QCOMPARE(m_opener.openedUrls(), urlsOf(opened));
    QCOMPARE(field->textCursor().selectedText(), address);
    QCOMPARE(colorAt(*field, 6), kBlue);
    QVERIFY(!colorAt(*field, 6 + int(address.size())).isValid());
}

// With a format copied, a double click on a plain word pastes that format instead of opening
// anything, and the copied format is used up.
void TestLinks::fieldPlainWordIsFormatPainter()
{
    QTextEdit *field = addField();
    field->setPlainText(QStringLiteral("source target"));
    QTextCursor cursor = field->document()->find(QStringLiteral("source"));
    field->setTextCursor(cursor);
    m_controller->format().toggleStyle(field, CharacterStyle::Bold);
    m_controller->format().copyFormat(field);

    selectWord(*field, QStringLiteral("target"));
    m_controller->links().ctlInFieldDblClick(field);
    QTextCursor probe(field->document());
    // Position 9 lies inside "target", which starts at 7.
    probe.setPosition(9);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!m_controller->format().formatCopied());
    QVERIFY(m_opener.opened.isEmpty());
}

void TestLinks::doubleClickEventsReachTheHandlers()
{
    QTextEdit *field = addField();
    QLineEdit *line = addLine();
    field->setPlainText(QStringLiteral("mail bob@example.org"));
    line->setText(QStringLiteral("www.example.org"));
    // Real mouse events need the window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    QTextCursor at(field->document());
    // Position 8 lies inside the mail address, which starts at 5 after "mail ".
    at.setPosition(8);
    QTest::mouseDClick(field->viewport(), Qt::LeftButton, {}, field->cursorRect(at).center());
    QCoreApplication::processEvents();
    // x = 10 lands on the start of the web address in the line.
    QTest::mouseDClick(line, Qt::LeftButton, {}, QPoint(10, line->height() / 2));
    QCoreApplication::processEvents();
    // Both clicks opened their address, the field's first and the line's second.
    QCOMPARE(m_opener.openedUrls(), urlsOf({"Mailto:bob@example.org", "www.example.org"}));
}

void TestLinks::linkClickOpensLink()
{
    QTextEdit *field = addField();
    field->setPlainText(QStringLiteral("go to www.example.com now"));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTextCursor at(field->document());
    at.setPosition(10);
    QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, field->cursorRect(at).center());
    QCOMPARE(m_opener.openedUrls(), urlsOf({"www.example.com"}));

    // A click on a plain word opens nothing.
    at.setPosition(1);
    QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, field->cursorRect(at).center());
    // Still only the address of the first click.
    QCOMPARE(m_opener.opened.size(), 1);

    // rtfURLClick takes a full https address and passes it on unchanged.
    m_controller->links().rtfURLClick(QStringLiteral("https://x.org/a"));
    QCOMPARE(m_opener.openedUrls().last(), QStringLiteral("https://x.org/a"));
}

void TestLinks::linkDisplayLeavesDocumentAndRtfAlone()
{
    // The flag is on while the reference RTF is written and the field is filled, and off before
    // events are processed.
    m_state.starting = true;
    QTextEdit *field = addField();
    QTextDocument plain;
    plain.setDefaultFont(field->document()->defaultFont());
    const QString text = QStringLiteral("see http://example.com and www.example.org.");
    plain.setPlainText(text);
    // RTF of the same text without any link handling, the reference the field must still match.
    const QByteArray expected = writeRtf(&plain);

    field->setPlainText(text);
    m_state.starting = false;
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCoreApplication::processEvents();
    // The links are shown...
    const QList<QTextLayout::FormatRange> marks =
        field->document()->firstBlock().layout()->formats();
    // One underlined range for each of the two addresses, held by the layout only.
    QCOMPARE(marks.size(), 2);
    QVERIFY(marks[0].format.fontUnderline());
    // ...but neither the document nor the saved text carry them.
    QCOMPARE(writeRtf(field->document()), expected);
    QTextCursor probe(field->document());
    probe.setPosition(6);
    QVERIFY(!probe.charFormat().fontUnderline());
    // Showing links never took the category lock.
    QCOMPARE(m_lockCalls, 0);
}

void TestLinks::linksOpenThroughTheLauncher()
{
    m_controller->links().rtfURLClick(QStringLiteral("www.example.com"));
    m_controller->links().rtfURLClick(QStringLiteral("Mailto:a@b.c"));
    m_controller->links().rtfURLClick(m_existing);
    QCOMPARE(m_opener.openedUrls(), (QStringList{"http://www.example.com", "mailto:a@b.c",
                                                 QUrl::fromLocalFile(m_existing).toString()}));
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
