// The GRFCodec command for an NFO file, and its start in a console that stays open.
#pragma once

#include <string>
#include <string_view>

namespace grfbuild {

// How the system's paths are written.
struct PathRules {
    // Any of these ends the folder part of a path.
    std::string_view separators;
    // False where no file name can hold a double quote, so every one in a typed path is quoting.
    bool namesMayHoldQuotes;
};

inline constexpr PathRules kWindowsPathRules{"\\:", false};
inline constexpr PathRules kPosixPathRules{"/", true};
#ifdef _WIN32
inline constexpr PathRules kNativePathRules = kWindowsPathRules;
#else
inline constexpr PathRules kNativePathRules = kPosixPathRules;
#endif

struct GrfCommand {
    std::string grfFileName;  // "names.grf" for "...names.nfo"
    std::string nfoFolder;    // up to and including the last separator; empty when there is none
    std::string parameters;   // for "cmd.exe": /k ""CODEC" -e "NAME.grf" ."
    std::string codecPath;    // the GRFCodec path without the quotes typed around it
    // The GRF file name as GRFCodec gets it: one that begins with "-" after "./" (".\" on
    // Windows), so that it is not taken for an option; any other exactly as grfFileName.
    std::string grfArgument;
};

// The GRFCodec path as typed, without the double quotes put around it.
std::string RemoveTypedQuotes(std::string_view codecPath,
                              const PathRules& rules = kNativePathRules);

// Pure: names, folder and the interpreter's parameter text.
GrfCommand BuildGrfCommand(std::string_view nfoPath, std::string_view codecPath,
                           const PathRules& rules = kNativePathRules);

// Throws nfo::Error naming the first path of the command that holds a "%": cmd.exe reads
// %NAME% as a variable on its /k line even inside double quotes, and nothing written there
// keeps it from doing so, so such a command would run on another path. Windows only needs it.
void RefuseConsoleVariables(const GrfCommand& command);

// Ensures the empty GRF file beside the NFO file and starts GRFCodec with -e, the GRF file name
// and "." in a console that stays open, working in the NFO folder (the program's own current
// folder stays as it is); returns at once.
// Throws nfo::Error when the GRF file cannot be made (then nothing is started), when no
// console program can be started, or (Windows) when a path holds a "%" (RefuseConsoleVariables;
// then nothing is made or started).
void LaunchGrfBuild(const std::string& nfoPath, const std::string& codecPath);

}  // namespace grfbuild
