#pragma once

#include "freeform/FreeformPictures.h"

#include <QAbstractButton>

namespace fh {

// A picture button of the freeform panel: normal, hot (under the mouse),
// pressed and disabled pictures from the panel's image list.
class FreeformToolButton : public QAbstractButton
{
    Q_OBJECT
public:
    FreeformToolButton(FreeformTool tool, QWidget *parent);

    FreeformTool tool() const { return m_tool; }
    ToolPicture currentPicture() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    FreeformTool m_tool;
};

} // namespace fh
