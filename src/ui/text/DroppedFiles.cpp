/*
 * Turns a drop of local files into their names typed into a text field. droppedFileNames and
 * carriesDroppedFiles filter and order the dropped URLs. DroppedFiles::dropFiles picks the target
 * field, puts a cursor at the drop point and inserts one name per line as a single undo step.
 * Failures go to the context's error display instead of being passed on.
 */
#include "ui/text/DroppedFiles.h"

#include "storage/ProductInfo.h"
#include "ui/text/TextFieldContext.h"
#include "ui/text/TextFieldTexts.h"
#include "ui/text/TextFieldWindow.h"

#include <QCollator>
#include <QMimeData>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>
#include <exception>

namespace fh {

QStringList droppedFileNames(const QList<QUrl> &urls)
{
    QStringList names;
    for (const QUrl &url : urls) {
        if (url.isLocalFile())
            names.append(url.toLocalFile());
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // stable_sort keeps the drop order of names the collator finds equal, such as two that differ
    // only in case.
    std::stable_sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    return names;
}

bool carriesDroppedFiles(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); });
}

DroppedFiles::DroppedFiles(TextFieldContext &context) : m_context(context) {}

bool DroppedFiles::dropFiles(QTextEdit *fieldUnderMouse, const QPoint &globalPosition,
                             const QStringList &names)
{
    QTextEdit *target = fieldUnderMouse;
    // Without a field under the mouse, the current page's first field takes the drop only while
    // visible; otherwise an error is shown and nothing is inserted.
    if (!target) {
        QTextEdit *first = m_context.window().firstFieldOfCurrentPage();
        if (first && first->isVisible())
            target = first;
    }
    if (!target) {
        m_context.showError(textfieldtexts::noDropTarget());
        return false;
    }
    try {
        QTextCursor cursor;
        try {
            cursor = target->cursorForPosition(target->viewport()->mapFromGlobal(globalPosition));
        } catch (const std::exception &) {
            m_context.showError(
                faultReportText(QLatin1String(textfieldtexts::kDropPositionOperation)));
            // If the drop point cannot be mapped, the names go to the start of the document.
            cursor = QTextCursor(target->document());
        }
        target->setFocus(Qt::OtherFocusReason);
        cursor.beginEditBlock();
        for (const QString &name : names)
            cursor.insertText(name + u'\n');
        cursor.endEditBlock();
        // Setting the cursor back leaves the caret behind the last inserted name.
        target->setTextCursor(cursor);
        target->window()->activateWindow();
        return true;
    } catch (const std::exception &) {
        m_context.showError(faultReportText(QLatin1String(textfieldtexts::kDropOperation)));
        return false;
    }
}

} // namespace fh
