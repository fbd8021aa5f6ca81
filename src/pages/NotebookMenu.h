#pragma once

#include <QMenu>

class QStackedWidget;

namespace fh {

class PageTabs;
class SpecialModes;

// The notebook itself or one of its pages, where no page element lies: the
// empty background that moves the window and opens this menu.
bool isNotebookBackground(const QStackedWidget *notebook, const QWidget *widget);

// pmnNotebook: the menu of a right click on the empty background of the page
// notebook, with the page's design commands. It stays shut in freeform and
// maximize mode; a right click there does nothing else either.
class NotebookMenu : public QMenu
{
    Q_OBJECT
public:
    // The design commands are offered as the tabs allow them.
    NotebookMenu(QStackedWidget *notebook, const SpecialModes &modes, const PageTabs &tabs,
                 QWidget *parent);

    QAction *freeformDesignAction() const { return m_freeformDesign; }
    QAction *pageDesignAction() const { return m_pageDesign; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool refused() const;

    QStackedWidget *m_notebook;
    const SpecialModes &m_modes;
    const PageTabs &m_tabs;
    QAction *m_freeformDesign;
    QAction *m_pageDesign;
};

} // namespace fh
