#pragma once

#include <QString>

namespace fh {

// The executable name of the earlier build and the name it is moved to.
inline constexpr char kOldExecutableName[] = "fhlite";
inline constexpr char kDeprecatedExecutableName[] = "~deprecated~fhlite";

// Moves an old executable beside the program out of the way. True when it
// was renamed (the caller tells the user); false when there was none or the
// rename failed (silent).
bool renameOldExecutable(const QString &programDirectory);

} // namespace fh
