/*
 * Drives the real main window with random keyboard and mouse actions chosen by a seeded generator,
 * applies each action to a NotesModel as well, and after every step checks the window and the
 * database files against that model. step rolls a number below 1000 and picks one action by its
 * range. Each action sends input through QTest and then changes the model only as the program is
 * expected to react, with questions answered from the ScriptedHost answers list and counted by
 * checkAnswersUsed. afterAction then processes events, fails on any unexpected message, question,
 * open dialog or maximize state, and compares window and files. The first failure is kept and ends
 * the walk; report gives seed, step and the last logged actions for a replay.
 */
#include "randomuse/RandomUse.h"

#include "ProgramRun.h"
#include "app/ExitController.h"
#include "freeform/FreeformEditor.h"
#include "freeform/FreeformShape.h"
#include "geometry/LayoutEngine.h"
#include "geometry/PageDesign.h"
#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "persistence/search/TextMatch.h"
#include "ui/column/CategoryButton.h"
#include "ui/column/CategoryColumn.h"
#include "ui/column/CategoryRename.h"
#include "ui/maximize/MaximizeMode.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

namespace fh::test {

namespace {

// How many of the latest log lines report keeps; log drops older ones.
constexpr int kLogLines = 30;

// Letters a Turkish user types, with the dotted and dotless i of both cases.
const QString kLetters =
    QStringLiteral("abcçdefgğhıijklmnoöprsştuüvyzABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ");

// The model's colour number indexes this table, and recolourCategory builds menu action names from
// it: colour 2 looks for mnuCategoryColorGreen.
const char *const kColorNames[] = {"Normal", "Red",  "Green",  "Blue", "Yellow",
                                   "Orange", "Gray", "Purple", "Aqua"};

// Newlines are written as \n so each log entry stays on one line.
QString quoted(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

bool blank(const QString &text)
{
    return text.trimmed().isEmpty();
}

// A page caption counts as unnamed when it is blank or only "-", the caption of a new page.
bool isBlankCaption(const QString &caption)
{
    return blank(caption) || caption.trimmed() == QLatin1String("-");
}

// The key a keyboard gives for a character; the text carries the character.
Qt::Key keyFor(QChar c)
{
    // ASCII letters map to Key_A to Key_Z whatever their case, so 'c' and 'C' both give Key_C;
    // other characters such as ç fall back to the code of their upper-case form, and the event
    // text carries the real character.
    if (c >= u'a' && c <= u'z')
        return Qt::Key(Qt::Key_A + (c.unicode() - u'a'));
    if (c >= u'A' && c <= u'Z')
        return Qt::Key(Qt::Key_A + (c.unicode() - u'A'));
    if (c >= u'0' && c <= u'9')
        return Qt::Key(Qt::Key_0 + (c.unicode() - u'0'));
    if (c == u' ')
        return Qt::Key_Space;
    return Qt::Key(c.toUpper().unicode());
}

// The fields of a page as the window shows them, in number order.
QList<ModelField> fieldsOnScreen(PageElements &elements, int page)
{
    QList<ModelField> fields;
    // Numbers start at 1 and reading stops at the first missing or hidden field, so a field after
    // a gap is not read.
    for (int m = 1; m <= kMaxFields; ++m) {
        PageTextField *text = elements.findTextField(page, m);
        if (!text || text->isHidden())
            break;
        text->ensureContent();
        ModelField field;
        field.text = text->toPlainText();
        PageLineEdit *line = elements.findDescriptionLine(page, m);
        // A hidden description line reads as an empty description, as the file side reads it.
        if (line && !line->isHidden())
            field.description = line->text();
        // The same bold rule as the file side: whitespace-only fragments are skipped, and a field
        // without other text is not bold.
        bool any = false;
        bool allBold = true;
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                if (it.fragment().text().trimmed().isEmpty())
                    continue;
                any = true;
                allBold = allBold && it.fragment().charFormat().fontWeight() >= QFont::Bold;
            }
        }
        field.bold = any && allBold;
        fields << field;
    }
    return fields;
}

bool sameField(const ModelField &a, const ModelField &b)
{
    // Bold is compared only for text with more than blanks, the same rule as
    // ModelPage::sameNotesAs.
    return a.text == b.text && a.description == b.description &&
           (blank(a.text) || a.bold == b.bold);
}

} // namespace

// What the program's clipboard holds, as far as the model knows.
struct RandomUse::Clipboard
{
    // Selects which of page or category holds the copy; pasteWithKey reads only that one.
    bool isCategory = false;
    ModelPage page;
    ModelCategory category;
};

// The generator uses the seed that report prints, so the same seed replays the same walk.
RandomUse::RandomUse(quint32 seed) : m_seed(seed), m_random(seed)
{
    // A dialog nobody answers would hold the walk forever: it fails the walk.
    m_watchdog.setInterval(3000);
    // The timer fires every three seconds for the object's whole life; closing the modal dialog
    // lets its event loop return, so the action can end and the failure be reported.
    QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            fail(QStringLiteral("a dialog waited for an answer: ") + modal->objectName() + u' ' +
                 modal->windowTitle());
            modal->close();
        }
    });
    m_watchdog.start();
}

RandomUse::~RandomUse()
{
    // A run still alive is ended through the program's own exit path.
    if (m_run)
        m_run->window.exitController().exitFolioharbour();
}

MainWindow &RandomUse::window()
{
    return m_run->window;
}

QString RandomUse::databaseDirectory() const
{
    return m_run->window.state().locations.getDatabasePath();
}

bool RandomUse::start()
{
    // The temporary root folder must exist before any run is built on it.
    if (!m_root.isValid()) {
        fail(QStringLiteral("no temporary folder"));
        return false;
    }
    m_run = std::make_unique<ProgramRun>(programFolders(m_root));
    if (!m_run->start()) {
        fail(QStringLiteral("the first start failed"));
        return false;
    }
    // A fixed size makes the layouts, and so the tab and button rectangles the actions click, the
    // same for a given seed.
    m_run->window.resize(1100, 750);
    activate();
    QStringList problems;
    // The model starts from what the first start wrote to disk; any reader problem fails the walk.
    m_model = readNotesFromFolder(databaseDirectory(), &problems);
    if (!problems.isEmpty())
        fail(QStringLiteral("the first start wrote damaged files: ") + problems.join(u", "));
    m_model.current = m_run->window.state().currentCategory;
    m_model.tab = 0;
    // The current category as loaded is also what its file holds.
    m_model.saved = m_model.category();
    log(QStringLiteral("start"));
    checkWindow();
    return !failed();
}

void RandomUse::activate()
{
    MainWindow &w = window();
    // showNormal both shows a hidden window and undoes a minimize, as after F12 in
    // minimizeAndRestore.
    if (!w.isVisible() || w.isMinimized())
        w.showNormal();
    w.activateWindow();
    if (!QTest::qWaitForWindowActive(&w, 1000))
        fail(QStringLiteral("the window did not become active"));
}

QString RandomUse::report() const
{
    return QStringLiteral("seed %1, step %2: %3\nlast actions:\n  %4")
        .arg(m_seed)
        .arg(m_steps)
        .arg(m_failure, m_log.join(QStringLiteral("\n  ")));
}

void RandomUse::fail(const QString &what)
{
    // Only the first failure is kept, and the checks test failed() first, so the report names the
    // step where things first went wrong.
    if (m_failure.isEmpty())
        m_failure = what;
}

void RandomUse::log(const QString &action)
{
    // Each line carries the step number it was logged at.
    m_log << QStringLiteral("%1: %2").arg(m_steps).arg(action);
    // FH_RANDOM_TRACE prints every action as it happens, for a replay.
    static const bool trace = qEnvironmentVariableIsSet("FH_RANDOM_TRACE");
    // The variable is looked up once per process.
    if (trace)
        std::fprintf(stderr, "%s\n", qPrintable(m_log.constLast()));
    // Keeps at most kLogLines entries, dropping the oldest.
    while (m_log.size() > kLogLines)
        m_log.removeFirst();
}

bool RandomUse::verify()
{
    afterAction();
    return !failed();
}

bool RandomUse::run(int steps)
{
    // Stops at the first failure, so fewer than steps actions may run.
    for (int i = 0; i < steps && !failed(); ++i)
        step();
    return !failed();
}

// ---------------------------------------------------------------- the window

int RandomUse::shownPage() const
{
    // What the user sees, which must also be the selected tab's page.
    return m_run->window.pageArea().notebook()->currentIndex() + 1;
}

PageTextField *RandomUse::field(int number) const
{
    // A hidden field gives null, so actions on it are skipped.
    PageTextField *f = m_run->window.pageArea().elements().findTextField(shownPage(), number);
    return f && !f->isHidden() ? f : nullptr;
}

PageLineEdit *RandomUse::titleLine() const
{
    PageLineEdit *line = m_run->window.pageArea().elements().findTitleLine(shownPage());
    return line && !line->isHidden() ? line : nullptr;
}

PageLineEdit *RandomUse::descriptionLine(int number) const
{
    PageLineEdit *line =
        m_run->window.pageArea().elements().findDescriptionLine(shownPage(), number);
    return line && !line->isHidden() ? line : nullptr;
}

bool RandomUse::inMaximize() const
{
    return m_run->window.state().modes().maximize();
}

bool RandomUse::inFreeform() const
{
    return m_run->window.state().modes().freeform();
}

void RandomUse::key(int key, Qt::KeyboardModifiers modifiers)
{
    // Keys go to the focused widget when it belongs to the main window; with nothing focused, or
    // focus in another window, they go to the main window itself.
    QWidget *target = QApplication::focusWidget();
    if (!target || target->window() != &window())
        target = &window();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void RandomUse::typeText(QWidget *target, const QString &text)
{
    // Every character goes to whatever has the focus at that moment, since typing can move the
    // focus; target is only used when nothing is focused.
    for (const QChar c : text) {
        QWidget *focus = QApplication::focusWidget();
        QTest::sendKeyEvent(QTest::Click, focus ? focus : target, keyFor(c), QString(c),
                            Qt::NoModifier);
    }
}

void RandomUse::click(QWidget *widget, QPoint position, Qt::MouseButton button)
{
    // The click may delete the widget; the QPointer tells whether it still exists before the
    // context menu event is sent.
    QPointer<QWidget> target(widget);
    QTest::mouseClick(widget, button, Qt::NoModifier, position);
    // The window system follows a right click with a context menu request.
    if (button == Qt::RightButton && target) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, position, widget->mapToGlobal(position));
        QCoreApplication::sendEvent(widget, &event);
    }
}

void RandomUse::closeMenu(QMenu *menu)
{
    // The window system gives the activation back to the window under it.
    menu->close();
    // Processing events lets the close take effect before the window is activated again.
    QCoreApplication::processEvents();
    activate();
}

void RandomUse::doubleClick(QWidget *widget, QPoint position)
{
    // What the window system delivers for a double click.
    QPointer<QWidget> target(widget);
    // Click, press, double click and release follow in that order; each later event is sent only
    // if the widget survived the earlier ones.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, position);
    if (target)
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, position);
    if (target)
        QTest::mouseDClick(widget, Qt::LeftButton, Qt::NoModifier, position);
    if (target)
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, position);
}

bool RandomUse::clickIntoField(int number)
{
    PageTextField *f = field(number);
    if (!f)
        return false;
    // A point six pixels in from the viewport's top left lands inside the text area.
    click(f->viewport(), QPoint(6, 6));
    // Without the focus the following keys would go elsewhere, so the walk fails here.
    if (QApplication::focusWidget() != f) {
        fail(QStringLiteral("a click into text field %1 did not give it the focus (active "
                            "window %2, focus %3)")
                 .arg(number)
                 .arg(QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                   : QStringLiteral("none"))
                 .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                  : QStringLiteral("none")));
        return false;
    }
    return true;
}

bool RandomUse::clickIntoLine(PageLineEdit *line)
{
    if (!line)
        return false;
    // Clicks at the left edge, halfway down the line.
    click(line, QPoint(4, line->height() / 2));
    if (QApplication::focusWidget() != line) {
        fail(QStringLiteral("a click into %1 did not give it the focus").arg(line->objectName()));
        return false;
    }
    return true;
}

void RandomUse::dragWidget(QWidget *widget, QPoint from, QPoint by)
{
    // Every event is built from one global path and mapped into the widget at send time, so the
    // moves keep addressing the same screen points while the widget itself moves.
    const QPoint start = widget->mapToGlobal(from);
    const auto send = [widget](QEvent::Type type, QPoint global, Qt::MouseButton button,
                               Qt::MouseButtons held) {
        QMouseEvent event(type, widget->mapFromGlobal(global), global, button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    };
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    // At least 4 moves, one per 8 pixels of summed distance: a drag by (40, -24) gives 64 / 8 = 8
    // moves.
    const int steps = qMax(4, (qAbs(by.x()) + qAbs(by.y())) / 8);
    for (int i = 1; i <= steps; ++i)
        send(QEvent::MouseMove, start + by * i / steps, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + by, Qt::LeftButton, Qt::NoButton);
}

// ---------------------------------------------------------------- checks

bool RandomUse::checkWindow()
{
    // After a failure the window may be in any state, so nothing more is compared.
    if (failed())
        return false;
    MainWindow &w = window();
    PageArea &area = w.pageArea();
    PageTabs &tabs = area.tabs();
    if (w.state().currentCategory != m_model.current) {
        fail(QStringLiteral("category %1 is current, the model says %2")
                 .arg(w.state().currentCategory)
                 .arg(m_model.current));
        return false;
    }
    // All 20 buttons are compared, not only the current category's.
    for (int c = 1; c <= 20; ++c) {
        const ModelCategory &category = m_model.categories[size_t(c)];
        CategoryButton *button = test::parts(w).categoryColumn().button(c);
        if (button->text() != category.name || int(button->categoryColor()) != category.colour) {
            fail(QStringLiteral("button %1 shows '%2' colour %3, the model '%4' colour %5")
                     .arg(c)
                     .arg(button->text())
                     .arg(int(button->categoryColor()))
                     .arg(category.name)
                     .arg(category.colour));
            return false;
        }
    }
    const ModelCategory &category = m_model.category();
    QStringList captions;
    for (int t = 0; t < area.tabBar()->count(); ++t)
        captions << area.tabBar()->tabText(t);
    QStringList expectedCaptions;
    for (const ModelPage &page : category.pages)
        expectedCaptions << page.caption;
    // Captions are compared in tab order together with the page count.
    if (captions != expectedCaptions || tabs.pageCount() != category.pages.size()) {
        fail(QStringLiteral("tabs %1, the model %2")
                 .arg(captions.join(u'|'), expectedCaptions.join(u'|')));
        return false;
    }
    if (tabs.selectedTab() != m_model.tab) {
        fail(QStringLiteral("tab %1 is selected, the model says %2")
                 .arg(tabs.selectedTab() + 1)
                 .arg(m_model.tab + 1));
        return false;
    }
    // Tab order and notebook page order can differ; tabToPage maps the selected tab to its
    // notebook page.
    if (area.notebook()->currentIndex() != tabs.tabToPage(tabs.selectedTab())) {
        fail(QStringLiteral("the page shown (notebook page %1) is not the selected tab's page "
                            "(notebook page %2)")
                 .arg(area.notebook()->currentIndex() + 1)
                 .arg(tabs.tabToPage(tabs.selectedTab()) + 1));
        return false;
    }
    // In freeform mode the page content is not compared.
    if (inFreeform())
        return true;
    const ModelPage &page = m_model.page();
    ModelPage shown;
    // The caption is copied from the model as the tabs already checked it; the design is read only
    // for the failure message, and only title and fields are compared here.
    shown.caption = page.caption;
    shown.design = designName(area.designer().designOfPage(shownPage()));
    shown.title = titleLine() ? titleLine()->text() : QString();
    shown.fields = fieldsOnScreen(area.elements(), shownPage());
    bool same = shown.title == page.title && shown.fields.size() == page.fields.size();
    for (int i = 0; same && i < page.fields.size(); ++i)
        same = sameField(shown.fields.at(i), page.fields.at(i));
    if (!same) {
        fail(QStringLiteral("the page on screen differs:\n  window %1\n  model  %2")
                 .arg(describePage(shown), describePage(page)));
        return false;
    }
    return true;
}

bool RandomUse::checkFiles()
{
    if (failed())
        return false;
    const QStringList differences = compareWithFolder(m_model, databaseDirectory());
    if (!differences.isEmpty()) {
        fail(QStringLiteral("after a save the files differ from the model:\n") +
             differences.join(u'\n'));
        return false;
    }
    return true;
}

bool RandomUse::checkAnswersUsed(int expectedQuestions)
{
    ScriptedHost &host = m_run->host;
    // Questions asked since the last check are counted, then both lists are cleared so an unused
    // scripted answer cannot carry over to a later action.
    const int asked = int(host.questions.size());
    host.questions.clear();
    host.answers.clear();
    if (asked != expectedQuestions) {
        fail(QStringLiteral("%1 question(s) asked, the model expected %2")
                 .arg(asked)
                 .arg(expectedQuestions));
        return false;
    }
    return true;
}

void RandomUse::afterAction()
{
    if (failed())
        return;
    // What the event loop would deliver before the user's next action.
    QCoreApplication::processEvents();
    ScriptedHost &host = m_run->host;
    if (!host.errors.isEmpty() || !host.infos.isEmpty()) {
        fail(QStringLiteral("unexpected message: ") + (host.errors + host.infos).join(u'\n'));
        return;
    }
    if (!host.questions.isEmpty()) {
        fail(QStringLiteral("unexpected question: ") + host.questions.join(u'\n'));
        return;
    }
    if (host.emergencyExits > 0) {
        fail(QStringLiteral("the emergency exit was taken"));
        return;
    }
    if (QWidget *modal = QApplication::activeModalWidget()) {
        fail(QStringLiteral("a dialog stayed open: ") + modal->objectName());
        modal->close();
        return;
    }
    if (inMaximize() != m_maximized) {
        fail(QStringLiteral("maximize mode is %1, the model says %2")
                 .arg(inMaximize())
                 .arg(m_maximized));
        return;
    }
    // Every file holds what was saved last, whatever the action saved.
    if (checkWindow())
        checkFiles();
    // m_saved only lasts for the one action.
    m_saved = false;
    // A window manager gives the window back its activation when a dialog
    // closes or the user clicks into it; the offscreen platform does not.
    if (!failed() && !window().isActiveWindow())
        activate();
}

// ---------------------------------------------------------------- model steps

void RandomUse::modelSave()
{
    // The current category as it now stands becomes what its file holds; every other category is
    // compared from the model directly.
    m_saved = true;
    m_model.saved = m_model.category();
}

void RandomUse::modelAfterLoad()
{
    // A load shows the category in its asLoaded form, and that form is also what its file holds.
    m_model.category() = m_model.category().asLoaded();
    m_model.saved = m_model.category();
}

void RandomUse::modelSwitchTo(int category)
{
    // Any switch request leaves maximize mode, even a click on the current category; a real switch
    // saves the old category first and opens the new one at its first tab.
    m_maximized = false;
    if (category == m_model.current)
        return;
    modelSave();
    m_model.current = category;
    modelAfterLoad();
    m_model.tab = 0;
}

// Takes the fields the window shows after a layout change as the page's new fields, after checking
// that they are exactly the expected fields plus newlyShown more. Each expected field must match
// one shown field once; each extra field must be empty or match a field in page.hidden, which it
// then leaves. Example: expected "a","b" with newlyShown 1 and the screen showing "b","a",""
// matches both, accepts the empty extra, and the fields become b, a, empty in screen order.
bool RandomUse::adoptShownFields(ModelPage &page, QList<ModelField> expected, int newlyShown,
                                 const QString &what)
{
    PageArea &area = window().pageArea();
    const QList<ModelField> shown = fieldsOnScreen(area.elements(), shownPage());
    if (shown.size() != expected.size() + newlyShown) {
        fail(QStringLiteral("%1: %2 fields on screen, the model expected %3")
                 .arg(what)
                 .arg(shown.size())
                 .arg(expected.size() + newlyShown));
        return false;
    }
    QList<ModelField> extra;
    QList<ModelField> adopted = shown;
    for (ModelField &field : adopted) {
        // A description a headline hid shows again with its line.
        auto it = std::find_if(expected.begin(), expected.end(), [&](const ModelField &e) {
            ModelField again = e;
            if (!e.hiddenDescription.isEmpty() && field.description == e.hiddenDescription)
                again.description = e.hiddenDescription;
            return sameField(again, field);
        });
        if (it != expected.end()) {
            // Still hidden, its line keeps the text until the page is saved.
            if (field.description.isEmpty())
                field.hiddenDescription = it->hiddenDescription;
            expected.erase(it);
        } else {
            extra << field;
        }
    }
    // Any expected field left unmatched has lost its text on screen.
    if (!expected.isEmpty()) {
        QStringList lost;
        for (const ModelField &field : expected)
            lost << quoted(field.description + u'|' + field.text);
        ModelPage onScreen;
        onScreen.fields = shown;
        fail(QStringLiteral("%1: fields lost: %2\n  on screen: %3")
                 .arg(what, lost.join(u' '), describePage(onScreen)));
        return false;
    }
    // A newly shown field is empty or shows what an earlier smaller design hid.
    for (const ModelField &field : extra) {
        if (field.isEmpty())
            continue;
        auto it = std::find_if(page.hidden.begin(), page.hidden.end(),
                               [&](const ModelField &h) { return sameField(h, field); });
        if (it == page.hidden.end()) {
            fail(QStringLiteral("%1: a new field shows text from nowhere: %2")
                     .arg(what, quoted(field.text)));
            return false;
        }
        page.hidden.erase(it);
    }
    // The screen order wins, since a new layout may renumber the fields.
    page.fields = adopted;
    return true;
}

// ---------------------------------------------------------------- actions

void RandomUse::typeInField(int number, const QString &text)
{
    // In maximize mode only the maximized field takes typing; other numbers are skipped without a
    // log line.
    if (m_maximized && field(number) != test::parts(window()).maximizeMode().maximizedField())
        return;
    if (!field(number))
        return;
    log(QStringLiteral("type %1 into field %2").arg(quoted(text)).arg(number));
    if (!clickIntoField(number))
        return;
    // Ctrl+End puts the cursor after the last character, matching the model's append.
    key(Qt::Key_End, Qt::ControlModifier);
    typeText(field(number), text);
    ModelField &f = m_model.page().fields[number - 1];
    // A blank field has no defined bold, so the model starts it plain.
    if (blank(f.text))
        f.bold = false;
    f.text += text;
}

void RandomUse::typeInTitle(const QString &text)
{
    PageLineEdit *line = titleLine();
    if (!line || m_maximized)
        return;
    log(QStringLiteral("type %1 into the title line").arg(quoted(text)));
    if (!clickIntoLine(line))
        return;
    QString &title = m_model.page().title;
    // When the result would pass 200 characters, Ctrl+A makes the typing replace the title
    // instead: 190 existing plus 15 typed leaves just the 15 new characters.
    if (title.size() + text.size() > 200) {
        key(Qt::Key_A, Qt::ControlModifier);
        title.clear();
    } else {
        key(Qt::Key_End);
    }
    typeText(line, text);
    title += text;
}

void RandomUse::typeInDescription(int number, const QString &text)
{
    PageLineEdit *line = descriptionLine(number);
    if (!line || m_maximized || !field(number))
        return;
    log(QStringLiteral("type %1 into description line %2").arg(quoted(text)).arg(number));
    if (!clickIntoLine(line))
        return;
    QString &description = m_model.page().fields[number - 1].description;
    // The same replace rule as the title line, for the field's description.
    if (description.size() + text.size() > 200) {
        key(Qt::Key_A, Qt::ControlModifier);
        description.clear();
    } else {
        key(Qt::Key_End);
    }
    typeText(line, text);
    description += text;
}

void RandomUse::newLineInField(int number)
{
    if (!field(number) ||
        (m_maximized && field(number) != test::parts(window()).maximizeMode().maximizedField()))
        return;
    log(QStringLiteral("Enter in field %1").arg(number));
    if (!clickIntoField(number))
        return;
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_Return);
    // Return at the end of the text adds one newline to the model's text.
    m_model.page().fields[number - 1].text += u'\n';
}

void RandomUse::pasteTextInField(int number, const QString &text)
{
    if (!field(number) ||
        (m_maximized && field(number) != test::parts(window()).maximizeMode().maximizedField()))
        return;
    log(QStringLiteral("paste %1 into field %2").arg(quoted(text)).arg(number));
    // The system clipboard now holds plain text rather than the program's page or category copy,
    // so the model's copy is dropped and a later pasteWithKey does nothing.
    QGuiApplication::clipboard()->setText(text);
    m_clipboard.reset();
    if (!clickIntoField(number))
        return;
    key(Qt::Key_End, Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    ModelField &f = m_model.page().fields[number - 1];
    if (blank(f.text))
        f.bold = false;
    f.text += text;
}

void RandomUse::boldField(int number)
{
    if (!field(number) ||
        (m_maximized && field(number) != test::parts(window()).maximizeMode().maximizedField()))
        return;
    ModelField &f = m_model.page().fields[number - 1];
    // Blank fields are skipped since their bold has no meaning; Ctrl+A, Ctrl+B toggles the whole
    // field, so the flag flips.
    if (blank(f.text))
        return;
    log(QStringLiteral("Ctrl+A, Ctrl+B in field %1").arg(number));
    if (!clickIntoField(number))
        return;
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_B, Qt::ControlModifier);
    f.bold = !f.bold;
}

void RandomUse::clickTab(int tab)
{
    PageTabBar *bar = window().pageArea().tabBar();
    if (tab < 0 || tab >= bar->count())
        return;
    const QRect rect = bar->tabRect(tab);
    // Tabs lying partly left of the bar or within its last 60 pixels are not clicked.
    if (rect.left() < 0 || rect.right() > bar->width() - 60)
        return;
    log(QStringLiteral("click tab %1").arg(tab + 1));
    click(bar, rect.center());
    m_model.tab = tab;
    // Selecting a tab leaves maximize mode.
    m_maximized = false;
}

void RandomUse::altArrowTab(bool right)
{
    log(right ? QStringLiteral("Alt+Right") : QStringLiteral("Alt+Left"));
    key(right ? Qt::Key_Right : Qt::Key_Left, Qt::AltModifier);
    const int count = int(m_model.category().pages.size());
    // At either end Alt+arrow changes nothing in the model, and maximize mode stays.
    if (right && m_model.tab < count - 1) {
        ++m_model.tab;
        m_maximized = false;
    } else if (!right && m_model.tab > 0 && count > 1) {
        --m_model.tab;
        m_maximized = false;
    }
}

void RandomUse::clickCategory(int category)
{
    log(QStringLiteral("click category %1").arg(category));
    click(test::parts(window()).categoryColumn().button(category), QPoint(10, 10));
    modelSwitchTo(category);
}

void RandomUse::ctrlArrowCategory(bool down)
{
    log(down ? QStringLiteral("Ctrl+Down") : QStringLiteral("Ctrl+Up"));
    key(down ? Qt::Key_Down : Qt::Key_Up, Qt::ControlModifier);
    // At category 1 or 20 the key moves nothing.
    const int target = m_model.current + (down ? 1 : -1);
    if (target >= 1 && target <= 20)
        modelSwitchTo(target);
}

void RandomUse::ctrlNumberCategory(int number)
{
    log(QStringLiteral("Ctrl+%1").arg(number));
    // Key_0 + number is the digit key: 2 gives Key_2.
    key(Qt::Key_0 + number, Qt::ControlModifier);
    modelSwitchTo(number);
    m_model.tab = 0;
}

void RandomUse::insertPage(bool byButton)
{
    // The button is not clicked in maximize mode; Ctrl+T is still sent there, and the model
    // expects no change.
    if (byButton && m_maximized)
        return;
    log(byButton ? QStringLiteral("click the new page button") : QStringLiteral("Ctrl+T"));
    if (byButton)
        click(window().pageArea().newTabButton(), QPoint(10, 10));
    else
        key(Qt::Key_T, Qt::ControlModifier);
    ModelCategory &category = m_model.category();
    // A full category or maximize mode leaves the pages as they are, and afterAction fails on any
    // message this would bring.
    if (m_maximized || category.pages.size() >= kMaxPages)
        return;
    // The new page goes right after the current tab and becomes the selected one.
    category.pages.insert(m_model.tab + 1, newPage());
    ++m_model.tab;
}

void RandomUse::deletePage(bool answerYes)
{
    ModelCategory &category = m_model.category();
    // Delete applies only outside maximize with more than one page, and asks only when the page
    // holds any character on screen; the answer is queued either way and checkAnswersUsed clears
    // it.
    const bool applies = !m_maximized && category.pages.size() > 1;
    const bool asks = applies && !m_model.page().isEmptyOnScreen();
    log(QStringLiteral("Ctrl+W%1").arg(asks ? (answerYes ? ", Evet" : ", Hayır") : QString()));
    m_run->host.answers = {answerYes};
    key(Qt::Key_W, Qt::ControlModifier);
    if (!checkAnswersUsed(asks ? 1 : 0) || !applies || (asks && !answerYes))
        return;
    category.pages.removeAt(m_model.tab);
    // The tab before the deleted one becomes selected, or tab 0 when the first was deleted.
    m_model.tab = qMax(m_model.tab - 1, 0);
}

void RandomUse::renamePage(const QString &name, bool enter, bool byDoubleClick)
{
    PageTabBar *bar = window().pageArea().tabBar();
    const QRect rect = bar->tabRect(m_model.tab);
    // The same edge rule as clickTab for the current tab.
    if (rect.left() < 0 || rect.right() > bar->width() - 60)
        return;
    log(QStringLiteral("rename page %1 to %2 by %3, then %4")
            .arg(m_model.tab + 1)
            .arg(quoted(name),
                 byDoubleClick ? QStringLiteral("double click") : QStringLiteral("F2"),
                 enter ? QStringLiteral("Enter") : QStringLiteral("Escape")));
    if (byDoubleClick) {
        doubleClick(bar, rect.center());
    } else {
        click(bar, rect.center());
        key(Qt::Key_F2);
    }
    // Opening the rename box leaves maximize mode whether the rename is kept or not.
    m_maximized = false;
    // Escape keeps the caption, as does entering the same name.
    if (!typeIntoRenameBox(window().pageArea().renameEdit(), name, enter) || !enter)
        return;
    ModelPage &page = m_model.page();
    if (name == page.caption)
        return;
    // An empty name becomes "-"; a real name also fills a blank title: renaming an untitled page
    // to "abc" sets both caption and title to "abc".
    page.caption = name.isEmpty() ? QStringLiteral("-") : name;
    if (page.caption != QLatin1String("-") && blank(page.title))
        page.title = name;
}

bool RandomUse::typeIntoRenameBox(QLineEdit *box, const QString &name, bool enter)
{
    // The box must be shown and focused, or the typing would go elsewhere.
    if (!box->isVisible() || QApplication::focusWidget() != box) {
        fail(QStringLiteral("the rename box did not open"));
        return false;
    }
    // Ctrl+A selects the old name so the typing replaces it; an empty name is Backspace on that
    // selection.
    key(Qt::Key_A, Qt::ControlModifier);
    if (name.isEmpty())
        key(Qt::Key_Backspace);
    else
        typeText(box, name);
    key(enter ? Qt::Key_Return : Qt::Key_Escape);
    return true;
}

void RandomUse::movePageByKey(bool right)
{
    log(right ? QStringLiteral("Ctrl+Alt+Right") : QStringLiteral("Ctrl+Alt+Left"));
    key(right ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    QList<ModelPage> &pages = m_model.category().pages;
    const int target = m_model.tab + (right ? 1 : -1);
    if (target < 0 || target >= pages.size())
        return;
    // Moving swaps the page with its neighbour and keeps it selected; at either end nothing moves.
    pages.swapItemsAt(m_model.tab, target);
    m_model.tab = target;
    m_maximized = false;
}

void RandomUse::dragTab(int from, int to)
{
    PageTabBar *bar = window().pageArea().tabBar();
    if (from == to || from < 0 || to < 0 || from >= bar->count() || to >= bar->count())
        return;
    const QRect a = bar->tabRect(from);
    const QRect b = bar->tabRect(to);
    const int limit = bar->width() - 60;
    if (a.left() < 0 || b.left() < 0 || a.right() > limit || b.right() > limit)
        return;
    log(QStringLiteral("drag tab %1 onto tab %2").arg(from + 1).arg(to + 1));
    const QPoint start = a.center();
    // The drop point lies 10 pixels past the target tab's centre in the direction of travel, at
    // the start's height.
    const QPoint end(b.center().x() + (to > from ? 10 : -10), start.y());
    dragWidget(bar, start, end - start);
    QList<ModelPage> &pages = m_model.category().pages;
    // QList::move shifts the pages in between by one: moving 0 to 2 in A, B, C gives B, C, A.
    pages.move(from, to);
    m_model.tab = to;
    m_maximized = false;
}

void RandomUse::renameCategory(const QString &name, bool enter, bool byDoubleClick)
{
    if (m_maximized)
        return;
    const int c = m_model.current;
    CategoryButton *button = test::parts(window()).categoryColumn().button(c);
    log(QStringLiteral("rename category %1 to %2 by %3, then %4")
            .arg(c)
            .arg(quoted(name),
                 byDoubleClick ? QStringLiteral("double click") : QStringLiteral("F2"),
                 enter ? QStringLiteral("Enter") : QStringLiteral("Escape")));
    if (byDoubleClick) {
        doubleClick(button, QPoint(10, 10));
    } else {
        click(button, QPoint(10, 10));
        key(Qt::Key_F2);
    }
    if (!typeIntoRenameBox(test::parts(window()).categoryColumn().rename().box(), name, enter))
        return;
    ModelCategory &category = m_model.category();
    // Escape, or the same name, changes nothing in the model.
    if (!enter || name == category.name)
        return;
    category.name = name;
    ModelPage &page = m_model.page();
    // A non-empty new name fills the current page's caption when it is blank or "-"; a blank title
    // takes the new name too.
    if (!name.isEmpty() && isBlankCaption(page.caption))
        page.caption = name;
    if (blank(page.title))
        page.title = name;
}

void RandomUse::recolourCategory(int category, int colour)
{
    log(QStringLiteral("category %1: colour %2").arg(category).arg(kColorNames[colour]));
    CategoryColumn &column = test::parts(window()).categoryColumn();
    // The right click opens the category menu and makes that category current.
    click(column.button(category), QPoint(10, 10), Qt::RightButton);
    modelSwitchTo(category);
    if (m_model.current != category)
        return;
    // The action's name joins a fixed prefix with the colour's name from kColorNames.
    QAction *item = column.menu()->findChild<QAction *>(QStringLiteral("mnuCategoryColor") +
                                                        QLatin1String(kColorNames[colour]));
    if (!column.menu()->isVisible() || !item) {
        fail(QStringLiteral("the category menu did not open"));
        return;
    }
    item->trigger();
    closeMenu(column.menu());
    m_model.category().colour = colour;
}

void RandomUse::moveCategoryByKey(bool down)
{
    log(down ? QStringLiteral("Ctrl+Alt+Down") : QStringLiteral("Ctrl+Alt+Up"));
    key(down ? Qt::Key_Down : Qt::Key_Up, Qt::ControlModifier | Qt::AltModifier);
    const int from = m_model.current;
    const int to = from + (down ? 1 : -1);
    // At either end the key moves nothing.
    if (to < 1 || to > 20)
        return;
    // The first save records the current edits as the moved category's file; after the swap the
    // current index follows the category, and the second save takes the copy at its new slot.
    modelSave();
    m_maximized = false;
    std::swap(m_model.categories[size_t(from)], m_model.categories[size_t(to)]);
    m_model.current = to;
    modelSave();
}

void RandomUse::dragCategory(int to)
{
    const int from = m_model.current;
    if (to == from || to < 1 || to > 20 || m_maximized)
        return;
    log(QStringLiteral("drag category %1 to place %2").arg(from).arg(to));
    CategoryColumn &column = test::parts(window()).categoryColumn();
    QWidget *button = column.button(from);
    // The target button's offset plus three pixels beyond it in the direction of travel.
    const int dy = column.button(to)->y() - button->y() + (to > from ? 3 : -3);
    dragWidget(button, QPoint(10, 10), QPoint(0, dy));
    modelSave();
    const int step = to > from ? 1 : -1;
    // Adjacent swaps shift the categories in between by one slot: moving 2 to 5 puts it at 5 and
    // moves 3, 4, 5 up to 2, 3, 4.
    for (int c = from; c != to; c += step)
        std::swap(m_model.categories[size_t(c)], m_model.categories[size_t(c + step)]);
    m_model.current = to;
    modelSave();
}

void RandomUse::deleteCategory(int category, bool answerYes)
{
    CategoryColumn &column = test::parts(window()).categoryColumn();
    click(column.button(category), QPoint(10, 10), Qt::RightButton);
    modelSwitchTo(category);
    // Deleting asks only for a category that is not empty by ModelCategory::isEmpty.
    const bool asks = !m_model.category().isEmpty();
    log(QStringLiteral("delete category %1%2")
            .arg(category)
            .arg(asks ? (answerYes ? ", Evet" : ", Hayır") : QString()));
    QAction *item = column.menu()->findChild<QAction *>(QStringLiteral("mnuDeleteCategory"));
    if (!column.menu()->isVisible() || !item) {
        fail(QStringLiteral("the category menu did not open"));
        return;
    }
    m_run->host.answers = {answerYes};
    item->trigger();
    closeMenu(column.menu());
    if (!checkAnswersUsed(asks ? 1 : 0) || (asks && !answerYes))
        return;
    ModelCategory &c = m_model.category();
    // A deleted category has no name, colour 0 and the one empty page.
    c.name.clear();
    c.colour = 0;
    c.pages = {emptyCategoryPage()};
    m_model.tab = 0;
}

void RandomUse::copyPage()
{
    log(QStringLiteral("Ctrl+Shift+C"));
    key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    m_maximized = false;
    // The model treats copying a page as a save of the current category; the clipboard holds the
    // page as a save writes it.
    modelSave();
    m_clipboard = std::make_unique<Clipboard>();
    m_clipboard->page = m_model.page().asStored();
}

void RandomUse::copyCategory(int category)
{
    log(QStringLiteral("copy category %1").arg(category));
    CategoryColumn &column = test::parts(window()).categoryColumn();
    click(column.button(category), QPoint(10, 10), Qt::RightButton);
    modelSwitchTo(category);
    QAction *item = column.menu()->findChild<QAction *>(QStringLiteral("mnuCopyCategory"));
    if (!column.menu()->isVisible() || !item) {
        fail(QStringLiteral("the category menu did not open"));
        return;
    }
    item->trigger();
    closeMenu(column.menu());
    modelSave();
    m_clipboard = std::make_unique<Clipboard>();
    m_clipboard->isCategory = true;
    // A copied category holds its asLoaded form, so an empty one pastes as the one empty page.
    m_clipboard->category = m_model.category().asLoaded();
}

void RandomUse::pasteWithKey(bool answerYes)
{
    if (!m_clipboard)
        return;
    ModelCategory &category = m_model.category();
    if (m_clipboard->isCategory) {
        // Pasting a category asks only when the current one is not empty.
        const bool asks = !category.isEmpty();
        log(QStringLiteral("Ctrl+V: the category%1")
                .arg(asks ? (answerYes ? ", Evet" : ", Hayır") : QString()));
        m_run->host.answers = {answerYes};
        key(Qt::Key_V, Qt::ControlModifier);
        m_maximized = false;
        if (!checkAnswersUsed(asks ? 1 : 0) || (asks && !answerYes))
            return;
        // The pasted category replaces the current one at its first tab and counts as saved.
        category = m_clipboard->category;
        m_model.tab = 0;
        modelSave();
        return;
    }
    log(QStringLiteral("Ctrl+V: the page"));
    key(Qt::Key_V, Qt::ControlModifier);
    if (category.pages.size() >= kMaxPages) {
        // Pasting a page into a full category must give exactly one error message; it is cleared
        // so afterAction does not fail on it.
        const bool told = m_run->host.errors.size() == 1;
        m_run->host.errors.clear();
        if (!told)
            fail(QStringLiteral("a page paste into a full category said nothing"));
        return;
    }
    m_maximized = false;
    const ModelPage &pasted = m_clipboard->page;
    // An unnamed category takes the pasted page's real caption as its name.
    if (!isBlankCaption(pasted.caption) && pasted.caption != category.name && blank(category.name))
        category.name = pasted.caption;
    // The paste replaces the current page when it is empty on screen and not freeform; otherwise
    // it goes into a new tab after the current one.
    if (!m_model.page().isEmptyOnScreen() || m_model.page().isFreeform()) {
        category.pages.insert(m_model.tab + 1, newPage());
        ++m_model.tab;
    }
    m_model.page() = pasted;
}

void RandomUse::freeform(const QList<int> &operations, bool ok, bool answerYes)
{
    // Freeform mode is not started from maximize mode.
    if (m_maximized)
        return;
    QStringList names;
    log(QStringLiteral("F5, %1 tool step(s), then %2")
            .arg(operations.size())
            .arg(ok ? QStringLiteral("Enter") : QStringLiteral("Escape")));
    key(Qt::Key_F5);
    FreeformEditor &editor = test::parts(window()).freeform();
    if (!editor.isActive()) {
        fail(QStringLiteral("F5 did not start freeform mode"));
        return;
    }
    ModelPage &page = m_model.page();
    // The fields of the page by number, as the tools leave them.
    QMap<int, ModelField> fields;
    for (int m = 1; m <= page.fields.size(); ++m)
        fields.insert(m, page.fields.at(m - 1));
    // What earlier designs hid, as the tools leave it: Escape gives it all back.
    QList<ModelField> hidden = page.hidden;
    // Shape numbers follow field numbers, and only visible shapes count.
    const auto visibleShapes = [&editor] {
        QList<int> numbers;
        for (int m = 1; m <= kMaxFields; ++m) {
            FreeformShape *shape = editor.shape(m);
            if (shape && !shape->isHidden())
                numbers << m;
        }
        return numbers;
    };
    for (const int operation : operations) {
        const QList<int> before = visibleShapes();
        if (before.isEmpty()) {
            fail(QStringLiteral("freeform mode shows no shapes"));
            return;
        }
        // Each tool step works on a randomly picked visible shape.
        FreeformShape *shape = editor.shape(before.at(pick(int(before.size()))));
        switch (operation) {
        case 0: // move
            log(QStringLiteral("  move %1").arg(shape->objectName()));
            // The move offsets range over -60 to 60 pixels across and -40 to 40 down.
            dragWidget(shape, shape->rect().center(), QPoint(pick(121) - 60, pick(81) - 40));
            break;
        case 1: // resize at the lower right corner
            log(QStringLiteral("  resize %1").arg(shape->objectName()));
            dragWidget(shape, QPoint(shape->width() - 2, shape->height() - 2),
                       QPoint(pick(81) - 40, pick(61) - 30));
            break;
        case 2: // Insert, or End on a selected shape (split)
        case 3: {
            const bool split = operation == 3;
            log(QStringLiteral("  %1").arg(split ? QStringLiteral("split ") + shape->objectName()
                                                 : QStringLiteral("Insert")));
            if (split)
                click(shape, shape->rect().center());
            key(split ? Qt::Key_End : Qt::Key_Insert);
            // An information message here means no room or a too-small shape, and nothing changes;
            // it is cleared so afterAction does not fail on it.
            m_run->host.infos.clear(); // no room, or too small: nothing changes
            // A new field is empty, or a field an earlier design hid, shown
            // again with what it held.
            const QList<int> after = visibleShapes();
            for (const int m : after) {
                if (before.contains(m))
                    continue;
                PageTextField *text = window().pageArea().elements().findTextField(shownPage(), m);
                text->ensureContent();
                ModelField shown;
                shown.text = text->toPlainText();
                // A returning field with text is matched against what earlier designs hid by its
                // text alone.
                if (!shown.text.trimmed().isEmpty()) {
                    auto it = std::find_if(hidden.begin(), hidden.end(), [&](const ModelField &h) {
                        return h.text == shown.text;
                    });
                    if (it == hidden.end())
                        return fail(QStringLiteral("a new field shows text from nowhere: ") +
                                    quoted(shown.text));
                    shown = *it;
                    hidden.erase(it);
                    // The field comes back in the shape of the one split, so
                    // its description stays hidden when that one has none.
                    if (!descriptionLine(m) && !shown.description.isEmpty()) {
                        shown.hiddenDescription = shown.description;
                        shown.description.clear();
                    }
                }
                fields.insert(m, shown);
            }
            break;
        }
        case 4: { // Delete on a selected shape
            // The shape's object name carries the field number after its first seven characters; a
            // number without a field reads as an empty field, so no question is expected.
            const int number = shape->objectName().mid(7).toInt();
            // Deleting asks only when more than one shape shows and the field is not empty.
            const bool asks = before.size() > 1 && !fields.value(number).isEmpty();
            log(QStringLiteral("  delete %1%2")
                    .arg(shape->objectName())
                    .arg(asks ? (answerYes ? ", Evet" : ", Hayır") : QString()));
            click(shape, shape->rect().center());
            m_run->host.answers = {answerYes};
            key(Qt::Key_Delete);
            if (!checkAnswersUsed(asks ? 1 : 0))
                return;
            // The field goes only if its shape is really gone, so a refused question leaves it.
            if (!visibleShapes().contains(number))
                fields.remove(number);
            break;
        }
        default:
            break;
        }
    }
    key(ok ? Qt::Key_Return : Qt::Key_Escape);
    if (editor.isActive()) {
        fail(QStringLiteral("freeform mode did not end"));
        return;
    }
    // Escape gives everything back: the model keeps its fields and hidden list.
    if (!ok)
        return;
    page.hidden = hidden;
    page.design = QStringLiteral("FREEFORM");
    // QMap gives the fields in ascending number order.
    adoptShownFields(page, fields.values(), 0, QStringLiteral("freeform OK"));
}

void RandomUse::chooseDesign(int buttonIndex, int way, bool answerYes)
{
    // The chooser is not opened from maximize mode, nor for a tab near the bar's end.
    if (m_maximized)
        return;
    PageArea &area = window().pageArea();
    PageTabBar *bar = area.tabBar();
    const QRect rect = bar->tabRect(m_model.tab);
    if (rect.left() < 0 || rect.right() > bar->width() - 60)
        return;
    // Indexes 0 to 23 map to rows A to D and columns 1 to 6: 13 gives ButtonC2.
    const QString button =
        QStringLiteral("Button%1%2").arg(QChar(u'A' + buttonIndex / 6)).arg(buttonIndex % 6 + 1);
    static const char *const kWays[] = {"click and OK", "double click", "click and Cancel",
                                        "Escape"};
    int chosen = -1;
    bool shown = false;
    click(bar, rect.center(), Qt::RightButton);
    QAction *item = area.pagesMenu()->findChild<QAction *>(QStringLiteral("mnuPageDesign"));
    if (!area.pagesMenu()->isVisible() || !item) {
        fail(QStringLiteral("the page menu did not open"));
        return;
    }
    closeMenu(area.pagesMenu());
    // The user's hand in the dialog, once it is open.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = true;
        auto *design = dialog->findChild<QAbstractButton *>(button);
        // The chosen design comes from the button's tooltip through designCode.
        chosen = designCode(design->toolTip());
        switch (way) {
        case 0:
            click(design, QPoint(10, 10));
            click(dialog->findChild<QAbstractButton *>(QStringLiteral("ButtonOkay")),
                  QPoint(10, 10));
            break;
        case 1:
            doubleClick(design, QPoint(10, 10));
            break;
        case 2:
            click(design, QPoint(10, 10));
            click(dialog->findChild<QAbstractButton *>(QStringLiteral("ButtonCancel")),
                  QPoint(10, 10));
            break;
        default:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        }
        // Any way that left the dialog open ends with reject, so trigger returns.
        if (dialog->isVisible())
            dialog->reject();
    });
    ModelPage &page = m_model.page();
    const int current = designCode(page.design);
    // Only "click and OK" and "double click" apply the design.
    const bool applied = way <= 1;
    // What the chooser will meet; the question is asked only when text would go.
    const int used = page.isFreeform() ? int(page.fields.size()) : fieldCountOfDesign(current);
    // Where the fields lie before the change: packing orders by it.
    QList<QPoint> positions;
    // Positions are taken before the change moves the fields.
    for (int i = 0; i < page.fields.size(); ++i)
        positions << (field(i + 1) ? field(i + 1)->geometry().topLeft() : QPoint());
    m_run->host.answers = {answerYes};
    item->trigger();
    if (!shown) {
        fail(QStringLiteral("the design chooser did not open"));
        return;
    }
    log(QStringLiteral("page design %1 (%2) by %3%4")
            .arg(button, designName(chosen), QLatin1String(kWays[way]),
                 answerYes ? QString() : QStringLiteral(", Hayır if asked")));
    // A cancelled choice, or the same design again, asks nothing and changes nothing.
    if (!applied || chosen == current) {
        checkAnswersUsed(0);
        return;
    }
    // The field that becomes field 1, and what its heading meets.
    const auto headline = [&](const ModelField &first) {
        if (!designHasHeadline(chosen) || blank(first.description))
            return 0;                     // nothing to move
        return blank(page.title) ? 1 : 2; // 1: into the title, 2: lost
    };
    const auto applyHeadline = [&](QList<ModelField> &fields) {
        if (fields.isEmpty() || !designHasHeadline(chosen))
            return;
        ModelField &first = fields.first();
        if (headline(first) == 1)
            page.title = first.description;
        else if (headline(first) == 2)
            first.hiddenDescription = first.description;
        if (headline(first) != 0)
            first.description.clear();
    };
    const int wanted = fieldCountOfDesign(chosen);
    QList<ModelField> kept = page.fields;
    int nonEmpty = 0;
    for (const ModelField &f : page.fields)
        nonEmpty += f.isEmpty() ? 0 : 1;
    bool dropEmptyTail = true;
    // True when every field from the new design's count on is empty.
    for (int m = wanted; m < page.fields.size(); ++m)
        dropEmptyTail = dropEmptyTail && page.fields.at(m).isEmpty();
    // Example: four fields with text only in 1 and 4 and a two-field design neither fits (2 < 4
    // and field 4 has text) nor is cut, since nonEmpty 2 <= 2 packs both texts in position order.
    const bool fits = wanted >= used || dropEmptyTail;
    const bool packs = !fits && nonEmpty <= wanted;
    if (packs) {
        // Packing keeps the fields with text, ordered by position as the
        // page shows them (left + 10 x top, then by number).
        QList<std::pair<int, int>> keys;
        for (int i = 0; i < page.fields.size(); ++i) {
            const QPoint at = positions.value(i);
            // The key is left + 10 x top; stable_sort keeps the field order on ties.
            if (!page.fields.at(i).isEmpty())
                keys << std::pair{at.x() + 10 * at.y(), i};
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        // The packed page is filled anew as a save would write it.
        kept.clear();
        // Packed fields come from the stored form, so blank text is cleared.
        ModelPage stored = page.asStored();
        for (const auto &key : keys)
            kept << stored.fields.at(key.second);
    } else if (fits) {
        // A design with fewer fields drops only the empty tail.
        kept = wanted >= used ? page.fields : page.fields.mid(0, wanted);
    }
    // One question for either loss: fields beyond the design, or the heading
    // of the field that becomes the headline.
    const bool headingLost = !kept.isEmpty() && headline(kept.first()) == 2;
    // Cutting text asks, and so does a lost heading in either of the other two cases.
    const bool asks = !(fits || packs) || headingLost;
    if (!checkAnswersUsed(asks ? 1 : 0) || (asks && !answerYes))
        return;
    page.design = designName(chosen);
    if (fits || packs) {
        applyHeadline(kept);
        adoptShownFields(page, kept, qMax(0, wanted - int(kept.size())),
                         packs ? QStringLiteral("packed design") : QStringLiteral("page design"));
        return;
    }
    // The cut fields with content go into hidden, where a larger design can show them again.
    for (int m = wanted; m < page.fields.size(); ++m) {
        if (!page.fields.at(m).isEmpty())
            page.hidden << page.fields.at(m);
    }
    page.fields = page.fields.mid(0, wanted);
    applyHeadline(page.fields);
}

void RandomUse::toggleMaximize(int number)
{
    if (m_maximized) {
        log(QStringLiteral("Ctrl+Space in the maximized field"));
        PageTextField *maximized = test::parts(window()).maximizeMode().maximizedField();
        // Leaving needs the maximized field focused before Ctrl+Space.
        if (maximized) {
            click(maximized->viewport(), QPoint(6, 6));
            key(Qt::Key_Space, Qt::ControlModifier);
        }
        m_maximized = false;
        return;
    }
    PageTextField *f = field(number);
    if (!f)
        return;
    log(QStringLiteral("Ctrl+Space in field %1").arg(number));
    if (!clickIntoField(number))
        return;
    // The mode is only expected when maximizing changes something for this field.
    const bool differs = test::parts(window()).maximizeMode().differsFromFullPage(f);
    key(Qt::Key_Space, Qt::ControlModifier);
    m_maximized = differs;
}

void RandomUse::searchAndType(const QString &word, const QString &typed)
{
    // No word in the notes means no search.
    if (word.isEmpty())
        return;
    log(QStringLiteral("search %1, then type %2").arg(quoted(word), quoted(typed)));
    key(Qt::Key_F4);
    QWidget *box = QApplication::focusWidget();
    if (!box || box->objectName() != QLatin1String("edtSearchBox")) {
        fail(QStringLiteral("F4 did not focus the search box"));
        return;
    }
    key(Qt::Key_A, Qt::ControlModifier);
    typeText(box, word);
    // Starting a search saves the current category, so the model records it.
    modelSave();
    m_maximized = false;
    key(Qt::Key_Return);
    MainWindow &w = window();
    // The walk runs from the event loop.
    if (!QTest::qWaitFor([&w] { return !w.state().search().isRunning(); }, 10000))
        return fail(QStringLiteral("the search did not end"));
    // A hit in another category switches to it as a click would.
    if (w.state().currentCategory != m_model.current)
        modelSwitchTo(w.state().currentCategory);
    const int tab = w.pageArea().tabs().selectedTab();
    if (tab < 0 || tab >= m_model.category().pages.size()) {
        fail(QStringLiteral("the search selected tab %1 of %2")
                 .arg(tab + 1)
                 .arg(m_model.category().pages.size()));
        return;
    }
    m_model.tab = tab;
    // The search saved what it left; typing at the hit changes it again.
    if (!checkWindow() || !checkFiles())
        return;
    m_saved = false;
    // A hit in an element selects the word there; a hit in a page or
    // category name selects nothing.
    QWidget *hit = QApplication::focusWidget();
    auto *line = qobject_cast<PageLineEdit *>(hit);
    auto *text = qobject_cast<PageTextField *>(hit);
    const QString selected = line   ? line->selectedText()
                             : text ? text->textCursor().selectedText()
                                    : QString();
    // The search's own folding ("İN9" is a hit for "in9"); its rule is tested
    // on its own.
    const QString folded = foldTextCase(word);
    // A selection that folds to the word is the hit; otherwise the stop counts only if the word
    // appears in the page caption or category name.
    if (foldTextCase(selected) != folded) {
        const QString names = m_model.page().caption + u' ' + m_model.category().name;
        if (w.state().search().isAtHit() && !foldTextCase(names).contains(folded))
            fail(QStringLiteral("the search stopped without %1 in sight").arg(quoted(word)));
        return;
    }
    // Typing happens only when asked for and when the hit lies on the shown page.
    if (typed.isEmpty() || PageElements::getPageNumberOfElement(hit) != shownPage())
        return;
    ModelPage &page = m_model.page();
    const int number = window().pageArea().elements().getNumberOfFolioharbourElement(hit);
    // Ctrl+End reaches the end of a multi-line field; End suffices in a line.
    key(Qt::Key_End, text ? Qt::ControlModifier : Qt::NoModifier);
    typeText(hit, typed);
    if (text) {
        if (number < 1 || number > page.fields.size())
            return fail(QStringLiteral("the search hit a field the model does not have"));
        page.fields[number - 1].text += typed;
    } else if (hit->objectName().endsWith(QLatin1String("Title"))) {
        page.title += typed;
    } else {
        if (number < 1 || number > page.fields.size())
            return fail(QStringLiteral("the search hit a line the model does not have"));
        page.fields[number - 1].description += typed;
    }
}

void RandomUse::save()
{
    log(QStringLiteral("Ctrl+S"));
    key(Qt::Key_S, Qt::ControlModifier);
    modelSave();
}

void RandomUse::minimizeAndRestore()
{
    log(QStringLiteral("F12, then the window restored"));
    key(Qt::Key_F12);
    QCoreApplication::processEvents();
    // Maximize mode keeps its field's unsaved state until it is left.
    if (!m_maximized)
        modelSave();
    activate();
    QCoreApplication::processEvents();
}

void RandomUse::restart()
{
    log(QStringLiteral("exit and start again"));
    const QString database = databaseDirectory();
    // The exit saves everything, so the files must match the model before the next start.
    window().exitController().exitFolioharbour();
    m_run.reset();
    modelSave();
    m_maximized = false;
    const QStringList differences = compareWithFolder(m_model, database);
    if (!differences.isEmpty()) {
        fail(QStringLiteral("after the exit the files differ from the model:\n") +
             differences.join(u'\n'));
        return;
    }
    m_run = std::make_unique<ProgramRun>(programFolders(m_root));
    if (!m_run->start()) {
        fail(QStringLiteral("the start after the exit failed"));
        return;
    }
    m_run->window.resize(1100, 750);
    activate();
    // The current category comes back in its asLoaded form.
    modelAfterLoad();
    // A tab beyond the loaded page count, as after an empty category collapses to one page, falls
    // back to 0.
    if (m_model.tab >= m_model.category().pages.size())
        m_model.tab = 0;
}

// ---------------------------------------------------------------- random walk

int RandomUse::pick(int below)
{
    // Gives 0 to below - 1; below of 0 or 1 gives 0 without drawing, so the draws of a walk depend
    // on those arguments as well as the seed.
    return below <= 1 ? 0 : int(m_random() % quint32(below));
}

bool RandomUse::chance(int percent)
{
    return pick(100) < percent;
}

QString RandomUse::randomText(int minWords, int maxWords)
{
    // Between minWords and maxWords words of 2 to 8 characters each.
    const int words = minWords + pick(maxWords - minWords + 1);
    QStringList parts;
    for (int w = 0; w < words; ++w) {
        QString word;
        const int length = 2 + pick(7);
        for (int i = 0; i < length; ++i)
            word += chance(8) ? QChar(u'0' + pick(10)) : kLetters.at(pick(int(kLetters.size())));
        parts << word;
    }
    return parts.join(u' ');
}

QString RandomUse::randomName()
{
    // One name in ten is empty; the rest are cut to 14 characters.
    return chance(10) ? QString() : randomText(1, 2).left(14);
}

QString RandomUse::wordFromNotes()
{
    QStringList words;
    for (int c = 1; c <= 20; ++c) {
        for (const ModelPage &page : m_model.categories[size_t(c)].pages) {
            for (const ModelField &field : page.fields) {
                // Words are split at non-word characters and kept only when they have three or
                // more characters, no upper case and simple text.
                for (const QString &w :
                     field.text.split(QRegularExpression(QStringLiteral("\\W+"))))
                    if (w.size() >= 3 && w.toLower() == w && w.isSimpleText())
                        words << w;
            }
        }
    }
    return words.isEmpty() ? QString() : words.at(pick(int(words.size())));
}

bool RandomUse::step()
{
    if (failed())
        return false;
    ++m_steps;
    // aField lies in 1 to fieldCount, or is 1 when the page has no fields.
    const int fieldCount = int(m_model.page().fields.size());
    const int aField = 1 + pick(qMax(fieldCount, 1));
    const int pages = int(m_model.category().pages.size());
    // Each action's share of 1000 is its range's width: typing in a field 200 plus the last 35,
    // clicking a tab 60, saving 55, restarting 15.
    const int roll = pick(1000);
    if (roll < 200)
        typeInField(aField, randomText(1, 3) + u' ');
    else if (roll < 240)
        typeInTitle(randomText(1, 2) + u' ');
    else if (roll < 280)
        typeInDescription(aField, randomText(1, 2) + u' ');
    else if (roll < 300)
        newLineInField(aField);
    else if (roll < 320)
        pasteTextInField(aField,
                         randomText(1, 4) + (chance(30) ? QStringLiteral("\nsatır ") : QString()));
    else if (roll < 335)
        boldField(aField);
    else if (roll < 395)
        clickTab(pick(pages));
    else if (roll < 420)
        altArrowTab(chance(50));
    else if (roll < 470)
        clickCategory(1 + pick(chance(70) ? 5 : 20));
    else if (roll < 500)
        ctrlArrowCategory(chance(50));
    else if (roll < 510)
        ctrlNumberCategory(1 + pick(3));
    else if (roll < 550)
        insertPage(chance(30));
    else if (roll < 575)
        deletePage(chance(60));
    else if (roll < 600)
        renamePage(randomName(), chance(70), chance(40));
    else if (roll < 630)
        movePageByKey(chance(50));
    else if (roll < 645)
        dragTab(pick(pages), pick(pages));
    else if (roll < 665)
        renameCategory(randomName(), chance(70), chance(50));
    else if (roll < 675)
        recolourCategory(1 + pick(6), pick(9));
    else if (roll < 690)
        moveCategoryByKey(chance(50));
    else if (roll < 697)
        dragCategory(1 + pick(8));
    else if (roll < 705)
        deleteCategory(1 + pick(6), chance(50));
    else if (roll < 720)
        copyPage();
    else if (roll < 728)
        copyCategory(1 + pick(6));
    else if (roll < 750)
        pasteWithKey(chance(60));
    else if (roll < 790) {
        QList<int> operations;
        // Zero to four tool steps, each one of the five operations.
        for (int i = pick(5); i > 0; --i)
            operations << pick(5);
        freeform(operations, chance(65), chance(50));
    } else if (roll < 820)
        chooseDesign(pick(24), pick(4), chance(50));
    else if (roll < 850)
        toggleMaximize(aField);
    else if (roll < 875)
        searchAndType(wordFromNotes(), chance(60) ? randomText(1, 1) + u' ' : QString());
    else if (roll < 930)
        save();
    else if (roll < 950)
        minimizeAndRestore();
    else if (roll < 965)
        restart();
    else
        typeInField(aField, randomText(1, 2) + u' ');
    // Checks run after every action, including ones that were skipped.
    afterAction();
    static const bool trace = qEnvironmentVariableIsSet("FH_RANDOM_TRACE");
    if (trace && !failed())
        std::fprintf(stderr, "    model: category %d tab %d %s\n", m_model.current, m_model.tab,
                     qPrintable(describePage(m_model.page())));
    return !failed();
}

} // namespace fh::test
