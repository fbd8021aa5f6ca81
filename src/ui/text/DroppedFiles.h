#pragma once

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QUrl>

class QMimeData;
class QTextEdit;

namespace fh {

class TextFieldContext;

// The local file names among dropped URLs, sorted in the user's locale order
// without regard to case.
QStringList droppedFileNames(const QList<QUrl> &urls);
// A drop from the file manager: a URI list with at least one local file.
bool carriesDroppedFiles(const QMimeData *data);

// Files dropped from the file manager become their names in a text field,
// one per line, at the drop point.
class DroppedFiles
{
public:
    explicit DroppedFiles(TextFieldContext &context);

    // fieldUnderMouse: the text field the drop landed on, or none (then text
    // field 1 of the current page takes it when visible). globalPosition: the
    // drop point. True when the names were inserted.
    bool dropFiles(QTextEdit *fieldUnderMouse, const QPoint &globalPosition,
                   const QStringList &names);

private:
    TextFieldContext &m_context;
};

} // namespace fh
