#include "pages/NotebookMenu.h"

#include "pages/PagesTexts.h"
#include "storage/SpecialModes.h"

#include <QMouseEvent>
#include <QStackedWidget>

namespace fh {

bool isNotebookBackground(const QStackedWidget *notebook, const QWidget *widget)
{
    return widget && (widget == notebook || widget->parentWidget() == notebook);
}

NotebookMenu::NotebookMenu(QStackedWidget *notebook, const SpecialModes &modes, QWidget *parent)
    : QMenu(parent), notebook_(notebook), modes_(modes),
      freeformDesign_(addAction(QString::fromUtf8(pagestexts::kMenuFreeformDesign))),
      pageDesign_(addAction(QString::fromUtf8(pagestexts::kMenuPageDesign)))
{
    setObjectName(QStringLiteral("pmnNotebook"));
    freeformDesign_->setObjectName(QStringLiteral("mnuFreeformDesignNotebook"));
    pageDesign_->setObjectName(QStringLiteral("mnuPageDesignNotebook"));
    connect(this, &QMenu::aboutToShow, this, [this] {
        const bool available = !available_ || available_();
        freeformDesign_->setEnabled(available);
        pageDesign_->setEnabled(available);
    });
    // Presses on a page's own background reach the notebook, which ignores them.
    notebook_->installEventFilter(this);
}

bool NotebookMenu::refused() const
{
    return modes_.any();
}

bool NotebookMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != notebook_ || event->type() != QEvent::MouseButtonPress)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->button() != Qt::RightButton)
        return false;
    // Presses a page element passes on are the element's: it has its own menu.
    const QWidget *hit = notebook_->childAt(mouse->position().toPoint());
    if (hit && !isNotebookBackground(notebook_, hit))
        return false;
    if (!refused())
        popup(mouse->globalPosition().toPoint());
    return true;
}

} // namespace fh
