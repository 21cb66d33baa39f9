// The main menu's file list panel (see list_type_panel.h).
#include "frontend/list_type_panel.h"

#include <cstdio>

#include "gamedata/save_titles.h"
#include "shell/button_menus.h"
#include "shell/text_output.h"

// Not built yet. The heading and the rows with the slots' titles (user campaigns and tournament
// scenarios show their empty captions), PREVIOUS and NEXT.
void DrawListTypePanel(int kind, int first) {
    static const char* const kHeading[5] = {"SAVED GAME LIST", "SCENARIO LIST", "CAMPAIGN LIST",
                                            "PBEM GAME LIST", "TOURNAMENT SCENARIO LIST"};
    static const char* const kEmpty[5] = {"-- Empty Save Game --", "-- Empty Scenario --",
                                          " ---- Empty campaign ----", "-- Empty PBEM Game --",
                                          "Tournament-%d (empty)"};
    if (kind < 0 || kind > 4 || !gActiveMenus) return;
    ButtonMenuRec* menu = gActiveMenus;
    PrintTextAt(130, 50, "%s", kHeading[kind]);
    const int slots = kind == 3 ? 250 : 1000;
    for (int i = 0; i < 25; ++i) {
        const int slot = first + i;
        if (slot >= slots) continue;
        char title[SAVE_TITLE_BYTES] = "";
        if (kind == 0 || kind == 3) {
            ReadSaveComment(slot, kind == 3);
            std::snprintf(title, sizeof title, "%s", gSaveComment);
        } else if (kind == 1) {
            ReadScenarioComment(slot);
            std::snprintf(title, sizeof title, "%s", gScenarioComment);
        }
        if (!title[0]) std::snprintf(title, sizeof title, kEmpty[kind], slot);
        PrintTextAt(90, 66 + 10 * i, "%3.3d", slot);
        AddMenuTextAt(500 + i, 125, 66 + 10 * i, menu, "%.60s", title);
    }
    if (first > 0) {
        AddMenuTextAt(600, 175, 330, menu, "%s", "PREVIOUS");
        SetButtonHelp(600, "%s", "Show previous part of list");
    }
    if (first < (kind == 3 ? 225 : 975)) {
        AddMenuTextAt(601, 125, 330, menu, "%s", "NEXT");
        SetButtonHelp(601, "%s", "Show next part of list");
    }
}
