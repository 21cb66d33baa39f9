// The check of a save before it is written (see save_check.h): the tables as they stand, staged
// as a load of the same blocks would stage them, so that no editor writes a file the loader would
// refuse.
#include <cstdio>
#include <cstring>

#include "gamedata/save_block_table.h"
#include "gamedata/save_check.h"
#include "gamedata/save_container.h"

int WriteCheckedSaveFile(int kind, int slot, int second, const int32_t* list) {
    StagedGameRec staged{};
    const int32_t* blocks = list ? list : gFullSaveBlockList;
    for (int n = 0; n < SAVE_BLOCK_ROWS; ++n) {
        const int id = blocks[n];
        const int row = FindSaveBlock(id);
        if (row < 0 || id < 0 || id > SAVE_MAX_BLOCK_ID || !gSaveBlockTable[row].data) continue;
        staged.bytes[id] = static_cast<const uint8_t*>(gSaveBlockTable[row].data);
        staged.size[id] = SaveBlockRowSize(gSaveBlockTable[row]);
    }
    char fault[200] = {};
    if (!CheckStagedGame(staged, kind, fault, sizeof fault)) {
        char name[SAVE_FILE_NAME_SIZE] = "";
        MakeSaveFileName(name, kind, slot, second);
        std::snprintf(gSaveFault, sizeof gSaveFault, "%.300s: not saved, %.200s", name, fault);
        return 0;
    }
    return WriteSaveFile(kind, slot, second, list);
}
