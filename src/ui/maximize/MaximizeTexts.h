#pragma once

#include <QString>

namespace fh::maximizeTexts {

QString minimizeHint();
QString alreadyOn();
QString failed();

} // namespace fh::maximizeTexts
