// File I/O for NFO files: atomic replace on save, silent skip of unreadable files on load.
#pragma once

#include <string>
#include <string_view>

#include "nfo/name_set.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"

namespace nfo {

// "Cannot create file "FULLPATH". REASON" for an errno value.
std::string CannotCreateFileMessage(const std::string& path, int errnoValue);
// Relative paths made absolute against the current folder; empty stays empty.
std::string FullPath(const std::string& path);

// A failed ReplaceFileContents: Create when the file could not be made or put in place,
// Write when its bytes could not be written out. The previous file is untouched either way.
struct ReplaceFileError {
    enum class Stage { Create, Write };
    Stage stage;
    int errnoValue;
};

// Writes the bytes to a new file beside the target (symbolic links followed), flushes it, and
// renames it over the target, keeping an existing file's permission bits. An existing file
// without write permission counts as read-only. Throws ReplaceFileError.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// Each line followed by CR LF. The previous file survives any failure.
void SaveLines(const std::string& path, const NfoLines& lines);
void SaveNfoFile(const std::string& path, const NameSet& names);

// The whole file; false when it cannot be opened or read.
bool ReadFileBytes(const std::string& path, std::string& bytes);

// Clears the names, then reads and parses; a file that cannot be opened is passed over.
// The report, when given, says what the read left out, also when it throws.
void LoadNfoFile(const std::string& path, NameSet& names, ReadReport* report = nullptr);

// Creates an empty file unless one exists; throws the "Cannot create file" error.
void EnsureFileExists(const std::string& path);

}  // namespace nfo
