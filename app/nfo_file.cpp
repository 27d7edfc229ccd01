// NFO files on disk. A save never truncates the user's file before the new text is safe; a
// load reads the whole file before it touches the names.
#include "app/nfo_file.h"

#include "nfo/nfo_writer.h"
#include "storage/read_file.h"
#include "storage/replace_file.h"

namespace app {

nfo::NfoText SaveNfoFile(const std::string& path, const nfo::NameSet& names) {
    nfo::NfoText text = nfo::BuildNfoText(names);
    storage::SaveBytes(path, text.view());
    return text;
}

void LoadNfoFile(const std::string& path, nfo::NameSet& names, nfo::ReadReport* report) {
    if (report) {
        *report = {};  // linesReached false until the file has been read
    }
    storage::FileBytes bytes;
    storage::ReadRegularFile(path, bytes);
    nfo::LoadNfoText(bytes.view(), names, report);
}

}  // namespace app
