// The undo states and the user snapshot: sequences of edits, undos and redos with the map each
// step leaves, the size that comes back with a state, and what a state holds beyond the tiles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "apps/hexforge/undo_ring.h"
#include "maps/ground_tiles.h"
#include "maps/ground_types.h"
#include "tests/hexforge/map_tools_fixture.h"

namespace {

// Each step of `steps`: 'o' the screen opens (a push), a capital letter an edit (a push, then
// the letter's number 1, 2, ... painted on hex (5, 5)), 'U' undo, 'R' redo. `after` holds the
// number on hex (5, 5) after each step, 0 for the map as it started.
struct UndoCase {
    const char* name;
    const char* steps;
    std::vector<int> after;
};

const UndoCase kUndoCases[] = {
    {"UndoRedoWalkBackAndForth", "oABUURRR", {0, 1, 2, 1, 0, 1, 2, 2}},
    {"UndoStopsAtOpeningState", "oUU", {0, 0, 0}},
    {"UndoStopsAtOldest", "oAUUR", {0, 1, 0, 0, 1}},
    {"RedoWithNothingUndoneKeepsTheEdit", "oARU", {0, 1, 1, 0}},
    {"ChangeAfterUndoDropsLaterStates", "oABUCRUUR", {0, 1, 2, 1, 3, 3, 1, 0, 1}},
    {"UndoAfterRedoToNewest", "oABUURRU", {0, 1, 2, 1, 0, 1, 2, 1}},
};

class UndoSequenceTest : public MapToolsTest, public ::testing::WithParamInterface<UndoCase> {};

TEST_P(UndoSequenceTest, MapAfterEachStep) {
    const UndoCase& c = GetParam();
    ASSERT_EQ(std::strlen(c.steps), c.after.size());
    Terrain(5, 5) = 0;
    for (size_t i = 0; c.steps[i]; ++i) {
        const char step = c.steps[i];
        if (step == 'o') {
            PushUndoSlot();
        } else if (step == 'U') {
            UndoMapEdit();
        } else if (step == 'R') {
            RedoMapEdit();
        } else {
            PushUndoSlot();
            Terrain(5, 5) = static_cast<uint16_t>(step - 'A' + 1);
        }
        EXPECT_EQ(Terrain(5, 5), c.after[i]) << "after step " << i << " '" << step << "'";
    }
}

INSTANTIATE_TEST_SUITE_P(Sequences, UndoSequenceTest, ::testing::ValuesIn(kUndoCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Twelve states are kept: after the opening and twelve edits the first undo keeps the newest edit
// and the opening state is gone; undo walks to the first edit and stops there, redo comes back.
TEST_F(MapToolsTest, TwelveStatesKeptOldestDropped) {
    Terrain(5, 5) = 0;
    PushUndoSlot();
    for (int n = 1; n <= 12; ++n) {
        PushUndoSlot();
        Terrain(5, 5) = static_cast<uint16_t>(n);
    }
    for (int n = 11; n >= 1; --n) {
        UndoMapEdit();
        EXPECT_EQ(Terrain(5, 5), n);
    }
    UndoMapEdit();
    EXPECT_EQ(Terrain(5, 5), 1) << "the opening state was dropped for the thirteenth";
    EXPECT_EQ(gUndoCount, UNDO_SLOTS);
    for (int n = 2; n <= 12; ++n) {
        RedoMapEdit();
        EXPECT_EQ(Terrain(5, 5), n);
    }
    // Every slot was written once the ring went round; the redo notices named slot 12.
    EXPECT_TRUE(Shown("Advance to Redo point 12\n"));
    for (const UndoSlotRec& slot : gUndoRing) EXPECT_EQ(slot.valid, 1);
}

// A change after undos drops the states after the one the map is at; a reset ring starts empty
// whatever its slots still hold.
TEST_F(MapToolsTest, DroppedAndResetStatesAreGone) {
    PushUndoSlot();
    PushUndoSlot();
    Terrain(5, 5) = 1;
    PushUndoSlot();
    Terrain(5, 5) = 2;
    UndoMapEdit();
    UndoMapEdit();
    PushUndoSlot();
    EXPECT_EQ(gUndoCount, 1);
    int valid = 0;
    for (const UndoSlotRec& slot : gUndoRing) valid += slot.valid;
    EXPECT_EQ(valid, 1);

    ResetUndoRing();
    for (int n = 0; n < UNDO_SLOTS; ++n) {
        Terrain(6, 6) = static_cast<uint16_t>(n);
        PushUndoSlot();
    }
    ASSERT_EQ(gUndoWriteIndex, 0);
    ResetUndoRing();
    PushUndoSlot();
    EXPECT_EQ(gUndoCount, 1) << "the map is kept although an old slot holds the same map";
}

TEST_F(MapToolsTest, UndoNoticesNameTheSlot) {
    PushUndoSlot();
    PushUndoSlot();
    Terrain(5, 5) = 1;
    PushUndoSlot();
    Terrain(5, 5) = 2;
    UndoMapEdit();
    UndoMapEdit();
    RedoMapEdit();
    const std::vector<std::string> expected = {"At Undo point 2\n", "At Undo point 1\n",
                                               "Advance to Redo point 2\n"};
    EXPECT_EQ(gToolTexts, expected);
    // Notices at (3, 3) of the message bar.
    for (const auto& place : gToolTextPlaces) EXPECT_EQ(place, std::make_pair(3, 3));
}

// A state taken at another map size brings its size back and repaints the border of that size.
TEST_F(MapToolsTest, UndoToAnotherSizeRestoresSizeAndBorder) {
    PushUndoSlot();
    SetMapSize(30, 24);
    PushUndoSlot();
    Terrain(5, 5) = 7;
    UndoMapEdit();
    EXPECT_EQ(gMaxX, 30);
    EXPECT_EQ(gMaxY, 24);
    UndoMapEdit();
    EXPECT_EQ(gMaxX, 20);
    EXPECT_EQ(gMaxY, 20);
    const uint16_t border = Terrain(19, 5), inside = Terrain(18, 5);
    EXPECT_EQ((border - 31) / 250, GroundTypeRow(GROUND_PAVED_TOWN).tileFile) << border;
    EXPECT_EQ(inside, 31);
    RedoMapEdit();
    EXPECT_EQ(gMaxX, 30);
    EXPECT_EQ((Terrain(29, 5) - 31) / 250, GroundTypeRow(GROUND_PAVED_TOWN).tileFile);
}

// A state holds the map labels, the beach and wide-river flags and the objects too, and a
// restore leaves no highlight.
TEST_F(MapToolsTest, StateHoldsLabelsFlagsAndObjects) {
    std::strcpy(gMapText[3], "Hill 112");
    Hex(4, 4).label = 3;
    gBeach = 1;
    gLoc[1500].x = 4;
    gLoc[1500].y = 4;
    PushUndoSlot();
    std::memset(gMapText, 0, sizeof gMapText);
    Hex(4, 4).label = 0;
    gBeach = 0;
    gLoc[1500].x = gLoc[1500].y = -1;
    Hex(2, 2).mark = 1;
    UndoMapEdit();
    EXPECT_STREQ(gMapText[3], "Hill 112");
    EXPECT_EQ(+Hex(4, 4).label, 3);
    EXPECT_EQ(gBeach, 1);
    EXPECT_EQ(+gLoc[1500].x, 4);
    EXPECT_EQ(+Hex(2, 2).mark, 0);
}

TEST_F(MapToolsTest, UserSnapshotSavedAndRestored) {
    Terrain(5, 5) = 3;
    SaveUserSnapshot();
    EXPECT_EQ(gUserSnapshot.taken, 1);
    Terrain(5, 5) = 9;
    SetMapSize(40, 40);
    RestoreUserSnapshot();
    EXPECT_EQ(Terrain(5, 5), 3);
    EXPECT_EQ(gMaxX, 20);
    EXPECT_EQ((Terrain(19, 7) - 31) / 250, GroundTypeRow(GROUND_PAVED_TOWN).tileFile);
    const std::vector<std::string> expected = {"Saving User Snapshot of Map\n",
                                               "Restoring User Snapshot of Map\n"};
    EXPECT_EQ(gToolTexts, expected);
    // The snapshot is no undo state.
    EXPECT_EQ(gUndoCount, 0);
}

} // namespace
