#pragma once

#include "freeform/FreeformPictures.h"

#include <QFrame>

class QLabel;
class QPushButton;

namespace fh {

class FreeformToolButton;
class WindowShell;

// pnlFreeform: the tool panel over the title line while freeform mode is on,
// with its label, the four tool buttons, OK and Cancel.
class FreeformPanel : public QFrame
{
    Q_OBJECT
public:
    explicit FreeformPanel(QWidget *parent);

    // Places the panel and its controls at the rectangles the layout gives their names.
    void placeControls(const WindowShell &shell);

    FreeformToolButton *toolButton(FreeformTool tool) const;
    QPushButton *okayButton() const { return m_okay; }
    QPushButton *cancelButton() const { return m_cancel; }
    QLabel *label() const { return m_label; }
    // The label in the window's top band while the panel has no room for it.
    QLabel *bandLabel() const { return m_bandLabel; }

signals:
    void toolClicked(fh::FreeformTool tool);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QLabel *m_label;
    QLabel *m_bandLabel;
    bool m_labelInBand = false;
    FreeformToolButton *m_tools[4];
    QPushButton *m_okay;
    QPushButton *m_cancel;
};

} // namespace fh
