// The save container's block table and lists, file names, the packer's scratch buffer, the header
// tests and the writer. The reader is in save_load.cpp, the checks of a read game in
// save_check.cpp; the PBEM scrambler is pbem_scramble.*.
#include "gamedata/save_container.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/high_experience_block.h"
#include "gamedata/pbem_scramble.h"
#include "gamedata/rle_pack.h"
#include "gamedata/save_block_table.h"
#include "platform/paths/paths.h"
#include "platform/vfx/vfx.h"
#include "shell/game_heap.h"
#include "shell/input.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/recorder.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Turns a fixed row into a container row at compile time. The name is cut to 30 characters and
// closed with a newline, and the zeroed rest of the array ends it: "gUnit" becomes "gUnit", a
// newline, then zeros.
constexpr SaveBlockEntryRec MakeRow(const GameStateBlockRec& block) {
    SaveBlockEntryRec row{block.id, block.data, block.size, nullptr, nullptr, 0, {}};
    // The fixed table has null for the channel records, so their address is filled in here.
    if (block.id == SAVE_BLOCK_REC_CHANNELS) row.data = gRecChannel;
    int n = 0;
    for (const char* c = block.name; *c && n < 30; ++c) row.name[n++] = *c;
    row.name[n] = '\n';
    return row;
}

// Rows past GAME_STATE_BLOCK_COUNT stay zeroed, and their id of 0 marks them as empty;
// FindSaveBlock never matches it.
constexpr std::array<SaveBlockEntryRec, SAVE_BLOCK_ROWS> MakeTable() {
    std::array<SaveBlockEntryRec, SAVE_BLOCK_ROWS> table{};
    for (int i = 0; i < GAME_STATE_BLOCK_COUNT; ++i) table[i] = MakeRow(gGameStateBlocks[i]);
    return table;
}

// Block 48 takes its size from a literal and misses the size test the other tables get from Block,
// so this keeps the literal true when the record changes.
static_assert(sizeof(RecChannelRec) * REC_CHANNEL_COUNT == 72);

} // namespace

// Built at compile time and so ready before any start-up code runs, yet not const:
// AttachRecorderBlocks rewrites the recorder rows before each save.
constinit std::array<SaveBlockEntryRec, SAVE_BLOCK_ROWS> gSaveBlockTable = MakeTable();

// clang-format off
int32_t gFullSaveBlockList[SAVE_BLOCK_ROWS] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
    51, 52, 53, 54, 56, 57, 59, 60, 61, 62, 63};
// The full list plus the recorder's blocks. In all these lists the unused tail is zero, which
// AddSaveBlockId takes as free room, and a save writes its blocks in list order.
int32_t gGameSaveBlockList[SAVE_BLOCK_ROWS] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
    51, 52, 53, 54, 56, 57, 59, 60, 61, 62, 63, 48, 49, 50};
// The game list plus 55 and 58, which makes it name every id in the block table.
int32_t gPbemSaveBlockList[SAVE_BLOCK_ROWS] = {
    1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
    51, 52, 53, 54, 56, 57, 59, 60, 61, 62, 63, 48, 49, 50, 55, 58};
int32_t gMapSaveBlockList[SAVE_BLOCK_ROWS] = {
    2, 3, 4, 5, 6, 7, 8, 16, 20, 28, 29, 38, 39, 48, 54};
// The map save list plus 17, so map objects are accepted from a map file although the list above
// does not write them.
int32_t gMapLoadBlockList[SAVE_BLOCK_ROWS] = {
    2, 3, 4, 5, 6, 7, 8, 16, 20, 28, 29, 38, 39, 48, 54, 17};
int32_t gCampaignMapBlockList[SAVE_BLOCK_ROWS] = {
    2, 3, 4, 5, 6, 7, 8, 9, 16, 17, 20, 28, 29, 38, 39, 52};
// clang-format on

uint8_t* gRleScratch = nullptr;
// WriteSaveFile empties this first and fills it when the write to disk fails. A refused save or a
// negative slot also returns 0 but leaves it empty, so empty text does not mean the save worked.
char gSaveFault[SAVE_FAULT_SIZE] = "";

// Builds a path relative to the game's folders; second matters only to the two campaign kinds.
// Game slot 7 gives "saved games/QvSv007.dat", and campaign 12 with second 3 gives
// "campaigns/C012s003.dat". An unknown kind leaves out as it was, so the caller should start with
// an empty string.
void MakeSaveFileName(char* out, int kind, int slot, int second) {
    const size_t n = SAVE_FILE_NAME_SIZE;
    switch (kind) {
    case SAVE_KIND_GAME:
        std::snprintf(out, n, "saved games/QvSv%3.3d.dat", slot);
        break;
    case SAVE_KIND_SCENARIO:
        std::snprintf(out, n, "scenarios/qvscn%3.3d.dat", slot);
        break;
    case SAVE_KIND_MAP:
        std::snprintf(out, n, "maps/qvmap%2.2d.dat", slot);
        break;
    case SAVE_KIND_CAMPAIGN_BATTLE:
    case SAVE_KIND_CAMPAIGN_MAP:
        std::snprintf(out, n, "campaigns/C%.3ds%.3d.dat", slot, second);
        break;
    case SAVE_KIND_PBEM:
        std::snprintf(out, n, "PBEM Games/QvEml%.3d.dat", slot);
        break;
    case SAVE_KIND_TOURNAMENT:
        std::snprintf(out, n, "Tournaments/QvTScn%3.3d.dat", slot);
        break;
    default:
        break;
    }
}

bool IsBlockIdInList(int32_t id, const int32_t* list) {
    // 0 marks a free entry, so it is never reported as present.
    if (id == 0 || !list) return false;
    for (int i = 0; i < SAVE_BLOCK_ROWS; ++i)
        if (list[i] == id) return true;
    return false;
}

bool AddSaveBlockId(int32_t id, int32_t* list) {
    // An id already listed counts as success and is not entered twice. False is left for a null
    // list, id 0 or a list with no free entry.
    if (IsBlockIdInList(id, list)) return true;
    if (!list || id == 0) return false;
    for (int i = 0; i < SAVE_BLOCK_ROWS; ++i)
        if (list[i] == 0) {
            list[i] = id;
            return true;
        }
    return false;
}

int FindSaveBlock(int32_t id) {
    if (id <= 0) return -1;
    for (int i = 0; i < SAVE_BLOCK_ROWS; ++i)
        if (gSaveBlockTable[i].id == id) return i;
    return -1;
}

// The size field doubles as a mode: positive is a byte count, -1 multiplies elementSize by a
// 32-bit count read now, and 0 does so with a 16-bit count. An elementSize of 12 and a count of 10
// give 120. Anything else, such as the recorder's -2, gives 0, and the writer skips the block.
int32_t SaveBlockRowSize(const SaveBlockEntryRec& row) {
    if (row.size > 0) return row.size;
    if (row.size == -1) return row.count32 ? row.elementSize * *row.count32 : 0;
    if (row.size == 0) return row.count16 ? row.elementSize * *row.count16 : 0;
    return 0;
}

void ReleaseRleScratch() {
    gRleScratch = static_cast<uint8_t*>(GameHeapFree(gRleScratch));
}

// One scratch buffer serves every block of a save; it is given back when the save ends.
const uint8_t* PackRle(int32_t* size, uint8_t* packedFlag, const void* data) {
    const int32_t n = *size;
    *packedFlag = 0;
    if (!gRleScratch) gRleScratch = static_cast<uint8_t*>(GameHeapAlloc(RLE_SCRATCH_BYTES));
    // Without a scratch buffer the block is stored raw, so a shortage of memory makes the file
    // larger but does not fail the save.
    if (!gRleScratch || n <= 0) return static_cast<const uint8_t*>(data);
    const int32_t packed =
        PackRleInto(static_cast<const uint8_t*>(data), n, gRleScratch, RLE_SCRATCH_BYTES);
    // Packing must gain at least one byte: a 400-byte block that packs to 400 stays raw, one that
    // packs to 399 is stored packed.
    if (packed < 0 || packed >= n) return static_cast<const uint8_t*>(data);
    *size = packed;
    *packedFlag = 1;
    // The result lies in the shared scratch buffer and the next packed block overwrites it, so the
    // caller must copy it first.
    return gRleScratch;
}

int SaveHeaderSizeOf(const uint8_t* bytes, size_t n) {
    if (!bytes || n < (size_t)SAVE_HEADER_BYTES) return -1;
    uint8_t header[SAVE_HEADER_BYTES] = {};
    std::memcpy(header, SAVE_HEADER_TEXT, sizeof SAVE_HEADER_TEXT - 1);
    // The whole zero-padded header is compared first, because a current file would also match the
    // shorter prefix that identifies an old one.
    if (std::memcmp(bytes, header, SAVE_HEADER_BYTES) == 0) return SAVE_HEADER_BYTES;
    if (std::memcmp(bytes, header, SAVE_HEADER_PREFIX) == 0) return SAVE_OLD_HEADER_BYTES;
    return -1;
}

static int ReadHeaderOf(const char* name, uint8_t (&bytes)[SAVE_HEADER_BYTES]) {
    FILE* f = paths::OpenGameFile(name, "rb");
    if (!f) return -1;
    const size_t got = std::fread(bytes, 1, SAVE_HEADER_BYTES, f);
    std::fclose(f);
    return SaveHeaderSizeOf(bytes, got);
}

int GetSaveHeaderSize(const char* name) {
    uint8_t bytes[SAVE_HEADER_BYTES];
    return name ? ReadHeaderOf(name, bytes) : -1;
}

bool IsSaveFileScrambled(const char* name) {
    uint8_t bytes[SAVE_HEADER_BYTES];
    // True for everything but a readable, current header: a null name, a file that cannot be
    // opened and an old header count as well.
    return !name || ReadHeaderOf(name, bytes) != SAVE_HEADER_BYTES;
}

void AttachRecorderBlocks() {
    for (int ch = 0; ch < 2; ++ch) {
        RecChannelRec& c = gRecChannel[ch];
        // Without a buffer there is nothing to replay, so the position stored in block 48 must not
        // claim recorded bytes.
        if (!gRecChannelBuffer[ch]) c.writePos = 0;
        SaveBlockEntryRec* row = nullptr;
        const int at = FindSaveBlock(SAVE_BLOCK_REC_BUFFER_0 + ch);
        if (at >= 0) row = &gSaveBlockTable[at];
        if (!row) continue;
        // Detached first, so a pointer and size from an earlier save cannot linger when the
        // channel has since been closed or freed.
        row->size = -2;
        row->data = nullptr;
        const int32_t used = c.writePos;
        if (used > 0 && c.open && gRecChannelBuffer[ch]) {
            row->data = gRecChannelBuffer[ch];
            row->size = used < REC_CHANNEL_BYTES ? used : REC_CHANNEL_BYTES;
        }
    }
}

void ResetRecorderChannels() {
    if (!gRecorderEnabled) return;
    for (int ch = 0; ch < REC_CHANNEL_COUNT; ++ch) {
        FreeRecorderChannel(ch);
        gRecChannelBuffer[ch] = nullptr;
    }
}

void ApplyOldAllowance(int32_t id) {
    if (id == 13) {
        // A non-zero value from the old two-byte block replaces the current one; zero leaves it
        // alone. The old variable is then cleared, so the next save stores 0 there and cannot
        // override the newer value when loaded.
        if (OldgAllowed != 0) gAllowed = OldgAllowed;
        OldgAllowed = 0;
    } else if (id == 14) {
        if (OldgSpent != 0) gSpent = OldgSpent;
        OldgSpent = 0;
    }
}

// The refusal of a save during a PBEM or tournament game: said on the side bar until a key or a
// click.
static void ShowSaveRefused(const char* text) {
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_FRAME);
    gTextBackColour = -1;
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    PrintStringAt(16, 8, text);
    RestoreTextState(saved, TEXT_STATE_PANE);
    PresentScreen();
    WaitForKeyOrClick();
    // Forgets the key that dismissed the message, so it is not taken as a command afterwards.
    gLastKey = 0;
}

static bool BothSidesHuman() {
    return gComputerSide[0] == 0 && gComputerSide[1] == 0;
}

static void Append(std::vector<uint8_t>& image, const void* bytes, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(bytes);
    image.insert(image.end(), b, b + n);
}

int WriteSaveFile(int kind, int slot, int second, const int32_t* list) {
    gSaveFault[0] = 0;
    if (IsPbemGameInProgress()) {
        if (kind == SAVE_KIND_TOURNAMENT && SideHasPassword(0)) {
            ShowSaveRefused("File save failed!.  Press any key to continue ...");
            return 0;
        }
        if (kind != SAVE_KIND_PBEM && kind != SAVE_KIND_TOURNAMENT) {
            ShowSaveRefused(
                "Email Games may only be saved in first 5 slots.  Press any key to continue "
                "playing...");
            return 0;
        }
    }
    if (slot < 0) return 0;

    char name[SAVE_FILE_NAME_SIZE] = "";
    MakeSaveFileName(name, kind, slot, second);
    // Has to run before the block loop, which takes the recorder rows' pointers and sizes from the
    // table.
    AttachRecorderBlocks();
    StageHighExperienceAccounts();
    const bool pbemScrambled = BothSidesHuman() && SideHasPassword(0);
    if (pbemScrambled && (kind == SAVE_KIND_PBEM || kind == SAVE_KIND_GAME)) {
        MakeSaveFileName(name, SAVE_KIND_PBEM, slot, second);
        // Set before the blocks are gathered, since gScenario is itself block 37 and carries the
        // flag into the file.
        gScenario.savedAsPbem = 1;
    } else {
        gScenario.savedAsPbem = 0;
    }

    int32_t blocks[SAVE_BLOCK_ROWS];
    // Copies all SAVE_BLOCK_ROWS entries, so a caller's list must be a full array of that length
    // with zeros in its unused entries.
    std::memcpy(blocks, list ? list : gFullSaveBlockList, sizeof blocks);

    // The file is put together in memory kept from one save to the next, so a save touches no
    // fresh pages.
    static std::vector<uint8_t> image;
    image.clear();
    image.reserve(1 << 20);
    uint8_t header[SAVE_HEADER_BYTES] = {};
    std::memcpy(header, SAVE_HEADER_TEXT, sizeof SAVE_HEADER_TEXT - 1);
    Append(image, header, sizeof header);
    for (int32_t id : blocks) {
        const int at = FindSaveBlock(id);
        if (at < 0) continue;
        const SaveBlockEntryRec& row = gSaveBlockTable[at];
        int32_t size = SaveBlockRowSize(row);
        // Leaves out blocks with nothing to store, such as a detached recorder buffer; the file
        // then has no header for them either.
        if (size <= 0 || !row.data) continue;
        SaveBlockHeaderRec head{id, size, 0};
        // PackRle changes head.size to the stored length and sets the flag, so the header can only
        // be appended after this call.
        const uint8_t* stored = PackRle(&head.size, &head.packed, row.data);
        Append(image, &head, sizeof head);
        Append(image, stored, (size_t)head.size);
    }
    ReleaseRleScratch();

    // Scrambled last and in place, over the whole image with its header, which is why the header
    // test can tell such a file from a plain one.
    if (kind == SAVE_KIND_PBEM && pbemScrambled)
        ScramblePbemBytes(image.data(), image.size(), slot);
    if (kind == SAVE_KIND_TOURNAMENT) ScramblePbemBytes(image.data(), image.size(), slot);

    if (!paths::WriteFileAtomic(name, image.data(), image.size())) {
        std::snprintf(gSaveFault, sizeof gSaveFault, "%s: %s", name, paths::LastWriteFault());
        return 0;
    }
    return 1;
}
