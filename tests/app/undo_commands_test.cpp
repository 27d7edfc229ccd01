// EditHistory on its own: what makes one step, what the views are told, and when the document
// counts as modified.
#include <gtest/gtest.h>
#include <QSignalSpy>

#include <string>
#include <vector>

#include "app/undo_commands.h"

namespace {

using app::EditHistory;
using app::HeaderField;
using nfo::VehicleClass;

TEST(EditHistory, TypingIsOneStepPerTargetUntilEndedAndTypingBackMakesNoStep) {
    nfo::NameSet names;
    EditHistory history(names);
    // Each call passes the whole text so far, not the added letters. The three merge into one step
    // that leads from the empty name to "Rocket".
    for (const char* text : {"R", "Ro", "Rocket"}) {
        history.typeName(VehicleClass::Ships, 2, text);
    }
    EXPECT_EQ(history.stack().count(), 1);
    history.typeName(VehicleClass::Ships, 3, "Other");  // another cell: a step of its own
    // The same cell as the first step, but the step for row 3 now lies between, so nothing merges
    // and the count goes from 2 to 3.
    history.typeName(VehicleClass::Ships, 2, "Rocket!");
    EXPECT_EQ(history.stack().count(), 3);
    history.endTyping();
    history.typeName(VehicleClass::Ships, 2, "Rocket?");
    EXPECT_EQ(history.stack().count(), 4);

    // These two take back "Rocket?" and "Rocket!"; the next two take back "Other" and the merged
    // first step as a whole.
    history.undo();
    history.undo();
    EXPECT_EQ(names.name(VehicleClass::Ships, 2), "Rocket");
    history.undo();
    history.undo();
    EXPECT_EQ(names, nfo::NameSet());

    // Typed and taken back within one step: nothing is left to undo.
    nfo::NameSet other;
    EditHistory fresh(other);
    fresh.typeHeader(HeaderField::Description, "x");
    // Merging brings the text back to its starting value, so the step is dropped rather than kept
    // as one that does nothing.
    fresh.typeHeader(HeaderField::Description, "");
    EXPECT_EQ(fresh.stack().count(), 0);
    EXPECT_FALSE(fresh.isModified());
}

TEST(EditHistory, ANameChangeIsOneStepThatTellsEachClassItsRangeAndSkipsWhatIsAlreadyThere) {
    nfo::NameSet names;
    names.setName(VehicleClass::Planes, 7, "Same");
    EditHistory history(names);
    QSignalSpy changed(&history, &EditHistory::namesChanged);
    EXPECT_FALSE(history.changeNames({{VehicleClass::Planes, 7, "Same"}}, "nothing"));
    EXPECT_EQ(history.stack().count(), 0);

    // Planes 7 already holds "Same" and row 41 lies past the last plane, so both are skipped.
    // Trains 9 and 2 give the range 2 to 9 although they come in falling order, and Planes is left
    // with 40 to 40.
    ASSERT_TRUE(history.changeNames({{VehicleClass::Trains, 9, "a"},
                                     {VehicleClass::Planes, 7, "Same"},
                                     {VehicleClass::Trains, 2, "b"},
                                     {VehicleClass::Planes, 40, "c"},
                                     {VehicleClass::Planes, 41, "outside"}},
                                    "Paste"));
    EXPECT_EQ(history.stack().count(), 1);
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0], (QList<QVariant>{QVariant::fromValue(VehicleClass::Trains), 2, 9}));
    EXPECT_EQ(changed[1], (QList<QVariant>{QVariant::fromValue(VehicleClass::Planes), 40, 40}));
    const nfo::NameSet pasted = names;

    history.undo();
    nfo::NameSet before;
    before.setName(VehicleClass::Planes, 7, "Same");
    EXPECT_EQ(names, before);
    history.redo();
    EXPECT_EQ(names, pasted);
}

// Steps dropped at the history's limit lend their changes to new steps, which overwrite them;
// the steps kept still undo to the names they had, however many changes each lent or took.
TEST(EditHistory, ChangesOfDroppedStepsServeNewStepsAndTheKeptStepsStillUndo) {
    nfo::NameSet names;
    EditHistory history(names);
    // Set while the stack is empty, since QUndoStack does not take a new limit once it holds
    // commands.
    history.stack().setUndoLimit(2);
    std::vector<nfo::NameSet> after;
    bool lent = false;
    for (int step = 0; step < 8; ++step) {
        // Fewer and more changes in turn; a short name, and one longer than any kept.
        const std::size_t count = step % 2 == 0 ? 24 : 30;
        std::vector<app::NameChange> changes = history.spareChanges(count);
        ASSERT_EQ(changes.size(), count);
        for (std::size_t i = 0; i < count; ++i) {
            // A string with more room than a fresh one still has the buffer of an earlier text.
            // This has to be read before the entry is overwritten below.
            lent = lent || changes[i].text.capacity() > std::string().capacity();
            // The rows shift by one per step: step 0 writes 0 to 23, step 1 writes 1 to 30.
            // Neighbouring steps overwrite each other's names, so an undo that restored the wrong
            // texts would show.
            const int row = static_cast<int>(i) + step;
            std::string text = i == 0   ? std::to_string(step)
                               : i == 1 ? std::string(1000, static_cast<char>('a' + step))
                                        : "Step " + std::to_string(step) + " row " +
                                              std::to_string(row) + " of many words";
            changes[i] = {VehicleClass::Trains, row, std::move(text)};
        }
        ASSERT_TRUE(history.changeNames(std::move(changes), "Paste"));
        after.push_back(names);
    }
    EXPECT_TRUE(lent);
    EXPECT_EQ(history.stack().count(), 2);
    // Steps 6 and 7 are left under the limit of 2. Undoing both leads to the names after step 5,
    // not to an empty set, because the earlier steps can no longer be undone.
    history.undo();
    EXPECT_EQ(names, after[6]);
    history.undo();
    EXPECT_EQ(names, after[5]);
    EXPECT_FALSE(history.stack().canUndo());
    history.redo();
    history.redo();
    EXPECT_EQ(names, after[7]);
}

TEST(EditHistory, ModifiedFollowsTheSavedStepAndAnIncompleteLoadUntilSaved) {
    nfo::NameSet names;
    EditHistory history(names);
    QSignalSpy modified(&history, &EditHistory::modifiedChanged);
    history.setClimate(nfo::Climate::Arctic);
    history.setClimate(nfo::Climate::Arctic);  // no change, no step
    EXPECT_EQ(history.stack().count(), 1);
    EXPECT_TRUE(history.isModified());
    history.markSaved();
    history.typeHeader(HeaderField::FileId, "AB");
    EXPECT_TRUE(history.isModified());
    history.undo();
    EXPECT_FALSE(history.isModified());
    history.undo();  // before the save
    EXPECT_TRUE(history.isModified());
    EXPECT_EQ(names.climate(), nfo::Climate::Temperate);
    // The five changes are the climate step, the save, the file ID step, the undo back to the
    // saved step and the undo past it.
    EXPECT_EQ(modified.count(), 5);

    history.startAfresh();
    EXPECT_FALSE(history.stack().canUndo());
    EXPECT_FALSE(history.isModified());
    // An incomplete load counts as modified with no step on the stack, so the stack alone does not
    // decide isModified; saving clears this state too.
    history.setIncomplete(true);
    EXPECT_TRUE(history.isModified());
    EXPECT_FALSE(history.stack().canUndo());
    history.markSaved();
    EXPECT_FALSE(history.isModified());
    EXPECT_FALSE(history.isIncomplete());
}

}  // namespace
