// A battle's damage survives a saved game: a destroyed carrier's burning wreck and its squad gone
// with it, a pinned squad's losses and a knocked-out tank's wreck read back as they were written.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/movement.h"
#include "combat/destroy_unit.h"
#include "combat/wreck_markers.h"
#include "tests/gamedata/save_fixture.h"

namespace {

using namespace save_fixture;
using SaveWrecksTest = SaveFileTest;

UnitRec& Unit(int u, int x, int y, int side, int unitClass, int men) {
    PlaceTestUnit(u, x, y, side, unitClass);
    UnitRec& r = gUnit[u];
    r.men = static_cast<uint8_t>(men);
    r.formation = r.leader = r.loadLink = r.carrier = r.crewLink = r.target = -1;
    return r;
}

TEST_F(SaveWrecksTest, WrecksStatusesAndLossesReadBack) {
    PopulateGame(1); // recorder channels and the tables the load checks ask for
    ResetGameTables();
    MakeTestMap(30, 30);
    UnitRec& apc = Unit(0, 5, 5, 1, 19, 2);
    apc.isVehicle = apc.leavesWreck = 1;
    Unit(1, -1, -1, 1, 1, 9);
    apc.loadLink = 1;
    gUnit[1].carrier = 0;
    PlaceWreckFireMarker(0, WRECK_BURNING, 3);
    DestroyUnit(0, 1, -1);
    UnitRec& squad = Unit(2, 8, 8, 0, 1, 6);
    squad.status = UNIT_STATUS_PINNED;
    squad.casualties = 4;
    squad.damage = 4;
    squad.suppression = 35;
    UnitRec& tank = Unit(3, 12, 9, 0, 13, 0);
    tank.isVehicle = tank.leavesWreck = 1;
    PlaceWreckFireMarker(3, WRECK_KNOCKED_OUT, 0);
    DestroyUnit(3, 1, -1);
    gUnitCount = 4;
    for (int u = 0; u < 4; ++u) gUnit[u].typeCache = -1; // a load points the types afresh
    UnitRec units[4];
    MapObjectRec objects[4], wrecks[4];
    std::memcpy(units, gUnit, sizeof units);
    std::memcpy(objects, gLoc, sizeof objects);
    std::memcpy(wrecks, &gLoc[WRECK_OBJECT_OFFSET], sizeof wrecks);
    ASSERT_EQ(gUnit[0].status, UNIT_STATUS_DESTROYED);
    ASSERT_EQ(gUnit[1].status, UNIT_STATUS_DESTROYED);
    ASSERT_EQ(int{gLoc[WRECK_OBJECT_OFFSET].x}, 5);

    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 2, 0, gGameSaveBlockList), 1) << gSaveFault;
    ClearGame();
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 2, 0, gGameSaveBlockList), 1) << gSaveFault;
    for (int u = 0; u < 4; ++u) {
        EXPECT_EQ(std::memcmp(&gUnit[u], &units[u], sizeof(UnitRec)), 0) << "unit " << u;
        // The load counts the units on each hex again.
        objects[u].stackIndex = gLoc[u].stackIndex;
        objects[u].stackCount = gLoc[u].stackCount;
        EXPECT_EQ(std::memcmp(&gLoc[u], &objects[u], sizeof(MapObjectRec)), 0) << "object " << u;
        EXPECT_EQ(std::memcmp(&gLoc[WRECK_OBJECT_OFFSET + u], &wrecks[u], sizeof(MapObjectRec)), 0)
            << "wreck " << u;
    }
    EXPECT_EQ(gUnit[1].casualties, 9);
    EXPECT_EQ(gUnit[2].status, UNIT_STATUS_PINNED);
    EXPECT_EQ(gUnit[2].casualties, 4);
    EXPECT_EQ(int{gLoc[WRECK_OBJECT_OFFSET + 3].x}, 12);
}

} // namespace
