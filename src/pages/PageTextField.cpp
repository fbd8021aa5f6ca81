#include "pages/PageTextField.h"

#include "pages/PaletteColor.h"

namespace fh {

PageTextField::PageTextField(QWidget *parent) : QTextEdit(parent)
{
    setTabChangesFocus(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Not a tab stop: Tab inserts a tab character.
    setFocusPolicy(Qt::ClickFocus);
}

QColor PageTextField::backgroundColor() const
{
    return paletteColor(this, QPalette::Base);
}

void PageTextField::setBackgroundColor(const QColor &color)
{
    setPaletteColor(this, QPalette::Base, color);
}

void PageTextField::setWordWrap(bool on)
{
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

} // namespace fh
