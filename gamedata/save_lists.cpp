// Save lists and loaders (see save_lists.h).
#include "gamedata/save_lists.h"

#include <cstring>

#include "frontend/side_styles.h"
#include "gamedata/save_container.h"
#include "shell/random.h"

// Not built yet. Nothing is saved.
void RunSaveGameListScreen(int) {}

// Not built yet. No map is read; the driver generates one.
bool RunLoadMapListScreen() {
    return false;
}

// Not built yet. No box is shown.
void ShowLoadFailureBox() {}

bool LoadSavedGame(int slot, int pbem) {
    ReseedRandomFromClock();
    int32_t list[SAVE_BLOCK_ROWS];
    std::memcpy(list, gFullSaveBlockList, sizeof list);
    for (int32_t id : {48, 49, 50}) AddSaveBlockId(id, list);
    if (pbem) {
        AddSaveBlockId(55, list);
        AddSaveBlockId(58, list);
    }
    if (!ReadSaveFile(pbem ? SAVE_KIND_PBEM : SAVE_KIND_GAME, slot, 0, list)) {
        ShowLoadFailureBox();
        return false;
    }
    DeriveSideStyles();
    return true;
}
