// The shaken side of the end-of-turn tests on a 40 x 30 test map, side 1 shaken: off-map
// batteries 0..2 of side 0 and 3 of side 1 (3 fired all turn), routed squad 4 at (20,11) between
// ready squads 5 and 6 of side 0, routed squad 7 alone near side 1's edge at (37,20), the
// abandoned tank 8 at (30,5) with its crew 9 in its hex, and squad 10 off the map, due on turn 3
// at (35,15). The scenario around them is the test's.
#pragma once

#include <cstdio>

#include "battle/end_turn_queries.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_layout.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "tests/fixtures/game_tables.h"

namespace shaken_side {

constexpr int kRifles = 1, kTank = 13, kOffMapArtillery = 10;
constexpr int16_t kGun = 1; // the batteries' weapon record

inline void Battery(int u, int side) {
    PlaceTestUnit(u, -1, -1, side, kOffMapArtillery);
    UnitRec& b = gUnit[u];
    b.offMap = 1;
    b.offMapSupport = 1;
    b.experience = 100;
    b.men = 6;
    b.weapon[0] = kGun;
    b.ammo[0][AMMO_HE] = 40;
    std::snprintf(b.name, sizeof b.name, "Battery %d", static_cast<int16_t>(u));
}

inline void Squad(int u, int x, int y, int side, uint8_t status) {
    PlaceTestUnit(u, x, y, side, kRifles);
    UnitRec& s = gUnit[u];
    s.men = 9;
    s.speed = 6;
    s.morale = status == UNIT_STATUS_ROUTED ? 40 : 90; // the ready ones stay steady
    s.experience = 50;
    s.status = status;
    s.suppression = status == UNIT_STATUS_ROUTED ? 80 : 0;
    std::snprintf(s.name, sizeof s.name, "Squad %d", u);
}

// The units above, the batteries' weapon record, and the side counts.
inline void PlaceUnits() {
    gWeaponCache[kGun].range = 100;
    gWeaponCache[kGun].kill[AMMO_HE] = 40;
    for (int u : {0, 1, 2}) Battery(u, 0);
    Battery(3, 1);
    gUnit[3].slotShots[0] = 120; // it fired all turn
    Squad(4, 20, 11, 1, UNIT_STATUS_ROUTED);
    gUnit[4].damage = 40;
    Squad(5, 20, 10, 0, UNIT_STATUS_READY);
    Squad(6, 20, 12, 0, UNIT_STATUS_READY);
    Squad(7, 37, 20, 1, UNIT_STATUS_ROUTED); // alone: falls back to the right edge
    PlaceTestUnit(8, 30, 5, 1, kTank);
    gUnit[8].status = UNIT_STATUS_ABANDONED;
    gUnit[8].isVehicle = 1;
    Squad(9, 30, 5, 1, UNIT_STATUS_READY);
    gUnit[9].oobIndex = OOB_TYPE_CREW;
    gUnit[9].men = 3;
    gUnit[8].crewLink = 9;
    gUnit[9].crewLink = 8;
    Squad(10, -1, -1, 1, UNIT_STATUS_READY);
    gUnit[10].offMap = 1;
    gUnit[10].reinfTurn = 3;
    gUnit[10].arrivalChance = 100;
    gUnit[10].arrivalX = 35;
    gUnit[10].arrivalY = 15;
    CountSideUnits(-1);
}

} // namespace shaken_side
