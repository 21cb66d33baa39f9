// What the spotting update decided survives a saved game: the sight matrix, each unit's hidden
// value and each nationality flag's (its unit's), through the loader and its fix-ups.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "combat/update_unit_spotting.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "screens/unit_flag_markers.h"
#include "tests/gamedata/save_fixture.h"

namespace {

using save_fixture::SaveFileTest;

constexpr int kInfantry = 1;

void Soldier(int unit, int x, int y, int side, int facing) {
    PlaceTestUnit(unit, x, y, side, kInfantry);
    UnitRec& u = gUnit[unit];
    std::snprintf(u.name, sizeof u.name, "Squad %d", unit);
    u.experience = u.morale = 70;
    u.size = 3;
    u.men = 4;
    u.vision = 20;
    u.hullAngle = u.turretAngle = static_cast<int16_t>(facing);
    for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
    gLoc[unit].hidden = 1;
    gLoc[unit].turretSprite = -1;
}

struct SeenRec {
    std::vector<uint8_t> rows;
    std::vector<int> hidden;
};

SeenRec Take(int units) {
    SeenRec s;
    for (int a = 0; a < units; ++a) {
        for (int b = 0; b < units; ++b) s.rows.push_back(gLosList[a][b]);
        s.hidden.push_back(gLoc[a].hidden);
        s.hidden.push_back(gLoc[LOC_NATION_FLAG_FIRST + a].hidden);
    }
    return s;
}

using SpottingSave = SaveFileTest;

TEST_F(SpottingSave, MatrixAndHiddenFlagsSurviveASave) {
    MakeTestMap();
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
    gScenario.visibility = 10;
    gScenario.turn = 3;
    gPref[PREF_SPOT0] = gPref[PREF_SPOT1] = 100;
    TestHex(7, 10).height = 20; // a hill between unit 0 and unit 1
    Soldier(0, 5, 10, 0, 0);
    Soldier(1, 8, 10, 1, 180); // behind the hill
    Soldier(2, 8, 13, 1, 180); // in the open
    Soldier(3, 3, 10, 0, 0);   // behind unit 0, the hill between it and unit 1 too
    for (int16_t u = 0; u < 4; ++u) UpdateUnitSpotting(u, 1, 0);
    PlaceUnitFlagMarkers();
    ASSERT_EQ(int{gLoc[1].hidden}, 1);
    ASSERT_EQ(int{gLoc[2].hidden}, 0);
    ASSERT_EQ(int{gLosList[0][2]}, 1);
    ASSERT_EQ(int{gLosList[0][1]}, 0);
    const SeenRec before = Take(4);

    ASSERT_EQ(WriteSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList), 1) << gSaveFault;
    std::memset(gLosList, 0, sizeof gLosList);
    for (int u = 0; u < 4; ++u) gLoc[u].hidden = gLoc[LOC_NATION_FLAG_FIRST + u].hidden = 1;
    ASSERT_EQ(ReadSaveFile(SAVE_KIND_GAME, 1, 0, gGameSaveBlockList), 1) << gSaveFault;
    const SeenRec after = Take(4);
    EXPECT_EQ(after.rows, before.rows);
    EXPECT_EQ(after.hidden, before.hidden);
}

} // namespace
