// The turn header (see turn_header.h).
#include "screens/turn_header.h"

#include "gamedata/game_state.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"

// Prints visibility and turn limit in the message pane, after the location when MAPFLAG_SCENARIO
// is 1 or the turn number otherwise.
void DrawTurnHeader() {
    const TextStateRec saved = SaveTextState();
    if (gTextFont) SetTextFont(gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    if (gMapFlags[MAPFLAG_SCENARIO] == 1)
        PrintTextAt(2, 24, "Location: %.30s", gScenario.locationName);
    else
        PrintTextAt(450, 4, " Turn %d ", gScenario.turn);
    PrintTextAt(450, 14, " Visibility %d ", gScenario.visibility);
    PrintTextAt(450, 24, " Length %d ", gScenario.turnLimit);
    // The ink is left out of the restore, so the caller carries on in PALETTE_TEXT whatever it
    // used before.
    RestoreTextState(saved, TEXT_STATE_ALL & ~TEXT_STATE_INK);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
}
