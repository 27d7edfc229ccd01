// File I/O for NFO files: atomic replace on save, silent skip of unreadable files on load.
#pragma once

#include <string>

#include "nfo/name_set.h"
#include "nfo/nfo_writer.h"

namespace nfo {

// "Cannot create file "FULLPATH". REASON" for an errno value.
std::string CannotCreateFileMessage(const std::string& path, int errnoValue);
// Relative paths made absolute against the current folder; empty stays empty.
std::string FullPath(const std::string& path);

// Each line followed by CR LF. The previous file survives any failure.
void SaveLines(const std::string& path, const NfoLines& lines);
void SaveNfoFile(const std::string& path, const NameSet& names);

// Clears the names, then reads and parses; a file that cannot be opened is passed over.
void LoadNfoFile(const std::string& path, NameSet& names);

// Creates an empty file unless one exists; throws the "Cannot create file" error.
void EnsureFileExists(const std::string& path);

}  // namespace nfo
