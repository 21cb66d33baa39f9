// The PBEM counters, the ledger file and the start of a game's record (see pbem_ledger.h).
#include "gamedata/pbem_ledger.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/oob_layout.h"
#include "platform/paths/paths.h"
#include "shell/random.h"

// Counts how often each player loaded his turn and quit, and carries the counts between live
// globals, the PBEM block and a ledger file with one record per slot. RestorePbemCounters brings a
// loaded game's block into the globals; UpdatePbemLedger adds to them, copies them back into the
// block and marks the slot as pending. CommitPbemLedger then writes the slot's ledger record after
// the save, so the ledger does not run ahead of a file that was not written.
int32_t gPbemLoads[2];
int32_t gPbemCounters[10];
char gPbemPlayerDir[2][PBEM_FOLDER_BYTES];
PbemLedgerRec gPbemLedger[PBEM_SLOTS];
PbemLedgerRec gPbemLedgerRecord;

namespace {

constexpr int kCounterWords[6] = {LEDGER_LOADS_P1, LEDGER_QUITS_P1, LEDGER_LOADS_P2,
                                  LEDGER_QUITS_P2, LEDGER_FAILS_P1, LEDGER_FAILS_P2};
constexpr int16_t FILLER_RANGE = 2000; // filler looks like counters

// Offsets of the PBEM block (quits of player 2 before those of player 1).
constexpr int BLOCK_LOADS_P1 = 0, BLOCK_LOADS_P2 = 4, BLOCK_QUITS_P2 = 8, BLOCK_QUITS_P1 = 12,
              BLOCK_SLOT = 16, BLOCK_FROM_SCENARIO = 20, BLOCK_SUM_0 = 24, BLOCK_SUM_1 = 28,
              BLOCK_DIR_P1 = 32, BLOCK_FAILS_P1 = 288, BLOCK_DIR_P2 = 292, BLOCK_FAILS_P2 = 548;

// Holds one slot at a time: an update for another slot replaces the one waiting.
int gPendingLedgerSlot = -1; // the slot whose record waits for its file, -1 none

bool IsPbemSlot(int slot) {
    return slot >= 0 && slot < PBEM_SLOTS;
}

bool IsCounterWord(int w) {
    for (int c : kCounterWords)
        if (c == w) return true;
    return false;
}

int32_t BlockWord(int at) {
    int32_t v;
    std::memcpy(&v, gPbemBlock + at, sizeof v);
    return v;
}

void SetBlockWord(int at, int32_t v) {
    std::memcpy(gPbemBlock + at, &v, sizeof v);
}

// A new record: the six counters from the slot, non-zero, the filler drawn.
void NewRecord(PbemLedgerRec* r, int slot) {
    // Counter words start in 1..997 because the remainder is raised by one: slot 0, word 0 gives
    // 13 % 997 + 1 = 14, and slot 249, word 269 gives 70500 % 997 + 1 = 711.
    for (int w = 0; w < PBEM_LEDGER_WORDS; ++w)
        r->word[w] =
            IsCounterWord(w) ? ((slot + 1) * (w + 13)) % 997 + 1 : RandomBelow(FILLER_RANGE);
}

// The whole ledger as the file holds it; records the file lacks read as zeros.
void ReadWholeLedger() {
    std::memset(gPbemLedger, 0, sizeof gPbemLedger);
    if (FILE* f = paths::OpenGameFile(PBEM_LEDGER_FILE, "rb")) {
        const size_t got = std::fread(gPbemLedger, 1, sizeof gPbemLedger, f);
        (void)got;
        std::fclose(f);
    }
}

bool WriteWholeLedger() {
    return paths::WriteFileAtomic(PBEM_LEDGER_FILE, gPbemLedger, sizeof gPbemLedger);
}

void CopyFolderToBlock(const char* folder, int at) {
    // Clearing all 256 bytes first removes the tail of a longer earlier name, and copying at most
    // 255 leaves a terminator.
    std::memset(gPbemBlock + at, 0, PBEM_FOLDER_BYTES);
    std::memcpy(gPbemBlock + at, folder, strnlen(folder, PBEM_FOLDER_BYTES - 1));
}

void CopyFolderFromBlock(int at, char (&folder)[PBEM_FOLDER_BYTES]) {
    std::memcpy(folder, gPbemBlock + at, PBEM_FOLDER_BYTES);
    folder[PBEM_FOLDER_BYTES - 1] = 0;
}

void RecordSum(int side) {
    int32_t sum = 1;
    // A file that cannot be read is recorded as 1, so the counter does not keep the sum of an
    // earlier game.
    if (SumSideOobFile(side, &sum) != 0) sum = 1;
    gPbemCounters[8 + side] = sum;
}

} // namespace

void FillLedgerFiller() {
    for (PbemLedgerRec& r : gPbemLedger) {
        ReseedRandomFromClock();
        for (int w = 0; w < PBEM_LEDGER_WORDS; ++w)
            if (!IsCounterWord(w)) r.word[w] = RandomBelow(FILLER_RANGE);
    }
}

int ResetLedgerFileTime() {
    // Mode a+ creates a missing file but does not truncate an existing one; the stamp is set after
    // the close.
    FILE* f = paths::OpenGameFile(PBEM_LEDGER_FILE, "a+");
    if (!f) return 0;
    std::fclose(f);
    paths::SetGameFileTimes(PBEM_LEDGER_FILE, PBEM_LEDGER_STAMP);
    return 1;
}

void CreateLedgerFile() {
    for (int slot = 0; slot < PBEM_SLOTS; ++slot) NewRecord(&gPbemLedger[slot], slot);
    // The test and the first write come before ResetLedgerFileTime, which would itself create an
    // empty file and make the ledger look present.
    if (FILE* f = paths::OpenGameFile(PBEM_LEDGER_FILE, "rb"))
        std::fclose(f);
    else
        WriteWholeLedger();
    ResetLedgerFileTime();
}

bool ReadLedgerRecord(int slot) {
    if (!IsPbemSlot(slot)) return false;
    std::memset(&gPbemLedgerRecord, 0, sizeof gPbemLedgerRecord);
    FILE* f = paths::OpenGameFile(PBEM_LEDGER_FILE, "rb");
    // Noted before ResetLedgerFileTime below, which may create the missing file.
    const bool opened = f != nullptr;
    if (f) {
        if (std::fseek(f, (long)slot * PBEM_LEDGER_RECORD_BYTES, SEEK_SET) == 0) {
            const size_t got = std::fread(&gPbemLedgerRecord, 1, sizeof gPbemLedgerRecord, f);
            (void)got; // a short read leaves zeros
        }
        std::fclose(f);
    }
    ResetLedgerFileTime();
    return opened;
}

bool WriteLedgerRecord(int slot) {
    if (!IsPbemSlot(slot)) return false;
    const PbemLedgerRec kept = gPbemLedgerRecord;
    // The file is read again because gPbemLedger may hold the fresh records of CreateLedgerFile
    // instead of the file's; only this slot's record is then replaced.
    ReadWholeLedger();
    gPbemLedger[slot] = kept;
    FillLedgerFiller();
    const bool written = WriteWholeLedger();
    ResetLedgerFileTime();
    return written;
}

void RestorePbemCounters(int slot) {
    if (!IsPbemGameInProgress() || !IsPbemSlot(slot)) return;
    // These replace the live values rather than add to them. The block stores player 2's quits
    // before player 1's, so each is fetched by its own offset; counters 4 to 6 are not carried.
    gPbemLoads[0] = BlockWord(BLOCK_LOADS_P1);
    gPbemLoads[1] = BlockWord(BLOCK_LOADS_P2);
    gPbemCounters[0] = BlockWord(BLOCK_QUITS_P1);
    gPbemCounters[1] = BlockWord(BLOCK_QUITS_P2);
    gPbemCounters[7] = BlockWord(BLOCK_FROM_SCENARIO);
    gPbemCounters[8] = BlockWord(BLOCK_SUM_0);
    gPbemCounters[9] = BlockWord(BLOCK_SUM_1);
    CopyFolderFromBlock(BLOCK_DIR_P1, gPbemPlayerDir[0]);
    CopyFolderFromBlock(BLOCK_DIR_P2, gPbemPlayerDir[1]);
    gPbemCounters[2] = BlockWord(BLOCK_FAILS_P1);
    gPbemCounters[3] = BlockWord(BLOCK_FAILS_P2);
}

void UpdatePbemLedger(int slot, int player, int loads, int quits, int /*mark*/) {
    if (!IsPbemGameInProgress() || !IsPbemSlot(slot)) return;
    if (player == 0 || player == 1) {
        gPbemLoads[player] += loads;
        gPbemCounters[player] += quits;
    }
    const int phase = gScenario.battlePhase;
    char here[PBEM_FOLDER_BYTES];
    // At a game's start both sums and player 1's folder are recorded, and player 2's folder is
    // emptied until the BATTLE_PHASE_DEPLOY_A branch fills it. Other phases keep what was recorded
    // earlier.
    if (phase == BATTLE_PHASE_BUY_P2 || phase == PBEM_PHASE_P2_FIRST_PURCHASE) {
        SetBlockWord(BLOCK_SLOT, slot);
        RecordSum(0);
        RecordSum(1);
        GetPbemWorkingFolder(here);
        std::memcpy(gPbemPlayerDir[0], here, sizeof here);
        std::memset(gPbemPlayerDir[1], 0, sizeof gPbemPlayerDir[1]);
    } else if (phase == BATTLE_PHASE_DEPLOY_A) {
        GetPbemWorkingFolder(here);
        std::memcpy(gPbemPlayerDir[1], here, sizeof here);
    }
    // The whole set is rewritten on every update, so the globals must already hold this game's
    // values, through RestorePbemCounters after a load, or another game's counts would go into the
    // block.
    SetBlockWord(BLOCK_LOADS_P1, gPbemLoads[0]);
    SetBlockWord(BLOCK_LOADS_P2, gPbemLoads[1]);
    SetBlockWord(BLOCK_QUITS_P2, gPbemCounters[1]);
    SetBlockWord(BLOCK_QUITS_P1, gPbemCounters[0]);
    SetBlockWord(BLOCK_FROM_SCENARIO, gPbemCounters[7]);
    SetBlockWord(BLOCK_SUM_0, gPbemCounters[8]);
    SetBlockWord(BLOCK_SUM_1, gPbemCounters[9]);
    CopyFolderToBlock(gPbemPlayerDir[0], BLOCK_DIR_P1);
    SetBlockWord(BLOCK_FAILS_P1, gPbemCounters[2]);
    CopyFolderToBlock(gPbemPlayerDir[1], BLOCK_DIR_P2);
    SetBlockWord(BLOCK_FAILS_P2, gPbemCounters[3]);
    gPendingLedgerSlot = slot;
}

void CommitPbemLedger(int slot) {
    if (slot != gPendingLedgerSlot || !IsPbemSlot(slot)) return;
    gPendingLedgerSlot = -1;
    // The result is not needed: a record that cannot be read is left as zeros, and the six
    // counters are filled in next.
    ReadLedgerRecord(slot);
    int32_t* w = gPbemLedgerRecord.word;
    w[LEDGER_LOADS_P1] = gPbemLoads[0];
    w[LEDGER_QUITS_P1] = gPbemCounters[0];
    w[LEDGER_LOADS_P2] = gPbemLoads[1];
    w[LEDGER_QUITS_P2] = gPbemCounters[1];
    w[LEDGER_FAILS_P1] = gPbemCounters[2];
    w[LEDGER_FAILS_P2] = gPbemCounters[3];
    WriteLedgerRecord(slot);
}

void GetPbemWorkingFolder(char (&out)[PBEM_FOLDER_BYTES]) {
    const std::string shown = paths::WithHomeAsTilde(paths::GameRoot());
    std::memset(out, 0, sizeof out);
    std::memcpy(out, shown.data(), shown.size() < sizeof out - 1 ? shown.size() : sizeof out - 1);
}

int SumSideOobFile(int side, int32_t* sum) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/OObs/obat%.3d.obf", gScenario.nation[side & 1]);
    std::vector<uint8_t> bytes;
    switch (paths::ReadWholeFile(name, &bytes, OOB_FILE_BYTES)) {
    case paths::READ_FILE_OK:
        break;
    case paths::READ_FILE_TOO_LONG:
        return 2;
    default:
        return 1;
    }
    // Two bytes 10 and 20 give 29, an empty file -1. Even 175080 bytes of 255 add up to about 44.6
    // million, well inside int32_t.
    int32_t total = -1; // the end-of-file mark the sum has always counted
    for (uint8_t b : bytes) total += b;
    *sum = total;
    return 0;
}
