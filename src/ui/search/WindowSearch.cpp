#include "ui/search/WindowSearch.h"

#include "pages/PageArea.h"
#include "pages/PageElements.h"
#include "pages/PageTabBar.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "pages/WindowShell.h"
#include "persistence/CategoryLockService.h"
#include "persistence/search/CategoryPrefilter.h"
#include "persistence/search/CategorySearch.h"
#include "persistence/search/TextMatch.h"
#include "platform/Beep.h"
#include "rtf/RtfPlainText.h"
#include "storage/AppState.h"
#include "storage/SpecialModes.h"
#include "ui/CategorySwitcher.h"
#include "ui/CategoryView.h"
#include "ui/search/SearchControls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProgressBar>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

namespace fh {

namespace {

constexpr int kProgressStep = 5;

int nextCategory(int category)
{
    return category >= kCategoryCount ? 1 : category + 1;
}

// Any text of a page's loaded content, shown or not.
bool loadedPageMightHoldText(const CategoryPage &page, const SearchText &text)
{
    if (text.inLine(page.titleText))
        return true;
    for (const CategoryField &field : page.fields) {
        if (text.inLine(field.descriptionText) ||
            (!field.rtf.isEmpty() && text.inFieldRtf(field.rtf)))
            return true;
    }
    return false;
}

// A step of the walk runs this long at most before the window gets its
// events again: keys, the stop button and painting wait no longer.
constexpr int kStepMilliseconds = 8;

bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr || key == Qt::Key_CapsLock ||
           key == Qt::Key_NumLock;
}

bool shown(const QWidget *element)
{
    return element && !element->isHidden();
}

} // namespace

WindowSearch::WindowSearch(AppState &state, PageArea &pages, const CategoryView &view,
                           CategorySwitcher &switcher, CategoryLockService &locks,
                           SearchControls &controls, const WindowShell &shell, QObject *parent)
    : QObject(parent), m_state(state), m_pages(pages), m_view(view), m_switcher(switcher),
      m_locks(locks), m_controls(controls), m_shell(shell)
{
    SearchBox *box = m_controls.box;
    connect(box, &QLineEdit::textChanged, this, &WindowSearch::edtSearchBoxChange);
    connect(box, &SearchBox::startRequested, this, &WindowSearch::StartSearchClick);
    connect(box, &SearchBox::leaveDownRequested, this, [this] {
        if (QWidget *first = firstElementOfPage(m_pages.tabs().selectedPageNumber()))
            first->setFocus();
    });
    connect(m_controls.startButton, &QToolButton::clicked, this, &WindowSearch::StartSearchClick);
    connect(m_controls.quitButton, &QToolButton::clicked, this, &WindowSearch::stop);
    // Whoever ends the walk, the controls return at once, not at its next step.
    // The walk's own category switch ends the search only for the moment of
    // the switch.
    connect(&m_state.search(), &SearchSession::changed, this, [this] {
        if (m_walkShown && !m_switchingForWalk && !m_state.search().isRunning())
            endWalk();
    });

    PageElements &elements = m_pages.elements();
    connect(&elements, &PageElements::elementCreated, this, &WindowSearch::watchElement);
    for (int page = 1; page <= elements.lastCreatedPage(); ++page) {
        watchElement(elements.findTitleLine(page));
        for (int field = 1; field <= kMaxFields; ++field) {
            watchElement(elements.findDescriptionLine(page, field));
            watchElement(elements.findTextField(page, field));
        }
    }
}

WindowSearch::~WindowSearch() = default;

bool WindowSearch::isRunning() const
{
    return m_state.search().isRunning();
}

bool WindowSearch::searchBoxEmpty() const
{
    return m_controls.box->text().isEmpty();
}

void WindowSearch::stop()
{
    m_state.search().stop();
}

void WindowSearch::focusSearchBox()
{
    SearchBox *box = m_controls.box;
    box->setFocus(Qt::ShortcutFocusReason);
    box->selectAll();
    box->setHighlighted(true);
}

void WindowSearch::StartSearchClick()
{
    if (m_state.search().isRunning())
        return;
    m_locks.reloadColumnIfChanged();
    if (m_state.search().state() == SearchSession::State::Idle)
        initNewSearch();
    continueSearch();
}

void WindowSearch::edtSearchBoxChange()
{
    m_controls.box->setLook(SearchBox::Look::Normal);
    m_controls.box->setHighlighted(false);
    m_state.search().stop();
    m_controls.startButton->setEnabled(!m_controls.box->text().isEmpty());
}

void WindowSearch::initNewSearch()
{
    m_state.modes().leaveMaximizeAndFreeform();
    m_switcher.saveCategoryLeft();
    m_text = m_controls.box->text();
    if (m_text.isEmpty())
        m_text = QStringLiteral(" ");
    PageTabs &tabs = m_pages.tabs();
    m_current = firstElementOfPage(tabs.selectedPageNumber());
    moveCaretToStart(m_current);
    m_pagesVisited = 0;
    m_startCategory = m_state.currentCategory;
    m_startTab = tabs.selectedTab();
    m_controls.progress->setValue(0);
    for (int tab = 0; tab < tabs.pageCount(); ++tab) {
        const int page = tabs.tabToPage(tab) + 1;
        // A waiting page's fields open at their start when it is filled.
        if (m_pages.elements().isPageWaiting(page))
            continue;
        for (int field = 1; field <= kMaxFields; ++field) {
            if (QWidget *textField = m_pages.elements().findTextField(page, field))
                moveCaretToStart(textField);
        }
    }
}

void WindowSearch::continueSearch()
{
    SearchControls &c = m_controls;
    c.progress->setGeometry(m_shell.layoutRectangle(QStringLiteral("edtSearchBox")));
    c.quitPanel->setGeometry(m_shell.layoutRectangle(QStringLiteral("JvPanelQuitSearch")));
    c.box->hide();
    c.progress->setFormat(m_text);
    c.progress->show();
    c.progress->raise();
    c.quitPanel->show();
    c.quitPanel->raise();
    m_walkShown = true;

    m_state.search().setState(SearchSession::State::Running);
    scheduleSteps();
}

void WindowSearch::scheduleSteps()
{
    if (m_stepsScheduled)
        return;
    m_stepsScheduled = true;
    QTimer::singleShot(0, this, &WindowSearch::runSteps);
}

// The walk in steps from the event loop: a stop, a key or a click in between
// ends it or takes its turn as any event does.
void WindowSearch::runSteps()
{
    m_stepsScheduled = false;
    QElapsedTimer slice;
    slice.start();
    while (m_state.search().isRunning() && slice.elapsed() < kStepMilliseconds)
        performSearchInFields();
    if (m_state.search().isRunning()) {
        scheduleSteps();
        return;
    }
    // Only here, outside a step, are the files read ahead let go.
    m_prefilter.reset();
    m_walk.clear();
}

void WindowSearch::endWalk()
{
    m_walkShown = false;
    SearchControls &c = m_controls;
    c.progress->hide();
    c.box->show();
    c.quitPanel->hide();
    emit finished();
}

void WindowSearch::performSearchInFields()
{
    if (!m_current) {
        m_state.search().stop();
        return;
    }
    if (findTextInElement(m_current)) {
        SearchFoundWord();
        return;
    }
    m_current = nextSearchElement(m_current);
    if (m_current)
        moveCaretToStart(m_current);
    if (!m_state.search().isRunning())
        return;
    if (m_pagesVisited > m_pages.tabs().pageCount() - 1) {
        m_pagesVisited = 0;
        findAndSelectNextCategory();
        m_newPageEntered = true;
    }
    if (m_newPageEntered && m_state.search().isRunning()) {
        const PageTabs &tabs = m_pages.tabs();
        const int tab = tabs.selectedTab();
        if (tab >= 0 && containsTextFolded(m_pages.tabBar()->tabText(tab), m_text))
            SearchFoundWord();
    }
    m_newPageEntered = false;
}

bool WindowSearch::findTextInElement(QWidget *element)
{
    if (!shown(element))
        return false;
    if (auto *line = qobject_cast<QLineEdit *>(element)) {
        const int from =
            line->hasSelectedText() ? line->selectionStart() + int(line->selectedText().size()) : 0;
        const TextMatch match = findTextFolded(line->text(), m_text, from);
        if (!match.found())
            return false;
        line->setFocus(Qt::OtherFocusReason);
        line->setSelection(match.start, match.length);
        return true;
    }
    auto *field = qobject_cast<PageTextField *>(element);
    if (!field)
        return false;
    // A field not read into its document yet is searched in its stored text.
    TextMatch match;
    if (field->hasDeferredContent()) {
        // Most fields do not hold the text: the plain text with its positions
        // is made only for one that does.
        if (!SearchText(m_text).inFieldRtf(field->storedContent()))
            return false;
        match = findTextFolded(rtfToPlainText(field->storedContent()), m_text);
        if (!match.found())
            return false;
        field->ensureContent();
    } else {
        const QTextCursor cursor = field->textCursor();
        const int from = cursor.hasSelection() ? cursor.selectionEnd() : 0;
        match = findTextFolded(field->document()->toPlainText(), m_text, from);
        if (!match.found())
            return false;
    }
    field->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor(field->document());
    cursor.setPosition(match.start);
    cursor.setPosition(match.start + match.length, QTextCursor::KeepAnchor);
    field->setTextCursor(cursor);
    field->ensureCursorVisible();
    return true;
}

QWidget *WindowSearch::nextSearchElement(QWidget *element)
{
    QWidget *next = nextElementOnPage(element);
    if (!m_state.search().isRunning() || next)
        return next;
    PageTabs &tabs = m_pages.tabs();
    const int count = tabs.pageCount();
    if (count <= 0)
        return nullptr;
    // Most hits lie on the page the search starts on: the other categories
    // are read ahead only once it is left.
    if (!m_prefilter)
        startReadingAhead();
    const auto after = [count](int tab) { return tab >= count - 1 ? 0 : tab + 1; };
    int tab = after(tabs.selectedTab());
    // Showing a page costs far more than reading its texts: a page that cannot
    // hold the text is passed over unseen, as if its walk had found nothing.
    while (m_pagesVisited < count - 1 && !pageMightHoldText(tab)) {
        ++m_pagesVisited;
        tab = after(tab);
    }
    if (m_pagesVisited >= count - 1) {
        // Every page of the category has been walked: on to the next category.
        ++m_pagesVisited;
        return nullptr;
    }
    tabs.selectTab(tab);
    tabs.showSelectedPage();
    ++m_pagesVisited;
    m_newPageEntered = true;
    return firstElementOfPage(tabs.tabToPage(tab) + 1);
}

// Whether any text of the page at the tab, visible or not, holds the search
// text; fields not read yet are searched in their stored text.
bool WindowSearch::pageMightHoldText(int tab) const
{
    const SearchText text(m_text);
    if (text.inLine(m_pages.tabBar()->tabText(tab)))
        return true;
    PageElements &elements = m_pages.elements();
    const int page = m_pages.tabs().tabToPage(tab) + 1;
    // A page not built since the load is not built only to be passed over.
    if (const CategoryPage *loaded = m_view.waitingContent(page))
        return loadedPageMightHoldText(*loaded, text);
    if (const PageLineEdit *title = elements.findTitleLine(page);
        title && text.inLine(title->text()))
        return true;
    for (int field = 1; field <= kMaxFields; ++field) {
        if (const PageLineEdit *description = elements.findDescriptionLine(page, field);
            description && text.inLine(description->text()))
            return true;
        const PageTextField *textField = elements.findTextField(page, field);
        if (!textField)
            continue;
        if (textField->hasDeferredContent()
                ? text.inFieldRtf(textField->storedContent())
                : text.inFieldText(textField->document()->toPlainText()))
            return true;
    }
    return false;
}

bool WindowSearch::showCategory(int category, int tab)
{
    // The switch ends any search; this one goes on when the category is shown.
    m_switchingForWalk = true;
    const bool shown = m_switcher.selectCategory(category) && m_state.currentCategory == category;
    m_switchingForWalk = false;
    if (!shown) {
        m_state.search().stop();
        if (m_walkShown)
            endWalk();
        return false;
    }
    m_state.search().setState(SearchSession::State::Running);
    PageTabs &tabs = m_pages.tabs();
    tabs.selectTab(tab >= 0 && tab < tabs.pageCount() ? tab : 0);
    tabs.showSelectedPage();
    m_current = firstElementOfPage(tabs.selectedPageNumber());
    moveCaretToStart(m_current);
    return true;
}

// The categories after the current one up to the start one, in the order of
// the walk: their files are read while the walk goes on.
void WindowSearch::startReadingAhead()
{
    m_walk.clear();
    QList<CategoryPrefilter::Category> files;
    for (int category = nextCategory(m_state.currentCategory);
         category != m_startCategory && m_walk.size() < kCategoryCount;
         category = nextCategory(category)) {
        m_walk.append(category);
        files.append({m_state.locations.getCategoryFileAndPath(category), categoryName(category)});
    }
    m_prefilter = std::make_unique<CategoryPrefilter>(files, m_text);
}

void WindowSearch::findAndSelectNextCategory()
{
    if (!m_prefilter ||
        (m_state.currentCategory != m_startCategory && !m_walk.contains(m_state.currentCategory)))
        startReadingAhead();
    int candidate = m_state.currentCategory;
    while (m_state.search().isRunning()) {
        candidate = nextCategory(candidate);
        if (candidate == m_startCategory) {
            const bool shownAgain = showCategory(candidate, m_startTab);
            beep();
            m_controls.box->setLook(SearchBox::Look::WrappedAround);
            m_state.search().stop();
            if (shownAgain && m_controls.box->window()->isVisible())
                m_controls.box->setFocus(Qt::OtherFocusReason);
            return;
        }
        QProgressBar *progress = m_controls.progress;
        progress->setValue(progress->value() >= 90 ? 100 : progress->value() + kProgressStep);
        // Beyond the walk read ahead (never on a walk that ends at its start), the
        // category is shown as one that might hold the text.
        const qsizetype index = m_walk.indexOf(candidate);
        if (index >= 0 && !m_prefilter->mightHoldText(int(index)))
            continue;
        const QString name = categoryName(candidate);
        if (!showCategory(candidate, 0)) {
            // A switch refused by a failed save ends the search where it is.
            m_state.search().stop();
            return;
        }
        if (containsTextFolded(name, m_text))
            SearchFoundWord();
        return;
    }
}

QString WindowSearch::categoryName(int category) const
{
    return category >= 1 && category <= kCategoryCount
               ? m_state.column.columnCategories[category].categoryName
               : QString();
}

void WindowSearch::SearchFoundWord()
{
    m_state.search().setState(SearchSession::State::AtHit);
    m_controls.box->setLook(SearchBox::Look::Hit);
}

QWidget *WindowSearch::firstElementOfPage(int page)
{
    if (page <= 0)
        return nullptr;
    PageElements &elements = m_pages.elements();
    if (PageLineEdit *title = elements.getTitleLine(page); shown(title))
        return title;
    if (PageLineEdit *description = elements.getDescriptionLine(page, 1); shown(description))
        return description;
    return elements.getTextField(page, 1);
}

QWidget *WindowSearch::nextElementOnPage(QWidget *element)
{
    PageElements &elements = m_pages.elements();
    const int page = PageElements::getPageNumberOfElement(element);
    switch (PageElements::getElementKind(element)) {
    case ElementKind::TitleLine:
        if (PageLineEdit *description = elements.getDescriptionLine(page, 1); shown(description))
            return description;
        return elements.getTextField(page, 1);
    case ElementKind::DescriptionLine:
        return elements.getTextField(page, elements.getNumberOfFolioharbourElement(element));
    case ElementKind::TextField:
        break;
    }
    const int field = elements.getNumberOfFolioharbourElement(element);
    bool laterFieldShown = false;
    for (int later = field + 1; later <= kMaxFields && !laterFieldShown; ++later)
        laterFieldShown = shown(elements.findTextField(page, later));
    if (!laterFieldShown)
        return nullptr;
    if (PageLineEdit *description = elements.findDescriptionLine(page, field + 1);
        shown(description))
        return description;
    if (PageTextField *next = elements.findTextField(page, field + 1); shown(next))
        return next;
    return nullptr;
}

void WindowSearch::moveCaretToStart(QWidget *element)
{
    if (auto *line = qobject_cast<QLineEdit *>(element)) {
        line->setCursorPosition(0);
        return;
    }
    auto *field = qobject_cast<PageTextField *>(element);
    // A field with its text still stored has no caret or selection yet.
    if (!field || field->hasDeferredContent())
        return;
    QTextCursor cursor = field->textCursor();
    cursor.setPosition(0);
    field->setTextCursor(cursor);
}

void WindowSearch::watchElement(QWidget *element)
{
    if (element)
        element->installEventFilter(this);
}

// The element keys that belong to the search: Enter at a hit continues it,
// every other key typed into an element ends it.
bool WindowSearch::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || m_state.starting || m_state.modes().freeform())
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers held = key->modifiers();
    if ((held & Qt::ControlModifier) && (held & Qt::AltModifier))
        return false;
    if (isModifierKey(key->key()))
        return false;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && !(held & Qt::ShiftModifier) && m_state.search().isAtHit()) {
        StartSearchClick();
        return true;
    }
    m_state.search().stop();
    return false;
}

} // namespace fh
