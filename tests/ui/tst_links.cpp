#include "common/FakeLocks.h"
#include "common/RecordingOpener.h"
#include "common/ScriptedHost.h"
#include "common/TextColors.h"

#include "platform/Shell.h"
#include "rtf/RtfWriter.h"
#include "storage/AppState.h"
#include "storage/ProductInfo.h"
#include "ui/TextFieldController.h"
#include "ui/TextFieldTexts.h"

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
    QStringList urls;
    for (const QString &target : targets)
        urls << shellUrl(target).toString();
    return urls;
}

// What the field's own double click leaves: the clicked word selected.
void selectWord(QTextEdit &field, const QString &word)
{
    field.setTextCursor(field.document()->find(word));
}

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

    QTemporaryDir dir_;
    QString existing_;
    test::ScriptedHost host_;
    AppState state_;
    int lockCalls_ = 0;
    test::RecordingOpener opener_;
    std::unique_ptr<QWidget> window_;
    test::FakeLocks locks_;
    std::unique_ptr<TextFieldController> controller_;
};

void TestLinks::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("My Notes")));
    existing_ = dir_.path() + QStringLiteral("/My Notes/a b.txt");
    QFile file(existing_);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void TestLinks::init()
{
    host_ = test::ScriptedHost();
    state_ = AppState();
    state_.host = &host_;
    locks_ = test::FakeLocks(&state_);
    lockCalls_ = 0;
    opener_.clear();
    TextFieldHooks hooks;
    locks_.onLockCategory = [this] {
        ++lockCalls_;
        state_.categoryChanged = true;
        return true;
    };
    window_ = std::make_unique<QWidget>();
    window_->resize(400, 300);
    controller_ = std::make_unique<TextFieldController>(state_, locks_, hooks, window_.get());
}

void TestLinks::cleanup()
{
    controller_.reset();
    window_.reset();
}

QTextEdit *TestLinks::addField(int width)
{
    auto *field = new QTextEdit(window_.get());
    field->setObjectName(QStringLiteral("page1rich1"));
    field->setGeometry(0, 0, width, 200);
    field->setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    controller_->attach(field);
    window_->show();
    return field;
}

QLineEdit *TestLinks::addLine()
{
    auto *line = new QLineEdit(window_.get());
    line->setObjectName(QStringLiteral("page1de1"));
    line->setGeometry(0, 220, 380, 24);
    controller_->attach(line);
    return line;
}

void TestLinks::lineDoubleClick_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("selected");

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
    const int start = int(text.indexOf(clicked));
    line->setSelection(start, int(clicked.size()));
    controller_->links().ctlInDescriptionDblClick(line);
    QFETCH(QString, opened);
    QCOMPARE(opener_.openedUrls(), urlsOf(opened.isEmpty() ? QStringList{} : QStringList{opened}));
    QFETCH(QString, error);
    QCOMPARE(host_.errors, error.isEmpty() ? QStringList{} : QStringList{error});
    QTEST(line->selectedText(), "selected");
}

void TestLinks::fieldPathFoundIsGreen()
{
    QTextEdit *field = addField();
    field->setPlainText(QStringLiteral("open ") + existing_ + QStringLiteral("  later"));
    selectWord(*field, QStringLiteral("Notes"));
    controller_->links().ctlInFieldDblClick(field);
    QCOMPARE(opener_.openedUrls(), urlsOf({existing_}));
    QVERIFY(host_.errors.isEmpty());
    QCOMPARE(field->textCursor().selectedText(), existing_);
    QCOMPARE(colorAt(*field, 5), kGreen);
    QCOMPARE(colorAt(*field, 5 + int(existing_.size()) - 1), kGreen);
    QVERIFY(!colorAt(*field, 4).isValid());
    QVERIFY(state_.categoryChanged);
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
    field->setPlainText(QStringLiteral("see ") + path);
    selectWord(*field, clicked);
    controller_->links().ctlInFieldDblClick(field);
    QVERIFY(opener_.opened.isEmpty());
    QTEST(host_.errors.value(0), "error");
    QCOMPARE(colorAt(*field, 4), kRed);
    QCOMPARE(colorAt(*field, 4 + int(path.size()) - 1), kRed);
}

void TestLinks::fieldWrappedPathIsJoined()
{
    // A field so narrow that the path wraps at its blanks.
    QTextEdit *field = addField(140);
    field->setPlainText(QStringLiteral("file ") + existing_);
    QCoreApplication::processEvents();
    QTextBlock block = field->document()->firstBlock();
    QVERIFY2(block.layout()->lineCount() > 1, "the path should wrap");
    // Joining runs forward from the caret line: the click is on the path's start.
    QTextCursor start(field->document());
    start.setPosition(5);
    field->setTextCursor(start);
    controller_->links().ctlInFieldDblClick(field);
    QCOMPARE(opener_.openedUrls(), urlsOf({existing_}));

    // Without word wrap the caret line stands alone and still holds the path.
    opener_.clear();
    field->setLineWrapMode(QTextEdit::NoWrap);
    QCoreApplication::processEvents();
    selectWord(*field, QStringLiteral("b.txt"));
    controller_->links().ctlInFieldDblClick(field);
    QCOMPARE(opener_.openedUrls(), urlsOf({existing_}));
}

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
    field->setPlainText(QStringLiteral("write ") + address + QStringLiteral(" soon"));
    selectWord(*field, QStringLiteral("example"));
    controller_->links().ctlInFieldDblClick(field);
    QFETCH(QStringList, opened);
    QCOMPARE(opener_.openedUrls(), urlsOf(opened));
    QCOMPARE(field->textCursor().selectedText(), address);
    QCOMPARE(colorAt(*field, 6), kBlue);
    QVERIFY(!colorAt(*field, 6 + int(address.size())).isValid());
}

void TestLinks::fieldPlainWordIsFormatPainter()
{
    QTextEdit *field = addField();
    field->setPlainText(QStringLiteral("source target"));
    QTextCursor cursor = field->document()->find(QStringLiteral("source"));
    field->setTextCursor(cursor);
    controller_->format().toggleStyle(field, CharacterStyle::Bold);
    controller_->format().copyFormat(field);

    selectWord(*field, QStringLiteral("target"));
    controller_->links().ctlInFieldDblClick(field);
    QTextCursor probe(field->document());
    probe.setPosition(9);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(!controller_->format().formatCopied());
    QVERIFY(opener_.opened.isEmpty());
}

void TestLinks::doubleClickEventsReachTheHandlers()
{
    QTextEdit *field = addField();
    QLineEdit *line = addLine();
    field->setPlainText(QStringLiteral("mail bob@example.org"));
    line->setText(QStringLiteral("www.example.org"));
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));

    QTextCursor at(field->document());
    at.setPosition(8);
    QTest::mouseDClick(field->viewport(), Qt::LeftButton, {}, field->cursorRect(at).center());
    QCoreApplication::processEvents();
    QTest::mouseDClick(line, Qt::LeftButton, {}, QPoint(10, line->height() / 2));
    QCoreApplication::processEvents();
    QCOMPARE(opener_.openedUrls(), urlsOf({"Mailto:bob@example.org", "www.example.org"}));
}

void TestLinks::linkClickOpensLink()
{
    QTextEdit *field = addField();
    field->setPlainText(QStringLiteral("go to www.example.com now"));
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QTextCursor at(field->document());
    at.setPosition(10);
    QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, field->cursorRect(at).center());
    QCOMPARE(opener_.openedUrls(), urlsOf({"www.example.com"}));

    // A click on a plain word opens nothing.
    at.setPosition(1);
    QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, field->cursorRect(at).center());
    QCOMPARE(opener_.opened.size(), 1);

    controller_->links().rtfURLClick(QStringLiteral("https://x.org/a"));
    QCOMPARE(opener_.openedUrls().last(), QStringLiteral("https://x.org/a"));
}

void TestLinks::linkDisplayLeavesDocumentAndRtfAlone()
{
    state_.starting = true;
    QTextEdit *field = addField();
    QTextDocument plain;
    plain.setDefaultFont(field->document()->defaultFont());
    const QString text = QStringLiteral("see http://example.com and www.example.org.");
    plain.setPlainText(text);
    const QByteArray expected = writeRtf(&plain);

    field->setPlainText(text);
    state_.starting = false;
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    QCoreApplication::processEvents();
    // The links are shown...
    const QList<QTextLayout::FormatRange> marks =
        field->document()->firstBlock().layout()->formats();
    QCOMPARE(marks.size(), 2);
    QVERIFY(marks[0].format.fontUnderline());
    // ...but neither the document nor the saved text carry them.
    QCOMPARE(writeRtf(field->document()), expected);
    QTextCursor probe(field->document());
    probe.setPosition(6);
    QVERIFY(!probe.charFormat().fontUnderline());
    QCOMPARE(lockCalls_, 0);
}

void TestLinks::linksOpenThroughTheLauncher()
{
    controller_->links().rtfURLClick(QStringLiteral("www.example.com"));
    controller_->links().rtfURLClick(QStringLiteral("Mailto:a@b.c"));
    controller_->links().rtfURLClick(existing_);
    QCOMPARE(opener_.openedUrls(), (QStringList{"http://www.example.com", "mailto:a@b.c",
                                                QUrl::fromLocalFile(existing_).toString()}));
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
