#pragma once

namespace fh {

// The program entry: the single-instance rule, the windows, the message loop.
int runProgram(int argc, char **argv);

} // namespace fh
