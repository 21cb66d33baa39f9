// CheckPbemSecurity, its order-of-battle sums and the PBEM log (see pbem_security.h). The steps
// keep their order: a wrong slot is found before the ledger is compared, so it never raises a
// fail counter.
#include "gamedata/pbem_security.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/save_container.h"
#include "platform/paths/paths.h"
#include "shell/random.h"

namespace {

struct LedgerCountsRec {
    int32_t loads[2], quits[2], fails[2];
};

LedgerCountsRec CountsOfRecord() {
    const int32_t* w = gPbemLedgerRecord.word;
    return {{w[LEDGER_LOADS_P1], w[LEDGER_LOADS_P2]},
            {w[LEDGER_QUITS_P1], w[LEDGER_QUITS_P2]},
            {w[LEDGER_FAILS_P1], w[LEDGER_FAILS_P2]}};
}

// Side 0's file first, then side 1's: 0 when both sums are those the game began with.
int CheckSums() {
    for (int side = 0; side < 2; ++side) {
        int32_t sum = 0;
        const int read = SumSideOobFile(side, &sum);
        if (read == 1) return side == 0 ? PBEM_CHECK_P1_OOB_MISSING : PBEM_CHECK_P2_OOB_MISSING;
        if (read == 2 || sum != gPbemCounters[8 + side])
            return side == 0 ? PBEM_CHECK_P1_OOB_CHANGED : PBEM_CHECK_P2_OOB_CHANGED;
    }
    return PBEM_CHECK_OK;
}

// The log, written whole: a folder line is never cut short. It is a note for the player, not
// worth a flush to disk on every load.
void WritePbemLog(int slot, const char* here) {
    std::string text;
    char line[PBEM_FOLDER_BYTES + 64];
    auto add = [&](const char* format, auto... args) {
        std::snprintf(line, sizeof line, format, args...);
        text += line;
    };
    add("Game         save slot : %d\n", slot);
    add("Game         Turn      : %d\n", gScenario.turn);
    add("%s", gScenario.battlePhase == BATTLE_PHASE_TURN_P2
                  ? "Current Player         : Player 2\n"
                  : "Current Player         : Player 1\n");
    add("Current Game directory : %s\n", here);
    add("Player 1     directory : %s\n", gPbemPlayerDir[0]);
    add("Player 2     directory : %s\n", gPbemPlayerDir[1]);
    for (int side = 0; side < 2; ++side)
        add("Player %d nation        : %d %s\n", side + 1, gScenario.nation[side],
            NationName(gScenario.nation[side]));
    if (FILE* f = paths::OpenGameFile(PBEM_LOG_FILE, "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

bool SameFolder(const char* a, const char* b) {
    for (int i = 0; i < PBEM_FOLDER_BYTES; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
        if (x == 0) return true;
    }
    return true;
}

// The save of a game whose ledger did not agree: the full list and the PBEM blocks.
void SaveAgain(int slot) {
    int32_t list[SAVE_BLOCK_ROWS];
    std::memcpy(list, gFullSaveBlockList, sizeof list);
    for (int32_t id : {48, 49, 50, 55, 58}) AddSaveBlockId(id, list);
    WriteSaveFile(SAVE_KIND_PBEM, slot, 0, list);
}

int Reseeded(int code) {
    ReseedRandomFromClock();
    return code;
}

} // namespace

int CheckPbemSecurity(int slot) {
    if (slot < 0 || slot >= PBEM_SLOTS) return PBEM_CHECK_BAD_SLOT;
    if (gPBEMMode == PBEM_MODE_BASIC) {
        const int sums = CheckSums();
        return sums == PBEM_CHECK_OK ? PBEM_CHECK_BASIC_OK : sums;
    }
    if (!ReadLedgerRecord(slot)) return PBEM_CHECK_BAD_SLOT;
    const LedgerCountsRec first = CountsOfRecord();
    RestorePbemCounters(slot);
    int32_t recorded = 0;
    std::memcpy(&recorded, gPbemBlock + 16, sizeof recorded);
    if (recorded != slot) return PBEM_CHECK_WRONG_SLOT;
    if (!ReadLedgerRecord(slot)) return Reseeded(PBEM_CHECK_LEDGER_UNREADABLE);

    const int phase = gScenario.battlePhase;
    const bool turnPhase = phase == BATTLE_PHASE_TURN_P1 || phase == BATTLE_PHASE_TURN_P2;
    const int loader = phase == BATTLE_PHASE_TURN_P2 ? 1 : 0;
    LedgerCountsRec record = CountsOfRecord();
    bool mismatch = false;
    if (turnPhase && (record.loads[loader] != gPbemLoads[loader] ||
                      record.quits[loader] != gPbemCounters[loader])) {
        mismatch = true;
        record.fails[loader] += 1;
        gPbemCounters[2 + loader] = record.fails[loader];
    }
    if (mismatch) {
        // The record takes the raised fail count when the game is saved again with it.
        for (int p = 0; p < 2; ++p) {
            gPbemLoads[p] = record.loads[p];
            gPbemCounters[p] = record.quits[p];
        }
        UpdatePbemLedger(slot, 0, 0, 0, -1);
        UpdatePbemLedger(slot, 1, 0, 0, -1);
        SaveAgain(slot);
    }
    // A mismatch does not hide a changed order of battle or a moved folder.
    const int sums = CheckSums();
    if (sums != PBEM_CHECK_OK) return Reseeded(sums);
    char here[PBEM_FOLDER_BYTES];
    GetPbemWorkingFolder(here);
    WritePbemLog(slot, here);
    if (turnPhase && !SameFolder(gPbemPlayerDir[loader], here))
        return Reseeded(loader == 0 ? PBEM_CHECK_P1_PATH_CHANGED : PBEM_CHECK_P2_PATH_CHANGED);
    if (mismatch) return Reseeded(PBEM_CHECK_LEDGER_MISMATCH);
    if (turnPhase && ReadLedgerRecord(slot)) {
        const int other = 1 - loader;
        const int32_t third = CountsOfRecord().fails[other];
        if (third != gPbemCounters[2 + other] || third != first.fails[other])
            return PBEM_CHECK_RELOADED;
    }
    return Reseeded(PBEM_CHECK_OK);
}

const char* PbemCheckMessage(int code) {
    switch (code) {
    case PBEM_CHECK_OK:
        return nullptr;
    case PBEM_CHECK_LEDGER_MISMATCH:
        return "Security - Quits and Saves do not agree!\n";
    case PBEM_CHECK_LEDGER_UNREADABLE:
        return "Security - Executable corrupt - Reinstall Game\n";
    case PBEM_CHECK_P1_OOB_MISSING:
        return "Security - Player 1 Obat file not found\n";
    case PBEM_CHECK_P1_OOB_CHANGED:
        return "Security - Player 1 Obat file different or corrupt\n";
    case PBEM_CHECK_P2_OOB_CHANGED:
        return "Security - Player 2 Obat file different or corrupt\n";
    case PBEM_CHECK_P2_OOB_MISSING:
        return "Security - Player 2 Obat file not found\n";
    case PBEM_CHECK_P1_PATH_CHANGED:
        return "Security - Player 1 - Path to Game has Changed!\n";
    case PBEM_CHECK_P2_PATH_CHANGED:
        return "Security - Player 2 - Path to Game has Changed!\n";
    case PBEM_CHECK_WRONG_SLOT:
        return "Security - Wrong Savegame Slot!\n";
    case PBEM_CHECK_RELOADED:
        return "Security - Has opponent reloaded?\n";
    default:
        return "Security - Cause unknown\n";
    }
}
