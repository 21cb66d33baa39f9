// The battle header panel (see battle_header.h).
#include "frontend/battle_header.h"

#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/screen_layout.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Draws a framed panel with the nations, date, location and mission as one side sees them, and
// holds it for three seconds. BattleHeaderMission supplies the mission line from the scenario and
// the beach and river flags. The side is masked to 0 or 1 before it is used as an index, and the
// other nation is found as 1 minus that value.
const char* BattleHeaderMission(int side) {
    const int mine = gScenario.mission[side & 1] & 3;
    const bool attacking = mine == MISSION_ASSAULT || mine == MISSION_ADVANCE;
    if (!gBeach && !gWideRiver)
        return gScenario.mission[0] == gScenario.mission[1] ? "Meeting Engagement"
                                                            : gMissionName[mine];
    if (gBeach == 1 && attacking) return "Amphibious Landing";
    if (gWideRiver == 1 && attacking) return "River Crossing";
    return "";
}

// Blocks until the delay is over. The shared text state is saved before the pane, font colours and
// background are changed, and restored at the end.
void PrintBattleHeader(int side) {
    ClearActiveMenus();
    ClearMouseClicks();
    gPendingClick = 0;
    char location[31] = {};
    // The buffer has 31 zeroed bytes and 30 are copied, so the text ends in a zero even when the
    // name fills its field.
    std::memcpy(location, gScenario.locationName, 30);
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    const TextStateRec saved = SaveTextState();
    VfxPane pane = SetPaneSlotRect(PANE_SLOT_PICTURE, 200 + dx, 200 + dy, 461 + dx, 281 + dy);
    VfxWipePane(pane, PALETTE_GREY_1);
    gCurrentTextPane = PANE_SLOT_PICTURE;
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING_2;
    PrintTextAt(16, 16, "%s vs %s\n", NationName(gScenario.nation[side & 1]),
                NationName(gScenario.nation[1 - (side & 1)]));
    // Years count from 1900: 44 prints as 1944 and 103 as 2003.
    if (gScenario.year < 100)
        PrintTextAt(16, 26, "Date: %d/19%.2d\n", gScenario.month, gScenario.year);
    else
        PrintTextAt(16, 26, "Date: %d/20%.2d\n", gScenario.month, gScenario.year - 100);
    PrintTextAt(16, 46, "Battle Location: %d", gScenario.locationId);
    PrintTextAt(125, 46, "%s ", location);
    PrintTextAt(16, 56, "Mission:");
    PrintTextAt(65, 56, "%s", BattleHeaderMission(side));
    for (int x = 0; x <= 260; ++x) {
        VfxWritePixel(pane, x, 0, PALETTE_GREY_8);
        VfxWritePixel(pane, x, 80, PALETTE_GREY_8);
    }
    for (int y = 0; y <= 80; ++y) {
        VfxWritePixel(pane, 0, y, PALETTE_GREY_8);
        VfxWritePixel(pane, 260, y, PALETTE_GREY_8);
    }
    PresentScreen();
    DelayMs(3000);
    // Drops clicks made while the panel was up, so that they do not act on the screen that
    // follows.
    ClearMouseClicks();
    gPendingClick = 0;
    RestoreTextState(saved);
}
