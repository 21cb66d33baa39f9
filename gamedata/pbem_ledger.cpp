// The PBEM integrity counters and the ledger file.
#include "gamedata/pbem_ledger.h"

int32_t gPbemLoads[2];
int32_t gPbemCounters[10];

// Not built yet. Writes no ledger, so the real one is made on the first start that has it.
void CreateLedgerFile() {}

// Not built yet. There is no ledger to stamp.
int ResetLedgerFileTime() {
    return 0;
}

// Not built yet. The live counters stay as they are.
void RestorePbemCounters(int) {}

// Not built yet. No ledger is kept.
void UpdatePbemLedger(int, int, int, int, int) {}
