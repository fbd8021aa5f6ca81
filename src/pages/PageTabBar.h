#pragma once

#include <QTabBar>

namespace fh {

// The page tab bar: tabs along the bottom, movable by dragging.
class PageTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit PageTabBar(QWidget *parent);

    static constexpr int kTabHeight = 47;

protected:
    QSize tabSizeHint(int index) const override;
};

} // namespace fh
