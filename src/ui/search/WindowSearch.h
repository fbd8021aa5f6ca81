#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <memory>

namespace fh {

struct AppState;
class CategoryPrefilter;
class CategorySwitcher;
class CategoryView;
class PageArea;
struct SearchControls;

// What the search needs from the window around it.
struct WindowSearchHooks
{
    // Leaves maximize mode and cancels freeform mode.
    std::function<void()> leaveModes;
    // Saves the current category (SaveCategory).
    std::function<void()> saveCategory;
    std::function<void()> reloadColumnIfChanged;
    std::function<QString(int category)> categoryName;
    // The full path of the file of category 1..20.
    std::function<QString(int category)> categoryFile;
    // The window layout's rectangle of a named control.
    std::function<QRect(const QString &name)> controlRectangle;
    std::function<void()> beep;
};

// The search through all categories: from the current page on, element by
// element, page by page in tab order and category by category, skipping the
// categories whose file cannot hold the text. It stops at a hit; the next
// start continues behind it. The loop lets pending events run between its
// steps, so the window stays usable and a stop request ends it.
class WindowSearch : public QObject
{
    Q_OBJECT
public:
    WindowSearch(AppState &state, PageArea &pages, const CategoryView &view,
                 CategorySwitcher &switcher, SearchControls &controls, WindowSearchHooks hooks,
                 QObject *parent = nullptr);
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

private:
    void initNewSearch();
    void continueSearch();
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
    SearchControls &m_controls;
    WindowSearchHooks m_hooks;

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
