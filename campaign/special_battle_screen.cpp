// The SPECIAL BATTLE screen (see special_battle_screen.h).
#include "campaign/special_battle_screen.h"

#include <cstdio>

#include "campaign/campaign_battle.h"
#include "gamedata/game_state.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/menu_choice.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/text_pager.h"

namespace {

// Shows the text of a special battle and returns the player's answer as a command id.
// ShowSpecialBattle first sorts out kinds that have no screen, then has DrawSpecialBattle open and
// fill gSpecialMenu, and finally waits on that same menu. The menu is shared by both steps, so the
// drawing must come before the wait.
constexpr int BUTTON_FRAME = 5;
ButtonMenuRec gSpecialMenu;

void DrawSpecialBattle(int16_t kind) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ClearActiveMenus();
    ActivateMenu(&gSpecialMenu);
    DrawBackground(PALETTE_BLACK);
    DrawBackgroundShape("BIGLCD2.Shp");
    ClearButtonHelp();
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    SetTextFont(gTextFont);
    SetTextInk(PALETTE_TEXT);
    char path[40];
    // The number is padded to two digits: kind 7 reads spec07.txt and kind 99 reads spec99.txt.
    std::snprintf(path, sizeof path, "scenarios\\spec%.2d.txt", kind);
    ShowTextFile(path, 120 + dx, 90 + dy, 520 + dx, 340 + dy, 0, 0);
    OpenMenu(&gSpecialMenu, 124, 378, -1, "");
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    SetTextInk(PALETTE_HEADING);
    PrintTextAt(260, 50, "%s", "SPECIAL BATTLE");
    ResetTextColours();
    // Only an optional battle offers the decline button. For the other kinds the single button
    // carries the fight id, so the caller can treat both layouts alike.
    if (kind == SPECIAL_BATTLE_OPTIONAL) {
        AddPictureButton(&gSpecialMenu, SPECIAL_BATTLE_FIGHT, 270, 390, gMenuButtonShapes,
                         BUTTON_FRAME, "%s", "Attack");
        SetButtonHelp(SPECIAL_BATTLE_FIGHT, "%s", "Attack now without refit");
        AddPictureButton(&gSpecialMenu, SPECIAL_BATTLE_DECLINE, 270, 420, gMenuButtonShapes,
                         BUTTON_FRAME, "%s", "Don't attack");
        SetButtonHelp(SPECIAL_BATTLE_DECLINE, "%s", "Refit your forces");
    } else {
        AddPictureButton(&gSpecialMenu, SPECIAL_BATTLE_FIGHT, 270, 420, gMenuButtonShapes,
                         BUTTON_FRAME, "%s", "Continue");
        SetButtonHelp(SPECIAL_BATTLE_FIGHT, "%s", "Fight the next battle");
    }
    // The heading font stays set while the buttons are added and is put back only here, for
    // whatever is drawn next.
    SetTextFont(gTextFont);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

bool IsSpecialBattleKind(int kind) {
    return (kind >= 1 && kind <= 9) || kind == SPECIAL_TEXT_FORCE_LOST;
}

int16_t ShowSpecialBattle(int16_t kind) {
    // A kind without a screen also clears the pending intro and battle in the global state, then
    // answers as if the player had chosen to fight, so the caller goes on without waiting.
    if (!IsSpecialBattleKind(kind)) {
        gSpecialBattleIntro = 0;
        gSpecialBattle = 0;
        return SPECIAL_BATTLE_FIGHT;
    }
    StopPaletteCycling();
    DrawSpecialBattle(kind);
    return WaitForMenuChoice(&gSpecialMenu);
}
