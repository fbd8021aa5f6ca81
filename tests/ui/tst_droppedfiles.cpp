/*
 * Tests how dropped file URLs become sorted local path names and how TextFieldController inserts
 * them into rich text fields: at the drop point, into the field the fake window names as first, or
 * not at all. Each test gets a fresh host, state, locks, fake window and controller from init.
 * Fields are QTextEdit children of a 420 x 300 window and are attached to the controller. Errors
 * are read back from the scripted host, and a successful drop is expected to set the state's
 * categoryChanged flag.
 */
#include "common/FakeLocks.h"
#include "common/FakeTextFieldWindow.h"
#include "common/RecordingOpener.h"
#include "common/ScriptedHost.h"

#include "storage/AppState.h"
#include "ui/text/TextFieldController.h"
#include "ui/text/TextFieldTexts.h"

#include <QMimeData>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>

using namespace fh;

namespace {

// Turns each path into a file URL, keeping the list order so the code under test has to do the
// sorting.
QList<QUrl> files(const QStringList &paths)
{
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    return urls;
}

} // namespace

class TestDroppedFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void namesAreSorted_data();
    void namesAreSorted();
    void onlyLocalFilesCount();
    void threeFilesOnSecondField();
    void dropBesideFieldsGoesToFirstField();
    void dropWithoutTarget();
    void dropEventOnField();

private:
    QTextEdit *addField(int number, const QRect &bounds);

    test::ScriptedHost m_host;
    AppState m_state;
    test::FakeTextFieldWindow m_fake;
    test::RecordingOpener m_opener;
    std::unique_ptr<QWidget> m_window;
    test::FakeLocks m_locks;
    std::unique_ptr<TextFieldController> m_controller;
};

void TestDroppedFiles::init()
{
    m_host = test::ScriptedHost();
    m_state = AppState();
    // The host pointer is set before FakeLocks and the controller are built on the state.
    m_state.host = &m_host;
    m_locks = test::FakeLocks(&m_state);
    m_fake = test::FakeTextFieldWindow();
    m_window = std::make_unique<QWidget>();
    m_window->resize(420, 300);
    m_controller = std::make_unique<TextFieldController>(m_state, m_locks, m_fake, m_window.get());
}

void TestDroppedFiles::cleanup()
{
    // The controller goes before the window, which owns every field added by addField.
    m_controller.reset();
    m_window.reset();
}

QTextEdit *TestDroppedFiles::addField(int number, const QRect &bounds)
{
    auto *field = new QTextEdit(m_window.get());
    // Names follow page1rich<n>, e.g. number 2 gives page1rich2.
    field->setObjectName(QStringLiteral("page1rich%1").arg(number));
    field->setGeometry(bounds);
    m_controller->attach(field);
    return field;
}

void TestDroppedFiles::namesAreSorted_data()
{
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("sorted");
    // Sorting ignores case, so C.txt comes after b.txt.
    QTest::newRow("case is ignored") << QStringList{"/d/b.txt", "/d/C.txt", "/d/a.txt"}
                                     << QStringList{"/d/a.txt", "/d/b.txt", "/d/C.txt"};
    QTest::newRow("upper before lower does not matter")
        << QStringList{"/x/Zeta", "/x/alpha"} << QStringList{"/x/alpha", "/x/Zeta"};
    QTest::newRow("blanks kept") << QStringList{"/x/my file.txt"} << QStringList{"/x/my file.txt"};
}

void TestDroppedFiles::namesAreSorted()
{
    QFETCH(QStringList, dropped);
    QTEST(droppedFileNames(files(dropped)), "sorted");
}

void TestDroppedFiles::onlyLocalFilesCount()
{
    // Only the file URL survives; a web URL is dropped from the names and alone does not count as
    // files, nor does plain text holding a path.
    const QList<QUrl> mixed{QUrl(QStringLiteral("https://example.com/a")),
                            QUrl::fromLocalFile(QStringLiteral("/tmp/a"))};
    QCOMPARE(droppedFileNames(mixed), QStringList{"/tmp/a"});
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.com/a"))});
    QVERIFY(!carriesDroppedFiles(&web));
    QMimeData text;
    text.setText(QStringLiteral("/tmp/a"));
    QVERIFY(!carriesDroppedFiles(&text));
    QMimeData local;
    local.setUrls(mixed);
    QVERIFY(carriesDroppedFiles(&local));
}

void TestDroppedFiles::threeFilesOnSecondField()
{
    addField(1, QRect(0, 0, 200, 150));
    QTextEdit *second = addField(2, QRect(210, 0, 200, 150));
    second->setPlainText(QStringLiteral("first line\nlast line"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // Drop at the start of the second line.
    QTextCursor at(second->document());
    // "first line\n" is 11 characters, so position 11 is the start of "last line".
    at.setPosition(11);
    // The point sits just inside the cursor rectangle at that position and is mapped to global
    // coordinates through the viewport, where the text is laid out.
    const QPoint dropPoint =
        second->viewport()->mapToGlobal(second->cursorRect(at).topLeft() + QPoint(1, 2));
    const QStringList names =
        droppedFileNames(files({"/home/u/c.txt", "/home/u/A.txt", "/home/u/b.txt"}));
    QVERIFY(m_controller->droppedFiles().dropFiles(second, dropPoint, names));
    // Names arrive sorted A, b, c and each is inserted as its own line before the text that
    // followed the drop point.
    QCOMPARE(second->toPlainText(),
             QStringLiteral("first line\n/home/u/A.txt\n/home/u/b.txt\n/home/u/c.txt\nlast line"));
    QVERIFY(m_host.errors.isEmpty());
    QVERIFY(m_state.categoryChanged);
}

void TestDroppedFiles::dropBesideFieldsGoesToFirstField()
{
    QTextEdit *first = addField(1, QRect(0, 0, 200, 150));
    m_fake.firstField = first;
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QMimeData data;
    data.setUrls(files({"/tmp/z", "/tmp/y"}));
    // (300, 250) lies outside the only field at (0, 0, 200, 150), so the drop goes to the fake
    // window's first field, with names sorted and each ended by a newline.
    QVERIFY(m_controller->dropOnWindow(m_window->mapToGlobal(QPoint(300, 250)), &data));
    QCOMPARE(first->toPlainText(), QStringLiteral("/tmp/y\n/tmp/z\n"));
}

void TestDroppedFiles::dropWithoutTarget()
{
    QTextEdit *first = addField(1, QRect(0, 0, 200, 150));
    m_fake.firstField = first;
    // Field 1 is hidden: nobody takes the drop.
    QVERIFY(!m_controller->droppedFiles().dropFiles(nullptr, QPoint(), {"/tmp/a"}));
    // A null target makes dropFiles return false and report exactly one noDropTarget error,
    // leaving the field untouched.
    QCOMPARE(m_host.errors, QStringList{textfieldtexts::noDropTarget()});
    QVERIFY(first->toPlainText().isEmpty());
}

void TestDroppedFiles::dropEventOnField()
{
    QTextEdit *field = addField(1, QRect(0, 0, 200, 150));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QMimeData data;
    data.setUrls(files({"/tmp/b", "/tmp/a"}));
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drag enter must be accepted first; both events go to the viewport, where QTextEdit
    // receives drag and drop events.
    QCoreApplication::sendEvent(field->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field->viewport(), &drop);
    QCOMPARE(field->toPlainText(), QStringLiteral("/tmp/a\n/tmp/b\n"));
}

QTEST_MAIN(TestDroppedFiles)
#include "tst_droppedfiles.moc"
