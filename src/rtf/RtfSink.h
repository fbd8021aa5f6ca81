#pragma once

#include <QByteArray>
#include <QStringView>

namespace fh {

struct RtfPicture
{
    QByteArray kind; // "png", "jpeg" or empty for kinds we do not decode
    QByteArray data; // the decoded picture bytes
    int width = 0;   // \picw, \pich
    int height = 0;
    int goalWidth = 0; // \picwgoal, \pichgoal, twips, scaled by \picscalex/y
    int goalHeight = 0;
    QByteArrayView rawGroup; // the whole {\pict ...} group as read
};

// Receives the document content from RtfParser; formats are read from the parser's state.
class RtfSink
{
public:
    virtual ~RtfSink() = default;
    // False when the sink never reads the parser's character state: text then comes in
    // runs as long as the paragraph allows, not cut at every change of format.
    virtual bool readsCharacterState() const { return true; }
    // Text in the current character state; never holds paragraph breaks.
    virtual void text(QStringView text) = 0;
    // A \par: the paragraph state of the parser applies to the paragraph it ends.
    virtual void paragraphEnd() = 0;
    virtual void picture(const RtfPicture &picture) = 0;
    // A group kept as it is (an object, or a picture that is not shown).
    virtual void opaqueGroup(QByteArrayView rawGroup) = 0;
};

} // namespace fh
