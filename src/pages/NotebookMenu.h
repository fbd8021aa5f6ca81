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
    void setCommandsAvailable(std::function<bool()> query) { available_ = std::move(query); }
    QAction *freeformDesignAction() const { return freeformDesign_; }
    QAction *pageDesignAction() const { return pageDesign_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool refused() const;

    QStackedWidget *notebook_;
    const SpecialModes &modes_;
    std::function<bool()> available_;
    QAction *freeformDesign_;
    QAction *pageDesign_;
};

} // namespace fh
