// Movers for the movement and end-of-turn tests: a unit placed with the fixtures' PlaceTestUnit and
// given what its class sets when it is made (movement class, vehicle and air flags), no links, a
// speed; a passenger put aboard; the printed texts recorded with the waits off.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "ai/hex_path.h"
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "gamedata/preferences.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "shell/text_output.h"
#include "tests/fixtures/game_tables.h"

inline UnitRec& PlaceMover(int unit, int x, int y, int side, int unitClass, int speed = 20) {
    PlaceTestUnit(unit, x, y, side, unitClass);
    UnitRec& u = gUnit[unit];
    const uint8_t c = static_cast<uint8_t>(unitClass);
    u.moveClass = gUnitClassMoveType[c];
    u.isVehicle = u.moveClass != MOVE_FOOT;
    u.airborne = IsAirClass(c);
    u.carrier = u.loadLink = u.crewLink = -1;
    u.target = -1;
    u.lastMoveDir = LAST_MOVE_NONE;
    for (int s = 0; s < 4; ++s) u.weapon[s] = -1;
    u.speed = static_cast<uint8_t>(speed);
    u.men = 10;
    u.size = 3;
    u.experience = 50;
    std::snprintf(u.name, sizeof u.name, "Unit %d", unit);
    return u;
}

// A clean battle: plain 20 x 20 map, side 0 human against the computer on side 1, turn 1,
// breakdowns and mines on, no animation, no units counted on the occupancy map.
inline void MakeMoveBattle(int width = 20, int height = 20) {
    ResetGameTables();
    MakeTestMap(width, height);
    std::fill(std::begin(gHexOccupancy), std::end(gHexOccupancy), 0);
    std::fill(std::begin(gHexDemolitions), std::end(gHexDemolitions), 0);
    gHexOccupancyStale = 0; // an empty map, and the planes say so
    gControlMode = CONTROL_P2_COMPUTER;
    gCurrentSide = 0;
    gScenario.turn = 1;
    gScenario.visibility = 10;
    for (uint8_t& x : gScenario.vhX) x = 222;
    for (uint8_t& y : gScenario.vhY) y = 222;
    for (uint8_t& o : gScenario.vhOwner) o = 2;
    gPref[PREF_BREAK] = 1;
    gPref[PREF_MINES] = 1;
    gPref[PREF_ANIMATION] = 0;
    gBogDivisor = 60;
    gUndoUnit = -1;
    gMoveInterrupted = 0;
}

// The texts the game prints while a test runs (SetTextDrawHook(RecordPrintedText)).
inline std::vector<std::string> gPrinted;

inline void RecordPrintedText(VfxPane, int, int, const uint8_t*, const char* text) {
    gPrinted.emplace_back(text);
}

inline bool Printed(const char* part) {
    for (const std::string& s : gPrinted)
        if (s.find(part) != std::string::npos) return true;
    return false;
}

// The printed texts recorded, no waits, every table reset afterwards.
class QuietStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        gPrinted.clear();
        SetTextDrawHook(RecordPrintedText);
        gWaitsEnabled = 0;
    }
    void TearDown() override {
        SetTextDrawHook(nullptr);
        gWaitsEnabled = 1;
        ResetGameTables();
    }
};

// Units 0 .. count - 1 emptied again with their map and flag objects, no units counted: what a
// seeded case loop needs between seeds where the whole tables were reset once for the case.
inline void ClearTestUnits(int count) {
    std::memset(gUnit, 0, sizeof(UnitRec) * static_cast<size_t>(count));
    for (int u = 0; u < count; ++u)
        for (MapObjectRec* o : {&gLoc[u], &gLoc[u + LOC_NATION_FLAG_FIRST]}) {
            std::memset(o, 0, sizeof *o);
            o->x = o->y = -1;
        }
    gUnitCount = 0;
}

// The passenger aboard the carrier as the first of its load.
inline void PutAboard(int passenger, int carrier) {
    gUnit[passenger].carrier = static_cast<int16_t>(carrier);
    gUnit[carrier].loadLink = static_cast<int16_t>(passenger);
}

// A movement test: a clean battle of the size given, the printed texts recorded, no waits.
class MoverTest : public QuietStepTest {
protected:
    explicit MoverTest(int width = 20, int height = 20) : width_(width), height_(height) {}
    void SetUp() override {
        MakeMoveBattle(width_, height_);
        QuietStepTest::SetUp();
    }

private:
    int width_, height_;
};
