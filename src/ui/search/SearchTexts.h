/*
 * Declares the hint texts of the search controls, built fresh on each call.
 */
#pragma once

#include <QString>

namespace fh::searchtexts {

QString searchBoxHint();
QString startHint();
QString stopHint();

} // namespace fh::searchtexts
