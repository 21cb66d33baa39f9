// libFuzzer target for cursors and icons: each input is a cursor file and an icon file of the game
// folder, loaded as the start-up loads its cursors and the main window's icon, and the cursor
// shown as the game shows it.
#include <cstdint>

#include "platform/win32/win32.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    if (!fuzz::PutGameFile("game data/pictures/interface/arrow.cur", data, size)) return 0;
    if (!fuzz::PutGameFile("game data/pictures/interface/small.ico", data, size)) return 0;
    HCURSOR cursor =
        static_cast<HCURSOR>(LoadImageA(nullptr, "\\game data\\pictures\\interface\\arrow.cur",
                                        IMAGE_CURSOR, 32, 32, LR_LOADFROMFILE));
    SetCursor(cursor);
    SetCursor(nullptr);
    HANDLE icon = LoadImageA(nullptr, "\\game data\\pictures\\interface\\small.ico", IMAGE_ICON, 32,
                             32, LR_LOADFROMFILE);
    (void)icon;
    return 0;
}
