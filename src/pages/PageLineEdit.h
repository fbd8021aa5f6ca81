#pragma once

#include "pages/ElementNames.h"

#include <QColor>
#include <QLineEdit>

namespace fh {

// A title or description line. Refuses edits whose value could not be read
// back from the category file, and says so beside the edit.
class PageLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    PageLineEdit(ElementKind kind, QWidget *parent);

    ElementKind kind() const { return m_kind; }

    QColor fontColor() const;
    void setFontColor(const QColor &color);
    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

signals:
    // A keystroke or paste was refused because the value would not fit.
    void lengthLimitHit();

protected:
    // Entering by Tab does not select the text.
    void focusInEvent(QFocusEvent *event) override;

private:
    ElementKind m_kind;
};

} // namespace fh
