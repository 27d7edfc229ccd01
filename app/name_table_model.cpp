// NameTableModel: the names of one class, their hints and the rule for storing typed text.
#include "app/name_table_model.h"

#include <QStringList>
#include <algorithm>

#include "app/game_words.h"
#include "app/language_names.h"
#include "app/text_binding.h"
#include "app/undo_commands.h"
#include "app/vehicle_hints.h"
#include "game/game_languages.h"
#include "game/game_text.h"
#include "game/vehicle_info.h"

namespace app {

// entered_ starts as namesEntered(), which reads names_, class_ and language_. The class declares
// those three before entered_, so they are already set here; declaring entered_ above them would
// count with uninitialised members.
NameTableModel::NameTableModel(nfo::NameSet& names, nfo::VehicleClass cls, QObject* parent)
    : QAbstractTableModel(parent), names_(names), class_(cls), entered_(namesEntered()) {}

int NameTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children, so it reports 0
    // rows.
    return parent.isValid() ? 0 : nfo::NameSet::tableSize(class_);
}

int NameTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant NameTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const std::string& name = nameAt(index.row());
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            if (index.column() == IdColumn) {
                return QString::number(index.row());
            }
            return ShownText(name);
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: {
            // The tooltip is built from up to three parts with blank lines between: what a player
            // sees instead of an empty name, the vehicle's own hint, then remarks on the stored
            // text. The ID column gets the vehicle's hint alone.
            QString hint = VehicleHint(class_, index.row(), names_.climate());
            if (index.column() == NameColumn && name.empty() && language_ != nfo::kAllLanguages) {
                hint = shownHint(index.row()) + QStringLiteral("\n\n") + hint;
            }
            if (index.column() == NameColumn) {
                if (const QString more = nameHint(index.row()); !more.isEmpty()) {
                    hint += (hint.isEmpty() ? QString() : QStringLiteral("\n\n")) + more;
                }
            }
            return hint.isEmpty() ? QVariant() : QVariant(hint);
        }
        case PlaceholderRole:
            // Only for no bytes at all: the marker alone shows empty, and the game shows that.
            if (index.column() != NameColumn || !name.empty()) {
                return {};
            }
            if (language_ != nfo::kAllLanguages) {
                const game::ShownName shown =
                    game::NameShown(names_, language_, class_, index.row(), gameName(index.row()));
                // gameName() is UTF-8, while a name borrowed from another entry of the name set is
                // in stored bytes, so the source decides which conversion applies.
                return shown.source == game::NameSource::Game ? QString::fromUtf8(shown.text)
                                                              : ShownText(shown.text);
            }
            return GameVehicleName(class_, index.row());
        case OfferedRole:
            return game::OfferedIn(game::OriginalVehicle(class_, index.row()), names_.climate());
        case UnprintableRole:
            return index.column() == NameColumn && facts(index.row()).warning;
        case TooLongRole:
            // A name of 65 529 bytes still fits; one of 65 530 is too long.
            return index.column() == NameColumn && name.size() > kLongestGrfName;
        case StoredBytesRole:
            // The bytes go out with their size and undecoded, so the same value given back to
            // setData() under this role stores the same name.
            return index.column() == NameColumn
                       ? QByteArray(name.data(), static_cast<qsizetype>(name.size()))
                       : QVariant();
        default:
            return {};
    }
}

std::string NameTableModel::gameName(int row) const {
    return words_ ? words_->vehicleName(class_, row) : game::OriginalVehicle(class_, row).name;
}

QString NameTableModel::shownHint(int row) const {
    const game::ShownName shown = game::NameShown(names_, language_, class_, row, gameName(row));
    const QString language = LanguageName(language_);
    switch (shown.source) {
        case game::NameSource::AllLanguages:
            return tr("No name in %1: its players see the name for all languages.").arg(language);
        case game::NameSource::English:
            return tr("No name in %1: its players see the name in %2.")
                .arg(language, LanguageName(shown.language));
        case game::NameSource::Language:
        case game::NameSource::Game:
            break;
    }
    return tr("No name in %1: its players see the game's own name.").arg(language);
}

// facts_ is indexed by row alone and entered_ counts a single language's table, so both must be
// renewed with the language. Doing it inside the reset keeps views from reading old facts for new
// names. Only the pointer to the words is kept, so they must live until another call replaces it.
void NameTableModel::setLanguage(nfo::LanguageId language, const game::GameWords* words) {
    beginResetModel();
    language_ = language;
    words_ = words;
    facts_.clear();
    entered_ = namesEntered();
    endResetModel();
}

namespace {

// Below this length a name is looked at anew each time: that costs less than keeping track.
constexpr std::size_t kFactsKeptFrom = 4096;

}  // namespace

NameTableModel::Facts& NameTableModel::facts(int row) const {
    const std::string& name = nameAt(row);
    // A no-op once the vector has its full size; after a clear() it fills the rows with empty
    // facts. A reference returned earlier does not survive that clear().
    facts_.resize(static_cast<std::size_t>(rowCount()));
    Facts& known = facts_[static_cast<std::size_t>(row)];
    // A name of 5000 bytes is worked out at the first call, as known.bytes is null, and found
    // again at the next by address and length. A change that keeps both would pass this test, so
    // namesChanged() has to empty the row's facts.
    if (name.size() < kFactsKeptFrom || known.bytes != name.data() || known.size != name.size()) {
        // The empty last member also drops the kept tooltip, so the hint cannot outlast the facts
        // it belongs to.
        known = {name.data(), name.size(), game::FormOf(name), game::HasWarning(name), {}};
    }
    return known;
}

QString NameTableModel::nameHint(int row) const {
    Facts& known = facts(row);
    // Set only for long names: for a short one facts() has just replaced the entry, and the lines
    // are put together anew.
    if (known.hint) {
        return *known.hint;
    }
    const std::string& name = nameAt(row);
    QStringList lines;
    for (const QString& line : {FormHint(name), UnprintableHint(name), FontHint(name)}) {
        if (!line.isEmpty()) {
            lines << line;
        }
    }
    if (name.size() > kLongestGrfName) {
        // The length remark goes second when there are other lines and first when there are none:
        // with 0 lines the position is 0, with 3 it is 1.
        lines.insert(
            std::min<qsizetype>(lines.size(), 1),
            tr("This name is %L1 bytes long: no GRF can hold a name this long.").arg(name.size()));
    }
    QString hint = lines.join(QStringLiteral("\n\n"));
    if (name.size() >= kFactsKeptFrom) {
        known.hint = hint;
    }
    return hint;
}

std::size_t NameTableModel::nameSize(int row) const {
    return nameAt(row).size();
}

QString NameTableModel::shownStart(int row, qsizetype characters, bool* more) const {
    // The form depends on the whole name, so it comes from facts(), which keeps it for long names;
    // after that the conversion reads only the start.
    return ShownTextStart(nameAt(row), facts(row).form, characters, more);
}

int NameTableModel::namesEntered() const {
    // Counted after every change, so straight over the table.
    const nfo::VehicleTable& table = names_.table(language_, class_);
    // A name counts as entered when it has any byte, so one holding just the form marker counts
    // too, in step with PlaceholderRole.
    return static_cast<int>(
        std::count_if(table.begin(), table.end(), [](const std::string& n) { return !n.empty(); }));
}

QVariant NameTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Vertical) {
        // The row header answers each role from the ID cell, tooltip and OfferedRole included. A
        // section out of range gives an invalid index, for which data() returns nothing.
        return data(index(section, IdColumn), role);
    }
    if (section >= 0 && section < ColumnCount &&
        (role == Qt::ToolTipRole || role == Qt::AccessibleDescriptionRole)) {
        return tr("%1 of %2 names entered").arg(namesEntered()).arg(rowCount());
    }
    if (role != Qt::DisplayRole) {
        return {};
    }
    switch (section) {
        case IdColumn:
            return tr("ID");
        case NameColumn:
            return tr("Vehicle Name");
        default:
            return {};
    }
}

Qt::ItemFlags NameTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return Qt::NoItemFlags;
    }
    if (index.column() == IdColumn) {
        // Not selectable, so a range selection holds names only.
        return Qt::ItemIsEnabled;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool NameTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // The column is checked here as well as in flags(), since setData() can be called without
    // asking for the flags first.
    if ((role != Qt::EditRole && role != StoredBytesRole) || !index.isValid() ||
        index.row() >= rowCount() || index.column() != NameColumn) {
        return false;
    }
    std::string bytes;
    if (role == StoredBytesRole) {
        bytes = value.toByteArray().toStdString();
        // Bytes stored as they are skip bytesFor(), so its ban on NUL is repeated for them.
        if (bytes.find('\0') != std::string::npos) {
            return false;
        }
    } else {
        std::optional<std::string> stored = bytesFor(index.row(), value.toString());
        if (!stored) {
            return false;
        }
        bytes = std::move(*stored);
    }
    // An unchanged name is a success but makes no undo step and no signal, so opening and closing
    // an editor leaves no trace in the history.
    if (bytes == nameAt(index.row())) {
        return true;
    }
    if (history_ && role == StoredBytesRole) {
        history_->changeNames({{class_, index.row(), std::move(bytes), language_}},
                              tr("Change of text form"));
        return true;
    }
    // namesChanged() is not called on this path: the refresh comes through the history's signal,
    // connected in setHistory(). Without a history the model writes and announces the change
    // itself.
    if (history_) {
        history_->typeName(class_, index.row(), std::move(bytes), language_);
        return true;
    }
    names_.setName(language_, class_, index.row(), std::move(bytes));
    namesChanged(index.row(), index.row());
    return true;
}

std::optional<std::string> NameTableModel::bytesFor(int row, QStringView text,
                                                    Refused* refused) const {
    // Starts as an engaged empty string, because bytesInto() needs a string to write into; a
    // refusal resets it, so no half-written bytes reach the caller.
    std::optional<std::string> bytes(std::in_place);
    if (!bytesInto(row, text, *bytes, refused)) {
        bytes.reset();
    }
    return bytes;
}

bool NameTableModel::bytesInto(int row, QStringView text, std::string& out,
                               Refused* refused) const {
    constexpr game::CharacterRange kRange = game::CharacterRange::AnyButNul;
    if (StoreTextInto(nameAt(row), text, out)) {
        return true;
    }
    // Found again one character at a time, to tell where it is.
    qsizetype position = 0;
    for (qsizetype i = 0; refused && i < text.size(); ++i, ++position) {
        // A surrogate pair is tested as one character, since either half alone would be looked at
        // as a lone surrogate. While i counts UTF-16 units, position counts characters: for "a",
        // an emoji and a NUL, the NUL is found at i = 3 with position 2.
        const qsizetype length =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        if (std::optional<char32_t> c = FirstRefusedCharacter(text.sliced(i, length), kRange)) {
            *refused = {*c, position};
            break;
        }
        i += length - 1;
    }
    return false;
}

void NameTableModel::namesChanged(int first, int last) {
    // facts_ may be empty, before its first use or after a reset, so the loop stops at its size as
    // well as at the last row.
    for (int row = first; row <= last && static_cast<std::size_t>(row) < facts_.size(); ++row) {
        facts_[static_cast<std::size_t>(row)] = {};
    }
    emit dataChanged(index(first, NameColumn), index(last, NameColumn),
                     {Qt::DisplayRole, Qt::EditRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole,
                      UnprintableRole, StoredBytesRole, PlaceholderRole});
    // The count of names entered, in the header's tooltip.
    if (const int entered = namesEntered(); entered != entered_) {
        // Replacing one name by another keeps the count and leaves the header alone; filling or
        // emptying a cell changes it.
        entered_ = entered;
        emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    }
}

void NameTableModel::setHistory(EditHistory* history) {
    if (history_) {
        // Otherwise changes in the old history would still refresh this model.
        history_->disconnect(this);
    }
    history_ = history;
    if (!history) {
        return;
    }
    connect(history, &EditHistory::namesChanged, this,
            [this](nfo::VehicleClass cls, int first, int last) {
                // Changes in other languages are not filtered out: a new name for all languages
                // can alter what an empty cell shows here.
                if (cls == class_) {
                    namesChanged(first, last);
                }
            });
    connect(history, &EditHistory::climateChanged, this, &NameTableModel::climateChanged);
}

void NameTableModel::reload() {
    beginResetModel();
    // Facts are recognised by address and length, and a newly loaded name may happen to match
    // both, so they must go.
    facts_.clear();
    entered_ = namesEntered();
    endResetModel();
}

void NameTableModel::climateChanged() {
    // Both columns answer these roles. The names themselves stay the same, so facts_ is kept; the
    // row header needs a signal of its own.
    emit dataChanged(index(0, IdColumn), index(rowCount() - 1, NameColumn),
                     {Qt::ToolTipRole, Qt::AccessibleDescriptionRole, OfferedRole});
    emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
}

}  // namespace app
