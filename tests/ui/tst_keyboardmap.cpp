/*
 * Checks how KeyboardMap routes key presses to its rows. It covers which table is active (normal,
 * rename, freeform, or none while starting), how modifiers match, and what happens when a row's
 * condition fails or a row does not consume the key. It also checks that real key events reach the
 * map before the focused control, but not from a modal dialog. Each row's action appends a fixed
 * label to m_log. Every test therefore asserts both the consumed flag and which action ran.
 */
#include "storage/AppState.h"
#include "ui/keys/KeyboardMap.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>

using namespace fh;

class TestKeyboardMap : public QObject
{
    Q_OBJECT

    AppState m_state;
    // Read by the map through the lambda given to its constructor, so a change after construction
    // still counts.
    bool m_renameOpen = false;
    QStringList m_log;

    // The returned action logs what; the string literals passed in outlive every map.
    std::function<void()> log(const char *what)
    {
        return [this, what] { m_log << QLatin1String(what); };
    }

    // Row order matters: for F3 the first row's condition fails and the map goes on to the second,
    // and per the data Ctrl+Alt+Up takes the first Up row while Alt+Up or Ctrl+Up alone take the
    // second.
    void addRows(KeyboardMap &map)
    {
        map.addRow({KeyTable::Rename, {Qt::Key_Escape}, {}, log("cancel rename")});
        map.addRow({KeyTable::Freeform, {Qt::Key_Escape}, {}, log("cancel freeform")});
        map.addRow({KeyTable::Normal, {Qt::Key_S, Qt::ControlModifier}, {}, log("save")});
        map.addRow({KeyTable::Normal,
                    {Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier},
                    {},
                    log("move up")});
        map.addRow({KeyTable::Normal,
                    {Qt::Key_Up, {}, Qt::ControlModifier | Qt::AltModifier},
                    {},
                    log("previous category")});
        map.addRow({KeyTable::Normal, {Qt::Key_F3}, [this] { return false; }, log("never")});
        map.addRow({KeyTable::Normal, {Qt::Key_F3}, {}, log("F3 second row")});
        map.addRow({KeyTable::Normal, {Qt::Key_Escape}, {}, log("minimize")});
        // The trailing false makes the key report as not consumed although the action still runs,
        // as the "a row that does not consume" data row expects.
        map.addRow(
            {KeyTable::Normal, {Qt::Key_Right, Qt::AltModifier}, {}, log("next tab"), false});
    }

private slots:
    // Runs before each test so the state, the rename flag and the log start fresh.
    void init()
    {
        m_state = AppState();
        m_renameOpen = false;
        m_log.clear();
    }

    void tablesAndRows_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("consumed");
        // An empty action means no row may run; an empty mode means the normal table.
        const int ctrl = Qt::ControlModifier, alt = Qt::AltModifier;
        QTest::newRow("Ctrl+S saves") << "" << int(Qt::Key_S) << ctrl << "save" << true;
        QTest::newRow("S alone types") << "" << int(Qt::Key_S) << 0 << "" << false;
        QTest::newRow("Ctrl+Alt+Up moves")
            << "" << int(Qt::Key_Up) << (ctrl | alt) << "move up" << true;
        QTest::newRow("Alt+Up switches")
            << "" << int(Qt::Key_Up) << alt << "previous category" << true;
        QTest::newRow("Ctrl+Up switches")
            << "" << int(Qt::Key_Up) << ctrl << "previous category" << true;
        QTest::newRow("Up alone is the control's") << "" << int(Qt::Key_Up) << 0 << "" << false;
        // Ctrl and Alt together, the way AltGr arrives, must not trigger the Ctrl+S row.
        QTest::newRow("AltGr+S types") << "" << int(Qt::Key_S) << (ctrl | alt) << "" << false;
        QTest::newRow("a failed condition tries the next row")
            << "" << int(Qt::Key_F3) << 0 << "F3 second row" << true;
        QTest::newRow("Shift+Escape still minimizes")
            << "" << int(Qt::Key_Escape) << int(Qt::ShiftModifier) << "minimize" << true;
        QTest::newRow("a row that does not consume")
            << "" << int(Qt::Key_Right) << alt << "next tab" << false;
        QTest::newRow("rename: Escape cancels it")
            << "rename" << int(Qt::Key_Escape) << 0 << "cancel rename" << true;
        QTest::newRow("rename: Ctrl+S goes to the box")
            << "rename" << int(Qt::Key_S) << ctrl << "" << false;
        QTest::newRow("freeform: Escape cancels")
            << "freeform" << int(Qt::Key_Escape) << 0 << "cancel freeform" << true;
        // In freeform every key is swallowed, even without a matching row.
        QTest::newRow("freeform: every key is consumed")
            << "freeform" << int(Qt::Key_A) << 0 << "" << true;
        QTest::newRow("starting: nothing") << "starting" << int(Qt::Key_S) << ctrl << "" << false;
    }
    void tablesAndRows()
    {
        QFETCH(QString, mode);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, action);
        QFETCH(bool, consumed);
        QWidget window;
        KeyboardMap map(m_state, &window, [this] { return m_renameOpen; });
        addRows(map);
        // Each mode flag is set from the row, so the modes other than the named one are switched
        // off.
        m_renameOpen = mode == QLatin1String("rename");
        m_state.modes().setFreeform(mode == QLatin1String("freeform"));
        m_state.starting = mode == QLatin1String("starting");
        QCOMPARE(map.handleKey(key, Qt::KeyboardModifiers(modifiers)), consumed);
        QCOMPARE(m_log, action.isEmpty() ? QStringList() : QStringList{action});
    }

    // A real key press in the window passes the map before the control, once.
    void keysReachTheMapBeforeTheControl()
    {
        QWidget window;
        auto *line = new QLineEdit(&window);
        KeyboardMap map(m_state, &window, [this] { return m_renameOpen; });
        addRows(map);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        line->setFocus();
        // Ctrl+S goes through the real event path of a focused line edit rather than a direct
        // handleKey call.
        QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(m_log, QStringList{"save"});
        QTest::keyClicks(line, QStringLiteral("ab"));
        QCOMPARE(line->text(), QStringLiteral("ab"));
        // Once freeform is on, the map swallows C before the line edit sees it, so the text stays
        // "ab".
        m_state.modes().setFreeform(true);
        QTest::keyClick(line, Qt::Key_C);
        QCOMPARE(line->text(), QStringLiteral("ab"));
    }

    // Keys typed in a modal dialog that is a child of the window must not reach the map.
    void keysOfADialogStayTheDialogs()
    {
        QWidget window;
        KeyboardMap map(m_state, &window, [this] { return m_renameOpen; });
        addRows(map);
        window.show();
        QDialog dialog(&window);
        auto *line = new QLineEdit(&dialog);
        dialog.setModal(true);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        line->setFocus();
        QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(m_log.isEmpty());
    }
};

QTEST_MAIN(TestKeyboardMap)
#include "tst_keyboardmap.moc"
