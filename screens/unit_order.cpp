// Unit order and centring (see unit_order.h).
#include "screens/unit_order.h"

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/map_view.h"

static bool Eligible(int16_t i, int side, int all) {
    const UnitRec& u = gUnit[i];
    if (!u.inUse || u.side != side) return false;
    if (all) return true;
    if (u.carrier >= 0) return false;
    if (gMapFlags[MAPFLAG_SCENARIO] == 1) return true;
    return u.status <= UNIT_STATUS_ROUTED && !u.offMap && !u.offMapSupport && u.reinfTurn == 0;
}

// Order key: formation, then slot.
static int32_t Key(int16_t i) {
    return gUnit[i].formation * 1000 + gUnit[i].formSlot;
}

// The next unit leaves its formation only for another one: after the last slot of the formation
// comes the first unit of the next formation above, else of the lowest formation below, else the
// unit itself (a lone formation never wraps round to its own first slot).
int16_t NextUnitInOrder(int16_t unit, int side, int all) {
    const bool given = unit >= 0 && unit < MAX_UNITS;
    const int16_t formation = given ? gUnit[unit].formation : -1;
    const int32_t from = given ? Key(unit) : -1000;
    int16_t after = -1, below = -1;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        if (i == unit || !Eligible(i, side, all)) continue;
        const int32_t k = Key(i);
        if (k > from && (after < 0 || k < Key(after))) after = i;
        if (gUnit[i].formation < formation && (below < 0 || k < Key(below))) below = i;
    }
    if (after >= 0) return after;
    return below >= 0 ? below : unit;
}

// The mirror of NextUnitInOrder: the slot before in the formation, else the last unit of the next
// formation below, else of the highest formation above, else the unit itself.
int16_t PrevUnitInOrder(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return unit;
    const int side = gLoc[unit].side;
    const int16_t formation = gUnit[unit].formation;
    const int32_t from = Key(unit);
    int16_t before = -1, above = -1;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        if (i == unit || !Eligible(i, side, 0)) continue;
        const int32_t k = Key(i);
        if (k < from && (before < 0 || k > Key(before))) before = i;
        if (gUnit[i].formation > formation && (above < 0 || k > Key(above))) above = i;
    }
    if (before >= 0) return before;
    return above >= 0 ? above : unit;
}

int16_t NextFormationHq(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return unit;
    const int side = gLoc[unit].side;
    const int16_t formation = gUnit[unit].formation;
    int16_t above = -1, lowest = -1;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || gLoc[i].x < 0 || gLoc[i].x >= MapWidth()) continue;
        if (u.formation > formation && (above < 0 || u.formation < gUnit[above].formation))
            above = i;
        if (lowest < 0 || u.formation < gUnit[lowest].formation) lowest = i;
    }
    if (above >= 0) return above;
    return lowest >= 0 ? lowest : unit;
}

void CentreOnUnit(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    int16_t shown = unit;
    if (gUnit[unit].loadLink > 0 && gLoc[unit].x < 1) shown = gUnit[unit].loadLink;
    if (shown < 0 || shown >= MAX_UNITS) return;
    const int16_t x = gLoc[shown].x, y = gLoc[shown].y;
    if (x < 1 || x > MapWidth() - 1 || y < 1 || y > MapHeight() - 1) return;
    gCursorX = x;
    gCursorY = y;
    CentreViewOnHex(x, y, 0, gCurrentSide);
}
