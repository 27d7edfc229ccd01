// The names of temporary files and safety copies, and the record kept beside each copy: the
// same on every system, so that each system's file code finds what the other left.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace storage::names {

// ".quorvane-HHHHHHHH-": the same for every save of one file name, and short for any of them.
std::string TempPrefix(const std::string& fileName);
// PREFIX, random hex digits, ".tmp".
std::string TempName(const std::string& prefix);
// Whether a name in the target's folder is one TempName gives for the prefix.
bool IsTempName(std::string_view name, std::string_view prefix);

// "HASH-RANDOM-NAME" for a copy of target, the name cut short: only for the user's eye.
std::string CopyName(const std::string& target);
// Whether a name in the safety-copy folder is a copy of target (not its record).
bool IsCopyOf(std::string_view name, const std::string& target);
// "HASH-RANDOM.path" for the copy "HASH-RANDOM-NAME" (a full path stays a full path).
std::string RecordPathOf(const std::string& copyPath);

// A file's content told apart by its size and a hash of its bytes (FNV-1a, 64 bits): enough to
// see whether a file still holds what a save left, not a protection against anyone.
struct ContentMark {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const ContentMark&) const = default;
};
ContentMark MarkOf(std::string_view bytes);

// A record holds the target's full path, a NUL, then the marks of the copy's content (what the
// file held before) and of the content the save writes, and a newline. It is written after the
// copy is on disk and before the target is touched, so a copy without a whole record is one
// whose save never wrote anything and may go; a file that holds either content is whole, and
// its copy is no longer needed. Records of older versions hold only the copy's size.
struct CopyRecord {
    std::string target;
    std::uintmax_t size = 0;
    std::optional<std::uint64_t> hash;  // of the copy's content
    std::optional<ContentMark> written;
};
std::string RecordText(const CopyRecord& record);
std::optional<CopyRecord> ParseRecord(std::string_view text);

// Whether content is the copy the record describes, taken from target: a restore puts back
// nothing else.
bool RecordDescribes(const CopyRecord& record, const std::string& target, std::string_view content);
// Whether the file is whole again, now holding (mark now) what it held before the save (the
// copy's mark) or all that the save wrote; its copy is then no longer needed.
bool FileIsWhole(const CopyRecord& record, const ContentMark& copied, const ContentMark& now);

}  // namespace storage::names
