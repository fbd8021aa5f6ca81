#pragma once

#include "storage/ColumnRecord.h"

#include <QColor>
#include <QHash>
#include <QPixmap>
#include <QSize>

namespace fh {

// The looks of a category button face.
enum class CategoryFaceLook { Normal, Hover, Pressed, Current };

inline constexpr int kCategoryFaceCount = 10;

// Border and centre colour of face 0..9 (face 1 is no category colour).
QColor categoryFaceBorder(int face);
QColor categoryFaceCentre(int face);
// Face of a colour: 0 for NORMAL, colour + 1 for the others.
int categoryFaceIndex(CategoryColor color);

// One face drawn at a size: a one-pixel border around a vertical gradient
// whose middle row has the centre colour. The current category's face has a
// stronger frame; hover lightens and pressed darkens it.
QImage paintCategoryFace(int face, const QSize &size, CategoryFaceLook look,
                         qreal devicePixelRatio = 1.0);

// The faces at the current button size, drawn on first use and kept until
// the size changes (the image list of the buttons).
class CategoryPictures
{
public:
    // ZoomButtonsAndInsertInImageList: a new size drops the drawn faces.
    void setButtonSize(const QSize &size, qreal devicePixelRatio = 1.0);
    QSize buttonSize() const { return m_size; }
    QPixmap face(int face, CategoryFaceLook look);

private:
    QSize m_size;
    qreal m_ratio = 1.0;
    QHash<int, QPixmap> m_cache;
};

} // namespace fh
