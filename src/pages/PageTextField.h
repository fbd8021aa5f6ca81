#pragma once

#include <QColor>
#include <QTextEdit>

namespace fh {

// A text field: the rich text box of a page.
class PageTextField : public QTextEdit
{
    Q_OBJECT
public:
    explicit PageTextField(QWidget *parent);

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    // The display zoom in percent (textZoomPercent); kept for the display only.
    int zoomPercent() const { return zoomPercent_; }
    void setZoomPercent(int percent) { zoomPercent_ = percent; }

    void setWordWrap(bool on);

private:
    int zoomPercent_ = 100;
};

} // namespace fh
