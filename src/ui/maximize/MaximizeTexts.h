#pragma once

#include <QString>

namespace fh::maximizeTexts {

QString minimizeHint();
QString alreadyOn();

} // namespace fh::maximizeTexts
