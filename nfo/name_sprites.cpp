// ReadSpriteNames and FillNameSet. The sprites read, as OpenTTD reads them:
//   08 <version> <id:4 bytes> <description> 00 <copyright> 00
//   04 <feature> <language> <count> <id> <text> 00 [<text> 00 ...]
//        id: a byte, or FF and a word (features 00 to 03); a word where the language has bit 7
//   07|09 <variable> <size> <condition> <value> <count>     count 00: to the end
//   01 <feature> <sets> <per set>, 05 <type> <count>, 0A <n> {<count> <first:word>},
//   11 <count:word>, 12 <n> {<font> <count> <first:word>}: that many sprites follow
#include "nfo/name_sprites.h"

#include <algorithm>

namespace nfo {

namespace {

// Reads a sprite's bytes front to back; a read past the end gives 0 and marks the reader.
class Bytes {
  public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
    bool more() const { return at_ < bytes_.size(); }
    bool overrun() const { return overrun_; }
    std::size_t at() const { return at_; }
    int byte() {
        if (at_ >= bytes_.size()) {
            overrun_ = true;
            return 0;
        }
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    int word() {
        const int low = byte();
        return low | byte() << 8;
    }
    int extendedByte() {
        const int first = byte();
        return first == 0xFF ? word() : first;
    }
    // A text up to its 00, which is passed; the rest where there is none.
    std::string_view text(bool& ended) {
        const std::size_t end = bytes_.find('\0', at_);
        ended = end != std::string_view::npos;
        const std::string_view found = bytes_.substr(at_, (ended ? end : bytes_.size()) - at_);
        at_ = ended ? end + 1 : bytes_.size();
        return found;
    }

  private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool overrun_ = false;
};

// Up to version 6 the language byte is a mask: 01 American, 02 English, 04 German, 08 French,
// 10 Spanish. A name for English is the one every player falls back to; one without it is
// filed under each of the other three it names, by their language IDs.
std::vector<LanguageId> LanguagesOf(std::uint8_t language, int grfVersion) {
    if (grfVersion >= 7) {
        return {language};
    }
    if ((language & 0x03) != 0) {
        return {kAllLanguages};
    }
    std::vector<LanguageId> ids;
    if ((language & 0x04) != 0) {
        ids.push_back(0x02);
    }
    if ((language & 0x08) != 0) {
        ids.push_back(0x03);
    }
    if ((language & 0x10) != 0) {
        ids.push_back(0x04);
    }
    return ids;
}

void ReadHeader(Bytes& in, std::size_t sprite, SpriteNames& out) {
    out.headerRead = true;
    out.headerSprite = sprite;
    out.grfVersion = in.byte();
    for (int i = 0; i < 4; ++i) {
        const int c = in.byte();
        if (!in.overrun()) {
            out.fileId.push_back(static_cast<char>(c));
        }
    }
    bool ended = false;
    out.description = std::string(in.text(ended));
    out.copyright = std::string(in.text(ended));
}

// The first sprites of a counted range that follow an action, by its own count.
void ReadRange(Bytes& in, std::size_t sprite, int action, SpriteNames& out) {
    std::size_t count = 0;
    switch (action) {
        case 0x01: {
            in.byte();  // feature
            std::size_t sets = static_cast<std::size_t>(in.byte());
            std::size_t perSet = 0;
            if (sets == 0) {
                in.extendedByte();  // first set
                sets = static_cast<std::size_t>(in.extendedByte());
                perSet = static_cast<std::size_t>(in.extendedByte());
            } else {
                perSet = static_cast<std::size_t>(in.extendedByte());
            }
            count = sets * perSet;
            break;
        }
        case 0x05:
            in.byte();  // type
            count = static_cast<std::size_t>(in.extendedByte());
            break;
        case 0x0A: {
            const int sets = in.byte();
            for (int i = 0; i < sets && !in.overrun(); ++i) {
                count += static_cast<std::size_t>(in.byte());
                in.word();
            }
            break;
        }
        case 0x11:
            count = static_cast<std::size_t>(in.word());
            break;
        case 0x12: {
            const int fonts = in.byte();
            for (int i = 0; i < fonts && !in.overrun(); ++i) {
                in.byte();
                count += static_cast<std::size_t>(in.byte());
                in.word();
            }
            break;
        }
        default:
            return;
    }
    if (!in.overrun() && count > 0) {
        out.ranges.push_back({sprite, sprite + 1, count, false, 0});
    }
}

}  // namespace

std::optional<Climate> SelectedClimate(int condition, long long value) {
    std::vector<Climate> kept;
    for (const Climate climate : kAllClimates) {
        const long long v = static_cast<int>(climate);
        const bool bit = value >= 0 && value < 8 && ((v >> value) & 1) != 0;
        bool skips = false;
        switch (condition) {
            case 0x00:
                skips = bit;
                break;
            case 0x01:
                skips = !bit;
                break;
            case 0x02:
                skips = v == value;
                break;
            case 0x03:
                skips = v != value;
                break;
            case 0x04:
                skips = v < value;
                break;
            case 0x05:
                skips = v > value;
                break;
            default:
                return std::nullopt;  // a condition on GRFs, not on a value
        }
        if (!skips) {
            kept.push_back(climate);
        }
    }
    if (kept.size() == std::size(kAllClimates)) {
        return Climate::All;
    }
    return kept.size() == 1 ? std::optional<Climate>(kept.front()) : std::nullopt;
}

namespace {

void ReadSkip(Bytes& in, std::string_view bytes, std::size_t sprite, SpriteNames& out) {
    const int variable = in.byte();
    const int size = in.byte();
    const int condition = in.byte();
    const int valueSize = condition < 2 ? 1 : size;
    long long value = 0;
    for (int i = 0; i < valueSize && i < 8; ++i) {
        const long long b = in.byte();
        value |= i < 4 ? b << (8 * i) : 0;
    }
    const std::size_t countAt = in.at();
    const int count = in.byte();
    if (in.overrun()) {
        return;
    }
    if (count != 0) {
        out.ranges.push_back({sprite, sprite + 1, static_cast<std::size_t>(count), true, countAt});
    }
    if (variable != 0x83 || out.climate) {
        return;
    }
    ClimateSkip skip;
    skip.sprite = sprite;
    skip.selects = SelectedClimate(condition, value);
    skip.writersForm = !out.headerRead && skip.selects && bytes.size() == 6 && bytes[0] == 0x07 &&
                       size == 1 && condition == 0x03 && count == 0;
    out.climate = skip;
}

}  // namespace

bool ActionReadWhole(unsigned char action) {
    switch (action) {
        case 0x01:
        case 0x04:
        case 0x05:
        case 0x07:
        case 0x08:
        case 0x09:
        case 0x0A:
        case 0x11:
        case 0x12:
            return true;
        default:
            return false;
    }
}

bool SpritesForNames::needs(const GameSprite& sprite, std::size_t place) {
    // What ReadSpriteNames does with any other sprite: counts it, and notes an action 10.
    bool whole = place == 0;
    if (sprite.pseudo && !sprite.bytes.empty()) {
        const auto action = static_cast<unsigned char>(sprite.bytes[0]);
        if (action == 0x04) {
            // Texts of other features name no vehicle.
            whole = whole || (sprite.bytes.size() >= 2 &&
                              static_cast<unsigned char>(sprite.bytes[1]) < kClassCount);
        } else if (ActionReadWhole(action)) {
            whole = true;
        } else if (action == 0x10) {
            labels = labels || !whole;
        }
    }
    passedOver += whole ? 0 : 1;
    return whole;
}

SpriteNames ReadSpriteNames(std::span<const GameSprite> sprites) {
    SpritesForNames placed;
    for (std::size_t n = 0; n < sprites.size(); ++n) {
        if (placed.needs(sprites[n], n)) {
            placed.read.push_back({n, sprites[n], 0});
        }
    }
    return ReadSpriteNames(placed);
}

SpriteNames ReadSpriteNames(const SpritesForNames& sprites) {
    SpriteNames out;
    // The version decides how every action 04 reads its language byte, wherever it stands:
    // the game reads the action 08 in a stage of its own before the names.
    // Sprite 0 holds the count the game passes over; a text without one starts with the rest.
    const std::vector<PlacedSprite>& read = sprites.read;
    const bool count = !read.empty() && read[0].place == 0 && read[0].sprite.pseudo &&
                       read[0].sprite.bytes.size() == 4;
    const std::size_t start = count ? 1 : 0;
    for (const PlacedSprite& placed : read) {
        const GameSprite& sprite = placed.sprite;
        if (placed.place < start) {
            continue;
        }
        if (sprite.pseudo && sprite.bytes.size() >= 2 && sprite.bytes[0] == 0x08) {
            out.grfVersion = static_cast<unsigned char>(sprite.bytes[1]);
            break;
        }
    }
    const int version = out.grfVersion;
    for (const PlacedSprite& placed : read) {
        const std::size_t n = placed.place;
        const GameSprite& sprite = placed.sprite;
        if (n < start) {
            continue;
        }
        if (!sprite.pseudo || sprite.bytes.empty()) {
            ++out.otherSprites;
            continue;
        }
        Bytes in(sprite.bytes);
        const int action = in.byte();
        if (action == 0x08 && !out.headerRead) {
            ReadHeader(in, n, out);
            out.grfVersion = version;
            continue;
        }
        if (action == 0x04) {
            const int feature = in.byte();
            if (feature >= 0 && feature < kClassCount) {
                NameAction act;
                act.sprite = n;
                act.feature = feature;
                act.language = static_cast<std::uint8_t>(in.byte());
                act.count = static_cast<std::size_t>(in.byte());
                act.wordId = (act.language & 0x80) != 0;
                if (act.wordId) {
                    act.firstId = in.word();
                } else {
                    const int first = in.byte();
                    act.extendedId = first == 0xFF;
                    act.firstId = act.extendedId ? in.word() : first;
                }
                if (!in.overrun()) {
                    const std::vector<LanguageId> languages =
                        act.wordId ? std::vector<LanguageId>{} : LanguagesOf(act.language, version);
                    for (; act.texts < act.count && in.more(); ++act.texts) {
                        bool ended = false;
                        const std::string_view text = in.text(ended);
                        act.lastEnded = ended;
                        if (act.wordId) {
                            continue;
                        }
                        NameEntry entry;
                        entry.sprite = n;
                        entry.slot = act.texts;
                        entry.cls = static_cast<VehicleClass>(feature);
                        entry.id = act.firstId + static_cast<int>(act.texts);
                        entry.languages = languages;
                        entry.text = std::string(text);
                        out.entries.push_back(std::move(entry));
                    }
                    out.actions.push_back(act);
                    continue;
                }
            }
        } else if (action == 0x07 || action == 0x09) {
            ReadSkip(in, sprite.bytes, n, out);
            if (out.climate && out.climate->sprite == n) {
                continue;
            }
        } else if (action == 0x10) {
            out.labels = true;
        } else {
            ReadRange(in, n, action, out);
        }
        ++out.otherSprites;
    }
    out.otherSprites += sprites.passedOver;
    out.labels = out.labels || sprites.labels;
    return out;
}

void FillNameSet(const SpriteNames& read, NameSet& names) {
    names.setFileId(read.fileId);
    names.setDescription(read.description);
    names.setCopyright(read.copyright);
    for (const NameEntry& entry : read.entries) {
        if (entry.id >= NameSet::tableSize(entry.cls)) {
            continue;
        }
        for (const LanguageId language : entry.languages) {
            names.setName(language, entry.cls, entry.id, entry.text);
        }
    }
}

}  // namespace nfo
