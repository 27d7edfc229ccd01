// NameTableModel: one class of the window's NameSet as an editable table, row i vehicle i.
#pragma once

#include <QAbstractTableModel>
#include <optional>
#include <string>
#include <vector>

#include "game/game_text.h"
#include "game/language_file.h"
#include "nfo/name_set.h"

namespace app {

class EditHistory;

// Row i is vehicle index i. Column 0 shows the index in decimal and cannot be edited (the
// vertical header tells the same of each row, which is how a view shows it); column 1 is the
// name, read from and written to the name set itself (never a copy).
// Everything about the original vehicle (its own name, its climates against the name set's
// climate, characters the game will not print) is given in roles of its own, never as text.
class NameTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { IdColumn = 0, NameColumn = 1, ColumnCount = 2 };
    enum Role {
        // The vehicle's own name, drawn dimmed in a name cell while it is empty.
        PlaceholderRole = Qt::UserRole + 1,
        // Whether the game offers the vehicle in the name set's climate.
        OfferedRole,
        // Whether the game shows the name otherwise than typed (game::HasWarning).
        UnprintableRole,
        // The name's stored bytes as a QByteArray; set, they are stored as they are (the step
        // to the other text form).
        StoredBytesRole,
        // Whether the name is longer than any GRF can hold (kLongestGrfName).
        TooLongRole,
    };

    // The longest name a GRF can hold: a pseudo-sprite is at most 65 535 bytes, six of which
    // are the action 04 head and the closing 00. A longer name is kept and saved as it is,
    // but it is not edited in its cell.
    static constexpr std::size_t kLongestGrfName = 65'529;

    NameTableModel(nfo::NameSet& names, nfo::VehicleClass cls, QObject* parent = nullptr);

    nfo::VehicleClass vehicleClass() const { return class_; }
    // The language whose names the model shows and edits; kAllLanguages at first.
    nfo::LanguageId language() const { return language_; }
    // Shows the language's names from now on; an empty one shows, dimmed, what a player of
    // the language sees (words: the game's own words in it, kept by the caller; null for
    // English).
    void setLanguage(nfo::LanguageId language, const game::GameWords* words);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Refuses text that cannot be stored (NUL), so nothing is ever replaced on the way in;
    // stores the rest by the game's rule for its text forms.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // A character that cannot be stored, and where: the count of characters before it.
    struct Refused {
        char32_t character;
        qsizetype position;
    };
    // The bytes that store text as the name in row `row`; nullopt when it holds a character
    // that typing would be refused too, which `refused` then tells. The one rule for typing
    // and pasting.
    std::optional<std::string> bytesFor(int row, QStringView text,
                                        Refused* refused = nullptr) const;
    // The same into `out`, whose storage is used again; false where bytesFor gives nullopt.
    bool bytesInto(int row, QStringView text, std::string& out, Refused* refused = nullptr) const;

    // The beginning of the name as the grid shows it: at most `characters` characters, and
    // whether more follow. Only that much of the name is read, once its whole has been looked
    // at after a change.
    QString shownStart(int row, qsizetype characters, bool* more) const;
    // The stored name's length in bytes.
    std::size_t nameSize(int row) const;

    // From now on edits go through the history as steps of their own, and the model shows
    // whatever the history changes.
    void setHistory(EditHistory* history);

    // The name set was changed behind the model (load, clear); open editors are closed.
    void reload();
    // The name set's climate was changed: the rows tell anew where their vehicle is offered.
    void climateChanged();

  private:
    // What a name's whole text tells: its form, whether the game shows it otherwise than typed,
    // and the tooltip's lines about it. Each needs every byte of the name; for a long name
    // they are worked out once after a change and kept, so that painting, scrolling and
    // hovering never read millions of bytes again.
    struct Facts {
        const char* bytes = nullptr;  // the name they were worked out for
        std::size_t size = 0;
        game::TextForm form = game::TextForm::EightBit;
        bool warning = false;
        std::optional<QString> hint;  // worked out on the first tooltip
    };
    Facts& facts(int row) const;  // kept in facts_, which is mutable
    QString nameHint(int row) const;
    const std::string& nameAt(int row) const { return names_.name(language_, class_, row); }
    // What a player of the language sees where the cell is empty, and why, for the tooltip.
    QString shownHint(int row) const;
    // The game's own name of the vehicle in the language (UTF-8).
    std::string gameName(int row) const;
    int namesEntered() const;
    void namesChanged(int first, int last);

    nfo::NameSet& names_;
    nfo::VehicleClass class_;
    nfo::LanguageId language_ = nfo::kAllLanguages;
    const game::GameWords* words_ = nullptr;
    EditHistory* history_ = nullptr;
    int entered_;  // as last announced
    mutable std::vector<Facts> facts_;
};

}  // namespace app
