#include "pages/PageLineEdit.h"

#include "pages/PagesTexts.h"
#include "pages/PaletteColor.h"
#include "storage/TaggedLine.h"

#include <QToolTip>
#include <QValidator>

#include <functional>

namespace fh {

namespace {

class StorableValueValidator : public QValidator
{
public:
    StorableValueValidator(std::function<void()> onRefused, QObject *parent)
        : QValidator(parent), onRefused_(std::move(onRefused))
    {
    }

    State validate(QString &input, int &) const override
    {
        if (fitsTaggedValue(input))
            return Acceptable;
        onRefused_();
        return Invalid;
    }

private:
    std::function<void()> onRefused_;
};

} // namespace

PageLineEdit::PageLineEdit(ElementKind kind, QWidget *parent) : QLineEdit(parent), kind_(kind)
{
    setValidator(new StorableValueValidator([this] { showLimitHint(); }, this));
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

void PageLineEdit::showLimitHint()
{
    // A tooltip, not a box: it must not interrupt typing.
    QToolTip::showText(mapToGlobal(QPoint(0, height())),
                       QString::fromUtf8(pagestexts::kLineTooLong), this);
    emit lengthLimitHit();
}

} // namespace fh
