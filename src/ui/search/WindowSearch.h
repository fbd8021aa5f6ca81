#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

namespace fh {

struct AppState;
class CategoryPrefilter;
class CategoryLockService;
class CategorySwitcher;
class CategoryView;
class WindowShell;
class PageArea;
struct SearchControls;

// The search through all categories: from the current page on, element by
// element, page by page in tab order and category by category, skipping the
// categories whose file cannot hold the text. It stops at a hit; the next
// start continues behind it. The walk runs in short steps from the event
// loop, so the window stays usable and a stop (SearchSession::stop) ends it
// at the next step.
class WindowSearch : public QObject
{
    Q_OBJECT
public:
    WindowSearch(AppState &state, PageArea &pages, const CategoryView &view,
                 CategorySwitcher &switcher, CategoryLockService &locks, SearchControls &controls,
                 const WindowShell &shell, QObject *parent = nullptr);
    ~WindowSearch() override;

    // StartSearchClick: a new search when idle, continues after a hit, does
    // nothing while running.
    void StartSearchClick();
    // JvImageQuitSearchClick.
    void stop();
    // F4: focuses the search box with its text selected and lights it up.
    void focusSearchBox();
    bool isRunning() const;
    bool searchBoxEmpty() const;

    // The element in which the next step looks.
    QWidget *currentElement() const { return m_current; }

signals:
    // The walk has ended: at a hit, back at its start, or stopped.
    void finished();

private:
    void initNewSearch();
    void continueSearch();
    void scheduleSteps();
    void runSteps();
    void endWalk();
    QString categoryName(int category) const;
    void performSearchInFields();
    bool findTextInElement(QWidget *element);
    QWidget *nextSearchElement(QWidget *element);
    void startReadingAhead();
    void findAndSelectNextCategory();
    void SearchFoundWord();
    bool showCategory(int category, int tab);
    bool pageMightHoldText(int tab) const;

    QWidget *firstElementOfPage(int page);
    QWidget *nextElementOnPage(QWidget *element);
    void moveCaretToStart(QWidget *element);
    void edtSearchBoxChange();
    void watchElement(QWidget *element);
    bool eventFilter(QObject *watched, QEvent *event) override;

    AppState &m_state;
    PageArea &m_pages;
    const CategoryView &m_view;
    CategorySwitcher &m_switcher;
    CategoryLockService &m_locks;
    SearchControls &m_controls;
    const WindowShell &m_shell;
    bool m_stepsScheduled = false;
    bool m_walkShown = false;
    bool m_switchingForWalk = false;

    QString m_text;
    QPointer<QWidget> m_current;
    int m_startCategory = 1;
    int m_startTab = 0;
    int m_pagesVisited = 0;
    bool m_newPageEntered = false;
    // While a search runs: the categories left to walk up to the start one,
    // their files read ahead as soon as the walk leaves its first page.
    QList<int> m_walk;
    std::unique_ptr<CategoryPrefilter> m_prefilter;
};

} // namespace fh
