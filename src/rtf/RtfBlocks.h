#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextListFormat>

class QFont;

namespace fh {

// A run of one character format, as a QTextFragment.
struct RtfFragment
{
    int length = 0;
    QTextCharFormat format;

    bool operator==(const RtfFragment &) const = default;
};

// A paragraph as readRtf puts it into a document, as a QTextBlock: its text (pictures and
// objects as U+FFFC), its fragments, and the list it is an item of.
struct RtfBlock
{
    QString text;
    QList<RtfFragment> fragments;
    int list = -1;    // lists counted from 0 in reading order; -1: not a list item
    int listItem = 0; // the item's place in its list, from 0
    QTextListFormat::Style listStyle = QTextListFormat::ListDisc;

    bool operator==(const RtfBlock &) const = default;
};

// The blocks readRtf would give a document with this default font, without building one:
// safe to call from any thread.
QList<RtfBlock> readRtfBlocks(const QByteArray &rtf, const QFont &defaultFont);

} // namespace fh
