// Explosive charges (see detonate_explosives.h). The unit that blows itself up is credited with
// no kill of its own.
#include "combat/detonate_explosives.h"

#include <algorithm>

#include "battle/map_effects.h"
#include "battle/unit_queries.h"
#include "battle/update_morale_state.h"
#include "combat/armour_hit.h"
#include "combat/destroy_unit.h"
#include "combat/indirect_fire.h"
#include "combat/resolve_he_effect.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "combat/wreck_markers.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "shell/animate_shot.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/recorder.h"

// Sets off a unit's charges on its own hex and works out what they do to the units around it.
// DetonateExplosives checks that a usable explosives slot has rounds, then runs ExplodeCharge on
// each usable charge slot, and finally has the unit destroyed and taken off the map. ExplodeCharge
// repeats the full blast for each round: terrain first, then every other unit in reach, by
// separate paths for soft and armoured targets. gDestroyInProgress tells whether DestroyUnit is
// already running and will book the loss itself.
static bool IsChargeClass(uint8_t c) {
    return c == WEAPON_CLASS_EXPLOSIVES || c == WEAPON_CLASS_18;
}

bool ExplodeCharge(int16_t unit, int16_t slot) {
    if (unit < 0 || unit >= MAX_UNITS || slot < 0 || slot >= WEAPON_SLOTS) return false;
    const int wi = gUnit[unit].weapon[slot];
    if (!IsWeaponIndex(wi)) return false;
    const WeaponRec& w = gWeaponCache[wi];
    const int rounds = gUnit[unit].ammo[slot][AMMO_HE];
    if (!IsChargeClass(w.weaponClass) || rounds < 1) return false;
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    const int16_t picture = w.weaponClass == WEAPON_CLASS_18 ? 6400
                            : w.warhead > 7                  ? 1526
                            : w.warhead >= 5                 ? 1548
                                                             : 1513;
    const int16_t sound = picture == 1513 ? 2 : 4;
    // Warhead 100 gives radius 4, warhead 8 is raised to 2 and warhead 6 gets the minimum of 1.
    // Below 4 the radius is 0 unless indirect fire is on, and then no unit is reached, as
    // distances count from 1 further down.
    int radius = std::max(1, (RandomBelow(5) + w.warhead) / 24);
    if (w.warhead >= 8) radius = std::max(radius, 2);
    if (w.warhead < 4 && !gIndirectFire) radius = 0;
    // The round count was copied beforehand, so spending ammunition inside the loop does not
    // shorten it.
    for (int n = 0; n < rounds; ++n) {
        AnimateShot(x, y, x, y, 1, picture, -1);
        DestroyHexStructure(x, y, w.warhead);
        if (w.weaponClass == WEAPON_CLASS_18) {
            ApplyShellToTerrain(x, y, 999, 1);
            for (int chance : {50, 33}) {
                if (RandomBelow(99) >= chance) continue;
                int16_t nx = x, ny = y;
                StepHexInDirection(RandomBelow(6), 1, x, y, &nx, &ny);
                ApplyShellToTerrain(nx, ny, 999, 1);
                AddSmokeToHex(nx, ny, static_cast<int16_t>(w.warhead / 2));
            }
        }
        AddSmokeToHex(x, y, static_cast<int16_t>(w.warhead / 2));
        PlayRecordedSound(sound);
        SpendAmmoRound(unit, slot, AMMO_HE);
        for (int16_t j = 0; j < gUnitCount && j < MAX_UNITS; ++j) {
            if (j == unit) continue;
            UnitRec& t = gUnit[j];
            int d = HexDistance(gLoc[j].x, gLoc[j].y, x, y);
            static constexpr int kChance[] = {90, 80, 70, 60, 40};
            // A dug-in unit of size 3 at distance 2 has 70 + 6 = 76, cut by 0.6 to 45. In the
            // blast hex it has 96, cut to 57, then lifted to the floor of 80.
            int chance = (d < 5 ? kChance[d] : 20) + 2 * t.size;
            if (t.dugIn) chance = TruncatedProduct(chance, d <= 2 ? 0.6 : 0.3);
            bool outOfReach = false;
            if (IsHelicopterClass(t.unitClass)) {
                if (t.heliAltitude >= HELI_HIGH) {
                    chance = 0;
                    // The zero chance alone would not spare a high helicopter: the floor at
                    // distance 0 would raise it to 80, and the armour path resolves a hit whatever
                    // the chance.
                    outOfReach = true;
                } else if (t.heliAltitude == HELI_LOW) {
                    chance /= 2;
                }
            }
            chance = std::min(chance, 95);
            if (d == 0) chance = std::max(chance, 80);
            // Done after the chance is settled, so distance 0 keeps its own odds, and before the
            // divisions by d below.
            if (d == 0) d = 1;
            // With radius 4 the morale shock is 5 at distance 1 and 2 at distance 3; it never
            // falls below 2.
            const int e = std::max(2, radius - d + (d < 2 ? 2 : 0));
            // Passengers are skipped, since a unit with a carrier is not a target of its own here.
            if (outOfReach || !t.inUse || d > radius || t.carrier >= 0 || t.offMap ||
                t.status >= UNIT_STATUS_ABANDONED)
                continue;
            const int16_t kill = static_cast<int16_t>(w.kill[AMMO_HE] / d);
            const int16_t blast = static_cast<int16_t>(w.warhead / d);
            if (w.weaponClass == WEAPON_CLASS_18 && d <= 2) CheckMoraleAfterHit(j, 15);
            CheckMoraleAfterHit(j, 3);
            if (IsSoftTarget(j)) {
                // A soft unit that escapes the effect still faces a morale check at half the
                // shock.
                if (RandomBelow(100) > chance) {
                    CheckMoraleAfterHit(j, static_cast<int16_t>(e / 2));
                } else {
                    UpdateMoraleState(j, static_cast<int16_t>(e));
                    ResolveHeEffect(j, kill, blast, 0, unit);
                }
                continue;
            }
            // For armour this roll decides only the morale loss; ResolveArmourHit below runs
            // either way.
            if (RandomBelow(100) <= chance) UpdateMoraleState(j, static_cast<int16_t>(e / 2));
            // A demolition unit may cripple a vehicle that has moved and shares its hex. The
            // coordinates are compared because d no longer tells distance 0 from 1.
            if (gUnit[unit].unitClass == UNIT_CLASS_DEMOLITION && gLoc[j].x == x &&
                gLoc[j].y == y && t.isVehicle && !t.airborne && t.movePointsUsed > 0 &&
                (t.speed > 0 || t.waterSpeed > 0)) {
                // Warhead 6 against a vehicle that used 4 movement points gives 6 + 2 + 20 = 28,
                // or 14 for the listed classes; a roll above that stops it.
                int save = std::min(80, w.warhead + 2 + 5 * t.movePointsUsed);
                if (t.unitClass == 217 || t.unitClass == 219 || t.unitClass == 220 ||
                    t.unitClass == 237 || t.unitClass == 238)
                    save /= 2;
                if (RandomBelow(99) > save) {
                    // With both speeds at 0 the test above fails for later rounds, so a vehicle is
                    // crippled once.
                    t.speed = t.waterSpeed = 0;
                    PlaceWreckFireMarker(j, WRECK_SMOKE, 0);
                    CheckMoraleAfterHit(j, 25);
                }
            }
            ResolveArmourHit(j, static_cast<int16_t>(wi), static_cast<int16_t>(d), AMMO_HE, unit,
                             -1);
        }
    }
    return true;
}

bool DetonateExplosives(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS || gUnit[unit].offMap) return false;
    const bool hooked = RecorderHooksOn(); // a fire order's hooks stay on after the blast
    SetRecorderHooks(1);
    bool ready = false;
    // Only WEAPON_CLASS_EXPLOSIVES can start the blast. Once started, the loop below also fires
    // WEAPON_CLASS_18 slots, which could not have triggered it alone.
    for (int s = 0; s < WEAPON_SLOTS && !ready; ++s)
        ready = IsSlotUsable(unit, s) &&
                gWeaponCache[gUnit[unit].weapon[s]].weaponClass == WEAPON_CLASS_EXPLOSIVES &&
                gUnit[unit].ammo[s][AMMO_HE] > 0;
    if (ready) {
        // Place and state are recorded before the first charge changes them.
        RecordEvent(REC_EVENT_LOCATION, unit);
        RecordEvent(REC_EVENT_UNIT, unit);
        gUndoUnit = -1; // the move undo is cancelled
        gCursorX = gLoc[unit].x;
        gCursorY = gLoc[unit].y;
        ScrollViewToCursor();
        for (int16_t s = 0; s < WEAPON_SLOTS; ++s)
            if (IsSlotUsable(unit, s) &&
                IsChargeClass(gWeaponCache[gUnit[unit].weapon[s]].weaponClass))
                ExplodeCharge(unit, s);
    }
    if (!hooked) SetRecorderHooks(0);
    if (!ready) return false;
    // When DestroyUnit made this call the flag is set and its own loop books the loss; otherwise
    // the loss is booked here, with no killer.
    if (!gDestroyInProgress) DestroyUnit(unit, 1, -1);
    RemoveObjectFromMap(unit);
    return true;
}
