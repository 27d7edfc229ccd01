// Where Quorvane's two programs are: `quorvane`, which users start and which runs the commands
// without a window, and the window program, which it starts for a window. Each finds the other
// at a fixed place beside its own file (bin/ and libexec/quorvane/, built as installed).
#pragma once

#include <string>

namespace cli {

// `quorvane`'s path: this program's own, or where the window program's installation keeps it.
// The settings file is named after it, whichever of the two reads it.
std::string MainProgramPath();

// Replaces this process by the window program, given the same words (argv[0] included, so the
// window keeps the name it was started by). Returns only when that fails, after saying why,
// with the exit status to give.
int StartWindowProgram(char** argv);

}  // namespace cli
