// Arbitrary bytes into the line splitter and the reader; and, read as a name set, the
// writer's output must read back to the same set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "nfo/error.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"

namespace {

// The first bytes pick a header, the rest become names: a set the writer can write.
nfo::NameSet NameSetFromBytes(const std::uint8_t* data, std::size_t size) {
    nfo::NameSet names;
    std::string text(reinterpret_cast<const char*>(data), size);
    // Texts never hold NUL; the splitter stops there.
    for (char& c : text) {
        if (c == '\0') {
            c = '\x01';
        }
    }
    names.setClimate(static_cast<nfo::Climate>(size % 3));
    names.setFileId(text.substr(0, std::min<std::size_t>(size % 5, text.size())));
    std::size_t pos = 0;
    int slot = 0;
    while (pos < text.size() && slot < 256) {
        std::size_t len =
            std::min<std::size_t>(static_cast<unsigned char>(text[pos]) % 24, text.size() - pos);
        std::string piece = text.substr(pos, len);
        pos += len + 1;
        int cls = slot % 4;
        int index = (slot * 7) % nfo::NameSet::tableSize(static_cast<nfo::VehicleClass>(cls));
        if (slot == 0) {
            names.setDescription(piece);
        } else if (slot == 1) {
            names.setCopyright(piece);
        } else {
            names.setName(static_cast<nfo::VehicleClass>(cls), index, piece);
        }
        ++slot;
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    nfo::NameSet parsed;
    try {
        nfo::ParseNfoLines(nfo::SplitLines(bytes), parsed);
    } catch (const nfo::Error&) {
        // a message for the user; anything else escaping is a finding
    }

    nfo::NameSet written = NameSetFromBytes(data, size);
    std::string file;
    for (const std::string& line : nfo::BuildNfoLines(written)) {
        file += line + "\r\n";
    }
    nfo::NameSet read;
    nfo::ReadReport report;
    nfo::ParseNfoLines(nfo::SplitLines(file), read, &report);
    written.setFileId((written.fileId() + "0000").substr(0, 4));
    if (!(read == written) || report.linesNotKept != 0) {
        std::abort();
    }
    return 0;
}
