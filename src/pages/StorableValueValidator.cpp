/*
 * A validator that accepts text only when fitsTaggedValue allows it and otherwise runs the refusal
 * callback; showRefusalHint gives that callback a tooltip beneath the edit.
 */
#include "pages/StorableValueValidator.h"

#include "pages/PagesTexts.h"
#include "storage/TaggedLine.h"

#include <QToolTip>
#include <QWidget>

namespace fh {

StorableValueValidator::StorableValueValidator(std::function<void()> onRefused, QObject *parent)
    : QValidator(parent), m_onRefused(std::move(onRefused))
{
}

QValidator::State StorableValueValidator::validate(QString &input, int &) const
{
    if (fitsTaggedValue(input))
        return Acceptable;
    if (m_onRefused)
        m_onRefused();
    // Invalid rather than Intermediate, so the line edit drops the keystroke.
    return Invalid;
}

void StorableValueValidator::showRefusalHint(QWidget *edit)
{
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())),
                       QString::fromUtf8(pagestexts::kLineTooLong), edit);
}

} // namespace fh
