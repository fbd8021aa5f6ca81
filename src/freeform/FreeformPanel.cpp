#include "freeform/FreeformPanel.h"

#include "freeform/FreeformTexts.h"
#include "freeform/FreeformToolButton.h"

#include <QLabel>
#include <QPushButton>

namespace fh {

namespace {

struct ToolControl
{
    FreeformTool tool;
    const char *name;
    const char *hint;
};

const ToolControl kTools[] = {
    {FreeformTool::Insert, "imgFreeformInsertField", freeformtexts::kInsertHint},
    {FreeformTool::Delete, "imgFreeformDeleteField", freeformtexts::kDeleteHint},
    {FreeformTool::Split, "imgFreeformSplitField", freeformtexts::kSplitHint},
    {FreeformTool::Description, "imgFreeformToggleDescription", freeformtexts::kDescriptionHint},
};

} // namespace

FreeformPanel::FreeformPanel(QWidget *parent)
    : QFrame(parent), m_label(new QLabel(this)), m_okay(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("pnlFreeform"));
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    // 0xD8E9EC as a colour value (blue, green, red).
    palette.setColor(QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
    palette.setColor(QPalette::WindowText, QColor(0x44, 0x44, 0x44));
    setPalette(palette);
    // The panel takes the keys while the page elements are disabled.
    setFocusPolicy(Qt::StrongFocus);

    m_label->setObjectName(QStringLiteral("sttFreeformLabel"));
    m_label->setText(QString::fromUtf8(freeformtexts::kLabel));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    m_label->setPalette(palette);
    for (const ToolControl &control : kTools) {
        auto *button = new FreeformToolButton(control.tool, this);
        button->setObjectName(QString::fromLatin1(control.name));
        button->setToolTip(QString::fromUtf8(control.hint));
        m_tools[int(control.tool)] = button;
        connect(button, &QAbstractButton::clicked, this,
                [this, tool = control.tool] { emit toolClicked(tool); });
    }
    m_okay->setObjectName(QStringLiteral("ButtonFreeformOkay"));
    m_cancel->setObjectName(QStringLiteral("ButtonFreeformCancel"));
    for (QPushButton *button : {m_okay, m_cancel})
        button->setFocusPolicy(Qt::NoFocus);
    hide();
}

void FreeformPanel::placeControls(const std::function<QRect(const QString &)> &rectangle)
{
    const auto place = [&rectangle](QWidget *w) {
        w->setGeometry(rectangle ? rectangle(w->objectName()) : QRect(100, 100, 100, 100));
    };
    place(this);
    place(m_label);
    for (FreeformToolButton *button : m_tools)
        place(button);
    place(m_okay);
    place(m_cancel);
}

FreeformToolButton *FreeformPanel::toolButton(FreeformTool tool) const
{
    return m_tools[int(tool)];
}

} // namespace fh
