/*
 * Flattens a QTextDocument into RtfBlock values and compares two such lists, so a test can check
 * readRtfBlocks' output against the document readRtf produced. documentBlocks walks the blocks in
 * order and records text, character-format runs and list membership; blocksDifference turns the
 * first mismatch into readable text for a test message.
 */
#pragma once

// The blocks of a document readRtf filled, in the shape readRtfBlocks gives them: the
// yardstick that reader is held to.

#include "rtf/RtfBlocks.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>

namespace fh::test {

inline QList<RtfBlock> documentBlocks(const QTextDocument &doc)
{
    QList<RtfBlock> blocks;
    // Lists are kept in the order first met, so a block's list field is a per-document index, 0
    // for the first list, which can be compared across documents where a pointer could not.
    QList<const QTextList *> lists;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        RtfBlock block;
        block.text = b.text();
        for (auto it = b.begin(); !it.atEnd(); ++it)
            block.fragments.append({it.fragment().length(), it.fragment().charFormat()});
        if (const QTextList *list = b.textList()) {
            if (!lists.contains(list))
                lists.append(list);
            block.list = int(lists.indexOf(list));
            // itemNumber is the block's position inside its list, counted from 0.
            block.listItem = list->itemNumber(b);
            block.listStyle = list->format().style();
        }
        blocks.append(block);
    }
    return blocks;
}

// The first difference between two block lists, empty when they are equal.
inline QString blocksDifference(const QList<RtfBlock> &actual, const QList<RtfBlock> &expected)
{
    // Checks go from coarse to fine: block count, then per block the text, the list fields, the
    // fragment count and each fragment's length and format, so the message names the first thing
    // that differs.
    if (actual.size() != expected.size())
        return QStringLiteral("%1 blocks, expected %2").arg(actual.size()).arg(expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const RtfBlock &a = actual[i];
        const RtfBlock &e = expected[i];
        const QString where = QStringLiteral("block %1: ").arg(i);
        if (a.text != e.text)
            return where + QStringLiteral("text \"%1\", expected \"%2\"").arg(a.text, e.text);
        if (a.list != e.list || a.listItem != e.listItem || a.listStyle != e.listStyle)
            return where + QStringLiteral("list %1/%2/%3, expected %4/%5/%6")
                               .arg(a.list)
                               .arg(a.listItem)
                               .arg(a.listStyle)
                               .arg(e.list)
                               .arg(e.listItem)
                               .arg(e.listStyle);
        if (a.fragments.size() != e.fragments.size())
            return where + QStringLiteral("%1 fragments, expected %2")
                               .arg(a.fragments.size())
                               .arg(e.fragments.size());
        for (qsizetype f = 0; f < a.fragments.size(); ++f) {
            if (a.fragments[f].length != e.fragments[f].length)
                return where + QStringLiteral("fragment %1 is %2 long, expected %3")
                                   .arg(f)
                                   .arg(a.fragments[f].length)
                                   .arg(e.fragments[f].length);
            // Formats are compared whole, so the message does not say which property differs.
            if (a.fragments[f].format != e.fragments[f].format)
                return where + QStringLiteral("fragment %1 has another format").arg(f);
        }
    }
    return QString();
}

} // namespace fh::test
