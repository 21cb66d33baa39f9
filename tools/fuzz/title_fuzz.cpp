// libFuzzer target for the title files beside the saved files: each input is the title of slot 0
// of every kind, read as the save lists read them and drawn as the main menu's list panel draws
// them. Every title read ends inside its buffer.
#include <cstdint>
#include <cstring>

#include "frontend/list_type_panel.h"
#include "gamedata/save_titles.h"
#include "shell/button_menus.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    fuzz::StartInput();
    for (const char* name :
         {"saved games/qvsv000.cmt", "pbem games/qveml000.cmt", "maps/qvmap00.cmt",
          "scenarios/qvscn000.cmt", "tournaments/qvtscn000.cmt"})
        if (!fuzz::PutGameFile(name, data, size)) return 0;
    const struct {
        void (*read)();
        const char* title;
    } titles[] = {
        {[] { ReadSaveComment(0, 0); }, gSaveComment},
        {[] { ReadSaveComment(0, 1); }, gSaveComment},
        {[] { ReadMapComment(0); }, gMapComment},
        {[] { ReadScenarioComment(0); }, gScenarioComment},
        {[] { ReadTournamentComment(0); }, gTournamentComment},
    };
    for (const auto& t : titles) {
        t.read();
        fuzz::Expect(memchr(t.title, 0, SAVE_TITLE_BYTES) != nullptr, "a title without its end");
    }
    static ButtonMenuRec menu;
    for (int kind : {LIST_PANEL_SAVED_GAMES, LIST_PANEL_SCENARIOS, LIST_PANEL_PBEM_GAMES,
                     LIST_PANEL_TOURNAMENTS}) {
        ActivateMenu(&menu);
        OpenMenu(&menu, 0, 0, -1, "");
        DrawListTypePanel(kind, 0);
        CloseMenu(&menu);
    }
    return 0;
}
