#pragma once

#include "rtf/RtfPlainText.h"

#include <QString>
#include <QStringView>

namespace fh {

// Whether the plain text of a text field holds a text, found while its RTF is
// read: the text is folded piece by piece and never held whole, and reading
// stops at the first match. Finds what containsFoldedNeedle finds in the
// whole plain text.
class FieldTextSearch : public RtfPlainTextReceiver
{
public:
    // needleFolded is foldTextCase of the text searched for; it must outlive
    // the search.
    explicit FieldTextSearch(QStringView needleFolded) : m_needle(needleFolded) {}

    bool inRtf(const QByteArray &rtf);

    // The same over plain text given piece by piece: start, append each piece
    // until one returns false, finish.
    void start();
    bool append(QStringView piece) override;
    bool finish();

private:
    void fold(QStringView text);
    bool search();

    QStringView m_needle;
    // The end of the folded text read before, as much as a match can reach
    // back, followed by the folded piece.
    QString m_folded;
    // A high surrogate at the end of a piece waits for its partner.
    char16_t m_high = 0;
    bool m_found = false;
};

} // namespace fh
