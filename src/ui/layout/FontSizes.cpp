/*
 * Pushes the layout's font sizes and the main font name onto the window's controls. applyFontSizes
 * sets a point size for each kind of control and passes the text zoom to every text field through
 * the target's callback. applyFontName sets the family. Text fields get a new font only when
 * isBlankTextField reports them blank; then formatEmptyField merges the format into both the
 * document and the typing format, with the signals of the field and its document blocked. The two
 * setters skip null widgets.
 */
#include "ui/layout/FontSizes.h"

#include "pages/PageTextField.h"

#include <QSignalBlocker>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace fh {

namespace {

void setPointSize(QWidget *widget, int size)
{
    // A size of zero or less leaves the font unchanged, so a FontSizes entry of 0 changes nothing.
    if (!widget || size <= 0)
        return;
    QFont font = widget->font();
    font.setPointSize(size);
    widget->setFont(font);
}

void setFamily(QWidget *widget, const QString &family)
{
    if (!widget)
        return;
    QFont font = widget->font();
    font.setFamily(family);
    widget->setFont(font);
}

// The field, its typing format and the format of its (empty) text.
void formatEmptyField(QTextEdit *field, const QTextCharFormat &format)
{
    // Both the field and its document are blocked, so selecting and reformatting the empty text
    // emits no change signal to listeners of either.
    const QSignalBlocker blocker(field);
    const QSignalBlocker documentBlocker(field->document());
    QTextCursor cursor(field->document());
    cursor.select(QTextCursor::Document);
    cursor.mergeCharFormat(format);
    // The cursor merge formats what is already in the document; this merge also makes the
    // characters typed next take the new size or family.
    field->mergeCurrentCharFormat(format);
}

} // namespace

void applyFontSizes(const FontSizes &sizes, int textZoomPercent, const FontTargets &targets)
{
    for (QTextEdit *field : targets.textFields) {
        if (!field)
            continue;
        // The zoom goes to every non-null field, blank or not; only the point size below is
        // limited to blank fields.
        if (targets.setTextZoom)
            targets.setTextZoom(field, textZoomPercent);
        // A blank field gets the size twice, as its widget font and as a character format; fields
        // with text keep their own formatting.
        if (isBlankTextField(field) && sizes.textField > 0) {
            setPointSize(field, sizes.textField);
            QTextCharFormat format;
            format.setFontPointSize(sizes.textField);
            formatEmptyField(field, format);
        }
    }
    for (QWidget *title : targets.titles)
        setPointSize(title, sizes.title);
    for (QWidget *description : targets.descriptions)
        setPointSize(description, sizes.description);
    for (QWidget *button : targets.categoryButtons)
        setPointSize(button, sizes.category);
    setPointSize(targets.tabBar, sizes.pageTabs);
    setPointSize(targets.searchBox, sizes.searchBox);
    // The freeform label and the search progress take the search box size.
    setPointSize(targets.freeformLabel, sizes.searchBox);
    setPointSize(targets.searchProgress, sizes.searchBox);
}

void applyFontName(const QString &family, const FontTargets &targets)
{
    for (QTextEdit *field : targets.textFields) {
        if (!field || !isBlankTextField(field))
            continue;
        setFamily(field, family);
        QTextCharFormat format;
        format.setFontFamilies({family});
        formatEmptyField(field, format);
    }
    // The freeform buttons get the family here but no size in applyFontSizes.
    for (const QList<QWidget *> *group : {&targets.titles, &targets.descriptions,
                                          &targets.categoryButtons, &targets.freeformButtons}) {
        for (QWidget *widget : *group)
            setFamily(widget, family);
    }
    for (QWidget *widget :
         {targets.tabBar, targets.searchBox, targets.searchProgress, targets.freeformLabel})
        setFamily(widget, family);
    // update schedules a repaint of the progress widget after its font changed.
    if (targets.searchProgress)
        targets.searchProgress->update();
}

const QStringList &mainFontNames()
{
    // Built once on the first call; the returned reference stays valid afterwards.
    static const QStringList names = {
        QStringLiteral("Arial"),  QStringLiteral("Courier New"),     QStringLiteral("Segoe UI"),
        QStringLiteral("Tahoma"), QStringLiteral("Times New Roman"), QStringLiteral("Verdana"),
    };
    return names;
}

} // namespace fh
