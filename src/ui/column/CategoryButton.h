#pragma once

#include "storage/ColumnRecord.h"

#include <QAbstractButton>

namespace fh {

class CategoryPictures;

// One button of the category column (Site1 .. Site20): its category number
// (the tag), caption and colour face. The mouse gestures are handled by the
// column; the button only shows itself.
class CategoryButton : public QAbstractButton
{
    Q_OBJECT

public:
    CategoryButton(int category, CategoryPictures &pictures, QWidget *parent = nullptr);

    int category() const { return m_category; }
    void setCategoryColor(CategoryColor color);
    CategoryColor categoryColor() const { return m_color; }
    void setCurrent(bool current);
    bool isCurrent() const { return m_current; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_category;
    CategoryPictures &m_pictures;
    CategoryColor m_color = CATEGORYNORMAL;
    bool m_current = false;
    bool m_hover = false;
};

} // namespace fh
