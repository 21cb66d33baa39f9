// Glider landings, paradrops and the landing of dropped troops (see air_landings.h). A glider
// flies to its landing zone and comes down there, cleanly, heavily or in a crash; a transport
// drops one passenger a hex or two along its track over the drop zone until its load is out; the
// jumpers hang under their parachutes until their side's turn ends.
#include "combat/air_landings.h"

#include <algorithm>

#include "battle/map_effects.h"
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "battle/update_morale_state.h"
#include "combat/air_flight.h"
#include "combat/artillery_classes.h"
#include "combat/best_hit_chance.h"
#include "combat/destroy_unit.h"
#include "combat/fire_order.h"
#include "combat/message_pause.h"
#include "combat/spotting.h"
#include "combat/update_unit_figure_icon.h"
#include "combat/update_unit_spotting.h"
#include "combat/wreck_markers.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "platform/vfx/vfx.h"
#include "screens/unit_flag_markers.h"
#include "shell/animate_shot.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/sound.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Picks out a side's due gliders and transports and flies each one to its end before starting the
// next. A FlightRec local to the mission holds the aim, the heading and the life value that
// doubles as altitude, while the unit and map object records carry what outlasts the flight. A
// glider settles everything on arrival, but a transport only hangs its jumpers in the air with
// landingState 1, and ResolveLandings later finds them by that mark and brings them down. Mishaps
// are percentages built up from visibility, terrain and obstacles and compared with a roll of 1 to
// 100.
constexpr int16_t BURNING_WRECK = 1483;
constexpr int16_t VEHICLE_WRECK = 1467;
constexpr int16_t CRASH_LANDING_EFFECT = 1500;
constexpr int AMMO_CARRIER_CLASS = 56;

// Classes listed here escape the extra 15 points and the category surcharges in LandingChance.
static bool IsAirborneTroopClass(int c) {
    return InClassSet(c, {96, 97, 98, 99, 100, 101, 123, 124, 141, 142, 143, 144, 149, 173, 175,
                          184, 207, 209, 229});
}
// A wider set than the airborne classes: the five added here still pay the surcharges in
// LandingChance, but may earn its cut to three quarters.
static bool TrainsForLanding(int c) {
    return IsAirborneTroopClass(c) || InClassSet(c, {45, 235, 242, 244, 249});
}
// When a landing kills every man of one of these classes, LandDroppedUnit gives an even chance
// that one man lives.
static bool HasLoneSurvivor(int c) {
    return InClassSet(c, {45, 101, 142, 143, 147, 207, 209, 242, 244, 249});
}

// Half of this value is the usual threshold for a lucky roll. The cap makes that 47 at most, so
// even the best crew fails the roll more often than it passes.
static int CappedExperience(const UnitRec& u) {
    return std::min<int>(u.experience, 95);
}

// The number of dragon's teeth on the hex, from its obstacle object.
static int DragonTeethAt(int x, int y) {
    // The count sits in the obstacle object's turretFacing field. The first object found on the
    // hex decides, and a hex without one gives 0, so the 15 points per tooth then add nothing.
    for (int i = LOC_DRAGONS_TEETH_FIRST; i <= LOC_DRAGONS_TEETH_LAST; ++i)
        if (gLoc[i].x == x && gLoc[i].y == y) return gLoc[i].turretFacing;
    return 0;
}

// View, cursor and overview map are moved together so that all three show the same hex. The side
// shown is whatever gViewSide holds at the time of the call.
static void CentreOnHex(int16_t x, int16_t y) {
    CentreViewOnHex(x, y, 1, gViewSide);
    gCursorX = x;
    gCursorY = y;
    DrawOverviewMap(gViewSide, 1);
}

// The landing zone or drop zone scatter of a crew that misjudges its approach.
static void ScatterZone(const UnitRec& u, int16_t* x, int16_t* y) {
    const int vis = gScenario.visibility;
    if (RandomOneToN(static_cast<int16_t>(2 * vis + 20)) >= CappedExperience(u)) return;
    // The offset is the difference of two draws, so it centres on zero and small shifts are
    // likelier than large ones. With visibility 8, n is 15 and each coordinate moves by at most
    // 14. The result can lie off the map, so callers must pull it back in.
    const int16_t n = static_cast<int16_t>(vis < 10 ? 15 : vis < 20 ? 10 : 5);
    *x = static_cast<int16_t>(*x + RandomBelow(n) - RandomBelow(n));
    *y = static_cast<int16_t>(*y + RandomBelow(n) - RandomBelow(n));
}

static int16_t TransportSound(const UnitRec& u) {
    if (u.speed < 9) return 7;
    return u.size <= 4 ? 84 : 201;
}

// The crash chance of a glider coming down on the hex.
static int GliderCrashChance(const UnitRec& g, int x, int y) {
    // The order of the steps matters. At visibility 8 the base is 5 + 5 + 5 = 15, rough ground
    // makes it 40 and a slope 60; the slope multiplies only what stands before it. One point of
    // damage then gives 70, and a lucky crew roll cuts that to 52. Nothing caps the sum, so it can
    // pass 100.
    const int vis = gScenario.visibility;
    int c = vis < 6 ? 20 : 5;
    if (vis < 10) c += 5;
    if (vis < 25) c += 5;
    const uint32_t f = HexAt(x, y)->flags;
    // Water replaces the sum so far instead of adding to it. LandGlider makes any water landing a
    // crash whatever the roll says.
    if (f & HEX_WATER) c = 95;
    if (f & HEX_TRENCH) c += 15;
    if (f & (HEX_ROUGH | HEX_SWAMP)) c += 25;
    if (f & HEX_HEDGEROW) c += 25;
    if (f & HEX_STONE_BRIDGE) c += 30;
    if (f & (HEX_WOOD_BRIDGE | HEX_STREAM)) c += 50;
    if (f & (HEX_IMPASSABLE | HEX_TREES)) c += 70;
    if (f & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) c += 70;
    if (f & HEX_SLOPE) c = c * 3 / 2;
    if (GetHexPlane(gDragon, x, y) == 1) c += 40 + 15 * DragonTeethAt(x, y);
    if (GetHexPlane(gWire, x, y) == 1) c += 60;
    c += 10 * g.damage;
    if (RandomBelow(100) < CappedExperience(g) / 2) c = c * 3 / 4;
    return c;
}

// The glider comes down at its landing zone; its passengers get out unless it crashed.
static void LandGlider(FlightRec& f) {
    UnitRec& g = gUnit[f.unit];
    const int16_t x = f.x, y = f.y;
    f.life = 0;
    const int c = GliderCrashChance(g, x, y);
    const int roll = RandomOneToN(100);
    const bool water = (HexAt(x, y)->flags & HEX_WATER) != 0;
    bool heavy = false, crash = false;
    // The margin under the chance sets the severity. With a chance of 60, rolls of 60 and up are
    // clean, 36 to 59 heavy and 1 to 35 a crash. A chance of 25 or less can never give a crash by
    // the roll alone.
    if (roll < c) {
        if (c - roll < 25)
            heavy = true;
        else
            crash = true;
    }
    // Overrides the roll, even a clean one. heavy may stay set as well, which does no harm because
    // crash is tested first from here on.
    if (water || f.down) crash = true;
    gLoc[f.unit].height = 0;
    CentreOnHex(x, y);
    if (crash) {
        FlightMessage(12, 4, "%.15s crash lands!", g.name);
        PumpAndPresentPane(PANE_SLOT_MESSAGE);
        gImpactSound = 0;
        DelayMs(100);
        AnimateShot(x, y, x, y, 1, CRASH_LANDING_EFFECT, -1);
        // Passengers get their chance before DestroyUnit, while the glider still carries them. The
        // third argument rises with the severity: 0 for a clean landing, 15 to 29 for a heavy one
        // and 30 to 44 here.
        if (RandomBelow(100) < CappedExperience(g) / 2 && !water)
            UnloadUnit(f.unit, 1, static_cast<int16_t>(RandomBelow(15) + 30), 10, -1);
        PlaceWreckFireMarker(f.unit, BURNING_WRECK, 0);
        g.damage = g.cost;
        DestroyUnit(f.unit, 1, -1);
        if (water)
            RemoveObjectFromMap(f.unit);
        else
            PlaySoundEffect(4);
        DelayMs(500);
        PauseForMessage();
    } else {
        ClearMessagePane();
        // Demolitions and mines act while the passengers are still aboard, since the unloading
        // comes further down. A minefield goes off on draws of 52 to 99, that is 48 times in 100.
        TriggerDemolitions(f.unit);
        if (GetHexPlane(gMine, x, y) == 1 && RandomBelow(100) > 51) EnterMinefield(x, y, f.unit);
        if (heavy) {
            PlaceWreckFireMarker(f.unit, BURNING_WRECK, 0);
            FlightMessage(12, 4, "%.15s makes a heavy landing!", g.name);
        } else {
            FlightMessage(12, 4, "%.15s lands OK", g.name);
        }
        PumpAndPresentPane(PANE_SLOT_MESSAGE);
        g.status = UNIT_STATUS_READY;
        DelayMs(240);
    }
    DelayMs(500);
    if (!crash) {
        if (heavy)
            UnloadUnit(f.unit, 1, static_cast<int16_t>(RandomBelow(15) + 15), 8, -1);
        else
            UnloadUnit(f.unit, 1, 0, 2, 0);
        CentreOnHex(x, y);
    }
    // A glider flies once. If it was not destroyed above, it stays on the map as an abandoned hull
    // that cannot move. The men must be added to the casualties before they are set to 0, or
    // nothing would be counted.
    if (g.status < UNIT_STATUS_DESTROYED) {
        g.status = UNIT_STATUS_ABANDONED;
        g.casualties = AddSaturated(g.casualties, g.men);
        g.men = 0;
        g.damage = AircraftDurability(f.unit);
        g.airborne = 0;
        g.speed = 0;
        DelayMs(500);
    }
    f.ended = true;
}

// The aim point has to be scattered and clamped before EnterFlight, because the entry hex is
// worked out from it. The loop ends when the glider leaves the interior, when LandGlider sets
// ended, or when it crashes in the air. EndFlight gets false so that the landed glider's object
// stays on the map.
void FlyLandingMission(int16_t unit) {
    UnitRec& u = gUnit[unit];
    FlightRec f;
    BeginFlight(f, unit);
    u.airborne = 1;
    ScatterZone(u, &f.aimX, &f.aimY);
    ClampIntoMapInterior(&f.aimX, &f.aimY);
    f.life = 100;
    u.heliAltitude = 500;
    f.height = 500;
    f.stepDelayMs = 30;
    // Slow gliders update spotting after as many steps as their speed, so speed 12 means every 12
    // steps. Speeds of 21 to 89 use 2 steps and faster ones 3.
    f.spotInterval = static_cast<int16_t>(u.speed <= 20 ? u.speed : u.speed <= 89 ? 2 : 3);
    f.engineSound = 83;
    f.soundEvery = 6;
    EnterFlight(f, 60);
    OpenFlight(f, "%.15s on finals for LZ %d:%d", u.name, f.aimX, f.aimY);
    while (FlightOnMap(f) && !f.ended) {
        f.height = static_cast<int16_t>(f.life);
        StepFlight(f);
        // The gentle descent stops at 1, so it can never trigger the crash below by itself.
        if (f.steps % 8 == 0 && f.life > 1) --f.life;
        CheckGoingDown(f, true);
        RefreshFlightSpotting(f);
        u.target = -1;
        // From a life of 100 a stricken glider lasts 13 steps at 8 points each. If it reaches the
        // landing zone before that, LandGlider still turns the landing into a crash.
        if (f.down) {
            f.life -= 8;
            if (f.life < 1) {
                CrashInAir(f, 180);
                break;
            }
        }
        if (f.x == f.aimX && f.y == f.aimY) LandGlider(f);
    }
    EndFlight(f, false);
}

// The load is a chain: the carrier's loadLink names the first passenger, and each passenger's
// loadLink names the next. Every call takes the head off, so repeated calls empty the aircraft in
// order, and an empty chain gives 0 with nothing changed.
int16_t UnloadLandedPassengers(int16_t carrier) {
    if (carrier < 0 || carrier >= gUnitCount || !gUnit[carrier].inUse) return 0;
    UnitRec& c = gUnit[carrier];
    const int16_t p = c.loadLink;
    if (p < 0 || p >= gUnitCount) return 0;
    int16_t jx = gLoc[carrier].x, jy = gLoc[carrier].y;
    // Three directions on is straight back: facing 1 gives 4, and facing 4 gives 7, which wraps to
    // 1.
    StepHexInDirection(WrapDirection(static_cast<int16_t>(gLoc[carrier].hullFacing + 3)), 1, jx, jy,
                       &jx, &jy);
    // Jumpers over the border ring would never land: they come down inside it.
    ClampIntoMapInterior(&jx, &jy);
    UnitRec& u = gUnit[p];
    // The carrier must take over the passenger's link before that link is cleared, or the rest of
    // the load would be lost.
    c.loadLink = u.loadLink;
    u.loadLink = -1;
    u.carrier = -1;
    MapObjectRec& o = gLoc[p];
    o.height = 2;
    UpdateHelicopterHeight(p, 0);
    const int most = u.speed == 0 ? 1 : u.speed;
    // The jumper takes on the carrier's spent movement, held to its own speed or to 1 if it cannot
    // move. With 12 points from the carrier and a speed of 6, it ends with 6.
    u.movePointsUsed = static_cast<uint8_t>(std::min(u.movePointsUsed + c.movePointsUsed, most));
    UpdateMoraleState(p, 0);
    u.hexesMoved = c.hexesMoved;
    u.movedLastTurn = c.hexesMoved;
    u.offMap = 0;
    u.dugIn = 0;
    o.hidden = gLoc[carrier].hidden;
    u.unloadedThisTurn = 1;
    u.suppression = static_cast<uint8_t>(std::min(c.suppression + 1, 99));
    PlaySoundEffect(21);
    // This is the mark ResolveLandings searches for. Both sprites must be saved before the
    // parachute picture overwrites them, because LandDroppedUnit restores them from here.
    u.landingState = 1;
    u.savedSprite = o.sprite;
    u.savedTurretSprite = o.turretSprite;
    o.sprite = static_cast<int16_t>(PARACHUTE_SPRITE_FIRST + RandomBelow(PARACHUTE_SPRITES));
    o.turretSprite = -1;
    SetObjectLocation(p, jx, jy);
    PlaceUnitFlagMarkers();
    gUndoUnit = -1;
    gCursorX = jx;
    gCursorY = jy;
    CentreViewOnHex(jx, jy, 1, gViewSide);
    DrawOverviewMap(gViewSide, 1);
    DelayMs(250);
    PauseForMessage();
    return 1;
}

static void BreakOffDrop(FlightRec& f) {
    UnitRec& u = gUnit[f.unit];
    u.missionX = 0;
    f.aimX = static_cast<int16_t>(gMaxX + 1);
    f.brokenOff = true;
}

void FlyParadropMission(int16_t unit) {
    UnitRec& u = gUnit[unit];
    FlightRec f;
    BeginFlight(f, unit);
    u.airborne = 1;
    // Faster aircraft wait less between steps: speed 30 gives 30 ms, and 45 or more gives the
    // floor of 15 ms.
    f.stepDelayMs = static_cast<uint32_t>(std::max(60 - u.speed, 15));
    ScatterZone(u, &f.aimX, &f.aimY);
    // A scattered aim at or past the edge is replaced by one near the map's centre, within 11
    // hexes across and 7 down. The test has to come before the clamp, which would otherwise leave
    // the aim on the border.
    if (f.aimX < 2 || f.aimX > gMaxX - 2 || f.aimY < 2 || f.aimY > gMaxY - 2) {
        f.aimX = static_cast<int16_t>(gMaxX / 2 - RandomBelow(12) + RandomBelow(12));
        f.aimY = static_cast<int16_t>(gMaxY / 2 - RandomBelow(8) + RandomBelow(8));
    }
    ClampIntoMapInterior(&f.aimX, &f.aimY);
    f.engineSound = TransportSound(u);
    f.soundEvery = 1;
    f.life = 450;
    u.heliAltitude = 2250;
    f.height = 2250;
    f.spotInterval = u.speed;
    EnterFlight(f, 60);
    OpenFlight(f, "%.15s on finals for DZ %d:%d", u.name, f.aimX, f.aimY);
    gStandoffAttack = 1;
    UpdateUnitSpotting(unit, 1, 0);
    gStandoffAttack = 0;
    const int16_t durability = AircraftDurability(unit);
    while (FlightOnMap(f) && !f.ended) {
        f.height = static_cast<int16_t>(f.life);
        // No spotting update once it is going down.
        f.spotInterval = u.damage >= durability ? 32000 : u.speed;
        StepFlight(f);
        if (f.steps % 8 == 0 && f.life > 1 && !f.brokenOff && !f.down) --f.life;
        if (CheckGoingDown(f, true)) BreakOffDrop(f);
        // Drawn afresh at every step. Damage of 2 aborts on half the steps, 3 or more at once, and
        // 0 or 1 never.
        const int r = RandomOneToN(2);
        if (u.damage >= r + 1 && !f.brokenOff) {
            FlightMessage(12, 4, "%.15s aborts ", u.name);
            PumpAndPresentPane(PANE_SLOT_MESSAGE);
            u.target = -1;
            BreakOffDrop(f);
        }
        // An aborted transport keeps dropping men on its way out. While life is above 3 the two
        // draws give 7 chances in 16 per step; at 3 or less only the second counts, 1 in 4. Once
        // the load is out the calls do nothing.
        if (f.brokenOff && u.damage < durability) {
            if (f.life > 3 && RandomOneToN(4) == 1) {
                UnloadLandedPassengers(unit);
                --f.life;
            } else if (RandomOneToN(4) == 1) {
                UnloadLandedPassengers(unit);
            }
        }
        // At 15 points a step, a fall from the full 450 takes 30 steps. One passenger gets out on
        // about one step in six, as long as some height is left.
        if (u.damage >= durability) {
            f.life -= 15;
            if (RandomBelow(6) == 1 && f.life > 0) UnloadLandedPassengers(unit);
        }
        if (f.steps % 16 == 0) RefreshFlightSpotting(f);
        u.target = -1;
        if (u.damage >= durability && f.life < 1) {
            CrashInAir(f, 180);
            break;
        }
        if (f.brokenOff || f.x != f.aimX || f.y != f.aimY) continue;
        // Each jump moves the aim further along the same heading, so the transport arrives again
        // and drops the next passenger. One time in three the gap is 2 to 4 hexes, otherwise 1 or
        // 2.
        if (UnloadLandedPassengers(unit)) {
            const int16_t ahead = RandomOneToN(3) == 1 ? RandomBelow(3) + 2 : RandomBelow(2) + 1;
            StepHexInDirection(f.heading, ahead, f.x, f.y, &f.aimX, &f.aimY);
            continue;
        }
        PlaySoundEffect(f.engineSound);
        if (u.loadLink < 0 || u.damage) {
            FlightMessage(12, 4, "%.15s returns to base ", u.name);
            if (u.damage == 0) u.damage = 1;
        } else {
            FlightMessage(12, 4, "%.15s drop incomplete ", u.name);
            DelayMs(1000);
        }
        PumpAndPresentPane(PANE_SLOT_MESSAGE);
        f.brokenOff = true;
        TurnFlightToExit(f);
    }
    u.missionY = 0;
    EndFlight(f, true);
}

void LaunchAirLandings(int side) {
    gFireDone = 0;
    ComputeScreenLayout(1);
    if (gPanes[PANE_SLOT_FULL]) VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
    for (int16_t i = 0; i < gUnitCount; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || !IsAirLandingClass(u.unitClass)) continue;
        // A delay of 6 or more keeps the unit waiting. The turn 0 branch below writes 6, so the
        // same unit then fails this test.
        if (u.target != TARGET_BOMBARD || u.missionDelay >= 6) continue;
        u.missionDelay = 0;
        if (gScenario.turn == 0) {
            u.missionDelay = 6;
            return;
        }
        gAirLandingActive = 1;
        if (u.unitClass == GLIDER_CLASS)
            FlyLandingMission(i);
        else
            FlyParadropMission(i);
        gAirLandingActive = 0;
    }
}

// The mishap chance of a dropped unit coming down on its hex.
static int LandingChance(const UnitRec& u, int x, int y) {
    // Unlike the glider's chance, a slope adds a flat 10 here. A gun unit that is not airborne, at
    // visibility 8 on rough ground, gets 5 + 10 + 15 + 10 + 25 = 65. The cuts for skill and small
    // size come after all additions, and the limits come last.
    const int vis = gScenario.visibility;
    int c = 5;
    if (vis < 6) c += 15;
    if (vis < 10) c += 10;
    if (!IsAirborneTroopClass(u.unitClass)) {
        c += 15;
        const uint8_t cat = gUnitClassCategory[u.unitClass];
        if (cat == UNIT_CATEGORY_SUPPORT) c += 5;
        if (cat == UNIT_CATEGORY_GUN) c += 10;
        if (cat == UNIT_CATEGORY_ARMOUR || cat == UNIT_CATEGORY_CARRIER ||
            cat == UNIT_CATEGORY_SOFT)
            c += 20;
    }
    const uint32_t f = HexAt(x, y)->flags;
    if (f & HEX_TRENCH) c += 15;
    if (f & (HEX_ROUGH | HEX_SWAMP)) c += 25;
    if (f & HEX_HEDGEROW) c += 5;
    if (f & HEX_STONE_BRIDGE) c += 20;
    if (f & (HEX_WOOD_BRIDGE | HEX_STREAM)) c += 50;
    if (f & (HEX_IMPASSABLE | HEX_TREES)) c += 70;
    if (f & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) c += 70;
    if (f & HEX_SLOPE) c += 10;
    if (GetHexPlane(gDragon, x, y) == 1) c += 40 + 15 * DragonTeethAt(x, y);
    const bool loneCarrier = u.unitClass == AMMO_CARRIER_CLASS && u.men == 1;
    if ((TrainsForLanding(u.unitClass) || loneCarrier) &&
        RandomBelow(100) < CappedExperience(u) / 2)
        c = c * 3 / 4;
    const bool infantry = gUnitClassCategory[u.unitClass] == UNIT_CATEGORY_INFANTRY;
    if ((infantry && u.men < 5) || u.unitClass == 55) c /= 2;
    // Rolls start at 1 and must be below the chance, so a chance of 1 means no mishap. The ceiling
    // leaves infantry some hope on the worst ground.
    c = std::max(c, 1);
    if (infantry) c = std::min(c, 85);
    return c;
}

static void LandDroppedUnit(int16_t unit) {
    UnitRec& u = gUnit[unit];
    MapObjectRec& o = gLoc[unit];
    const int16_t x = o.x, y = o.y;
    if (x <= 0 || y <= 0 || x >= gMaxX - 1 || y >= gMaxY - 1) {
        RemoveObjectFromMap(unit);
        return;
    }
    o.sprite = u.savedSprite;
    o.turretSprite = u.savedTurretSprite;
    u.landingState = 0;
    u.savedSprite = 0;
    u.savedTurretSprite = 0;
    u.airborne = 0;
    o.height = 0;
    UpdateUnitFigureIcon(unit);
    CentreOnHex(x, y);
    ClearMessagePane();
    int loss = 0;
    int c = 0, roll = 0;
    // Water takes the whole unit without a roll. With men at 0, a unit that is not an abandoned
    // one goes on to be destroyed below.
    if (HexAt(x, y)->flags & HEX_WATER) {
        loss = u.men;
        u.men = 0;
    } else {
        c = LandingChance(u, x, y);
        roll = RandomOneToN(100);
        // Makes roll < c false in both tests that follow, so a lone ammunition carrier has no
        // mishap on dry land.
        if (u.unitClass == AMMO_CARRIER_CLASS && u.men == 1) c = 0, roll = 99;
        if (roll < c) {
            // With a chance of 75, rolls of 41 to 74 are mild: 1 or 2 men, or for a unit under 3
            // men a 19 in 99 chance of losing one. Lower rolls cost more, and 12 men then lose 1
            // to 5.
            if (c - roll < 35)
                loss = u.men < 3 ? (RandomBelow(99) >= 80 ? 1 : 0) : RandomOneToN(2);
            else
                loss = RandomOneToN(2) + RandomBelow(static_cast<int16_t>(u.men / 3));
            // The men count is an unsigned byte, so a loss above it would wrap round to a large
            // number.
            loss = std::min<int>(loss, u.men);
            u.men = static_cast<uint8_t>(u.men - loss);
            u.casualties = AddSaturated(u.casualties, loss);
            if (u.men == 0 && loss > 0 && HasLoneSurvivor(u.unitClass) && RandomOneToN(2) == 1) {
                u.men = 1;
                --loss;
                u.casualties = static_cast<uint8_t>(u.casualties - 1);
            }
        }
        if (u.unitClass == UNIT_CLASS_CREW) CheckMoraleAfterHit(unit, 15);
    }
    // An abandoned vehicle has no crew to lose, so the same roll is used against the hull. With a
    // chance of 60 and a roll of 40 it is hit, but a class 123 vehicle, halved to 30, is not.
    // About one hit in four destroys it, and the others leave it unable to move.
    if (u.status == UNIT_STATUS_ABANDONED && u.isVehicle) {
        if (InClassSet(u.unitClass, {123, 124, 175})) c /= 2;
        if (roll < c) {
            if (RandomBelow(99) > 75) {
                DestroyUnit(unit, 1, -1);
                FlightMessage(12, 4, "%.15s was destroyed on landing", u.name);
            } else {
                FlightMessage(12, 4, "%.15s was damaged on landing", u.name);
                PlaceWreckFireMarker(unit, BURNING_WRECK, 0);
                u.speed = 0;
            }
            DelayMs(250);
        }
    } else if (loss == 0) {
        FlightMessage(12, 4, "%.15s lands ", u.name);
        DelayMs(200);
    } else {
        u.damage = static_cast<int16_t>(loss);
        FlightMessage(12, 4, "%.15s takes %d casualties on landing", u.name, loss);
        DelayMs(250);
    }
    UpdateUnitFigureIcon(unit);
    if (u.men == 0 && u.status != UNIT_STATUS_ABANDONED && u.inUse &&
        u.status < UNIT_STATUS_DESTROYED) {
        DestroyUnit(unit, 1, -1);
        if (u.isVehicle && u.unitClass != AMMO_CARRIER_CLASS)
            PlaceWreckFireMarker(unit, VEHICLE_WRECK, 3);
    }
    // Tested again because the steps above may have destroyed the unit. Wire catches it 74 times
    // in 100, and the men are checked after the mines, which may have killed the last of them.
    if (u.inUse && u.status < UNIT_STATUS_DESTROYED) {
        TriggerDemolitions(unit);
        if (GetHexPlane(gMine, x, y) == 1 && RandomBelow(100) > 51 && u.men > 0)
            EnterMinefield(x, y, unit);
        if (GetHexPlane(gWire, x, y) == 1 && RandomBelow(100) > 25 && u.men > 0)
            WireCrossingCasualties(80, unit);
    }
    PumpAndPresentPane(PANE_SLOT_MESSAGE);
    PauseForMessage();
    UpdateUnitSpotting(unit, 1, 0);
}

void ResolveLandings(int side) {
    // All jumpers sink twice and update their spotting from the air before the first one lands.
    // Each pass keeps eight tenths, rounded down: 450 becomes 360 and then 288, while 2 becomes 1
    // and then 0.
    for (int pass = 0; pass < 2; ++pass)
        for (int16_t i = 0; i < gUnitCount; ++i) {
            UnitRec& u = gUnit[i];
            if (!u.inUse || u.side != side || u.landingState != 1) continue;
            u.airborne = 1;
            gLoc[i].height = static_cast<int16_t>(gLoc[i].height * 8 / 10);
            if (gLoc[i].height < 1) gLoc[i].height = 0;
            UpdateUnitSpotting(i, 1, 0);
        }
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const UnitRec& u = gUnit[i];
        if (u.inUse && u.side == side && u.landingState == 1) LandDroppedUnit(i);
    }
}
