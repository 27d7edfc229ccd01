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

// A record holds the target's full path, a NUL, the copy's size and a newline. It is written
// after the copy is on disk and before the target is touched, so a copy without a whole
// record is one whose save never wrote anything and may go.
struct CopyRecord {
    std::string target;
    std::uintmax_t size = 0;
};
std::string RecordText(const CopyRecord& record);
std::optional<CopyRecord> ParseRecord(std::string_view text);

}  // namespace storage::names
