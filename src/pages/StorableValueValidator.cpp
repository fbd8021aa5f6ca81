#include "pages/StorableValueValidator.h"

#include "pages/PagesTexts.h"
#include "storage/TaggedLine.h"

#include <QToolTip>
#include <QWidget>

namespace fh {

StorableValueValidator::StorableValueValidator(std::function<void()> onRefused, QObject *parent)
    : QValidator(parent), onRefused_(std::move(onRefused))
{
}

QValidator::State StorableValueValidator::validate(QString &input, int &) const
{
    if (fitsTaggedValue(input))
        return Acceptable;
    if (onRefused_)
        onRefused_();
    return Invalid;
}

void StorableValueValidator::showRefusalHint(QWidget *edit)
{
    QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())),
                       QString::fromUtf8(pagestexts::kLineTooLong), edit);
}

} // namespace fh
