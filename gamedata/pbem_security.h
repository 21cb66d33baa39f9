// The load check of a PBEM game: run by the main menu after a PBEM slot was loaded while a
// password is set. It compares the loading player's loads and quits with this machine's ledger,
// both nations' order-of-battle byte sums with those the game began with, the loader's game
// folder with the recorded one and the opponent's fail counter with the ledger's, and rewrites
// the log "PBEMPaths.txt". The main menu turns the code into its message.
#pragma once

constexpr int PBEM_CHECK_OK = 0;
constexpr int PBEM_CHECK_LEDGER_MISMATCH = 1;
constexpr int PBEM_CHECK_LEDGER_UNREADABLE = 2;
constexpr int PBEM_CHECK_P1_OOB_MISSING = 3;
constexpr int PBEM_CHECK_P1_OOB_CHANGED = 4;
constexpr int PBEM_CHECK_P2_OOB_CHANGED = 5;
constexpr int PBEM_CHECK_P2_OOB_MISSING = 6;
constexpr int PBEM_CHECK_P1_PATH_CHANGED = 7;
constexpr int PBEM_CHECK_P2_PATH_CHANGED = 8;
constexpr int PBEM_CHECK_WRONG_SLOT = 9;
constexpr int PBEM_CHECK_RELOADED = 10;
constexpr int PBEM_CHECK_BASIC_OK = 998;
constexpr int PBEM_CHECK_BAD_SLOT = 999;

// The check of the loaded game of the slot, in the mode gPBEMMode holds; one of the codes above.
// A ledger mismatch raises the loader's fail counter and saves the slot again.
int CheckPbemSecurity(int slot);
// The message the main menu shows for a code in full mode ("Security - Cause unknown\n" for an
// unknown one); null for PBEM_CHECK_OK.
const char* PbemCheckMessage(int code);
