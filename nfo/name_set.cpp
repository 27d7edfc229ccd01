// NameSet: fixed-size tables per language, out-of-range writes dropped.
#include "nfo/name_set.h"

#include <algorithm>

namespace nfo {

// The name lookups return a reference to this string when they find no entry, so it has to outlive
// them.
const std::string NameSet::kNoName;

const ClimateNames& NamesOf(Climate climate) {
    static constexpr ClimateNames kNone = {"", ""};
    // A negative value turns into a huge unsigned one, so the single comparison below rejects both
    // ends of the range.
    const auto i = static_cast<std::size_t>(climate);
    return i < kClimateNames.size() ? kClimateNames[i] : kNone;
}

const char* ClimateText(Climate climate) {
    return NamesOf(climate).text;
}

std::vector<Climate> GameClimates(Climate choice) {
    if (choice == Climate::All) {
        return {std::begin(kAllClimates), std::end(kAllClimates)};
    }
    return {choice};
}

const char* TabCaption(VehicleClass cls) {
    switch (cls) {
        case VehicleClass::Trains:
            return "Trains";
        case VehicleClass::RoadVehicles:
            return "Road Vehicles";
        case VehicleClass::Ships:
            return "Ships";
        case VehicleClass::Planes:
            return "Planes";
    }
    return "";
}

namespace {

// Each entry exists from the start as an empty string, 116 for Trains and 11 for Ships. The
// accessors check an index against tableSize() and then index the vector directly, so a table must
// keep this length.
std::array<VehicleTable, kClassCount> EmptyTables() {
    std::array<VehicleTable, kClassCount> tables;
    for (VehicleClass cls : kAllClasses) {
        tables[static_cast<std::size_t>(cls)].resize(
            static_cast<std::size_t>(NameSet::tableSize(cls)));
    }
    return tables;
}

int CountNames(const VehicleTable& table) {
    return static_cast<int>(
        std::count_if(table.begin(), table.end(), [](const std::string& s) { return !s.empty(); }));
}

}  // namespace

NameSet::NameSet() : tables_(EmptyTables()) {}

// Null means that the language holds no names; a lookup never creates its tables.
const NameSet::Tables* NameSet::tablesOf(LanguageId language) const {
    if (language == kAllLanguages) {
        return &tables_;
    }
    const auto found = languageTables_.find(language);
    return found == languageTables_.end() ? nullptr : &found->second;
}

// May insert a language with nothing but empty names, so the caller has to store a name in it or
// call dropIfEmpty().
NameSet::Tables* NameSet::tablesFor(LanguageId language) {
    if (language == kAllLanguages) {
        return &tables_;
    }
    if (!isLanguage(language)) {
        return nullptr;
    }
    auto found = languageTables_.find(language);
    if (found == languageTables_.end()) {
        found = languageTables_.emplace(language, EmptyTables()).first;
    }
    return &found->second;
}

// Erasing frees the language's tables, and with them goes whatever reference a caller still holds
// into them.
void NameSet::dropIfEmpty(LanguageId language) {
    if (language != kAllLanguages && nameCount(language) == 0) {
        languageTables_.erase(language);
    }
}

const VehicleTable& NameSet::table(LanguageId language, VehicleClass cls) const {
    // Full-size empty tables, so that a language without names can be indexed like one with them.
    // Static, because a reference into them is returned.
    static const Tables kEmpty = EmptyTables();
    const Tables* tables = tablesOf(language);
    return (tables ? *tables : kEmpty)[static_cast<std::size_t>(cls)];
}

const std::string& NameSet::name(LanguageId language, VehicleClass cls, int index) const {
    const Tables* tables = tablesOf(language);
    // tableSize() is 0 for a value that is no class, so this test also guards the class lookup
    // below.
    if (!tables || index < 0 || index >= tableSize(cls)) {
        return kNoName;
    }
    return (*tables)[static_cast<std::size_t>(cls)][static_cast<std::size_t>(index)];
}

void NameSet::setName(VehicleClass cls, int index, std::string text) {
    if (index < 0 || index >= tableSize(cls)) {
        return;
    }
    tables_[static_cast<std::size_t>(cls)][static_cast<std::size_t>(index)] = std::move(text);
}

void NameSet::swapName(VehicleClass cls, int index, std::string& text) {
    if (index < 0 || index >= tableSize(cls)) {
        return;
    }
    tables_[static_cast<std::size_t>(cls)][static_cast<std::size_t>(index)].swap(text);
}

void NameSet::setName(LanguageId language, VehicleClass cls, int index, std::string text) {
    std::string replaced = std::move(text);
    swapName(language, cls, index, replaced);
}

void NameSet::swapName(LanguageId language, VehicleClass cls, int index, std::string& text) {
    // Checked before tablesFor() can insert anything: a bad index, or clearing a name in a
    // language that has none, would otherwise leave empty tables behind and upset equality.
    if (index < 0 || index >= tableSize(cls) || (text.empty() && !tablesOf(language))) {
        return;
    }
    Tables* tables = tablesFor(language);
    if (!tables) {
        return;
    }
    std::string& stored = (*tables)[static_cast<std::size_t>(cls)][static_cast<std::size_t>(index)];
    stored.swap(text);
    // Only a cleared name can have been the last, so the count over all 256 entries is spared
    // otherwise. The stored reference may dangle after the call; the replaced name is already in
    // text.
    if (stored.empty()) {
        dropIfEmpty(language);
    }
}

void NameSet::clearNames() {
    tables_ = EmptyTables();
    languageTables_.clear();
}

void NameSet::clearNames(LanguageId language) {
    if (language == kAllLanguages) {
        tables_ = EmptyTables();
    } else {
        languageTables_.erase(language);
    }
}

// The map is ordered by key, so the IDs come out ascending. The names for all languages live in
// tables_ and so do not appear.
std::vector<LanguageId> NameSet::languages() const {
    std::vector<LanguageId> result;
    for (const auto& [language, tables] : languageTables_) {
        result.push_back(language);
    }
    return result;
}

int NameSet::nameCount(LanguageId language, VehicleClass cls) const {
    const Tables* tables = tablesOf(language);
    const auto i = static_cast<std::size_t>(cls);
    return tables && i < tables->size() ? CountNames((*tables)[i]) : 0;
}

int NameSet::nameCount(LanguageId language) const {
    int count = 0;
    for (VehicleClass cls : kAllClasses) {
        count += nameCount(language, cls);
    }
    return count;
}

}  // namespace nfo
