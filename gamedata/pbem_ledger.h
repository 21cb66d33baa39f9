// The PBEM integrity counters and the ledger "Skorvel.dll" in the game folder: how often each
// player loaded his turn and quit, which nations' order-of-battle sums and which game folders a
// game began with. The counters travel in the PBEM block of every PBEM file; the ledger (a data
// file despite its name) keeps each slot's counters on this machine, so that the load check
// (pbem_security.h) sees a reloaded older copy. The battle driver, the phase menus and the save
// list update it; the save container writes a slot's record once the file it describes is saved.
#pragma once

#include <cstdint>

constexpr const char* PBEM_LEDGER_FILE = "Skorvel.dll";
constexpr const char* PBEM_LOG_FILE = "PBEMPaths.txt";
constexpr int PBEM_SLOTS = 250;
constexpr int PBEM_FOLDER_BYTES = 256;
constexpr int PBEM_LEDGER_WORDS = 394;
constexpr int PBEM_LEDGER_RECORD_BYTES = 1576;
// The six counter words of a ledger record; every other word is filler.
constexpr int LEDGER_LOADS_P1 = 0, LEDGER_QUITS_P1 = 2, LEDGER_LOADS_P2 = 47, LEDGER_QUITS_P2 = 135,
              LEDGER_FAILS_P1 = 136, LEDGER_FAILS_P2 = 269;
// The ledger's fixed file time after every access: 2000-01-01 00:00:00 UTC.
constexpr int64_t PBEM_LEDGER_STAMP = 946684800;
// The PBEM campaign's step in which player 1 prepares a battle: a game start, as phase 6 is.
constexpr int PBEM_PHASE_P2_FIRST_PURCHASE = 11;

struct PbemLedgerRec {
    int32_t word[PBEM_LEDGER_WORDS]; // little-endian on disk
};
static_assert(sizeof(PbemLedgerRec) == PBEM_LEDGER_RECORD_BYTES);

extern int32_t gPbemLoads[2];     // turns loaded by player 1 and player 2
extern int32_t gPbemCounters[10]; // quits [0..1], fails [2..3], gPbemFromScenario [7], sums [8..9]
extern char gPbemPlayerDir[2][PBEM_FOLDER_BYTES]; // the recorded game folders, "~" for $HOME
extern PbemLedgerRec gPbemLedger[PBEM_SLOTS];     // the whole ledger while it is rewritten
extern PbemLedgerRec gPbemLedgerRecord;           // one record as read or to be written

// Writes a new ledger when none can be opened; an existing one stays. Then the stamp.
void CreateLedgerFile();
// Sets the ledger's file time to the fixed stamp, creating an empty ledger when there is none;
// 0 when the file cannot be opened.
int ResetLedgerFileTime();
// Reads the slot's record into gPbemLedgerRecord (a short file reads as zeros); false for a slot
// outside 0..249 or when the ledger cannot be opened (which leaves an empty ledger behind).
bool ReadLedgerRecord(int slot);
// Writes gPbemLedgerRecord into the slot's place with every record's filler drawn anew, through a
// new file renamed over the old one; false when the ledger cannot be written.
bool WriteLedgerRecord(int slot);
// Draws new filler into every record of gPbemLedger.
void FillLedgerFiller();

// Copies the counters gPbemBlock carries into the live counters; nothing when no password is set
// or the slot is outside 0..249.
void RestorePbemCounters(int slot);
// Adds the loads and quits to the player's counts, records the game's start when its phase says
// so and copies the live counters into gPbemBlock; the slot's ledger record follows when the PBEM
// file of the slot is next written whole (CommitPbemLedger). Nothing when no password is set or
// the slot is outside 0..249. The last argument is not used.
void UpdatePbemLedger(int slot, int player, int loads, int quits, int mark);
// Called by the save container after it wrote the slot's PBEM file: writes the slot's ledger
// record from the live counters when an update for the slot waits.
void CommitPbemLedger(int slot);

// The working folder as the PBEM block records it: "~" for $HOME, at most 255 bytes.
void GetPbemWorkingFolder(char (&out)[PBEM_FOLDER_BYTES]);
// The byte sum of the side's order-of-battle file (every byte added, minus 1); 0 when read, 1
// when the file cannot be opened, 2 when it is longer than an order-of-battle file can be.
int SumSideOobFile(int side, int32_t* sum);
