/*
 * Shows one text field over its page's field area, with its description line in the title line's
 * place, and takes the mode down again. The constructor builds a hidden panel holding the return
 * button and connects it and the SpecialModes requests. turnOn and toggle lead to
 * placeMaximizedField, which sets the maximize flag, freezes the window size, moves and raises the
 * field and its description, shows the panel, and disables the delete-tab button and the splitter.
 * turnOff undoes these steps and lays all pages out again. suspend and resume count nested saves,
 * so only the outermost pair leaves and restores the mode.
 */
#include "ui/maximize/MaximizeMode.h"
#include "pages/WindowShell.h"

#include "pages/PageArea.h"
#include "pages/PageDesigner.h"
#include "pages/PageElements.h"
#include "pages/PageLineEdit.h"
#include "pages/PageTabs.h"
#include "pages/PageTextField.h"
#include "pages/PaletteColor.h"
#include "pages/PixelRatioIcon.h"
#include "storage/AppState.h"
#include "storage/Host.h"
#include "storage/ProductInfo.h"
#include "ui/maximize/MaximizeTexts.h"

#include <QFrame>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace fh {

namespace {

// Two windows, the front one smaller: back to the page. Drawn to fill the
// button at every pixel ratio, as the other picture buttons are.
QIcon returnFromFullPageIcon(const QSize &size)
{
    return iconAtEveryPixelRatio(size, [size](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor ink(0x1d, 0x3f, 0x5e);
        const qreal w = size.width();
        const qreal h = size.height();
        // The pen grows with the width but never drops below 2: at a width of 32 it is 32 / 12,
        // about 2.67.
        const qreal pen = qMax(2.0, w / 12.0);
        painter.setPen(QPen(ink, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The back window, its top band thick as a title bar.
        const QRectF back(w * 0.32, h * 0.06, w * 0.62, h * 0.58);
        painter.drawRect(back);
        painter.fillRect(QRectF(back.left(), back.top(), back.width(), pen * 1.6), ink);
        // The front window over it.
        const QRectF front(w * 0.06, h * 0.36, w * 0.62, h * 0.58);
        // Filling the front window before its border hides the back window's lines beneath it.
        painter.fillRect(front, QColor(244, 244, 238));
        painter.drawRect(front);
        painter.fillRect(QRectF(front.left(), front.top(), front.width(), pen * 1.6), ink);
    });
}

} // namespace

// The panel and the button are children of the window, and this object is parented to it too, so
// the window deletes all three.
MaximizeMode::MaximizeMode(AppState &state, PageArea &area, QWidget *window, WindowShell &shell)
    : QObject(window), m_state(state), m_area(area), m_shell(shell), m_panel(new QFrame(window)),
      m_button(new QToolButton(m_panel))
{
    // The object name is the key that layoutRectangle looks up when the panel is shown, so it must
    // match the layout's entry.
    m_panel->setObjectName(QStringLiteral("pnlMinimizeField"));
    m_panel->setFrameShape(QFrame::Box);
    m_panel->setAutoFillBackground(true);
    setPaletteColor(m_panel, QPalette::Window, QColor(244, 244, 238));
    m_panel->hide();
    m_button->setObjectName(QStringLiteral("imgMinimizeField"));
    m_button->setAutoRaise(true);
    m_button->setGeometry(2, 2, 40, 40);
    m_button->setIconSize(QSize(32, 32));
    m_button->setIcon(returnFromFullPageIcon(m_button->iconSize()));
    connect(m_button, &QToolButton::clicked, this, &MaximizeMode::turnOff);
    // The leave, suspend and resume requests of SpecialModes reach this object only through these
    // connections.
    connect(&m_state.modes(), &SpecialModes::leaveMaximizeRequested, this, &MaximizeMode::turnOff);
    connect(&m_state.modes(), &SpecialModes::suspendMaximizeRequested, this,
            &MaximizeMode::suspend);
    connect(&m_state.modes(), &SpecialModes::resumeMaximizeRequested, this, &MaximizeMode::resume);
}

PageTextField *MaximizeMode::fieldOf(QWidget *element) const
{
    // A text field is its own field; a line counts only as a PageLineEdit of kind DescriptionLine,
    // so a title line gives nullptr.
    if (auto *field = qobject_cast<PageTextField *>(element))
        return field;
    if (!qobject_cast<PageLineEdit *>(element) ||
        PageElements::getElementKind(element) != ElementKind::DescriptionLine)
        return nullptr;
    return m_area.elements().getFieldOfElement(element);
}

PageTextField *MaximizeMode::maximizedField() const
{
    return m_field;
}

QRect MaximizeMode::fullPageRect() const
{
    const PageGrid g = m_area.designer().grid();
    return QRect(g.fieldAreaLeft, g.fieldAreaTop, g.fieldAreaWidth, g.fieldAreaHeight);
}

bool MaximizeMode::differsFromFullPage(QWidget *element) const
{
    const PageTextField *field = fieldOf(element);
    return field && field->geometry() != fullPageRect();
}

void MaximizeMode::turnOn(QWidget *element)
{
    if (PageTextField *field = fieldOf(element))
        maximizeFieldToFullScreen(field);
}

void MaximizeMode::toggle(QWidget *element)
{
    // The mode flag, not m_field, decides which way the toggle goes.
    if (m_state.modes().maximize())
        turnOff();
    else
        turnOn(element);
}

void MaximizeMode::maximizeFieldToFullScreen(PageTextField *field)
{
    // Freeform mode blocks maximizing; any exception from placing the field is reported instead of
    // passed on.
    if (m_state.modes().freeform())
        return;
    try {
        placeMaximizedField(field);
    } catch (...) {
        m_state.host->showError(maximizeTexts::failed());
    }
}

void MaximizeMode::placeMaximizedField(PageTextField *field)
{
    if (m_state.modes().maximize())
        m_state.host->showError(maximizeTexts::alreadyOn());
    // A field already at the full-page rectangle is left as it is, and the mode flag is not set.
    if (field->geometry() == fullPageRect())
        return;
    m_state.modes().setMaximize(true);
    m_shell.freezeWindowSize();

    const PageGrid g = m_area.designer().grid();
    m_field = field;
    field->raise();
    // The field starts two grid steps below the title line's bottom, and its height is the field
    // area's plus two steps, both snapped to the grid.
    field->setGeometry(g.fieldAreaLeft, g.snapY(g.titleTop + g.titleHeight + 2 * g.gridStepY),
                       g.fieldAreaWidth, g.snapY(g.fieldAreaHeight + 2 * g.gridStepY));
    field->update();
    // A hidden description line stays hidden: the title line shows instead.
    if (PageLineEdit *description = m_area.elements().getDescriptionOfField(field)) {
        // The description line takes the title line's rectangle and is raised above the field.
        description->setGeometry(g.fieldAreaLeft, g.titleTop, g.fieldAreaWidth, g.titleHeight);
        description->raise();
    }
    m_panel->setGeometry(m_shell.layoutRectangle(m_panel->objectName()));
    m_panel->show();
    m_panel->raise();
    // Deleting a tab and moving the splitter stay off while a field covers the page; turnOff turns
    // both on again.
    m_area.deleteTabButton()->setEnabled(false);
    m_shell.setSplitterEnabled(false);
}

void MaximizeMode::turnOff()
{
    if (!m_state.modes().maximize())
        return;
    m_shell.unfreezeWindowSize();
    m_state.modes().setMaximize(false);
    m_panel->hide();
    // m_field is a QPointer, so a field deleted while maximized reads as null and is skipped.
    if (m_field)
        m_field->lower();
    m_field.clear();
    // Laying the pages out again restores the field's and description's geometry, which maximizing
    // changed in place.
    m_area.relayAllPages();
    // The delete button comes back only while more than one page remains.
    m_area.deleteTabButton()->setEnabled(m_area.tabs().pageCount() > 1);
    m_shell.setSplitterEnabled(true);
}

void MaximizeMode::suspend()
{
    // Saves may nest (a save that reloads and saves again).
    if (m_suspensions++ == 0 && m_state.modes().maximize()) {
        // Only the outermost suspend records the field and leaves the mode. Two nested saves raise
        // the count to 1, then 2; their resumes bring it to 1, then 0, and only the second resume
        // restores the field.
        m_suspendedField = m_field;
        turnOff();
    }
}

void MaximizeMode::resume()
{
    // A resume with no suspend pending is ignored, which keeps the count from going negative.
    if (m_suspensions == 0 || --m_suspensions > 0)
        return;
    // The QPointer reads null if the field was destroyed in between, for example by a reload.
    if (PageTextField *field = m_suspendedField) {
        m_suspendedField.clear();
        // Only the shown page's field comes back; a reload may have moved on.
        if (field->isVisible())
            maximizeFieldToFullScreen(field);
    }
}

} // namespace fh
