// The unit status line (see unit_status_line.h).
#include "screens/unit_status_line.h"

#include <algorithm>

#include "ai/count_spotted_enemies.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "screens/map_screen_state.h"
#include "screens/op_fire_filter.h"
#include "screens/target_list.h"
#include "shell/input.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"

// Indexed by the unit's chqLink capped at 2; kContactInk has to keep the same order.
static constexpr const char* kContactText[3] = {"  Out of Contact", "  Radio Contact",
                                                "  In Contact"};
static constexpr uint8_t kContactInk[3] = {PALETTE_FRAME, PALETTE_ALERT, PALETTE_HEADING};
static constexpr const char* kAltitudeText[3] = {"LANDED", "LOW ALTITUDE", "HIGH ALTITUDE"};
// Unit classes whose remaining moves PrintMoves still shows while they are pinned.
static constexpr uint8_t kMotorcycles[] = {49, 187, 188};
static constexpr uint8_t kWaterMovesInk = 100;
// The two values of QvrRangeCode that PrintRange converts; with another value it prints plain
// hexes.
static constexpr int kRangeYards = 0, kRangeMetres = 1;

// With present 0 the text stays in the pane and nothing is pushed to the screen. barOnly limits
// the update to the message pane.
static void Present(int present, bool barOnly) {
    if (!present) return;
    if (barOnly)
        PumpAndPresentPane(PANE_SLOT_MESSAGE);
    else
        PumpAndPresent();
}

// The rounds of all ammunition kinds only decide whether the slot is empty. Otherwise the result
// is the rate of fire less the shots already taken, never below 0: rate 6 with 4 fired leaves 2.
// Unit and slot must be valid, as neither is checked.
int16_t StatusShotsLeft(int16_t unit, int slot) {
    const UnitRec& u = gUnit[unit];
    int rounds = 0;
    for (int k = 0; k < AMMO_KINDS; ++k) rounds += u.ammo[slot][k];
    if (rounds == 0) return 0;
    return static_cast<int16_t>(std::max(0, u.rateOfFire - u.slotShots[slot]));
}

// TARGET_HEX and TARGET_DIRECT_SMOKE are left out on purpose of the shot display: PrintTarget
// words them like missions, but PrintShots still counts their shots.
static bool IsMissionTarget(int16_t target) {
    return target == TARGET_BOMBARD || target == TARGET_SMOKE || target == TARGET_CLUSTER_BOMBARD;
}

// Changes the unit, not just the display. A target value outside the unit table is left alone; a
// unit target goes when it is abandoned or worse, hidden, or at a spotting range above 99. The
// ranging shots are cleared along with it.
static void DropLostTarget(int16_t unit) {
    UnitRec& u = gUnit[unit];
    const int16_t t = u.target;
    if (t < 0 || t >= MAX_UNITS) return;
    if (gUnit[t].status >= UNIT_STATUS_ABANDONED ||
        GetSpottingRange(unit, t, GetUnitVision(unit)) > 99 || gLoc[t].hidden) {
        u.target = -1;
        u.rangingShots = 0;
    }
}

// The special target codes are compared before the value is used as a unit index. Without a
// target, including one just dropped, the line shows the count of enemies seen.
static void PrintTarget(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    if (u.target == TARGET_BOMBARD || u.target == TARGET_HEX)
        PrintTextAt(2, 24, "BOMBARD: %d,%d", u.missionX, u.missionY);
    else if (u.target == TARGET_SMOKE || u.target == TARGET_DIRECT_SMOKE)
        PrintTextAt(2, 24, "SMOKE HEX: %d,%d", u.missionX, u.missionY);
    else if (u.target >= 0 && u.target < MAX_UNITS)
        PrintTextAt(2, 24, "TARGET: %.15s", gUnit[u.target].name);
    else
        PrintTextAt(2, 24, "ENEMY SEEN: %d", CountSpottedEnemies(unit));
}

// One mark per slot, first match first: "-" for no weapon or a slot switched off, "X" during a
// mission, the shots left when slotPresent is set, else "*". A line may read "6:-:2:*".
static void PrintShots(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    PrintTextAt(200, 4, "SHOTS: ");
    for (int slot = 0; slot < 4; ++slot) {
        if (slot > 0) PrintTextAtCursor(":");
        if (u.weapon[slot] < 0 || u.slotDisabled[slot])
            PrintTextAtCursor("-");
        else if (IsMissionTarget(u.target))
            PrintTextAtCursor("X");
        else if (u.slotPresent[slot])
            PrintTextAtCursor("%d", StatusShotsLeft(unit, slot));
        else
            PrintTextAtCursor("*");
    }
}

static void PrintRange(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    // An active op-fire filter replaces the single range figure, and the ink has to be put back
    // before returning.
    if (OpFireFilterOf(unit).active) {
        SetTextInk(PALETTE_ALERT);
        PrintTextAt(300, 4, "RANGE: - Filtered");
        SetTextInk(PALETTE_HEADING_2);
        return;
    }
    // fireRange is in hexes, and both yards and metres use 50 to the hex: 12 hexes print as 600.
    const unsigned range = u.fireRange;
    if (QvrRangeCode == kRangeYards)
        PrintTextAt(300, 4, "RANGE: %u yards", range * 50);
    else if (QvrRangeCode == kRangeMetres)
        PrintTextAt(300, 4, "RANGE: %u metres", range * 50);
    else
        PrintTextAt(300, 4, "RANGE: %u hexes", range);
}

static void PrintMoves(int16_t unit) {
    const UnitRec& u = gUnit[unit];
    const uint8_t moveType = gUnitClassMoveType[u.unitClass];
    // Foot and wheeled units must have status 0 to move, while other move types may also have
    // status 1.
    const int stopLevel = moveType == MOVE_FOOT || moveType == MOVE_WHEEL ? 1 : 2;
    const bool canMove = u.status < stopLevel;
    const bool motorcycle = std::find(std::begin(kMotorcycles), std::end(kMotorcycles),
                                      u.unitClass) != std::end(kMotorcycles);
    const bool pointsLeft = u.speed >= u.movePointsUsed;
    // The motorcycle case lets a pinned one show its points even where canMove is false. Speed 10
    // with 4 used gives 6; a unit able to move but overspent gives 0, and one unable to move gives
    // "-".
    if ((motorcycle && u.status == UNIT_STATUS_PINNED && pointsLeft) || (pointsLeft && canMove))
        PrintTextAt(200, 14, "MOVES: %d :", u.speed - u.movePointsUsed);
    else if (canMove)
        PrintTextAt(200, 14, "MOVES: %d :", 0);
    else
        PrintTextAt(200, 14, "MOVES: %s :", "-");
    SetTextInk(kWaterMovesInk);
    // Water moves draw on the same movePointsUsed as land moves: water speed 8 with 3 used leaves
    // 5.
    if (u.waterSpeed != 0) {
        const bool left = u.waterSpeed >= u.movePointsUsed && canMove;
        PrintTextAt(265, 14, "%d", left ? u.waterSpeed - u.movePointsUsed : 0);
    } else if (canMove) {
        PrintTextAt(265, 14, "%d", 0);
    } else {
        PrintTextAt(265, 14, "%s", "-");
    }
    SetTextInk(PALETTE_HEADING_2);
    if (u.suppression != 0) PrintTextAt(300, 14, "SUPPRESSION: %d ", u.suppression);
}

// The altitude check also keeps the index inside kAltitudeText. After a load the text continues at
// the cursor, because the load count already occupies the spot at 200, 24.
static void PrintAltitude(const UnitRec& u, bool afterLoad) {
    if (!u.airborne || !IsHelicopterClass(u.unitClass) || u.heliAltitude < 0 || u.heliAltitude > 2)
        return;
    if (afterLoad)
        PrintTextAtCursor(", %s", kAltitudeText[u.heliAltitude]);
    else
        PrintTextAt(200, 24, "%s", kAltitudeText[u.heliAltitude]);
}

void DrawUnitStatusLine(int16_t unit, int present) {
    if (!gPanes[PANE_SLOT_MESSAGE]) return;
    // The pane, font and ink are changed below, so each return after this point has to restore the
    // saved state.
    const TextStateRec saved = SaveTextState();
    VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    if (gTextFont) SetTextFont(gTextFont);
    SetTextInk(PALETTE_HEADING_2);
    ClearMouseClicks();
    const bool valid = unit >= 0 && unit < MAX_UNITS;
    // In the scenario editor units of both sides count as own and get the full line.
    const bool own =
        valid && (gUnit[unit].side == gCurrentSide || gMapFlags[MAPFLAG_SCENARIO] == 1);
    // The bar has already been wiped here, but this return does not present it.
    if (!valid || (!own && gLoc[unit].hidden)) {
        RestoreTextState(saved);
        return;
    }
    UnitRec& u = gUnit[unit];
    if (!own) {
        PrintTextAt(2, 4, "%.15s\n", u.name);
        PrintTextAt(2, 14, "%s\n", FormatUnitStatus(unit, 1));
        Present(present, false);
        RestoreTextState(saved);
        return;
    }
    if (gMapFlags[MAPFLAG_SCENARIO] != 1) {
        const int contact = std::min<int>(u.chqLink, 2);
        SetTextInk(kContactInk[contact]);
        PrintTextAt(116, 4, "%s\n", kContactText[contact]);
        SetTextInk(PALETTE_HEADING_2);
    }
    PrintTextAt(2, 4, "%s", GetFormationLetter(u.formation));
    if (gFormationOrderMode)
        PrintTextAtCursor("-ALL> ");
    else
        PrintTextAtCursor("%d>  ", u.formSlot);
    PrintTextAtCursor("%.15s ", u.name);
    PrintTextAt(2, 14, "%s  ", FormatUnitStatus(unit, 1));
    // A passenger stops here, so its target is neither checked nor dropped. If no valid top
    // carrier is found, the unit's own name is printed.
    if (u.carrier != -1) {
        const int16_t top = FindTopCarrier(unit);
        PrintTextAt(2, 24, "CARRIED BY: %.15s ",
                    gUnit[top >= 0 && top < MAX_UNITS ? top : unit].name);
        Present(present, true);
        RestoreTextState(saved);
        return;
    }
    if (u.loadLink != -1) {
        PrintTextAt(200, 24, "LOADED: %d (of %d)", GetCarriedLoad(unit), GetCarryCapacity(unit));
        PrintAltitude(u, true);
    } else {
        PrintAltitude(u, false);
    }
    // On turn 0 the line ends with the load and altitude, without target, shots, range or moves.
    if (gScenario.turn == 0) {
        Present(present, true);
        RestoreTextState(saved);
        return;
    }
    // Has to come before the printing: PrintTarget and PrintShots both read u.target, and would
    // otherwise still show the lost one.
    DropLostTarget(unit);
    PruneTargetRow(unit);
    PrintTarget(unit);
    PrintShots(unit);
    PrintRange(unit);
    PrintMoves(unit);
    Present(present, false);
    RestoreTextState(saved);
}
