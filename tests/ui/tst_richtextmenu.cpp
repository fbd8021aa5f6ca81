#include "common/FakeLocks.h"
#include "common/RecordingOpener.h"
#include "common/ScriptedHost.h"

#include "storage/AppState.h"
#include "ui/TextFieldController.h"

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
    test::ScriptedHost host_;
    AppState state_;
    TextFieldHooks hooks_;
    bool differs_ = true;
    bool hasPage_ = false;
    test::RecordingOpener opener_;
    std::unique_ptr<QWidget> window_;
    test::FakeLocks locks_;
    std::unique_ptr<TextFieldController> controller_;
    QTextEdit *field_ = nullptr;
    QLineEdit *title_ = nullptr;
    QLineEdit *description_ = nullptr;
};

void TestRichTextMenu::init()
{
    host_ = test::ScriptedHost();
    state_ = AppState();
    state_.host = &host_;
    locks_ = test::FakeLocks(&state_);
    hasPage_ = false;
    differs_ = true;
    hooks_ = TextFieldHooks();
    hooks_.differsFromFullPage = [this](QWidget *) { return differs_; };
    hooks_.clipboardHasPage = [this] { return hasPage_; };
    hooks_.startFreeformDesign = [] {};
    hooks_.showPageDesignChooser = [] {};
    hooks_.maximizeField = [](QWidget *) {};
    window_ = std::make_unique<QWidget>();
    controller_ = std::make_unique<TextFieldController>(state_, locks_, hooks_, window_.get());
    field_ = new QTextEdit(window_.get());
    field_->setObjectName(QStringLiteral("page1rich1"));
    title_ = new QLineEdit(window_.get());
    title_->setObjectName(QStringLiteral("page1Title"));
    description_ = new QLineEdit(window_.get());
    description_->setObjectName(QStringLiteral("page1de1"));
    for (QWidget *element : {static_cast<QWidget *>(field_), static_cast<QWidget *>(title_),
                             static_cast<QWidget *>(description_)})
        controller_->attach(element);
}

void TestRichTextMenu::cleanup()
{
    controller_.reset();
    window_.reset();
}

void TestRichTextMenu::itemsInOrder()
{
    RichTextMenu &menu = controller_->menu();
    QCOMPARE(menu.menu()->objectName(), QStringLiteral("pmnRichTextMenu"));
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
    QCOMPARE(menu.action("mnuBackgroundColor")->menu()->actions().size(), 16);
}

void TestRichTextMenu::captions_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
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
    QTEST(controller_->menu().action(item)->text(), "caption");
}

void TestRichTextMenu::everyItemHasACaption()
{
    const QList<QAction *> all = controller_->menu().menu()->findChildren<QAction *>();
    int named = 0;
    for (const QAction *action : all) {
        if (action->isSeparator() || action->objectName().isEmpty())
            continue;
        ++named;
        QVERIFY2(!action->text().isEmpty(), qPrintable(action->objectName()));
    }
    QVERIFY(named >= 60);
}

void TestRichTextMenu::visibility_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("freeform");
    QTest::addColumn<bool>("maximized");
    QTest::addColumn<bool>("differs");
    QTest::addColumn<QStringList>("visible");
    QTest::addColumn<QStringList>("hidden");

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
    state_.modes().setFreeform(freeform);
    state_.modes().setMaximize(maximized);
    differs_ = differs;
    QWidget *element = target == "field"   ? static_cast<QWidget *>(field_)
                       : target == "title" ? static_cast<QWidget *>(title_)
                                           : static_cast<QWidget *>(description_);
    RichTextMenu &menu = controller_->menu();
    QVERIFY(menu.prepareFor(element));
    QFETCH(QStringList, visible);
    QFETCH(QStringList, hidden);
    for (const QString &name : visible)
        QVERIFY2(menu.action(name)->isVisible(), qPrintable(name));
    for (const QString &name : hidden)
        QVERIFY2(!menu.action(name)->isVisible(), qPrintable(name));
    const bool designs = !freeform && !maximized;
    QCOMPARE(menu.action("mnuFreeformDesignRichEdit")->isEnabled(), designs);
    QCOMPARE(menu.action("mnuPageDesignRichEdit")->isEnabled(), designs);
    QAction *maximize = menu.action("mnuMaximizeField");
    QCOMPARE(maximize->isEnabled(), maximize->isVisible());

    // Commands nobody carries out yet are disabled.
    controller_->context().setHooks([this] {
        TextFieldHooks without = hooks_;
        without.startFreeformDesign = nullptr;
        without.showPageDesignChooser = nullptr;
        without.maximizeField = nullptr;
        return without;
    }());
    QVERIFY(menu.prepareFor(element));
    for (const char *name :
         {"mnuFreeformDesignRichEdit", "mnuPageDesignRichEdit", "mnuMaximizeField"})
        QVERIFY2(!menu.action(name)->isEnabled(), name);
}

void TestRichTextMenu::enabling_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("page");
    QTest::addColumn<bool>("selection");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("copied");

    QTest::newRow("empty clipboard, fresh field") << "" << false << false << false << false;
    QTest::newRow("text and a selection") << "abc" << false << true << true << false;
    QTest::newRow("page on the clipboard") << "page" << true << false << true << true;
}

void TestRichTextMenu::enabling()
{
    QFETCH(QString, clipboard);
    QFETCH(bool, page);
    QFETCH(bool, selection);
    QFETCH(bool, edited);
    QFETCH(bool, copied);
    QApplication::clipboard()->clear();
    if (!clipboard.isEmpty())
        QApplication::clipboard()->setText(clipboard);
    hasPage_ = page;
    if (edited)
        field_->insertPlainText(QStringLiteral("typed"));
    if (selection)
        field_->selectAll();
    if (copied)
        controller_->format().copyFormat(field_);

    RichTextMenu &menu = controller_->menu();
    menu.prepareFor(field_);
    QCOMPARE(menu.action("mnuPaste")->isEnabled(), !clipboard.isEmpty());
    QCOMPARE(menu.action("mnuPastePlainText")->isEnabled(), !clipboard.isEmpty() && !page);
    QCOMPARE(menu.action("mnuAusschneiden")->isEnabled(), selection);
    QCOMPARE(menu.action("mnuKopieren")->isEnabled(), selection);
    QCOMPARE(menu.action("mnuRueckgaengig")->isEnabled(), edited);
    QCOMPARE(menu.action("mnuRedo")->isEnabled(), false);
    QCOMPARE(menu.action("mnuPasteFormat")->isEnabled(), copied);
    if (edited) {
        field_->undo();
        menu.prepareFor(field_);
        QVERIFY(menu.action("mnuRedo")->isEnabled());
    }
}

void TestRichTextMenu::noTargetDoesNothing()
{
    QVERIFY(!controller_->menu().prepareFor(nullptr));
    QVERIFY(!controller_->menu().target());
}

void TestRichTextMenu::commandsActOnTarget()
{
    field_->setPlainText(QStringLiteral("word"));
    field_->selectAll();
    RichTextMenu &menu = controller_->menu();
    menu.prepareFor(field_);
    menu.action("mnuBoldEnglish")->trigger();
    QCOMPARE(field_->textCursor().charFormat().fontWeight(), int(QFont::Bold));
    menu.action("mnuColorRed")->trigger();
    QCOMPARE(field_->textCursor().charFormat().foreground().color(), QColor(255, 0, 0));
    menu.prepareFor(description_);
    menu.action("mnuLightGreenBackgroundColor")->trigger();
    QCOMPARE(description_->palette().color(QPalette::Base), QColor(0xDF, 0xFF, 0xDF));
    // A field command does nothing on a line.
    menu.action("mnuBoldEnglish")->trigger();
    QVERIFY(state_.categoryChanged);
}

void TestRichTextMenu::contextMenuEventOpensMenuOnElement()
{
    // The page elements ask for custom menus; the text menu takes the event first.
    int customRequests = 0;
    description_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(description_, &QWidget::customContextMenuRequested, this,
            [&customRequests] { ++customRequests; });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    for (QWidget *receiver : {field_->viewport(), static_cast<QWidget *>(description_)}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                receiver->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(receiver, &event);
        QWidget *element = receiver == description_ ? receiver : field_;
        QCOMPARE(controller_->menu().target(), element);
        QVERIFY(controller_->menu().menu()->isVisible());
        controller_->menu().menu()->hide();
    }
    QCOMPARE(customRequests, 0);
}

QTEST_MAIN(TestRichTextMenu)
#include "tst_richtextmenu.moc"
