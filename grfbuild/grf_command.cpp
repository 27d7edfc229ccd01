// Composing the GRFCodec command from the NFO path and the GRFCodec path.
#include "grfbuild/grf_build.h"

#include <algorithm>

#include "nfo/error.h"

namespace grfbuild {

std::string RemoveTypedQuotes(std::string_view codecPath, const PathRules& rules) {
    std::string path(codecPath);
    if (!rules.namesMayHoldQuotes) {
        std::erase(path, '"');
    } else if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        // Only a pair around the whole path is quoting; a quote inside may be part of a name.
        path = path.substr(1, path.size() - 2);
    }
    return path;
}

GrfCommand BuildGrfCommand(std::string_view nfoPath, std::string_view codecPath,
                           const PathRules& rules) {
    GrfCommand command;
    const std::size_t cut = nfoPath.find_last_of(rules.separators);
    const std::size_t nameStart = cut == std::string_view::npos ? 0 : cut + 1;
    command.nfoFolder = std::string(nfoPath.substr(0, nameStart));

    // Only the file part counts: a dot in a folder name is not an extension.
    const std::string_view fileName = nfoPath.substr(nameStart);
    command.grfFileName = std::string(fileName.substr(0, fileName.rfind('.'))) + ".grf";

    command.grfArgument = command.grfFileName.starts_with('-')
                              ? std::string(".") + rules.separators.front() + command.grfFileName
                              : command.grfFileName;

    command.codecPath = RemoveTypedQuotes(codecPath, rules);
    // cmd.exe strips the outer pair, leaving each path quoted against spaces and operators.
    command.parameters =
        "/k \"\"" + command.codecPath + "\" -e \"" + command.grfArgument + "\" .\"";
    return command;
}

void RefuseConsoleVariables(const GrfCommand& command) {
    const std::string paths[] = {command.codecPath, command.nfoFolder, command.grfArgument};
    for (const std::string& path : paths) {
        if (path.find('%') != std::string::npos) {
            throw nfo::Error(nfo::Message(
                QV_TEXT("grfbuild",
                        "GRFCodec cannot be started on \"%1\": the console (cmd.exe) would take "
                        "the part between two \"%\" for a variable's name. Rename the file or "
                        "folder without \"%\", or leave the GRFCodec path empty to use the "
                        "built-in encoder"),
                {path}));
        }
    }
}

}  // namespace grfbuild
