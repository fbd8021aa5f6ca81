#include "freeform/FreeformPanel.h"
#include "pages/WindowShell.h"

#include "freeform/FreeformTexts.h"
#include "freeform/FreeformToolButton.h"

#include <QLabel>

#include <QPushButton>
#include <algorithm>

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

// The tool buttons and OK and Cancel side by side, as the layout places them.
constexpr int kControlsWidth = 804;
constexpr int kMinimumLabelWidth = 120;

} // namespace

FreeformPanel::FreeformPanel(QWidget *parent)
    : QFrame(parent), m_label(new QLabel(this)), m_bandLabel(new QLabel(parent)),
      m_okay(new QPushButton(this)), m_cancel(new QPushButton(this))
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
    m_bandLabel->setObjectName(QStringLiteral("sttFreeformBandLabel"));
    m_bandLabel->setText(m_label->text());
    m_bandLabel->setWordWrap(true);
    m_bandLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    QPalette band = m_bandLabel->palette();
    band.setColor(QPalette::WindowText, Qt::white);
    m_bandLabel->setPalette(band);
    m_bandLabel->hide();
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

void FreeformPanel::placeControls(const WindowShell &shell)
{
    const auto rectOf = [&shell](const QWidget *w) {
        return shell.layoutRectangle(w->objectName());
    };
    QRect panel = rectOf(this);
    // OK and Cancel are placed from the field area's right edge, ten pixels
    // inside the panel. Where the tool buttons and they do not fit side by
    // side, the controls and the panel shrink alike.
    const int right = panel.width() - 10;
    const double scale =
        right < kControlsWidth ? std::max(0.3, double(right) / kControlsWidth) : 1.0;
    const auto scaled = [scale](const QRect &r, int anchor) {
        const int x = anchor - qRound((anchor - r.x()) * scale);
        return QRect(x, qRound(r.y() * scale), qRound(r.width() * scale),
                     qRound(r.height() * scale));
    };
    if (scale < 1.0)
        panel.setHeight(qRound(panel.height() * scale));
    setGeometry(panel);
    for (FreeformToolButton *button : m_tools)
        button->setGeometry(scaled(rectOf(button), 0));
    m_okay->setGeometry(scaled(rectOf(m_okay), right));
    m_cancel->setGeometry(scaled(rectOf(m_cancel), right));
    const QRect label = rectOf(m_label);
    m_label->setGeometry(label);
    const bool inPanel = scale == 1.0 && label.width() >= kMinimumLabelWidth;
    m_label->setVisible(inPanel);
    // No room in the panel: the explanation goes to the top band, in the
    // size of the search box's text.
    const QRect band = rectOf(m_bandLabel);
    m_labelInBand = !inPanel && band.width() >= kMinimumLabelWidth;
    m_bandLabel->setGeometry(band);
    QFont font = m_label->font();
    font.setPointSize(qMax(7, font.pointSize() - 1));
    m_bandLabel->setFont(font);
    m_bandLabel->setVisible(m_labelInBand && isVisible());
    m_bandLabel->raise();
}

void FreeformPanel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    m_bandLabel->setVisible(m_labelInBand);
    m_bandLabel->raise();
}

void FreeformPanel::hideEvent(QHideEvent *event)
{
    QFrame::hideEvent(event);
    m_bandLabel->hide();
}

FreeformToolButton *FreeformPanel::toolButton(FreeformTool tool) const
{
    return m_tools[int(tool)];
}

} // namespace fh
