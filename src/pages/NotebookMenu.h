#pragma once

#include <QMenu>

class QStackedWidget;

namespace fh {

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
    NotebookMenu(QStackedWidget *notebook, const SpecialModes &modes, QWidget *parent);

    // Whether anyone carries out the design commands yet.
    void setCommandsAvailable(std::function<bool()> query) { m_available = std::move(query); }
    // Page Design alone, when it has its own carrier.
    void setPageDesignAvailable(std::function<bool()> query)
    {
        m_pageDesignAvailable = std::move(query);
    }
    QAction *freeformDesignAction() const { return m_freeformDesign; }
    QAction *pageDesignAction() const { return m_pageDesign; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool refused() const;

    QStackedWidget *m_notebook;
    const SpecialModes &m_modes;
    std::function<bool()> m_available;
    std::function<bool()> m_pageDesignAvailable;
    QAction *m_freeformDesign;
    QAction *m_pageDesign;
};

} // namespace fh
