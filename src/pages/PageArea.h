#pragma once

#include "pages/PagesHooks.h"
#include "pages/ZoomHelper.h"

#include <QWidget>

class QLineEdit;
class QMenu;
class QPushButton;
class QStackedWidget;

namespace fh {

struct AppState;
class CategoryLockService;
class NotebookMenu;
class PageDesigner;
class PageElements;
class PageTabBar;
class PageTabs;

// The pages of the current category: the notebook `ntbNotebook` with the page
// elements, the tab bar `AdvTabSet`, the buttons `ButtonNewTab` and
// `ButtonDeleteTab`, the rename edit `edtRename` and the menus `pmnPagesMenu`
// and `pmnNotebook`.
// Its children are placed in its own coordinates; the window places the area
// at the origin of its client area (below its other controls) and passes the
// window layout in.
class PageArea : public QWidget
{
    Q_OBJECT
public:
    PageArea(AppState &state, QWidget *parent = nullptr);
    ~PageArea() override;

    PageElements &elements() { return *elements_; }
    PageDesigner &designer() { return *designer_; }
    PageTabs &tabs() { return *tabs_; }
    void setHooks(const PagesHooks &hooks);
    // The window's locks; required before the first edit (made after the
    // area because the locks load into it).
    void setLockService(CategoryLockService &locks);

    QStackedWidget *notebook() const { return notebook_; }
    PageTabBar *tabBar() const { return tabBar_; }
    QPushButton *newTabButton() const { return newTab_; }
    QPushButton *deleteTabButton() const { return deleteTab_; }
    QLineEdit *renameEdit() const { return renameEdit_; }
    QMenu *pagesMenu() const { return pagesMenu_; }
    NotebookMenu *notebookMenu() const { return notebookMenu_; }

    // Places the notebook, the tab bar and the page buttons by the window
    // layout and takes the metrics' page area as the grid. Pages are laid
    // out again only by relayAllPages / layOutSelectedPage.
    void applyLayoutMetrics(const LayoutMetrics &metrics);
    void setFontSizes(const FontSizes &sizes);
    void setTextZoomPercent(int percent);
    void setMainFontName(const QString &name);
    void setWordWrap(bool on);

    // Every page in tab order with its stored design (leaves maximize mode first).
    void relayAllPages();
    // The page shown, with its stored design (during a frame drag).
    void layOutSelectedPage();

    void ClearWholeCategory(bool clearNameAndColour);

private:
    AppState &state_;
    PagesHooks hooks_;
    QStackedWidget *notebook_;
    PageTabBar *tabBar_;
    QPushButton *newTab_;
    QPushButton *deleteTab_;
    QLineEdit *renameEdit_;
    QMenu *pagesMenu_;
    NotebookMenu *notebookMenu_;
    PageElements *elements_;
    PageDesigner *designer_;
    PageTabs *tabs_;
};

} // namespace fh
