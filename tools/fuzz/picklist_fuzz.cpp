// libFuzzer target for the computer's pick lists: each input is nation 12's parameter file (its
// table file and table point at it), nation 13's table file and nation 14's table, read as the
// computer's purchase reads them. A list that is taken holds only what its slots can mean.
#include <cstdint>

#include "ai/pick_lists.h"
#include "gamedata/game_state.h"
#include "tools/fuzz/fuzz_game.h"

static bool SetUpOnce() {
    if (!fuzz::StartGame()) return false;
    gScenario.month = 6;
    gScenario.year = 85;
    static const char kTableFile[] = "1\n";
    static const char kTable[] = "1 0 12 255 7\n";
    return fuzz::PutGameFile("game data/picklists/pk201200.dat", (const uint8_t*)kTableFile, 2) &&
           fuzz::PutGameFile("game data/picklists/pk012001.dat", (const uint8_t*)kTable,
                             sizeof kTable - 1) &&
           fuzz::PutGameFile("game data/picklists/pk201400.dat", (const uint8_t*)kTableFile, 2);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = SetUpOnce();
    if (!ready) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("game data/picklists/p0120007.dat", data, size) ||
        !fuzz::PutGameFile("game data/picklists/pk201300.dat", data, size) ||
        !fuzz::PutGameFile("game data/picklists/pk014001.dat", data, size))
        return 0;
    for (int nation : {12, 13, 14}) {
        PickListRec list{};
        LoadPickList(nation % 2, nation, 1, &list);
        for (int s = 0; s < PICK_LIST_SLOTS; ++s)
            fuzz::Expect(list.slot[s] >= 0 && list.slot[s] <= 65000, "a slot out of range");
        const int id = ReadPickListId(nation, 2);
        fuzz::Expect(id >= -1 && id <= 9999, "a pick-list id no file can have");
    }
    return 0;
}
