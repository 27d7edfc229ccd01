// What each system's file unit (posix_file.cpp, windows_file.cpp) gives the code they share.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/paths.h"
#include "storage/read_file.h"

namespace storage::detail {

// Why a file could not be used: the system's error, or our own words where they say more.
struct Problem {
    int errnoValue = 0;
    nfo::Message reason;

    nfo::Message Text() const {
        return reason.empty() ? nfo::Message(SystemReason(errnoValue)) : reason;
    }
};

// A file too large to hold in memory.
inline Problem TooLarge(std::uintmax_t size) {
    return {ENOMEM,
            nfo::Message(QV_TEXT("storage", "It holds %1 bytes, too many to load into memory"),
                         {std::to_string(size)})};
}

// Room for a file's bytes, about to be read over: a FileBytes is not cleared first.
inline void ResizeForOverwrite(std::string& bytes, std::size_t size) {
    bytes.resize(size);
}
inline void ResizeForOverwrite(FileBytes& bytes, std::size_t size) {
    bytes.resizeForOverwrite(size);
}

// The whole regular file, or false with the problem; bytes are then empty.
bool ReadRegular(const std::string& path, std::string& bytes, Problem& problem);
bool ReadRegular(const std::string& path, FileBytes& bytes, Problem& problem);

}  // namespace storage::detail
