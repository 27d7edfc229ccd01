// Whole files read without ever blocking: only a regular file is read.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "nfo/message.h"

namespace storage {

// The whole file. Only a regular file is read (symbolic links followed): a folder, pipe, device
// or socket is refused before anything is read, and nothing waits. Throws nfo::Error
// "Cannot open file "FULLPATH". REASON", also for a file too large to hold in memory.
std::string ReadRegularFile(const std::string& path);

// The same without a message: false, with bytes empty, for anything ReadRegularFile refuses.
bool ReadFileBytes(const std::string& path, std::string& bytes);
// The same, with the system's reason (or ours, such as "It is a named pipe, not a regular
// file") in reason when it gives false.
bool ReadFileBytes(const std::string& path, std::string& bytes, nfo::Message& reason);

// A whole file's bytes in one buffer, which is not cleared before the file is read into it: a
// file of 100 MB is not written over with zeros first.
class FileBytes {
  public:
    std::string_view view() const { return {data_.get(), size_}; }
    char* data() { return data_.get(); }
    std::size_t size() const { return size_; }
    void clear() { size_ = 0; }
    // Bytes past the old size are left as they are, to be read into.
    void resizeForOverwrite(std::size_t size);
    void append(const char* bytes, std::size_t count);

  private:
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// ReadRegularFile into FileBytes, for files that may be large.
void ReadRegularFile(const std::string& path, FileBytes& bytes);

}  // namespace storage
