// Battle set-up operations (see battle_setup.h).
#include "battle/battle_setup.h"

#include <algorithm>

#include "ai/computer_player.h"
#include "combat/update_unit_figure_icon.h"
#include "frontend/purchase_screen.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "maps/map_preparation.h"
#include "maps/map_reset.h"
#include "screens/unit_flag_markers.h"
#include "shell/battle_date.h"
#include "shell/hex_edges.h"
#include "shell/map_drawing.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/startup.h"
#include "shell/startup_settings.h"

// Readies the two sides for play: it clears an old battle's forces, gives the sides opposite map
// edges, draws their air strikes, runs a computer purchase and rebuilds what a loaded scenario
// derives from its stored data. Results go into shared globals, above all gScenario, gAirControl,
// gUnit and gLoc, rather than back to the caller. Order matters where functions share gAllowed:
// the strike bonus reads it, while the purchase step may scale it in place. Both the purchase step
// and the loading step finish by storing artillery points.
uint8_t gFixedHomeEdges = 0;

int AirStrikePeriod(int year) {
    if (year < 39) return 0;
    if (year <= 44) return year - 38;
    if (year <= 49) return 7;
    // Integer division gives one step a decade: year 73 gives 8 + 23 / 10 = 10. The cap of 12
    // keeps the result inside the thirteen columns of gAirStrikeTable for every later year.
    return std::min(12, 8 + (year - 50) / 10);
}

void RemoveUnitsOfSide(int side) {
    for (int i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        if (gUnit[i].inUse && gUnit[i].side == side) FreeUnit(static_cast<int16_t>(i));
        // This stands outside the side test, so clearing one side also takes away the foxholes of
        // the other side's slots below gUnitCount.
        gLoc[LOC_FOXHOLE_FIRST + i].x = gLoc[LOC_FOXHOLE_FIRST + i].y = -1;
    }
    CountSideUnits(-1);
}

void RemoveFormationsOfSide(int side) {
    for (int f = 0; f < MAX_FORMATIONS; ++f)
        if (gForm[f].inUse && gForm[f].side == side) ClearFormation(static_cast<int16_t>(f));
}

void PickSideMapEdges() {
    PickMapEdgesForNations();
}

namespace {

// One nation's edge preference. The anchor nation gets defaultEdge, the opposite edge when
// switchList matches, or a random choice when chanceList matches. Edges are 0 or 1, and a null
// list goes with a count of 0, so it is not read.
struct EdgeRuleRec {
    uint8_t anchor;
    uint8_t defaultEdge;
    const uint8_t* switchList;
    int switchCount;
    const uint8_t* chanceList;
    int chanceCount;
};

constexpr uint8_t kSwitchGermany[] = {6,  33, 19, 20, 53, 75, 73, 34, 13, 12, 28,
                                      27, 7,  30, 48, 59, 83, 84, 85, 86, 82, 31};
constexpr uint8_t kSwitchIraq[] = {10};
constexpr uint8_t kSwitchRussia[] = {5, 19, 20, 14};
constexpr uint8_t kSwitchUs[] = {5,  6,  33, 34, 13, 12, 28, 27, 7,  19, 30,
                                 48, 59, 83, 84, 85, 86, 82, 67, 54, 14};
constexpr uint8_t kSwitchIsrael[] = {1, 40, 47, 6,  33, 34, 13, 12, 19, 28, 27,
                                     7, 30, 49, 48, 59, 83, 84, 85, 86, 82, 90};
constexpr uint8_t kSwitchGb[] = {33, 14, 19, 20, 75, 73, 30, 40, 28, 27, 1,
                                 13, 12, 49, 48, 59, 83, 84, 85, 86, 82, 6};
constexpr uint8_t kSwitchFrance[] = {33, 73, 30, 48, 59, 83, 84, 85, 86, 82, 45};
constexpr uint8_t kSwitchPoland[] = {5, 19, 20, 79, 11, 43, 39, 87, 14};
constexpr uint8_t kSwitchDdr[] = {5, 19, 2, 11, 43, 39, 38, 87, 79, 14};
constexpr uint8_t kSwitchPact[] = {5, 19, 2, 11, 43, 39, 87, 79, 14};
constexpr uint8_t kSwitchUkraine[] = {5, 19, 11, 43, 79, 14};
constexpr uint8_t kSwitchSweden[] = {65, 79, 11};
constexpr uint8_t kChanceWestern[] = {23, 50, 26, 22, 8, 88, 72};
constexpr uint8_t kChanceIsrael[] = {8};

#define KORVAN_LIST(a) a, static_cast<int>(sizeof a)
// In order: the first rule whose anchor is one of the two nations decides. The U.S. rule's
// anchor is 12 or 13 (see AnchorOf).
const EdgeRuleRec kEdgeRules[] = {
    {44, 0, KORVAN_LIST(kSwitchGermany), nullptr, 0},
    {17, 1, KORVAN_LIST(kSwitchIraq), nullptr, 0},
    {11, 1, KORVAN_LIST(kSwitchRussia), nullptr, 0},
    {12, 0, KORVAN_LIST(kSwitchUs), KORVAN_LIST(kChanceWestern)},
    {4, 0, KORVAN_LIST(kSwitchIsrael), KORVAN_LIST(kChanceIsrael)},
    {7, 0, KORVAN_LIST(kSwitchGb), KORVAN_LIST(kChanceWestern)},
    {6, 0, KORVAN_LIST(kSwitchFrance), KORVAN_LIST(kChanceWestern)},
    {2, 1, KORVAN_LIST(kSwitchPoland), nullptr, 0},
    {36, 1, KORVAN_LIST(kSwitchDdr), nullptr, 0},
    {37, 1, KORVAN_LIST(kSwitchPact), nullptr, 0},
    {38, 1, KORVAN_LIST(kSwitchPact), nullptr, 0},
    {39, 1, KORVAN_LIST(kSwitchPact), nullptr, 0},
    {87, 1, KORVAN_LIST(kSwitchPact), nullptr, 0},
    {79, 1, KORVAN_LIST(kSwitchUkraine), nullptr, 0},
    {5, 1, nullptr, 0, nullptr, 0},
    {66, 1, KORVAN_LIST(kSwitchSweden), nullptr, 0},
};
#undef KORVAN_LIST

bool InList(const uint8_t* list, int count, int a, int b) {
    for (int i = 0; i < count; ++i)
        if (list[i] == a || list[i] == b) return true;
    return false;
}

// With 12 and 13 both present, 13 is the anchor. With neither present the result is 12, which the
// caller's test against the two nations then rejects.
int AnchorOf(const EdgeRuleRec& rule, int a, int b) {
    if (rule.anchor == 12) return (a == 13 || b == 13) ? 13 : 12;
    return rule.anchor;
}

} // namespace

void PickMapEdgesForNations() {
    if (gFixedHomeEdges) return;
    const int a = gScenario.nation[0], b = gScenario.nation[1];
    // Example: nation[0] = 33 and nation[1] = 44 match the first rule. Its default edge is 0, but
    // 33 is in the switch list, so side 1 gets edge 1 and side 0 gets edge 0.
    for (const EdgeRuleRec& rule : kEdgeRules) {
        const int anchor = AnchorOf(rule, a, b);
        if (anchor != a && anchor != b) continue;
        int edge = rule.defaultEdge;
        if (InList(rule.switchList, rule.switchCount, a, b))
            edge = 1 - rule.defaultEdge;
        else if (InList(rule.chanceList, rule.chanceCount, a, b))
            edge = RandomBelow(100) > 50 ? 1 : rule.defaultEdge;
        // When both sides have the anchor nation, side 0 counts as the anchor.
        const int anchorSide = a == anchor ? 0 : 1;
        gScenario.homeEdge[anchorSide] = static_cast<uint8_t>(edge);
        gScenario.homeEdge[1 - anchorSide] = edge == 1 ? 0 : 1;
        return;
    }
    // No rule matched: side 0 keeps the edge already stored and side 1 takes the opposite one, so
    // homeEdge[0] has to hold a meaningful value beforehand.
    gScenario.homeEdge[1] = gScenario.homeEdge[0] != 0 ? 0 : 1;
}

namespace {

// Neither side gets air strikes: the weather, the era's chance or the visibility.
bool NoAirStrikesToday() {
    const int year = gScenario.year;
    if (year < 70) {
        if (gSeason == 2 && RandomBelow(50) < 20) return true;
        if (RandomBelow(99) < 2) return true;
    } else if (RandomBelow(99) < 25) {
        return true;
    }
    // The lower the visibility, the likelier the cancellation: at 4, the ten rolls from 5 to 14
    // out of fifteen cancel the strikes.
    return gScenario.visibility < 20 && year < 80 && RandomBelow(15) > gScenario.visibility;
}

int AirStrikeBonus() {
    int b = 0;
    // The bonus follows the largest of the two point preferences and gAllowed, the preferences
    // being read as unsigned 16-bit values. A largest value of 20000 gives (20000 - 8000) / 4000 =
    // 3, which about half the time is halved to 1.
    for (int32_t v : {static_cast<int32_t>(static_cast<uint16_t>(gPref[PREF_POINT0])),
                      static_cast<int32_t>(static_cast<uint16_t>(gPref[PREF_POINT1])), gAllowed})
        if (v > 0 && v > b) b = v;
    b = b > 8000 ? (b - 8000) / 4000 : 0;
    if (b > 0) {
        if (RandomBelow(99) > 50) b /= 2;
        if (RandomBelow(99) > 90) b = 1;
    }
    return b;
}

bool IsUsNation(int n) {
    return n == 12 || n == 13;
}

} // namespace

void AllotAirStrikes() {
    gAirControl[0] = gAirControl[1] = 0;
    // A nation number beyond the table falls back to row 0, so the lookups below stay in range.
    const int a = gScenario.nation[0] < AIR_STRIKE_NATIONS ? gScenario.nation[0] : 0;
    const int b = gScenario.nation[1] < AIR_STRIKE_NATIONS ? gScenario.nation[1] : 0;
    const int p = AirStrikePeriod(gScenario.year);
    const int bonus = AirStrikeBonus();
    // One preset preference is enough to skip the cancelling test. The dice are still rolled,
    // because the preferences are applied at the end, for battle kind 0 alone, and a side without
    // a preset keeps its rolled count.
    const bool preset = gPref[PREF_AIR0] >= 0 || gPref[PREF_AIR1] >= 0;
    if (!preset && NoAirStrikesToday()) return;

    const int16_t dieA = gAirStrikeTable[a][p], dieB = gAirStrikeTable[b][p];
    int s0 = RandomBelow(dieA), s1 = RandomBelow(dieB);
    // Opposing strikes cancel out: rolls of 7 and 3 leave 4 and 0, while equal rolls both stand. A
    // small remainder may double: 1 does so on a roll of 2, 3 or 4, but 4 or more cannot, as the
    // roll stops at 4.
    if (s0 > s1) {
        s0 -= s1;
        s1 = 0;
        if (RandomBelow(5) > s0) s0 *= 2;
    } else if (s1 > s0) {
        s1 -= s0;
        s0 = 0;
        if (RandomBelow(5) > s1) s1 *= 2;
    }
    // In 14 of 100 cases this replaces the netted result, so both sides get 1 to 3 strikes, the
    // clamp lifting a roll of 0 to 1. The points bonus is left out here; in the other branch it
    // goes only to a side that still has strikes.
    if (RandomBelow(100) > 85 && dieA > 0 && dieB > 0) {
        s0 = std::clamp<int>(RandomBelow(dieA), 1, 3);
        s1 = std::clamp<int>(RandomBelow(dieB), 1, 3);
        if (RandomBelow(100) > 85) s0 = s1 = 1;
    } else {
        if (s0) s0 += bonus;
        if (s1) s1 += bonus;
    }
    gAirControl[0] = static_cast<uint8_t>(std::clamp(s0, 0, 255));
    gAirControl[1] = static_cast<uint8_t>(std::clamp(s1, 0, 255));

    const int na = gScenario.nation[0], nb = gScenario.nation[1];
    auto insurgent = [](int n) { return n == 72 || n == 23 || n == 58; };
    // In this date range a side of nation 12 or 13 facing one of the three listed nations is
    // raised from no strikes to one, in 18 of 99 cases.
    if (IsDateInRange(1, 60, 12, 73) &&
        ((IsUsNation(na) && insurgent(nb)) || (IsUsNation(nb) && insurgent(na))) &&
        RandomBelow(99) > 80) {
        const int us = IsUsNation(na) ? 0 : 1;
        if (gAirControl[us] == 0) gAirControl[us] = 1;
    }
    if (gScenario.battleKind == 0) {
        if (gPref[PREF_AIR0] >= 0) gAirControl[0] = static_cast<uint8_t>(gPref[PREF_AIR0]);
        if (gPref[PREF_AIR1] >= 0) gAirControl[1] = static_cast<uint8_t>(gPref[PREF_AIR1]);
    }
}

void SetSidePurchasePoints(int side) {
    gCurrentSide = static_cast<int16_t>(side);
    SetCursorKind(CURSOR_HOURGLASS);
    gMapFlags[MAPFLAG_SIDE0_BROKEN + (side & 1)] = 0;
    const bool computer = gControlMode == side || gControlMode == CONTROL_BOTH_COMPUTER;
    // gAllowed must already hold this side's points. It is scaled in place, so a second call
    // scales it again: 10000 at 150 percent becomes 15000. A percentage of 0 means no scaling, and
    // this test does not guard the purchase below, which runs for whichever side is passed.
    if (computer && AIAdjustPercent != 0) {
        const double scaled = static_cast<double>(gAllowed) * AIAdjustPercent / 100.0;
        gAllowed = static_cast<int32_t>(std::min(scaled, 65000.0));
    }
    BuyComputerForce(side, gScenario.nation[side & 1]);
    int32_t points = 0;
    ComputeArtilleryOverloadVp(side, &points);
    gScenario.artilleryVp[side & 1] = points;
}

void ClearObstacleMarks() {
    for (int x = 0; x < gMaxX; ++x)
        for (int y = 0; y < gMaxY; ++y) {
            const int at = HexIndex(x, y);
            // Other gWire values are left alone. A marked hex keeps its mark if an object in the
            // mine range stands there with sprite 1491, the wire picture.
            if (gWire[at] != 1) continue;
            bool wire = false;
            for (int o = LOC_MINE_FIRST; o <= LOC_MINE_LAST && !wire; ++o)
                wire = gLoc[o].x == x && gLoc[o].y == y && gLoc[o].sprite == 1491;
            if (!wire) gWire[at] = 0;
        }
}

namespace {

// A unit's pictures from its type: all of them for a unit the editor never touched, only the
// missing ones for an edited unit.
void RefreshUnitPictures(int16_t unit) {
    UnitRec& u = gUnit[unit];
    const UnitTypeRec* type = UnitTypeOf(unit);
    if (!type) return;
    const uint16_t icon = static_cast<uint16_t>(type->icon);
    const uint16_t winter = type->winterIcon ? type->winterIcon : icon;
    const uint16_t desert = type->desertIcon ? type->desertIcon : icon;
    // CopyUnitArmour runs for untouched units alone; an edited unit skips this block and has just
    // its zero pictures filled in.
    if (!u.changed) {
        CopyUnitArmour(unit);
        u.icon = icon;
        u.winterIcon = winter;
        u.desertIcon = desert;
        return;
    }
    if (u.icon == 0) u.icon = icon;
    if (u.winterIcon == 0) u.winterIcon = winter;
    if (u.desertIcon == 0) u.desertIcon = desert;
}

} // namespace

bool PrepareUnitsForBattle() {
    ResetMapBorder();
    FinishWaterHexes();
    BuildHexEdges();
    AddTerrainFeatureEdges();
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse) continue;
        if (IsStrikeAircraftClass(u.unitClass)) RemoveObjectFromMap(i);
        // The stored turn decides: a game resumed later keeps the pictures it was saved with,
        // while the icon calls below run at every load.
        if (gScenario.turn == 0) RefreshUnitPictures(i);
        SetUnitIconFrames(u.side, i);
        UpdateUnitFigureIcon(i);
    }
    for (int o = LOC_NATION_FLAG_FIRST; o <= LOC_NATION_FLAG_LAST; ++o) {
        gLoc[o].sprite = gLoc[o].turretSprite = -1;
        gLoc[o].x = gLoc[o].y = -1;
    }
    for (int o = LOC_MINE_FIRST; o <= LOC_MINE_LAST; ++o) {
        // The obstacle's strength is kept in turretFacing. Over 1000 it is wire; otherwise the
        // value picks one of four mine pictures: 25 gives 25 / 10 - 1 = 1 and so sprite 1427,
        // anything under 20 gives 1426, and 40 or more gives 1429.
        const int value = gLoc[o].turretFacing;
        if (value > 1000) {
            gLoc[o].sprite = 1491;
            gLoc[o].hidden = 0;
        } else {
            gLoc[o].sprite = static_cast<int16_t>(1426 + std::min(3, std::max(0, value / 10 - 1)));
        }
    }
    PlaceUnitFlagMarkers();
    ClearOrphanFoxholeMarks();
    // This must follow the sprite loop above, since it recognises wire by sprite 1491 and would
    // otherwise clear marks whose objects had not yet been given that picture.
    ClearObstacleMarks();
    int32_t points = 0;
    ComputeArtilleryOverloadVp(0, &points);
    gScenario.artilleryVp[0] = points;
    points = 0;
    const bool result = ComputeArtilleryOverloadVp(1, &points);
    gScenario.artilleryVp[1] = points;
    return result;
}
