#pragma once

#include "pages/ZoomHelper.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QTextEdit;
class QWidget;

namespace fh {

// The controls whose fonts follow the layout. Null entries are skipped.
struct FontTargets
{
    QList<QTextEdit *> textFields;
    QList<QWidget *> titles;
    QList<QWidget *> descriptions;
    QList<QWidget *> categoryButtons;
    QWidget *tabBar = nullptr;
    QWidget *searchBox = nullptr;
    QWidget *searchProgress = nullptr;
    QWidget *freeformLabel = nullptr;
    // The OK and Cancel buttons of the freeform panel (font name only).
    QList<QWidget *> freeformButtons;
    // The display zoom of a text field (textZoomPercent); the field keeps it.
    std::function<void(QTextEdit *, int)> setTextZoom;
};

// FormResizeOnlyFonts: the sizes by kind and the text zoom. Empty text fields
// (fewer than 2 lines, blank) take the text field size; fields with text keep
// their formatting. No change signal of a field is emitted on the way.
void applyFontSizes(const FontSizes &sizes, int textZoomPercent, const FontTargets &targets);

// ApplyOnlyFontName: the main font name for the same controls (empty text
// fields only) and the freeform buttons.
void applyFontName(const QString &family, const FontTargets &targets);

// The names the font menu offers.
const QStringList &mainFontNames();

} // namespace fh
