// Every key of the window through a real main window on real folders: the
// window-level table per mode, the keys of the focused page element, and
// the keys shown in the main menu.
#include <QMenu>
#include <QTemporaryDir>
#include <QTextCharFormat>
#include <QtTest>

#include "ProgramRun.h"
#include "common/RecordingOpener.h"
#include "geometry/PageDesign.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "storage/ProductInfo.h"
#include "ui/CategorySwitcher.h"
#include "ui/column/CategoryColumn.h"
#include "ui/column/CategoryRename.h"

using namespace fh;

namespace {

// What a key may change, taken before and after it.
struct Snapshot
{
    int category = 0;
    int pages = 0;
    int tab = 0;
    // windowKeys names tab 0 "first", so a page move shows as that text turning up at another
    // index.
    QString firstTab;
    // The plain text of field 1 on the selected page; comparing it before and after a key tells
    // typing apart from commands.
    QString fieldText;
    bool stayOnTop = false;
    // The window state flags show whether a key minimized or maximized the window.
    Qt::WindowStates windowState;
    bool operator==(const Snapshot &) const = default;
};

} // namespace

// One program run serves every test function; init puts the window back into a known state before
// each row, so a row does not depend on what the rows before it left.
class TestKeys : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // The run is created in initTestCase, after the temporary root has been checked, and lives as
    // long as the test object.
    std::unique_ptr<test::ProgramRun> m_run;
    // The opened URLs it records are checked by the help row and cleared in init.
    test::RecordingOpener m_opener;

    MainWindow &window() { return m_run->window; }
    PageArea &area() { return window().pageArea(); }
    int page() { return area().tabs().selectedPageNumber(); }
    // These look the page up again on every call, because a key may change the selected page or
    // category.
    PageTextField *field() { return area().elements().findTextField(page(), 1); }
    PageLineEdit *title() { return area().elements().getTitleLine(page()); }

    // Reads everything a key may change in one pass; it is taken right before and right after the
    // key click.
    Snapshot snapshot()
    {
        Snapshot s;
        s.category = window().state().currentCategory;
        s.pages = area().tabs().pageCount();
        s.tab = area().tabs().selectedTab();
        s.firstTab = area().tabBar()->tabText(0);
        s.fieldText = field()->toPlainText();
        s.stayOnTop = window().state().user.userWindowStayOnTop;
        s.windowState = window().windowState();
        return s;
    }

    // Only "title" picks the title line; any other focus name, "field" included, picks field 1.
    QWidget *focusTarget(const QString &focus)
    {
        if (focus == QLatin1String("title"))
            return title();
        return field();
    }

    // "normal" matches no branch and leaves the window as init left it; freeform and maximize are
    // set through SpecialModes, and a page rename is started on the tabs.
    void setMode(const QString &mode)
    {
        SpecialModes &modes = window().state().modes();
        if (mode == QLatin1String("freeform"))
            modes.setFreeform(true);
        else if (mode == QLatin1String("maximize"))
            modes.setMaximize(true);
        else if (mode == QLatin1String("page rename"))
            area().tabs().startPageRename();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_run = std::make_unique<test::ProgramRun>(test::programFolders(m_root));
        QVERIFY(m_run->start());
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        // The tests stand in for the owners of the modes.
        SpecialModes &modes = window().state().modes();
        // The lambdas just clear the mode flag when the program asks to leave a mode, so keys that
        // leave a mode really leave it during the test.
        connect(&modes, &SpecialModes::cancelFreeformRequested, this,
                [&modes] { modes.setFreeform(false); });
        connect(&modes, &SpecialModes::leaveMaximizeRequested, this,
                [&modes] { modes.setMaximize(false); });
    }

    // Every key starts from category 1 with two pages, the first shown, and
    // "abc" selected in its first field.
    void init()
    {
        // Leaving the modes comes first: in freeform, for example, Ctrl+2 and Ctrl+T do nothing,
        // so a mode left switched on would turn the next row's key into a no-op.
        window().state().modes().leaveMaximizeAndFreeform();
        if (area().tabs().renameState() != PageTabs::RenameNone)
            area().tabs().endRename();
        // Rows that minimize or maximize leave the window that way; showing it normally and
        // waiting until it is active gives the next row the keyboard again.
        if (window().isMinimized() || window().isMaximized())
            window().showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        QVERIFY(window().categorySwitcher().selectCategory(1));
        // Earlier rows may remove a page or move to another category, so category 1 is selected
        // and filled up to two pages again.
        while (area().tabs().pageCount() < 2)
            area().tabs().insertPage();
        area().tabs().selectTab(0);
        field()->clear();
        // The character format is reset before the text is set, so bold or italic from an earlier
        // row does not carry over into the new "abc".
        field()->setCurrentCharFormat(QTextCharFormat());
        field()->setPlainText(QStringLiteral("abc"));
        field()->selectAll();
        field()->setFocus();
        window().state().search().stop();
        m_opener.clear();
        // Errors recorded by an earlier row make the next row fail here, at its start.
        QVERIFY(m_run->host.errors.isEmpty());
    }

    void windowKeys_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("focus");
        // Keys and modifiers are stored as ints and cast back to Qt::Key and Qt::KeyboardModifiers
        // in windowKeys; the effect string picks the branch that checks them.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        const int ctrl = Qt::ControlModifier;
        const int alt = Qt::AltModifier;
        const int shift = Qt::ShiftModifier;
        const QString n = QStringLiteral("normal");
        const QString f = QStringLiteral("field");
        QTest::newRow("Ctrl+2") << n << f << int(Qt::Key_2) << ctrl << "category 2";
        QTest::newRow("Ctrl+3") << n << f << int(Qt::Key_3) << ctrl << "category 3";
        QTest::newRow("Alt+1 in category 1") << n << f << int(Qt::Key_1) << alt << "nothing";
        QTest::newRow("Ctrl+Down") << n << f << int(Qt::Key_Down) << ctrl << "category 2";
        QTest::newRow("Alt+Down from a title")
            << n << "title" << int(Qt::Key_Down) << alt << "category 2";
        QTest::newRow("Ctrl+Up in category 1") << n << f << int(Qt::Key_Up) << ctrl << "nothing";
        QTest::newRow("Ctrl+Alt+Down moves the category")
            << n << f << int(Qt::Key_Down) << (ctrl | alt) << "category moved down";
        // On Windows keyboards AltGr arrives as Ctrl+Alt, so Ctrl+Alt with a letter must still
        // type, while Ctrl+Alt with an arrow moves the category or the page.
        QTest::newRow("AltGr+Q types") << n << f << int(Qt::Key_Q) << (ctrl | alt) << "typed";
        QTest::newRow("Ctrl+T") << n << f << int(Qt::Key_T) << ctrl << "page added";
        QTest::newRow("Ctrl+W") << n << f << int(Qt::Key_W) << ctrl << "page removed";
        QTest::newRow("Alt+Right") << n << f << int(Qt::Key_Right) << alt << "next tab";
        QTest::newRow("Ctrl+Alt+Right moves the page")
            << n << f << int(Qt::Key_Right) << (ctrl | alt) << "page moved right";
        QTest::newRow("Alt+Enter") << n << f << int(Qt::Key_Return) << alt << "maximized";
        QTest::newRow("Ctrl+I") << n << f << int(Qt::Key_I) << ctrl << "italic";
        QTest::newRow("Alt+T (menu)") << n << f << int(Qt::Key_T) << alt << "stay on top";
        QTest::newRow("F1 (menu)") << n << f << int(Qt::Key_F1) << 0 << "help";
        QTest::newRow("F12 (menu)") << n << f << int(Qt::Key_F12) << 0 << "minimized";
        QTest::newRow("Escape (menu)") << n << f << int(Qt::Key_Escape) << 0 << "minimized";
        // The keys of the focused element.
        QTest::newRow("Ctrl+B") << n << f << int(Qt::Key_B) << ctrl << "bold";
        QTest::newRow("Ctrl+F") << n << f << int(Qt::Key_F) << ctrl << "bold";
        QTest::newRow("Ctrl+K") << n << f << int(Qt::Key_K) << ctrl << "italic";
        QTest::newRow("Alt+I") << n << f << int(Qt::Key_I) << alt << "italic";
        QTest::newRow("Ctrl+U") << n << f << int(Qt::Key_U) << ctrl << "underline";
        QTest::newRow("Ctrl+D") << n << f << int(Qt::Key_D) << ctrl << "strikeout";
        QTest::newRow("Ctrl+plus") << n << f << int(Qt::Key_Plus) << ctrl << "bigger";
        QTest::newRow("Ctrl+R in the title line")
            << n << "title" << int(Qt::Key_R) << ctrl << "line red";
        QTest::newRow("Enter in the title line")
            << n << "title" << int(Qt::Key_Return) << 0 << "focus below";
        QTest::newRow("Shift+Enter in the field")
            << n << f << int(Qt::Key_Return) << shift << "focus above";
        QTest::newRow("Enter in the field") << n << f << int(Qt::Key_Return) << 0 << "typed";
        // Keys that do nothing in a mode.
        const QString ff = QStringLiteral("freeform");
        const QString mx = QStringLiteral("maximize");
        QTest::newRow("freeform: Ctrl+2") << ff << f << int(Qt::Key_2) << ctrl << "nothing";
        QTest::newRow("freeform: Ctrl+T") << ff << f << int(Qt::Key_T) << ctrl << "nothing";
        QTest::newRow("freeform: a letter") << ff << f << int(Qt::Key_A) << 0 << "nothing";
        QTest::newRow("freeform: F12") << ff << f << int(Qt::Key_F12) << 0 << "nothing";
        QTest::newRow("freeform: Ctrl+B") << ff << f << int(Qt::Key_B) << ctrl << "nothing";
        QTest::newRow("maximize: Ctrl+T") << mx << f << int(Qt::Key_T) << ctrl << "nothing";
        QTest::newRow("maximize: Ctrl+W") << mx << f << int(Qt::Key_W) << ctrl << "nothing";
        // In maximize mode a category key leaves the mode and then switches; the category branch
        // checks that no mode is still on.
        QTest::newRow("maximize: Ctrl+Down leaves the mode")
            << mx << f << int(Qt::Key_Down) << ctrl << "category 2";
        // While a page is being renamed, F12 ends the rename instead of minimizing the window.
        QTest::newRow("rename: F12 accepts")
            << "page rename" << f << int(Qt::Key_F12) << 0 << "rename closed";
    }

    void windowKeys()
    {
        QFETCH(QString, mode);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);

        // A marked first page, to follow it through the moves.
        area().tabBar()->setTabText(0, QStringLiteral("first"));
        QWidget *target = focusTarget(focus);
        target->setFocus();
        setMode(mode);
        // Ctrl+W asks whether to delete the page along with its notes; queuing the answer true
        // lets the host say yes without a dialog.
        if (effect == QLatin1String("page removed"))
            m_run->host.answers << true; // yes, delete the page with its notes
        const Snapshot before = snapshot();
        // The key goes to the widget that really has the focus, which setting a mode may have
        // changed; the target is used only when nothing has the focus.
        QWidget *receiver = window().focusWidget() ? window().focusWidget() : target;
        QTest::keyClick(receiver, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        Snapshot after = snapshot();
        const AppState &state = window().state();

        if (effect == QLatin1String("nothing")) {
            QCOMPARE(after.category, before.category);
            QCOMPARE(after.pages, before.pages);
            QCOMPARE(after.tab, before.tab);
            QCOMPARE(after.fieldText, before.fieldText);
            QCOMPARE(after.windowState, before.windowState);
            // The "nothing" branch also checks that the selection did not turn bold, which covers
            // Ctrl+B in freeform.
            QVERIFY(!field()->textCursor().charFormat().font().bold());
        } else if (effect.startsWith(QLatin1String("category "))) {
            if (effect == QLatin1String("category moved down")) {
                QCOMPARE(after.category, 2);
                // The notes moved with the category and stay shown.
                QCOMPARE(after.fieldText, before.fieldText);
            } else {
                // mid(9) skips the nine characters of "category ", so "category 2" gives 2; a
                // switch also shows the first tab.
                QCOMPARE(after.category, effect.mid(9).toInt());
                QCOMPARE(area().tabs().selectedTab(), 0);
            }
            QCOMPARE(state.lastNavigation, NavigationKind::Category);
            QVERIFY(!state.modes().any());
        } else if (effect == QLatin1String("typed")) {
            QVERIFY(after.fieldText != before.fieldText);
        } else if (effect == QLatin1String("page added")) {
            QCOMPARE(after.pages, before.pages + 1);
            QCOMPARE(after.tab, 1);
        } else if (effect == QLatin1String("page removed")) {
            QCOMPARE(after.pages, before.pages - 1);
            // The recorded delete question is cleared here, so it does not stay in the host's list
            // for later rows.
            m_run->host.questions.clear();
        } else if (effect == QLatin1String("next tab")) {
            QCOMPARE(after.tab, 1);
            QCOMPARE(state.lastNavigation, NavigationKind::Page);
            // Alt+Left goes back to tab 0, and a second Alt+Left at the first tab must leave the
            // selection there.
            QTest::keyClick(window().focusWidget(), Qt::Key_Left, Qt::AltModifier);
            QCOMPARE(area().tabs().selectedTab(), 0);
            // At the ends the keys do nothing.
            QTest::keyClick(window().focusWidget(), Qt::Key_Left, Qt::AltModifier);
            QCOMPARE(area().tabs().selectedTab(), 0);
        } else if (effect == QLatin1String("page moved right")) {
            QCOMPARE(area().tabBar()->tabText(1), QStringLiteral("first"));
            QCOMPARE(after.tab, 1);
            QCOMPARE(state.lastNavigation, NavigationKind::Page);
        } else if (effect == QLatin1String("maximized")) {
            QTRY_VERIFY(window().isMaximized());
        } else if (effect == QLatin1String("stay on top")) {
            QCOMPARE(after.stayOnTop, !before.stayOnTop);
            // A second Alt+T, sent to the window, restores the stay-on-top flag, so later rows
            // start from the setting the run began with.
            QTest::keyClick(&window(), Qt::Key_T, Qt::AltModifier);
            QCOMPARE(state.user.userWindowStayOnTop, before.stayOnTop);
        } else if (effect == QLatin1String("help")) {
            QCOMPARE(m_opener.openedUrls(), QStringList{onlineHelpPage()});
        } else if (effect == QLatin1String("minimized")) {
            QTRY_VERIFY(window().isMinimized());
        } else if (effect == QLatin1String("rename closed")) {
            QCOMPARE(area().tabs().renameState(), int(PageTabs::RenameNone));
        } else if (effect == QLatin1String("line red")) {
            QCOMPARE(title()->palette().color(QPalette::Text), QColor(Qt::red));
            QVERIFY(state.categoryChanged);
        } else if (effect == QLatin1String("focus below") ||
                   effect == QLatin1String("focus above")) {
            // The focus must have moved to another element whose top edge lies below or above the
            // target's, and the unchanged field text shows that Enter was not typed.
            QWidget *now = window().focusWidget();
            QVERIFY(now && now != target);
            const int targetTop = target->geometry().top();
            if (effect == QLatin1String("focus below"))
                QVERIFY(now->geometry().top() > targetTop);
            else
                QVERIFY(now->geometry().top() < targetTop);
            QCOMPARE(after.fieldText, before.fieldText);
        } else {
            // Character formats of the selection "abc".
            QTextCursor cursor = field()->textCursor();
            // Setting the position to 1 drops the selection, and charFormat then reads the format
            // of 'a', the character just before the caret.
            cursor.setPosition(1);
            const QTextCharFormat format = cursor.charFormat();
            if (effect == QLatin1String("bold"))
                QVERIFY(format.font().bold());
            else if (effect == QLatin1String("italic"))
                QVERIFY(format.fontItalic());
            else if (effect == QLatin1String("underline"))
                QVERIFY(format.fontUnderline());
            else if (effect == QLatin1String("strikeout"))
                QVERIFY(format.fontStrikeOut());
            else if (effect == QLatin1String("bigger"))
                QVERIFY(format.fontPointSize() > QTextCharFormat().fontPointSize());
            else
                QFAIL(qPrintable(effect));
            QCOMPARE(after.fieldText, before.fieldText);
        }
        QVERIFY(m_run->host.errors.isEmpty());
    }

    // Keys of a text field whose effect its text decides, with the caret at
    // the start of a line.
    void fieldKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caretLine");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("effect");
        const int down = Qt::Key_Down;
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Down on the last line") << "a\nb" << 1 << down << 0 << "focus below";
        // A last line that is empty or holds only a blank counts as no line, so Down on the line
        // above it already moves the focus to the field below.
        QTest::newRow("Down on the second-last line, the last one empty")
            << "a\nb\n"
            << 1 << down << 0 << "focus below";
        QTest::newRow("Down on the second-last line, the last one a blank")
            << "a\nb\n " << 1 << down << 0 << "focus below";
        QTest::newRow("Down above a line of text") << "a\nb\nc" << 1 << down << 0 << "caret down";
        QTest::newRow("Ctrl+Y redoes") << "a" << 0 << int(Qt::Key_Y) << ctrl << "redo";
        QTest::newRow("Ctrl+Shift+Z redoes")
            << "a" << 0 << int(Qt::Key_Z) << (ctrl | int(Qt::ShiftModifier)) << "redo";
    }

    void fieldKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, caretLine);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, effect);
        // Four fields in two rows: field 3 lies below field 1.
        area().designer().makePageDesign(page(), FOUR_FIELDS_SQUARES);
        PageTextField *target = field();
        target->setPlainText(text);
        QTextCursor cursor(target->document());
        // Moving Down caretLine times from the start of the document puts the caret at the start
        // of that line.
        cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, caretLine);
        target->setTextCursor(cursor);
        target->setFocus();
        // The redo rows first type an x at the end and undo it, so the text is back to its start
        // and the redo key under test has an x to bring back.
        if (effect == QLatin1String("redo")) {
            QTest::keyClick(target, Qt::Key_End, Qt::ControlModifier);
            QTest::keyClicks(target, QStringLiteral("x"));
            QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(target->toPlainText(), text);
        }

        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

        QWidget *now = window().focusWidget();
        if (effect == QLatin1String("focus below")) {
            QVERIFY(now && now != target);
            QVERIFY(now->geometry().top() > target->geometry().top());
        } else if (effect == QLatin1String("caret down")) {
            QCOMPARE(now, target);
            QCOMPARE(target->textCursor().blockNumber(), caretLine + 1);
        } else {
            QCOMPARE(now, target);
            // The redo rows end with the x restored at the end of the text and the focus still in
            // the field.
            QCOMPARE(target->toPlainText(), text + QStringLiteral("x"));
        }
        // Whatever the key, the original text must stay at the start of the field; a Down never
        // inserts anything.
        QCOMPARE(target->toPlainText().left(text.size()), text);
    }

    // A category switch by key saves the category left first, as a click does.
    void switchByKeySavesFirst()
    {
        // Setting the text marks the category as changed, so the switch below has something to
        // save.
        field()->setPlainText(QStringLiteral("gespeichert"));
        QVERIFY(window().state().categoryChanged);
        QTest::keyClick(field(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(window().state().currentCategory, 2);
        // Going back to category 1 reloads it, and finding the text again shows that the switch
        // away saved it.
        QTest::keyClick(window().focusWidget() ? window().focusWidget() : &window(), Qt::Key_Up,
                        Qt::AltModifier);
        QCOMPARE(window().state().currentCategory, 1);
        QCOMPARE(field()->toPlainText(), QStringLiteral("gespeichert"));
    }

    // After a category switch the keyboard is on the page, and Alt+Right moves
    // one tab also where the tab bar has the focus.
    void altRightMovesOneTabAfterASwitch()
    {
        QVERIFY(window().categorySwitcher().selectCategory(2));
        while (area().tabs().pageCount() < 4)
            area().tabs().insertPage();
        // Pages with notes, so that the save keeps them.
        for (int tab = 0; tab < 4; ++tab) {
            area().tabs().selectTab(tab);
            // Each page is shown before title() looks up its title line.
            area().tabs().showSelectedPage();
            title()->setText(QStringLiteral("sayfa %1").arg(tab + 1));
        }
        QVERIFY(window().state().categoryChanged);
        // Switching away saves category 2 with its four titled pages, so they are still there when
        // the key brings it back.
        QVERIFY(window().categorySwitcher().selectCategory(1));
        area().tabs().selectTab(0);
        field()->setFocus();

        QTest::keyClick(field(), Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(window().state().currentCategory, 2);
        QWidget *focus = window().focusWidget();
        // After the switch the focus must sit on a page element; if it does not, the failure
        // message names the class that has it.
        QVERIFY2(qobject_cast<PageTextField *>(focus) || qobject_cast<PageLineEdit *>(focus),
                 focus ? focus->metaObject()->className() : "no focus");
        QTest::keyClick(focus, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(area().tabs().selectedTab(), 1);
        // The page shown takes the keyboard, not the tab bar.
        focus = window().focusWidget();
        QVERIFY(qobject_cast<PageTextField *>(focus) || qobject_cast<PageLineEdit *>(focus));

        // With the tab bar itself focused, Alt+Right must still move exactly one tab, from 1 to 2.
        area().tabBar()->setFocus();
        QTest::keyClick(area().tabBar(), Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(area().tabs().selectedTab(), 2);
    }
};

QTEST_MAIN(TestKeys)
#include "tst_keys.moc"
