// The document's one edit history: every change to the NameSet as an undoable step, and
// whether the document still holds what was last loaded or saved.
#pragma once

#include <QObject>
#include <QUndoStack>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "nfo/name_set.h"

namespace app {

enum class HeaderField { FileId, Description, Copyright };

// The name of one vehicle in one language as it is to become.
struct NameChange {
    nfo::VehicleClass cls;
    int index;
    std::string text;
    nfo::LanguageId language = nfo::kAllLanguages;
};

// Owns the undo stack over the window's NameSet. Every change made through it is applied by
// an undo command and announced by a signal, so that the views show it wherever it came
// from: typing, a paste, an undo.
class EditHistory : public QObject {
    Q_OBJECT
  public:
    explicit EditHistory(nfo::NameSet& names, QObject* parent = nullptr);
    ~EditHistory() override;

    nfo::NameSet& names() const { return names_; }
    QUndoStack& stack() { return stack_; }

    // All of them as one step, named text; a name that already holds its new text is left
    // out. Gives whether there was anything to change.
    bool changeNames(std::vector<NameChange> changes, const QString& text);
    // Keystrokes into one name cell or one header box: one step until endTyping, or until
    // anything else becomes a step.
    void typeName(nfo::VehicleClass cls, int index, std::string text,
                  nfo::LanguageId language = nfo::kAllLanguages);
    void typeHeader(HeaderField field, std::string text);
    void endTyping();
    // A climate chosen: also the one the names hold, where the box shows the file's own
    // condition ("As in the file"), which is then rewritten.
    void setClimate(nfo::Climate climate);

    // The climate condition of the file as loaded or last saved, where it is in another form
    // than the writer's: its line (1-based; 0 for none such), and whether it selects none of
    // the climate box's choices. No climate counts as chosen for it then.
    void setFileClimate(std::size_t line, bool selectsNone);
    std::size_t fileClimateLine() const { return fileClimateLine_; }
    // Whether a climate was chosen for that condition, which a save then rewrites.
    bool climateChosen() const { return climateChosen_; }
    // Whether the climate box shows "As in the file": the condition selects none of its
    // choices, and none has been chosen for it.
    bool showsFileClimate() const { return fileClimateSelectsNone_ && !climateChosen_; }

    void undo();
    void redo();

    // The document now holds a file's content: a new, empty history that counts as saved,
    // unless the file was not read completely.
    void startAfresh(bool incomplete = false);
    void markSaved();
    // A file that was not read completely: the document counts as modified until it is saved,
    // even with nothing undoable.
    void setIncomplete(bool incomplete);
    bool isIncomplete() const { return incomplete_; }
    bool isModified() const { return incomplete_ || !stack_.isClean(); }

    // What the typing step being made is about, nullopt when none is open.
    struct TypingTarget {
        int what;  // a VehicleClass, or kHeader for a header box
        int index;
        nfo::LanguageId language = nfo::kAllLanguages;
        bool operator==(const TypingTarget&) const = default;
    };
    static constexpr int kHeader = -1;
    bool mayMergeInto(const TypingTarget& target) const { return typing_ == target; }

    // `count` changes to be filled in for a new step, each of them whole: their strings hold
    // names of steps that have left the history where there are any, so that a paste of
    // hundreds of names into a history at its limit neither allocates nor frees each. Measured
    // without it, a paste of 256 names took 5.1x to 5.3x the time of setting them directly,
    // over the limit of 5x; with it 3.7x.
    std::vector<NameChange> spareChanges(std::size_t count);

  signals:
    // In any language: a name in one language can be what another's players see.
    void namesChanged(nfo::VehicleClass cls, int first, int last);
    void headerChanged(HeaderField field);
    void climateChanged();
    void modifiedChanged(bool modified);

  private:
    friend class HistoryCommand;
    void push(QUndoCommand* command, std::optional<TypingTarget> typing);
    void emitModified();
    // Keeps the storage of the names of a step that is dropped, for spareChanges.
    void keepSpares(std::vector<NameChange>& changes);

    nfo::NameSet& names_;
    std::vector<std::string> spares_;  // before stack_, whose steps give theirs back
    QUndoStack stack_;
    std::optional<TypingTarget> typing_;
    bool incomplete_ = false;
    bool modified_ = false;
    std::size_t fileClimateLine_ = 0;
    bool fileClimateSelectsNone_ = false;
    bool climateChosen_ = false;
};

const std::string& HeaderText(const nfo::NameSet& names, HeaderField field);
void SetHeaderText(nfo::NameSet& names, HeaderField field, std::string text);

}  // namespace app
