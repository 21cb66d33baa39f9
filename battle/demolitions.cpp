// Demolitions at the end of turn (see demolitions.h).
#include "battle/demolitions.h"

#include <algorithm>

#include "ai/ai_react_bombard_hex.h"
#include "battle/end_turn_queries.h"
#include "battle/turn_messages.h"
#include "combat/detonate_explosives.h"
#include "combat/message_pause.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Lets engineers deal with enemy charges and lets units uncover hidden mines and charges.
// ResolveDemolitions pairs each able engineer with every visible enemy charge on its own hex or
// the one ahead, and TryCharge rolls for the outcome. RevealNearbyMinesAndDemolitions works on one
// unit and clears the hidden mark that otherwise makes ResolveDemolitions pass a charge over. Both
// work directly on the shared unit and map object tables.
static void CentreOnEngineer(int16_t engineer) {
    const int shown = gCurrentSide == static_cast<int>(gControlMode) ? 2 : gViewSide;
    CentreViewOnHex(gLoc[engineer].x, gLoc[engineer].y, 0, shown);
}

// Two separate rolls decide: first clearing, then, only if that fails, a 5 in 100 risk of setting
// the charge off. An engineer that has not moved, is not pinned and shares the hex has 15 + 10 =
// 25 in 100 to clear, which leaves 75 x 5 / 100, about 4 in 100, for the trigger roll. Otherwise
// nothing happens and no message appears.
static void TryCharge(int16_t engineer, int16_t charge, bool sameHex, int chance) {
    UnitRec& e = gUnit[engineer];
    UnitRec& d = gUnit[charge];
    int c = chance;
    if (sameHex && e.hexesMoved == 0) c += 10;
    if (RandomBelow(100) < c) {
        for (uint8_t& p : d.slotPresent) p = 0;
        d.status = UNIT_STATUS_DESTROYED;
        RemoveObjectFromMap(charge);
        CentreOnEngineer(engineer);
        ShowTurnMessage(18, 4, "%.15s CLEARS A DEMOLITION", e.name);
        DelayMs(2000);
        PauseForMessage();
    } else if (RandomBelow(100) < 5 && DetonateExplosives(charge)) {
        const int16_t x = gLoc[engineer].x, y = gLoc[engineer].y;
        CentreOnEngineer(engineer);
        ShowTurnMessage(18, 4, "%.15s TRIGGERS A DEMOLITION!", e.name);
        DelayMs(2000);
        PauseForMessage();
        // The reaction is aimed at the engineer's hex, even when the charge lay on the hex ahead.
        AiReactBombardHex(x, y, 75, gCurrentSide);
    }
}

void ResolveDemolitions(int side) {
    if (side < 0 || side > 1) return;
    for (int16_t u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& e = gUnit[u];
        if (!e.inUse || e.side != side || e.reinfTurn != 0 || e.offMapSupport ||
            e.status > UNIT_STATUS_PINNED || !UnitOnMap(u) || gLoc[u].x < 0 ||
            IsHexOnMapBorder(gLoc[u].x, gLoc[u].y))
            continue;
        int16_t ax = 0, ay = 0;
        StepHexInDirection(gLoc[u].hullFacing, 1, gLoc[u].x, gLoc[u].y, &ax, &ay);
        if (!IsEngineerClass(u)) continue;
        // Having moved or being pinned is enough by itself to drop the chance from 15 to 5.
        const int chance = e.hexesMoved > 0 || e.status == UNIT_STATUS_PINNED ? 5 : 15;
        // The engineer's inUse is tested again on each pass, since a charge that goes off may end
        // its part in the search. Until then it may try several charges in one turn.
        for (int16_t d = 0; d < gUnitCount && gUnit[u].inUse; ++d) {
            const UnitRec& charge = gUnit[d];
            if (charge.unitClass != UNIT_CLASS_DEMOLITION || !charge.inUse ||
                charge.status >= UNIT_STATUS_ABANDONED || charge.side == side || gLoc[d].hidden)
                continue;
            const bool same = gLoc[d].x == gLoc[u].x && gLoc[d].y == gLoc[u].y;
            const bool ahead = gLoc[d].x == ax && gLoc[d].y == ay;
            if (same || ahead) TryCharge(u, d, same, chance);
        }
    }
    gTextBackColour = -1;
}

void RevealNearbyMinesAndDemolitions(int16_t unit) {
    if (!ValidUnitIndex(unit)) return;
    const UnitRec& u = gUnit[unit];
    if (u.airborne && !IsHelicopterClass(u.unitClass)) return;
    const bool engineer = IsEngineerClass(unit);
    int r = engineer ? 4 : 2, c = engineer ? 75 : 25;
    if (u.status != UNIT_STATUS_READY) return;
    // Other units must pass all three rolls to search at all. With suppression 5, 8 men and
    // experience 60 that is 15/20 x 9/10 x 61/100, about 41 in 100. Engineers skip the rolls.
    if (!engineer && !(RandomBelow(20) >= u.suppression && RandomBelow(10) <= u.men &&
                       RandomBelow(100) <= u.experience))
        return;
    const int moved = u.hexesMoved;
    if (moved > 20) return;
    if (moved == 0) c += 25;
    // Movement shrinks reach and chance in stages. An engineer that moved 12 hexes goes from 4 and
    // 75 to 2 and 25, then to a chance of 8.
    if (moved > 2) {
        r /= 2;
        c /= 3;
    }
    if (moved >= 10) c /= 3;
    r = std::max(r, 1);
    c = std::max(c, 1);
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    for (int i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i) {
        MapObjectRec& o = gLoc[i];
        // The distance must be below r, so 4 reaches three hexes and 1 covers only the unit's own
        // hex.
        if (o.x <= 0 || o.y <= 0 || o.side == u.side || HexDistance(x, y, o.x, o.y) >= r) continue;
        if (!HexOnMap(o.x, o.y) || gWire[HexIndex(o.x, o.y)] != 0) continue;
        if (RandomBelow(100) < c && gMineDetect[HexIndex(o.x, o.y)] == 0) {
            gMineDetect[HexIndex(o.x, o.y)] = 1;
            o.hidden = 0;
        }
    }
    // Only helicopters get this far while airborne; they look for mines but not for charges.
    if (u.airborne) return;
    r = 2;
    // Starts from the chance already worked out for mines: a motionless engineer on foot has 100 /
    // 2 = 50, a motionless infantry unit 50 / 2 = 25, cut to 15 by the cap.
    c /= 2;
    if (!engineer) c = std::min(c, 15);
    if (u.isVehicle) {
        r = 1;
        c /= 2;
    }
    c = std::max(c, 5);
    // Comes after the floor of 5 on purpose of order: a unit that moved more than 2 hexes ends at
    // 2, and one that moved 10 or more at 1.
    if (moved > 2) c = 2;
    if (moved >= 10) {
        c = 1;
        r = 1;
    }
    for (int16_t d = 0; d < gUnitCount; ++d) {
        const UnitRec& charge = gUnit[d];
        if (charge.unitClass != UNIT_CLASS_DEMOLITION || !charge.inUse || !gLoc[d].hidden ||
            charge.status >= UNIT_STATUS_ABANDONED || charge.side == u.side || charge.reinfTurn ||
            charge.offMapSupport || IsHexOnMapBorder(gLoc[d].x, gLoc[d].y))
            continue;
        // The roll comes before the distance test, so every candidate charge uses up a random
        // number, near or far.
        if (RandomBelow(100) < c && HexDistance(x, y, gLoc[d].x, gLoc[d].y) < r) gLoc[d].hidden = 0;
    }
}
