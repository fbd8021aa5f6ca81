/*
 * Tests the mapping from numeric hotkey codes to key chords and on to X11 keysyms and modifier
 * masks, then exercises GlobalHotkey end to end. Table rows check each code range, including codes
 * that yield no chord. Without the xcb platform the backend must report itself unavailable and
 * refuse to register. On X11 the test grabs a chord, sends keys through xdotool as a separate
 * client and counts activated signals with QSignalSpy. A second raw xcb connection holds a grab to
 * show that a clashing registration fails without blocking later ones.
 */
#include "platform/GlobalHotkey.h"
#include "platform/GlobalHotkeyX11.h"
#include "platform/HotkeyCodes.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <xcb/xcb.h>

using namespace fh;

// Runs offscreen (no global keys) and, where Xvfb is found, once more on a
// real X server with keys sent from another X client.
class TestGlobalHotkey : public QObject
{
    Q_OBJECT

    static bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    // Runs xdotool as its own process so the keystroke reaches the server from another X client,
    // which is what a global grab has to catch; without the tool a skip is recorded.
    static void sendKey(const char *keys)
    {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty())
            QSKIP("xdotool is not installed");
        QCOMPARE(QProcess::execute(xdotool, {QStringLiteral("key"), QString::fromLatin1(keys)}), 0);
    }

private slots:
    // The rows sample each range: 1 is Escape, 2 to 13 are F1 to F12, 14 to 16 are Print, Scroll
    // Lock and Pause, 17 to 30 are Ctrl with F1 to F12, PageUp and PageDown, then Alt, Shift and
    // Super each take Escape plus F1 to F12 (31 to 43, 44 to 56, 57 to 69).
    void codeTable_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const int none = -1;
        QTest::newRow("0 none") << 0 << none << 0;
        QTest::newRow("1 Escape") << 1 << int(Qt::Key_Escape) << 0;
        QTest::newRow("2 F1") << 2 << int(Qt::Key_F1) << 0;
        QTest::newRow("12 F11 (standard)") << 12 << int(Qt::Key_F11) << 0;
        QTest::newRow("13 F12") << 13 << int(Qt::Key_F12) << 0;
        QTest::newRow("14 Print") << 14 << int(Qt::Key_Print) << 0;
        QTest::newRow("15 Scroll Lock") << 15 << int(Qt::Key_ScrollLock) << 0;
        QTest::newRow("16 Pause") << 16 << int(Qt::Key_Pause) << 0;
        QTest::newRow("17 Ctrl+F1") << 17 << int(Qt::Key_F1) << int(Qt::ControlModifier);
        QTest::newRow("20 Ctrl+F4") << 20 << int(Qt::Key_F4) << int(Qt::ControlModifier);
        QTest::newRow("28 Ctrl+F12") << 28 << int(Qt::Key_F12) << int(Qt::ControlModifier);
        QTest::newRow("29 Ctrl+PageUp") << 29 << int(Qt::Key_PageUp) << int(Qt::ControlModifier);
        QTest::newRow("30 Ctrl+PageDown")
            << 30 << int(Qt::Key_PageDown) << int(Qt::ControlModifier);
        QTest::newRow("31 Alt+Escape") << 31 << int(Qt::Key_Escape) << int(Qt::AltModifier);
        QTest::newRow("32 Alt+F1") << 32 << int(Qt::Key_F1) << int(Qt::AltModifier);
        QTest::newRow("43 Alt+F12") << 43 << int(Qt::Key_F12) << int(Qt::AltModifier);
        QTest::newRow("44 Shift+Escape") << 44 << int(Qt::Key_Escape) << int(Qt::ShiftModifier);
        QTest::newRow("56 Shift+F12") << 56 << int(Qt::Key_F12) << int(Qt::ShiftModifier);
        QTest::newRow("57 Super+Escape") << 57 << int(Qt::Key_Escape) << int(Qt::MetaModifier);
        QTest::newRow("69 Super+F12") << 69 << int(Qt::Key_F12) << int(Qt::MetaModifier);
        QTest::newRow("70 none") << 70 << none << 0;
        QTest::newRow("-1 none") << -1 << none << 0;
    }
    void codeTable()
    {
        QFETCH(int, code);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const auto chord = hotkeyChordForCode(code);
        // A key of -1 marks a code with no chord (0, 70 and -1), and the returned optional must
        // then be empty.
        if (key < 0) {
            QVERIFY(!chord);
            return;
        }
        QVERIFY(chord);
        QCOMPARE(int(chord->key), key);
        // Modifiers compare as the whole flag integer, so Ctrl+F4 must carry exactly
        // ControlModifier and no other bit.
        QCOMPARE(int(chord->modifiers.toInt()), modifiers);
    }

    // Walks every valid code from 1 to 69, so a chord added to the table without a keysym in the
    // X11 backend fails here with its code as the message.
    void everyCodeHasAnX11Key()
    {
        for (int code = 1; code <= 69; ++code) {
            const auto chord = hotkeyChordForCode(code);
            QVERIFY2(chord, qPrintable(QString::number(code)));
            QVERIFY2(GlobalHotkeyX11::keysymForKey(chord->key) != 0,
                     qPrintable(QString::number(code)));
        }
        // A few fixed translations pin the backend to X11 values: Meta maps to Mod4, Alt to Mod1,
        // and combined modifiers OR their masks together.
        QCOMPARE(GlobalHotkeyX11::keysymForKey(Qt::Key_F11), 0xffc8u);
        QCOMPARE(GlobalHotkeyX11::modifierMask(Qt::MetaModifier), std::uint16_t(XCB_MOD_MASK_4));
        QCOMPARE(GlobalHotkeyX11::modifierMask(Qt::AltModifier | Qt::ControlModifier),
                 std::uint16_t(XCB_MOD_MASK_1 | XCB_MOD_MASK_CONTROL));
    }

    // Under a non-X11 platform create() still returns an object; it must say it is unavailable,
    // refuse a chord and accept unregistering when nothing is registered.
    void withoutX11NothingIsRegistered()
    {
        if (onX11())
            QSKIP("runs on an X server");
        auto hotkey = GlobalHotkey::create();
        QVERIFY(!hotkey->isAvailable());
        QVERIFY(!hotkey->registerChord({Qt::Key_F11, Qt::NoModifier}));
        hotkey->unregisterChord();
    }

    void keyFromAnotherClientActivates()
    {
        if (!onX11())
            QSKIP("needs an X server");
        auto hotkey = GlobalHotkey::create();
        QVERIFY(hotkey->isAvailable());
        QSignalSpy spy(hotkey.get(), &GlobalHotkey::activated);
        QVERIFY(hotkey->registerChord({Qt::Key_F11, Qt::NoModifier}));
        sendKey("F11");
        QTRY_COMPARE(spy.count(), 1);
        // Ctrl+F4 is not grabbed yet, so it must not count; after the next F11 the count is 2, not
        // 3.
        sendKey("ctrl+F4"); // not ours
        sendKey("F11");
        QTRY_COMPARE(spy.count(), 2);

        // registerChord is called again without unregistering first, and the new chord must fire.
        QVERIFY(hotkey->registerChord({Qt::Key_F4, Qt::ControlModifier}));
        sendKey("ctrl+F4");
        QTRY_COMPARE(spy.count(), 3);

        hotkey->unregisterChord();
        sendKey("ctrl+F4");
        // QTRY cannot prove that an event is absent, so the test waits a fixed 200 ms for any late
        // event before checking that the count stayed at 3.
        QTest::qWait(200);
        QCOMPARE(spy.count(), 3);
    }

    // Another connection grabs F10 first; the backend's grab must then fail with registerChord
    // returning false, and a later chord must still register and fire.
    void keyHeldByAnotherClientFailsQuietly()
    {
        if (!onX11())
            QSKIP("needs an X server");
        xcb_connection_t *other = xcb_connect(nullptr, nullptr);
        QVERIFY(!xcb_connection_has_error(other));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(other)).data;
        auto hotkey = GlobalHotkey::create();
        // Find F10's key code the way the backend does, by grabbing it first.
        QVERIFY(hotkey->registerChord({Qt::Key_F10, Qt::NoModifier}));
        // Released at once so the key is free for the other connection's grab.
        hotkey->unregisterChord();
        xcb_keycode_t f10 = 0;
        {
            const xcb_setup_t *setup = xcb_get_setup(other);
            // Keysyms come back as a flat table with keysyms_per_keycode entries per key code, so
            // entry i belongs to min_keycode + i / keysyms_per_keycode; with 4 per code, entry 9
            // is min_keycode + 2.
            const int count = setup->max_keycode - setup->min_keycode + 1;
            auto *reply = xcb_get_keyboard_mapping_reply(
                other, xcb_get_keyboard_mapping(other, setup->min_keycode, count), nullptr);
            QVERIFY(reply);
            const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(reply);
            // Stops at the first key code that carries the keysym searched for; a zero result
            // means no key produces it, and the test fails below.
            for (int i = 0; i < count * reply->keysyms_per_keycode && !f10; ++i) {
                if (syms[i] == 0xffc7)
                    f10 = xcb_keycode_t(setup->min_keycode + i / reply->keysyms_per_keycode);
            }
            free(reply);
        }
        QVERIFY(f10 != 0);
        // Grabs the key with no modifiers on the root window; the checked request lets
        // xcb_request_check return an error, which must be absent so the other client really holds
        // the key.
        xcb_void_cookie_t cookie = xcb_grab_key_checked(other, 0, screen->root, 0, f10,
                                                        XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        QVERIFY(!xcb_request_check(other, cookie));

        // With the key held elsewhere, the backend's grab is refused, and registerChord must
        // report false instead of aborting.
        QVERIFY(!hotkey->registerChord({Qt::Key_F10, Qt::NoModifier}));
        // Another key still works after the failure.
        QSignalSpy spy(hotkey.get(), &GlobalHotkey::activated);
        QVERIFY(hotkey->registerChord({Qt::Key_F9, Qt::NoModifier}));
        sendKey("F9");
        QTRY_COMPARE(spy.count(), 1);
        xcb_disconnect(other);
    }
};

QTEST_MAIN(TestGlobalHotkey)
#include "tst_globalhotkey.moc"
