#pragma once

#include "rtf/RtfSink.h"
#include "rtf/RtfState.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextListFormat>

class QFont;
class QImage;

namespace fh {

class RtfParser;

// The formats readRtf gives what RtfParser reads, relative to a document's default
// font: a font or size equal to the default is left out.
class RtfFormatBuilder
{
public:
    explicit RtfFormatBuilder(const QFont &defaultFont);

    void setParser(const RtfParser *parser) { m_parser = parser; }

    // The format of text in the parser's current character state.
    const QTextCharFormat &charFormat();
    // A picture that was decoded into image, in the current character state.
    QTextImageFormat imageFormat(const RtfPicture &picture, const QImage &image);
    // The character standing for a group kept as it was read.
    QTextCharFormat opaqueFormat(QByteArrayView rawGroup);

    static QString imageName(const RtfPicture &picture);
    static QTextListFormat::Style listStyle(RtfListKind kind);

private:
    // What a character format is made of; equal parts give equal formats.
    struct Parts
    {
        RtfCharState state; // with font and colours as table indices cleared
        QString family;     // empty: the default font
        QColor foreground;
        QColor background;
        bool operator==(const Parts &) const = default;
    };

    Parts parts(const RtfCharState &c) const;
    static QTextCharFormat build(const Parts &parts);

    const RtfParser *m_parser = nullptr;
    QString m_defaultFamily;
    int m_defaultHalfPoints = 0;
    RtfCharState m_state;
    bool m_valid = false;
    QTextCharFormat m_format;
    // Formats made before, so that switching back and forth between a few
    // states does not make each anew.
    QList<std::pair<Parts, QTextCharFormat>> m_made;
};

} // namespace fh
