// Landing craft for a beach assault (OfferLandingCraft, see purchase_screen.h): every unit of the
// attacker that cannot swim and finds no transport of its own gets a craft of its nation, a big
// one for vehicles, and boards it with the foot units of its formation that still wait.
#include <cstdio>
#include <cstring>

#include "combat/update_unit_figure_icon.h"
#include "frontend/init_bought_unit.h"
#include "frontend/purchase_screen.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/oob_file.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/object_location.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Works from one array of marks, where a set mark means a unit still waiting for a ride. Units are
// marked and turned, the side's own transports are filled, and the marks of those carried are
// dropped. Craft types are then picked from the nation's file, and passes over the marks make
// craft until a pass makes none. A last sweep puts units still waiting into room left on any
// craft.
constexpr int CLASS_HEAVY_AMPHIB = 34, CLASS_LANDING_BARGE = 41, CLASS_HOVERCRAFT = 239;
constexpr int SMALL_CRAFT_LIMIT = 20;

// Lists the classes that are left unmarked whatever their water speed; the craft classes 34, 41
// and 239 are among them, so a craft is never bought for a craft.
bool NeverNeedsCraft(int c) {
    static constexpr int kClasses[] = {33,  34,  35,  41,  42,  43,  44,  46,  50, 53,
                                       197, 198, 199, 203, 204, 205, 221, 222, 239};
    for (int k : kClasses)
        if (k == c) return true;
    return false;
}

bool Available(const UnitRec& u) {
    return u.inUse && u.status < UNIT_STATUS_ABANDONED;
}

void TurnAndRenew(int16_t i, int side) {
    // Home edge 0 gives hex direction 0 and home edge 1 gives direction 3; hull, turret and both
    // drawing angles must agree.
    const int16_t d = static_cast<int16_t>(3 * gScenario.homeEdge[side]);
    gLoc[i].hullFacing = d;
    gLoc[i].turretFacing = d;
    gUnit[i].hullAngle = HexDirectionDegrees(d);
    gUnit[i].turretAngle = HexDirectionDegrees(d);
    SetUnitIconFrames(side, i);
    UpdateUnitFigureIcon(i);
}

// Marks the units that need a craft; turns every available unit of the side.
void MarkUnits(int side, bool* marked) {
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (u.side != side || !Available(u)) continue;
        // A water speed of 4 or more counts as swimming, the same limit that ChooseCraftTypes sets
        // for an amphibian.
        if (u.carrier < 0 && !u.offMapSupport && u.waterSpeed < 4 &&
            !NeverNeedsCraft(u.unitClass) && gUnitClassMoveType[u.unitClass] != MOVE_AIR) {
            marked[i] = true;
            u.offMap = 0;
            u.status = UNIT_STATUS_READY;
        }
        TurnAndRenew(i, side);
    }
}

void UnmarkLoaded(int side, bool* marked) {
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side) continue;
        // Besides carried units, this drops carriers with any water speed, even one below the 4
        // that MarkUnits asks for.
        if (u.carrier >= 0 ||
            (gUnitClassCategory[u.unitClass] == UNIT_CATEGORY_CARRIER && u.waterSpeed > 0))
            marked[i] = false;
    }
}

bool InServiceNow(int t) {
    const int year = gScenario.year, month = gScenario.month;
    const int first = OobByteAt(OOB_TYPE_FIRST_YEAR + t), last = OobByteAt(OOB_TYPE_LAST_YEAR + t);
    // Both end years are inclusive, and months count only in those years: with first year 44 and
    // first month 6, a type is refused in month 5 of year 44 but accepted in month 1 of year 45.
    if (first > year || last < year) return false;
    if (first == year && OobByteAt(OOB_TYPE_FIRST_MONTH + t) > month) return false;
    if (last == year && OobByteAt(OOB_TYPE_LAST_MONTH + t) < month) return false;
    return OobRarityCode(OobByteAt(OOB_TYPE_RARITY + t)) != 3;
}

// Unit-type indices; 0 means no such craft, and CraftPass then skips the units that need it.
struct CraftTypesRec {
    int16_t small = 0, big = 0;
};

// Reads the order-of-battle file now in memory, so the side's file must be loaded first. Within
// each kind a later match replaces an earlier one, so the highest index wins.
CraftTypesRec ChooseCraftTypes() {
    int16_t amphib = 0, smallHover = 0, barge = 0, bigHover = 0, smallBarge = 0;
    for (int16_t t = 1; t < OOB_UNIT_TYPES; ++t) {
        if (!InServiceNow(t)) continue;
        const int c = OobByteAt(OOB_TYPE_CLASS + t);
        const int cap = OobByteAt(OOB_TYPE_CARRY_CAPACITY + t);
        const int swim = OobByteAt(OOB_TYPE_WATER_SPEED + t);
        if (c == CLASS_HEAVY_AMPHIB && cap > 12 && swim > 3) amphib = t;
        if (c == CLASS_HOVERCRAFT && cap >= 13 && cap <= 40) smallHover = t;
        if (c == CLASS_LANDING_BARGE && cap > 247) barge = t;
        if (c == CLASS_HOVERCRAFT && cap > 247) bigHover = t;
        // A barge with capacity 250 passes this test as well as the one for big barges, so one
        // type can fill both roles.
        if (c == CLASS_LANDING_BARGE && cap > 12) smallBarge = t;
    }
    CraftTypesRec r;
    r.small = amphib ? amphib : smallBarge;
    // The draw is made only when a hovercraft was found; at 60 or less the amphibian or barge
    // stays.
    if (smallHover && RandomBelow(99) > 60) r.small = smallHover;
    r.big = barge;
    if (bigHover && RandomBelow(99) > 60) r.big = bigHover;
    return r;
}

// Later marked units of the formation board the craft until one is refused.
void BoardFormation(int16_t craft, int16_t from, bool big, bool* marked) {
    const int16_t formation = gUnit[from].formation;
    for (int16_t j = static_cast<int16_t>(from + 1); j < gUnitCount && j < MAX_UNITS; ++j) {
        const UnitRec& p = gUnit[j];
        if (!marked[j] || p.formation != formation ||
            gUnitClassMoveType[p.unitClass] == MOVE_AMPHIB)
            continue;
        // Units that leave a wreck count as vehicles here and do not board a small craft.
        if (!big && p.leavesWreck) continue;
        if (TryLoadIntoCarrier(craft, j) < 0) return;
        marked[j] = false;
    }
}

// One pass over the marked units; true when it made a craft.
bool CraftPass(int side, const CraftTypesRec& types, int* smallCount, bool* marked) {
    bool made = false;
    for (int16_t f = 0; f < gUnitCount && f < MAX_UNITS; ++f) {
        if (!marked[f]) continue;
        // The limit is tested before counting, so the 21st small craft is still made at a count of
        // 20; from then on foot units get big craft too.
        bool big = gUnit[f].leavesWreck != 0 || *smallCount > SMALL_CRAFT_LIMIT;
        const int16_t type = big ? types.big : types.small;
        if (type <= 0) continue;
        const int16_t craft = AllocateUnit(side);
        // With no free slot the pass ends early; the next pass then makes nothing, which ends the
        // caller's loop.
        if (craft < 0 || craft >= MAX_UNITS) return made;
        if (!big) ++*smallCount;
        InitBoughtUnit(craft, type, static_cast<int16_t>(side), 1);
        UnitRec& c = gUnit[craft];
        // Must follow InitBoughtUnit, which may mark the craft as core in a campaign.
        c.core = 0;
        c.formation = gUnit[f].formation;
        // The craft joins its passenger's formation under a slot number of its own: slot 3 gives
        // 63.
        c.formSlot = static_cast<decltype(c.formSlot)>(gUnit[f].formSlot + 60);
        SetObjectLocation(craft, gLoc[f].x, gLoc[f].y);
        // Cleared before loading is tried, so a refused unit does not get a second craft. Each
        // craft made thus uses up one mark, and the repeated passes must end.
        marked[f] = false;
        made = true;
        if (TryLoadIntoCarrier(craft, f) < 0) continue;
        BoardFormation(craft, f, big, marked);
    }
    return made;
}

bool AskInEditor(int side) {
    if (!gMapFlags[MAPFLAG_SCENARIO]) return true;
    char question[80];
    std::snprintf(question, sizeof question, "Buy Landing Craft for %.20s (Y/N)?",
                  NationName(gScenario.nation[side]));
    ClearMessagePane();
    PrintTextAt(16, 8, "%s", question);
    PumpAndPresent();
    // Cleared so that an earlier key is not taken as the answer; a click or any key but N means
    // yes.
    gLastKey = 0;
    WaitForKeyOrClick();
    const bool no = gLastKey == 'n' || gLastKey == 'N';
    gLastKey = 0;
    return !no;
}

} // namespace

void OfferLandingCraft(int side) {
    if (side < 0 || side > 1 || !gBeach || gScenario.mission[side] != MISSION_ASSAULT) return;
    if (!AskInEditor(side)) return;
    static bool marked[MAX_UNITS];
    // The array is static and still holds the marks of the previous call.
    std::memset(marked, 0, sizeof marked);
    MarkUnits(side, marked);
    // Own transports are filled first, so craft are bought only for units left over.
    LoadSideIntoTransports(static_cast<int16_t>(side), 0, 0);
    UnmarkLoaded(side, marked);
    if (!LoadOobFile(gScenario.nation[side])) return;
    const CraftTypesRec types = ChooseCraftTypes();
    int smallCount = 0;
    while (CraftPass(side, types, &smallCount, marked)) {
    }
    LoadSideIntoTransports(static_cast<int16_t>(side), 0, 0);
    UnmarkLoaded(side, marked);
    for (int16_t c = 0; c < gUnitCount && c < MAX_UNITS; ++c) {
        const UnitRec& u = gUnit[c];
        if (u.side != side || !Available(u)) continue;
        if (u.unitClass != 33 && u.unitClass != CLASS_HEAVY_AMPHIB &&
            u.unitClass != CLASS_LANDING_BARGE && u.unitClass != CLASS_HOVERCRAFT)
            continue;
        // Unlike BoardFormation, this ignores formations and goes on after a refusal, since a
        // later unit may still fit.
        for (int16_t j = static_cast<int16_t>(c + 1); j < gUnitCount && j < MAX_UNITS; ++j) {
            if (!marked[j] || gUnitClassMoveType[gUnit[j].unitClass] == MOVE_AMPHIB) continue;
            // Only the landing barge class takes vehicles here; a hovercraft is passed over even
            // if it was bought as a big craft.
            if (u.unitClass != CLASS_LANDING_BARGE && gUnit[j].leavesWreck) continue;
            if (TryLoadIntoCarrier(c, j) >= 0) marked[j] = false;
        }
    }
}
