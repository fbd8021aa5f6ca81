/*
 * Provides the right-click menu for the notebook's empty background. The constructor adds the two
 * design actions and names them so showMenuKeys can attach their keys. It then re-enables them
 * from the tabs each time the menu is about to show, and installs the menu as an event filter on
 * the notebook.
 */
#include "pages/NotebookMenu.h"
#include "pages/PageTabs.h"

#include "pages/MenuKeys.h"

#include "pages/PagesTexts.h"
#include "storage/SpecialModes.h"

#include <QMouseEvent>
#include <QStackedWidget>

namespace fh {

bool isNotebookBackground(const QStackedWidget *notebook, const QWidget *widget)
{
    // Only the notebook and its direct children, its pages, count as background; anything nested
    // deeper in a page does not.
    return widget && (widget == notebook || widget->parentWidget() == notebook);
}

NotebookMenu::NotebookMenu(QStackedWidget *notebook, const SpecialModes &modes,
                           const PageTabs &tabs, QWidget *parent)
    : QMenu(parent), m_notebook(notebook), m_modes(modes), m_tabs(tabs),
      m_freeformDesign(addAction(QString::fromUtf8(pagestexts::kMenuFreeformDesign))),
      m_pageDesign(addAction(QString::fromUtf8(pagestexts::kMenuPageDesign)))
{
    setObjectName(QStringLiteral("pmnNotebook"));
    m_freeformDesign->setObjectName(QStringLiteral("mnuFreeformDesignNotebook"));
    m_pageDesign->setObjectName(QStringLiteral("mnuPageDesignNotebook"));
    showMenuKeys(this);
    connect(this, &QMenu::aboutToShow, this, [this] {
        m_freeformDesign->setEnabled(m_tabs.canRequestFreeformDesign());
        m_pageDesign->setEnabled(m_tabs.canRequestDesign());
    });
    // Presses on a page's own background reach the notebook, which ignores them.
    m_notebook->installEventFilter(this);
}

bool NotebookMenu::refused() const
{
    return m_modes.any();
}

bool NotebookMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_notebook || event->type() != QEvent::MouseButtonPress)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    // Presses a page element passes on are the element's: it has its own menu.
    const QWidget *hit = m_notebook->childAt(mouse->position().toPoint());
    // A null hit means no child lies under the press, which is treated as background too.
    if (hit && !isNotebookBackground(m_notebook, hit))
        return false;
    if (!refused())
        popup(mouse->globalPosition().toPoint());
    // The press is consumed even when the menu is refused, so nothing else reacts to it.
    return true;
}

} // namespace fh
