#pragma once

#include <QByteArrayView>
#include <QString>

namespace fh {

// Text that is not RTF: Windows-1254 up to the first NUL, any line end as '\n'.
QString rtfPlainFallbackText(QByteArrayView bytes);

} // namespace fh
