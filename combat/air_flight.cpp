// The flight frame (see air_flight.h). Every way out of a flight goes through EndFlight or the
// crash, which put the message speed, the viewing side and the cursor back.
#include "combat/air_flight.h"

#include <cstdarg>
#include <cstdio>

#include "ai/mission_approach.h"
#include "battle/hex_utilities.h"
#include "battle/map_effects.h"
#include "combat/best_hit_chance.h"
#include "combat/combat_message.h"
#include "combat/destroy_unit.h"
#include "combat/message_pause.h"
#include "combat/update_unit_spotting.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "platform/vfx/vfx.h"
#include "shell/animate_shot.h"
#include "shell/hex_geometry.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/sound.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Carries one aircraft across the map hex by hex, with its view, sound, spotting and loss.
// BeginFlight must come first, as it saves the settings the flight changes and copies the aim hex;
// EnterFlight then finds the entry hex and heading, and StepFlight moves on from there.
// CheckGoingDown marks an aircraft with too much damage, and CrashInAir wrecks it. The settings
// are put back by EndFlight alone; the ended flag set by a crash makes it skip the removal.
constexpr int16_t SMOKE_TRAIL_SPRITE = 1480;
constexpr int16_t CRASH_EFFECT = 1526;

// An aircraft's front hull value against HE serves as the damage it can take before going down.
int16_t AircraftDurability(int16_t unit) {
    return gUnit[unit].armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE];
}

// Leaves out the outermost row on each edge: with gMaxX 40, x is held to 1..38.
void ClampIntoMapInterior(int16_t* x, int16_t* y) {
    const int16_t w = static_cast<int16_t>(gMaxX), h = static_cast<int16_t>(gMaxY);
    if (*x < 1) *x = 1;
    if (*x > w - 2) *x = static_cast<int16_t>(w - 2);
    if (*y < 1) *y = 1;
    if (*y > h - 2) *y = static_cast<int16_t>(h - 2);
}

// A side outside 0..1 counts as human, which also keeps it from indexing gComputerSide.
static bool SideIsHuman(int side) {
    return side < 0 || side > 1 || gComputerSide[side] == 0;
}

// Zones above 7 in either field reset both to entry 1 and exit 4.
static void ResetBadZones(UnitRec& u) {
    // A human side's zones index ZONE_DIRECTION, so one bad field resets the pair.
    if (SideIsHuman(u.side) && (u.airEntry > 7 || u.airExit > 7)) {
        u.airEntry = 1;
        u.airExit = 4;
    }
    // A computer side's fields are hex directions already, so the limit is 5 and each is reset on
    // its own: entry 6 with exit 2 becomes 1 and 2.
    if (!SideIsHuman(u.side)) {
        if (u.airEntry > 5) u.airEntry = 1;
        if (u.airExit > 5) u.airExit = 4;
    }
}

int16_t FlightExitDirection(int16_t unit) {
    UnitRec& u = gUnit[unit];
    ResetBadZones(u);
    return SideIsHuman(u.side) ? ZONE_DIRECTION[u.airExit] : u.airExit;
}

void BeginFlight(FlightRec& f, int16_t unit) {
    f.unit = unit;
    f.savedDelay = gPref[PREF_DELAY];
    gPref[PREF_DELAY] = 3;
    f.savedViewSide = gViewSide;
    UnitRec& u = gUnit[unit];
    SetUnitIconFrames(u.side, unit);
    gViewSide = u.side;
    // When gControlMode equals the flying side's number, the flight is watched from the other
    // side: side 1 is seen from side 0.
    if (u.side == gControlMode) gViewSide = static_cast<uint8_t>(1 - u.side);
    u.target = TARGET_HEX;
    u.status = UNIT_STATUS_READY;
    u.offMap = 0;
    u.missionDelay = 0;
    gLoc[unit].side = u.side;
    gStandoffAttack = 0;
    u.movePointsUsed = 4;
    u.hexesMoved = 4;
    // A copy, so that clamping the aim later leaves the unit's own mission hex alone.
    f.aimX = u.missionX;
    f.aimY = u.missionY;
}

void EnterFlight(FlightRec& f, int maxSearchSteps) {
    UnitRec& u = gUnit[f.unit];
    ClampIntoMapInterior(&f.aimX, &f.aimY);
    // Comes before the zone check, so the fields are tested as this call leaves them.
    if (!SideIsHuman(u.side)) ChooseMissionApproachDirection(f.unit);
    ResetBadZones(u);
    const int16_t d = SideIsHuman(u.side) ? ZONE_DIRECTION[u.airEntry] : u.airEntry;
    int16_t x = f.aimX, y = f.aimY;
    // Walks from the aim hex outwards in the entry direction, and where it stops the aircraft
    // appears. With gMaxX 40 and x falling by one a step from 20, it stops at 2, the first hex in
    // the band. A limit of 0 or less means no limit.
    for (int n = 0; maxSearchSteps <= 0 || n < maxSearchSteps; ++n) {
        // An aim point in the border band still gets one hex of approach, so it is flown over.
        const bool band = x < 3 || x >= gMaxX - 2 || y < 3 || y >= gMaxY - 2;
        if (band && n > 0) break;
        int16_t nx = x, ny = y;
        StepHexInDirection(d, 1, x, y, &nx, &ny);
        if (nx <= 0 || nx >= gMaxX - 1 || ny <= 0 || ny >= gMaxY - 1) break;
        x = nx;
        y = ny;
        if (band) break;
    }
    f.x = x;
    f.y = y;
    // Faces back from the entry hex to the aim, against the direction of the search.
    f.heading = GetHexDirection(x, y, f.aimX, f.aimY);
    gLoc[f.unit].hullFacing = f.heading;
    u.hullAngle = HexBearing(x, y, f.aimX, f.aimY);
    gCursorHidden = 1;
    SetObjectLocation(f.unit, x, y);
    gLoc[f.unit].hidden = 0;
    gCursorX = x;
    gCursorY = y;
    if (gScreenWidth == 640)
        DrawActionIcon(PANE_SLOT_FULL, 0, 0);
    else if (gPanes[PANE_SLOT_FULL])
        VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
    DrawOverviewMap(gViewSide, 0);
    CentreViewOnHex(x, y, 0, gViewSide);
}

static void PrintFlightLine(int x, int y, const char* format, va_list args) {
    char line[160];
    std::vsnprintf(line, sizeof line, format, args);
    ClearMessagePane();
    // The finished line goes through "%s", so a percent sign in it is not read as a format again.
    AddCombatLineInk(PALETTE_ALERT, x, y, "%s", line);
}

void OpenFlight(FlightRec& f, const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintFlightLine(18, 4, format, args);
    va_end(args);
    PumpAndPresentPane(PANE_SLOT_FULL);
    if (f.engineSound) PlaySoundEffect(f.engineSound);
}

// Only draws the line; unlike OpenFlight it does not present the pane, so the caller must.
void FlightMessage(int x, int y, const char* format, ...) {
    va_list args;
    va_start(args, format);
    PrintFlightLine(x, y, format, args);
    va_end(args);
}

// The same interior as ClampIntoMapInterior; the outermost row already counts as off the map.
bool FlightOnMap(const FlightRec& f) {
    return f.x > 0 && f.x < gMaxX - 1 && f.y > 0 && f.y < gMaxY - 1;
}

static void ScrollForViewSide(int16_t x, int16_t y) {
    const int16_t saved = gCurrentSide;
    // The scroll runs with the viewing side as current side, which is put back at once so the
    // turn's side is unchanged.
    gCurrentSide = gViewSide;
    ScrollViewToHex(x, y);
    gCurrentSide = saved;
}

// Moves one hex along the heading without testing the map's edge; FlightOnMap gives that answer.
void StepFlight(FlightRec& f) {
    UnitRec& u = gUnit[f.unit];
    gLoc[f.unit].hullFacing = f.heading;
    StepHexInDirection(f.heading, 1, f.x, f.y, &f.x, &f.y);
    SetObjectLocation(f.unit, f.x, f.y);
    ScrollForViewSide(f.x, f.y);
    u.heliAltitude = f.height;
    gLoc[f.unit].height = f.height;
    ++f.steps;
    if (f.steps % 8 == 0) {
        CentreViewOnHex(f.x, f.y, 1, gViewSide);
        gCursorX = f.x;
        gCursorY = f.y;
        DrawOverviewMap(gViewSide, 1);
        ++f.recentres;
        // Counted in recentrings, not steps: with both counters starting at 0 and soundEvery 2,
        // the engine is heard at steps 16 and 32.
        if (f.soundOn && f.engineSound && f.soundEvery > 0 && f.recentres % f.soundEvery == 0)
            PlaySoundEffect(f.engineSound);
    }
    if (f.stepDelayMs) DelayMs(f.stepDelayMs);
    ++f.spotCounter;
    // The test is "greater than", so an interval of 3 spots on every fourth step.
    if (f.spotCounter > f.spotInterval && u.status < UNIT_STATUS_DESTROYED) {
        UpdateUnitSpotting(f.unit, 1, 0);
        f.spotCounter = 0;
    }
}

bool CheckGoingDown(FlightRec& f, bool sound) {
    UnitRec& u = gUnit[f.unit];
    // Damage equal to the durability is enough. The down flag makes this answer true once per
    // flight, so the message and sound are not repeated.
    if (f.down || u.damage < AircraftDurability(f.unit)) return false;
    f.down = true;
    // This status is what EndFlight later turns into destroyed.
    u.status = UNIT_STATUS_RETREATING;
    MapObjectRec& o = gLoc[f.unit];
    // The turret sprite is borrowed for the smoke trail and turned to match the hull.
    o.turretSprite = SMOKE_TRAIL_SPRITE;
    o.turretFacing = o.hullFacing;
    u.turretAngle = u.hullAngle;
    o.hidden = 0;
    gCursorX = f.x;
    gCursorY = f.y;
    SetObjectLocation(f.unit, f.x, f.y);
    ScrollForViewSide(f.x, f.y);
    if (sound) PlaySoundEffect(5);
    FlightMessage(12, 4, "%.15s GOING DOWN ***", u.name);
    PumpAndPresentPane(PANE_SLOT_MESSAGE);
    u.target = -1;
    return true;
}

void RefreshFlightSpotting(FlightRec& f) {
    RefreshAirUnitSpotting(f.unit);
    // Cleared after the refresh, so the aircraft stays drawn whatever the spotting decided.
    gLoc[f.unit].hidden = 0;
}

void CrashInAir(FlightRec& f, uint32_t crashWaitMs) {
    UnitRec& u = gUnit[f.unit];
    gImpactSound = 0;
    AnimateShot(f.x, f.y, f.x, f.y, 1, CRASH_EFFECT, -1);
    // Taken off the map between the two effects, so the second plays without the aircraft.
    RemoveObjectFromMap(f.unit);
    u.damage = u.cost;
    DestroyUnit(f.unit, 1, -1);
    ApplyShellToTerrain(f.x, f.y, 999, 1);
    gImpactSound = 47;
    AnimateShot(f.x, f.y, f.x, f.y, 1, CRASH_EFFECT, -1);
    gCursorX = f.x;
    gCursorY = f.y;
    ScrollViewToCursor();
    DelayMs(crashWaitMs);
    PlaySoundEffect(4);
    PauseForMessage();
    // Tells EndFlight that the object is gone and the unit's fate settled.
    f.ended = true;
}

void TurnFlightTo(FlightRec& f, int16_t h) {
    UnitRec& u = gUnit[f.unit];
    // Wrapped, so a caller may pass a heading plus or minus a turn.
    f.heading = WrapDirection(h);
    int16_t nx = f.x, ny = f.y;
    // Steps into local variables only to get the bearing; the aircraft itself does not move, and
    // its hullFacing follows at the next StepFlight.
    StepHexInDirection(f.heading, 1, f.x, f.y, &nx, &ny);
    u.hullAngle = HexBearing(f.x, f.y, nx, ny);
    u.turretAngle = u.hullAngle;
}

void TurnFlightToExit(FlightRec& f) {
    TurnFlightTo(f, FlightExitDirection(f.unit));
}

void EndFlight(FlightRec& f, bool removeObject) {
    UnitRec& u = gUnit[f.unit];
    if (removeObject && !f.ended) {
        RemoveObjectFromMap(f.unit);
        // An aircraft that was going down is lost even if it left the map before crashing; one not
        // yet destroyed is just marked off the map.
        if (u.status == UNIT_STATUS_RETREATING)
            u.status = UNIT_STATUS_DESTROYED;
        else if (u.status < UNIT_STATUS_DESTROYED)
            u.offMap = 1;
    }
    u.missionX = 0;
    u.target = -1;
    gPref[PREF_DELAY] = f.savedDelay;
    gViewSide = f.savedViewSide;
    gCursorHidden = 0;
}
