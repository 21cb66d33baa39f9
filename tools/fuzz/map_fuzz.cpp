// libFuzzer target for maps: each input is map slot 3 and its title file, picked on the LOAD MAP
// LIST as a player picks it (the list drawn with every title, the row pressed where it is drawn).
// A refused map must leave the tables as they were.
#include <cstdint>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "gamedata/save_lists.h"
#include "platform/backend/headless.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame() || !fuzz::PutButtonSheets()) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("maps/qvmap03.dat", data, size)) return 0;
    if (!fuzz::PutGameFile("maps/qvmap03.cmt", data, size < 200 ? size : 200)) return 0;
    static std::vector<uint8_t> before, after;
    fuzz::CopyGameTables(&before);
    headless::ClickButton(2 + 3); // the row of slot 3
    const bool loaded = RunLoadMapListScreen();
    fuzz::Expect(headless::PendingSteps() == 0, "the map list's row was not pressed");
    if (loaded) return 0;
    fuzz::CopyGameTables(&after);
    fuzz::Expect(before == after, gSaveFault);
    return 0;
}
