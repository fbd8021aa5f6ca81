// What the main window shows on screen: the background colours of the page
// elements follow the category and page shown, and the fonts and word wrap
// follow the settings file.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "ProgramFiles.h"
#include "ProgramRun.h"
#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/CategoryLocks.h"
#include "storage/ProductInfo.h"
#include "storage/SettingsFile.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"
#include "ui/maximize/MaximizeMode.h"
#include "ui/text/TextFieldController.h"

using namespace fh;

namespace {

// Background expected on an element whose colour was never chosen: a fresh category, or a category
// reached by a click whose elements were left alone.
const QColor kWhite(0xFF, 0xFF, 0xFF);
// Each trailing value is the same colour with its bytes reversed, which is how the category file
// writes it: light yellow is later looked for as "$00D3FFFF".
const QColor kLightYellow(0xFF, 0xFF, 0xD3); // TColor 0xD3FFFF
const QColor kLightRed(0xFF, 0xE0, 0xE0);    // TColor 0xE0E0FF
const QColor kLightGreen(0xDF, 0xFF, 0xDF);  // TColor 0xDFFFDF

// The colour most of an area of a widget shows when painted: its background,
// as text and frame cover only a little of it.
QColor shownColor(QWidget *widget, const QRect &area)
{
    // grab() paints the widget into a pixmap in the widget's own coordinates, so the area passed
    // in must use those coordinates too.
    const QImage image = widget->grab().toImage();
    QHash<QRgb, int> counts;
    // QRect's right() and bottom() are inclusive, so the loops use <= to cover every pixel of the
    // area.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    // An empty area leaves most at 0, and the QRgb constructor of QColor ignores alpha, so that
    // case comes back as opaque black.
    QRgb most = 0;
    // Starting at -1 lets the first colour win; on a tie, the colour met first in QHash order is
    // kept.
    int mostCount = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > mostCount) {
            most = it.key();
            mostCount = it.value();
        }
    }
    // The QRgb constructor sets alpha to opaque, so the result compares equal to the opaque colour
    // constants above.
    return QColor(most);
}

QColor shownBackground(PageTextField *field)
{
    // Only the viewport is measured. The viewport is a child of the field, so its geometry is
    // already in the field's coordinates and leaves out the scroll area's frame.
    return shownColor(field, field->viewport()->geometry());
}

QColor shownBackground(QLineEdit *line)
{
    // Three pixels come off each side to skip the frame. For a 100x24 box the sampled pixels run
    // from x 3 to 96 and y 3 to 20.
    return shownColor(line, line->rect().adjusted(3, 3, -3, -3));
}

// Adds lookups for the elements of the page currently selected in the started program's window.
struct Run : test::ProgramRun
{
    using ProgramRun::ProgramRun;

    PageElements &elements() { return window.pageArea().elements(); }
    int page() { return window.pageArea().tabs().selectedPageNumber(); }
    // Returns null when the page has no m-th field; the word-wrap loop further down stops on that
    // null.
    PageTextField *field(int m) { return elements().findTextField(page(), m); }
    PageLineEdit *title() { return elements().findTitleLine(page()); }

    // Waits for exposure, so grab() paints real content and synthetic clicks reach a mapped
    // window.
    bool startShown() { return start() && QTest::qWaitForWindowExposed(&window); }

    void clickCategory(int category)
    {
        // The tests then check state().currentCategory to confirm that the click switched
        // categories.
        QTest::mouseClick(test::parts(window).categoryColumn().button(category), Qt::LeftButton);
    }

    // Arkaplan Rengi in the element's menu, opened by a right click on it.
    void chooseBackground(QWidget *element, const char *item)
    {
        auto *field = qobject_cast<PageTextField *>(element);
        // A scroll area takes its mouse input on the viewport, so for a text field the right click
        // must land there; other elements are clicked directly.
        QWidget *clicked = field ? field->viewport() : element;
        // The click goes through the window handle at the element's centre, mapped to window
        // coordinates, so it takes the window system's normal delivery path.
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                          clicked->mapTo(&window, clicked->rect().center()));
        RichTextMenu &menu = test::parts(window).textFields().menu();
        // The menu may open after an event round, so QTRY_VERIFY polls until it is visible.
        QTRY_VERIFY(menu.menu()->isVisible());
        QCOMPARE(menu.target(), element);
        // trigger() runs the action without closing the menu, so the next line hides it before the
        // next right click.
        menu.action(QString::fromLatin1(item))->trigger();
        menu.menu()->hide();
    }
};

} // namespace

// Each slot starts its own program on a fresh temporary folder, so no test reads another's files.
class TestWindowDisplay : public QObject
{
    Q_OBJECT

private slots:
    void backgroundsFollowTheShownCategory();
    void mainFontAndWordWrapFromTheSettings();
    void renameBoxHasItsOwnColour();
    // Supplies the window sizes; the slot of the same name runs once per row.
    void everyControlFitsAtEverySize_data();
    void everyControlFitsAtEverySize();
    void returnFromFullPageButtonIsFilled();
};

// The picture of the button that leaves maximize mode fills its button.
void TestWindowDisplay::returnFromFullPageButtonIsFilled()
{
    QTemporaryDir root;
    Run run(test::programFolders(root));
    QVERIFY(run.startShown());
    // The window must be active, so that the click and the Ctrl+Space below reach the focused
    // field.
    run.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&run.window));
    PageTextField *field = run.field(1);
    // A click just inside the viewport gives the first field the focus before the key.
    QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, QPoint(6, 6));
    // Ctrl+Space on the focused field is expected to bring up the maximize mode, whose minimize
    // button is awaited next.
    QTest::keyClick(field, Qt::Key_Space, Qt::ControlModifier);
    QToolButton *button = test::parts(run.window).maximizeMode().minimizeButton();
    QTRY_VERIFY(button->isVisible());

    const QImage image = button->grab().toImage();
    // The pixel at (1, 1) is taken as the button's plain background.
    const QRgb background = image.pixel(1, 1);
    // Starts as a null rectangle; uniting a null rectangle with another gives the other, so the
    // first differing pixel starts the bounding box.
    QRect drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                drawn |= QRect(x, y, 1, 1);
    // Integer sixths of ten: a 30x30 button needs a drawn box of at least 18x18. If no pixel
    // differs, the width stays 0 and the check fails.
    QVERIFY2(drawn.width() >= image.width() * 6 / 10 && drawn.height() >= image.height() * 6 / 10,
             qPrintable(QStringLiteral("%1x%2 of %3x%4")
                            .arg(drawn.width())
                            .arg(drawn.height())
                            .arg(image.width())
                            .arg(image.height())));
}

void TestWindowDisplay::everyControlFitsAtEverySize_data()
{
    QTest::addColumn<QSize>("size");
    // The smallest size the window is checked at.
    QTest::newRow("480x345, the smallest") << QSize(480, 345);
    QTest::newRow("640x480") << QSize(640, 480);
    QTest::newRow("1100x750") << QSize(1100, 750);
}

// Dragged by the corner to each size: every control inside the window, the
// category captions whole in their buttons, the search box's hint whole.
void TestWindowDisplay::everyControlFitsAtEverySize()
{
    QFETCH(QSize, size);
    QTemporaryDir root;
    Run run(test::programFolders(root));
    QVERIFY(run.startShown());
    MainWindow &window = run.window;
    window.resize(size);
    // The resize can be applied asynchronously, so the size is polled before the layout is
    // checked.
    QTRY_COMPARE(window.size(), size);
    window.layoutEverything();
    // Flushes the layout and paint events that layoutEverything and the resize posted.
    QCoreApplication::processEvents();

    // The window's own rectangle starts at (0, 0), so positions mapped to the window can be tested
    // against it directly.
    const QRect inside = window.rect();
    // Category buttons are numbered from 1; buttons 1 through 20 are checked.
    for (int n = 1; n <= 20; ++n) {
        CategoryButton *button = test::parts(window).categoryColumn().button(n);
        // mapTo gives the button's top-left in window coordinates; geometry() would be relative to
        // the button's own parent.
        const QRect at(button->mapTo(&window, QPoint(0, 0)), button->size());
        QVERIFY2(inside.contains(at), qPrintable(QStringLiteral("category button %1").arg(n)));
        // The font's line height may exceed the button height by at most 4 pixels here; the
        // small-window test elsewhere allows no excess.
        QVERIFY(QFontMetrics(button->font()).height() <= button->height() + 4);
        // However much the layout shrinks the fonts, they must stay at 7 points or more.
        QVERIFY(button->font().pointSize() >= 7);
    }
    // The search box is found by its object name.
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("edtSearchBox"));
    QVERIFY(inside.contains(box->geometry()));
    // The hint must be strictly narrower than the box's contents, or its end would be cut off.
    QVERIFY(QFontMetrics(box->font()).horizontalAdvance(box->placeholderText()) <
            box->contentsRect().width());
    QVERIFY(box->font().pointSize() >= 7);
    for (const char *name :
         {"JvPanelStartSearch", "AdvTabSet", "ButtonNewTab", "ButtonDeleteTab"}) {
        // A control missing under that name gives null; the check then fails and reports the name.
        auto *control = window.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(control && inside.contains(control->geometry()), name);
    }
}

void TestWindowDisplay::backgroundsFollowTheShownCategory()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // Both runs share these folders, so the second start reads what the first one saved.
    const StorageLocations::BaseFolders folders = test::programFolders(root);
    {
        // The inner block destroys this run before the second one starts.
        Run run(folders);
        QVERIFY(run.startShown());
        // A fresh category shows its first field in the default white.
        QCOMPARE(shownBackground(run.field(1)), kWhite);

        // At once after the choice.
        run.chooseBackground(run.field(1), "mnuLightYellowBackgroundColor");
        QCOMPARE(shownBackground(run.field(1)), kLightYellow);
        run.chooseBackground(run.title(), "mnuLightRedBackgroundColor");
        QCOMPARE(shownBackground(run.title()), kLightRed);

        // The next category's page reuses the same elements.
        run.clickCategory(2);
        // Confirms that the click really switched categories before the colours are compared.
        QCOMPARE(run.window.state().currentCategory, 2);
        // These are the same widgets that category 1 coloured, so they must be repainted with
        // category 2's colours, here none, rather than keep the old ones.
        QCOMPARE(shownBackground(run.field(1)), kWhite);
        QCOMPARE(shownBackground(run.title()), kWhite);
        // Text keeps the category from being saved as an empty one.
        run.field(1)->setPlainText(QStringLiteral("Notlar"));
        run.chooseBackground(run.field(2), "mnuLightGreenBackgroundColor");
        QCOMPARE(shownBackground(run.field(2)), kLightGreen);

        // Going back restores category 1's colours for each element separately: field 2 stays
        // white, because only category 2 coloured it.
        run.clickCategory(1);
        QCOMPARE(shownBackground(run.field(1)), kLightYellow);
        QCOMPARE(shownBackground(run.field(2)), kWhite);
        QCOMPARE(shownBackground(run.title()), kLightRed);

        run.clickCategory(2);
        // Settings are saved while category 2 is shown; the second start is expected to come up on
        // it.
        run.window.saveSettings();
        // On failure, the recorded host errors are joined one per line into the message.
        QVERIFY2(run.host.errors.isEmpty(), qPrintable(run.host.errors.join(u'\n')));

        // The files hold what the screen showed.
        const StorageLocations &locations = run.window.state().locations;
        const QByteArray first = test::readFile(locations.getCategoryFileAndPath(1));
        // The byte-reversed form of kLightYellow, matching the value noted beside that constant.
        QVERIFY(first.contains("= \"$00D3FFFF\" </FieldBackgroundColor>"));
        QVERIFY(first.contains("= \"$00E0E0FF\" </PageDescriptionLineBackgroundColor>"));
        QVERIFY(test::readFile(locations.getCategoryFileAndPath(2))
                    .contains("= \"$00DFFFDF\" </FieldBackgroundColor>"));
    }

    // The next start comes up on category 2.
    Run run(folders);
    QVERIFY(run.startShown());
    QCOMPARE(run.window.state().currentCategory, 2);
    // After the restart, field 2 keeps its green and field 1 shows category 2's white, not
    // category 1's yellow.
    QCOMPARE(shownBackground(run.field(1)), kWhite);
    QCOMPARE(shownBackground(run.field(2)), kLightGreen);
    run.clickCategory(1);
    QCOMPARE(shownBackground(run.field(1)), kLightYellow);
    QCOMPARE(shownBackground(run.field(2)), kWhite);
    QCOMPARE(shownBackground(run.title()), kLightRed);

    // Another instance writes category 1 with the colours of category 2;
    // the reload shows them.
    const StorageLocations &locations = run.window.state().locations;
    QFile source(locations.getCategoryFileAndPath(2));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray other = source.readAll();
    QFile target(locations.getCategoryFileAndPath(1));
    QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // write() returns the number of bytes written, so equality means the whole of category 2's
    // file was copied.
    QCOMPARE(target.write(other), other.size());
    // The modification time is put an hour ahead, so the rewritten file plainly looks newer than
    // the copy the program loaded.
    QVERIFY(target.setFileTime(QDateTime::currentDateTime().addSecs(3600),
                               QFileDevice::FileModificationTime));
    target.close();
    run.window.locks().reloadCategoryIfChanged();
    // Category 1 now shows category 2's colours: field 1 and the title white, field 2 green.
    QCOMPARE(shownBackground(run.field(1)), kWhite);
    QCOMPARE(shownBackground(run.field(2)), kLightGreen);
    QCOMPARE(shownBackground(run.title()), kWhite);
    QVERIFY(run.host.errors.isEmpty());
}

void TestWindowDisplay::mainFontAndWordWrapFromTheSettings()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const StorageLocations::BaseFolders folders = test::programFolders(root);
    // The path is kept outside the block, because the settings are edited after the first run
    // ends.
    QString settingsFile;
    {
        // Standard settings: "Times New Roman", word wrap on.
        Run run(folders);
        QVERIFY(run.startShown());
        settingsFile = run.window.state().locations.getSettingsFileAndPath();
        const QString family = QStringLiteral("Times New Roman");
        QCOMPARE(run.title()->font().family(), family);
        QCOMPARE(run.elements().findDescriptionLine(run.page(), 1)->font().family(), family);
        // Field 2 is empty, so its family can only come from the widget's font, not from formatted
        // text.
        QVERIFY(run.field(2)->toPlainText().isEmpty());
        QCOMPARE(run.field(2)->font().family(), family);
        QCOMPARE(run.window.pageArea().tabBar()->font().family(), family);
        QCOMPARE(test::parts(run.window).categoryColumn().button(1)->font().family(), family);
        // WidgetWidth wraps lines at the widget's width, which is word wrap on.
        QCOMPARE(run.field(1)->lineWrapMode(), QTextEdit::WidgetWidth);
    }

    // Another main font, no word wrap and a small window.
    test::ScriptedHost host;
    TUser user = readSettingsFile(settingsFile, host);
    QCOMPARE(user.userInternalLoadSaveState, 0);
    user.userFontMain = QStringLiteral("Courier New");
    user.userWordWrap = false;
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The window size is stored in ten-thousandths of the screen. On a 1920x1080 screen this gives
    // 600 * 10000 / 1920 = 3125 and 4000000 / 1080 = 3703, truncated, for a window of about
    // 600x400.
    user.userZoomWindowHorizontal = 600 * 10000 / screen.width();
    user.userZoomWindowVertical = 400 * 10000 / screen.height();
    // The written file must report 0, as the comparison requires; the next start then reads these
    // values.
    QCOMPARE(writeSettingsFile(user, settingsFile, false, QString::fromLatin1(kVersionText), host),
             0);

    Run run(folders);
    QVERIFY(run.startShown());
    const QString family = QStringLiteral("Courier New");
    QCOMPARE(run.title()->font().family(), family);
    QCOMPARE(run.elements().findDescriptionLine(run.page(), 1)->font().family(), family);
    QCOMPARE(run.field(2)->font().family(), family);
    QCOMPARE(run.window.pageArea().tabBar()->font().family(), family);
    // The condition declares the field, so the loop covers every text field of the page up to the
    // first missing number.
    for (int m = 1; PageTextField *field = run.field(m); ++m)
        QCOMPARE(field->lineWrapMode(), QTextEdit::NoWrap);

    // The category buttons' captions fit the buttons of the small window.
    const CategoryColumn &column = test::parts(run.window).categoryColumn();
    // The small window is expected to put the column in size class 2.
    QCOMPARE(column.layoutMetrics().sizeClass, 2);
    // The point size that every category button must use is computed from the column's own
    // metrics.
    const int points = fontSizeFor(column.layoutMetrics(), QStringLiteral("Category"), 0);
    for (int n = 1; n <= 20; ++n) {
        const CategoryButton *button = column.button(n);
        QCOMPARE(button->font().family(), family);
        QCOMPARE(button->font().pointSize(), points);
        // Stricter than the check at every size: the font's line height must fit the button with
        // no excess allowed.
        QVERIFY2(QFontMetrics(button->font()).height() <= button->height(),
                 qPrintable(QString::number(button->height())));
    }
    // Applying the edited settings must not mark the category as changed.
    QVERIFY(!run.window.state().categoryChanged);
}

// The page rename box: red 240, green 237, blue 246 around the caption.
void TestWindowDisplay::renameBoxHasItsOwnColour()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    Run run(test::programFolders(root));
    QVERIFY(run.startShown());
    PageArea &area = run.window.pageArea();
    // Opens the rename box in the same way as the page menu's rename item.
    area.tabs().mnuRenamePageClick();
    QLineEdit *box = area.renameEdit();
    QVERIFY(box->isVisible());
    const QImage shown = box->grab().toImage();
    // (1, 1) and the pixel diagonally opposite it lie just inside a one-pixel border, on either
    // side of the caption.
    QCOMPARE(shown.pixelColor(1, 1), QColor(240, 237, 246));
    QCOMPARE(shown.pixelColor(shown.width() - 2, shown.height() - 2), QColor(240, 237, 246));
    // Ends the rename so the run closes without an open edit.
    area.tabs().endRename();
}

QTEST_MAIN(TestWindowDisplay)
#include "tst_windowdisplay.moc"
