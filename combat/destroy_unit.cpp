// Destroying a unit and the blast of an exploding one (see destroy_unit.h). A unit carrying
// explosives sets them off first and still gets the whole bookkeeping of its loss.
#include "combat/destroy_unit.h"

#include <algorithm>

#include "battle/map_effects.h"
#include "battle/update_morale_state.h"
#include "combat/apply_unit_casualties.h"
#include "combat/armour_hit.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/detonate_explosives.h"
#include "combat/formation_hqs.h"
#include "combat/message_pause.h"
#include "combat/resolve_he_effect.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/oob_layout.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "shell/animate_shot.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/recorder.h"

// Turns a unit into a loss: charges and ammunition go off first, then a loop books the unit and,
// if asked, the load chained behind it. Explosions share one routine that shows the blast, damages
// the hex and passes the shock to nearby units. This flag guards the whole run: a DestroyUnit call
// made while it is 1 returns at once, so blasts that lead back here cannot recurse, and
// DetonateExplosives reads it to leave the bookkeeping to the caller.
uint8_t gDestroyInProgress = 0;

constexpr int16_t EXPLOSION_SOUND = 4;
constexpr int16_t AMMO_EXPLOSION_SOUND = 47;
constexpr int16_t BIG_BLAST_PICTURE = 1526;
constexpr int16_t BLAST_RADIUS = 3;

static bool HasLiveCharge(const UnitRec& u) {
    for (int s = 0; s < 4; ++s) {
        const int w = u.weapon[s];
        if (IsWeaponIndex(w) && !u.slotDisabled[s] &&
            gWeaponCache[w].weaponClass == WEAPON_CLASS_EXPLOSIVES && u.ammo[s][AMMO_HE] > 0)
            return true;
    }
    return false;
}

// The unit passed in is the one the blast spares, so a carrier's own explosion does not strike it
// again before its loss is booked.
static void ExplodeAt(int16_t x, int16_t y, int16_t unit, const char* format) {
    gCursorX = x;
    gCursorY = y;
    ScrollViewToCursor();
    AnimateShot(x, y, x, y, 1, BIG_BLAST_PICTURE, -1);
    DestroyHexStructure(x, y, 20);
    ApplyExplosionBlast(x, y, unit);
    ApplyShellToTerrain(x, y, 999, 1);
    AddSmokeToHex(x, y, 75);
    PlayRecordedSound(EXPLOSION_SOUND);
    ShowCombatMessage(18, 4, format, x, y);
    PauseForMessage();
}

void ApplyExplosionBlast(int16_t x, int16_t y, int16_t source) {
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        if (i == source) continue;
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.status >= UNIT_STATUS_ABANDONED) continue;
        // Distance 0 counts as 1, which puts units in the blast hex and in the adjacent hexes in
        // the same band.
        int d = std::max<int>(1, HexDistance(gLoc[i].x, gLoc[i].y, x, y));
        // 99 lies beyond BLAST_RADIUS, so these aircraft drop out at the next test.
        if (u.airborne && IsFixedWingClass(u.unitClass) && u.unitClass != 215) d = 99;
        if (d > BLAST_RADIUS) continue;
        // The morale shock is 4 at distance 1, 1 at distance 2 and 0 at distance 3. Armoured
        // targets get half, rounded down: 2, 0 and 0.
        const int16_t s = static_cast<int16_t>(3 - d + (d < 2 ? 2 : 0));
        if (IsSoftTarget(i)) {
            if (RandomBelow(99) > 33) UpdateMoraleState(i, s);
            // Only the nearest band takes the HE effect, with strengths 96 and 48; soft units
            // farther out face the morale step alone.
            if (d == 1)
                ResolveHeEffect(i, static_cast<int16_t>(96 / d), static_cast<int16_t>(48 / d), 0,
                                source);
        } else if (RandomBelow(99) > 66) {
            UpdateMoraleState(i, static_cast<int16_t>(s / 2));
            ResolveBlastArmourHit(i, source);
        }
    }
}

void DestroyUnit(int16_t unit, int withLoad, int16_t killer) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& first = gUnit[unit];
    if (!first.inUse || first.status >= UNIT_STATUS_DESTROYED || gDestroyInProgress) return;
    gDestroyInProgress = 1;
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    first.missionX = first.missionY = 255;
    first.target = -1;
    // Its charges go off first; the loop below still books the loss in full.
    if (HasLiveCharge(first)) DetonateExplosives(unit);
    // The status is tested before the loop below overwrites it; an abandoned carrier, or one on
    // the map border, is lost without an explosion.
    if (first.unitClass == UNIT_CLASS_AMMO_CARRIER && HexOnMap(x, y) && !IsHexOnMapBorder(x, y) &&
        first.status != UNIT_STATUS_ABANDONED) {
        gImpactSound = AMMO_EXPLOSION_SOUND;
        ExplodeAt(x, y, unit, "Ammo Explosion at %d,%d!");
        if (RandomOneToN(3) == 1) {
            const int count = RandomOneToN(4) == 1 ? 2 : 1;
            for (int n = 0; n < count; ++n) {
                // Each secondary blast steps from the original hex, not from the one before it, so
                // two of them may strike the same neighbour.
                int16_t sx = x, sy = y;
                StepHexInDirection(RandomBelow(6), 1, x, y, &sx, &sy);
                gImpactSound = 0;
                ExplodeAt(sx, sy, unit, "Secondary Explosion at %d,%d!");
            }
        }
    }
    if (IsHelicopterClass(first.unitClass) && HexOnMap(x, y)) {
        gImpactSound = 0;
        AnimateShot(x, y, x, y, 1, BIG_BLAST_PICTURE, -1);
        ApplyShellToTerrain(x, y, 999, 1);
        gCursorX = x;
        gCursorY = y;
        ScrollViewToCursor();
        PlayRecordedSound(EXPLOSION_SOUND);
        // The loop below removes only units that are not airborne and leave no wreck, so a
        // helicopter is taken off here.
        RemoveObjectFromMap(unit);
        first.missionX = 0;
        first.target = -1;
    }
    int16_t u = unit;
    bool crewFreed = false;
    // Follows loadLink from the unit through its load. The guard ends the walk after MAX_UNITS
    // steps even if the links form a ring.
    for (int guard = 0; guard < MAX_UNITS && u >= 0 && u < gUnitCount && u < MAX_UNITS; ++guard) {
        UnitRec& r = gUnit[u];
        if (!r.inUse || r.status >= UNIT_STATUS_DESTROYED) break;
        r.hexesMoved = 0;
        // The men are added before they are zeroed, and the sum stops at 255: 250 casualties and
        // 10 men give 255 instead of wrapping to 4.
        r.casualties = static_cast<uint8_t>(std::min(255, r.casualties + r.men));
        r.men = 0;
        r.status = UNIT_STATUS_DESTROYED;
        r.damage = r.cost;
        gLoc[u].hidden = 0;
        ApplyUnitCasualties(killer, u);
        DetachUnitFromFormation(u, 1);
        // The link is saved before it is cut, because the walk continues from it even after
        // FreeUnit has released this unit. The next unit loses its carrier here even when withLoad
        // is 0.
        const int16_t next = r.loadLink;
        r.loadLink = -1;
        if (next >= 0 && next < MAX_UNITS && gUnit[next].inUse) gUnit[next].carrier = -1;
        if (r.leavesWreck == 0 && !r.airborne) RemoveObjectFromMap(u);
        RemoveObjectFromMap(static_cast<int16_t>(LOC_NATION_FLAG_FIRST + u));
        RecordEvent(REC_EVENT_UNIT, u);
        RecordEvent(REC_EVENT_LOCATION, u);
        if (r.oobIndex == OOB_TYPE_CREW) {
            FreeUnit(u);
            crewFreed = true;
        }
        if (!withLoad) break;
        u = next;
    }
    // Waits until the whole chain is booked, so the HQs are chosen once, however many crews were
    // freed.
    if (crewFreed) ReassignFormationHqs();
    gDestroyInProgress = 0;
}
