/*
 * Tests the rich text context menu of TextFieldController. It checks the order and object names of
 * the items and their captions. It also checks which items are visible and enabled for a field, a
 * title line or a description line under each mode, clipboard content and undo state. Further
 * tests cover that commands act on the element the menu was prepared for, and that a context menu
 * event opens the menu on that element. init attaches one element of each kind to a fresh
 * controller. prepareFor must run before visibility, enabling or targets are read.
 */
#include "common/FakeLocks.h"
#include "common/FakeTextFieldWindow.h"
#include "common/RecordingOpener.h"
#include "common/ScriptedHost.h"

#include "persistence/transfer/ClipboardFormat.h"
#include "storage/AppState.h"
#include "ui/text/TextFieldController.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextEdit>

using namespace fh;

namespace {

// Object names of a menu's items in order, "-" for a separator, hidden ones left out
// unless asked for.
QStringList itemNames(const QMenu *menu, bool withHidden = false)
{
    QStringList names;
    for (const QAction *action : menu->actions()) {
        if (!withHidden && !action->isVisible())
            continue;
        names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    }
    return names;
}

} // namespace

class TestRichTextMenu : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void itemsInOrder();
    void captions_data();
    void captions();
    void everyItemHasACaption();
    void visibility_data();
    void visibility();
    void enabling_data();
    void enabling();
    void noTargetDoesNothing();
    void commandsActOnTarget();
    void contextMenuEventOpensMenuOnElement();

private:
    test::ScriptedHost m_host;
    AppState m_state;
    test::FakeTextFieldWindow m_fake;
    test::RecordingOpener m_opener;
    std::unique_ptr<QWidget> m_window;
    test::FakeLocks m_locks;
    std::unique_ptr<TextFieldController> m_controller;
    // Children of m_window, so they are freed with it in cleanup.
    QTextEdit *m_field = nullptr;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_description = nullptr;
};

void TestRichTextMenu::init()
{
    m_host = test::ScriptedHost();
    m_state = AppState();
    m_state.host = &m_host;
    m_locks = test::FakeLocks(&m_state);
    // The fake window is reset too, since visibility sets its differs flag.
    m_fake = test::FakeTextFieldWindow();
    m_window = std::make_unique<QWidget>();
    m_controller = std::make_unique<TextFieldController>(m_state, m_locks, m_fake, m_window.get());
    m_field = new QTextEdit(m_window.get());
    m_field->setObjectName(QStringLiteral("page1rich1"));
    m_title = new QLineEdit(m_window.get());
    m_title->setObjectName(QStringLiteral("page1Title"));
    m_description = new QLineEdit(m_window.get());
    m_description->setObjectName(QStringLiteral("page1de1"));
    // All three are attached so the menu can be prepared for any of them.
    for (QWidget *element : {static_cast<QWidget *>(m_field), static_cast<QWidget *>(m_title),
                             static_cast<QWidget *>(m_description)})
        m_controller->attach(element);
}

void TestRichTextMenu::cleanup()
{
    // The controller goes before the window that owns the attached elements.
    m_controller.reset();
    m_window.reset();
}

void TestRichTextMenu::itemsInOrder()
{
    RichTextMenu &menu = m_controller->menu();
    QCOMPARE(menu.menu()->objectName(), QStringLiteral("pmnRichTextMenu"));
    // Hidden items count too, so this fixes the full order before any prepareFor call.
    QCOMPARE(itemNames(menu.menu(), true), (QStringList{"mnuRueckgaengig",
                                                        "mnuRedo",
                                                        "-",
                                                        "mnuFormat",
                                                        "mnuColor",
                                                        "mnuBackgroundColor",
                                                        "-",
                                                        "mnuCopyFormat",
                                                        "mnuPasteFormat",
                                                        "-",
                                                        "mnuFreeformDesignRichEdit",
                                                        "mnuPageDesignRichEdit",
                                                        "-",
                                                        "mnuMaximizeField",
                                                        "mnuMinimizeField",
                                                        "-",
                                                        "mnuAusschneiden",
                                                        "mnuKopieren",
                                                        "mnuPaste",
                                                        "mnuPastePlainText"}));
    // Only visible items are listed here; the German-named bold, italic and strike-out items exist
    // but stay hidden, as checked below.
    QCOMPARE(itemNames(menu.action("mnuFormat")->menu()),
             (QStringList{"mnuBoldEnglish", "mnuItalicEnglish", "mnuUnderline",
                          "mnuStrikeoutEnglish", "-", "mnuLeftJustified", "mnuCenter", "-",
                          "mnuIndent", "mnuUnIndent", "mnuBullets", "-", "mnuFontbigger",
                          "mnuFontSmaller", "-", "mnuFontStandard"}));
    for (const char *hidden : {"mnuBoldGerman", "mnuItalicGerman", "mnuStrikeoutGerman"}) {
        QVERIFY(menu.action(hidden));
        QVERIFY(!menu.action(hidden)->isVisible());
    }
    QCOMPARE(itemNames(menu.action("mnuColor")->menu()),
             (QStringList{"mnuColorRed", "mnuColorBlue", "mnuColorLime", "mnuColorYellow",
                          "mnuColorPink", "mnuColorSilver", "mnuColorBlack", "mnuColorMaroon",
                          "mnuColorNavy", "mnuColorGreen", "mnuColorAqua", "mnuColorPurple",
                          "mnuColorGray", "mnuColorWhite"}));
    // Counts every action of the background submenu, separators and hidden ones included.
    QCOMPARE(menu.action("mnuBackgroundColor")->menu()->actions().size(), 16);
}

void TestRichTextMenu::captions_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    // Captions are Turkish; & marks the access letter, and some items have none.
    QTest::newRow("undo") << "mnuRueckgaengig"
                          << "&Geri Al";
    QTest::newRow("format submenu") << "mnuFormat"
                                    << "Yazı Tipi &Biçimi";
    QTest::newRow("italic") << "mnuItalicEnglish"
                            << "&İtalik";
    QTest::newRow("un-indent has no access letter") << "mnuUnIndent"
                                                    << "Girintiyi Azalt";
    QTest::newRow("light orange takes ğ") << "mnuLightOrangeBackgroundColor"
                                          << "Yavru A&ğzı";
    QTest::newRow("silver background as silver font") << "mnuSilverBackgroundColor"
                                                      << "A&çık Gri";
    QTest::newRow("orange background as the category colour") << "mnuOrangeBackgroundColor"
                                                              << "&Turuncu";
    QTest::newRow("freeform design") << "mnuFreeformDesignRichEdit"
                                     << "Serbest &Şekillendirme";
    QTest::newRow("copy") << "mnuKopieren"
                          << "Kopyala";
    QTest::newRow("paste text only") << "mnuPastePlainText"
                                     << "&Yapıştır (Sadece Metin)";
}

void TestRichTextMenu::captions()
{
    QFETCH(QString, item);
    QTEST(m_controller->menu().action(item)->text(), "caption");
}

void TestRichTextMenu::everyItemHasACaption()
{
    // findChildren searches recursively, so actions of submenus that are children of the menu are
    // checked too.
    const QList<QAction *> all = m_controller->menu().menu()->findChildren<QAction *>();
    int named = 0;
    for (const QAction *action : all) {
        if (action->isSeparator() || action->objectName().isEmpty())
            continue;
        ++named;
        QVERIFY2(!action->text().isEmpty(), qPrintable(action->objectName()));
    }
    // At least 60 named actions, so an empty or shrunken menu cannot pass the loop above.
    QVERIFY(named >= 60);
}

void TestRichTextMenu::visibility_data()
{
    // Columns: the element to prepare for, freeform and maximize modes, the fake window's differs
    // flag, and items that must be visible or hidden; items in neither list go unchecked.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("freeform");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("differs");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("hidden");

    // Items only a rich text field offers; both lines hide them.
    const QStringList fieldOnly{"mnuRedo", "mnuFormat", "mnuCopyFormat", "mnuPasteFormat"};
    QTest::newRow("text field") << "field" << false << false << true
                                << (fieldOnly + QStringList{"mnuMaximizeField"})
                                << QStringList{"mnuMinimizeField"};
    QTest::newRow("title line") << "title" << false << false << true << QStringList{"mnuColor"}
                                << (fieldOnly +
                                    QStringList{"mnuMaximizeField", "mnuMinimizeField"});
    QTest::newRow("description line")
        << "description" << false << false << true
        << QStringList{"mnuMaximizeField", "mnuBackgroundColor"} << fieldOnly;
    // With differs false the field already fills the page, so maximize is hidden.
    QTest::newRow("field already full page")
        << "field" << false << false << false << QStringList{} << QStringList{"mnuMaximizeField"};
    QTest::newRow("maximize mode")
        << "field" << false << true << true << QStringList{"mnuMinimizeField"}
        << QStringList{"mnuMaximizeField"};
    QTest::newRow("freeform mode") << "field" << true << false << true << QStringList{}
                                   << QStringList{"mnuMaximizeField", "mnuMinimizeField"};
}

void TestRichTextMenu::visibility()
{
    QFETCH(QString, target);
    QFETCH(bool, freeform);
    QFETCH(bool, maximized);
    QFETCH(bool, differs);
    m_state.modes().setFreeform(freeform);
    m_state.modes().setMaximize(maximized);
    m_fake.differs = differs;
    QWidget *element = target == "field"   ? static_cast<QWidget *>(m_field)
                       : target == "title" ? static_cast<QWidget *>(m_title)
                                           : static_cast<QWidget *>(m_description);
    RichTextMenu &menu = m_controller->menu();
    // prepareFor returns true for a real element and sets visibility and enabling for it.
    QVERIFY(menu.prepareFor(element));
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    for (const QString &name : visible)
        QVERIFY2(menu.action(name)->isVisible(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!menu.action(name)->isVisible(), qPrintable(name));
    // The two design items are enabled only when neither freeform nor maximize mode is on.
    const bool designs = !freeform && !maximized;
    QCOMPARE(menu.action("mnuFreeformDesignRichEdit")->isEnabled(), designs);
    QCOMPARE(menu.action("mnuPageDesignRichEdit")->isEnabled(), designs);
    QAction *maximize = menu.action("mnuMaximizeField");
    // Maximize is enabled exactly when it is shown.
    QCOMPARE(maximize->isEnabled(), maximize->isVisible());
}

void TestRichTextMenu::enabling_data()
{
    // Columns: the clipboard text, whether it holds a copied page, and whether the field has a
    // selection, has been edited and has a format copied.
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("page");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("copied");

    QTest::newRow("empty clipboard, fresh field") << "" << false << false << false << false;
    QTest::newRow("text and a selection") << "abc" << false << true << true << false;
    // The clipboard text of a copied page, which allows paste but not plain-text paste.
    QTest::newRow("page on the clipboard")
        << pageClipboardText(CategoryPage(), 1) << true << false << true << true;
}

void TestRichTextMenu::enabling()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, page);
    QFETCH(bool, selection);
    QFETCH(bool, edited);
    QFETCH(bool, copied);
    // Clearing first keeps text from an earlier row off the clipboard.
    QApplication::clipboard()->clear();
    if (!clipboard.isEmpty())
        QApplication::clipboard()->setText(clipboard);
    // Typing makes undo available.
    if (edited)
        m_field->insertPlainText(QStringLiteral("typed"));
    if (selection)
        m_field->selectAll();
    if (copied)
        m_controller->format().copyFormat(m_field);

    RichTextMenu &menu = m_controller->menu();
    menu.prepareFor(m_field);
    QCOMPARE(menu.action("mnuPaste")->isEnabled(), !clipboard.isEmpty());
    QCOMPARE(menu.action("mnuPastePlainText")->isEnabled(), !clipboard.isEmpty() && !page);
    QCOMPARE(menu.action("mnuAusschneiden")->isEnabled(), selection);
    QCOMPARE(menu.action("mnuKopieren")->isEnabled(), selection);
    QCOMPARE(menu.action("mnuRueckgaengig")->isEnabled(), edited);
    // Nothing has been undone yet, so redo is off in every row.
    QCOMPARE(menu.action("mnuRedo")->isEnabled(), false);
    QCOMPARE(menu.action("mnuPasteFormat")->isEnabled(), copied);
    if (edited) {
        // Undoing the typing makes redo available once the menu is prepared again.
        m_field->undo();
        menu.prepareFor(m_field);
        QVERIFY(menu.action("mnuRedo")->isEnabled());
    }
}

void TestRichTextMenu::noTargetDoesNothing()
{
    // Without an element prepareFor returns false and leaves no target.
    QVERIFY(!m_controller->menu().prepareFor(nullptr));
    QVERIFY(!m_controller->menu().target());
}

void TestRichTextMenu::commandsActOnTarget()
{
    m_field->setPlainText(QStringLiteral("word"));
    m_field->selectAll();
    RichTextMenu &menu = m_controller->menu();
    menu.prepareFor(m_field);
    menu.action("mnuBoldEnglish")->trigger();
    QCOMPARE(m_field->textCursor().charFormat().fontWeight(), int(QFont::Bold));
    menu.action("mnuColorRed")->trigger();
    QCOMPARE(m_field->textCursor().charFormat().foreground().color(), QColor(255, 0, 0));
    // Switching the target to the description line sends the background colour there, seen as its
    // Base palette colour.
    menu.prepareFor(m_description);
    menu.action("mnuLightGreenBackgroundColor")->trigger();
    QCOMPARE(m_description->palette().color(QPalette::Base), QColor(0xDF, 0xFF, 0xDF));
    // A field command does nothing on a line.
    menu.action("mnuBoldEnglish")->trigger();
    // Checked after the whole sequence: the commands marked the category changed.
    QVERIFY(m_state.categoryChanged);
}

void TestRichTextMenu::contextMenuEventOpensMenuOnElement()
{
    // The page elements ask for custom menus; the text menu takes the event first.
    int customRequests = 0;
    m_description->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_description, &QWidget::customContextMenuRequested, this,
            [&customRequests] { ++customRequests; });
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The field's event goes to its viewport, where a text edit receives mouse input; the line
    // gets its event directly.
    for (QWidget *receiver : {m_field->viewport(), static_cast<QWidget *>(m_description)}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                receiver->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(receiver, &event);
        // An event on the viewport still makes the field itself the menu's target.
        QWidget *element = receiver == m_description ? receiver : m_field;
        QCOMPARE(m_controller->menu().target(), element);
        QVERIFY(m_controller->menu().menu()->isVisible());
        // Hidden before the next round, so visibility is checked afresh each time.
        m_controller->menu().menu()->hide();
    }
    // The line never handled the event itself, so it never asked for its own menu.
    QCOMPARE(customRequests, 0);
}

QTEST_MAIN(TestRichTextMenu)
#include "tst_richtextmenu.moc"
