// Whole files read without ever blocking, and files replaced without ever being left damaged.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace nfo {

// Relative paths made absolute against the current folder; empty stays empty.
std::string FullPath(const std::string& path);

// The system's reason for an errno value, without a final ".", to follow a sentence of ours.
std::string SystemReason(int errnoValue);

// "Cannot create file "FULLPATH". REASON" for an errno value.
std::string CannotCreateFileMessage(const std::string& path, int errnoValue);
// "Cannot open file "FULLPATH". REASON" for an errno value.
std::string CannotOpenFileMessage(const std::string& path, int errnoValue);

// The whole file. Only a regular file is read (symbolic links followed): a folder, pipe, device
// or socket is refused before anything is read, and nothing waits. Throws nfo::Error
// "Cannot open file "FULLPATH". REASON", also for a file too large to hold in memory.
std::string ReadRegularFile(const std::string& path);

// The file opened for reading as ReadRegularFile opens it, for reading a piece at a time; the
// caller closes the descriptor. Throws nfo::Error "Cannot open file "FULLPATH". REASON".
int OpenRegularFile(const std::string& path);

// The same without a message: false, with bytes empty, for anything ReadRegularFile refuses.
bool ReadFileBytes(const std::string& path, std::string& bytes);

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

// A failed ReplaceFileContents. The previous content is in the file again in every case but a
// failed write in place whose undoing failed too (restored false); keptCopy then holds it.
struct ReplaceFileError {
    enum class Stage {
        Create,  // the file (or its replacement) could not be made or put in place
        Copy,    // the safety copy for a write in place could not be made; nothing was written
        Write,   // the bytes could not be written out
    };
    Stage stage;
    int errnoValue;
    std::string reason;    // our own text in place of errnoValue's, when not empty
    std::string copyPath;  // Copy: the copy that could not be made; Write: the copy kept, if any
    bool restored = true;
};

// Writes the bytes to a new file beside the target (symbolic links followed), flushes it, and
// renames it over the target, keeping an existing file's owner and permission bits. Where that
// cannot be done, or would break the file (a folder we may not write, further hard links, an
// owner or group we cannot give the new file), the file is written in place instead, after a
// safety copy in SafetyCopyFolder() that is removed again after a good write. A file without
// write permission counts as read-only. Leftovers of earlier, killed saves of the same file
// that no running save holds are removed first. Throws ReplaceFileError.
void ReplaceFileContents(const std::string& path, std::string_view bytes);

// "$XDG_CACHE_HOME/quorvane/backup", or "~/.cache/quorvane/backup".
std::string SafetyCopyFolder();

// A copy of a file's previous content left behind by a save in place that did not finish.
struct SafetyCopy {
    std::string copyPath;    // the previous content, byte for byte
    std::string targetPath;  // the full path of the file it was taken from

    bool operator==(const SafetyCopy&) const = default;
};

// The newest safety copy left for the file at path (symbolic links followed) that no running
// save holds. Copies of saves that were killed before the file was touched are removed.
std::optional<SafetyCopy> FindSafetyCopy(const std::string& path);
// Puts the copy's content back into its file, as a save would, then removes the copy.
// Throws ReplaceFileError; the copy is then kept.
void RestoreSafetyCopy(const SafetyCopy& copy);
// Removes the copy.
void DiscardSafetyCopy(const SafetyCopy& copy);

}  // namespace nfo
