// SaveInPlace and InWritersForm. Edits are first made to a model of the file's sprites (each
// original sprite kept, rewritten or taken out, new ones after the sprite they follow), then
// the text is put together from the original lines and the rewritten ones.
#include "nfo/in_place_save.h"

#include <algorithm>
#include <map>
#include <optional>

#include "nfo/byte_text.h"
#include "nfo/line_splitter.h"
#include "nfo/nfo_reader.h"
#include "nfo/nfo_writer.h"
#include "nfo/sprite_text.h"

namespace nfo {

namespace {

// An action 04 of names as the save writes it.
struct Action {
    std::size_t anchor = 0;  // the original sprite it is, or the one it follows when new
    bool original = true;
    int feature = 0;
    LanguageId language = 0;  // the byte as written
    bool extendedId = false;
    int firstId = 0;
    std::vector<std::optional<std::string>> slots;  // none: taken out
    bool changed = false;
};

struct Entry {
    VehicleClass cls;
    int id;
    std::vector<LanguageId> languages;
    std::size_t action;
    std::size_t slot;
};

struct Line {
    std::string_view content;
    std::string_view end;
};

std::vector<Line> LinesOf(std::string_view text) {
    std::vector<Line> lines;
    LineSplitter splitter(text, NulByte::InLine);
    for (std::string_view line; splitter.next(line);) {
        const std::size_t start = static_cast<std::size_t>(line.data() - text.data());
        const std::size_t stop = start + line.size();
        std::size_t next = stop;
        if (next < text.size() && text[next] == '\r') {
            ++next;
        }
        if (next < text.size() && text[next] == '\n' && (next == stop || text[stop] == '\r')) {
            ++next;
        }
        lines.push_back({line, text.substr(stop, next - stop)});
    }
    return lines;
}

// The parts of a pseudo-sprite's first line "  N * SIZE  data": what comes before the number,
// between number and size, and after the size up to the data.
struct Head {
    std::string lead;
    std::string number;
    std::string middle = " * ";
    std::string size;
    std::string separator = " ";
    std::size_t dataAt = 0;
    bool read = false;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

Head HeadOf(std::string_view line) {
    Head head;
    std::size_t i = 0;
    auto take = [&](auto&& keep) {
        const std::size_t from = i;
        while (i < line.size() && keep(line[i])) {
            ++i;
        }
        return std::string(line.substr(from, i - from));
    };
    head.lead = take(IsBlank);
    head.number = take(IsDigit);
    const std::size_t middleAt = i;
    take(IsBlank);
    if (i >= line.size() || line[i] != '*') {
        return head;
    }
    ++i;
    take(IsBlank);
    head.middle = std::string(line.substr(middleAt, i - middleAt));
    head.size = take(IsDigit);
    head.separator = take(IsBlank);
    head.dataAt = i;
    head.read = !head.size.empty();
    return head;
}

// The number as a head writes it, keeping the column where the number ends when the lead has
// blanks to give.
std::string Numbered(const Head& head, std::size_t number) {
    const std::string digits = std::to_string(number);
    std::string lead = head.lead;
    const std::size_t width = lead.size() + head.number.size();
    if (lead.find_first_not_of(' ') == std::string::npos && !head.number.empty()) {
        lead = std::string(width > digits.size() ? width - digits.size() : 0, ' ');
    }
    return lead + digits;
}

// numbered: the lead and number as they are to stand.
std::string SpriteLine(const Head& style, const std::string& numbered, std::string_view bytes) {
    return numbered + style.middle + std::to_string(bytes.size()) + style.separator +
           TextToHexBytes(bytes);
}

std::string ActionBytes(const Action& action, std::size_t from, std::size_t to) {
    std::string bytes;
    bytes.push_back(0x04);
    bytes.push_back(static_cast<char>(action.feature));
    bytes.push_back(static_cast<char>(action.language));
    bytes.push_back(static_cast<char>(to - from));
    const int id = action.firstId + static_cast<int>(from);
    if (action.extendedId || id >= 0xFF) {
        bytes.push_back(static_cast<char>(0xFF));
        bytes.push_back(static_cast<char>(id & 0xFF));
        bytes.push_back(static_cast<char>((id >> 8) & 0xFF));
    } else {
        bytes.push_back(static_cast<char>(id));
    }
    for (std::size_t i = from; i < to; ++i) {
        bytes += *action.slots[i];
        bytes.push_back('\0');
    }
    return bytes;
}

// The language byte of a new name in a file of this version; none where it cannot hold one.
std::optional<LanguageId> LanguageByte(LanguageId language, int grfVersion) {
    if (grfVersion >= 7) {
        return language;
    }
    switch (language) {
        case kAllLanguages:
            return 0x1F;
        case 0x02:
            return 0x04;
        case 0x03:
            return 0x08;
        case 0x04:
            return 0x10;
        default:
            return std::nullopt;
    }
}

// What the save does with one original sprite.
struct SpriteEdit {
    bool removed = false;
    std::optional<std::string> bytes;  // rewritten
    std::vector<std::size_t> after;    // new sprites following it (indices into the new ones)
};

class Editor {
  public:
    Editor(const LoadedNfo& loaded, const NameSet& now, bool climateChosen)
        : in_(loaded),
          read_(*loaded.read),
          now_(now),
          edits_(loaded.places.size()),
          climateChosen_(climateChosen) {
        for (const NameAction& a : read_.actions) {
            if (a.wordId) {
                continue;
            }
            actionOf_[a.sprite] = actions_.size();
            Action action;
            action.anchor = a.sprite;
            action.feature = a.feature;
            action.language = a.language;
            action.extendedId = a.extendedId;
            action.firstId = a.firstId;
            lastName_ = std::max(lastName_, a.sprite);
            actions_.push_back(std::move(action));
        }
        for (const NameEntry& e : read_.entries) {
            const std::size_t a = actionOf_.at(e.sprite);
            actions_[a].slots.resize(std::max(actions_[a].slots.size(), e.slot + 1));
            actions_[a].slots[e.slot] = e.text;
            entries_.push_back({e.cls, e.id, e.languages, a, e.slot});
        }
        if (lastName_ == 0) {
            lastName_ = read_.headerSprite;
            if (read_.climate) {
                lastName_ = std::max(lastName_, read_.climate->sprite);
            }
        }
    }

    InPlaceSave run() {
        const NameSet& was = *in_.names;
        if (needsVersion8()) {
            raiseToVersion8();
        }
        editHeader(was);
        editClimate(was);
        std::vector<LanguageId> languages = was.languages();
        for (LanguageId l : now_.languages()) {
            if (std::find(languages.begin(), languages.end(), l) == languages.end()) {
                languages.push_back(l);
            }
        }
        languages.insert(languages.begin(), kAllLanguages);
        std::sort(languages.begin() + 1, languages.end());
        for (LanguageId l : languages) {
            for (VehicleClass cls : kAllClasses) {
                for (int i = 0; i < NameSet::tableSize(cls); ++i) {
                    const std::string& text = now_.name(l, cls, i);
                    if (text != was.name(l, cls, i)) {
                        editName(l, cls, i, text);
                    }
                }
            }
        }
        writeActions();
        return {assemble(), questions_};
    }

  private:
    std::string_view bytesOf(std::size_t sprite) const {
        return edits_[sprite].bytes ? std::string_view(*edits_[sprite].bytes)
                                    : in_.sprites[sprite].bytes;
    }
    std::size_t lineOf(std::size_t sprite) const { return in_.places[sprite].firstLine + 1; }

    void ask(SaveQuestion::Kind kind, std::size_t line, int value = 0) {
        const SaveQuestion q{kind, line, value};
        if (std::find(questions_.begin(), questions_.end(), q) == questions_.end()) {
            questions_.push_back(q);
        }
    }

    std::size_t addSprite(std::size_t after, std::string bytes) {
        newSprites_.push_back(std::move(bytes));
        edits_[after].after.push_back(newSprites_.size() - 1);
        return newSprites_.size() - 1;
    }

    // Whether names in the set need a language no mask of the file's version names.
    bool needsVersion8() const {
        if (read_.grfVersion >= 7) {
            return false;
        }
        const std::vector<LanguageId> languages = now_.languages();
        return std::any_of(languages.begin(), languages.end(), [this](LanguageId language) {
            return !LanguageByte(language, read_.grfVersion);
        });
    }

    // Version 8 from now on: the action 08 says so, and each name's language byte is the ID
    // the game filed it under. Every player sees the names they saw; other sprites may read
    // otherwise in version 8, so the save asks where there are any.
    void raiseToVersion8() {
        version_ = 8;
        const bool generic = std::any_of(read_.actions.begin(), read_.actions.end(),
                                         [](const NameAction& a) { return a.wordId; });
        if (read_.otherSprites > 0 || generic) {
            ask(SaveQuestion::Kind::VersionRaised, 0, 8);
        }
        std::string header(in_.sprites[read_.headerSprite].bytes);
        if (header.size() > 1) {
            header[1] = static_cast<char>(version_);
        }
        edits_[read_.headerSprite].bytes = std::move(header);

        const std::size_t originals = actions_.size();
        for (std::size_t a = 0; a < originals; ++a) {
            std::vector<LanguageId> filed;
            for (const Entry& entry : entries_) {
                if (entry.action == a) {
                    filed = entry.languages;  // one mask for the whole action
                    break;
                }
            }
            actions_[a].changed = true;
            if (filed.empty()) {
                // A mask of no language, shown to no player: as an ID it would be one.
                for (auto& slot : actions_[a].slots) {
                    slot.reset();
                }
                continue;
            }
            actions_[a].language = filed.front();
            // Each further language of a mask: an action of its own right after it.
            for (std::size_t l = 1; l < filed.size(); ++l) {
                Action copy = actions_[a];
                copy.original = false;
                copy.language = filed[l];
                const std::size_t index = actions_.size();
                actions_.push_back(std::move(copy));
                detachedFirst_.push_back(index);
                const std::size_t count = entries_.size();
                for (std::size_t e = 0; e < count; ++e) {
                    if (entries_[e].action == a) {
                        entries_.push_back(
                            {entries_[e].cls, entries_[e].id, {filed[l]}, index, entries_[e].slot});
                    }
                }
            }
            for (Entry& entry : entries_) {
                if (entry.action == a) {
                    entry.languages = {filed.front()};
                }
            }
        }
    }

    void editHeader(const NameSet& was) {
        if (now_.fileId() == was.fileId() && now_.description() == was.description() &&
            now_.copyright() == was.copyright()) {
            return;
        }
        const std::string old(bytesOf(read_.headerSprite));
        // What follows the copyright's 00 stays.
        std::size_t tail = std::min<std::size_t>(old.size(), 6);
        for (int texts = 0; texts < 2 && tail < old.size(); ++texts) {
            const std::size_t end = old.find('\0', tail);
            tail = end == std::string_view::npos ? old.size() : end + 1;
        }
        std::string bytes;
        bytes.push_back(0x08);
        bytes.push_back(old.size() > 1 ? old[1] : static_cast<char>(version_));
        // An ID cut short in the file is written whole, as the writer pads it.
        bytes += now_.fileId() == was.fileId() && old.size() >= 6
                     ? std::string(old.substr(2, 4))
                     : (now_.fileId() + "0000").substr(0, 4);
        bytes += now_.description();
        bytes.push_back('\0');
        bytes += now_.copyright();
        bytes.push_back('\0');
        bytes += old.substr(tail);
        edits_[read_.headerSprite].bytes = std::move(bytes);
    }

    void editClimate(const NameSet& was) {
        if (now_.climate() == was.climate() &&
            (!climateChosen_ || !read_.climate || read_.climate->writersForm)) {
            return;
        }
        const bool all = now_.climate() == Climate::All;
        const char value = static_cast<char>(static_cast<int>(now_.climate()));
        if (!read_.climate) {
            if (!all) {
                addSprite(0, std::string("\x07\x83\x01\x03", 4) + value + '\0');
            }
            return;
        }
        const std::size_t sprite = read_.climate->sprite;
        if (!read_.climate->writersForm) {
            ask(SaveQuestion::Kind::ClimateRewritten, lineOf(sprite));
        }
        if (all) {
            edits_[sprite].removed = true;
            return;
        }
        std::string bytes(in_.sprites[sprite].bytes);
        if (bytes.size() >= 6 && bytes[2] == 0x01 && bytes[3] == 0x03) {
            bytes[4] = value;  // "unless the climate is" with a byte: its value alone
        } else {
            const char count = bytes.size() > 5 ? bytes.back() : '\0';
            bytes = std::string("\x07\x83\x01\x03", 4) + value + count;
        }
        edits_[sprite].bytes = std::move(bytes);
    }

    void editName(LanguageId language, VehicleClass cls, int id, const std::string& text) {
        std::vector<std::size_t> serving;
        for (std::size_t e = 0; e < entries_.size(); ++e) {
            const Entry& entry = entries_[e];
            if (entry.cls == cls && entry.id == id &&
                actions_[entry.action].slots[entry.slot].has_value() &&
                std::find(entry.languages.begin(), entry.languages.end(), language) !=
                    entry.languages.end()) {
                serving.push_back(e);
            }
        }
        if (!text.empty() && !serving.empty() && entries_[serving.back()].languages.size() == 1) {
            Entry& last = entries_[serving.back()];
            actions_[last.action].slots[last.slot] = text;
            actions_[last.action].changed = true;
            return;
        }
        for (std::size_t e : serving) {
            if (text.empty() || entries_[e].languages.size() > 1) {
                dropLanguage(e, language);
            }
        }
        if (text.empty()) {
            return;
        }
        const std::optional<LanguageId> byte = LanguageByte(language, version_);
        if (!byte) {
            ask(SaveQuestion::Kind::LanguageNotHeld, 0, language);
            return;
        }
        Action action;
        action.anchor = lastName_;
        action.original = false;
        action.feature = static_cast<int>(cls);
        action.language = *byte;
        action.firstId = id;
        action.slots = {text};
        action.changed = true;
        actions_.push_back(std::move(action));
        entries_.push_back({cls, id, {language}, actions_.size() - 1, 0});
    }

    // The entry no longer serves the language: taken out of its action, or (a mask naming
    // several languages) given a mask of the others.
    void dropLanguage(std::size_t e, LanguageId language) {
        Entry& entry = entries_[e];
        Action& action = actions_[entry.action];
        action.changed = true;
        if (entry.languages.size() == 1) {
            action.slots[entry.slot].reset();
            entry.languages.clear();
            return;
        }
        std::erase(entry.languages, language);
        LanguageId mask = 0;
        for (LanguageId l : entry.languages) {
            mask = static_cast<LanguageId>(mask | LanguageByte(l, version_).value_or(0));
        }
        std::string text = *action.slots[entry.slot];
        std::size_t live = 0;
        for (const auto& slot : action.slots) {
            live += slot ? 1 : 0;
        }
        if (live == 1) {
            action.language = mask;
            return;
        }
        // Its own action, right after the one it leaves, so that it stands where it stood.
        action.slots[entry.slot].reset();
        Action alone = action;
        alone.original = false;
        alone.language = mask;
        alone.firstId = entry.id;
        alone.slots = {std::move(text)};
        const std::size_t index = actions_.size();
        entries_[e].action = index;
        entries_[e].slot = 0;
        actions_.push_back(std::move(alone));
        detachedFirst_.push_back(index);
    }

    // Each changed action as sprites: one per run of names left, the first in its own place.
    void writeActions() {
        std::vector<std::size_t> order;
        for (std::size_t a : detachedFirst_) {
            order.push_back(a);
        }
        for (std::size_t a = 0; a < actions_.size(); ++a) {
            if (std::find(detachedFirst_.begin(), detachedFirst_.end(), a) ==
                detachedFirst_.end()) {
                order.push_back(a);
            }
        }
        // Runs of an original action follow it before anything else added after it.
        std::map<std::size_t, std::vector<std::string>> splits;
        for (std::size_t a : order) {
            const Action& action = actions_[a];
            if (!action.changed) {
                continue;
            }
            std::vector<std::string> runs;
            for (std::size_t i = 0; i < action.slots.size();) {
                if (!action.slots[i]) {
                    ++i;
                    continue;
                }
                std::size_t j = i;
                while (j < action.slots.size() && action.slots[j]) {
                    ++j;
                }
                runs.push_back(ActionBytes(action, i, j));
                i = j;
            }
            if (!action.original) {
                for (std::string& run : runs) {
                    addSprite(action.anchor, std::move(run));
                }
                continue;
            }
            if (runs.empty()) {
                edits_[action.anchor].removed = true;
                continue;
            }
            edits_[action.anchor].bytes = std::move(runs.front());
            for (std::size_t r = 1; r < runs.size(); ++r) {
                splits[action.anchor].push_back(std::move(runs[r]));
            }
        }
        for (auto& [anchor, runs] : splits) {
            std::vector<std::size_t> added;
            for (std::string& run : runs) {
                newSprites_.push_back(std::move(run));
                added.push_back(newSprites_.size() - 1);
            }
            std::vector<std::size_t>& after = edits_[anchor].after;
            after.insert(after.begin(), added.begin(), added.end());
        }
    }

    std::string assemble() {
        const std::size_t count = in_.places.size();
        // Where each original sprite goes, and how many new ones follow it.
        std::vector<std::size_t> index(count);
        std::size_t next = 0;
        bool moved = false;
        for (std::size_t k = 0; k < count; ++k) {
            index[k] = next;
            next += edits_[k].removed ? 0 : 1;
            next += edits_[k].after.size();
            moved = moved || edits_[k].removed || !edits_[k].after.empty();
        }
        const std::size_t total = next;
        if (moved) {
            adjustRanges();
        }
        if (count > 0 && in_.sprites[0].pseudo && in_.sprites[0].bytes.size() == 4 && total > 0) {
            const std::string bytes =
                HexBytesToText(DwordToHexBytes(static_cast<std::uint32_t>(total - 1)));
            if (bytes != bytesOf(0)) {
                edits_[0].bytes = bytes;
            }
        }

        const std::vector<Line> lines = LinesOf(in_.text);
        std::string eol = "\r\n";
        for (const Line& line : lines) {
            if (!line.end.empty()) {
                eol = std::string(line.end);
                break;
            }
        }
        // The sprite that begins at each line.
        std::vector<std::ptrdiff_t> startsAt(lines.size(), -1);
        for (std::size_t k = 0; k < count; ++k) {
            if (in_.places[k].firstLine < lines.size()) {
                startsAt[in_.places[k].firstLine] = static_cast<std::ptrdiff_t>(k);
            }
        }
        std::string out;
        out.reserve(in_.text.size() + 256);
        bool open = false;  // the last line put down has no line end
        auto put = [&](std::string_view content, std::string_view end) {
            if (open) {
                out += eol;
            }
            out += content;
            out += end;
            open = end.empty();
        };
        // How quoted text reads a backslash, for where a line's comment begins.
        bool escapes = false;
        if (in_.text.starts_with("// ")) {
            try {
                escapes = SpriteReader(in_.text, SpriteLimits::None).infoVersion() > 6;
            } catch (const Error&) {
                escapes = false;  // read as a whole before: not met
            }
        }
        Head style;
        for (std::size_t n = 0; n < lines.size();) {
            if (startsAt[n] < 0) {
                put(lines[n].content, lines[n].end);
                ++n;
                continue;
            }
            const auto k = static_cast<std::size_t>(startsAt[n]);
            const SpritePlace& place = in_.places[k];
            const std::size_t last =
                std::min(lines.size(), n + std::max<std::size_t>(1, place.lineCount));
            const Head head = HeadOf(lines[n].content);
            if (head.read) {
                style = head;
            }
            // A number written right is brought up to date; one that was not stays as it was.
            const bool renumber = place.number == static_cast<long long>(k) && index[k] != k;
            const std::string numbered =
                renumber ? Numbered(head, index[k]) : head.lead + head.number;
            if (edits_[k].removed || edits_[k].bytes) {
                // Its comments stay: the first line's at the end of the line written in its
                // place, those of its other lines on lines of their own after it.
                std::vector<std::string> kept;
                if (edits_[k].removed) {
                    // In GRFCodec's header lines an empty one stands in its place, so that the
                    // lines after it are read as they were.
                    if (n < 3) {
                        kept.emplace_back();
                    }
                } else {
                    kept.push_back(
                        head.read ? SpriteLine(head, numbered, *edits_[k].bytes)
                                  : SpriteLine(Head{}, std::to_string(index[k]), *edits_[k].bytes));
                }
                for (std::size_t m = n; m < last; ++m) {
                    const std::string_view content = lines[m].content;
                    const std::size_t comment = TrailingCommentAt(content, escapes);
                    if (comment == std::string_view::npos) {
                        // A blank line between its lines stays; its data lines do not.
                        if (m > n && content.find_first_not_of(" \t") == std::string_view::npos) {
                            kept.emplace_back(content);
                        }
                        continue;
                    }
                    std::size_t from = comment;
                    while (from > 0 && IsBlank(content[from - 1])) {
                        --from;
                    }
                    if (m == n && edits_[k].bytes) {
                        kept.front() += content.substr(from);
                    } else {
                        const std::size_t lead =
                            std::min(content.find_first_not_of(" \t"), comment);
                        kept.push_back(std::string(content.substr(0, lead)) +
                                       std::string(content.substr(comment)));
                    }
                }
                for (std::size_t i = 0; i < kept.size(); ++i) {
                    put(kept[i], i + 1 == kept.size() ? lines[last - 1].end : lines[n].end);
                }
            } else {
                put(numbered +
                        std::string(lines[n].content.substr(std::min(
                            lines[n].content.size(), head.lead.size() + head.number.size()))),
                    lines[n].end);
                for (std::size_t m = n + 1; m < last; ++m) {
                    put(lines[m].content, lines[m].end);
                }
            }
            n = last;
            std::size_t number = index[k] + (edits_[k].removed ? 0 : 1);
            const Head& like = style.read ? style : Head{};
            for (std::size_t added : edits_[k].after) {
                put(SpriteLine(like, Numbered(like, number++), newSprites_[added]), eol);
            }
        }
        return out;
    }

    // Counted skips whose range gained or lost sprites get their new count; other counted
    // ranges, and skips in a file with labels, are asked about.
    void adjustRanges() {
        const std::size_t count = in_.places.size();
        if (read_.labels) {
            ask(SaveQuestion::Kind::LabelsMayBeCounts, 0);
        }
        for (const CountedRange& range : read_.ranges) {
            if (range.sprite >= count || edits_[range.sprite].removed) {
                continue;
            }
            const std::size_t end = std::min(count, range.first + range.count);
            if (range.first >= end) {
                continue;
            }
            // The range holds what its members became, and what was added after them (after
            // the action itself too: that comes first in it).
            std::size_t members = edits_[range.sprite].after.size();
            for (std::size_t k = range.first; k < end; ++k) {
                members += (edits_[k].removed ? 0 : 1) + edits_[k].after.size();
            }
            if (members == range.count) {
                continue;
            }
            if (!range.skip) {
                ask(SaveQuestion::Kind::RangeNotCounted, lineOf(range.sprite));
                continue;
            }
            if (read_.labels) {
                continue;  // asked about above
            }
            if (members > 255) {
                ask(SaveQuestion::Kind::SkipCountTooLarge, lineOf(range.sprite),
                    static_cast<int>(members));
                continue;
            }
            std::string bytes(bytesOf(range.sprite));
            // A climate condition rewritten whole has its count last.
            bytes[std::min(range.countAt, bytes.size() - 1)] = static_cast<char>(members);
            edits_[range.sprite].bytes = std::move(bytes);
        }
    }

    const LoadedNfo& in_;
    const SpriteNames& read_;
    const NameSet& now_;
    std::vector<SpriteEdit> edits_;
    bool climateChosen_;
    std::vector<std::string> newSprites_;
    std::vector<Action> actions_;
    std::vector<Entry> entries_;
    std::map<std::size_t, std::size_t> actionOf_;
    std::vector<std::size_t> detachedFirst_;
    std::size_t lastName_ = 0;
    std::vector<SaveQuestion> questions_;
    int version_ = read_.grfVersion;  // as the file is saved
};

}  // namespace

InPlaceSave SaveInPlace(const LoadedNfo& loaded, const NameSet& now, bool climateChosen) {
    // The reader takes a NUL as the end of the text: what follows it stays as it is, after
    // everything the save writes.
    const std::size_t nul = std::min(loaded.text.find('\0'), loaded.text.size());
    LoadedNfo before = loaded;
    before.text = loaded.text.substr(0, nul);
    InPlaceSave saved = Editor(before, now, climateChosen).run();
    saved.text += loaded.text.substr(nul);
    return saved;
}

bool InWritersForm(std::string_view text, const NameSet& names) {
    const NfoText built = BuildNfoText(names);
    const std::string_view ours = built.view();
    if (text.size() != ours.size()) {
        return false;
    }
    // Sprite 0's count: the first sprite line, after the three comments and the empty line.
    const std::size_t at = ours.find("\r\n0 * 4 ");
    if (at == std::string_view::npos) {
        return text == ours;
    }
    const std::size_t countAt = at + 8;
    const std::size_t countEnd = countAt + 11;
    return text.substr(0, countAt) == ours.substr(0, countAt) &&
           text.substr(countEnd) == ours.substr(countEnd);
}

std::optional<InPlaceSave> SaveNfoInPlace(std::string_view loadedText, const NameSet& now,
                                          bool climateChosen) {
    const TextSprites sprites = ReadTextSprites(loadedText);
    if (sprites.error) {
        return std::nullopt;
    }
    const std::vector<GameSprite>& game = sprites.game;
    const std::vector<SpritePlace>& places = sprites.places;
    const SpriteNames read = ReadSpriteNames(game);
    if (!read.headerRead) {
        return std::nullopt;
    }
    NameSet loaded;
    TakeNames(read, loaded);
    if (InWritersForm(loadedText, loaded)) {
        return std::nullopt;
    }
    return SaveInPlace({loadedText, places, game, &read, &loaded}, now, climateChosen);
}

}  // namespace nfo
