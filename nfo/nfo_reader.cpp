// ReadTextSprites, ParseNfoText and LoadNfoText: GRFCodec's reading of the text (SpriteReader),
// then the game's reading of its sprites (ReadSpriteNames).
#include "nfo/nfo_reader.h"

#include <algorithm>
#include <array>
#include <map>

#include "nfo/byte_text.h"
#include "nfo/error.h"

namespace nfo {

namespace {

// The comment line put before a text that has none, so that GRFCodec's header rule holds.
constexpr std::string_view kLeadLine = "// \n";

// Lines with content that the writer's text of the names does not hold, each as often as it
// stands, from the text's own lines (a text the writer did not write loses them on a save).
void CountLinesNotKept(std::string_view text, const NameSet& names, ReadReport& out) {
    std::map<std::string_view, std::size_t> written;
    const NfoText built = BuildNfoText(names);
    LineSplitter ours(built.view());
    for (std::string_view line; ours.next(line);) {
        ++written[TrimBlanks(line)];
    }
    LineSplitter theirs(text);
    for (std::string_view line; theirs.next(line);) {
        const std::string_view trimmed = TrimBlanks(line);
        if (trimmed.empty()) {
            continue;
        }
        auto found = written.find(trimmed);
        if (found != written.end() && found->second > 0) {
            --found->second;
            continue;
        }
        if (out.linesNotKept++ == 0) {
            out.firstLineNotKept = theirs.lineNumber();
            out.firstTextNotKept = std::string(trimmed);
        }
    }
}

}  // namespace

TextSprites ReadTextSprites(std::string_view text, SpriteKeeping keeping) {
    text = text.substr(0, text.find('\0'));
    TextSprites out;
    // Without GRFCodec's first line the text is read as if it had one; its lines keep their
    // numbers.
    const bool lead = !text.starts_with("// ");
    std::string led;
    if (lead) {
        led.reserve(kLeadLine.size() + text.size());
        led += kLeadLine;
        led += text;
    }
    const std::string_view read = lead ? std::string_view(led) : text;
    auto unshift = [&](std::size_t line) { return lead && line > 0 ? line - 1 : line; };
    // Only sprite 0 and the actions the names depend on are kept whole: the others keep their
    // first byte, which says what they are, as a view into a table of every byte value.
    static const std::array<char, 256> kByteValues = [] {
        std::array<char, 256> values{};
        for (std::size_t b = 0; b < values.size(); ++b) {
            values[b] = static_cast<char>(b);
        }
        return values;
    }();
    std::size_t place = 0;
    auto keep = [&](const SpriteSource& sprite) {
        const bool pseudo = sprite.kind == SpriteKind::Pseudo;
        if (keeping == SpriteKeeping::ForNames) {
            if (out.forNames.needs({pseudo, sprite.bytes}, place)) {
                out.forNames.read.push_back({place,
                                             {pseudo, out.kept.emplace_back(sprite.bytes)},
                                             sprite.firstLine - (lead ? 1 : 0)});
            }
            ++place;
            return;
        }
        out.places.push_back({sprite.firstLine - (lead ? 1 : 0), sprite.lineCount, sprite.number});
        std::string_view bytes;
        if (sprite.bytes.empty()) {
            // a real sprite or a binary include
        } else if (out.game.empty() ||
                   ActionReadWhole(static_cast<unsigned char>(sprite.bytes[0]))) {
            bytes = out.kept.emplace_back(sprite.bytes);
        } else {
            bytes = {&kByteValues[static_cast<unsigned char>(sprite.bytes[0])], 1};
        }
        out.game.push_back({pseudo, bytes});
    };
    std::optional<SpriteReader> reader;
    try {
        reader.emplace(read, SpriteLimits::None);
        // One sprite's room, reused for each.
        for (SpriteSource sprite; reader->next(sprite);) {
            keep(sprite);
        }
    } catch (const SpriteTextError& e) {
        // The sprite before the failing line is whole.
        if (SpriteSource sprite; reader && reader->takeFinished(sprite)) {
            keep(sprite);
        }
        out.error.emplace(unshift(e.line()), e.note());
    }
    return out;
}

void TakeNames(const SpriteNames& read, NameSet& names) {
    FillNameSet(read, names);
    if (!read.climate) {
        names.setClimate(Climate::All);  // no climate condition: the set renames in each
    } else if (read.climate->selects) {
        names.setClimate(*read.climate->selects);
    }
}

void ParseNfoText(std::string_view text, NameSet& names, ReadReport* report) {
    ReadReport unused;
    ReadReport& out = report ? *report : unused;
    out.linesReached = true;
    out.contentMet = out.contentMet || !TrimBlanks(text.substr(0, text.find('\0'))).empty();
    const TextSprites sprites = ReadTextSprites(text, SpriteKeeping::ForNames);
    const SpriteNames read = ReadSpriteNames(sprites.forNames);
    out.headerRead = read.headerRead;
    if (read.headerRead) {
        TakeNames(read, names);
        const std::vector<PlacedSprite>& kept = sprites.forNames.read;
        const auto skip = read.climate
                              ? std::lower_bound(kept.begin(), kept.end(), read.climate->sprite,
                                                 [](const PlacedSprite& placed, std::size_t place) {
                                                     return placed.place < place;
                                                 })
                              : kept.end();
        if (read.climate && !read.climate->writersForm && skip != kept.end() &&
            skip->place == read.climate->sprite) {
            out.ownClimateLine = skip->firstLine + 1;
            out.ownClimateSelects = read.climate->selects;
        }
    }
    if (sprites.error) {
        if (read.headerRead) {
            CountLinesNotKept(text, names, out);
        }
        throw *sprites.error;
    }
    if (!read.headerRead) {
        throw Error(Message(QV_TEXT("nfo", "Version/Copyright line not found")));
    }
}

void ParseNfoLines(const NfoLines& lines, NameSet& names, ReadReport* report) {
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    ParseNfoText(text, names, report);
}

void ParseNfoLines(std::span<const std::string_view> lines, NameSet& names, ReadReport* report) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    ParseNfoText(text, names, report);
}

void LoadNfoText(std::string_view text, NameSet& names, ReadReport* report) {
    ReadReport unused;
    ReadReport& out = report ? *report : unused;
    out = {};
    names.clearNames();
    ParseNfoText(text, names, &out);
}

}  // namespace nfo
