// The game's languages, as the headers of its installed language files state them, and its rule
// for the name a player sees.
#include "game/game_languages.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {
namespace {

// ID, file, own name and English name from each lang/*.lng of OpenTTD 13 (its ##grflangid,
// ##name and ##ownname).
constexpr GameLanguage kLanguages[] = {
    {0x00, "english_US", "English (US)", "English (US)"},
    {0x01, "english", "English (UK)", "English (UK)"},
    {0x02, "german", "Deutsch", "German"},
    {0x03, "french", "Français", "French"},
    {0x04, "spanish", "Español (ES)", "Spanish"},
    {0x05, "esperanto", "Esperanto", "Esperanto"},
    {0x06, "ido", "Ido", "Ido"},
    {0x07, "russian", "Русский", "Russian"},
    {0x08, "irish", "Gaeilge", "Irish"},
    {0x09, "maltese", "Malti", "Maltese"},
    {0x0A, "tamil", "தமிழ்", "Tamil"},
    {0x0B, "chuvash", "Чӑвашла", "Chuvash"},
    {0x0C, "traditional_chinese", "繁體中文", "Chinese (Traditional)"},
    {0x0D, "serbian", "Srpski", "Serbian"},
    {0x0E, "norwegian_nynorsk", "Norsk (nynorsk)", "Norwegian (Nynorsk)"},
    {0x0F, "welsh", "Cymraeg", "Welsh"},
    {0x10, "belarusian", "Беларуская", "Belarusian"},
    {0x11, "marathi", "मराठी", "Marathi"},
    {0x12, "faroese", "Føroyskt", "Faroese"},
    {0x13, "gaelic", "Gàidhlig", "Scottish Gaelic"},
    {0x14, "arabic_egypt", "Arabic (Egypt)", "Arabic (Egypt)"},
    {0x15, "czech", "Čeština", "Czech"},
    {0x16, "slovak", "Slovenčina", "Slovak"},
    {0x17, "hindi", "हिन्दी", "Hindi"},
    {0x18, "bulgarian", "Български", "Bulgarian"},
    {0x1B, "afrikaans", "Afrikaans", "Afrikaans"},
    {0x1E, "greek", "Ελληνικά", "Greek"},
    {0x1F, "dutch", "Nederlands", "Dutch"},
    {0x21, "basque", "Euskara", "Basque"},
    {0x22, "catalan", "Català", "Catalan"},
    {0x23, "luxembourgish", "Lëtzebuergesch", "Luxembourgish"},
    {0x24, "hungarian", "Magyar", "Hungarian"},
    {0x26, "macedonian", "Македонски", "Macedonian"},
    {0x27, "italian", "Italiano", "Italian"},
    {0x28, "romanian", "Română", "Romanian"},
    {0x29, "icelandic", "Íslenska", "Icelandic"},
    {0x2A, "latvian", "Latviešu", "Latvian"},
    {0x2B, "lithuanian", "Lietuvių", "Lithuanian"},
    {0x2C, "slovenian", "Slovenščina", "Slovenian"},
    {0x2D, "danish", "Dansk", "Danish"},
    {0x2E, "swedish", "Svenska", "Swedish"},
    {0x2F, "norwegian_bokmal", "Norsk (bokmål)", "Norwegian (Bokmal)"},
    {0x30, "polish", "Polski", "Polish"},
    {0x31, "galician", "Galego", "Galician"},
    {0x32, "frisian", "Frysk", "Frisian"},
    {0x33, "ukrainian", "Українська", "Ukrainian"},
    {0x34, "estonian", "Eesti keel", "Estonian"},
    {0x35, "finnish", "Suomi", "Finnish"},
    {0x36, "portuguese", "Português", "Portuguese"},
    {0x37, "brazilian_portuguese", "Português (BR)", "Portuguese (Brazilian)"},
    {0x38, "croatian", "Hrvatski", "Croatian"},
    {0x39, "japanese", "日本語", "Japanese"},
    {0x3A, "korean", "한국어", "Korean"},
    {0x3C, "malay", "Melayu", "Malay"},
    {0x3D, "english_AU", "English (AU)", "English (AU)"},
    {0x3E, "turkish", "Türkçe", "Turkish"},
    {0x42, "thai", "Thai", "Thai"},
    {0x54, "vietnamese", "Tiếng Việt", "Vietnamese"},
    {0x55, "spanish_MX", "Español (MX)", "Spanish (Mexican)"},
    {0x56, "simplified_chinese", "简体中文", "Chinese (Simplified)"},
    {0x5A, "indonesian", "Bahasa Indonesia", "Indonesian"},
    {0x5C, "urdu", "Urdu", "Urdu"},
    {0x61, "hebrew", "עברית", "Hebrew"},
    {0x62, "persian", "فارسی", "Persian"},
    {0x66, "latin", "Latina", "Latin"},
};

// Compares without regard to case. The sizes are tested first because std::equal takes its length
// from `a` alone and would read past a shorter `b`. The casts to unsigned char are needed because
// std::tolower is undefined for negative values other than EOF, which a char above 0x7F may
// become.
bool SameWord(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

// The span refers to the constant table, so it stays valid for the whole run and callers need not
// copy it.
std::span<const GameLanguage> GameLanguages() {
    return kLanguages;
}

// The IDs have gaps (0x18 is followed by 0x1B), so an ID is not an index into the table and has to
// be searched for. The pointer returned leads into the constant table: it never dangles, and the
// caller must not free it.
const GameLanguage* FindGameLanguage(nfo::LanguageId id) {
    for (const GameLanguage& language : kLanguages) {
        if (language.id == id) {
            return &language;
        }
    }
    return nullptr;
}

// Only the `file` column is compared: "German" finds 0x02 through "german", while "Deutsch" finds
// nothing. "english" is the UK entry, and the US one needs "english_US" in any case.
const GameLanguage* GameLanguageFromWord(std::string_view word) {
    constexpr std::string_view kSuffix = ".lng";
    // The strict comparison leaves a bare ".lng" as it is instead of cutting it to an empty word.
    // One suffix at most comes off: "Russian.LNG" becomes "Russian" and matches, "russian.lng.lng"
    // does not. `word` is a view held by value, so the caller's text is untouched.
    if (word.size() > kSuffix.size() &&
        SameWord(word.substr(word.size() - kSuffix.size()), kSuffix)) {
        word.remove_suffix(kSuffix.size());
    }
    for (const GameLanguage& language : kLanguages) {
        if (SameWord(language.file, word)) {
            return &language;
        }
    }
    return nullptr;
}

// Tries each source in turn and returns the first name that is not empty; an empty name counts as
// none, so it can't hide a later one. For player 0x02 with a single name filed under 0x01, the
// result is that name with NameSource::English and language 0x01. The text is copied into the
// result, which therefore outlives both `names` and `gameName`.
ShownName NameShown(const nfo::NameSet& names, nfo::LanguageId player, nfo::VehicleClass cls,
                    int index, std::string_view gameName) {
    // Without this test, a request for kAllLanguages would find the common name here and report it
    // as NameSource::Language instead of AllLanguages.
    if (player != nfo::kAllLanguages) {
        if (const std::string& own = names.name(player, cls, index); !own.empty()) {
            return {own, NameSource::Language, player};
        }
    }
    if (const std::string& all = names.name(nfo::kAllLanguages, cls, index); !all.empty()) {
        return {all, NameSource::AllLanguages, nfo::kAllLanguages};
    }
    // The order decides when both English names exist: the US one wins, even for a UK player whose
    // own name is empty but who has no name for all languages. A player whose own language is one
    // of these two has had that name tried above, so a hit here is always the other one.
    for (nfo::LanguageId english : {kEnglishUs, kEnglishUk}) {
        if (const std::string& text = names.name(english, cls, index); !text.empty()) {
            return {text, NameSource::English, english};
        }
    }
    // Reached when no step found a name. `gameName` is returned as given, even if empty, and
    // kAllLanguages here only fills the field; NameSource::Game is what tells this case apart.
    return {std::string(gameName), NameSource::Game, nfo::kAllLanguages};
}

}  // namespace game
