#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace fh {

// A group kept from the input, made fit to write back: \bin data becomes hex, bytes outside
// ASCII become \'xx, NULs go, and no line starts with white space (inside picture and
// object data white space has no meaning).
QByteArray rtfOpaqueGroupToAscii(QByteArrayView raw);

} // namespace fh
