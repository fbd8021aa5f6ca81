#include "pages/PageTextField.h"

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
    return palette().color(QPalette::Base);
}

void PageTextField::setBackgroundColor(const QColor &color)
{
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

void PageTextField::setWordWrap(bool on)
{
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

} // namespace fh
