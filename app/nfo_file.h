// NFO files on disk: the document's bytes (nfo) written and read by storage.
#pragma once

#include <string>

#include "nfo/name_set.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"

namespace app {

// The names as NFO text, by storage::SaveBytes: the previous file survives any failure. Gives
// the text written.
nfo::NfoText SaveNfoFile(const std::string& path, const nfo::NameSet& names);

// Reads the whole file (storage::ReadRegularFile), then nfo::LoadNfoText. A file that cannot
// be read throws "Cannot open file ..." before the names are touched (the report then has
// linesReached false).
void LoadNfoFile(const std::string& path, nfo::NameSet& names, nfo::ReadReport* report = nullptr);

}  // namespace app
