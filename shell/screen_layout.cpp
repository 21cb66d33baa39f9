// Placing the layout table's rows on the pane slots, centred or as the battle layout, and the
// mission panel of the battle screen's side bar.
#include "shell/screen_layout.h"

#include "gamedata/data_paths.h"
#include "gamedata/nation_flags.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"

const char* const gMissionName[4] = {"Assault", "Advance", "Delay", "Defend"};

// The slots the layout routines place, in their order, and the layout row of each.
static constexpr int kPlacedSlots[6][2] = {{5, 5}, {4, 4}, {3, 3}, {2, 2}, {1, 1}, {7, 6}};

static void PlaceLayoutSlots(int dx, int dy) {
    for (const auto& [slot, row] : kPlacedSlots) {
        const LayoutRectRec& r = gLayoutRects[row];
        SetPaneSlotRect(slot, r.x0 + dx, r.y0 + dy, r.x1 + dx, r.y1 + dy);
    }
}

void GetLayoutOffsets(int* dx, int* dy) {
    *dx = (gScreenWidth - 640) / 2;
    *dy = (gScreenHeight - 480) / 2;
}

void DefineScreenPanes(int* dx, int* dy) {
    GetLayoutOffsets(dx, dy);
    PlaceLayoutSlots(*dx, *dy);
}

void ShowMissionScreen(int side, int mission) {
    PlaceLayoutSlots(0, 0);
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    SetTextFont(gQvFont1);
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    PrintTextAt(25, 58, "MISSION\n");
    if (mission >= MISSION_ASSAULT && mission <= MISSION_DEFEND)
        PrintTextAt(25, 70, "%s", gMissionName[mission]);
    PrintTextAt(25, 90, "Turn %2d", gScenario.turn);
    if (side == 0 || side == 1) {
        int frame = GetNationFlagIcon(FlagNationOfSide(side), FLAG_KIND_EMBLEM);
        if (LoadButtonShapes("Icon0095.shp"))
            DrawShapeFrame(gPanes[PANE_SLOT_SIDEBAR], gScreenShapes, frame, 38, 25);
    }
    PumpAndPresent();
    SetTextFont(gTextFont);
}
