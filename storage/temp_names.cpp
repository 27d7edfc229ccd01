// The names of temporary files and safety copies, and the copies' records.
#include "storage/temp_names.h"

#include <filesystem>
#include <random>
#include <vector>

#include "storage/paths.h"

namespace storage::names {

namespace {

namespace fs = std::filesystem;

// Makers and checkers of names share these pieces, so a changed width or suffix stops names
// already on disk from being recognised.
constexpr std::string_view kTempPrefix = ".quorvane-";
constexpr std::string_view kTempSuffix = ".tmp";
constexpr std::string_view kRecordSuffix = ".path";
constexpr std::size_t kTempHashDigits = 8;
constexpr std::size_t kCopyHashDigits = 16;
constexpr std::size_t kRandomDigits = 8;
// The target's name in a copy's name is only for the user's eye; the record has the full path.
constexpr std::size_t kMaxNameInCopy = 100;

// 64-bit FNV-1a. Its results go into file names and records that a later run compares, so the
// function must keep giving the same values. The cast makes bytes from 0x80 up hash alike whether
// char is signed or not.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

// Fills from the right, so the width is fixed: short values get leading zeros and high digits that
// don't fit are dropped. Hex(0x1a2, 2) gives "a2".
std::string Hex(std::uint64_t value, std::size_t digits) {
    std::string text(digits, '0');
    for (std::size_t i = digits; i-- > 0; value >>= 4) {
        text[i] = "0123456789abcdef"[value & 0xF];
    }
    return text;
}

// Straight from the system each time, so that forked processes never pick the same names.
std::string RandomHex() {
    std::random_device random;
    return Hex(random(), kRandomDigits);
}

// Lower case only, as Hex writes it. Empty text passes, so callers check the length themselves.
bool IsHex(std::string_view text) {
    return text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool ParseDecimal(std::string_view digits, std::uintmax_t& value) {
    // Nineteen digits at most: 9999999999999999999 still fits in 64 bits, so the loop below can't
    // overflow.
    if (digits.empty() || digits.size() > 19 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return false;
    }
    value = 0;
    for (char c : digits) {
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return true;
}

bool ParseHex(std::string_view digits, std::uint64_t& value) {
    if (digits.size() != kCopyHashDigits || !IsHex(digits)) {
        return false;
    }
    value = 0;
    for (char c : digits) {
        value = value * 16 + static_cast<unsigned>(c <= '9' ? c - '0' : c - 'a' + 10);
    }
    return true;
}

std::string CopyStem(const std::string& target) {
    return Hex(Fnv1a(target), kCopyHashDigits) + "-";
}

}  // namespace

std::string TempPrefix(const std::string& fileName) {
    return std::string(kTempPrefix) + Hex(Fnv1a(fileName), kTempHashDigits) + "-";
}

std::string TempName(const std::string& prefix) {
    return prefix + RandomHex() + std::string(kTempSuffix);
}

// The length is compared first, so the substr below covers exactly the random digits.
bool IsTempName(std::string_view name, std::string_view prefix) {
    return name.size() == prefix.size() + kRandomDigits + kTempSuffix.size() &&
           name.starts_with(prefix) && name.ends_with(kTempSuffix) &&
           IsHex(name.substr(prefix.size(), kRandomDigits));
}

std::string CopyName(const std::string& target) {
    std::string name = TextOf(PathOf(target).filename());
    if (name.size() > kMaxNameInCopy) {
        // Cut between characters, so that the name stays UTF-8 for Windows.
        std::size_t size = kMaxNameInCopy;
        // name[size] is the first byte to be cut off. While it is a continuation byte (10xxxxxx),
        // the cut would split a character. With a two-byte character at 99 and 100, size drops to
        // 99 and the whole character goes.
        while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80) {
            --size;
        }
        name.resize(size);
    }
    return CopyStem(target) + RandomHex() + "-" + name;
}

// The readable name at the end is not compared, since CopyName may have shortened it. A match
// rests on the hash of the target; RecordDescribes compares the full path.
bool IsCopyOf(std::string_view name, const std::string& target) {
    const std::string stemPrefix = CopyStem(target);
    const std::size_t stemSize = stemPrefix.size() + kRandomDigits;
    return name.size() > stemSize && name[stemSize] == '-' && name.starts_with(stemPrefix) &&
           IsHex(name.substr(stemPrefix.size(), kRandomDigits));
}

// Keeps the first 25 characters of the copy's name (hash, dash, random digits) and puts the record
// in the same folder, so each can be told from the other's stem.
std::string RecordPathOf(const std::string& copyPath) {
    const fs::path copy = PathOf(copyPath);
    const std::string name = TextOf(copy.filename());
    return TextOf(copy.parent_path() / PathOf(name.substr(0, kCopyHashDigits + 1 + kRandomDigits) +
                                              std::string(kRecordSuffix)));
}

ContentMark MarkOf(std::string_view bytes) {
    return {bytes.size(), Fnv1a(bytes)};
}

// Target, NUL, size, then optionally the copy's hash and the written size and hash, and a newline.
// A path can't contain NUL, so spaces and newlines in it do no harm. The last three fields are
// written together or not at all.
std::string RecordText(const CopyRecord& record) {
    std::string text = record.target + '\0' + std::to_string(record.size);
    if (record.hash && record.written) {
        text += ' ' + Hex(*record.hash, kCopyHashDigits) + ' ' +
                std::to_string(record.written->size) + ' ' +
                Hex(record.written->hash, kCopyHashDigits);
    }
    return text + "\n";
}

std::optional<CopyRecord> ParseRecord(std::string_view text) {
    const std::size_t nul = text.find('\0');
    // The closing newline is written last, so a record cut short before it is refused.
    if (nul == std::string_view::npos || nul == 0 || !text.ends_with('\n')) {
        return std::nullopt;
    }
    std::vector<std::string_view> fields;
    // Leaves out the NUL and the newline: for "/a", NUL, "12", newline, that is 6 - 2 - 2 = 2
    // characters, "12".
    std::string_view rest = text.substr(nul + 1, text.size() - nul - 2);
    for (;;) {
        const std::size_t space = rest.find(' ');
        fields.push_back(rest.substr(0, space));
        if (space == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(space + 1);
    }
    // One field is a record with a size alone, four is one with hashes too.
    if (fields.size() != 1 && fields.size() != 4) {
        return std::nullopt;
    }
    CopyRecord record{std::string(text.substr(0, nul)), 0, std::nullopt, std::nullopt};
    std::uintmax_t writtenSize = 0;
    std::uint64_t hash = 0;
    std::uint64_t writtenHash = 0;
    if (!ParseDecimal(fields[0], record.size) ||
        (fields.size() == 4 &&
         (!ParseHex(fields[1], hash) || !ParseDecimal(fields[2], writtenSize) ||
          !ParseHex(fields[3], writtenHash)))) {
        return std::nullopt;
    }
    if (fields.size() == 4) {
        record.hash = hash;
        record.written = ContentMark{writtenSize, writtenHash};
    }
    return record;
}

// A record without a hash is matched by target and size alone.
bool RecordDescribes(const CopyRecord& record, const std::string& target,
                     std::string_view content) {
    return record.target == target && record.size == content.size() &&
           (!record.hash || *record.hash == MarkOf(content).hash);
}

// Whole means either the old content or all of the new. Without a written mark, only the old
// content counts.
bool FileIsWhole(const CopyRecord& record, const ContentMark& copied, const ContentMark& now) {
    return now == copied || (record.written && now == *record.written);
}

}  // namespace storage::names
