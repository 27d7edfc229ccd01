// The one holder of an open file of the system, closed when the holder goes.
#pragma once

#include <cstdint>
#include <utility>

namespace storage {

// A POSIX descriptor or a Windows HANDLE, held as a number; -1 (INVALID_HANDLE_VALUE on
// Windows) holds none.
class FileHandle {
  public:
    using Native = std::intptr_t;
    static constexpr Native kNone = -1;

    explicit FileHandle(Native handle = kNone) : handle_(handle) {}
    FileHandle(FileHandle&& other) noexcept : handle_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { reset(); }

    Native get() const { return handle_; }
    explicit operator bool() const { return handle_ != kNone; }
    Native release() { return std::exchange(handle_, kNone); }
    // Closes the file held, if any, and holds the one given.
    void reset(Native handle = kNone);

  private:
    Native handle_;
};

}  // namespace storage
