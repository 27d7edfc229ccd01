// NFO files on disk: saving the lines, loading the names, the empty file for a new name.
#pragma once

#include <string>
#include <string_view>

#include "nfo/name_set.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"
#include "nfo/safe_file.h"

namespace nfo {

// The bytes as the file's whole content, by ReplaceFileContents, failures told as for an NFO
// file. The previous file survives any failure.
void SaveBytes(const std::string& path, std::string_view bytes);
// Each line followed by CR LF, by SaveBytes.
void SaveLines(const std::string& path, const NfoLines& lines);
void SaveNfoFile(const std::string& path, const NameSet& names);

// Clears the names and parses the text of an NFO file. The report, when given, says what the
// read left out, also when it throws.
void LoadNfoText(std::string_view text, NameSet& names, ReadReport* report = nullptr);
// Reads the whole file (ReadRegularFile), then LoadNfoText. A file that cannot be read throws
// "Cannot open file ..." before the names are touched (the report then has linesReached false).
void LoadNfoFile(const std::string& path, NameSet& names, ReadReport* report = nullptr);

// RestoreSafetyCopy, failures told as for a save of the copy's file.
void RestoreFileFromCopy(const SafetyCopy& copy);

// Creates an empty file unless one exists; throws the "Cannot create file" error.
void EnsureFileExists(const std::string& path);

}  // namespace nfo
