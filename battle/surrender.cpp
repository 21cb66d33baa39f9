// Surrenders (see surrender.h).
#include "battle/surrender.h"

#include "battle/end_turn_queries.h"
#include "battle/turn_messages.h"
#include "combat/destroy_unit.h"
#include "combat/message_pause.h"
#include "combat/shock_nearby_friendly_units.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Lets routed units give themselves up to ready enemies in the next hex. ResolveSurrenders works
// out a chance for each routed unit of the side and offers it to the adjacent enemies in turn;
// SurrenderToAdjacentEnemy rolls on that chance and, on success, shows the unit, announces the
// surrender, destroys the unit and shocks its friends nearby. The recorder's drawing hooks stay in
// place for the whole pass, and the earlier ones are put back at its end.
bool SurrenderToAdjacentEnemy(int16_t unit, int16_t captor, int chance) {
    if (!ValidUnitIndex(unit) || !ValidUnitIndex(captor)) return false;
    UnitRec& u = gUnit[unit];
    const UnitRec& c = gUnit[captor];
    if (c.airborne || u.unitClass == UNIT_CLASS_DEMOLITION || c.unitClass == UNIT_CLASS_DEMOLITION)
        return false;
    // Two rolls must pass, 51 in 100 and then chance + 1 in 100, so a chance of 19 succeeds about
    // 10 times in 100.
    if (RandomBelow(100) > 50) return false;
    if (RandomBelow(100) > chance) return false;
    if (u.airborne || !c.inUse || c.side == u.side || UnitDistance(unit, captor) > 1 ||
        c.status != UNIT_STATUS_READY)
        return false;
    gLoc[unit].hidden = 0;
    gLoc[unit + LOC_FOXHOLE_FIRST].hidden = 0;
    gCursorX = gLoc[unit].x;
    gCursorY = gLoc[unit].y;
    DrawOverviewMap(gViewSide, 1);
    CentreViewOnHex(gLoc[unit].x, gLoc[unit].y, 1, gViewSide);
    ShowTurnMessage(18, 4, "%.15s SURRENDERS TO %.15s!!!", u.name, c.name);
    PauseForMessage();
    DelayMs(1000);
    DestroyUnit(unit, 1, captor);
    u.men = 0;
    gLoc[unit].turretSprite = -1;
    ShockNearbyFriendlyUnits(unit);
    return true;
}

void ResolveSurrenders(int side) {
    if (side < 0 || side > 1) return;
    // The texts go to the recorder; the hooks that were in place before come back afterwards.
    const TextDrawHook textHook = gTextDrawHook;
    const PresentHook presentHook = gPresentHook;
    SetRecorderHooks(1);
    const bool broken = gMapFlags[MAPFLAG_SIDE0_BROKEN + side] == 1;
    for (int16_t u = 0; u < gUnitCount; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.side != side || unit.status != UNIT_STATUS_ROUTED || unit.offMap ||
            unit.airborne || NearestFitEnemy(u, false, nullptr) >= 2)
            continue;
        int chance = 3;
        if (broken) chance += 15;
        if (RandomBelow(300) > unit.experience + unit.morale) chance += 10;
        chance += 2 * unit.damage;
        // Halved last, so digging in offsets every addition above: a broken side gives 18, a
        // failed nerve roll 28, damage 5 makes 38, and dug in 19.
        if (unit.dugIn) chance /= 2;
        for (int16_t e = 0; e < gUnitCount; ++e) {
            const UnitRec& enemy = gUnit[e];
            if (enemy.status != UNIT_STATUS_READY || enemy.side == side || !enemy.inUse ||
                enemy.offMap || enemy.airborne || UnitDistance(u, e) >= 2)
                continue;
            if (SurrenderToAdjacentEnemy(u, e, chance)) break;
            // Each neighbour that fails makes the next one's try likelier.
            chance += 5;
        }
    }
    SetTextDrawHook(textHook);
    SetPresentHook(presentHook);
}
