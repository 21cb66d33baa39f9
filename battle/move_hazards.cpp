// Hazards of a move step (see move_hazards.h). Each one shown to the player centres the view on
// the hex, prints in the message pane in the alert colour and waits the message pause.
#include "battle/move_hazards.h"

#include "ai/ai_react_bombard_hex.h"
#include "battle/map_effects.h"
#include "battle/move_cost.h"
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "battle/update_morale_state.h"
#include "combat/destroy_unit.h"
#include "combat/message_pause.h"
#include "combat/shock_nearby_friendly_units.h"
#include "combat/update_unit_figure_icon.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_types.h"
#include "shell/animate_shot.h"
#include "shell/fractions.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Applies what happens to a unit when it enters a hex, working directly on the shared unit, map
// and object tables. The routines that take a step record first rule out units and ground they do
// not concern, then change the tables, and last tell the player. They also work on each other's
// results: a collapse leaves rough ground and may set the speed to 0, and flattening may clear the
// wire, and the bogging test that follows reads all of these. Effects that cannot be taken back
// set gUndoUnit to -1.
constexpr int16_t COLLAPSE_SOUND = 47;
constexpr int16_t COLLAPSE_SMOKE = 10;
constexpr int16_t GROUND_PADDY_FIRST = 230, GROUND_PADDY_LAST = 245;
constexpr uint32_t ROAD_FLAGS = HEX_ROAD | HEX_PAVED_ROAD | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;
constexpr uint32_t BUILDING_FLAGS = HEX_WOOD_BUILDING | HEX_STONE_BUILDING;

bool ComputerIsPhasing() {
    return gControlMode == static_cast<uint16_t>(gCurrentSide);
}

// The sum is made in int, so it cannot wrap before it is clamped: 250 + 10 gives 255, and a
// negative add stops at 0.
uint8_t AddSaturated(uint8_t value, int add) {
    const int total = value + add;
    return static_cast<uint8_t>(total > 255 ? 255 : (total < 0 ? 0 : total));
}

// Returns the men really lost, which may be fewer than asked for: 3 lost from a unit of 2 men
// takes 2 and returns 2. Callers should print and calculate with the result, not with their own
// figure.
int LoseMen(int16_t unit, int lost) {
    if (unit < 0 || unit >= MAX_UNITS || lost <= 0) return 0;
    UnitRec& u = gUnit[unit];
    if (lost > u.men) lost = u.men;
    u.men = static_cast<uint8_t>(u.men - lost);
    u.damage = static_cast<int16_t>(u.damage + lost);
    u.casualties = AddSaturated(u.casualties, lost);
    return lost;
}

// Each unit has its own marker object, found by adding a fixed offset to the unit number. The
// marker takes the unit's present location, so the unit must already stand on the right hex.
void PlaceWreckMarker(int16_t unit, int16_t picture) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    MapObjectRec& wreck = gLoc[unit + WRECK_OBJECT_OFFSET];
    wreck.sprite = wreck.turretSprite = picture;
    wreck.hullFacing = wreck.turretFacing = 5;
    wreck.hidden = 0;
    wreck.side = 2;
    SetObjectLocation(static_cast<int16_t>(unit + WRECK_OBJECT_OFFSET), gLoc[unit].x, gLoc[unit].y);
}

// The message pane cleared, the alert ink set; the caller prints, then ShowHazardMessage ends.
static TextStateRec BeginHazardMessage(int16_t x, int16_t y, uint8_t ink) {
    CentreViewOnHex(x, y, 1, gViewSide);
    // The state is saved before the ink entry is overwritten; in the other order the alert ink
    // would be saved and would stay after the message.
    const TextStateRec saved = SaveTextState();
    ClearMessagePane();
    gColourTables[0][FONT_PIXEL_INK] = ink;
    return saved;
}

// The text is presented before the ink is restored, so it appears in the message colour. A delay
// of 0 leaves out the fixed wait and keeps just the message pause.
static void EndHazardMessage(const TextStateRec& saved, uint32_t delay) {
    PumpAndPresent();
    RestoreTextState(saved, TEXT_STATE_INK);
    if (delay) DelayMs(delay);
    PauseForMessage();
}

// Everything except foot and air passes, boats and barges included; callers that want less must
// test further.
static bool IsVehicleMover(const MoveStepRec& s) {
    return s.moveClass != MOVE_FOOT && s.moveClass != MOVE_AIR;
}

// Needs a building flag and no road tile in the hex, so a vehicle following a road through a
// built-up hex brings nothing down.
void CollapseBuildingUnderVehicle(const MoveStepRec& s) {
    UnitRec& u = gUnit[s.unit];
    const int index = HexIndex(s.x, s.y);
    HexRec& hex = gBlock[index];
    if (!IsVehicleMover(s) || UnitClassHas(u.unitClass, CLASS_FLAG_WHEELED_INFANTRY) ||
        UnitClassHas(u.unitClass, CLASS_FLAG_BICYCLE) || !(hex.flags & BUILDING_FLAGS) ||
        gRoad[index] != TILE_NONE)
        return;
    DestroyHexStructure(s.x, s.y, 99);
    gRoad[index] = gPaved[index];
    // With the building bits gone the next vehicle finds nothing to collapse here, and the rough
    // bit can count in the bogging test of this same step.
    hex.flags = (hex.flags & ~BUILDING_FLAGS) | HEX_ROUGH;
    BuildingCollapseCasualties(s.x, s.y, (hex.flags & HEX_FIELD) ? 2 : 4);
    gUndoUnit = -1;
    // The step cost is the chance out of 20: a cost of 12 breaks the vehicle on 12 of 20 rolls,
    // and the two tank classes below get 12 / 3 = 4. The floor is 2. Reversing trebles the cost
    // before it arrives here, and so raises this risk too.
    int chance = s.cost;
    if (u.unitClass == UNIT_CLASS_ENGINEER_TANK || u.unitClass == UNIT_CLASS_MINECLEAR_TANK)
        chance /= 3;
    if (chance < 2) chance = 2;
    if (gPref[PREF_BREAK] && RandomBelow(20) < chance) {
        // Speed 0 is how the rest of the step recognises an immobilised unit: TryBogDown returns
        // at once, and later calls of MoveUnitOneHex get an allowance of 0.
        u.speed = u.waterSpeed = u.movePointsUsed = 0;
        u.damage = static_cast<int16_t>(u.damage + 1);
        gLoc[s.unit].hidden = 0;
        PlaceWreckMarker(s.unit, IMMOBILISED_PICTURE);
        // For a phasing computer this leaves the whole routine, so the shot and the smoke at the
        // end are skipped along with the message.
        if (ComputerIsPhasing()) return;
        const TextStateRec saved = BeginHazardMessage(s.x, s.y, PALETTE_ALERT);
        PrintTextAt(12, 4, "%.15s IMMOBILISED ", u.name);
        PrintTextAt(12, 14, ">>>> Structure Collapses <<<<<");
        // EndHazardMessage would pause at once; here the pause has to come after the shot and the
        // smoke, at the end of the routine.
        PumpAndPresent();
        RestoreTextState(saved, TEXT_STATE_INK);
    } else {
        // Passing the present ink back in leaves the colour as it was, so a collapse without
        // damage is not printed as an alert.
        const TextStateRec saved = BeginHazardMessage(s.x, s.y, gColourTables[0][FONT_PIXEL_INK]);
        PrintTextAt(18, 4, "**** Structure Collapses ****");
        PumpAndPresent();
        RestoreTextState(saved, TEXT_STATE_INK);
    }
    gImpactSound = COLLAPSE_SOUND;
    AnimateShot(s.x, s.y, s.x, s.y, 1, 1500, -1);
    AddSmokeToHex(s.x, s.y, COLLAPSE_SMOKE);
    PauseForMessage();
}

void FlattenWireUnderVehicle(const MoveStepRec& s) {
    UnitRec& u = gUnit[s.unit];
    if (!u.isVehicle || u.airborne || !GetHexPlane(gWire, s.x, s.y)) return;
    const int divisor = s.moveClass == MOVE_AT_WHEEL ? 2 : (s.moveClass == MOVE_WHEEL ? 5 : 1);
    // With a carryCost of 20 a tracked vehicle gets 1.5 * 20 = 30 percent, MOVE_AT_WHEEL 15, and
    // MOVE_WHEEL 6, which is raised to the floor of 10. The ceiling is 90.
    int chance = static_cast<int>(ExtendedFraction(1.5) * u.carryCost / divisor);
    chance = chance < 10 ? 10 : (chance > 90 ? 90 : chance);
    if (RandomBelow(99) >= chance) return;
    int16_t object = -1;
    // A wire object is told from the others in this range by a turretFacing above 1000; the excess
    // is the number of strands, so 1003 means three. If the plane shows wire but no such object
    // lies here, nothing is changed.
    for (int16_t i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i)
        if (gLoc[i].x == s.x && gLoc[i].y == s.y && gLoc[i].turretFacing > 1000) {
            object = i;
            break;
        }
    if (object < 0) return;
    // One strand goes for certain, and two separate rolls against carryCost may each add another,
    // so k is 1 to 3.
    int k = 1;
    if (RandomBelow(99) < u.carryCost) ++k;
    if (RandomBelow(99) < u.carryCost) ++k;
    AiReactBombardHex(s.x, s.y, static_cast<int16_t>(4 * k + 5), u.side);
    MapObjectRec& wire = gLoc[object];
    wire.turretFacing = static_cast<int16_t>(wire.turretFacing - k);
    // No strand is left below 1001. The count may overshoot: 1002 less 3 gives 999, which also
    // means gone.
    const bool gone = wire.turretFacing < 1001;
    if (gone) {
        // Once the plane is cleared, TryBogDown no longer sees wire in this hex, so a vehicle that
        // removes the last strand is not tangled in it.
        SetHexPlane(gWire, s.x, s.y, 0);
        wire.turretFacing = -1;
        RemoveObjectFromMap(object);
    }
    gUndoUnit = -1;
    if (ComputerIsPhasing()) return;
    const TextStateRec saved = BeginHazardMessage(s.x, s.y, PALETTE_HEADING);
    if (gone)
        PrintTextAt(12, 4, "%.15s FLATTENS THE WIRE", u.name);
    else if (k == 1)
        PrintTextAt(12, 4, "%.15s FLATTENS 1 STRAND OF WIRE", u.name);
    else
        PrintTextAt(12, 4, "%.15s FLATTENS %d STRAND OF WIRE", u.name, k);
    EndHazardMessage(saved, 2000);
}

// Season, climate and month must all fit; month 12 does not count as frozen.
static bool Frozen() {
    return gSeason == 2 && gClimate != 3 && (gScenario.month == 1 || gScenario.month == 2);
}

// The first cause the hex shows, for the second line of the message.
static const char* BogCause(const HexRec& hex, int index) {
    // The order settles just the wording: a swamp hex with wire reports the swamp. Each condition
    // that makes ground soft in TryBogDown has a line here, so a new one should be added in both
    // places.
    const uint32_t f = hex.flags;
    if (f & HEX_SWAMP) return ">>> Stuck in swamp <<<";
    if (f & HEX_STREAM) return ">>> Stuck in river <<<";
    if (f & HEX_MUD) return ">>> Stuck in the mud <<<";
    if (f & HEX_TRENCH) return ">>> Stuck in ditch <<<";
    if (f & HEX_SNOWDRIFT) return ">>> Stuck in snowdrift <<<";
    if (f & HEX_SOFT_SAND) return ">>> Stuck in soft sand <<<";
    if (f & HEX_HEDGEROW) return ">>> Stuck in hedgerow <<<";
    if (f & HEX_WATER) return ">>> Bogged down in shallow water <<<";
    if (f & HEX_VOLCANIC_SAND) return ">>> Stuck in volcanic sand <<<";
    if (gTerId[index] >= GROUND_PADDY_FIRST && gTerId[index] <= GROUND_PADDY_LAST)
        return ">>> Stuck in Paddy Field <<<";
    if (gWire[index]) return ">>> Tangled in Barbed Wire <<<";
    if (f & HEX_ROUGH) return ">>> Disabled on rough slope <<<";
    return nullptr;
}

// Builds a risk value in hundredths from size, distance and type of running gear, multiplies it by
// factors for crew, ground and side, and divides it down to a percentage to roll against.
void TryBogDown(const MoveStepRec& s) {
    UnitRec& u = gUnit[s.unit];
    const int index = HexIndex(s.x, s.y);
    const HexRec& hex = gBlock[index];
    const uint32_t f = hex.flags;
    const bool paddy = gTerId[index] >= GROUND_PADDY_FIRST && gTerId[index] <= GROUND_PADDY_LAST;
    const bool wire = gWire[index] != 0;
    // hexesMoved already includes the present step, so the slope begins to count on the third hex.
    const bool roughSlope = (f & HEX_ROUGH) && (f & HEX_SLOPE) && u.hexesMoved >= 3;
    if (!IsVehicleMover(s) || UnitClassHas(u.unitClass, CLASS_FLAG_MOTORCYCLE) || u.speed == 0 ||
        gRoad[index] != TILE_NONE || (f & ROAD_FLAGS) || !u.isVehicle || !gPref[PREF_BREAK])
        return;
    const bool soft = (f & (HEX_SWAMP | HEX_STREAM | HEX_MUD | HEX_TRENCH | HEX_SNOWDRIFT |
                            HEX_SOFT_SAND | HEX_HEDGEROW | HEX_VOLCANIC_SAND)) ||
                      paddy || roughSlope || wire || ((f & HEX_WATER) && u.waterSpeed == 0);
    if (!soft) return;
    const bool W = s.moveClass == MOVE_WHEEL, A = s.moveClass == MOVE_AT_WHEEL;
    const bool snow = u.unitClass == UNIT_CLASS_SNOW_VEHICLE || s.overSnow;
    // The factor 100 keeps precision through the whole-number steps below. For size 5 after 3
    // hexes, tracks give (5 + 3 + 7) * 100 = 1500 and MOVE_WHEEL gives (5 + 9 + 25) * 100 = 3900;
    // with a divisor of 60 that is 25 and 65 percent.
    int v;
    if (W)
        v = (u.size + 3 * u.hexesMoved + 25) * 100;
    else if (A)
        v = (u.size + 2 * u.hexesMoved + 12) * 100;
    else
        v = (u.size + u.hexesMoved + 7) * 100;
    // The cap of 90 leaves even the best crew some rolls that raise the risk by half. A crew that
    // passes gets a second, small chance to halve it: 8 percent at experience 80, and at least 5.
    const int experience = u.experience > 90 ? 90 : u.experience;
    if (RandomBelow(100) > experience) {
        v = TruncatedProduct(v, 1.5);
    } else {
        const int steady = u.experience / 10 < 5 ? 5 : u.experience / 10;
        if (RandomBelow(100) < steady) v /= 2;
    }
    if (u.status == UNIT_STATUS_PINNED) v = TruncatedProduct(v, 1.2);
    if (u.status == UNIT_STATUS_ROUTED) v = TruncatedProduct(v, 1.75);
    auto times = [&v](double k) { v = TruncatedProduct(v, k); };
    // The first matching ground wins, so a snowdrift that is also mud uses just the snowdrift
    // factors. A factor of 0 still leaves the minimum chance set further down.
    if (f & (HEX_SNOWDRIFT | HEX_SOFT_SAND)) {
        times(A ? 0.35 : (W ? 0.55 : 0.2));
        if (snow) times(0);
    } else if (f & (HEX_MUD | HEX_TRENCH)) {
        times(snow ? 0.5 : (A ? 1.4 : (W ? 1.55 : 1.3)));
        // Mud multiplies on top of the trench-or-mud factor: for tracks 1500 becomes 1950 and then
        // 2593.
        if (f & HEX_MUD) times(snow ? 0.5 : 1.33);
        if ((f & HEX_HOLE) && (f & HEX_TRENCH)) times(0.75);
        if (u.hexesMoved < 2) times(0.5);
    } else if (f & HEX_VOLCANIC_SAND) {
        times(A ? 1.1 : (W ? 1.4 : (snow ? 0.5 : 0.8)));
    } else if (f & HEX_HEDGEROW) {
        times(A ? 1.45 : (W ? 1.75 : 1.25));
        if (f & HEX_HOLE) times(0.5);
    } else if (roughSlope) {
        times(A ? 1.0 : (W ? 1.25 : 0.75));
    }
    if ((f & HEX_STREAM) && hex.height == -1) {
        times(0.03);
        if (snow) times(0.333);
    }
    if ((f & HEX_WATER) && hex.height == -1) {
        times(0.18);
        if (snow) times(0.333);
    }
    if ((f & HEX_SWAMP) && snow) times(0.333);
    const bool computer = IsComputerSide(u.side);
    if (computer && u.status == UNIT_STATUS_READY) times(0.15);
    if (wire) {
        v += A ? 5 : (W ? 10 : 3);
        if (u.unitClass == UNIT_CLASS_HALFTRACK) v += 3;
    }
    if (s.reversing) times(1.5);
    // An unset divisor of 0 falls back to 60, which also prevents a division by zero.
    const int divisor = gBogDivisor > 0 ? gBogDivisor : 60;
    int chance = v / divisor;
    chance = chance < 2 ? 2 : (chance > 90 ? 90 : chance);
    int roll = RandomOneToN(100);
    // A computer unit about to bog is let off in 80 of 100 cases. Otherwise the chance drops to 2
    // as well, so of the rolls kept just a 1 is still below it.
    if (computer && roll < chance) {
        if (RandomBelow(100) < 80) roll = 99;
        chance = 2;
    }
    if (paddy && u.waterSpeed > 0 && chance > 10) chance = 10;
    // 200 lies above the highest possible chance of 90, so frozen streams and thick ice cannot
    // hold a vehicle.
    if (Frozen() && ((f & HEX_STREAM) || gTerId[index] == GROUND_THICK_ICE))
        roll = 200;
    else if (Frozen() && (f & HEX_SWAMP) && roll < 199)
        roll = TruncatedProduct(roll, 0.3);
    // Must follow every change to chance, since it sets the roll just above the final value to let
    // hovercraft through.
    if (u.unitClass == UNIT_CLASS_HOVERCRAFT) roll = chance + 3;
    if (roll >= chance) return;
    gUndoUnit = -1;
    u.speed = u.waterSpeed = u.movePointsUsed = 0;
    if (ComputerIsPhasing()) return;
    const TextStateRec saved = BeginHazardMessage(s.x, s.y, PALETTE_ALERT);
    PrintTextAt(12, 4, "%.15s IMMOBILISED ", u.name);
    if (const char* cause = BogCause(hex, index)) PrintStringAt(12, 14, cause);
    EndHazardMessage(saved, 2000);
}

// Works on the hex left behind, not the one entered. Other units need more than 3 hexes of
// movement and a visibility above 75; a hovercraft needs no distance, and in climate 0 no
// visibility either.
void RaiseDust(const MoveStepRec& s) {
    UnitRec& u = gUnit[s.unit];
    const bool hover = u.unitClass == UNIT_CLASS_HOVERCRAFT;
    if (s.moveClass == MOVE_FOOT || u.airborne || (u.hexesMoved <= 3 && !hover)) return;
    const int vis = gScenario.visibility;
    if (!(vis > 75 || (hover && gClimate == 0))) return;
    const uint32_t f = HexAt(s.fromX, s.fromY)->flags;
    if (f & (HEX_STREAM | HEX_WATER | HEX_SWAMP)) return;
    const bool road = (f & HEX_ROAD) != 0;
    const int month = gScenario.month;
    // Each positive entry becomes a separate puff: climate 0 on a road at visibility 95 gives 20,
    // 10 and 4.
    int amounts[3] = {0, 0, 0};
    if (gClimate == 0) {
        amounts[0] = 20;
        if (road) amounts[1] = 10;
        if (vis > 90) amounts[2] = 4;
    } else if (gClimate == 2 && month >= 6 && month <= 8 && vis > 80) {
        amounts[0] = 16;
        if (road) amounts[1] = 9;
        if (vis > 90) amounts[2] = 4;
    } else if (gClimate == 2 && (month == 4 || month == 5 || month == 9 || month == 10) &&
               vis > 90 && road) {
        amounts[0] = 16;
    } else if (gClimate == 3 && vis > 90 && road) {
        amounts[0] = 16;
    }
    bool raised = false;
    for (int amount : amounts)
        if (amount > 0) {
            AddSmokeToHex(s.fromX, s.fromY, static_cast<int16_t>(amount));
            raised = true;
        }
    // Without a puff the enemy gets no reaction call and the move can still be undone.
    if (!raised) return;
    AiReactBombardHex(s.fromX, s.fromY, static_cast<int16_t>(u.hexesMoved + 5), u.side);
    gUndoUnit = -1;
}

void WireCrossingCasualties(int16_t chance, int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    const uint8_t category = gUnitClassCategory[u.unitClass];
    if (category != UNIT_CATEGORY_INFANTRY && category != UNIT_CATEGORY_SUPPORT) return;
    gUndoUnit = -1;
    // A chance of 12 with suppression 60 becomes 22, and a commando unit halves that to 11.
    int c = chance + u.suppression / 6;
    if (UnitClassHas(u.unitClass, CLASS_FLAG_COMMANDO)) c /= 2;
    if (c < 0) c = 0;
    if (!gPref[PREF_MINES]) return;
    // Morale is tested on each crossing, whether or not anyone is hit; losses bring a second,
    // harder test below.
    UpdateMoraleState(unit, static_cast<int16_t>(RandomBelow(15) + 5));
    if (RandomBelow(100) < c) {
        int t = 1;
        if (RandomBelow(99) > u.experience && RandomBelow(99) > 75) ++t;
        if (RandomBelow(250) < u.suppression) ++t;
        t = LoseMen(unit, t);
        if (u.landingState != 1) UpdateUnitFigureIcon(unit);
        ScrollViewToCursor();
        const TextStateRec saved = SaveTextState();
        ClearMessagePane();
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
        if (t == 1)
            PrintTextAt(300, 24, "%d CASUALTY CROSSING WIRE (%d) ", t, u.damage);
        else
            PrintTextAt(300, 24, "%d CASUALTIES CROSSING WIRE (%d) ", t, u.damage);
        UpdateMoraleState(unit, static_cast<int16_t>(RandomBelow(5) + 5 * t));
        EndHazardMessage(saved, 3000);
    }
    // The neighbours are shocked and the name printed while the unit record still stands; removal
    // from the map and destruction come last.
    if (u.men == 0) {
        ShockNearbyFriendlyUnits(unit);
        const TextStateRec saved = SaveTextState();
        ClearMessagePane();
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
        PrintTextAt(18, 14, "%.15s DESTROYED ", u.name);
        EndHazardMessage(saved, 3000);
        RemoveObjectFromMap(unit);
        DestroyUnit(unit, 1, -1);
    }
}
