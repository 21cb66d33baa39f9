// The PBEM integrity counters and the hidden ledger file "Skorvel.dll" in the game folder.
#pragma once

#include <cstdint>

constexpr const char* PBEM_LEDGER_FILE = "Skorvel.dll";
constexpr const char* PBEM_LOG_FILE = "PBEMPaths.txt";

extern int32_t gPbemLoads[2];     // turns loaded by player 1 and player 2
extern int32_t gPbemCounters[10]; // quits, fails, gPbemFromScenario [7], byte sums [8], [9]

// Writes a new ledger when none can be opened.
void CreateLedgerFile();
// Sets the ledger's file time to the fixed stamp; 0 when the file cannot be opened.
int ResetLedgerFileTime();
// Copies the counters a PBEM file carried in gPbemBlock into the live counters (slot 0..249).
void RestorePbemCounters(int slot);
// Adds the counts to the player's record of the slot (0..249) and rewrites the ledger; nothing
// for another slot or while no password is set.
void UpdatePbemLedger(int slot, int side, int loads, int quits, int mark);
