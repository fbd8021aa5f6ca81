#pragma once

#include <QValidator>

#include <functional>

namespace fh {

// Accepts a one-line value only while it can be written to and read back
// from a data file (fitsTaggedValue); onRefused runs for every refused edit.
class StorableValueValidator : public QValidator
{
public:
    StorableValueValidator(std::function<void()> onRefused, QObject *parent);

    State validate(QString &input, int &position) const override;

    // The hint beside an edit whose keystroke was refused: a tooltip, not a
    // box, so that it does not interrupt typing.
    static void showRefusalHint(QWidget *edit);

private:
    std::function<void()> m_onRefused;
};

} // namespace fh
