// EditHistory and its undo commands: names, a typing step, the climate.
#include "app/undo_commands.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <utility>

namespace app {

// Turns edits of the name set into steps on one undo stack and announces them to the views by
// signals. A request is first compared with what the document holds, then wrapped in a command and
// given to push; the stack runs its redo at once, so first change, undo and redo share one path.
// The open typing target decides whether a keystroke joins the step before it. The modified state
// comes from the stack's clean mark and the incomplete flag.
const std::string& HeaderText(const nfo::NameSet& names, HeaderField field) {
    switch (field) {
        case HeaderField::FileId:
            return names.fileId();
        case HeaderField::Description:
            return names.description();
        case HeaderField::Copyright:
            break;
    }
    return names.copyright();
}

void SetHeaderText(nfo::NameSet& names, HeaderField field, std::string text) {
    switch (field) {
        case HeaderField::FileId:
            names.setFileId(std::move(text));
            return;
        case HeaderField::Description:
            names.setDescription(std::move(text));
            return;
        case HeaderField::Copyright:
            names.setCopyright(std::move(text));
            return;
    }
}

// Friendship with EditHistory is not inherited, so the commands derived from this class reach its
// private members through these protected helpers.
class HistoryCommand : public QUndoCommand {
  public:
    HistoryCommand(EditHistory& history, const QString& text)
        : QUndoCommand(text), history_(history) {}

  protected:
    nfo::NameSet& names() const { return history_.names_; }
    EditHistory& history() const { return history_; }
    void keepSpares(std::vector<NameChange>& changes) const { history_.keepSpares(changes); }
    void setClimateChosen(bool chosen) const { history_.climateChosen_ = chosen; }

  private:
    EditHistory& history_;
};

namespace {

// Undo and redo are the same exchange: each change holds the text that is not in the document.
class NamesCommand : public HistoryCommand {
  public:
    NamesCommand(EditHistory& history, std::vector<NameChange> changes, const QString& text)
        : HistoryCommand(history, text), changes_(std::move(changes)) {
        ranges_.fill({-1, -1});
        for (const NameChange& change : changes_) {
            auto& [first, last] = ranges_[static_cast<std::size_t>(change.cls)];
            // A class not yet met stands at {-1, -1}; changes at 7 and then 3 give {7, 7} and {3,
            // 7}. The -1 needs no test in max, since indexes are not negative.
            first = first < 0 ? change.index : std::min(first, change.index);
            last = std::max(last, change.index);
        }
    }

    ~NamesCommand() override { keepSpares(changes_); }

    void redo() override { exchange(); }
    void undo() override { exchange(); }

  private:
    // After redo each change holds the old name, after undo the new one again. Signals wait until
    // all swaps are done, so that a view reading names in its slot finds the whole step applied.
    void exchange() {
        nfo::NameSet& set = names();
        for (NameChange& change : changes_) {
            set.swapName(change.language, change.cls, change.index, change.text);
        }
        for (nfo::VehicleClass cls : nfo::kAllClasses) {
            const auto [first, last] = ranges_[static_cast<std::size_t>(cls)];
            if (first >= 0) {
                emit history().namesChanged(cls, first, last);
            }
        }
    }

    std::vector<NameChange> changes_;
    std::array<std::pair<int, int>, nfo::kClassCount> ranges_;
};

// Keystrokes into one name cell or header box, merged while the history keeps the typing open.
class TypingCommand : public HistoryCommand {
  public:
    static constexpr int kId = 1;

    // before_ is read from the document through target_, which must therefore stay declared ahead
    // of it. The command has to be made before its new text is stored.
    TypingCommand(EditHistory& history, EditHistory::TypingTarget target, std::string after,
                  bool mayMerge, const QString& text)
        : HistoryCommand(history, text),
          target_(target),
          before_(current()),
          after_(std::move(after)),
          mayMerge_(mayMerge) {}

    int id() const override { return kId; }
    // The stack calls this on its top step once the new command's redo has run. Only after_ moves
    // on: "Bus" typed down to "Bu" and then "B" is one step from "Bus" to "B". The cast holds
    // because the other commands here keep the default id -1, which is not merged.
    bool mergeWith(const QUndoCommand* other) override {
        const auto* typed = static_cast<const TypingCommand*>(other);
        if (!typed->mayMerge_ || typed->target_ != target_) {
            return false;
        }
        after_ = typed->after_;
        // Typing back to the starting text leaves nothing to undo, and the stack drops an obsolete
        // step.
        setObsolete(after_ == before_);
        return true;
    }

    void redo() override { apply(after_); }
    void undo() override { apply(before_); }

  private:
    bool isHeader() const { return target_.what == EditHistory::kHeader; }
    nfo::VehicleClass vehicleClass() const { return static_cast<nfo::VehicleClass>(target_.what); }
    HeaderField field() const { return static_cast<HeaderField>(target_.index); }

    std::string current() const {
        return isHeader() ? HeaderText(names(), field())
                          : names().name(target_.language, vehicleClass(), target_.index);
    }

    void apply(const std::string& text) {
        if (isHeader()) {
            SetHeaderText(names(), field(), text);
            emit history().headerChanged(field());
        } else {
            names().setName(target_.language, vehicleClass(), target_.index, text);
            emit history().namesChanged(vehicleClass(), target_.index, target_.index);
        }
    }

    EditHistory::TypingTarget target_;
    std::string before_;
    std::string after_;
    bool mayMerge_;
};

class ClimateCommand : public HistoryCommand {
  public:
    ClimateCommand(EditHistory& history, nfo::Climate climate)
        : HistoryCommand(history, QCoreApplication::translate("EditHistory", "Change climate")),
          before_(names().climate()),
          after_(climate),
          chosenBefore_(history.climateChosen()) {}

    void redo() override { apply(after_, true); }
    // Undo also puts back whether a climate had been chosen, so that the box can return to "As in
    // the file"; redo counts as a choice.
    void undo() override { apply(before_, chosenBefore_); }

  private:
    void apply(nfo::Climate climate, bool chosen) {
        names().setClimate(climate);
        setClimateChosen(chosen);
        emit history().climateChanged();
    }

    nfo::Climate before_;
    nfo::Climate after_;
    bool chosenBefore_;
};

}  // namespace

EditHistory::EditHistory(nfo::NameSet& names, QObject* parent) : QObject(parent), names_(names) {
    connect(&stack_, &QUndoStack::cleanChanged, this, &EditHistory::emitModified);
}

// The commands' signals reach views that may already be gone; none is sent from here.
EditHistory::~EditHistory() {
    blockSignals(true);
}

bool EditHistory::changeNames(std::vector<NameChange> changes, const QString& text) {
    // The range and language tests come first, so that a name is looked up only where the entry
    // exists. If nothing is left, no step is pushed and the undone steps stay available to redo.
    std::erase_if(changes, [this](const NameChange& change) {
        return change.index < 0 || change.index >= nfo::NameSet::tableSize(change.cls) ||
               !nfo::NameSet::isLanguage(change.language) ||
               names_.name(change.language, change.cls, change.index) == change.text;
    });
    if (changes.empty()) {
        return false;
    }
    push(new NamesCommand(*this, std::move(changes), text), std::nullopt);
    return true;
}

void EditHistory::typeName(nfo::VehicleClass cls, int index, std::string text,
                           nfo::LanguageId language) {
    if (index < 0 || index >= nfo::NameSet::tableSize(cls) || !nfo::NameSet::isLanguage(language) ||
        names_.name(language, cls, index) == text) {
        return;
    }
    const TypingTarget target{static_cast<int>(cls), index, language};
    // mayMergeInto is asked while typing_ still describes the step before; push then replaces it
    // with this target.
    push(new TypingCommand(*this, target, std::move(text), mayMergeInto(target), tr("Edit name")),
         target);
}

void EditHistory::typeHeader(HeaderField field, std::string text) {
    if (HeaderText(names_, field) == text) {
        return;
    }
    const TypingTarget target{kHeader, static_cast<int>(field)};
    push(new TypingCommand(*this, target, std::move(text), mayMergeInto(target), tr("Typing")),
         target);
}

namespace {

// Names that live inside the string itself have no storage to lend. Longer names than the
// limit are rare enough to be allocated each; keeping them would hold memory for nothing.
const std::size_t kInPlace = std::string().capacity();
constexpr std::size_t kLongestSpare = 256;
// As many as one step can change: a name for every vehicle.
constexpr std::size_t kSpares = 256;

}  // namespace

// Lends strings from the end of spares_: for 300 changes and 256 spares, 256 are lent and resize
// adds 44 empty ones. Class and index are placeholders and lent strings may hold old text, so the
// caller must set all three.
std::vector<NameChange> EditHistory::spareChanges(std::size_t count) {
    std::vector<NameChange> changes;
    changes.reserve(count);
    const std::size_t lent = std::min(count, spares_.size());
    for (std::size_t i = spares_.size() - lent; i < spares_.size(); ++i) {
        changes.emplace_back(nfo::VehicleClass::Trains, 0, std::move(spares_[i]));
    }
    spares_.resize(spares_.size() - lent);
    changes.resize(count);
    return changes;
}

void EditHistory::keepSpares(std::vector<NameChange>& changes) {
    for (NameChange& change : changes) {
        if (spares_.size() >= kSpares) {
            return;
        }
        // Capacity decides, not length: a short name in a large buffer is judged by the buffer.
        if (const std::size_t room = change.text.capacity();
            room > kInPlace && room <= kLongestSpare) {
            spares_.push_back(std::move(change.text));
        }
    }
}

// The step itself stays on the stack; with no target open, the next keystroke starts a new one.
void EditHistory::endTyping() {
    typing_.reset();
}

void EditHistory::setClimate(nfo::Climate climate) {
    if (names_.climate() == climate && !showsFileClimate()) {
        return;
    }
    // Also reached with an unchanged climate while the box shows the file's condition: the step
    // then changes just the chosen flag.
    push(new ClimateCommand(*this, climate), std::nullopt);
}

void EditHistory::setFileClimate(std::size_t line, bool selectsNone) {
    fileClimateLine_ = line;
    fileClimateSelectsNone_ = line > 0 && selectsNone;
    climateChosen_ = false;
    emit climateChanged();
}

// The stack takes the command over, discards undone steps and runs redo, which emits the change
// signals; typing_ is already up to date by then. Passing nullopt closes the typing.
void EditHistory::push(QUndoCommand* command, std::optional<TypingTarget> typing) {
    typing_ = typing;
    stack_.push(command);
}

void EditHistory::undo() {
    // Without this, a keystroke after an undo could merge into an older step for the same target.
    endTyping();
    stack_.undo();
}

void EditHistory::redo() {
    endTyping();
    stack_.redo();
}

void EditHistory::startAfresh(bool incomplete) {
    endTyping();
    // Set before clear, which can emit cleanChanged and so run emitModified. The explicit call
    // below covers a flag that changed while the stack was clean all along.
    incomplete_ = incomplete;
    stack_.clear();
    emitModified();
}

void EditHistory::markSaved() {
    endTyping();
    incomplete_ = false;
    stack_.setClean();
    emitModified();
}

void EditHistory::setIncomplete(bool incomplete) {
    incomplete_ = incomplete;
    emitModified();
}

// modified_ is the value last announced. Undoing back to the clean step of an incomplete document
// leaves isModified true, so nothing is sent.
void EditHistory::emitModified() {
    if (isModified() != modified_) {
        modified_ = isModified();
        emit modifiedChanged(modified_);
    }
}

}  // namespace app
