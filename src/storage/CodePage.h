#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace fh {

// The single-byte code page of the data files: Windows-1254 (Turkish), byte for
// byte as Windows maps it (the five unassigned bytes map to U+0081 ... U+009E).
QString decodeWindows1254(const QByteArray &bytes);
// Unrepresentable characters become '?' and clear *ok (when given).
QByteArray encodeWindows1254(const QString &text, bool *ok = nullptr);
bool isWindows1254Representable(const QString &text);

// The text of a file: a UTF-8, UTF-16 LE or UTF-16 BE byte-order mark selects
// that encoding, otherwise Windows-1254; a NUL character ends the text.
QString decodeFileText(const QByteArray &bytes);
// decodeFileText split into lines: CR, LF and CR LF each end a line; a line end
// at the very end does not start another (empty) line.
QStringList splitFileText(const QByteArray &bytes);
QStringList splitLines(const QString &text);
// splitFileText for a file whose every byte is one character (Windows-1254,
// no byte-order mark), the lines left as views of its bytes: decodeWindows1254
// of each gives the line splitFileText gives. False, and no lines, for a file
// with a byte-order mark.
bool splitFileBytes(QByteArrayView bytes, QList<QByteArrayView> *lines);

// A whole file's text (line ends already in it): Windows-1254 without
// byte-order mark when every character fits, else the whole file as UTF-8 with
// a byte-order mark, so that no character is ever lost on saving.
QByteArray encodeFileText(const QString &text);

} // namespace fh
