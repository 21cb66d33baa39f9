// The short notation the location rules and pickers are written in: a fresh draw below n (B) or
// from 1 to n (O), a name, an urbanisation request, and the pieces several rules share (nation
// lists, date windows, the winter months, the Ukraine ladder, the Asian region chain). Only the
// battle location files include it.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "frontend/battle_location.h"
#include "gamedata/game_state.h"
#include "maps/building_tiles.h"
#include "shell/battle_date.h"
#include "shell/random.h"

// The next queued draw of the location rules, or false when the queue is empty
// (battle_location.cpp).
bool TakeQueuedLocationDraw(int16_t* value);

namespace location_notation {

inline int B(int n) {
    int16_t v;
    if (n > 0 && TakeQueuedLocationDraw(&v)) return v < 0 ? 0 : v >= n ? n - 1 : v;
    return RandomBelow(static_cast<int16_t>(n));
}
inline int O(int n) {
    int16_t v;
    if (n > 0 && TakeQueuedLocationDraw(&v)) return v < 1 ? 1 : v > n ? n : v;
    return RandomOneToN(static_cast<int16_t>(n));
}
inline void Name(const char* name) {
    SetPendingLocationName(name);
}
inline void Urb(int n) {
    gUrbanisationRequest = static_cast<int16_t>(n);
}
inline void Pct(int n) {
    SetGeneratorPercent(static_cast<int16_t>(n));
}
inline void Alt(int n) {
    gAltBuildingTiles = static_cast<int16_t>(n);
}
inline void Season(int n) {
    gSeasonRequest = static_cast<int16_t>(n);
}
inline void Arid(int n) {
    gArid = static_cast<uint8_t>(n);
}
inline void Savannah(int n) {
    gSavannah = static_cast<uint8_t>(n);
}
inline void Damage(int n) {
    gMapDamageRequest = static_cast<int16_t>(n);
}
inline void JungleFields(int n) {
    gJungleFieldsRequest = static_cast<uint8_t>(n);
}

inline bool InList(int nation, std::initializer_list<int> list) {
    for (int n : list)
        if (n == nation) return true;
    return false;
}
// Windows m/yyyy..m/yyyy, both ends included, on the battle date of gScenario.
inline bool Within(int m0, int y0, int m1, int y1) {
    return IsDateInRange(static_cast<int16_t>(m0), static_cast<int16_t>(y0 - 1900),
                         static_cast<int16_t>(m1), static_cast<int16_t>(y1 - 1900));
}
inline bool InMonth(int m, int y) {
    return Within(m, y, m, y);
}
inline bool MonthIn(int m0, int m1) {
    return gScenario.month >= m0 && gScenario.month <= m1;
}

// The two nations of the battle and the rules' view of them.
struct PairRec {
    int n0, n1;
    bool Has(int x) const { return n0 == x || n1 == x; }
    bool HasAny(std::initializer_list<int> list) const {
        return InList(n0, list) || InList(n1, list);
    }
    int OpponentOf(int x) const { return n0 == x ? n1 : n0; }
};

// One run of the location rules: the pair, the prelude's draws and the result so far.
struct LocationRunRec {
    PairRec p;
    int year, month;
    int d1, d2;
    int32_t region;
    bool Undecided() const { return region < 0; }
};

// Opponents a western army meets in central Europe: the western list, with the Warsaw Pact
// armies of the dated part while the pact stood.
inline bool InWesternList(int opponent, bool withCanada = true) {
    if (InList(opponent, {7, 11, 12, 13, 27, 28, 36, 44})) return true;
    if (withCanada && opponent == 30) return true;
    return InList(opponent, {2, 37, 38, 39, 87}) && Within(1, 1945, 12, 1991);
}

// December to February winter; November and March now and then. With frozen rivers: when the
// season is winter in January or February.
inline void WinterMonths(bool frozenRivers = false) {
    const int m = gScenario.month;
    if (m == 12 || m == 1 || m == 2)
        gSeasonRequest = 2;
    else if ((m == 11 || m == 3) && B(99) > 60)
        gSeasonRequest = 2;
    if (frozenRivers && gSeasonRequest == 2 && (m == 1 || m == 2)) gFrozenRiverRequest = 1;
}
// Frozen rivers in January and February whatever the season.
inline void FrozenInDeepWinter() {
    if (gScenario.month == 1 || gScenario.month == 2) gFrozenRiverRequest = 1;
}

// The names of a country for the Ukraine ladder; a null second name is never drawn for.
struct LadderNamesRec {
    const char *plain, *border, *villages, *town, *city;
    const char *plain2, *villages2, *town2, *city2;
};
void UkraineLadder(LocationRunRec& run, int k, const LadderNamesRec& names);
// Region 96, replaced in turn by each of the chain's regions whose own draw is above t, then 200.
int32_t AsianRegionChain(int t);
// The villages, town and urban ladder: each step only after the one before it. The thresholds
// are "B(99) > value"; the urban step's urbanisation is B(cityRange) + cityBase.
struct ThreeStepLadderRec {
    int villagesAbove, townAbove, cityAbove;
    const char *villages, *town, *city;
    int cityRange, cityBase;
    int cityRegion; // -1: the region stays
};
void ThreeStepLadder(LocationRunRec& run, const ThreeStepLadderRec& ladder);
// The ladder's last two steps alone: B(99) > townAbove gives urbanisation 5 and the town's name,
// then B(99) > cityAbove the city (urbanisation B(cityRange) + cityBase, region unless -1).
void TownThenCity(LocationRunRec& run, int townAbove, const char* town, int cityAbove,
                  const char* city, int cityRange, int cityBase, int cityRegion = -1);
// The Mediterranean ladder of Italy, Greece and Turkey: villages in 221 or 224, a town in 19 or
// 221, an urban map in 19.
void MediterraneanLadder(LocationRunRec& run, const char* villages, const char* town,
                         const char* urban);

// The rules after the Norwegian one; each returns true when its rule ended the choice.
bool RunMiddleLocationRules(LocationRunRec& run);
void RunLaterLocationRules(LocationRunRec& run);
// The Afghanistan war's calendar, from the state the Afghanistan rule leaves.
int32_t PickAfghanWarLocation(int32_t region);

} // namespace location_notation
