// The name grids: a table model over one class of the window's NameSet, the cell delegate
// that stores every keystroke and draws the hints, and the grid view set up as the window
// shows it.
#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <optional>
#include <string>
#include <vector>

#include "game/game_text.h"
#include "nfo/name_set.h"

class QHeaderView;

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
    int namesEntered() const;
    void namesChanged(int first, int last);

    nfo::NameSet& names_;
    nfo::VehicleClass class_;
    EditHistory* history_ = nullptr;
    int entered_;  // as last announced
    mutable std::vector<Facts> facts_;
};

// Name cells are edited in a line edit whose every change is committed at once, so a
// command run during editing sees the text as typed. An empty name cell shows the placeholder
// dimmed; a name the game will not print as typed carries a warning mark at its right end, in
// the cell and in its editor; a name no GRF can hold carries a mark of its own, and its editor
// (opened only by typing over it) starts empty.
class NameCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // Leaves an editor alone whose text already is the stored one, so that the commit of
    // each keystroke does not move the cursor.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    // A name cell's text is only the part of the name that the cell can show, with "…" when
    // more follows: the style measures every character it is given.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

// A grid view whose keys start editing at once, also just after a click on the current cell:
// the view holds that click's editing back for a possible double click, and a key typed
// meanwhile would otherwise be lost (or start a search that moves to another row). A name no
// GRF can hold is not opened in its cell: a box says why, and a typed key replaces it.
// Its ID column is its vertical header, so it stays at the left edge when the names scroll
// sideways, with the rows in step; a header of one section above it carries the caption and
// the edge by which the column is resized.
class NameGridView : public QTableView {
    Q_OBJECT
  public:
    explicit NameGridView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;

  protected:
    void changeEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void updateGeometries() override;

  private:
    QHeaderView* caption_;
};

// Puts the model on the grid and gives it the window's look: header row and ID column fixed
// (the ID column shown as the vertical header, the model's own column hidden), widths 64 and
// 616, rows 24 high, lines between all cells, range selection, resizable
// columns, editing in place.
void SetUpNameGrid(QTableView* grid, NameTableModel* model);

}  // namespace app
