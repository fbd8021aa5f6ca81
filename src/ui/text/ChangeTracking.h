#pragma once

#include <QtGlobal>

class QWidget;

namespace fh {

class TextFieldContext;

// The most characters a text field takes.
inline constexpr qint64 kTextFieldMaxLength = 2147483645;

// ctlOnChangeSaveTest: every change of a page element's text takes the lock of
// the current category on the first change and watches the field's size.
class ChangeTracking
{
public:
    explicit ChangeTracking(TextFieldContext &context);

    void ctlOnChangeSaveTest(QWidget *element);

    void setTextFieldMaxLength(qint64 length) { m_textFieldMaxLength = length; }

private:
    void checkLength(QWidget *element) const;

    TextFieldContext &m_context;
    qint64 m_textFieldMaxLength = kTextFieldMaxLength;
    // The control's size fault is reported once per run.
    bool m_limitMessageShown = false;
};

} // namespace fh
