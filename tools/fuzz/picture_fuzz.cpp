// libFuzzer target for ILBM and PBM pictures: each input is a picture of the game folder, drawn in
// the picture pane as the unit and type panels draw theirs (whole, and placed at the screen's
// edge), and read as the game palette as the start-up reads it.
#include <cstdint>

#include "gamedata/data_paths.h"
#include "platform/vfx/vfx.h"
#include "shell/game_heap.h"
#include "shell/pictures.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    const int32_t heapBefore = GameHeapUsedBytes();
    if (!fuzz::PutGameFile("game data/pictures/pm00001.lbm", data, size)) return 0;
    ShowPictureInRect(1, -1, 0, 0, 0);
    DrawUnitPicture(1, 10, 10);
    ShowPicturePanel(1, 600, 440);

    if (!fuzz::PutGameFile("game data/pictures/interface/palette.lbm", data, size)) return 0;
    if (void* image = ReadFileToBuffer("Game Data/Pictures/Interface/palette.lbm", nullptr)) {
        uint8_t rgb[768];
        VfxReadIlbmPalette(image, rgb);
        GameHeapFree(image);
    }
    fuzz::ExpectHeapAsBefore(heapBefore);
    return 0;
}
