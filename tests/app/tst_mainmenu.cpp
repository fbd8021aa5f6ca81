// The main menu of a real window: the configuration choices go into the
// settings file at once and come back at the next start; the interface texts;
// the logo corner.
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include "ProgramRun.h"
#include "app/InterfaceTexts.h"
#include "common/RecordingOpener.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "storage/ProductInfo.h"
#include "ui/text/RichTextMenu.h"
#include "ui/text/TextFieldController.h"

using namespace fh;

// All tests share one running window. restart() rebuilds it on the same folders, so settings
// written by one test are what the next start reads.
class TestMainMenu : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Kept so every restart uses the same folders and therefore the same settings file.
    StorageLocations::BaseFolders m_folders;
    // Held by pointer so restart can destroy the old window before the new one is built.
    std::unique_ptr<test::ProgramRun> m_run;
    // Collects what the program asks to open or show; the help test reads openedUrls() and shown
    // from it.
    test::RecordingOpener m_opener;

    MainWindow &window() { return m_run->window; }
    // The main menu is found by object name, so renaming that object breaks every test here.
    QMenu *mainMenu() { return window().findChild<QMenu *>(QStringLiteral("pmnSymbolMenu")); }
    // Any action in the window with this object name; the first match is returned.
    QAction *item(const QString &name) { return window().findChild<QAction *>(name); }

    // Destroys the old run before creating the new one. The new start thus reads only what the old
    // one already wrote, with no orderly exit in between.
    void restart()
    {
        m_run.reset();
        m_run = std::make_unique<test::ProgramRun>(m_folders);
        QVERIFY(m_run->start());
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_folders = test::programFolders(m_root);
        restart();
    }

    // Each row names the item to trigger, a key that the read lambda maps to a user field, and the
    // value expected afterwards. The toggle items (wrap, one instance, stay on top) flip on each
    // trigger. Their paired rows must therefore stay in this order, each starting from the state
    // the row before left.
    void choicesAreStoredAtOnceAndSurviveARestart_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("font Courier New") << "mnuConfigurationFont2"
                                          << "font" << QVariant(QStringLiteral("Courier New"));
        QTest::newRow("font Verdana") << "mnuConfigurationFont6"
                                      << "font" << QVariant(QStringLiteral("Verdana"));
        // F5 is stored as code 6, matching the table checked in
        // hotkeyItemsOfferTheCodesOfTheTable; Pause below is 16.
        QTest::newRow("hotkey F5") << "mnuConfigurationHotkeyF5"
                                   << "hotkey" << QVariant(6);
        QTest::newRow("hotkey Pause") << "mnuConfigurationHotkeyPause"
                                      << "hotkey" << QVariant(16);
        QTest::newRow("no hotkey") << "mnuConfigurationHotkeyNoHotkey"
                                   << "hotkey" << QVariant(0);
        QTest::newRow("Escape exits") << "mnuConfigurationESCExitsFH"
                                      << "escape" << QVariant(true);
        QTest::newRow("Escape minimizes") << "mnuConfigurationESCMinimizesFH"
                                          << "escape" << QVariant(false);
        QTest::newRow("word wrap off") << "mnuConfigurationWordWrap"
                                       << "wrap" << QVariant(false);
        QTest::newRow("word wrap on") << "mnuConfigurationWordWrap"
                                      << "wrap" << QVariant(true);
        QTest::newRow("one instance off") << "mnuConfigurationAllowOnlyOneInstance"
                                          << "one instance" << QVariant(false);
        QTest::newRow("one instance on") << "mnuConfigurationAllowOnlyOneInstance"
                                         << "one instance" << QVariant(true);
        QTest::newRow("stay on top on") << "mnuStayOnTop"
                                        << "stay on top" << QVariant(true);
        QTest::newRow("stay on top off") << "mnuStayOnTop"
                                         << "stay on top" << QVariant(false);
    }

    void choicesAreStoredAtOnceAndSurviveARestart()
    {
        QFETCH(QString, item);
        QFETCH(QString, setting);
        QFETCH(QVariant, value);
        // Maps the setting key to the user field it is stored in; any key not listed falls through
        // to stay on top.
        const auto read = [&setting](const TUser &user) -> QVariant {
            if (setting == QLatin1String("font"))
                return user.userFontMain;
            if (setting == QLatin1String("hotkey"))
                return user.userHotkey;
            if (setting == QLatin1String("escape"))
                return user.userClosingWithESC;
            if (setting == QLatin1String("wrap"))
                return user.userWordWrap;
            if (setting == QLatin1String("one instance"))
                return user.userStartOneInstance;
            return user.userWindowStayOnTop;
        };
        // Emitting aboutToShow lets the menu update its enabled and check states as it would when
        // opened, without showing it.
        emit mainMenu()->aboutToShow();
        QAction *action = this->item(item);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
        // The value must be in the window's state right after the trigger, not only after a save.
        QCOMPARE(read(window().state().user), value);

        // Applied at once.
        if (setting == QLatin1String("one instance"))
            QCOMPARE(window().windowTitle(),
                     QString::fromLatin1(value.toBool() ? kSingleInstanceKey : kApplicationTitle));
        // Word wrap reaches field 1 of the selected page at once.
        if (setting == QLatin1String("wrap")) {
            PageArea &area = window().pageArea();
            auto *field = area.elements().findTextField(area.tabs().selectedPageNumber(), 1);
            QCOMPARE(field->lineWrapMode() != QTextEdit::NoWrap, value.toBool());
        }
        if (setting == QLatin1String("font")) {
            // The font reaches the page tab bar at once.
            QCOMPARE(window().pageArea().tabBar()->font().family(), value.toString());
            // The search box too, with its hint whole.
            auto *box = window().findChild<QLineEdit *>(QStringLiteral("edtSearchBox"));
            QCOMPARE(box->font().family(), value.toString());
            // The hint text must be narrower than the box's content area, so it is shown unclipped
            // in the new font.
            QVERIFY(QFontMetrics(box->font()).horizontalAdvance(box->placeholderText()) <
                    box->contentsRect().width());
        }

        // The process that ends without an orderly exit still kept it.
        restart();
        // After the restart the value comes back from the settings file.
        QCOMPARE(read(window().state().user), value);
        emit mainMenu()->aboutToShow();
        // Font and hotkey values are not bools, and their item must be checked. Bool toggles are
        // checked only when true. Both ESC items are expected checked, because "Escape minimizes"
        // stores false through its own item, which is then the checked one.
        QCOMPARE(this->item(item)->isChecked(), value.typeId() != QMetaType::Bool ||
                                                    value.toBool() ||
                                                    item.contains(QLatin1String("ESC")));
        // Neither the change nor the restart may raise an error.
        QVERIFY(m_run->host.errors.isEmpty());
    }

    // Each row gives a stored hotkey code and font and the single item expected checked; an empty
    // name means none. Code 20 is not in the table, and "Times New Roman " with a trailing space
    // matches no item, so no item is checked.
    void checkMarksFollowTheSettings_data()
    {
        QTest::addColumn<int>("hotkey");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("hotkeyItem");
        QTest::addColumn<QString>("fontItem");
        QTest::newRow("standard") << 12 << "Times New Roman"
                                  << "mnuConfigurationHotkeyF11"
                                  << "mnuConfigurationFont5";
        QTest::newRow("code not in the menu, font not in the menu")
            << 20 << "Times New Roman " << QString() << QString();
        QTest::newRow("Scroll Lock, Arial") << 15 << "Arial"
                                            << "mnuConfigurationHotkeyScroll"
                                            << "mnuConfigurationFont1";
    }

    // Writes the settings straight into state, bypassing the menu, then checks that aboutToShow
    // recomputes the marks from them.
    void checkMarksFollowTheSettings()
    {
        QFETCH(int, hotkey);
        QFETCH(QString, font);
        QFETCH(QString, hotkeyItem);
        QFETCH(QString, fontItem);
        window().state().user.userHotkey = hotkey;
        window().state().user.userFontMain = font;
        emit mainMenu()->aboutToShow();
        // Object names of the checked actions in the named submenu.
        const auto checked = [this](const QString &menuName) {
            QStringList names;
            for (QAction *action : window().findChild<QMenu *>(menuName)->actions()) {
                if (action->isChecked())
                    names << action->objectName();
            }
            return names;
        };
        // Each group has at most one checked item, and only the expected one.
        QCOMPARE(checked(QStringLiteral("mnuConfigurationHotkey")),
                 hotkeyItem.isEmpty() ? QStringList() : QStringList{hotkeyItem});
        QCOMPARE(checked(QStringLiteral("mnuConfigurationFont")),
                 fontItem.isEmpty() ? QStringList() : QStringList{fontItem});
    }

    // Collects only items that carry a code, skipping separators and items without data. It then
    // checks the codes and captions in menu order.
    void hotkeyItemsOfferTheCodesOfTheTable()
    {
        QStringList names;
        QList<int> codes;
        for (QAction *action :
             window().findChild<QMenu *>(QStringLiteral("mnuConfigurationHotkey"))->actions()) {
            if (action->isSeparator() || !action->data().isValid())
                continue;
            names << action->text();
            codes << action->data().toInt();
        }
        // F2 to F11 are codes 3 to 12, so codes 2 and 13 have no item; "no hotkey" is 0 and comes
        // last.
        QCOMPARE(codes, (QList<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 0}));
        QCOMPARE(names, (QStringList{"Esc", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10",
                                     "F11", "Print", "Scroll", "Pause", "Kısayol Yok"}));
    }

    // Offscreen there are no global keys: the menu says so and nothing breaks.
    void hotkeyNotAvailableWithoutX11()
    {
        // On an X server global keys exist, so this case does not apply.
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            QSKIP("runs on an X server");
        emit mainMenu()->aboutToShow();
        // The note must be visible but disabled, so it informs without being a choice.
        QAction *note = item(QStringLiteral("mnuConfigurationHotkeyNotAvailable"));
        QVERIFY(note && note->isVisible() && !note->isEnabled());
        // Choosing a hotkey still stores its code (6 for F5) even when no global key can be
        // registered.
        item(QStringLiteral("mnuConfigurationHotkeyF5"))->trigger();
        QCOMPARE(window().state().user.userHotkey, 6);
    }

    // Freeform mode disables the configuration submenu. aboutToShow is emitted after each switch
    // so the menu recomputes its state.
    void configurationIsClosedInFreeformMode()
    {
        QMenu *configuration = window().findChild<QMenu *>(QStringLiteral("mnuConfiguration"));
        window().state().modes().setFreeform(true);
        emit mainMenu()->aboutToShow();
        QVERIFY(!configuration->isEnabled());
        window().state().modes().setFreeform(false);
        emit mainMenu()->aboutToShow();
        QVERIFY(configuration->isEnabled());
    }

    void helpAndConfigurationFolderGoThroughTheLauncher()
    {
        // Cleared so that opens from earlier tests do not count.
        m_opener.clear();
        item(QStringLiteral("mnuOnlineHelp"))->trigger();
        QCOMPARE(m_opener.openedUrls(), QStringList{onlineHelpPage()});
        item(QStringLiteral("mnuOpenConfigFolderHere"))->trigger();
        // The configuration folder item shows the settings file itself, as a local file URL.
        QCOMPARE(m_opener.shown, QList<QUrl>{QUrl::fromLocalFile(
                                     window().state().locations.getSettingsFileAndPath())});
        QCOMPARE(item(QStringLiteral("mnuOnlineHelp"))->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // The logo must sit in the top-right corner: its right edge at least 10 pixels inside the
    // window, and wholly within the top 30 pixels.
    void logoCorner()
    {
        auto *logo = window().findChild<QLabel *>(QStringLiteral("imgTopRight"));
        QVERIFY(logo && logo->isVisible());
        QVERIFY(logo->geometry().right() < window().width() - 10);
        QVERIFY(logo->geometry().top() >= 0 && logo->geometry().bottom() < 30);
        const bool onTop = window().state().user.userWindowStayOnTop;
        // Each right click flips stay on top, so two clicks restore the starting state for later
        // tests.
        QTest::mouseClick(logo, Qt::RightButton);
        QCOMPARE(window().state().user.userWindowStayOnTop, !onTop);
        QTest::mouseClick(logo, Qt::RightButton);
        QCOMPARE(window().state().user.userWindowStayOnTop, onTop);
        // Waits for the window to be exposed before the test goes on.
        QVERIFY(QTest::qWaitForWindowExposed(&window()));

        bool aboutShown = false;
        // The zero-time timer is queued before the click. If the click opens a modal box, the
        // timer fires while it is open, records it and closes it, so the test does not hang.
        QTimer::singleShot(0, this, [&aboutShown] {
            QWidget *box = QApplication::activeModalWidget();
            aboutShown = box != nullptr;
            if (box)
                box->close();
        });
        QTest::mouseClick(logo, Qt::LeftButton);
        QTRY_VERIFY(aboutShown);
    }

    void stayOnTopChangesTheWindowIcon()
    {
        // A changed cache key shows that a different icon was set.
        const qint64 normal = window().windowIcon().cacheKey();
        item(QStringLiteral("mnuStayOnTop"))->trigger();
        QVERIFY(window().windowIcon().cacheKey() != normal);
        const QImage onTop = window().windowIcon().pixmap(48).toImage();
        item(QStringLiteral("mnuStayOnTop"))->trigger();
        // Turning stay on top off again must give an icon whose 48-pixel image differs from the
        // on-top one.
        QVERIFY(window().windowIcon().pixmap(48).toImage() != onTop);
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
    }

    // Hint rows compare a widget's tooltip. Caption rows compare a menu's title, an action's text,
    // or any other object's "text" property. Each row is named after its control.
    void interfaceTexts_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("hint");
        QTest::addColumn<QString>("text");
        const auto hint = [](const char *control, const char *text) {
            QTest::newRow(control)
                << QString::fromLatin1(control) << true << QString::fromUtf8(text);
        };
        const auto caption = [](const char *control, const char *text) {
            QTest::newRow(control)
                << QString::fromLatin1(control) << false << QString::fromUtf8(text);
        };
        hint("JvImageQuitSearch", "Devam eden aramayı durdur [ESC]");
        hint("ggpProgressBar", "Devam eden aramayı durdur [ESC]");
        hint("JvImageStartSearch",
             "Arama Kutusundaki Metni Ara [F3] ya da Önceki Aramaya Devam Et [F4]");
        hint("imgDownLeft", "Pencereyi taşımak için farenin sol tuşunu basılı tutun.\r\nMenüyü "
                            "açmak için sağ tıklayın.");
        hint("AdvTabSet", "Daha fazla seçenek için sağ tıklayın.\r\nBir sayfayı yeniden "
                          "adlandırmak için çift tıklayın.");
        hint("edtSearchBox", "Aranacak metni yazın");
        hint("pnlMinimizeField", "Varsayılan Görünüme Geri Dön  [CTRL + Space]");
        hint("ButtonNewTab", "Yeni Bir Sayfa Ekle [CTRL + E]");
        hint("ButtonDeleteTab", "Etkin Sayfayı Sil [CTRL + W]");
        hint("imgFreeformInsertField", "Bir sonraki boş konuma bir metin alanı yerleştir [INSERT]");
        hint("imgFreeformSplitField", "Etkin alanı iki farklı metin alanına böl [END]");
        hint("imgFreeformDeleteField", "Seçili metin alanını sil [DEL]");
        hint("imgFreeformToggleDescription",
             "Etkin metin alanı için açıklama satırını aç/kapa [HOME]");
        caption("sttFreeformLabel", "Serbest şekillendirme modunu açtınız. Metin alanlarının "
                                    "yerini ve boyutunu farenizle değiştirebilirsiniz.");
        caption("mnuStayOnTop", "Her Zaman &Üstte");
        caption("mnuOnlineHelp", "&Yardım");
        caption("mnuAbout", "&Hakkında");
        caption("mnuConfiguration", "&Yapılandırma");
        caption("mnuConfigurationFont", "Yazı &Tipi");
        caption("mnuConfigurationHotkey", "&Kısayol Tuşu");
        caption("mnuConfigurationHotkeyNoHotkey", "Kısayol Yok");
        caption("mnuConfigurationHotkeyESC", "Esc");
        caption("mnuConfigurationHotkeyF2", "F2");
        caption("mnuConfigurationHotkeyF11", "F11");
        caption("mnuConfigurationHotkeyPrint", "Print");
        caption("mnuConfigurationHotkeyScroll", "Scroll");
        caption("mnuConfigurationHotkeyPause", "Pause");
        caption("mnuConfigurationESCKey", "&ESC Tuşu");
        caption("mnuConfigurationESCExitsFH", "Folioharbour 'dan &Çıkış Yapar");
        caption("mnuConfigurationESCMinimizesFH", "Folioharbour 'ı &Simge Durumuna Küçültür");
        caption("mnuConfigurationWordWrap", "Sözcük &Kaydırma");
        caption("mnuConfigurationAllowOnlyOneInstance",
                "Aynı Anda İki Kez Çalıştırmaya İzin Verme");
        caption("mnuOpenConfigFolderHere", "Yapılandırma dosya klasörü aç");
        caption("mnuMinimize", "&Küçült");
        caption("mnuExit", "&Çıkış");
        caption("mnuConfigurationFont3", "Segoe UI");
        caption("mnuRenamePage", "Ye&niden Adlandır");
        caption("mnuInsertPage", "&Yeni Sayfa Ekle");
        caption("mnuCopyPage", "C&opy Page");
        caption("mnuPastePage", "&Paste Page");
        caption("mnuDeletePage", "&Sayfayı Sil");
        caption("mnuFreeformDesign", "Serbest &Şekillendirme");
        caption("mnuFreeformDesignNotebook", "Serbest &Şekillendirme");
        caption("mnuFreeformDesignRichEdit", "Serbest &Şekillendirme");
        caption("mnuPageDesign", "Sayfa &Düzeni");
        caption("mnuPageDesignNotebook", "Sayfa &Düzeni");
        caption("mnuPageDesignRichEdit", "Sayfa &Düzeni");
        caption("mnuRenameCategory", "Ye&niden Adlandır");
        caption("mnuCopyCategory", "Kopyala");
        caption("mnuPasteCategory", "&Yapıştır");
        caption("mnuDeleteCategory", "&Sil");
        caption("mnuCategoryColor", "&Renk");
        caption("mnuCategoryColorNormal", "Normal");
        caption("mnuCategoryColorRed", "&Kırmızı");
        caption("mnuCategoryColorGreen", "&Yeşil");
        caption("mnuCategoryColorBlue", "&Mavi");
        caption("mnuCategoryColorYellow", "&Sarı");
        caption("mnuCategoryColorOrange", "&Turuncu");
        caption("mnuCategoryColorGray", "&Gri");
        caption("mnuCategoryColorPurple", "&Mor");
        caption("mnuCategoryColorAqua", "&Camgöbeği");
        caption("mnuOpenFolderHere", "Burada klasör aç");
        caption("mnuRueckgaengig", "&Geri Al");
        caption("mnuRedo", "&Yinele");
        caption("mnuFormat", "Yazı Tipi &Biçimi");
        caption("mnuBoldEnglish", "&Kalın");
        caption("mnuItalicEnglish", "&İtalik");
        caption("mnuUnderline", "&Altı Çizili");
        caption("mnuStrikeoutEnglish", "&Üstü Çizili");
        caption("mnuLeftJustified", "&Sola Hizalı");
        caption("mnuCenter", "&Ortala");
        caption("mnuIndent", "&Girintiyi Artır");
        caption("mnuUnIndent", "Girintiyi Azalt");
        caption("mnuBullets", "Madde İşaretleri");
        caption("mnuFontbigger", "Yazı Tipi Boyutunu Artır");
        caption("mnuFontSmaller", "Yazı Tipi Boyutunu Azalt");
        caption("mnuFontStandard", "Varsayılan Yazı Tipine Dön");
        caption("mnuColor", "Yazı Tipi &Rengi");
        caption("mnuColorRed", "&Kırmızı");
        caption("mnuColorBlue", "&Mavi");
        caption("mnuColorGreen", "&Yeşil");
        caption("mnuColorLime", "&Açık Yeşil");
        caption("mnuColorSilver", "A&çık Gri");
        caption("mnuColorYellow", "&Sarı");
        caption("mnuColorBlack", "&Siyah");
        caption("mnuColorPink", "&Pembe");
        caption("mnuColorMaroon", "&Bordo");
        caption("mnuColorNavy", "&Lacivert");
        caption("mnuColorAqua", "&Camgöbeği");
        caption("mnuColorPurple", "&Mor");
        caption("mnuColorGray", "&Gri");
        caption("mnuColorWhite", "&Beyaz");
        caption("mnuBackgroundColor", "&Arkaplan Rengi");
        caption("mnuNormalBackgroundColor", "&Yok (Beyaz)");
        caption("mnuLightRedBackgroundColor", "Açık Kı&rmızı");
        caption("mnuLightGreenBackgroundColor", "Açık Ye&şil");
        caption("mnuLightBlueBackgroundColor", "Açık Ma&vi");
        caption("mnuLightYellowBackgroundColor", "Açık Sar&ı");
        caption("mnuLightOrangeBackgroundColor", "Yavru A&ğzı");
        caption("mnuLightPurpleBackgroundColor", "Açık M&or");
        caption("mnuLightAquaBackgroundColor", "Açık &Camgöbeği");
        caption("mnuSilverBackgroundColor", "A&çık Gri");
        caption("mnuRedBackgroundColor", "&Kırmızı");
        caption("mnuGreenBackgroundColor", "&Yeşil");
        caption("mnuBlueBackgroundColor", "&Mavi");
        caption("mnuYellowBackgroundColor", "&Sarı");
        caption("mnuOrangeBackgroundColor", "&Turuncu");
        caption("mnuPurpleBackgroundColor", "&Mor");
        caption("mnuAquaBackgroundColor", "&Camgöbeği");
        caption("mnuCopyFormat", "Biçimlendirmeyi Kop&yala");
        caption("mnuPasteFormat", "Biçimlendirmeyi Ya&pıştır");
        caption("mnuMaximizeField", "Tam Sayfa Görünümüne Geç");
        caption("mnuMinimizeField", "Tam Sayfa Görünümünü Küçült");
        caption("mnuAusschneiden", "&Kes");
        caption("mnuKopieren", "Kopyala");
        caption("mnuPaste", "&Yapıştır");
        caption("mnuPastePlainText", "&Yapıştır (Sadece Metin)");
    }

    // Walks the named controls of a started window.
    void interfaceTexts()
    {
        QFETCH(QString, control);
        QFETCH(bool, hint);
        QFETCH(QString, text);
        // A name can occur more than once, and each object found must carry the text. A control
        // the window does not have is skipped rather than failed.
        const QList<QObject *> found = window().findChildren<QObject *>(control);
        if (found.isEmpty())
            QSKIP("the window has no such control");
        // Menus are tested before actions. Other widgets such as labels fall through to their
        // "text" property.
        for (QObject *object : found) {
            QString actual;
            if (hint)
                actual = qobject_cast<QWidget *>(object)->toolTip();
            else if (auto *menu = qobject_cast<QMenu *>(object))
                actual = menu->title();
            else if (auto *action = qobject_cast<QAction *>(object))
                actual = action->text();
            else
                actual = object->property("text").toString();
            QCOMPARE(actual, text);
        }
    }

    // Every menu shows the key of its command, the same key in every menu.
    void menusShowTheKeysOfTheirCommands_data()
    {
        // The menu column holds an object name, or "text" for the text field context menu, which
        // is not looked up by name.
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("key");
        const QString text = QStringLiteral("text");
        const QString tabs = QStringLiteral("pmnPagesMenu");
        const QString page = QStringLiteral("pmnNotebook");
        const QString categories = QStringLiteral("pmnCategoriesMenu");
        QTest::newRow("tab menu: freeform") << tabs << "mnuFreeformDesign"
                                            << "F5";
        QTest::newRow("page background: freeform") << page << "mnuFreeformDesignNotebook"
                                                   << "F5";
        QTest::newRow("text menu: freeform") << text << "mnuFreeformDesignRichEdit"
                                             << "F5";
        QTest::newRow("tab menu: rename") << tabs << "mnuRenamePage"
                                          << "F2";
        QTest::newRow("tab menu: new page") << tabs << "mnuInsertPage"
                                            << "Ctrl+T";
        QTest::newRow("tab menu: delete page") << tabs << "mnuDeletePage"
                                               << "Ctrl+W";
        QTest::newRow("tab menu: copy page") << tabs << "mnuCopyPage"
                                             << "Ctrl+Shift+C";
        QTest::newRow("text menu: undo") << text << "mnuRueckgaengig"
                                         << "Ctrl+Z";
        QTest::newRow("text menu: redo") << text << "mnuRedo"
                                         << "Ctrl+Y";
        QTest::newRow("text menu: bold") << text << "mnuBoldEnglish"
                                         << "Ctrl+B";
        QTest::newRow("text menu: full page") << text << "mnuMaximizeField"
                                              << "Ctrl+Space";
        QTest::newRow("text menu: paste") << text << "mnuPaste"
                                          << "Ctrl+V";
        QTest::newRow("category menu: rename") << categories << "mnuRenameCategory"
                                               << "F2";
    }

    void menusShowTheKeysOfTheirCommands()
    {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, key);
        // The text field menu is reached through the window's parts, not by object name.
        QMenu *shown = menu == QLatin1String("text")
                           ? test::parts(window()).textFields().menu().menu()
                           : window().findChild<QMenu *>(menu);
        QVERIFY2(shown, qPrintable(menu));
        // The action may not be a child of the menu, so when findChild misses, the menu's own
        // action list is searched by name.
        QAction *action = shown->findChild<QAction *>(item);
        if (!action) {
            for (QAction *a : shown->actions())
                if (a->objectName() == item)
                    action = a;
        }
        QVERIFY2(action, qPrintable(item));
        // PortableText gives the same spelling on every platform, for example "Ctrl+Shift+C".
        QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), key);
    }

    void logoHintNamesTheProductFirst()
    {
        const QString hint =
            window().findChild<QWidget *>(QStringLiteral("imgTopRight"))->toolTip();
        // The tooltip's lines are separated by CR LF.
        const QStringList lines = hint.split(QStringLiteral("\r\n"));
        QVERIFY(lines.first().contains(QStringLiteral("Folioharbour")));
        // Everything after the first line, including its leading CR LF, must match exactly, so
        // only the first line may vary.
        QCOMPARE(hint.mid(lines.first().size()),
                 QStringLiteral("\r\nDaha fazla bilgi için sol tıklayın ya da \"Her Zaman "
                                "Üstte\"\r\n kapamak/açmak için sağ tıklayın[ALT + T]"));
    }
};

QTEST_MAIN(TestMainMenu)
#include "tst_mainmenu.moc"
