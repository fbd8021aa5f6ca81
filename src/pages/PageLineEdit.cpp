/*
 * Wraps QLineEdit in three ways: its validator, owned by the edit, refuses input that cannot be
 * stored by showing the refusal hint and emitting lengthLimitHit; font and background colours read
 * and write the palette's Text and Base roles; and focus arriving by Tab or Backtab leaves no text
 * selected.
 */
#include "pages/PageLineEdit.h"

#include "pages/PaletteColor.h"
#include "pages/StorableValueValidator.h"

#include <QFocusEvent>

namespace fh {

PageLineEdit::PageLineEdit(ElementKind kind, QWidget *parent) : QLineEdit(parent), m_kind(kind)
{
    setValidator(new StorableValueValidator(
        [this] {
            StorableValueValidator::showRefusalHint(this);
            emit lengthLimitHit();
        },
        this));
}

QColor PageLineEdit::fontColor() const
{
    return paletteColor(this, QPalette::Text);
}

void PageLineEdit::setFontColor(const QColor &color)
{
    setPaletteColor(this, QPalette::Text, color);
}

QColor PageLineEdit::backgroundColor() const
{
    return paletteColor(this, QPalette::Base);
}

void PageLineEdit::setBackgroundColor(const QColor &color)
{
    setPaletteColor(this, QPalette::Base, color);
}

void PageLineEdit::focusInEvent(QFocusEvent *event)
{
    // The base handler runs first because it selects all text on Tab focus, and the deselect below
    // undoes that.
    QLineEdit::focusInEvent(event);
    if (hasSelectedText() &&
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason))
        deselect();
}

} // namespace fh
