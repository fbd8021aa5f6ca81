#pragma once

#include <QLineEdit>

class QProgressBar;
class QToolButton;

namespace fh {

struct LayoutMetrics;
class SpecialModes;

// edtSearchBox: the text to find. The first click after it got the focus
// selects all; Enter starts the search and types nothing, Down leaves for the
// page.
class SearchBox : public QLineEdit
{
    Q_OBJECT
public:
    // Freeform mode keeps the box's own keys from acting.
    SearchBox(const SpecialModes &modes, QWidget *parent);

    enum class Look { Normal, Hit, WrappedAround };
    // The font colour: black, green at a hit, red after coming back to the start.
    void setLook(Look look);
    Look look() const { return m_look; }
    // Light blue while focused by the search key, white otherwise.
    void setHighlighted(bool on);
    bool isHighlighted() const { return m_highlighted; }

signals:
    void startRequested();
    void leaveDownRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyColours();

    Look m_look = Look::Normal;
    bool m_highlighted = false;
    bool m_selectAllOnClick = false;
    const SpecialModes &m_modes;
};

// The controls of the search, children of the main window and named as the
// window layout places them.
struct SearchControls
{
    SearchControls(const SpecialModes &modes, QWidget *window);

    // Places the box and the start button by the window layout, in the main
    // font at the box's size; the progress bar takes the box's font.
    void applyLayout(const LayoutMetrics &metrics, const QString &fontName, int fontSize);
    // The main font in the box and the progress bar, at fontSize or smaller:
    // the box's hint is shown whole. A size of 0 keeps the size the layout gave.
    void applyFont(const QString &fontName, int fontSize = 0);

    SearchBox *box;
    QWidget *startPanel;      // JvPanelStartSearch
    QToolButton *startButton; // JvImageStartSearch
    QProgressBar *progress;   // ggpProgressBar
    QWidget *quitPanel;       // JvPanelQuitSearch
    QToolButton *quitButton;  // JvImageQuitSearch

private:
    int m_layoutFontSize = 0;
};

} // namespace fh
