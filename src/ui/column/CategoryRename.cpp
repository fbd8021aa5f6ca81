/*
 * Edits a category caption in place: start takes the column and category lock, then colours and
 * places the shared line edit over the button and opens it, and accept or cancel closes it again.
 * The open state is the guarded pointer to the button, so a destroyed button also reads as closed.
 * The event filter on the box turns Enter, F12, Escape, a right click and a focus loss into accept
 * or cancel. Every accept releases the lock: by saving when the text changed, and by the no-change
 * unlock otherwise.
 */
#include "ui/column/CategoryRename.h"
#include "ui/column/CategoryColumnWindow.h"

#include "persistence/CategoryLockService.h"
#include "storage/AppState.h"
#include "ui/column/CategoryButton.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>

namespace fh {

namespace {

// A colour value 0x00BBGGRR.
QColor fromColorValue(quint32 value)
{
    // The low byte is red, the next green, the next blue: 0x0080FF gives red 0xFF, green 0x80 and
    // blue 0.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

} // namespace

QColor renameBoxColor(CategoryColor color, bool captionEmpty)
{
    if (captionEmpty)
        return fromColorValue(0xFFFFFF);
    switch (color) {
    case CATEGORYRED:
        return fromColorValue(0x0000FF);
    case CATEGORYGREEN:
        return fromColorValue(0x00FF00);
    case CATEGORYBLUE:
        return fromColorValue(0xFF0000);
    case CATEGORYYELLOW:
        return fromColorValue(0x00FFFF);
    case CATEGORYORANGE:
        return fromColorValue(0x0080FF);
    case CATEGORYGRAY:
        return fromColorValue(0xC0C0C0);
    case CATEGORYPURPLE:
        return fromColorValue(0xFF00FF);
    case CATEGORYAQUA:
        return fromColorValue(0xFFFF00);
    case CATEGORYNORMAL:
        break;
    }
    // CATEGORYNORMAL, and any value outside the cases, falls through to the colour after the
    // switch.
    return fromColorValue(0xFF9000);
}

QRect renameBoxRectangle(const QRect &button, int sizeClass)
{
    static constexpr int topOffset[] = {7, 3, 2};
    static constexpr int heightLoss[] = {9, 5, 3};
    // Size classes outside 0..2 are clamped. With class 1, a button at (10, 20) sized 100 x 30
    // gives a box at (13, 23) sized 94 x 25.
    const int c = sizeClass < 0 ? 0 : (sizeClass > 2 ? 2 : sizeClass);
    return {button.left() + 3, button.top() + topOffset[c], button.width() - 6,
            button.height() - heightLoss[c]};
}

CategoryRename::CategoryRename(AppState &state, CategoryLockService &locks,
                               CategoryColumnWindow &window, QLineEdit *box, QObject *parent)
    : QObject(parent), m_state(state), m_locks(locks), m_window(window), m_box(box)
{
    m_box->hide();
    m_box->setFrame(false);
    m_box->setAlignment(Qt::AlignCenter);
    m_box->setContextMenuPolicy(Qt::NoContextMenu);
    m_box->installEventFilter(this);
}

bool CategoryRename::start(CategoryButton *button, int sizeClass)
{
    if (!button)
        return false;
    // An open rename is finished first, so its lock is released before a new one is taken.
    if (isOpen())
        accept();
    // When the lock is refused, the box keeps its old contents and stays hidden.
    if (!m_locks.lockColumnAndCategory())
        return false;
    QPalette palette = m_box->palette();
    palette.setColor(QPalette::Base,
                     renameBoxColor(button->categoryColor(), button->text().isEmpty()));
    palette.setColor(QPalette::Text, Qt::black);
    m_box->setPalette(palette);
    QRect area = renameBoxRectangle(button->geometry(), sizeClass);
    QWidget *boxParent = m_box->parentWidget();
    QWidget *buttonParent = button->parentWidget();
    // The button geometry is relative to its own parent. When the box has another parent, the top
    // left is carried over through global coordinates.
    if (boxParent && buttonParent && boxParent != buttonParent)
        area.moveTopLeft(boxParent->mapFromGlobal(buttonParent->mapToGlobal(area.topLeft())));
    m_box->setGeometry(area);
    m_box->setText(button->text());
    m_box->setFont(button->font());
    m_button = button;
    m_box->show();
    m_box->raise();
    m_box->setFocus();
    // Selecting all lets typing replace the caption at once.
    m_box->selectAll();
    return true;
}

void CategoryRename::accept()
{
    if (!m_button)
        return;
    // m_button is cleared before the box is hidden. A focus-out that the hiding causes then finds
    // the rename closed in the event filter and does not accept a second time.
    CategoryButton *button = m_button;
    m_button = nullptr;
    m_box->hide();
    const QString text = m_box->text();
    // An unchanged caption, which includes every cancel, releases the lock without saving.
    if (text == button->text()) {
        m_locks.UNlockColumnKeineÄnderung();
        return;
    }
    // The name is stored in the column record at the button's category index. The button, the page
    // and the saved file follow from it.
    m_state.column.columnCategories[button->category()].categoryName = text;
    button->setText(text);
    m_state.categoryChanged = true;
    m_window.showCategoryNameOnPage(text);
    m_locks.UNlockColumnAndSave();
}

void CategoryRename::cancel()
{
    if (!m_button)
        return;
    // Restoring the caption makes accept see no change.
    m_box->setText(m_button->text());
    accept();
}

bool CategoryRename::eventFilter(QObject *watched, QEvent *event)
{
    // Events of other objects, and any event while no rename is open, pass through untouched.
    if (watched != m_box || !isOpen())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F12) {
            accept();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancel();
            return true;
        }
        break;
    }
    case QEvent::FocusOut:
        // A menu opening over the window leaves the box open: its command
        // (the exit among them) decides what becomes of the rename.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            accept();
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fh
