// Arbitrary bytes into the line splitter and the reader; a text read whole, saved in place with
// and without edits, must read back to the names saved; and, read as a name set, the writer's
// output must read back to the same set.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "nfo/error.h"
#include "nfo/in_place_save.h"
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
    // Reading the text directly and through its list of lines must agree: names, message and
    // the lines not kept.
    nfo::NameSet parsed;
    nfo::ReadReport report;
    std::string message;
    try {
        nfo::ParseNfoText(bytes, parsed, &report);
    } catch (const nfo::Error& e) {
        message = e.what();  // a message for the user; anything else escaping is a finding
    }
    nfo::NameSet parsedFromLines;
    nfo::ReadReport linesReport;
    std::string linesMessage;
    try {
        nfo::ParseNfoLines(nfo::SplitLines(bytes), parsedFromLines, &linesReport);
    } catch (const nfo::Error& e) {
        linesMessage = e.what();
    }
    if (!(parsed == parsedFromLines) || message != linesMessage ||
        report.linesNotKept != linesReport.linesNotKept) {
        std::abort();
    }

    if (message.empty()) {
        nfo::NameSet edited = parsed;
        edited.setName(nfo::VehicleClass::Trains, 0, "Fz");
        edited.setName(nfo::VehicleClass::Ships, 10, "");
        edited.setName(nfo::VehicleClass::Planes, static_cast<int>(size % 41), "P");
        edited.setDescription(edited.description() + "d");
        for (const nfo::NameSet* now : {&parsed, &edited}) {
            const std::optional<nfo::InPlaceSave> saved = nfo::SaveNfoInPlace(bytes, *now);
            if (!saved) {
                continue;
            }
            nfo::NameSet back;
            nfo::LoadNfoText(saved->text, back);  // an error escaping is a finding
            nfo::NameSet expected = *now;
            if (saved->text != bytes) {
                expected.setFileId((expected.fileId() + "0000").substr(0, 4));
                back.setFileId((back.fileId() + "0000").substr(0, 4));
            }
            if (!(back == expected)) {
                std::abort();
            }
        }
    }

    nfo::NameSet written = NameSetFromBytes(data, size);
    const nfo::NfoText file = nfo::BuildNfoText(written);
    nfo::NameSet read;
    nfo::ReadReport readReport;
    nfo::ParseNfoText(file.view(), read, &readReport);
    written.setFileId((written.fileId() + "0000").substr(0, 4));
    if (!(read == written) || readReport.linesNotKept != 0) {
        std::abort();
    }
    return 0;
}
