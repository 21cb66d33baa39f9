// The save container: every file that keeps a game state (saved games, scenarios, maps, campaign
// battle files, PBEM and tournament games) is a 20-byte header and numbered blocks, each the bytes
// of one table, optionally run-length packed. The list screens, the battle driver, the campaign
// and the PBEM code save and load through WriteSaveFile and ReadSaveFile only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

constexpr int SAVE_KIND_GAME = 1;
constexpr int SAVE_KIND_SCENARIO = 2;
constexpr int SAVE_KIND_MAP = 3;
constexpr int SAVE_KIND_CAMPAIGN_BATTLE = 4;
constexpr int SAVE_KIND_CAMPAIGN_MAP = 5;
constexpr int SAVE_KIND_PBEM = 6;
constexpr int SAVE_KIND_TOURNAMENT = 7;

constexpr char SAVE_HEADER_TEXT[] = "QVRTS_SAVE_V100"; // then 5 NUL bytes
constexpr int SAVE_HEADER_BYTES = 20;
constexpr int SAVE_OLD_HEADER_BYTES = 12; // older files: only "QVRTS_SAVE_" matches
constexpr int SAVE_HEADER_PREFIX = 11;
constexpr int SAVE_BLOCK_HEAD_BYTES = 9;
constexpr int SAVE_BLOCK_ROWS = 61; // rows of gSaveBlockTable, entries of a block list and the
                                    // most blocks a file holds
constexpr int SAVE_FILE_NAME_SIZE = 260;
constexpr int SAVE_FAULT_SIZE = 600;

constexpr int SAVE_BLOCK_REC_CHANNELS = 48;
constexpr int SAVE_BLOCK_REC_BUFFER_0 = 49;
constexpr int SAVE_BLOCK_REC_BUFFER_1 = 50;
constexpr int SAVE_BLOCK_PBEM = 55;

// One block's head on disk.
#pragma pack(push, 1)
struct SaveBlockHeaderRec {
    int32_t id;
    int32_t size;   // stored bytes, after packing
    uint8_t packed; // 1 run-length packed, 0 raw
};
#pragma pack(pop)
static_assert(sizeof(SaveBlockHeaderRec) == SAVE_BLOCK_HEAD_BYTES);

// One row of gSaveBlockTable. size: positive bytes; -2 nothing to store; -1 elementSize times
// *count32; 0 elementSize times *count16.
struct SaveBlockEntryRec {
    int32_t id; // 0 = empty row
    void* data;
    int32_t size;
    int16_t* count16;
    int32_t* count32;
    int32_t elementSize;
    char name[32]; // followed by a line feed
};

extern std::array<SaveBlockEntryRec, SAVE_BLOCK_ROWS> gSaveBlockTable;

// Block lists: SAVE_BLOCK_ROWS ids in file order, 0 = empty entry.
extern int32_t gFullSaveBlockList[SAVE_BLOCK_ROWS];    // scenarios, campaign battles, tournaments
extern int32_t gGameSaveBlockList[SAVE_BLOCK_ROWS];    // saved games: + the recorder's blocks
extern int32_t gPbemSaveBlockList[SAVE_BLOCK_ROWS];    // PBEM games: + the PBEM blocks
extern int32_t gMapSaveBlockList[SAVE_BLOCK_ROWS];     // map save
extern int32_t gMapLoadBlockList[SAVE_BLOCK_ROWS];     // map load: the map save list + gLoc
extern int32_t gCampaignMapBlockList[SAVE_BLOCK_ROWS]; // map part of a user campaign's battle

extern uint8_t* gRleScratch; // the packer's game-heap buffer during a save, null otherwise

// What the last failed WriteSaveFile or ReadSaveFile met, naming the file ("" after a success).
extern char gSaveFault[SAVE_FAULT_SIZE];

// 1 on success, 0 on failure; list null means gFullSaveBlockList. A save is written to a new
// file and renamed over the old one only when complete. A load is read whole and checked before
// it replaces anything: a refused file leaves the game as it was and gSaveFault says why.
int WriteSaveFile(int kind, int slot, int second, const int32_t* list);
int ReadSaveFile(int kind, int slot, int second, const int32_t* list);

// The file of a kind and slot (out holds SAVE_FILE_NAME_SIZE); another kind leaves out untouched.
void MakeSaveFileName(char* out, int kind, int slot, int second);

bool AddSaveBlockId(int32_t id, int32_t* list);
bool IsBlockIdInList(int32_t id, const int32_t* list);
int FindSaveBlock(int32_t id); // row of gSaveBlockTable, -1 none
// The bytes a row stores now (0 or less: nothing).
int32_t SaveBlockRowSize(const SaveBlockEntryRec& row);

// Packs the n = *size bytes at data into gRleScratch when that makes them smaller; returns the
// bytes to write and updates *size and *packedFlag.
const uint8_t* PackRle(int32_t* size, uint8_t* packedFlag, const void* data);
void ReleaseRleScratch();

int GetSaveHeaderSize(const char* name); // 20, 12 or -1
// Header size of file bytes in memory: 20, 12 or -1.
int SaveHeaderSizeOf(const uint8_t* bytes, size_t n);
bool IsSaveFileScrambled(const char* name);

void AttachRecorderBlocks();
void ResetRecorderChannels();
void ApplyOldAllowance(int32_t id);
