// Formation moves, reversing, retreat and the rally marker (see formation_moves.h). Every walk
// clears gMoveInterrupted first and stops as soon as the fire code sets it.
#include "battle/formation_moves.h"

#include "ai/hex_path.h"
#include "battle/move_cost.h"
#include "battle/move_hazards.h"
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "combat/message_pause.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "platform/vfx/vfx.h"
#include "screens/clear_hex_highlights.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/play_unit_move_sound.h"
#include "shell/sound.h"
#include "shell/text_output.h"

// Moves units one hex at a time through MoveUnitOneHex, whether a whole formation, a single
// reversing vehicle or a unit in retreat. Formation moves and retreats first rebuild the occupancy
// map, then have a path search fill gPathSteps, which is read from its last entry back to its
// first. Those steps are shared, so one unit's walk must finish before the next search. The view,
// messages and sounds follow the walk, and a retreat can end with the unit leaving the map.
const HexOffsetRec gFormationOffsets[2][FORMATION_SHAPE_SLOTS] = {
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {-1, 0}, {-1, -1}, {-1, 1}, {-1, -2}, {0, 2}, {-1, 2}},
    {{0, 0}, {0, -1}, {0, 1}, {0, -2}, {1, 0}, {1, -1}, {1, 1}, {1, -2}, {0, 2}, {1, 2}},
};

constexpr int16_t WHOLE_BUDGET = 32000;
constexpr int LAUNCHED_SLOT_OFFSET = 50;
constexpr int16_t RETREAT_END_SOUND = 1;

static int16_t SideEdge(int side) {
    return side >= 0 && side < 2 && gScenario.homeEdge[side] != 0 ? 1 : 0;
}

// When the target hex costs the unit less than 2 to enter, the formation shape is dropped and the
// unit heads for the hex itself.
void FormationDestination(int16_t unit, int16_t x, int16_t y, int16_t* outX, int16_t* outY) {
    *outX = x;
    *outY = y;
    if (GetHexMoveCost(x, y, unit, 0) < 2) return;
    int slot = gUnit[unit].formSlot;
    // Slot 55 counts as slot 5, so both take the same place in the shape.
    if (slot >= LAUNCHED_SLOT_OFFSET) slot -= LAUNCHED_SLOT_OFFSET;
    if (slot < 0 || slot >= FORMATION_SHAPE_SLOTS) return; // other slots head for the hex itself
    // The row depends on the current side's home edge: places in the second rank lie at x - 1 in
    // row 0 and x + 1 in row 1. Slot 5 with target 20,10 goes to 19,9 in the first case and 21,9
    // in the second.
    const HexOffsetRec& o = gFormationOffsets[SideEdge(gCurrentSide)][slot];
    *outX = static_cast<int16_t>(x + o.dx);
    *outY = static_cast<int16_t>(y + o.dy);
}

static bool MayMoveInFormation(const UnitRec& u, int16_t formation) {
    if (!u.inUse || u.formation != formation || u.movePointsUsed >= u.speed) return false;
    if (u.status >= UNIT_STATUS_RETREATING) return false;
    if (u.unitClass == UNIT_CLASS_LANDING_BARGE && u.loadLink == -1) return false;
    // Move types below MOVE_AT_WHEEL must be Ready; the others may also move while Pinned.
    if (gUnitClassMoveType[u.unitClass] < MOVE_AT_WHEEL) return u.status == UNIT_STATUS_READY;
    return u.status <= UNIT_STATUS_PINNED;
}

// Walks the unit along the route the path search wrote, steps n down to 1; false when it was
// fired on.
static bool WalkPath(int16_t unit, int16_t steps, int16_t goalX, int16_t goalY) {
    int taken = 0;
    for (int16_t k = steps; k >= 1; --k) {
        const PathStepRec& step = gPathSteps[k - 1];
        // A refused hex ends this walk but still returns true, so the rest of the formation
        // carries on.
        if (!MoveUnitOneHex(step.x, step.y, unit, 2, 1, 1, 0)) break;
        if (++taken == 1) PlayUnitMoveSound(unit);
        if (gUnit[unit].status < UNIT_STATUS_DESTROYED) ScrollViewToHex(gLoc[unit].x, gLoc[unit].y);
        // Tested before the goal, so a unit fired on as it arrives also reports an interruption.
        if (gMoveInterrupted) return false;
        if (gLoc[unit].x == goalX && gLoc[unit].y == goalY) break;
    }
    return true;
}

void MoveFormationToHex(int16_t formation, int16_t x, int16_t y) {
    if (formation < 0 || formation >= MAX_FORMATIONS) return;
    const int count = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    // Done for the whole formation before anyone moves, including units that will turn out unable
    // to move.
    for (int u = 0; u < count; ++u)
        if (gUnit[u].inUse && gUnit[u].formation == formation)
            gUnit[u].lastMoveDir = LAST_MOVE_NONE;
    gMoveInterrupted = 0;
    // Goes from the highest index down, and the first unit to be fired on halts all those still
    // waiting.
    for (int16_t u = static_cast<int16_t>(count - 1); u >= 0 && !gMoveInterrupted; --u) {
        const UnitRec& unit = gUnit[u];
        if (!MayMoveInFormation(unit, formation)) continue;
        int16_t dx, dy;
        FormationDestination(u, x, y, &dx, &dy);
        if (gLoc[u].x == dx && gLoc[u].y == dy) continue;
        // Rebuilt for each unit, because the one before it may have just changed which hexes are
        // taken.
        BuildHexOccupancyMap(gCurrentSide);
        gMoveInterrupted = 0;
        const int16_t n = FindHexPath(u, WHOLE_BUDGET, gLoc[u].x, gLoc[u].y, dx, dy);
        // Without a path only this unit stays behind; the loop goes on to the next.
        if (n <= 0) continue;
        const bool fired = !WalkPath(u, n, dx, dy);
        ClearHexHighlights();
        ScrollViewToHex(gLoc[u].x, gLoc[u].y);
        if (fired) break;
    }
}

static void ShowReverseMessage(const char* format, const char* name) {
    // Taken before the pane and ink colour are changed, so that the restore at the end undoes both
    // for whatever prints next.
    const TextStateRec saved = SaveTextState();
    if (gPanes[PANE_SLOT_MESSAGE]) VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
    PrintTextAt(10, 12, format, name);
    PumpAndPresent();
    RestoreTextState(saved);
}

// Backs a vehicle up by one hex and returns the result of that move; 0 also covers every refusal,
// so a caller cannot tell a blocked hex from a unit that may not reverse.
uint8_t ReverseUnit(int16_t unit, int16_t side, uint8_t showMessages) {
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    UnitRec& u = gUnit[unit];
    const uint8_t category = gUnitClassCategory[u.unitClass];
    if (u.airborne || !u.isVehicle || u.status > UNIT_STATUS_PINNED || u.speed == 0 ||
        u.noReverse || category == UNIT_CATEGORY_GUN || category == UNIT_CATEGORY_INFANTRY ||
        category == UNIT_CATEGORY_SUPPORT || category == UNIT_CATEGORY_OFFMAP)
        return 0;
    gMoveInterrupted = 0;
    BuildHexOccupancyMap(side);
    int16_t bx, by;
    // Three of the six hex directions further on is straight behind: facing 2 gives 5, and facing
    // 5 gives 8, which wraps to 2.
    StepHexInDirection(WrapDirection(static_cast<int16_t>(gLoc[unit].hullFacing + 3)), 1,
                       gLoc[unit].x, gLoc[unit].y, &bx, &by);
    if (bx < 1 || bx > MapWidth() - 1 || by < 1 || by > MapHeight() - 1) return 0;
    if (showMessages) {
        ShowReverseMessage("%s reversing...\n", u.name);
        PauseForMessage();
    }
    const uint8_t moved = MoveUnitOneHex(bx, by, unit, 1, 1, 1, 1);
    if (showMessages) {
        CentreViewOnHex(bx, by, 1, side);
        PumpAndPresent();
        PauseForMessage();
        if (!moved) {
            ShowReverseMessage("%s could not reverse! \n", u.name);
            PauseForMessage();
            PauseForMessage();
        }
    }
    return moved;
}

// Nothing is shown on turn 0. After that, units of the side that equals gControlMode are shown
// only while not hidden, and other units always.
static bool RetreatShown(int16_t unit) {
    if (gScenario.turn == 0) return false;
    if (gUnit[unit].side == gControlMode) return !gLoc[unit].hidden;
    return true;
}

void RetreatUnit(int16_t unit, int16_t x, int16_t y) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    // A unit that is being carried cannot retreat by itself; the sound test after the walk relies
    // on this.
    if (!u.inUse || u.movePointsUsed > 199 || u.carrier != -1 || u.speed == 0 || u.offMap) return;
    // Pulls the goal inside the border: on a map 60 wide, x = 0 becomes 1 and x = 70 becomes 58.
    // Those two columns are the ones that select the column search below and allow the exit at the
    // end.
    const int16_t gx = static_cast<int16_t>(x < 1 ? 1 : (x > MapWidth() - 2 ? MapWidth() - 2 : x));
    const int16_t gy =
        static_cast<int16_t>(y < 1 ? 1 : (y > MapHeight() - 2 ? MapHeight() - 2 : y));
    gMoveInterrupted = 0;
    BuildHexOccupancyMap(u.side);
    // The home edge's column is the destination of most of a side's routed units.
    int16_t n = gx == 1 || gx == MapWidth() - 2
                    ? FindHexPathToColumn(unit, WHOLE_BUDGET, gLoc[unit].x, gLoc[unit].y, gx, gy)
                    : FindHexPath(unit, WHOLE_BUDGET, gLoc[unit].x, gLoc[unit].y, gx, gy);
    // Measured once, before the walk. Below 2 the unit steps straight at the goal, so a failed
    // search only matters at longer range.
    const int16_t d = HexDistance(gLoc[unit].x, gLoc[unit].y, gx, gy);
    if (n < 1 && d > 1) return;
    SelectUnitRecord(unit);
    int taken = 0;
    // Every step spends points, so the walk ends within the byte's count; the bound is a guard.
    for (int guard = 0; guard < 256; ++guard) {
        // Asked again before every step, since the unit's hidden mark may change along the way.
        const bool shown = RetreatShown(unit);
        int16_t tx = gx, ty = gy;
        if (d >= 2) {
            // The path has been used up without reaching the goal.
            if (n < 1) break;
            tx = gPathSteps[n - 1].x;
            ty = gPathSteps[n - 1].y;
        }
        const uint8_t moved = MoveUnitOneHex(tx, ty, unit, 2, 1, 1, 0);
        --n;
        if (moved && shown && ++taken == 1) PlayUnitMoveSound(unit);
        if (shown) {
            const TextStateRec saved = SaveTextState();
            ClearMessagePane();
            gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
            const uint8_t move = gUnitClassMoveType[u.unitClass];
            if (move != MOVE_BARGE && move != MOVE_BOAT && move != MOVE_AIR) {
                PrintTextAt(16, 16, "%.15s RETREATING\n", u.name);
                PumpAndPresent();
            }
            RestoreTextState(saved, TEXT_STATE_INK);
            if (u.status < UNIT_STATUS_DESTROYED) {
                if (!IsComputerSide(u.side)) {
                    CentreViewOnHex(gLoc[unit].x, gLoc[unit].y, 0, u.side);
                } else if (!gLoc[unit].hidden) {
                    // A visible computer unit is watched from the opposing side: side 0 from 1,
                    // side 1 from 0. If the computer plays both, a side 1 unit is seen from the
                    // current side instead.
                    const int v = u.side == 0
                                      ? 1
                                      : (gControlMode == CONTROL_BOTH_COMPUTER ? gCurrentSide : 0);
                    CentreViewOnHex(gLoc[unit].x, gLoc[unit].y, 0, v);
                }
            }
        }
        // Comes after the drawing, so the step that ends the walk is shown as well.
        if (!moved || (gLoc[unit].x == gx && gLoc[unit].y == gy) || gMoveInterrupted) break;
    }
    const uint8_t category = gUnitClassCategory[u.unitClass];
    // The unit had no carrier when it set out, so having one now means it was taken aboard during
    // the walk.
    if (RetreatShown(unit) && u.carrier >= 0 &&
        (category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT ||
         u.unitClass == UNIT_CLASS_ASSAULT_BOAT))
        PlaySoundEffect(RETREAT_END_SOUND);
    // Either edge will do, not just the home edge: on a map 60 wide, columns 0, 1, 58 and 59
    // count. The unit keeps its record and is only marked off the map, while a steadier or carried
    // unit stays.
    if (u.status >= UNIT_STATUS_RETREATING && u.carrier < 0 &&
        (gLoc[unit].x <= 1 || gLoc[unit].x >= MapWidth() - 2)) {
        RemoveObjectFromMap(unit);
        u.offMap = 1;
        const TextStateRec saved = SaveTextState();
        if (gPanes[PANE_SLOT_MESSAGE]) VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
        gCurrentTextPane = PANE_SLOT_MESSAGE;
        PrintTextAt(18, 4, "%.15s EXITS MAP", u.name);
        PumpAndPresent();
        RestoreTextState(saved);
        PauseForMessage();
    }
}

// There is a single marker object, so placing it again moves it, whichever unit asked. Any
// coordinate below 1 takes it off the map, which makes 0,0 a way to clear it.
void PlaceRallyMarker(int16_t unit, int16_t x, int16_t y) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    MapObjectRec& marker = gLoc[LOC_RALLY_MARKER];
    if (x < 1 || y < 1) {
        RemoveObjectFromMap(LOC_RALLY_MARKER);
        return;
    }
    marker.side = gLoc[unit].side;
    marker.hidden = 1;
    marker.sprite = RALLY_MARKER_PICTURE;
    marker.hullFacing = 5;
    marker.turretSprite = -1;
    marker.turretFacing = -1;
    SetObjectLocation(LOC_RALLY_MARKER, x, y);
}
