// The search through a real main window on a small database in real folders:
// element order, continuation inside a field, page names, the categories
// skipped by their files, the return to the start, Esc and the typing that
// begins a new search.
#include <QClipboard>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "ProgramRun.h"
#include "common/SearchRules.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryFormatWriter.h"
#include "persistence/CategoryLoadSave.h"
#include "storage/FileNames.h"
#include "storage/SpecialModes.h"
#include "ui/search/SearchControls.h"
#include "ui/search/WindowSearch.h"

using namespace fh;

namespace {

QByteArray rtfOf(const QString &text)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1254\\deff0 \\pard ";
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            rtf += "\\par\r\n";
        else if (c.unicode() < 0x80)
            rtf += char(c.unicode());
        else
            rtf += "\\u" + QByteArray::number(c.unicode()) + "?";
    }
    return rtf + "\\par\r\n}\r\n";
}

CategoryPage pageOf(const QString &caption, const QString &title, bool titleVisible,
                    const QList<QPair<QString, QString>> &fields)
{
    CategoryPage page;
    page.caption = caption;
    page.titleText = title;
    page.titleVisible = titleVisible;
    page.design =
        fields.size() == 1 ? QStringLiteral("ONE_FIELD") : QStringLiteral("TWO_FIELDS_HORIZONTAL");
    for (const auto &[description, text] : fields) {
        CategoryField field;
        field.descriptionText = description;
        field.setRtf(rtfOf(text));
        page.fields.append(field);
    }
    return page;
}

bool writeCategory(const QString &path, const CategoryModel &category)
{
    QFile file(path);
    const QByteArray bytes = writeCategoryContent(category);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// What the window shows as the search's result.
struct Found
{
    int category = 0;
    int tab = -1;
    QString element;
    QString selected;
};

} // namespace

class TestSearch : public QObject
{
    Q_OBJECT

    struct Run : test::ProgramRun
    {
        using ProgramRun::ProgramRun;

        QString file(int category)
        {
            return window.state().locations.getCategoryFileAndPath(category);
        }
        SearchBox *box() { return window.findChild<SearchBox *>(QStringLiteral("edtSearchBox")); }
        PageArea &area() { return window.pageArea(); }
        // The key, then the walk it may start, which runs from the event loop.
        void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        {
            pressOnly(key, modifiers);
            settle();
        }
        void pressOnly(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        {
            QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
            QTest::keyClick(target, Qt::Key(key), modifiers);
        }
        bool settle()
        {
            return QTest::qWaitFor([this] { return !window.state().search().isRunning(); }, 10000);
        }
        Found found()
        {
            Found f;
            f.category = window.state().currentCategory;
            f.tab = area().tabs().selectedTab();
            QWidget *focus = QApplication::focusWidget();
            if (auto *line = qobject_cast<QLineEdit *>(focus)) {
                f.element = line->objectName();
                f.selected = line->selectedText();
            } else if (auto *field = qobject_cast<QTextEdit *>(focus)) {
                f.element = field->objectName();
                f.selected = field->textCursor().selectedText();
            }
            return f;
        }
    };

    // Category 1: two pages, the second with a hidden title. Category 2 is
    // empty, category 3 missing, category 4 holds "abc" on its second page's
    // name and in its field; the others are new.
    static void writeDatabase(Run &run)
    {
        CategoryModel first;
        first.pages << pageOf(
                           QStringLiteral("Giriş"), QStringLiteral("title ABC"), true,
                           {{QStringLiteral("hidden abc"), QStringLiteral("Abc one\nand abc two")},
                            {QStringLiteral("de abc"), QStringLiteral("last abc")}})
                    << pageOf(QStringLiteral("İkinci"), QStringLiteral("hidden abc"), false,
                              {{QString(), QStringLiteral("İSTANBUL")},
                               {QStringLiteral("Şehir"), QString()}});
        QVERIFY(writeCategory(run.file(1), first));
        QVERIFY(writeCategory(run.file(4), [] {
            CategoryModel fourth;
            fourth.pages << pageOf(QStringLiteral("-"), QString(), true,
                                   {{QString(), QStringLiteral("nothing here")}})
                         << pageOf(QStringLiteral("xabcx"), QString(), true,
                                   {{QString(), QStringLiteral("zabc")}});
            return fourth;
        }()));
        QVERIFY(QFile::remove(run.file(3)));
        QVERIFY(run.window.categories().reloadCategory());
        run.area().tabs().selectTab(0);
        run.area().tabs().showSelectedPage();
    }

    static void startWithDatabase(Run &run)
    {
        QVERIFY(run.start());
        run.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&run.window));
        run.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&run.window));
        writeDatabase(run);
    }

private slots:
    void elementOrderAcrossCategories();
    void searchRule_data();
    void searchRule();
    void wrapsAroundToTheStart();
    void typingStartsANewSearch();
    void escapeStopsARunningSearch();
    void controlsFollowTheState();
    void readsInAFieldNotYetShown();
    void otherActionsEndTheSearch_data();
    void otherActionsEndTheSearch();
};

void TestSearch::elementOrderAcrossCategories()
{
    QTemporaryDir root;
    Run run(test::programFolders(root));
    startWithDatabase(run);
    run.box()->setText(QStringLiteral("abc"));

    // Every hit in turn: F3, Enter in a field at a hit and the start button.
    const QList<Found> expected = {
        {1, 0, QStringLiteral("page1Title"), QStringLiteral("ABC")},
        // Field 1 of this design has no description line: its hidden text
        // is passed over.
        {1, 0, QStringLiteral("page1rich1"), QStringLiteral("Abc")},
        {1, 0, QStringLiteral("page1rich1"), QStringLiteral("abc")},
        {1, 0, QStringLiteral("page1de2"), QStringLiteral("abc")},
        {1, 0, QStringLiteral("page1rich2"), QStringLiteral("abc")},
        // The page with the hidden title has no hit; categories 2 and 3
        // (empty, missing) hold none; category 4's second page is a hit by
        // its name, with no element selected, and then by its field.
        {4, 1, QString(), QString()},
        {4, 1, QStringLiteral("page2rich1"), QStringLiteral("abc")},
    };
    for (int i = 0; i < expected.size(); ++i) {
        if (i == 3)
            run.press(Qt::Key_Return); // Enter in the field at a hit continues
        else if (i == 4) {
            run.window.findChild<QToolButton *>(QStringLiteral("JvImageStartSearch"))->click();
            QVERIFY(run.settle());
        } else
            run.press(Qt::Key_F3);
        const Found f = run.found();
        QCOMPARE(run.window.state().search().state(), SearchSession::State::AtHit);
        QCOMPARE(run.box()->look(), SearchBox::Look::Hit);
        QCOMPARE(f.category, expected[i].category);
        QCOMPARE(f.tab, expected[i].tab);
        if (!expected[i].element.isEmpty()) {
            QCOMPARE(f.element, expected[i].element);
            QCOMPARE(f.selected, expected[i].selected);
        }
    }
    // Enter typed nothing: the category is unchanged.
    QVERIFY(!run.window.state().categoryChanged);
}

void TestSearch::searchRule_data()
{
    test::addSearchRuleRows();
}

// The rule holds in every element the window searches: the title line, a
// text field, a description line, a page name.
void TestSearch::searchRule()
{
    QFETCH(QString, written);
    QFETCH(QString, searched);
    QFETCH(bool, found);
    QTemporaryDir root;
    Run run(test::programFolders(root));
    startWithDatabase(run);
    CategoryModel category;
    category.pages << pageOf(QStringLiteral("-"), QStringLiteral("a ") + written, true,
                             {{QString(), QStringLiteral("b ") + written}, {written, QString()}})
                   << pageOf(written, QString(), true, {{QString(), QStringLiteral("c")}});
    QVERIFY(writeCategory(run.file(1), category));
    for (int c = 2; c <= 20; ++c)
        QFile::remove(run.file(c));
    QVERIFY(run.window.categories().reloadCategory());
    run.area().tabs().selectTab(0);
    run.area().tabs().showSelectedPage();
    run.box()->setText(searched);

    run.press(Qt::Key_F3);
    if (!found) {
        QCOMPARE(run.box()->look(), SearchBox::Look::WrappedAround);
        return;
    }
    for (const char *element : {"page1Title", "page1rich1", "page1de2"}) {
        QCOMPARE(run.found().element, QLatin1String(element));
        QCOMPARE(run.found().selected, written);
        run.press(Qt::Key_F3);
    }
    // The second page by its name: no element selected.
    QCOMPARE(run.found().tab, 1);
    QCOMPARE(run.window.state().search().state(), SearchSession::State::AtHit);
}

void TestSearch::wrapsAroundToTheStart()
{
    QTemporaryDir root;
    Run run(test::programFolders(root));
    startWithDatabase(run);
    // Start on the second page: the text stands only on the first.
    run.area().tabs().selectTab(1);
    run.area().tabs().showSelectedPage();
    run.box()->setText(QStringLiteral("last abc"));
    run.press(Qt::Key_F3);
    Found f = run.found();
    QCOMPARE(f.element, QStringLiteral("page1rich2"));
    // Continuing finds nothing more: back on the start page, red, idle.
    run.press(Qt::Key_F3);
    QCOMPARE(run.window.state().search().state(), SearchSession::State::Idle);
    QCOMPARE(run.box()->look(), SearchBox::Look::WrappedAround);
    QCOMPARE(run.window.state().currentCategory, 1);
    QCOMPARE(run.area().tabs().selectedTab(), 1);
    QVERIFY(run.box()->isVisible());
    QVERIFY(!run.window.findChild<QProgressBar *>(QStringLiteral("ggpProgressBar"))->isVisible());
    // The next start is a new search and finds it again.
    run.press(Qt::Key_F3);
    QCOMPARE(run.found().element, QStringLiteral("page1rich2"));
    QCOMPARE(run.box()->look(), SearchBox::Look::Hit);
}

void TestSearch::typingStartsANewSearch()
{
    QTemporaryDir root;
    Run run(test::programFolders(root));
    startWithDatabase(run);
    run.box()->setText(QStringLiteral("abc"));
    run.press(Qt::Key_F3);
    run.press(Qt::Key_F3);
    QCOMPARE(run.found().element, QStringLiteral("page1rich1"));
    QCOMPARE(run.found().selected, QStringLiteral("Abc"));
    // A changed text makes the next start a new one, from the page's start.
    run.box()->setText(QStringLiteral("ab"));
    QCOMPARE(run.window.state().search().state(), SearchSession::State::Idle);
    QCOMPARE(run.box()->look(), SearchBox::Look::Normal);
    run.press(Qt::Key_F3);
    QCOMPARE(run.found().element, QStringLiteral("page1Title"));
    // A key typed into a field at a hit ends the search as well.
    run.press(Qt::Key_F3);
    run.press(Qt::Key_F3);
    QCOMPARE(run.found().element, QStringLiteral("page1rich1"));
    run.press(Qt::Key_Right);
    QCOMPARE(run.window.state().search().state(), SearchSession::State::Idle);
}

void TestSearch::escapeStopsARunningSearch()
{
    QTemporaryDir root;
    Run run(test::programFolders(root));
    startWithDatabase(run);
    run.box()->setText(QStringLiteral("absent"));
    // Esc arrives while the walk runs from the event loop: it ends at its
    // next step.
    run.pressOnly(Qt::Key_F3);
    QVERIFY(run.window.state().search().isRunning());
    QTest::keyClick(&run.window, Qt::Key_Escape);
    QVERIFY(run.settle());
    QCOMPARE(run.window.state().search().state(), SearchSession::State::Idle);
    QVERIFY(!run.window.state().search().isRunning());
    QCOMPARE(run.box()->look(), SearchBox::Look::Normal);
    QVERIFY(run.window.isVisible());
    QVERIFY(!run.window.isMinimized());
    QVERIFY(run.box()->isVisible());
    QCOMPARE(run.window.state().currentCategory, 1);
}

void TestSearch::controlsFollowTheState()
{
    QTemporaryDir root;
    Run run(test::programFolders(root));
    startWithDatabase(run);
    auto *start = run.window.findChild<QToolButton *>(QStringLiteral("JvImageStartSearch"));
    QVERIFY(!start->isEnabled());
    // F4, and F3 with an empty box, light the box up.
    run.area().elements().findTextField(1, 1)->setFocus();
    run.press(Qt::Key_F3);
    QCOMPARE(QApplication::focusWidget(), run.box());
    QVERIFY(run.box()->isHighlighted());
    run.area().elements().findTextField(1, 1)->setFocus();
    QVERIFY(!run.box()->isHighlighted());
    run.press(Qt::Key_F4);
    QVERIFY(run.box()->isHighlighted());
    QTest::keyClicks(run.box(), QStringLiteral("abc"));
    QVERIFY(start->isEnabled());
    QVERIFY(!run.box()->isHighlighted());
    // The box and its start button sit where the window layout puts them.
    QVERIFY(!run.box()->geometry().isEmpty());
    QVERIFY(run.box()->geometry().right() < start->parentWidget()->geometry().left());
    // Enter in the box starts the search; Down goes to the page.
    run.box()->setFocus();
    run.press(Qt::Key_Return);
    QCOMPARE(run.found().element, QStringLiteral("page1Title"));
    QCOMPARE(run.box()->text(), QStringLiteral("abc"));
}

void TestSearch::readsInAFieldNotYetShown()
{
    QTemporaryDir root;
    Run run(test::programFolders(root));
    startWithDatabase(run);
    // A hidden window shows no page, so the fields keep their stored text.
    run.window.hide();
    run.box()->setText(QStringLiteral("ZABC"));
    // The walk's own switches to the next categories do not end it: it ends
    // once, at the hit.
    QList<int> endedIn;
    connect(&run.window.search(), &WindowSearch::finished, this,
            [&] { endedIn << run.window.state().currentCategory; });
    run.window.search().StartSearchClick();
    QVERIFY(run.settle());
    QCOMPARE(endedIn, QList<int>{4});
    QCOMPARE(run.window.state().search().state(), SearchSession::State::AtHit);
    QCOMPARE(run.window.state().currentCategory, 4);
    PageTextField *field = run.area().elements().findTextField(2, 1);
    QVERIFY(field);
    QVERIFY(!field->hasDeferredContent());
    QCOMPARE(field->textCursor().selectedText(), QStringLiteral("zabc"));
    QVERIFY(!run.window.state().categoryChanged);
}

QTEST_MAIN(TestSearch)
#include "tst_search.moc"

void TestSearch::otherActionsEndTheSearch_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("stateAfter"); // 0 idle, 2 at the hit
    QTest::newRow("left click into the title line") << "click title" << 0;
    QTest::newRow("left click into a description line") << "click description" << 0;
    QTest::newRow("right click into the title line") << "right click title" << 2;
    QTest::newRow("paste into the field") << "paste" << 0;
    QTest::newRow("click on another category") << "category" << 0;
    QTest::newRow("Shift+Enter in the field") << "shift enter" << 0;
}

// At a hit, the next start continues; these actions make it a new search.
void TestSearch::otherActionsEndTheSearch()
{
    QFETCH(QString, action);
    QFETCH(int, stateAfter);
    QTemporaryDir root;
    Run run(test::programFolders(root));
    startWithDatabase(run);
    run.box()->setText(QStringLiteral("abc"));
    run.press(Qt::Key_F3);
    run.press(Qt::Key_F3);
    QCOMPARE(run.found().element, QStringLiteral("page1rich1"));
    QCOMPARE(run.window.state().search().state(), SearchSession::State::AtHit);

    PageElements &elements = run.area().elements();
    if (action == QLatin1String("click title")) {
        QTest::mouseClick(elements.findTitleLine(1), Qt::LeftButton);
    } else if (action == QLatin1String("click description")) {
        QTest::mouseClick(elements.findDescriptionLine(1, 2), Qt::LeftButton);
    } else if (action == QLatin1String("right click title")) {
        // The text menu would open and wait: only the press matters here.
        QTest::mousePress(elements.findTitleLine(1), Qt::RightButton);
        QTest::mouseRelease(elements.findTitleLine(1), Qt::RightButton);
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    } else if (action == QLatin1String("paste")) {
        QApplication::clipboard()->setText(QStringLiteral("yapıştır"));
        run.press(Qt::Key_V, Qt::ControlModifier);
    } else if (action == QLatin1String("category")) {
        QTest::mouseClick(run.window.findChild<QWidget *>(QStringLiteral("Site2")), Qt::LeftButton);
        QCOMPARE(run.window.state().currentCategory, 2);
    } else if (action == QLatin1String("shift enter")) {
        run.press(Qt::Key_Return, Qt::ShiftModifier);
    }
    QCOMPARE(int(run.window.state().search().state()), stateAfter);
    if (action == QLatin1String("paste")) {
        // A new search starts again at the page's first element.
        run.press(Qt::Key_F3);
        QCOMPARE(run.found().element, QStringLiteral("page1Title"));
    }
}
