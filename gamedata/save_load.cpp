// ReadSaveFile: a file is read whole, its blocks unpacked into a staged copy and checked
// (save_check.cpp); only a file that passes replaces the tables, and then the fix-ups of its kind
// run. A refused file leaves the game as it was and gSaveFault names the file and the fault.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/side_styles.h"
#include "gamedata/battle_statics.h"
#include "gamedata/game_state.h"
#include "gamedata/high_experience_block.h"
#include "gamedata/pbem_ledger.h"
#include "gamedata/pbem_scramble.h"
#include "gamedata/pbem_seal.h"
#include "gamedata/preferences.h"
#include "gamedata/rle_pack.h"
#include "gamedata/save_check.h"
#include "gamedata/save_container.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/paths/paths.h"
#include "screens/op_fire_filter.h"
#include "shell/game_heap.h"
#include "shell/recorder.h"

namespace {

// The preference words a saved game brings along when both sides are human; the others stay
// the player's own.
constexpr int kPrefsFromFile[] = {
    PREF_BREAK,       PREF_AMMO,        PREF_COMMAND,     PREF_MORALE,     PREF_SPOTTER,
    PREF_MOVE_SHOOT,  PREF_MINES,       PREF_COUNTRY_EXP, PREF_SPOT0,      PREF_SPOT1,
    PREF_HIT0,        PREF_HIT1,        PREF_ROUT0,       PREF_ROUT1,      PREF_TROOP_QUAL0,
    PREF_TROOP_QUAL1, PREF_TANK_TOUGH0, PREF_TANK_TOUGH1, PREF_INF_TOUGH0, PREF_INF_TOUGH1,
    PREF_ARTY_EFFECT, PREF_MAP_WIDTH,   PREF_HIDDEN_FIRE, PREF_AIR0,       PREF_AIR1,
    PREF_MAP_HEIGHT,  PREF_POINT0,      PREF_POINT1};
static_assert(sizeof kPrefsFromFile / sizeof kPrefsFromFile[0] == 28);

// The file's bytes and its staged blocks' bytes, kept from one load to the next: a load reuses
// the memory the last one used instead of asking for megabytes afresh and touching every page.
struct LoadBuffersRec {
    std::vector<uint8_t> image;
    std::vector<uint8_t> blockBytes[SAVE_MAX_BLOCK_ID + 1];
};
LoadBuffersRec gKeptLoadBuffers;

struct LoadRec {
    const char* name;
    std::vector<uint8_t>& image = gKeptLoadBuffers.image;
    std::vector<uint8_t> (&blockBytes)[SAVE_MAX_BLOCK_ID + 1] = gKeptLoadBuffers.blockBytes;
    int order[SAVE_BLOCK_ROWS]; // ids in the order the file first gives them
    int orderCount = 0;
    StagedGameRec staged{};
    bool stagedId[SAVE_MAX_BLOCK_ID + 1] = {}; // an empty vector's data() may be null: no mark
    uint8_t* recorderBuffer[2] = {nullptr, nullptr};
    int lentBy[2] = {-1, -1}; // the current channel whose buffer was taken over, -1 none
};

bool Refuse(const LoadRec& load, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool Refuse(const LoadRec& load, const char* format, ...) {
    char text[SAVE_FAULT_SIZE / 2];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::snprintf(gSaveFault, sizeof gSaveFault, "%s: %s", load.name, text);
    return false;
}

// The fault of a scrambled file whose blocks do not read: what was met, after the likely cause.
void RefuseAsOtherSlot(const LoadRec& load, int slot) {
    const size_t n = std::strlen(load.name);
    std::string met = gSaveFault;
    if (met.compare(0, n + 2, std::string(load.name) + ": ") == 0) met.erase(0, n + 2);
    Refuse(load, "damaged, or saved in another slot than %d (%s)", slot, met.c_str());
}

std::string BlockName(const SaveBlockEntryRec& row) {
    const char* end = static_cast<const char*>(std::memchr(row.name, '\n', sizeof row.name));
    return std::string(row.name, end ? (size_t)(end - row.name) : strnlen(row.name, 32));
}

bool IsRecorderBlock(int32_t id) {
    return id == SAVE_BLOCK_REC_BUFFER_0 || id == SAVE_BLOCK_REC_BUFFER_1;
}

// The longest file the format allows: every known block once, at its largest.
int64_t MaxSaveFileBytes() {
    int64_t bytes = SAVE_HEADER_BYTES;
    for (const SaveBlockEntryRec& row : gSaveBlockTable) {
        if (row.id == 0) continue;
        bytes += SAVE_BLOCK_HEAD_BYTES;
        bytes += IsRecorderBlock(row.id) ? REC_CHANNEL_BYTES : SaveBlockRowSize(row);
    }
    return bytes;
}

bool ReadWholeFile(LoadRec& load) {
    int64_t size = 0;
    switch (paths::ReadWholeFile(load.name, &load.image, (size_t)MaxSaveFileBytes(), &size)) {
    case paths::READ_FILE_OK:
        return true;
    case paths::READ_FILE_CANNOT_OPEN:
        return Refuse(load, "the file cannot be opened");
    case paths::READ_FILE_TOO_LONG:
        return Refuse(load, "the file is longer than a saved game can be (%ld bytes)", (long)size);
    case paths::READ_FILE_FAILED:
        break;
    }
    return Refuse(load, "the file cannot be read");
}

// Unpacks or copies one block into its staged bytes.
bool StageBlock(LoadRec& load, const SaveBlockHeaderRec& head, const SaveBlockEntryRec& row,
                const uint8_t* stored) {
    const std::string name = BlockName(row);
    const bool recorder = IsRecorderBlock(head.id);
    const int32_t capacity = recorder ? REC_CHANNEL_BYTES : SaveBlockRowSize(row);
    if (capacity <= 0 || (!recorder && !row.data))
        return Refuse(load, "block %d (%s) has no table", head.id, name.c_str());
    std::vector<uint8_t>& bytes = load.blockBytes[head.id];
    if (head.packed == 0) {
        if (recorder ? head.size > capacity : head.size != capacity)
            return Refuse(load, "block %d (%s) holds %d bytes, its table %d", head.id, name.c_str(),
                          head.size, capacity);
        // The writer never writes a recorder block with nothing in it.
        if (recorder && head.size == 0)
            return Refuse(load, "block %d (%s) is empty", head.id, name.c_str());
        bytes.assign(stored, stored + head.size);
    } else {
        bytes.assign((size_t)capacity, 0);
        const RleUnpackRec r = UnpackRleWalk(stored, head.size, bytes.data(), capacity);
        if (r.cut || r.consumed != head.size)
            return Refuse(load, "block %d (%s) unpacks past its size", head.id, name.c_str());
        if (!recorder && r.produced != capacity)
            return Refuse(load, "block %d (%s) unpacks to %d bytes, its table %d", head.id,
                          name.c_str(), r.produced, capacity);
        if (recorder && r.produced == 0)
            return Refuse(load, "block %d (%s) is empty", head.id, name.c_str());
        bytes.resize((size_t)r.produced);
    }
    if (!load.stagedId[head.id]) load.order[load.orderCount++] = head.id;
    load.stagedId[head.id] = true;
    load.staged.bytes[head.id] = bytes.data();
    load.staged.size[head.id] = (int32_t)bytes.size();
    return true;
}

bool StageBlocks(LoadRec& load, size_t at, const int32_t* list) {
    const size_t end = load.image.size();
    for (int n = 0; n < SAVE_BLOCK_ROWS; ++n) {
        if (at == end) return true;
        if (end - at < (size_t)SAVE_BLOCK_HEAD_BYTES)
            return Refuse(load, "the head of block %d is cut short", n + 1);
        SaveBlockHeaderRec head;
        std::memcpy(&head, load.image.data() + at, sizeof head);
        at += sizeof head;
        const int row = FindSaveBlock(head.id);
        if (row < 0 || head.id > SAVE_MAX_BLOCK_ID)
            return Refuse(load, "block %d has the unknown id %d", n + 1, head.id);
        const std::string name = BlockName(gSaveBlockTable[row]);
        if (IsRecorderBlock(head.id) && !gRecorderEnabled)
            return Refuse(load, "block %d (%s) needs the battle recorder, which is off", head.id,
                          name.c_str());
        if (head.size < 0 || (size_t)head.size > end - at)
            return Refuse(load, "block %d (%s) runs past the end of the file", head.id,
                          name.c_str());
        if (head.packed > 1)
            return Refuse(load, "block %d (%s) has the packing flag %d", head.id, name.c_str(),
                          head.packed);
        if (IsBlockIdInList(head.id, list) &&
            !StageBlock(load, head, gSaveBlockTable[row], load.image.data() + at))
            return false;
        at += (size_t)head.size;
    }
    if (at != end) return Refuse(load, "the file goes on after %d blocks", SAVE_BLOCK_ROWS);
    return true;
}

// The list the writer of a kind saves with: a file of that kind holds each of its blocks of
// fixed size. The recorder's buffers are written only while a channel holds something.
const int32_t* WrittenBlockList(int kind) {
    switch (kind) {
    case SAVE_KIND_GAME:
        return gGameSaveBlockList;
    case SAVE_KIND_PBEM:
        return gPbemSaveBlockList;
    case SAVE_KIND_MAP:
        return gMapSaveBlockList;
    default:
        return gFullSaveBlockList;
    }
}

// Whether every file of the kind that holds its other blocks holds this one: a block of fixed
// size in the writer's list, or the buffer of a channel the file's channel block shows open and
// holding bytes. The accounts of slots 500 up came after files that players keep, which load
// without them.
bool IsAlwaysWritten(const LoadRec& load, int kind, int32_t id) {
    const int row = FindSaveBlock(id);
    if (row < 0 || id == HIGH_EXP_BLOCK_ID || !IsBlockIdInList(id, WrittenBlockList(kind)))
        return false;
    if (!IsRecorderBlock(id)) return SaveBlockRowSize(gSaveBlockTable[row]) > 0;
    if (!load.stagedId[SAVE_BLOCK_REC_CHANNELS]) return false;
    const auto* channels =
        reinterpret_cast<const RecChannelRec*>(load.blockBytes[SAVE_BLOCK_REC_CHANNELS].data());
    const RecChannelRec& channel = channels[id - SAVE_BLOCK_REC_BUFFER_0];
    return channel.open && channel.writePos > 0;
}

// A file of the current header that lacks a block its load needs and its writer always writes
// was cut short: it is refused, naming the first such block in the order of the load.
bool CheckNoBlockMissing(const LoadRec& load, int kind, const int32_t* list) {
    for (int i = 0; i < SAVE_BLOCK_ROWS; ++i) {
        const int32_t id = list[i];
        if (id <= 0 || id > SAVE_MAX_BLOCK_ID || load.stagedId[id] ||
            !IsAlwaysWritten(load, kind, id))
            continue;
        return Refuse(load, "the file is cut short: block %d (%s) is missing", id,
                      BlockName(gSaveBlockTable[FindSaveBlock(id)]).c_str());
    }
    return true;
}

// The recorder's buffers come from the game heap before anything is applied. When the heap is
// short, the buffer of a current channel (which the load frees anyway) is taken over instead; its
// bytes stay as they are until the load is applied, so a load refused here still leaves the
// channels as they were.
bool TakeRecorderBuffers(LoadRec& load) {
    bool lent[REC_CHANNEL_COUNT] = {};
    for (int ch = 0; ch < 2; ++ch) {
        if (!load.stagedId[SAVE_BLOCK_REC_BUFFER_0 + ch]) continue;
        uint8_t*& buffer = load.recorderBuffer[ch];
        buffer = static_cast<uint8_t*>(GameHeapAllocZeroed(1, REC_CHANNEL_BYTES));
        for (int k = 0; !buffer && k < REC_CHANNEL_COUNT; ++k) {
            if (lent[k] || !gRecChannel[k].open || !gRecChannelBuffer[k] ||
                GameHeapPayloadCapacity(gRecChannelBuffer[k]) < (size_t)REC_CHANNEL_BYTES)
                continue;
            lent[k] = true;
            load.lentBy[ch] = k;
            buffer = gRecChannelBuffer[k];
        }
        if (!buffer) {
            for (int c = 0; c < 2; ++c) {
                if (load.lentBy[c] < 0) GameHeapFree(load.recorderBuffer[c]);
                load.recorderBuffer[c] = nullptr;
                load.lentBy[c] = -1;
            }
            return Refuse(load, "the game heap has no room for recorder channel %d", ch);
        }
    }
    return true;
}

void ApplyStagedBlocks(LoadRec& load, int kind) {
    // A buffer taken over from a current channel leaves that channel before the channels go.
    for (int ch = 0; ch < 2; ++ch) {
        if (load.lentBy[ch] < 0) continue;
        gRecChannelBuffer[load.lentBy[ch]] = nullptr;
        gRecChannel[load.lentBy[ch]].open = 0;
    }
    ResetRecorderChannels();
    ResetAllOpFireFilters();
    if (kind == SAVE_KIND_PBEM || kind == SAVE_KIND_TOURNAMENT)
        std::memset(gPbemBlock, 0, sizeof gPbemBlock);
    for (int i = 0; i < load.orderCount; ++i) {
        const int id = load.order[i];
        SaveBlockEntryRec& row = gSaveBlockTable[FindSaveBlock(id)];
        const std::vector<uint8_t>& bytes = load.blockBytes[id];
        if (IsRecorderBlock(id)) {
            const int ch = id - SAVE_BLOCK_REC_BUFFER_0;
            // The channel's bytes, then zeros to its capacity: a new buffer came zeroed, one
            // taken over from a current channel is cleared.
            std::memcpy(load.recorderBuffer[ch], bytes.data(), bytes.size());
            if (load.lentBy[ch] >= 0)
                std::memset(load.recorderBuffer[ch] + bytes.size(), 0,
                            REC_CHANNEL_BYTES - bytes.size());
            row.data = load.recorderBuffer[ch];
            continue;
        }
        std::memcpy(row.data, bytes.data(), bytes.size());
        if (id == 13 || id == 14) ApplyOldAllowance(id);
    }
    // Addresses in a file mean nothing; a channel is open exactly when it owns a buffer.
    for (int ch = 0; ch < REC_CHANNEL_COUNT; ++ch) {
        gRecChannel[ch].bufferAddress = 0;
        gRecChannelBuffer[ch] = ch < 2 ? load.recorderBuffer[ch] : nullptr;
        gRecChannel[ch].open = gRecChannelBuffer[ch] ? 1 : 0;
    }
}

void ApplyFixUps(int kind, int slot, const int16_t (&keptPref)[PREF_COUNT]) {
    // A loaded battle starts from none of the working values of the battle played before it.
    if (kind != SAVE_KIND_MAP) ResetBattleStatics();
    switch (kind) {
    case SAVE_KIND_GAME:
    case SAVE_KIND_PBEM:
        if (gEmail.computerSide[0] || gEmail.computerSide[1]) {
            std::memcpy(gPref, keptPref, sizeof gPref);
        } else {
            int16_t fromFile[PREF_COUNT];
            std::memcpy(fromFile, gPref, sizeof fromFile);
            std::memcpy(gPref, keptPref, sizeof gPref);
            for (int w : kPrefsFromFile) gPref[w] = fromFile[w];
        }
        RebuildTypeCaches(0);
        break;
    case SAVE_KIND_SCENARIO:
        std::memcpy(gPref, keptPref, sizeof gPref);
        RebuildTypeCaches(0);
        RebuildFormations();
        std::memset(gFormCon, CONTROL_HUMAN, sizeof gFormCon);
        gScenario.turn = 0;
        break;
    case SAVE_KIND_MAP:
        for (int i = 0; i < MAX_UNITS; ++i)
            if (!gUnit[i].inUse) gLoc[i].x = gLoc[i].y = -1;
        break;
    case SAVE_KIND_CAMPAIGN_BATTLE:
        std::memcpy(gPref, keptPref, sizeof gPref);
        RebuildTypeCaches(0);
        DeriveSideStyles();
        std::memset(gFormCon, CONTROL_HUMAN, sizeof gFormCon);
        break;
    default:
        break;
    }
    if (kind == SAVE_KIND_PBEM && IsPbemGameInProgress()) RestorePbemCounters(slot);
}

} // namespace

int ReadSaveFile(int kind, int slot, int second, const int32_t* list) {
    gSaveFault[0] = 0;
    char name[SAVE_FILE_NAME_SIZE] = "";
    MakeSaveFileName(name, kind, slot, second);
    LoadRec load;
    load.name = name;
    if (slot < 0) return Refuse(load, "there is no slot %d", slot);
    int16_t keptPref[PREF_COUNT];
    std::memcpy(keptPref, gPref, sizeof keptPref);
    const int32_t* blocks = list ? list : gFullSaveBlockList;

    if (!ReadWholeFile(load)) return 0;
    // A PBEM or tournament file is unscrambled here, in memory: its plain form never reaches the
    // disk. Its seal is checked before anything of it is staged.
    const bool sealedKind = kind == SAVE_KIND_PBEM || kind == SAVE_KIND_TOURNAMENT;
    const bool scrambled =
        sealedKind && SaveHeaderSizeOf(load.image.data(), load.image.size()) != SAVE_HEADER_BYTES;
    if (scrambled) ScramblePbemBytes(load.image.data(), load.image.size(), slot);
    const int headerSize = SaveHeaderSizeOf(load.image.data(), load.image.size());
    if (headerSize < 0) return Refuse(load, "this is not a saved game file");
    PbemSealRec seal = {};
    const PbemSealState sealState =
        sealedKind ? FindPbemSeal(load.image, &seal) : PbemSealState::Intact;
    if (sealState == PbemSealState::Changed)
        return Refuse(load, "the file was changed or damaged after it was saved");

    if (!StageBlocks(load, (size_t)headerSize, blocks)) {
        // Unscrambled with another slot's key, a file keeps its header and loses its blocks.
        if (scrambled) RefuseAsOtherSlot(load, slot);
        return 0;
    }
    // A file of the older header keeps the reading it always had: it may end after any block.
    if (headerSize == SAVE_HEADER_BYTES && !CheckNoBlockMissing(load, kind, blocks)) return 0;
    // The seal is in no writer's list, so an unsealed file holding every block gets here.
    if (sealState == PbemSealState::Missing)
        return Refuse(load,
                      "made by an older build (or cut short): its passwords cannot be checked");
    char fault[SAVE_FAULT_SIZE / 2];
    if (!CheckStagedGame(load.staged, kind, fault, sizeof fault)) return Refuse(load, "%s", fault);
    if (sealedKind && !CheckStagedPbemFile(load.staged, seal, fault, sizeof fault))
        return Refuse(load, "%s", fault);
    if (!TakeRecorderBuffers(load)) return 0;

    // Accounts of slots 500 up that the file does not hold read as zeros.
    const bool highAccounts = IsBlockIdInList(HIGH_EXP_BLOCK_ID, blocks);
    if (highAccounts) std::memset(gHighExpBlock, 0, sizeof gHighExpBlock);
    // A map brings its own objects but never moves the units': loaded over a bought force (the
    // map editor's saves hold the objects), the units stay where they stand.
    static MapObjectRec keptUnitObjects[MAX_UNITS];
    if (kind == SAVE_KIND_MAP) std::memcpy(keptUnitObjects, gLoc, sizeof keptUnitObjects);
    ApplyStagedBlocks(load, kind);
    if (kind == SAVE_KIND_MAP) std::memcpy(gLoc, keptUnitObjects, sizeof keptUnitObjects);
    if (sealedKind) ApplyPbemSeal(seal);
    if (highAccounts) ApplyHighExperienceAccounts();
    if (load.staged.bytes[37]) NormaliseHomeEdges();
    // The fix-ups place flags and markers: no part of the turns the loaded channels hold.
    const uint8_t wasPlaying = gRecPlaying;
    gRecPlaying = 1;
    ApplyFixUps(kind, slot, keptPref);
    gRecPlaying = wasPlaying;
    return 1;
}
