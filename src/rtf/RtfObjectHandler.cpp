/*
 * Draws RTF groups that are kept in a QTextDocument but not shown as dashed grey boxes crossed by
 * both diagonals. install registers one handler for RtfOpaqueObjectType with the document's
 * layout. The layout then asks intrinsicSize, which reads \picwgoal and \pichgoal from the group
 * bytes stored in the format. drawObject paints the box in whatever rectangle the layout gives.
 */
#include "rtf/RtfObjectHandler.h"

#include "rtf/RtfFormats.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTextDocument>

namespace fh {

namespace {

constexpr qreal kDefaultSide = 48;
constexpr qreal kMaxSide = 2000;

// Matches \word followed by 1 to 6 digits not followed by another digit, in the first 4096 bytes
// only, and converts twips to document units, bounded to 4..2000. For example, \picwgoal1440 gives
// 96; with no match the side is 48.
qreal goal(const QByteArray &raw, const char *word)
{
    const QRegularExpression re(QStringLiteral("\\\\%1(\\d{1,6})(?!\\d)").arg(QLatin1String(word)));
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(raw.left(4096)));
    if (!m.hasMatch())
        return kDefaultSide;
    return qBound<qreal>(4, twipsToDocUnits(m.captured(1).toInt()), kMaxSide);
}

} // namespace

void RtfObjectHandler::install(QTextDocument *doc)
{
    // The handler is parented to doc, so it lives as long as the document. A null doc registers
    // nothing.
    if (doc)
        doc->documentLayout()->registerHandler(RtfOpaqueObjectType, new RtfObjectHandler(doc));
}

QSizeF RtfObjectHandler::intrinsicSize(QTextDocument *, int, const QTextFormat &format)
{
    const QByteArray raw = format.property(RtfOpaqueGroupProperty).toByteArray();
    return QSizeF(goal(raw, "picwgoal"), goal(raw, "pichgoal"));
}

void RtfObjectHandler::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                  const QTextFormat &)
{
    painter->save();
    painter->setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter->setBrush(QColor(240, 240, 240));
    // Inset by half a pixel so the one-pixel pen stays inside rect.
    painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    painter->drawLine(rect.topLeft(), rect.bottomRight());
    painter->drawLine(rect.bottomLeft(), rect.topRight());
    painter->restore();
}

} // namespace fh
