#pragma once

#include "ui/layout/WindowLayout.h"

#include <QPoint>
#include <QWidget>

#include <utility>

namespace fh {

// The 8 px strip ImageSlider between the pages and the category column. A
// left-button drag moves it within its limits and reports the new column
// width; the window does the rest (the refresh timer, the relayout on release).
class WindowLayoutSplitter : public QWidget
{
    Q_OBJECT

public:
    explicit WindowLayoutSplitter(const AppState &state, QWidget *parent = nullptr);

    bool isDragging() const { return m_dragging; }

    // The drag by a global pointer movement, for the window's own tests and
    // for the mouse events alike.
    void beginDrag(const QPoint &globalPosition);
    void dragTo(const QPoint &globalPosition);
    void endDrag();

signals:
    // Before a drag: a running rename ends.
    void dragStarted();
    // userZoomCategoriesWidth and the notebook width for the new position.
    void columnWidthChanged(int columnWidth, int notebookWidth);
    void dragFinished(int columnWidth);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int clientWidth() const;
    int windowWidth() const;

    const AppState &m_state;
    QPoint m_last;
    bool m_dragging = false;
};

} // namespace fh
