#pragma once

#include <QByteArray>
#include <QStringView>

namespace fh {

// Appends RTF to a byte buffer: control words with the delimiters they need, text in
// Windows-1254 as lower-case \'xx, other characters as \uN? and CR LF line ends. A line
// never starts with a space, so no line can equal one of the category file's marker lines.
class RtfOutput
{
public:
    QByteArray &bytes() { return m_out; }

    void word(const char *name);
    void word(const char *name, int param);
    void raw(QByteArrayView ascii); // group braces and other self-delimiting text
    void newline();
    void text(QStringView text);
    void hexByte(uchar byte);

private:
    void literal(char c);

    QByteArray m_out;
    bool m_needDelimiter = false;
    bool m_lineStart = true;
};

} // namespace fh
