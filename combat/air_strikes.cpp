// The air strikes (see air_strikes.h). Each flight runs in the flight frame of air_flight.h with
// its own aim, altitude and release rules; the shots are fire orders of the aircraft at a unit,
// at TARGET_HEX or, for the bombs, at TARGET_BOMBARD with the aim hex.
#include "combat/air_strikes.h"

#include <algorithm>

#include "battle/hex_utilities.h"
#include "battle/unit_queries.h"
#include "combat/air_flight.h"
#include "combat/artillery_classes.h"
#include "combat/best_hit_chance.h"
#include "combat/combat_message.h"
#include "combat/fire_order.h"
#include "combat/message_pause.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_spotting.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "platform/vfx/vfx.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/sound.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Flies three kinds of attack: a level bomb run, a gunship circling its target, and a dive attack
// that may open with missiles from a distance. Each one fills a FlightRec, lets the shared flight
// functions enter and step the aircraft, and decides after every step whether to fire, move the
// aim, break off or crash. FireUnitAtTarget takes its orders from the aircraft's own record, so
// target, and the mission hex for shots at a hex, must be set before each call. Breaking off only
// stops the attack; the loop runs on until the aircraft leaves the map's interior or crashes.
constexpr int COIN_FIGHTER_CLASS = 223;
constexpr int SEAD_CLASS = 214;
constexpr int AREA_SAM_CLASS = 16;

// The index is checked before the cache is read, since a slot may hold a negative number. Missiles
// are counted under AMMO_HE too, so a slot with none left there does not qualify.
static bool SlotHasWeaponClass(const UnitRec& u, int s, uint8_t wc) {
    const int16_t w = u.weapon[s];
    return w >= 0 && w < WEAPON_CACHE_SIZE && gWeaponCache[w].weaponClass == wc &&
           u.ammo[s][AMMO_HE] > 0;
}

bool HasLoadedPgm(int16_t unit) {
    for (int s = 0; s < 4; ++s)
        if (SlotHasWeaponClass(gUnit[unit], s, WEAPON_CLASS_PGM)) return true;
    return false;
}

bool HasLoadedArm(int16_t unit) {
    for (int s = 0; s < 4; ++s)
        if (SlotHasWeaponClass(gUnit[unit], s, WEAPON_CLASS_ARM)) return true;
    return false;
}

bool SideHasAreaSam(int side) {
    for (int i = 0; i < gUnitCount; ++i) {
        const UnitRec& u = gUnit[i];
        if (u.inUse && u.side == side && u.unitClass == AREA_SAM_CLASS &&
            u.status < UNIT_STATUS_ABANDONED)
            return true;
    }
    return false;
}

// True means that some slot still had rounds before the shot, not that anything was hit.
// FlyBombRun calls this hex after hex until it gives false. The mission hex is stored in bytes, so
// the coordinates must fit 0 to 255.
bool ReleaseBombsOnHex(int16_t unit, int16_t x, int16_t y) {
    UnitRec& u = gUnit[unit];
    // The preference is forced to 1 for this one shot. It is put back on both paths, so the
    // player's setting survives even when there was nothing to drop.
    const int16_t savedAmmo = gPref[PREF_AMMO];
    gPref[PREF_AMMO] = 1;
    bool found = false;
    for (int s = 0; s < 4; ++s)
        if (u.weapon[s] >= 0 && u.ammo[s][AMMO_HE] > 0) found = true;
    if (found) {
        u.target = TARGET_BOMBARD;
        u.missionX = static_cast<uint8_t>(x);
        u.missionY = static_cast<uint8_t>(y);
        FireUnitAtTarget(unit, -1);
        u.target = -1;
    }
    gPref[PREF_AMMO] = savedAmmo;
    return found;
}

static int16_t EngineSound(const UnitRec& u) {
    if (u.speed < 9) return 7;
    return u.size <= 4 ? 84 : 201;
}

// Strikes are watched by the side they attack.
static void SetStrikeViewSide(const UnitRec& u) {
    // Sides are 0 and 1, so 1 minus a side is its opponent. The later lines override the earlier
    // ones, and turn 0 shows side 0 in every case.
    gViewSide = static_cast<uint8_t>(1 - u.side);
    if (gCurrentSide == gControlMode) gViewSide = static_cast<uint8_t>(1 - gCurrentSide);
    if (gScenario.turn == 0) gViewSide = 0;
}

static void AimBeyondMap(FlightRec& f) {
    // Moving x alone is enough, because AimBeyond needs only one coordinate outside. No hex inside
    // the map can equal this aim, so the arrival tests stop matching.
    f.aimX = static_cast<int16_t>(gMaxX + 1);
}

static bool AimBeyond(const FlightRec& f) {
    return f.aimX >= gMaxX || f.aimX < 0 || f.aimY >= gMaxY || f.aimY < 0;
}

static void Reveal(int16_t unit) {
    if (unit >= 0 && unit < MAX_UNITS) gLoc[unit].hidden = 0;
}

// The closing of a strike: the aircraft is back off the map, or lost.
static void EndStrike(FlightRec& f) {
    EndFlight(f, true);
}

// The aim is settled before EnterFlight, which derives the entry hex from it. From then on each
// step may bring the aircraft down, make it abort, or, on the exact aim hex, release bombs. A
// surviving aircraft goes back to off-map support at the end.
void FlyBombRun(int16_t unit) {
    UnitRec& u = gUnit[unit];
    FlightRec f;
    BeginFlight(f, unit);
    SetStrikeViewSide(u);
    u.offMapSupport = 0;
    u.airborne = 1;
    const int vis = gScenario.visibility, year = gScenario.year;
    int16_t n = 4;
    if (RandomOneToN(static_cast<int16_t>(2 * vis + 20)) < std::min<int>(u.experience, 95))
        n = static_cast<int16_t>((vis < 10 && year < 80) ? 20 : (vis < 20 && year < 60) ? 12 : 8);
    // The difference of two draws centres on zero: with n at 8 the aim shifts by up to 7 hexes
    // either way.
    f.aimX = static_cast<int16_t>(f.aimX + RandomBelow(n) - RandomBelow(n));
    f.aimY = static_cast<int16_t>(f.aimY + RandomBelow(n) - RandomBelow(n));
    // A skilled crew in a late year gets a fresh aim in 48 cases of 99. It is measured from the
    // mission hex and throws the scatter above away: at most 2 hexes off across and 3 down.
    if (year >= 95 && u.experience > 74 && RandomBelow(99) > 50) {
        f.aimX = static_cast<int16_t>(u.missionX + RandomBelow(3) - RandomBelow(3));
        f.aimY = static_cast<int16_t>(u.missionY + RandomBelow(4) - RandomBelow(4));
    }
    ClampIntoMapInterior(&f.aimX, &f.aimY);
    f.life = 500;
    f.height = 2500;
    u.heliAltitude = 2500;
    f.stepDelayMs = 20;
    f.engineSound = EngineSound(u);
    f.soundEvery = 1;
    f.spotInterval = u.speed;
    EnterFlight(f, 60);
    if (gPanes[PANE_SLOT_FULL]) VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
    FlightMessage(18, 4, "%.15s begins bomb run for target hex %d:%d", u.name, f.aimX, f.aimY);
    PumpAndPresentPane(PANE_SLOT_FULL);
    PauseForMessage();
    PlaySoundEffect(f.engineSound);
    gStandoffAttack = 1;
    UpdateUnitSpotting(unit, 1, 0);
    gStandoffAttack = 0;
    const int16_t durability = AircraftDurability(unit);
    while (FlightOnMap(f) && !f.ended) {
        f.height = static_cast<int16_t>(f.life);
        f.spotInterval = u.damage < durability ? u.speed : 32000;
        // Remembered so that the refresh below runs only on the step that recentred the view, and
        // then only at every second recentring.
        const int32_t recentres = f.recentres;
        StepFlight(f);
        if (f.recentres != recentres && f.recentres % 2 == 0) RefreshFlightSpotting(f);
        if (u.damage >= durability && !f.down) {
            DelayMs(40);
            CheckGoingDown(f, true);
            u.missionX = 0;
            AimBeyondMap(f);
            f.brokenOff = true;
        }
        // The more damage, the likelier the abort: 1 point gives one chance in four at each step,
        // 4 or more make it certain, and an undamaged aircraft never aborts.
        if (RandomOneToN(4) <= u.damage && !f.brokenOff) {
            FlightMessage(12, 4, "%.15s aborts ", u.name);
            u.missionX = 0;
            u.target = -1;
            AimBeyondMap(f);
            f.brokenOff = true;
        }
        // A falling aircraft loses 10 a step, so the full 500 lasts 50 steps. One that has merely
        // broken off sinks now and then, but not below 3, so it cannot crash this way.
        if (f.down)
            f.life -= 10;
        else if (f.brokenOff && f.life > 3 && RandomOneToN(4) == 1)
            f.life -= 1;
        if (f.down && f.life < 1) {
            CrashInAir(f, 1000);
            break;
        }
        if (f.brokenOff || f.x != f.aimX || f.y != f.aimY) continue;
        // After a release the aim moves one hex along the heading, so the next step arrives again.
        // The bombs fall as a line of hexes until no slot has rounds left.
        if (ReleaseBombsOnHex(unit, f.aimX, f.aimY)) {
            StepHexInDirection(f.heading, 1, f.x, f.y, &f.aimX, &f.aimY);
            continue;
        }
        PlaySoundEffect(f.engineSound);
        FlightMessage(12, 4, "%.15s returns to base ", u.name);
        f.brokenOff = true;
        TurnFlightToExit(f);
    }
    EndStrike(f);
    if (u.status < UNIT_STATUS_DESTROYED) {
        u.offMapSupport = 1;
        u.offMap = 1;
    }
    // One point of damage marks the aircraft as spent even if nothing hit it.
    if (u.damage == 0) u.damage = 1;
}

// The gunship's target: a unit a few hexes from the mission hex, chosen by dice; -1 none.
static int16_t ChooseGunshipTarget(const UnitRec& g, int mx, int my) {
    int16_t chosen = -1;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const UnitRec& w = gUnit[i];
        if (!w.inUse || w.offMapSupport || w.status >= UNIT_STATUS_ABANDONED) continue;
        // The limit is drawn anew for each unit, from 6 to 9, and the distance must be below it.
        // Units within 5 hexes always pass, one at 8 passes only on a draw of 9, and from 9 hexes
        // on none does.
        if (HexDistance(gLoc[i].x, gLoc[i].y, static_cast<int16_t>(mx), static_cast<int16_t>(my)) >=
            RandomBelow(4) + 6)
            continue;
        // Friendly units slip through 30 times in 100, so the gunship can pick its own side.
        // Hidden enemies pass the next test 26 times in 99.
        if (w.side == g.side && RandomOneToN(100) > 30) continue;
        if (w.side != g.side && gLoc[i].hidden && RandomBelow(99) > 25) continue;
        // Each candidate that gets this far has a 60 percent chance to replace the earlier choice.
        // Of three candidates the last is chosen 60 percent of the time, the middle one 24 and the
        // first about 10, and sometimes none is.
        if (RandomBelow(10) > 3) chosen = i;
    }
    return chosen;
}

void FlyGunshipRun(int16_t unit) {
    UnitRec& u = gUnit[unit];
    FlightRec f;
    BeginFlight(f, unit);
    u.stabiliser = 10;
    f.stepDelayMs = static_cast<uint32_t>(std::max(60 - u.speed, 15));
    f.spotInterval = u.speed;
    f.life = 120;
    f.height = 120;
    u.heliAltitude = 120;
    const int16_t chosen = ChooseGunshipTarget(u, u.missionX, u.missionY);
    int16_t tx = u.missionX, ty = u.missionY;
    if (chosen >= 0) {
        Reveal(chosen);
        tx = gLoc[chosen].x;
        ty = gLoc[chosen].y;
    }
    u.target = chosen;
    // The run starts 5 hexes from the target in direction 2. The first leg heads in direction 4,
    // and each later leg turns one direction further, which traces a hexagon of radius 5 with the
    // target at its centre.
    StepHexInDirection(2, 5, tx, ty, &f.aimX, &f.aimY);
    f.engineSound = 202;
    f.soundEvery = 4;
    const int16_t keepTarget = chosen;
    EnterFlight(f, 60);
    // The choice made above is written back so that the entry cannot change it. The loop guards
    // u.target in the same way around the spotting refresh.
    u.target = keepTarget;
    FlightMessage(18, 4, "%.15s performing run", u.name);
    PumpAndPresentPane(PANE_SLOT_MESSAGE);
    if (chosen >= 0) {
        DelayMs(1000);
        FlightMessage(16, 16, "targeting %.15s", gUnit[chosen].name);
        PumpAndPresentPane(PANE_SLOT_MESSAGE);
    }
    PlaySoundEffect(202);
    int turns = 0;
    bool said = false;
    const int16_t durability = AircraftDurability(unit);
    while (FlightOnMap(f) && !f.ended) {
        if (u.damage >= durability && !f.brokenOff && CheckGoingDown(f, true)) {
            u.missionX = 0;
            AimBeyondMap(f);
            f.brokenOff = true;
            said = true;
        }
        // Any damage at all ends the run. said makes the message and the turn for the exit happen
        // once, and an aircraft going down has it set already, so it gets neither.
        if (u.damage > 0) {
            f.brokenOff = true;
            f.soundOn = false;
            if (!said) {
                said = true;
                FlightMessage(18, 4, "%.15s returns to base!", u.name);
                DelayMs(1000);
                TurnFlightToExit(f);
            }
        }
        f.height = static_cast<int16_t>(f.life);
        StepFlight(f);
        const int16_t target = u.target;
        RefreshFlightSpotting(f);
        u.target = target;
        if (f.down) {
            f.life -= 10;
            if (f.life < 1) {
                CrashInAir(f, 1000);
                break;
            }
        }
        if (f.brokenOff || f.x != f.aimX || f.y != f.aimY) continue;
        // Six legs close the hexagon and the seventh repeats the first. The gunship fires at seven
        // corners, and the eighth arrival ends the run.
        if (turns < 7) {
            const int16_t h = turns == 0 ? 4 : static_cast<int16_t>(f.heading + 1);
            ++turns;
            TurnFlightTo(f, h);
            StepHexInDirection(f.heading, 5, f.x, f.y, &f.aimX, &f.aimY);
            u.target = TARGET_HEX;
            // The shot goes at the hex fixed before entry, not at the unit. In 18 cases of 99 it
            // is moved to a neighbouring hex, and the clamp keeps that inside the map before it is
            // stored in bytes.
            int16_t mx = tx, my = ty;
            if (RandomBelow(99) > 80) StepHexInDirection(RandomBelow(6), 1, tx, ty, &mx, &my);
            ClampIntoMapInterior(&mx, &my);
            u.missionX = static_cast<uint8_t>(mx);
            u.missionY = static_cast<uint8_t>(my);
            if (u.ammo[0][AMMO_HE] == 0)
                f.brokenOff = true;
            else
                FireUnitAtTarget(unit, -1);
            UpdateUnitSpotting(unit, 1, 0);
        } else {
            ClearMessagePane();
            AddCombatLineInk(PALETTE_ALERT, 18, 4, "%.15s completes run", u.name);
            PumpAndPresentPane(PANE_SLOT_MESSAGE);
            f.brokenOff = true;
            TurnFlightToExit(f);
        }
    }
    EndStrike(f);
}

// Missiles: an anti-radiation shot at a radar, or a guided one at the best target near the
// mission hex. True when a shot was fired.
static bool FireAirMissiles(int16_t unit, bool arm) {
    UnitRec& u = gUnit[unit];
    if (u.status >= UNIT_STATUS_DESTROYED) return false;
    int16_t target = -1;
    if (!arm && HasLoadedPgm(unit)) {
        // The lowest score wins, and it starts as the distance, so a unit at 5 beats one at 9. A
        // score of 1250 lies above the starting 999 and rules a unit out. Order counts: a later
        // rule can still set such a unit to 0.
        int best = 999;
        for (int16_t i = 0; i < gUnitCount; ++i) {
            const UnitRec& w = gUnit[i];
            if (!w.inUse || w.status > UNIT_STATUS_RETREATING || w.offMapSupport || w.offMap ||
                w.carrier >= 0 || w.unitClass == UNIT_CLASS_CREW || w.airborne)
                continue;
            int g = GetHexRange(u.missionX, u.missionY, gLoc[i].x, gLoc[i].y);
            if (g >= 16) continue;
            const uint8_t cat = gUnitClassCategory[w.unitClass];
            // Experience makes this mistake rarer. With experience 80 a friendly unit stays in on
            // 21 draws of 179.
            if (w.side == u.side && RandomBelow(static_cast<int16_t>(u.experience + 99)) > 20)
                g = 1250;
            // Missiles are mostly kept for vehicles. The class 223 aircraft drops infantry in 65
            // cases of 99 and leaves other foot targets alone; the rest drop infantry in 88 and
            // other non-vehicles in 73, except class 0.
            if (!w.isVehicle) {
                if (u.unitClass == COIN_FIGHTER_CLASS) {
                    if (cat == UNIT_CATEGORY_INFANTRY && RandomBelow(99) > 33) g = 1250;
                } else if (w.unitClass != 0 &&
                           RandomBelow(99) > (cat == UNIT_CATEGORY_INFANTRY ? 10 : 25)) {
                    g = 1250;
                }
            }
            // A visible unit of a listed class jumps to the best score in 48 cases of 99, and
            // class 55 in 93. Hidden units are ruled out in at least 88 cases of 99.
            if (!gLoc[i].hidden) {
                if (InClassSet(w.unitClass, {0, 8, 16, 22, 29, 30, 56, 57, 128, 181, 204}) &&
                    RandomBelow(99) > 50)
                    g = 0;
                if (w.unitClass == 55 && RandomBelow(99) > 5) g = 0;
            } else {
                if (RandomBelow(99) > 10) g = 1250;
                if (!w.isVehicle && RandomBelow(99) > 33) g = 1250;
            }
            // On equal scores the later unit wins, so the last of several units at 0 is taken.
            if (g <= best) {
                best = g;
                target = i;
            }
        }
    } else if (arm && HasLoadedArm(unit)) {
        int best = -1;
        for (int16_t i = 0; i < gUnitCount; ++i) {
            const UnitRec& w = gUnit[i];
            if (!w.inUse || w.side == u.side || w.status > UNIT_STATUS_PINNED || w.offMapSupport ||
                w.offMap || w.carrier >= 0 || w.unitClass == UNIT_CLASS_CREW ||
                w.fireControl <= 99 || w.airborne)
                continue;
            // The highest draw wins, so each enemy with fire control above 99 has about the same
            // chance. Distance from the mission hex plays no part.
            const int draw = RandomBelow(999);
            if (draw > best) {
                best = draw;
                target = i;
            }
        }
    }
    if (target < 0) return false;
    Reveal(target);
    ShowCombatMessage(16, 16, arm ? "%.15s firing ARM at %.15s" : "%.15s firing PGM at %.15s",
                      u.name, gUnit[target].name);
    DelayMs(500);
    PauseForMessage();
    u.target = target;
    u.rangingShots = 0;
    // Cleared before the shot and read after it: the flag is how this function learns whether the
    // missile really left. A failed lock-on therefore returns false.
    gFireDone = 0;
    FireUnitAtTarget(unit, -1);
    if (!gFireDone) {
        ShowCombatMessage(16, 16, "%.15s could not obtain missile lock-on to target %.15s! ",
                          u.name, gUnit[target].name);
        DelayMs(500);
        PauseForMessage();
    }
    return gFireDone != 0;
}

// Both kinds are tried, the ARM first, so one call may fire two missiles. The flags tell the
// caller which ones went, and both stay false for a destroyed aircraft.
static bool TryAirMissileLaunch(int16_t unit, bool* armFired, bool* pgmFired) {
    *armFired = *pgmFired = false;
    if (gUnit[unit].status >= UNIT_STATUS_DESTROYED) return false;
    *armFired = FireAirMissiles(unit, true);
    *pgmFired = FireAirMissiles(unit, false);
    return *armFired || *pgmFired;
}

// Ground units of one side near other, weighted by distance: 3 at 0 or 1, 2 at 2 or 3, 1 to 6.
static int WeighUnitsNear(int16_t unit, int16_t other, int mode) {
    // Mode 1 counts the side of unit and mode 0 its enemies, but distances are measured from
    // other. The unit at the centre counts as well, with 3, if it fits the mode.
    int weight = 0;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const UnitRec& w = gUnit[i];
        if (!w.inUse || w.unitClass == 0 || gUnitClassCategory[w.unitClass] < UNIT_CATEGORY_GUN)
            continue;
        if (mode == 1 && (w.side != gUnit[unit].side || w.status > UNIT_STATUS_ROUTED)) continue;
        if (mode == 0 && (w.side == gUnit[unit].side || w.status > UNIT_STATUS_PINNED)) continue;
        const int d = UnitDistance(i, other);
        weight += d <= 1 ? 3 : d <= 3 ? 2 : d <= 6 ? 1 : 0;
    }
    return weight;
}

static bool IsWaterMover(int moveType) {
    return moveType == MOVE_BARGE || moveType == MOVE_BOAT || moveType == MOVE_AMPHIB;
}

// Must hold before missionCaller is used as an index. It also turns down a spotter of the other
// side.
static bool SpotterValid(const UnitRec& u) {
    const int16_t s = u.missionCaller;
    return s >= 0 && s < gUnitCount && s < MAX_UNITS && gUnit[s].inUse && gUnit[s].side == u.side;
}

// The aim of a dive attack near the mission hex; at a bridge during a stand-off attack the
// aircraft fires at once.
static void ChooseDiveAttackAim(int16_t unit) {
    // The result is left in the aircraft's record: a new mission hex if a good target was found,
    // otherwise the old one. At a bridge the mission hex stays and only u.target is set.
    UnitRec& u = gUnit[unit];
    const int16_t mx = u.missionX, my = u.missionY;
    const bool arm = HasLoadedArm(unit);
    // This is the search radius around the mission hex. A poor experience roll adds 5 to 14, and a
    // weak or absent spotter usually doubles it further down, so 15 + 9 = 24 can become 48.
    int r = arm ? 50 : 15;
    if (RandomBelow(150) > u.experience) r += RandomBelow(10) + 5;
    const bool spotter = SpotterValid(u);
    const int16_t s = spotter ? u.missionCaller : -1;
    const int16_t v = spotter ? GetSpottingRange(s, unit, GetUnitVision(s)) : RANGE_NONE;
    int16_t onHex = FindLiveUnitAtHex(mx, my);
    if (onHex >= 0) {
        const UnitRec& o = gUnit[onHex];
        const uint8_t cat = gUnitClassCategory[o.unitClass];
        if (arm && o.fireControl < 100)
            onHex = -1;
        else if (o.status > UNIT_STATUS_PINNED)
            onHex = -1;
        else if (cat == UNIT_CATEGORY_INFANTRY || cat == UNIT_CATEGORY_SUPPORT)
            onHex = -1;
    }
    if (onHex >= 0) {
        const UnitRec& o = gUnit[onHex];
        // With experience 50 or more the unit is always kept, and at 30 in 80 cases of 100. What
        // remains in onHex matters only in the bridge case below.
        bool keep = RandomBelow(100) < u.experience + 50 || gStandoffAttack == 1;
        // Without a spotter the experience roll is drawn but never passes.
        const bool seen = RandomBelow(100) <= (spotter ? gUnit[s].experience : -1);
        if (!keep && spotter && gUnit[s].status <= UNIT_STATUS_PINNED && v <= 998 && seen &&
            !gLoc[onHex].hidden &&
            !(o.side == u.side && IsWaterMover(gUnitClassMoveType[o.unitClass])) &&
            o.status <= UNIT_STATUS_PINNED)
            keep = true;
        if (!keep) onHex = -1;
    }
    const uint32_t flags = HexAt(mx, my)->flags;
    if ((flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) && !arm) {
        if (onHex >= 0) {
            Reveal(onHex);
            gLosList[unit][onHex] = 1;
            u.target = onHex;
        } else {
            u.target = TARGET_HEX;
        }
        if (gStandoffAttack == 1) FireUnitAtTarget(unit, -1);
        return;
    }
    const int spotterExp = spotter ? gUnit[s].experience : 0; // no spotter rates 0
    if (RandomBelow(100) > spotterExp || (!spotter && RandomBelow(100) > 50)) r *= 2;
    const bool pgm = HasLoadedPgm(unit);
    int32_t bestScore = 1 << 30;
    int16_t best = -1;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const UnitRec& w = gUnit[i];
        if (!w.inUse || w.offMapSupport || w.offMap || w.unitClass == UNIT_CLASS_CREW) continue;
        const int t = gUnitClassMoveType[w.unitClass];
        const bool own = w.side == u.side;
        const bool radar = w.fireControl > 99;
        if (own && IsWaterMover(t) && RandomBelow(100) > 15) continue;
        if (gStandoffAttack && t == MOVE_BOAT) continue;
        // Friendly units pass on 16 draws only, out of 100 plus a quarter of the experience. At
        // experience 80 that is 16 in 120.
        if (own && RandomBelow(static_cast<int16_t>(u.experience / 4 + 100)) > 15) continue;
        if (arm && (!radar || own)) continue;
        if (t == MOVE_FOOT && gLoc[i].hidden) {
            if (u.unitClass == COIN_FIGHTER_CLASS) {
                if (own || ((w.hexesMoved < 3 || RandomBelow(99) < 31) && RandomBelow(99) < 61))
                    continue;
            } else if (RandomBelow(99) < 98 || own) {
                continue;
            }
        }
        if (!HexOnMap(gLoc[i].x, gLoc[i].y) || w.status >= UNIT_STATUS_ABANDONED) continue;
        const int d = HexDistance(mx, my, gLoc[i].x, gLoc[i].y);
        // The large number shuts out units beyond the radius. Even after every reduction below it
        // stays near 10000, far over the limit of 999 tested at the end.
        int32_t score = d > r ? 34463 : d;
        int weight = w.size > 1 ? 3 : (u.unitClass == COIN_FIGHTER_CLASS ? 3 : 15);
        // Friends near the target raise the score and enemies lower it, and low scores win. At 6
        // hexes, a weight of 3 with friends worth 2 gives 30, while enemies worth 4 bring the
        // weight to 1 and the score to 6. The floor of 1 keeps scores from turning negative.
        weight = std::max(1, weight + WeighUnitsNear(unit, i, 1) - WeighUnitsNear(unit, i, 0));
        if (w.unitClass == 0 && pgm) weight = 1;
        score *= weight;
        if (d <= r + 5) {
            const uint8_t cat = gUnitClassCategory[w.unitClass];
            if (u.unitClass == COIN_FIGHTER_CLASS) {
                if ((cat == UNIT_CATEGORY_GUN || cat == UNIT_CATEGORY_SUPPORT ||
                     InClassSet(w.unitClass, {16, 29, 56, 8})) &&
                    RandomBelow(99) > 60)
                    score = score * 666 / 1000;
            } else if (pgm) {
                // A listed class has its score cut to two thirds in 28 cases of 99, and a soft
                // unit in 8.
                if (InClassSet(w.unitClass, {8, 16, 22, 30, 36, 37, 48, 56, 128, 181}) &&
                    RandomBelow(99) > 70)
                    score = score * 666 / 1000;
                else if (cat == UNIT_CATEGORY_SOFT && RandomBelow(99) > 90)
                    score = score * 666 / 1000;
            } else if (cat == UNIT_CATEGORY_SOFT && RandomBelow(99) > 90) {
                score = score * 666 / 1000;
            }
            // Units that moved far draw attention: in 48 cases of 99 a score of 30 falls to 19,
            // and to 12 if the unit moved 10 hexes or more.
            if (w.hexesMoved >= 6 && RandomBelow(99) > 50) {
                score = score * 66 / 100;
                if (w.hexesMoved >= 10) score = score * 66 / 100;
            }
        }
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    if (best >= 0 && bestScore < 999) {
        u.missionX = static_cast<uint8_t>(gLoc[best].x);
        u.missionY = static_cast<uint8_t>(gLoc[best].y);
    }
}

static void SetMissionHex(UnitRec& u, int16_t x, int16_t y) {
    int16_t cx = x, cy = y;
    // Clamped before the cast, because a negative or too large value would wrap in the byte
    // fields. The caller's own coordinates stay as they were.
    ClampIntoMapInterior(&cx, &cy);
    u.missionX = static_cast<uint8_t>(cx);
    u.missionY = static_cast<uint8_t>(cy);
}

// Moves the aim one hex forward or back along the heading.
static void DriftAim(FlightRec& f, bool forward) {
    const int16_t d = forward ? f.heading : WrapDirection(static_cast<int16_t>(f.heading + 3));
    StepHexInDirection(d, 1, f.aimX, f.aimY, &f.aimX, &f.aimY);
    ClampIntoMapInterior(&f.aimX, &f.aimY);
}

// Sorties: a dive-attack aircraft with heavy rounds left flies again; one with none is spent.
static void CountSortie(int16_t unit) {
    UnitRec& u = gUnit[unit];
    // The number of sorties left is kept in this cell of the armour table. It is taken by
    // reference, so the decrement below changes the unit's record.
    uint8_t& sorties = u.armour[ARMOUR_ROW_TOP][AMMO_HEAT];
    int n = 0;
    for (int s = 0; s < 4; ++s) {
        const int16_t w = u.weapon[s];
        if (w < 0 || w >= WEAPON_CACHE_SIZE) continue;
        // Rounds with a warhead of exactly 1 count only while sorties remain. At 0 sorties an
        // aircraft with nothing heavier gets n = 0 and is marked spent with one point of damage.
        if (gWeaponCache[w].warhead > 1 || (gWeaponCache[w].warhead == 1 && sorties > 0))
            n += u.ammo[s][AMMO_HE];
    }
    if (n > 0 && sorties > 0) --sorties;
    if (n == 0 && u.damage == 0) u.damage = 1;
}

// There are two phases: a stand-off attempt with missiles from the entry hex, then the dive in
// steps. In the dive, t is the target unit, TARGET_HEX or -1 for none, d the distance to the aim,
// and radius the distance under which a nervous crew may release early. CountSortie runs last,
// when the remaining rounds are known.
void FlyDiveAttack(int16_t unit) {
    UnitRec& u = gUnit[unit];
    FlightRec f;
    BeginFlight(f, unit);
    gPref[PREF_DELAY] = 1;
    SetStrikeViewSide(u);
    u.stabiliser = std::max<uint8_t>(u.stabiliser, 10);
    ChooseDiveAttackAim(unit);
    f.aimX = u.missionX;
    f.aimY = u.missionY;
    // The entry height is five times this value and is divided by 5 again after the stand-off
    // phase. With 140 the aircraft enters at 700 and begins its dive at 140.
    int32_t a = 100 + RandomBelow(100);
    u.movePointsUsed = 40;
    u.hexesMoved = 40;
    f.height = static_cast<int16_t>(5 * a);
    u.heliAltitude = f.height;
    f.spotInterval = u.speed;
    EnterFlight(f, 0);
    gCursorHidden = 0;
    f.engineSound = EngineSound(u);
    FlightMessage(18, 4, "%.15s diving in to attack", u.name);
    PumpAndPresentPane(PANE_SLOT_FULL);
    const int16_t durability = AircraftDurability(unit);
    gStandoffAttack = 1;
    bool completed = false;
    if (u.status < UNIT_STATUS_DESTROYED && u.damage < durability && u.men > 0) {
        UpdateUnitSpotting(unit, 1, 0);
        bool arm = false, pgm = false;
        // The state is checked again because the spotting update just before may have cost the
        // aircraft dearly. A missile shot normally ends the attack, but a class other than 214
        // that fired only an ARM still goes on to dive.
        if (u.status < UNIT_STATUS_DESTROYED && u.damage < durability && u.men > 0 &&
            TryAirMissileLaunch(unit, &arm, &pgm) && (u.unitClass == SEAD_CLASS || !arm || pgm)) {
            ShowCombatMessage(16, 16, "%.15s Completes Stand-Off Attack", u.name);
            PauseForMessage();
            DelayMs(1000);
            completed = true;
        }
    }
    if (!completed) {
        // Chosen a second time, now with gStandoffAttack set, which changes the choice: boats are
        // left out, and at a bridge the aircraft fires straight away.
        ChooseDiveAttackAim(unit);
        f.aimX = u.missionX;
        f.aimY = u.missionY;
        ClampIntoMapInterior(&f.aimX, &f.aimY);
    }
    gStandoffAttack = 0;
    u.heliAltitude = static_cast<int16_t>(u.heliAltitude / 5);
    gLoc[unit].height = static_cast<int16_t>(gLoc[unit].height / 5);
    bool sound = true, released = false;
    int16_t t = -1;
    int radius = 6, shots = 0;
    while (!completed && FlightOnMap(f) && !f.ended) {
        // The dive steers for its aim point.
        if (!AimBeyond(f) && (f.x != f.aimX || f.y != f.aimY))
            f.heading = GetHexDirection(f.x, f.y, f.aimX, f.aimY);
        f.height = static_cast<int16_t>(a);
        StepFlight(f);
        if (f.steps % 8 == 0 && sound) {
            PlaySoundEffect(f.engineSound);
            sound = false;
        }
        if (CheckGoingDown(f, false)) {
            u.missionX = 0;
            t = -1;
            AimBeyondMap(f);
        }
        // The 99 fails all the distance tests below, so an aircraft on its way out neither seeks
        // targets nor fires.
        int d = AimBeyond(f) ? 99 : HexDistance(f.x, f.y, f.aimX, f.aimY);
        if (d >= 4 && d <= 15 && t == -1 && !released && !f.down) {
            RefreshFlightSpotting(f);
            // The last sighted unit to pass the dice becomes the target. The class 223 aircraft
            // favours units on foot, while others let them through only one time in four. Friendly
            // units pass 30 or 50 times in 100.
            for (int16_t i = 0; i < gUnitCount; ++i) {
                const UnitRec& w = gUnit[i];
                if (!w.inUse || !gLosList[unit][i] || w.status >= UNIT_STATUS_ABANDONED) continue;
                const bool foot = gUnitClassMoveType[w.unitClass] == MOVE_FOOT;
                const int e = UnitDistance(unit, i);
                if (u.unitClass == COIN_FIGHTER_CLASS) {
                    if (!foot && RandomOneToN(4) > 2) continue;
                    if (w.side == u.side && RandomOneToN(100) > 30) continue;
                } else {
                    if (foot && RandomOneToN(4) > 1) continue;
                    if (w.side == u.side && RandomOneToN(100) > 50) continue;
                }
                if (e >= 4 && e <= 15) t = i;
            }
            if (t >= 0) {
                radius = 3;
                Reveal(t);
                u.target = t;
                f.aimX = gLoc[t].x;
                f.aimY = gLoc[t].y;
                ShowCombatMessage(16, 16, "targeting %.15s", gUnit[t].name);
            }
        }
        // Runs once at most, since it either breaks or sets released. An early release makes the
        // present hex the aim, and the arrival block below then drops everything here. With
        // experience 50 at 5 hexes, each of the two experience draws does this 9 times in 100;
        // suppression adds its own chance.
        while (d < radius && !released) {
            bool release = t == -1 && RandomBelow(100) > u.experience + 8 * d;
            if (!release) release = RandomBelow(250) < u.suppression;
            if (!release) release = t == -1 && RandomBelow(100) > u.experience + 8 * d;
            if (!release) break;
            f.aimX = f.x;
            f.aimY = f.y;
            d = 0;
            t = -1;
            released = true;
        }
        if (t >= 0 && t < MAX_UNITS && (d == 4 || d == 5)) {
            if (!sound) {
                PlaySoundEffect(u.speed < 9 ? 5 : f.engineSound);
                sound = true;
                ShowCombatMessage(2, 2, "%.15s attacking %.15s", u.name, gUnit[t].name);
            }
            u.target = t;
            gLoc[unit].hidden = 0;
            const int ud = UnitDistance(unit, t);
            if (ud >= 2 && ud <= 5) {
                FireUnitAtTarget(unit, -1);
                ++shots;
                radius = 2;
            }
            // The target is read back from the record after the shot instead of being taken for
            // granted.
            t = u.target;
            // The crew may notice that it is firing at its own side: with experience 90 it pulls
            // away in 30 cases of 100.
            if (t >= 0 && t < MAX_UNITS && gUnit[t].side == u.side &&
                RandomBelow(100) < u.experience / 3) {
                AimBeyondMap(f);
                t = -1;
            } else if ((!released && ud == 3 &&
                        (RandomBelow(110) > u.experience || RandomBelow(15) > u.fireControl + 5 ||
                         RandomBelow(100) < u.suppression)) ||
                       (t >= 0 && t < MAX_UNITS && gUnit[t].status >= UNIT_STATUS_DESTROYED)) {
                // The attack goes on against a hex beside the old aim, forward in a third of cases
                // and back otherwise. Setting released stops any new choice of target.
                DriftAim(f, RandomBelow(99) < 33);
                SetMissionHex(u, f.aimX, f.aimY);
                t = TARGET_HEX;
                u.target = TARGET_HEX;
                released = true;
            }
        }
        // A t of -1 or above 1000 names no unit, so these shots go at the aim hex itself.
        if ((t == -1 || t > 1000) && (d == 4 || d == 5) && !AimBeyond(f)) {
            if (!sound) {
                PlaySoundEffect(f.engineSound);
                sound = true;
            }
            SetMissionHex(u, f.aimX, f.aimY);
            u.target = TARGET_HEX;
            FireUnitAtTarget(unit, -1);
            ++shots;
            radius = 4;
            const int16_t there = FindLiveUnitAtHex(f.aimX, f.aimY);
            if (d == 4 && !released &&
                (RandomBelow(100) > u.experience || RandomBelow(15) > u.fireControl + 1 ||
                 RandomBelow(200) < u.suppression)) {
                DriftAim(f, RandomBelow(99) < 50);
                SetMissionHex(u, f.aimX, f.aimY);
                u.target = TARGET_HEX;
                t = -1;
                released = true;
            } else if (HexAt(f.aimX, f.aimY)->flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)) {
                // Lifts the count out of the 1 to 4 range tested next, so the aim stays on the
                // bridge.
                shots = 9;
            } else if (shots >= 1 && shots <= 4 && !released && there < 0) {
                DriftAim(f, true);
                SetMissionHex(u, f.aimX, f.aimY);
            }
        }
        if (f.x == f.aimX && f.y == f.aimY) {
            ClearMessagePane();
            PumpAndPresent();
            u.shotsThisTurn = 0;
            const int16_t here = FindLiveUnitAtHex(f.x, f.y);
            if (t == -1 && !released && here >= 0 && gUnit[here].side != u.side &&
                gUnit[here].status < UNIT_STATUS_ABANDONED) {
                t = here;
                u.target = here;
            } else if (released || u.target < 0 || t < 0) {
                u.target = TARGET_HEX;
            }
            SetMissionHex(u, f.x, f.y);
            FireUnitAtTarget(unit, -1);
            released = true;
            // Seven more shots follow the first one. The mission hex and u.target are set again
            // before each, so that every shot goes at this hex whatever the last one left in the
            // record.
            for (int k = 0; k < 7; ++k) {
                SetMissionHex(u, f.x, f.y);
                u.target = TARGET_HEX;
                FireUnitAtTarget(unit, -1);
            }
            AimBeyondMap(f);
            t = -1;
            u.target = -1;
            u.suppression = static_cast<uint8_t>(u.suppression / 2);
            ClearMessagePane();
            AddCombatLineInk(PALETTE_ALERT, 18, 4, "%.15s climbing away", u.name);
            PumpAndPresentPane(PANE_SLOT_MESSAGE);
            DelayMs(500);
            sound = false;
            TurnFlightToExit(f);
        }
        // On the way out the aircraft climbs 4 a step. With a target it dives 6 a step while above
        // 60, so 140 takes 14 steps to reach 56 and then holds. A stricken one sinks 4 a step
        // until it drops below 1 and crashes.
        if (AimBeyond(f) && u.damage < durability)
            a += 4;
        else if (t != -1 && a > 60 && u.damage < durability)
            a -= 6;
        else if (u.damage >= durability)
            a -= 4;
        if (a < 1 && u.damage >= durability) {
            CrashInAir(f, 0);
            break;
        }
    }
    EndStrike(f);
    CountSortie(unit);
}
