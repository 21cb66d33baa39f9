// The battle location rules (see battle_location.h).
#include "frontend/battle_location.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "frontend/battle_location_notation.h"
#include "gamedata/game_state.h"
#include "maps/building_tiles.h"
#include "shell/battle_date.h"
#include "shell/random.h"

char gPendingLocationName[LOCATION_NAME_SIZE] = {};
uint8_t gLocationState = 0;

void SetPendingLocationName(const char* name) {
    std::snprintf(gPendingLocationName, sizeof gPendingLocationName, "%.30s", name);
}

int32_t ResetLocationState() {
    gGenPercent = 0;
    gUrbanisationRequest = 0;
    gSeasonRequest = 0;
    gFrozenRiverRequest = 0;
    gArid = 0;
    gSavannah = 0;
    gPendingLocationName[0] = 0;
    gMapDamageRequest = -1;
    return -1;
}

void SetGeneratorPercent(int16_t value) {
    gGenPercent = value >= 0 && value <= 100 ? value : 0;
}

void SetSavannahSeasonFlags() {
    gAltBuildingTiles = 0;
    const bool dry = gScenario.month >= 4 && gScenario.month <= 8;
    gArid = dry;
    gSavannah = !dry;
    gSeasonRequest = 96;
}

void SetSummerSavannahFlag() {
    gAltBuildingTiles = 0;
    if (gScenario.month >= 5 && gScenario.month <= 8) {
        gSavannah = 1;
        gArid = 0;
    }
}

namespace {

using namespace location_notation;
bool InList(int nation, std::initializer_list<int> list) {
    for (int n : list)
        if (n == nation) return true;
    return false;
}
// Windows m/yyyy..m/yyyy, both ends included, on the battle date of gScenario.
bool Within(int m0, int y0, int m1, int y1) {
    return IsDateInRange(static_cast<int16_t>(m0), static_cast<int16_t>(y0 - 1900),
                         static_cast<int16_t>(m1), static_cast<int16_t>(y1 - 1900));
}

// The two nations of the battle and the rule's view of them.
struct PairRec {
    int n0, n1;
    bool Has(int x) const { return n0 == x || n1 == x; }
    int OpponentOf(int x) const { return n0 == x ? n1 : n0; }
};

// Opponents a western army meets in central Europe: the western list, with the Warsaw Pact
// armies of the dated part while the pact stood.
bool InWesternList(int opponent, bool withCanada = true) {
    if (InList(opponent, {7, 11, 12, 13, 27, 28, 36, 44})) return true;
    if (withCanada && opponent == 30) return true;
    return InList(opponent, {2, 37, 38, 39, 87}) && Within(1, 1945, 12, 1991);
}

// December to February winter; November and March now and then.
void WinterMonths(bool frozenRivers) {
    const int m = gScenario.month;
    if (m == 12 || m == 1 || m == 2)
        gSeasonRequest = 2;
    else if ((m == 11 || m == 3) && B(99) > 60)
        gSeasonRequest = 2;
    if (frozenRivers && gSeasonRequest == 2 && (m == 1 || m == 2)) gFrozenRiverRequest = 1;
}

void DesertLadder(const char* villages, const char* town, int villagesAbove, int townAbove) {
    if (B(99) > villagesAbove) {
        Urb(4);
        Name(villages);
        if (B(99) > townAbove) {
            Urb(5);
            Name(town);
        }
    }
}

} // namespace

// Not built yet. The rules of the nations not named below and the war calendars are still to
// come; their pairs keep the region table's row.
int32_t PickBattleLocation(int32_t year, int32_t month, int32_t nation0, int32_t nation1) {
    int32_t region = ResetLocationState();
    gGenPercent = 0;
    gUrbanisationRequest = 0;
    gJungleFieldsRequest = 0;
    gSeasonRequest = 0;
    gNoFieldsRequest = 0;
    gArid = 0;
    gFrozenRiverRequest = 0;
    gSavannah = 0;
    gAltBuildingTiles = 0;
    O(100); // d1: the Ukraine, Byelorussia and Poland ladders
    O(100); // d2: spare
    const PairRec p{nation0, nation1};
    const auto undecided = [&] { return region < 0; };

    // 1. Germany against the western list.
    if (p.Has(44)) {
        Urb(0);
        gAltBuildingTiles = 0;
        if (InWesternList(p.OpponentOf(44)))
            region = PickGermanyLocation(year, month, nation0, nation1);
    }
    // 2. Belgium: as side 0 always, as side 1 while undecided.
    if (nation0 == 27 || (nation1 == 27 && undecided())) {
        Urb(0);
        gAltBuildingTiles = 0;
        const int o = p.OpponentOf(27);
        if (InList(o, {7, 11, 12, 13, 30, 36, 44}) ||
            (InList(o, {2, 37, 38, 39, 87}) && Within(1, 1945, 12, 1991))) {
            Name("North Germany");
            region = 9;
            if (O(99) > 66) region = 0;
        } else if (InList(o, {27, 28, 6})) {
            Name("Belgium");
            region = 14;
        }
    }
    // 3. to 6. The western armies in Germany and France.
    if (p.Has(12) && undecided()) {
        Urb(0);
        gAltBuildingTiles = 0;
        if (InWesternList(p.OpponentOf(12), false))
            region = PickSouthGermanyLocation(year, month, nation0, nation1);
    }
    if (p.Has(7) && undecided()) {
        Urb(0);
        gAltBuildingTiles = 0;
        if (InWesternList(p.OpponentOf(7)))
            region = PickNorthGermanyLocation(year, month, nation0, nation1);
    }
    if (p.Has(6) && undecided()) {
        Urb(0);
        gAltBuildingTiles = 0;
        if (InWesternList(p.OpponentOf(6)))
            region = PickFranceLocation(year, month, nation0, nation1);
    }
    if (p.Has(30) && undecided()) {
        Urb(0);
        gAltBuildingTiles = 0;
        const int o = p.OpponentOf(30);
        if (InWesternList(o)) {
            region = PickSouthGermanyLocation(year, month, nation0, nation1);
            if (B(99) < 33) region = PickNorthGermanyLocation(year, month, nation0, nation1);
            if (InList(o, {30, 7, 13, 44, 12}) && B(99) > 70) {
                region = 84;
                Name("Suffield Ranges, Alberta");
            }
        }
    }
    // 8. to 12. The Middle East against anyone but Israel.
    if (p.Has(3) && undecided()) {
        Urb(0);
        gAltBuildingTiles = 1;
        if (!InList(p.OpponentOf(3), {4, 9})) {
            region = PickDesertRegion(0);
            Name("Middle East");
        }
    }
    if (p.Has(9) && undecided() && p.OpponentOf(9) != 4) {
        Urb(0);
        gAltBuildingTiles = 1;
        region = PickDesertRegion(B(99) < 40 ? 1 : 0);
        Name("Jordan");
        if (B(99) > 70) {
            Urb(4);
            Name("Jordan (Villages)");
            if (B(99) > 70) {
                region = 70;
                if (B(99) > 70) {
                    gSavannah = 1;
                    region = 38;
                    Name("Jordan (Farmland)");
                    DesertLadder("Jordan (Villages)", "Jordan (Town)", 70, 70);
                }
            }
        }
    }
    if (p.Has(1) && undecided() && p.OpponentOf(1) != 4) {
        gAltBuildingTiles = 1;
        Urb(0);
        region = PickDesertRegion(1);
        Name("Middle East");
        gNoFieldsRequest = 1;
        gArid = 1;
        Urb(2);
        if (B(99) > 80) {
            Urb(4);
            if (B(99) > 80) Urb(5);
        }
        if (InList(p.OpponentOf(1), {6, 7}) && Within(10, 1956, 10, 1956)) {
            Urb(B(99) > 60 ? 5 : 4);
            SetGeneratorPercent(20);
            Name("Suez Canal Zone");
            if (B(99) > 60) {
                SetGeneratorPercent(40);
                Urb(B(3) + 6);
                Name("Port Said");
            }
        }
    }
    if (p.Has(8) && undecided() && p.OpponentOf(8) != 4) {
        Urb(0);
        gAltBuildingTiles = 1;
        region = PickDesertRegion(0);
        Urb(3);
        Name("Middle East");
        if (B(99) > 20) {
            Urb(4);
            Name("Middle East (Villages)");
            if (B(99) > 20) {
                Urb(5);
                Name("Middle East (Town)");
                if (B(99) > 40) {
                    Urb(B(2) + 6);
                    Name("Middle East (City)");
                    if (B(99) > 50) Name("Gaza Strip");
                }
            }
        }
    }
    if (p.Has(68) && undecided() && p.OpponentOf(68) != 4) {
        Urb(0);
        gAltBuildingTiles = 1;
        region = PickDesertRegion(0);
        Name("Lebanon");
        if (B(99) > 40) {
            Urb(4);
            Name("Lebanon (Villages)");
            if (B(99) > 40) {
                Urb(5);
                Name("Lebanon (Town)");
                if (B(99) > 50) {
                    region = 38;
                    gArid = 1;
                    gSeasonRequest = 96;
                    Urb(B(2) + 6);
                    Name("Beirut City");
                }
            }
        }
    }
    // 13. Russia: both sides Russian, or the other side of the old pact.
    if (p.Has(11) && undecided() && nation0 == 11 && nation1 == 11)
        region = PickRussiaLocation(year, month, nation0, nation1);
    // 16. Denmark.
    if (p.Has(35)) {
        Urb(0);
        region = 14;
        Name("Denmark");
        if (B(99) > 66) region = 49;
        WinterMonths(false);
        if (B(99) < 20) SetGeneratorPercent(90);
    }
    // 17. Israel always fights somewhere in the Middle East.
    if (p.Has(4)) {
        region = ResetLocationState();
        gAltBuildingTiles = 1;
        Urb(0);
        const int o = p.OpponentOf(4);
        if (o == 1) {
            region = PickDesertRegion(1);
            Name("Sinai");
        } else if (o == 3 || o == 17) {
            region = PickDesertRegion(0);
            Name("Golan");
            if (B(99) > 70) {
                region = B(99) > 50 ? 72 : 59;
                Name("Golan Heights");
            }
        } else if (o == 9) {
            region = PickDesertRegion(B(99) < 60 ? 1 : 0);
            Name("Jordan");
            if (Within(6, 1967, 6, 1967) && B(99) > 66) {
                Name("Jerusalem");
                Urb(12);
                region = 70;
            }
        } else if (o == 68) {
            region = PickDesertRegion(0);
            Name("Lebanon");
        } else if (o == 8 || o == 4) {
            region = PickDesertRegion(0);
            Name(B(99) > 50 ? "West Bank" : "Gaza Strip");
        } else if (o == 90) {
            region = 77;
            gJungleFieldsRequest = 1;
            gSavannah = 1;
            gArid = 0;
            gAltBuildingTiles = 0;
            gSeasonRequest = 96;
            Urb(5);
            Name("Entebbe, Uganda");
        }
        if (region >= 0) return region;
        region = PickDesertRegion(0);
        Name("Middle East");
        return region;
    }
    // 18. Afghanistan, outside its wars' calendar.
    if (p.Has(22) || p.Has(26)) {
        ResetLocationState();
        gAltBuildingTiles = 1;
        Urb(0);
        Name("Afghanistan");
        gJungleFieldsRequest = 1;
        SetGeneratorPercent(0);
        region = 59;
        if (B(99) < 33) region = 72;
        return region;
    }
    // 19. The Balkans.
    if (p.Has(41) || p.Has(57) || p.Has(60) || p.Has(55)) {
        Urb(0);
        gAltBuildingTiles = 0;
        region = PickBalkansLocation();
        WinterMonths(false);
        return region;
    }
    // 20. Norway.
    if (p.Has(29)) {
        Urb(0);
        gAltBuildingTiles = 0;
        region = 7;
        WinterMonths(true);
    }
    return region;
}
