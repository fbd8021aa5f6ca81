// A page whose field 1 has a described heading and whose title is blank,
// loaded by the start of the program in every design: a design with a
// headline shows the heading in the title, the others keep it above field 1.
// The load itself changes nothing: the file keeps its bytes and write bits,
// and the first key typed is an ordinary edit.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "geometry/PageDesign.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSave.h"
#include "storage/DurableFile.h"

using namespace fh;

namespace {

const QString kHeading = QStringLiteral("Toplantı notları");

// The heading text is kept in one constant so the checks after loading can find it in either the
// title line or field 1's description line.
CategoryModel describedHeadingPage(int design)
{
    // The page gets a caption but no title, so a non-empty title line after loading can only have
    // come from field 1's description.
    CategoryPage page;
    page.caption = QStringLiteral("Sayfa");
    page.design = designName(design);
    // FREEFORM gets one field rather than the count fieldCountOfDesign gives; every other design
    // gets all its fields, so each design loads a complete page.
    const int fields = design == FREEFORM ? 1 : fieldCountOfDesign(design);
    // Every field shows its description, but only field 1 has description text and a colour; the
    // other descriptions stay empty.
    for (int m = 1; m <= fields; ++m) {
        CategoryField field;
        field.descriptionVisible = true;
        if (m == 1) {
            field.descriptionText = kHeading;
            field.descriptionFontColor = 0x0000FF;
        }
        field.rect = RelativeRect{0, 2000, 10000, 8000};
        // Each field gets a small RTF body ending in "Alan" and its own number, so the fields
        // differ; the save check at the end looks for the typed x just before this body's
        // paragraph end.
        field.setRtf(
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n\\pard\\f0\\fs20 Alan " +
            QByteArray::number(m) + "\\par\r\n}\r\n");
        page.fields << field;
    }
    CategoryModel model;
    model.pages << page;
    return model;
}

// These are the designs expected to show field 1's heading in the title line; every other code
// from FREEFORM to kLastDesignCode is expected to keep it in the description line above field 1.
bool isHeadlineDesign(int design)
{
    return design == ONE_FIELD || design == TWO_FIELDS_HORIZONTAL ||
           design == THREE_FIELDS_HORIZONTAL || design == THREE_FIELDS_BIG_TOP ||
           design == FOUR_FIELDS_ONE_BIG_TOP;
}

} // namespace

// All rows share one temporary root; each row overwrites the same category file and then starts a
// fresh program run on it.
class TestHeadlineLoad : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    // The category file that the first start creates under the root; each data row overwrites it
    // with its own design.
    QString categoryFile() const
    {
        return m_root.filePath(QStringLiteral("documents/Folioharbour Lite/01-01-Category.fhc"));
    }

private slots:
    void initTestCase()
    {
        // The run below is destroyed when this function returns, so each row's later run starts on
        // the folders and files it left behind.
        QVERIFY(m_root.isValid());
        // The first start writes the settings and data files.
        test::ProgramRun first(test::programFolders(m_root));
        QVERIFY(first.start());
        QVERIFY(QFile::exists(categoryFile()));
    }

    void loadShowsTheHeadingAndTakesNoLock_data()
    {
        // There is one row per design code, named by designName, so a failure names the design it
        // happened in.
        QTest::addColumn<int>("design");
        for (int design = FREEFORM; design <= kLastDesignCode; ++design)
            QTest::newRow(qPrintable(designName(design))) << design;
    }

    void loadShowsTheHeadingAndTakesNoLock()
    {
        QFETCH(int, design);
        {
            // The QFile lives only inside this block, so the written bytes are flushed and the
            // file is closed before the program loads it.
            QFile file(categoryFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(writeCategoryContent(describedHeadingPage(design)));
        }
        // The bytes and permissions are taken before the start, so the comparisons after it show
        // that loading neither rewrote the file nor changed its write bits, that is, took no lock.
        const QByteArray bytes = test::readFile(categoryFile());
        const QFile::Permissions permissions = QFile::permissions(categoryFile());

        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(run.start());
        MainWindow &window = run.window;
        const AppState &state = window.state();
        QCOMPARE(QFile::permissions(categoryFile()), permissions);
        QCOMPARE(test::readFile(categoryFile()), bytes);
        // A load that counted as an edit would set categoryChanged and put a '*' at the front of
        // the window title; both are checked.
        QVERIFY(!state.categoryChanged);
        QVERIFY(!window.windowTitle().startsWith(QLatin1Char('*')));

        PageElements &elements = window.pageArea().elements();
        const int page = window.pageArea().tabs().selectedPageNumber();
        PageLineEdit *title = elements.findTitleLine(page);
        PageLineEdit *description = elements.findDescriptionLine(page, 1);
        // Both lines must exist in every design; the branch below only decides which of them holds
        // the heading.
        QVERIFY(title && description);
        if (isHeadlineDesign(design)) {
            QCOMPARE(title->text(), kHeading);
            // The colour given to field 1's description is expected to come through on the title
            // line as Qt::red.
            QCOMPARE(title->fontColor(), QColor(Qt::red));
            QVERIFY(description->isHidden());
        } else {
            QVERIFY(title->text().isEmpty());
            QCOMPARE(description->text(), kHeading);
            QVERIFY(!description->isHidden());
        }

        // The first key is an ordinary edit: it takes the lock once.
        PageTextField *field = elements.findTextField(page, 1);
        QVERIFY(field);
        // The window has to be exposed first so that setFocus and the key click below reach the
        // field.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        field->setFocus();
        // Moving the caret to the end makes the typed x land after the field's text, which the
        // endsWith check and the "x\\par" check after saving both rely on.
        field->moveCursor(QTextCursor::End);
        QTest::keyClick(field, Qt::Key_X);
        QVERIFY(state.categoryChanged);
        // The first edit is what makes the file read-only, the lock this test's name refers to;
        // the load before it left the permissions as they were.
        QVERIFY(isReadOnly(categoryFile()));
        QVERIFY(field->toPlainText().endsWith(QLatin1Char('x')));
        // The host collects the errors and questions the program would show; an ordinary first
        // edit must raise none of either.
        QVERIFY2(run.host.errors.isEmpty(), qPrintable(run.host.errors.join('\n')));
        QVERIFY(run.host.questions.isEmpty());

        // Saving clears the change flag, makes the file writable again, and writes the typed x
        // into the RTF body right before its paragraph end.
        window.saveCategory();
        QVERIFY(!state.categoryChanged);
        QVERIFY(!isReadOnly(categoryFile()));
        QVERIFY(test::readFile(categoryFile()).contains("x\\par"));
    }
};

QTEST_MAIN(TestHeadlineLoad)
#include "tst_headlineload.moc"
