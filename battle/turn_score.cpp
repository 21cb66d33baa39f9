// The turn score (see turn_score.h).
#include "battle/turn_score.h"

#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "shell/fractions.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Works out what the victory hexes held by a side pay at the end of its turn and shows the result
// in the message pane. ShowTurnScoreMessages resets the two globals, then calls
// GetTimedObjectiveScore, which adds to gScenario.timedScore and leaves the multiplier and the
// points in those globals for the text that follows. Showing is therefore also scoring: a second
// call in the same turn pays again.
int32_t gTimedMultiplier = 1;
int32_t gTimedLastScore = 0;

constexpr uint32_t TURN_SCORE_WAIT_MS = 5000;

bool GetTimedObjectiveScore(int side) {
    gTimedLastScore = 0;
    if (side < 0 || side > 1 || gScenario.timedValue == 0 || gScenario.turn == 0) return false;
    const int turn = gScenario.turn, limit = gScenario.turnLimit;
    if (gScenario.mission[0] == gScenario.mission[1]) {
        if (turn < 3) return false;
    } else {
        switch (gScenario.mission[side]) {
        case MISSION_DELAY:
            // Integer division sets the first paying turn: with a limit of 20 a delaying side is
            // paid from turn 5 and a defending side from turn 6.
            if (turn < limit / 4) return false;
            break;
        case MISSION_DEFEND:
            if (turn < limit / 3) return false;
            // With a limit of 20 the product is about 13.3, so payments double from turn 14. The
            // multiplier is only raised here, so the caller has to set it to 1 first.
            if (turn > ExtendedFraction(0.6666) * limit) gTimedMultiplier = 2;
            break;
        default:
            return false;
        }
    }
    int held = 0;
    for (uint8_t owner : gScenario.vhOwner)
        if (owner == side) ++held;
    // Three hexes at a value of 10 and a multiplier of 2 pay 60. A side holding none still returns
    // true, with an award of 0.
    const int32_t points = held * gScenario.timedValue * gTimedMultiplier;
    gScenario.timedScore[side] += points;
    gTimedLastScore = points;
    return true;
}

static const char* NationNameOf(int side) {
    const int nation = gScenario.nation[side];
    return nation < NATION_COUNT && gNationName[nation] ? gNationName[nation] : "";
}

void ShowTurnScoreMessages(int side) {
    if (gScenario.turn == 0 || side < 0 || side > 1) return;
    CentreViewOnHex(gMaxX / 2, gMaxY / 2, 0, gViewSide);
    gTimedMultiplier = 1;
    gTimedLastScore = 0;
    const TextStateRec saved = SaveTextState();
    if (gScenario.turn == 1 && side != gControlMode) {
        ClearMessagePane();
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
        PrintTextAt(10, 0, "Points granted to opponent for Artillery Overload:\n");
        PrintTextAt(10, 12, "Player 1: %d Player 2: %d", gScenario.artilleryVp[0],
                    gScenario.artilleryVp[1]);
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
        if (gScenario.timedValue == 0)
            PrintTextAt(10, 24, "Timed Objectives are OFF");
        else
            PrintTextAt(10, 24, "Timed Objective Value: %d", gScenario.timedValue);
        PumpAndPresent();
        DelayMs(TURN_SCORE_WAIT_MS);
    }
    if (GetTimedObjectiveScore(side)) {
        ClearMessagePane();
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
        if (gTimedMultiplier == 1)
            PrintTextAt(10, 0, "Timed Objective Value: %d", gScenario.timedValue);
        else
            PrintTextAt(10, 0, "Timed Objective Value: %d (x%d = %d) ", gScenario.timedValue,
                        gTimedMultiplier, gScenario.timedValue * gTimedMultiplier);
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
        PrintTextAt(10, 12, "%s score from held VH: %3d Total: %3d ", NationNameOf(side),
                    gTimedLastScore, gScenario.timedScore[side]);
        PumpAndPresent();
        DelayMs(TURN_SCORE_WAIT_MS);
    }
    RestoreTextState(saved, TEXT_STATE_INK);
}
