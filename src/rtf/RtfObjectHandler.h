#pragma once

#include <QObject>
#include <QTextObjectInterface>

class QTextDocument;

namespace fh {

// Shows the pictures and objects that the reader keeps but cannot show (metafiles, OLE
// objects) as framed boxes of their stated size, so that the user sees they are there.
class RtfObjectHandler : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    using QObject::QObject;

    // Registers a handler owned by doc with the document's layout.
    static void install(QTextDocument *doc);

    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument,
                    const QTextFormat &format) override;
};

} // namespace fh
