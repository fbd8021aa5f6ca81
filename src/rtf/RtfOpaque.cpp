/*
 * Copies a kept RTF group into ASCII RTF in one pass over its bytes. Each run of line ends becomes
 * a single CR LF, and spaces and tabs after a line end are dropped. A \binN payload is written as
 * hex digits, and escaped backslashes and braces are copied as pairs. Remaining control bytes
 * other than tab are dropped, and bytes from 0x80 up become \'xx.
 */
#include "rtf/RtfOpaque.h"

namespace fh {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

QByteArray rtfOpaqueGroupToAscii(QByteArrayView raw)
{
    static constexpr char kHex[] = "0123456789abcdef";
    QByteArray out;
    out.reserve(raw.size() + 16);
    // Set after a line end until the next kept byte; while it is set, spaces, tabs and further
    // line ends add nothing.
    bool lineStart = false;
    const qsizetype n = raw.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = raw[i];
        if (c == '\r' || c == '\n') {
            if (!lineStart)
                out.append("\r\n");
            lineStart = true;
            continue;
        }
        if (lineStart && (c == ' ' || c == '\t'))
            continue;
        lineStart = false;
        // For \binN, N is read digit by digit and one space after it is consumed. The next N bytes
        // are then written after a space as two lower-case hex digits each, and the \binN word
        // itself is not written. For example, \bin2 followed by bytes 0x0A and 0xFF gives " 0aff".
        if (c == '\\' && i + 4 < n && raw.sliced(i + 1, 3) == QByteArrayView("bin") &&
            isDigit(raw[i + 4])) {
            qsizetype j = i + 4;
            qint64 len = 0;
            while (j < n && isDigit(raw[j])) {
                // len stops growing once it reaches the input size, so a long digit string cannot
                // overflow. It is then cut to the bytes actually left.
                if (len < n)
                    len = len * 10 + (raw[j] - '0');
                ++j;
            }
            if (j < n && raw[j] == ' ')
                ++j;
            len = qMin<qint64>(len, n - j);
            out.append(' ');
            for (qsizetype k = 0; k < len; ++k) {
                const uchar b = uchar(raw[j + k]);
                out.append(kHex[b >> 4]);
                out.append(kHex[b & 15]);
            }
            // i lands on the last payload byte, so the loop's ++i moves past it.
            i = j + len - 1;
            continue;
        }
        if (c == '\\' && i + 1 < n) {
            // Keep escapes whole so an escaped brace or backslash is not split.
            const char next = raw[i + 1];
            // Taking the pair also stops the second backslash of \\bin1 from being read as the
            // start of a \bin word.
            if (next == '\\' || next == '{' || next == '}') {
                out.append(c);
                out.append(next);
                ++i;
                continue;
            }
        }
        const uchar b = uchar(c);
        // NUL and the other control bytes are dropped; a tab that does not open a line is kept.
        if (b < 0x20 && b != '\t')
            continue;
        // For example, byte 0xE9 becomes \'e9.
        if (b >= 0x80) {
            out.append("\\'");
            out.append(kHex[b >> 4]);
            out.append(kHex[b & 15]);
            continue;
        }
        out.append(c);
    }
    return out;
}

} // namespace fh
