/*
 * Declares the error texts that MaximizeMode shows through the host.
 */
#pragma once

#include <QString>

namespace fh::maximizeTexts {

QString alreadyOn();
QString failed();

} // namespace fh::maximizeTexts
