// Reading the game's language files: a fixed header, then each tab's strings, each after its
// length.
#include "game/language_file.h"

#include <algorithm>
#include <array>

#include "game/vehicle_info.h"
#include "nfo/error.h"

namespace game {
namespace {

// The header, as the game's own language files lay it out (OpenTTD 13):
//   "LANG" <version:4> <name:32> <own name:32> <iso code:16> <strings per tab:2 x 32>
//   <separators:3 x 8> <missing:2> <plural form> <text direction> <windows language:2>
//   <grf language> <genders> <cases> <pad> <gender names:8 x 16> <case names:16 x 16>
// then, tab after tab, each string as <length> <bytes>, the length in one byte below C0, else
// in two: C0 + high six bits, low byte.
constexpr std::size_t kNameAt = 8;
constexpr std::size_t kOwnNameAt = 40;
constexpr std::size_t kIsoCodeAt = 72;
constexpr std::size_t kTabCountsAt = 88;
constexpr std::size_t kTabs = 32;
constexpr std::size_t kGrfLanguageAt = 0xB6;
constexpr std::size_t kHeaderSize = 0x23C;
constexpr StringNumber kTabBits = 11;

// The game writes a gender as U+E037 and its number before a name.
constexpr std::string_view kGenderMark = "\xEE\x80\xB7";
// And U+E03A before the forms of a string for the grammatical cases.
constexpr std::string_view kCasesMark = "\xEE\x80\xBA";

nfo::Message Cut() {
    return nfo::Message(QV_TEXT("game", "The language file ends in the middle of its strings."));
}

std::string Field(std::string_view bytes, std::size_t at, std::size_t size) {
    const std::string_view field = bytes.substr(at, size);
    return std::string(field.substr(0, field.find('\0')));
}

}  // namespace

LanguageFile::LanguageFile(std::string_view bytes) {
    if (bytes.size() < kHeaderSize || bytes.substr(0, 4) != "LANG") {
        throw nfo::Error(
            nfo::Message(QV_TEXT("game", "It is not one of the game's language files.")));
    }
    englishName_ = Field(bytes, kNameAt, 32);
    ownName_ = Field(bytes, kOwnNameAt, 32);
    isoCode_ = Field(bytes, kIsoCodeAt, 16);
    grfLanguage_ = static_cast<nfo::LanguageId>(bytes[kGrfLanguageAt]);
    std::size_t at = kHeaderSize;
    auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    tabs_.resize(kTabs);
    for (std::size_t tab = 0; tab < kTabs; ++tab) {
        const std::size_t count = byteAt(kTabCountsAt + 2 * tab) |
                                  static_cast<std::size_t>(byteAt(kTabCountsAt + 2 * tab + 1)) << 8;
        tabs_[tab].reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (at >= bytes.size()) {
                throw nfo::Error(Cut());
            }
            std::size_t length = byteAt(at++);
            if (length >= 0xC0) {
                if (at >= bytes.size()) {
                    throw nfo::Error(Cut());
                }
                length = (length & 0x3F) << 8 | byteAt(at++);
            }
            if (length > bytes.size() - at) {
                throw nfo::Error(Cut());
            }
            tabs_[tab].emplace_back(bytes.substr(at, length));
            at += length;
        }
        count_ += count;
    }
}

std::string LanguageFile::text(StringNumber number) const {
    const std::size_t tab = number >> kTabBits;
    const std::size_t index = number & ((1u << kTabBits) - 1);
    if (tab >= tabs_.size() || index >= tabs_[tab].size()) {
        return {};
    }
    std::string_view text = tabs_[tab][index];
    if (text.starts_with(kGenderMark) && text.size() > kGenderMark.size()) {
        text.remove_prefix(kGenderMark.size() + 1);
    }
    // A string with forms for grammatical cases: <mark> <count>, each form as <case> <length:2,
    // high byte first> <text, NUL-ended>, then the form for no case, which is the one shown.
    if (text.starts_with(kCasesMark) && text.size() > kCasesMark.size()) {
        std::size_t at = kCasesMark.size();
        const auto count = static_cast<unsigned char>(text[at++]);
        for (unsigned i = 0; i < count; ++i) {
            if (at + 3 > text.size()) {
                at = text.size();  // cut short: no form for no case
                break;
            }
            const std::size_t length =
                static_cast<std::size_t>(static_cast<unsigned char>(text[at + 1]) << 8 |
                                         static_cast<unsigned char>(text[at + 2]));
            at = std::min(text.size(), at + 3 + length);
        }
        text.remove_prefix(std::min(at, text.size()));
    }
    return std::string(text);
}

namespace {

// The text without the game's codes before it, each three bytes of UTF-8 from U+E000 to U+E0FF.
std::string_view WithoutLeadingCodes(std::string_view text) {
    while (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEE &&
           (static_cast<unsigned char>(text[1]) == 0x80 ||
            static_cast<unsigned char>(text[1]) == 0x81 ||
            static_cast<unsigned char>(text[1]) == 0x82 ||
            static_cast<unsigned char>(text[1]) == 0x83)) {
        text.remove_prefix(3);
    }
    return text;
}

}  // namespace

std::optional<StringNumber> LanguageFile::findLabel(std::string_view text) const {
    std::optional<StringNumber> found;
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
        for (std::size_t index = 0; index < tabs_[tab].size(); ++index) {
            if (WithoutLeadingCodes(tabs_[tab][index]) == text) {
                found = static_cast<StringNumber>(tab << kTabBits | index);
            }
        }
    }
    return found;
}

std::optional<StringNumber> LanguageFile::find(std::string_view text) const {
    for (std::size_t tab = 0; tab < tabs_.size(); ++tab) {
        for (std::size_t index = 0; index < tabs_[tab].size(); ++index) {
            if (tabs_[tab][index] == text) {
                return static_cast<StringNumber>(tab << kTabBits | index);
            }
        }
    }
    return std::nullopt;
}

GameWords::GameWords(std::optional<LanguageFile> english, std::optional<LanguageFile> language)
    : english_(std::move(english)), language_(std::move(language)) {
    if (!english_) {
        return;
    }
    const std::optional<StringNumber> first =
        english_->find(OriginalVehicle(nfo::VehicleClass::Trains, 0).name);
    if (!first) {
        return;
    }
    StringNumber number = *first;
    for (nfo::VehicleClass cls : nfo::kAllClasses) {
        for (int index = 0; index < nfo::NameSet::tableSize(cls); ++index) {
            if (english_->text(number++) != OriginalVehicle(cls, index).name) {
                return;
            }
        }
    }
    firstVehicle_ = first;
}

std::string GameWords::vehicleName(nfo::VehicleClass cls, int index) const {
    if (firstVehicle_ && language_ && index >= 0 && index < nfo::NameSet::tableSize(cls)) {
        StringNumber number = *firstVehicle_ + static_cast<StringNumber>(index);
        for (nfo::VehicleClass before : nfo::kAllClasses) {
            if (before == cls) {
                break;
            }
            number += static_cast<StringNumber>(nfo::NameSet::tableSize(before));
        }
        if (std::string text = language_->text(number); !text.empty()) {
            return text;
        }
    }
    return OriginalVehicle(cls, index).name;
}

std::string GameWords::translate(std::string_view englishText) const {
    if (english_ && language_) {
        if (const std::optional<StringNumber> number = english_->find(englishText)) {
            if (std::string text = language_->text(*number); !text.empty()) {
                return text;
            }
        }
    }
    return std::string(englishText);
}

std::string GameWords::translateLabel(std::string_view englishText) const {
    if (english_ && language_) {
        if (const std::optional<StringNumber> number = english_->findLabel(englishText)) {
            const std::string text = language_->text(*number);
            if (const std::string_view label = WithoutLeadingCodes(text); !label.empty()) {
                return std::string(label);
            }
        }
    }
    return std::string(englishText);
}

}  // namespace game
