// A category file with page designs this program does not know (a typo, a
// hand edit, a newer Windows build): every field is shown, the user is told
// once, and a save writes the design's name, the fields and any stored
// positions back as they came. Choosing a design gives the page that one.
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
#include "persistence/CategoryFormatReader.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/PersistenceTexts.h"
#include "ui/CategorySwitcher.h"
#include "ui/designchooser/PageDesignCommand.h"

using namespace fh;

namespace {

const QString kSpiral = QStringLiteral("TEN_FIELDS_SPIRAL");
const QString kFloating = QStringLiteral("FREEFORM_2");

CategoryField field(const QString &description, const QByteArray &text, RelativeRect rect = {})
{
    CategoryField f;
    f.descriptionText = description;
    f.rect = rect;
    f.setRtf("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n\\pard\\f0\\fs20 " + text +
             "\\par\r\n}\r\n");
    return f;
}

// Page 1: an unknown design without positions; page 2: one with them.
CategoryModel unknownDesigns()
{
    CategoryPage spiral;
    spiral.caption = QStringLiteral("Sarmal");
    spiral.design = kSpiral;
    spiral.fields << field(QStringLiteral("Bir"), "birinci")
                  << field(QStringLiteral("İki"), "ikinci")
                  << field(QStringLiteral("Üç"), "ucuncu");
    CategoryPage floating;
    floating.caption = QStringLiteral("Yüzen");
    floating.design = kFloating;
    floating.withPositions = true;
    floating.fields << field(QString(), "sol", {100, 1200, 4000, 3000})
                    << field(QStringLiteral("Sağ"), "sag", {5000, 1500, 4500, 7000});
    CategoryModel model;
    model.name = QStringLiteral("Giriş");
    model.pages << spiral << floating;
    return model;
}

} // namespace

class TestUnknownDesign : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    QString categoryFile() const
    {
        return m_root.filePath(QStringLiteral("documents/Folioharbour Lite/01-01-Category.fhc"));
    }

    static QStringList fieldTexts(MainWindow &window)
    {
        PageArea &area = window.pageArea();
        const int page = area.tabs().selectedPageNumber();
        QStringList texts;
        for (int m = 1; m <= kMaxFields; ++m) {
            PageTextField *text = area.elements().findTextField(page, m);
            if (!text || text->isHidden())
                break;
            text->ensureContent();
            PageLineEdit *line = area.elements().findDescriptionLine(page, m);
            texts << (line && !line->isHidden() ? line->text() : QString()) + u'|' +
                         text->toPlainText();
        }
        return texts;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        test::ProgramRun first(test::programFolders(m_root));
        QVERIFY(first.start());
    }

    void shownToldOnceAndSavedAsTheyCame()
    {
        const QByteArray written = writeCategoryContent(unknownDesigns());
        QVERIFY(test::writeFile(categoryFile(), written));

        test::ProgramRun run(test::programFolders(m_root));
        QVERIFY(run.start());
        MainWindow &window = run.window;
        QCOMPARE(run.host.infos, QStringList{persistenceTexts::unknownPageDesigns(
                                     QStringLiteral("01-01-Category.fhc"), {kSpiral, kFloating})});
        run.host.infos.clear();
        QCOMPARE(fieldTexts(window), (QStringList{"Bir|birinci", "İki|ikinci", "Üç|ucuncu"}));
        window.pageArea().tabs().selectTab(1);
        QCOMPARE(fieldTexts(window), (QStringList{"|sol", "Sağ|sag"}));

        // An edit and a save: the pages come back as they were read, apart
        // from the edit; the positions are the stored ones to the digit.
        PageLineEdit *title = window.pageArea().elements().findTitleLine(
            window.pageArea().tabs().selectedPageNumber());
        title->setFocus();
        QTest::keyClicks(title, QStringLiteral("Yeni"));
        window.saveCategory();
        CategoryModel expected = unknownDesigns();
        expected.pages[1].titleText = QStringLiteral("Yeni");
        const CategoryReadResult read = readCategoryBytes(test::readFile(categoryFile()));
        QCOMPARE(read.status, 0);
        QVERIFY(!read.damaged);
        expected.name.clear();
        QCOMPARE(read.category, expected);

        // Told once a run: the category loaded again says nothing more.
        QVERIFY(window.categorySwitcher().selectCategory(2));
        QVERIFY(window.categorySwitcher().selectCategory(1));
        QVERIFY2(run.host.infos.isEmpty(), qPrintable(run.host.infos.join(u'\n')));

        // A design chosen for the page is the page's design from then on.
        test::parts(window).pageDesignCommand().setChooser(
            [](int) { return int(FOUR_FIELDS_SQUARES); });
        window.pageArea().tabs().selectTab(0);
        test::parts(window).pageDesignCommand().mnuPageDesignClick();
        window.saveCategory();
        const CategoryReadResult chosen = readCategoryBytes(test::readFile(categoryFile()));
        QCOMPARE(chosen.category.pages.value(0).design, designName(FOUR_FIELDS_SQUARES));
        QCOMPARE(chosen.category.pages.value(0).fields.size(), 4);
        QCOMPARE(chosen.category.pages.value(1).design, kFloating);
        QVERIFY(run.host.errors.isEmpty());
    }
};

QTEST_MAIN(TestUnknownDesign)
#include "tst_unknowndesign.moc"
