// Files replaced without ever being left damaged, the safety copies that a write in place
// leaves while it runs, and the user's messages for each failure.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nfo/message.h"

namespace storage {

// A failed ReplaceFileContents. The previous content is in the file again in every case but a
// failed write in place whose undoing failed too (restored false); copyPath then holds it.
struct ReplaceFileError {
    enum class Stage {
        Create,  // the file (or its replacement) could not be made or put in place
        Copy,    // the safety copy for a write in place could not be made; nothing was written
        Write,   // the bytes could not be written out
    };
    Stage stage;
    int errnoValue;
    nfo::Message reason;   // our own text in place of errnoValue's, when not empty
    std::string copyPath;  // Copy: the copy that could not be made; Write: the copy kept, if any
    bool restored = true;
};

// What a save does where the path itself is a symbolic link.
enum class FinalLink {
    Follow,   // the file the link leads to is replaced, as the kernel follows it for this user
    Replace,  // the link itself is replaced by the file
};

// Writes the bytes to a new file beside the target, flushes it, and renames it over the target.
// The target is found by the kernel: symbolic links (also one that leads to a missing file) and
// ".." are followed as the system follows them for this user, so a link the system refuses to
// follow, or a loop, is refused with its reason. It keeps an existing file's owner and permission
// bits. Where that cannot be done, or would break the file (a folder we may not write, further hard
// links, an owner or group we cannot give the new file), the file is written in place instead,
// after a safety copy in SafetyCopyFolder() that is removed again once the file is whole: after a
// good write, or after the old content was put back. A file without write permission counts as
// read-only. Leftovers of earlier, killed saves of the same file that no running save holds are
// removed first, and its safety copies once the save is done. Throws ReplaceFileError.
void ReplaceFileContents(const std::string& path, std::string_view bytes,
                         FinalLink finalLink = FinalLink::Follow);

// ReplaceFileContents, its failures told to the user as nfo::Error: "Cannot create file ...",
// or "Stream write error (REASON)" with where the previous content is kept. The previous file
// survives any failure.
void SaveBytes(const std::string& path, std::string_view bytes,
               FinalLink finalLink = FinalLink::Follow);

// Creates an empty file unless one exists; throws nfo::Error "Cannot create file ...".
void EnsureFileExists(const std::string& path);

// "$XDG_CACHE_HOME/quorvane/backup", or "~/.cache/quorvane/backup".
std::string SafetyCopyFolder();

// A copy of a file's previous content left behind by a save in place that did not finish.
struct SafetyCopy {
    std::string copyPath;     // the previous content, byte for byte
    std::string targetPath;   // the full path of the file it was taken from
    std::int64_t madeAt = 0;  // when the copy was made: seconds since 1970-01-01 UTC

    bool operator==(const SafetyCopy&) const = default;
};

// The newest safety copy left for the file at path (symbolic links followed) that no running
// save holds, while the file is not whole: it holds neither what the copy holds nor what the
// save that made the copy wrote. Copies of a whole file, and of saves killed before the file
// was touched, are removed.
std::optional<SafetyCopy> FindSafetyCopy(const std::string& path);
// Puts the copy's content back into its file, as a save would but using this copy as its
// safety copy, then removes the file's copies. Throws ReplaceFileError; the copy is then kept,
// and a restore that did not finish leaves it to be found again.
void RestoreSafetyCopy(const SafetyCopy& copy);
// RestoreSafetyCopy, failures told as nfo::Error as for SaveBytes of the copy's file.
void RestoreFileFromCopy(const SafetyCopy& copy);
// Removes the copy.
void DiscardSafetyCopy(const SafetyCopy& copy);

}  // namespace storage
