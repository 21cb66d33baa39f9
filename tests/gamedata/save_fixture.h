// Test helpers for the save container: a temporary game folder with a game heap large enough for
// the packer and two recorder channels, a game state that fills every saved table (runs and noise,
// every index in range), snapshots of the tables by block id, and hand-made files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "shell/game_heap.h"
#include "shell/recorder.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/temp_folder.h"

namespace save_fixture {

constexpr int32_t kChannelBytes[2] = {5000, 300};

inline bool IsRecorderBuffer(int id) {
    return id == SAVE_BLOCK_REC_BUFFER_0 || id == SAVE_BLOCK_REC_BUFFER_1;
}

inline void CloseChannels() {
    for (int ch = 0; ch < REC_CHANNEL_COUNT; ++ch) {
        gRecChannelBuffer[ch] = static_cast<uint8_t*>(GameHeapFree(gRecChannelBuffer[ch]));
        gRecChannel[ch] = {};
    }
    AttachRecorderBlocks(); // the save table's recorder rows let go of the buffers
}

// Every table back to zero (map objects off the map) and the channels closed.
inline void ClearGame() {
    ResetGameTables();
    CloseChannels();
}

// Half runs, half noise, different per table, so that packing has both to do.
inline void FillPattern(uint8_t* bytes, int32_t n, uint32_t seed) {
    uint32_t state = seed * 2654435761u + 1;
    for (int32_t i = 0; i < n; ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = (i / 64) % 2 ? static_cast<uint8_t>(state >> 16) : static_cast<uint8_t>(seed);
    }
}

inline void SetName(char* name, size_t n, const char* format, int i) {
    std::memset(name, 0, n);
    std::snprintf(name, n, format, i);
}

// A full game state that passes the load checks.
inline void PopulateGame(uint32_t seed) {
    for (const SaveBlockEntryRec& row : gSaveBlockTable) {
        if (row.id == 0 || row.id == SAVE_BLOCK_REC_CHANNELS || IsRecorderBuffer(row.id)) continue;
        FillPattern(static_cast<uint8_t*>(row.data), row.size, seed + (uint32_t)row.id);
    }
    gMaxX = 120;
    gMaxY = 150;
    OldgAllowed = OldgSpent = 0;
    // A battle the driver can resume, its sides on the two edges.
    gScenario.battlePhase = BATTLE_PHASE_TURN_P2;
    gScenario.homeEdge[0] = 1;
    gScenario.homeEdge[1] = 0;
    std::memset(&gEmail, 0, sizeof gEmail);
    for (int i = 0; i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        u.inUse = i % 3 == 0;
        u.side = (uint8_t)(i % 2);
        SetName(u.name, sizeof u.name, "Unit %d", i);
        u.status = (uint8_t)(i % 7);
        u.formation = (int16_t)(i % MAX_FORMATIONS);
        u.typeCache = (int16_t)(i % 300);
        for (int s = 0; s < 4; ++s) {
            u.weapon[s] = (int16_t)((i + s) % 500);
            u.secondWeapon[s] = -1;
        }
        u.leader = (int16_t)i;
        u.loadLink = u.carrier = u.crewLink = u.missionCaller = -1;
        u.aiUnit = (int16_t)((i + 1) % MAX_UNITS);
        u.aiBargeLink = 0;
        u.target = i % 5 ? -1 : TARGET_HEX;
    }
    gUnit[3].loadLink = 6; // a carrier with one passenger
    gUnit[6].carrier = 3;
    for (int i = 0; i < MAX_FORMATIONS; ++i) {
        FormationRec& f = gForm[i];
        f.inUse = i % 4 < 2;
        f.side = (int16_t)(i % 2);
        SetName(f.name, sizeof f.name, "Form %d", i);
        f.number = (int16_t)(i / 2);
        f.formTemplate = (int16_t)(i % 1000);
        f.hqUnit = f.leaderUnit = (int16_t)(i * 2);
        f.higherHq = -1;
    }
    for (int i = 0; i < MAX_LEADERS; ++i) {
        gLeader[i].active = i % 2;
        gLeader[i].unit = (int16_t)i;
        SetName(gLeader[i].name, sizeof gLeader[i].name, "Leader %d", i);
    }
    for (int i = 0; i < MAX_MAP_OBJECTS; ++i) {
        const bool onMap = i >= MAX_UNITS ? i % 2 == 0 : gUnit[i].inUse;
        gLoc[i].x = onMap ? (int16_t)(i % 120) : -1;
        gLoc[i].y = onMap ? (int16_t)(i % 150) : -1;
    }
    for (int i = 0; i < MAP_HEX_COUNT; ++i) {
        gBlock[i].label = (uint8_t)(i % MAP_TEXT_LABELS);
        gEdge[i].count = (uint8_t)(i % 7);
    }
    gMapName[sizeof gMapName - 1] = 0;
    gScenName[sizeof gScenName - 1] = 0;
    for (auto& label : gMapText) label[MAP_TEXT_LENGTH - 1] = 0;
    for (int ch = 0; ch < 2; ++ch) {
        gRecChannelBuffer[ch] = static_cast<uint8_t*>(GameHeapAllocZeroed(1, REC_CHANNEL_BYTES));
        FillPattern(gRecChannelBuffer[ch], kChannelBytes[ch], seed + 100 + (uint32_t)ch);
        gRecChannel[ch] = {REC_CHANNEL_BYTES, kChannelBytes[ch], 7, 0, 1, 1};
    }
}

using Snapshot = std::map<int, std::vector<uint8_t>>;

// The bytes of every table by block id; the recorder blocks hold their channels' used bytes.
inline Snapshot TakeSnapshot() {
    Snapshot s;
    for (const SaveBlockEntryRec& row : gSaveBlockTable) {
        if (row.id == 0 || IsRecorderBuffer(row.id)) continue;
        const uint8_t* b = static_cast<const uint8_t*>(row.data);
        s[row.id].assign(b, b + row.size);
    }
    for (int ch = 0; ch < 2; ++ch) {
        const uint8_t* b = gRecChannelBuffer[ch];
        const int32_t n = gRecChannel[ch].writePos;
        if (b && n > 0) s[SAVE_BLOCK_REC_BUFFER_0 + ch].assign(b, b + n);
    }
    return s;
}

// The ids whose bytes differ between two snapshots.
inline std::vector<int> DifferingBlocks(const Snapshot& a, const Snapshot& b) {
    std::vector<int> ids;
    for (int id = 1; id <= 62; ++id) {
        auto x = a.find(id), y = b.find(id);
        const bool inA = x != a.end(), inB = y != b.end();
        if (inA != inB || (inA && x->second != y->second)) ids.push_back(id);
    }
    return ids;
}

// A block for a hand-made file.
struct FileBlock {
    int32_t id;
    std::vector<uint8_t> stored;
    uint8_t packed = 0;
    int32_t sizeField = -1; // -1: the stored length
};

inline std::string HeaderBytes() {
    return std::string("QVRTS_SAVE_V100\0\0\0\0\0", 20);
}

inline std::string FileBytes(const std::vector<FileBlock>& blocks,
                             const std::string& header = HeaderBytes()) {
    std::string out = header;
    for (const FileBlock& b : blocks) {
        SaveBlockHeaderRec head{b.id, b.sizeField >= 0 ? b.sizeField : (int32_t)b.stored.size(),
                                b.packed};
        out.append(reinterpret_cast<const char*>(&head), sizeof head);
        out.append(b.stored.begin(), b.stored.end());
    }
    return out;
}

// A whole file of a block list: the given blocks first, then every other block of fixed size in
// the list from the live tables, so that only the given blocks can be what a load refuses.
inline std::string WholeFileBytes(std::vector<FileBlock> blocks, const int32_t* list) {
    for (int i = 0; i < SAVE_BLOCK_ROWS; ++i) {
        const int at = FindSaveBlock(list[i]);
        if (at < 0) continue;
        const SaveBlockEntryRec& row = gSaveBlockTable[at];
        bool given = false;
        for (const FileBlock& b : blocks) given = given || b.id == row.id;
        if (given || row.size <= 0 || !row.data) continue;
        const uint8_t* bytes = static_cast<const uint8_t*>(row.data);
        blocks.push_back({row.id, std::vector<uint8_t>(bytes, bytes + row.size)});
    }
    return FileBytes(blocks);
}

inline std::vector<uint8_t> Int32Bytes(int32_t v) {
    std::vector<uint8_t> b(4);
    std::memcpy(b.data(), &v, 4);
    return b;
}

class SaveFileTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        ReleaseGameHeap();
        ASSERT_TRUE(InitGameHeap(40'000'000));
        gRecorderEnabled = 1;
        for (int ch = 0; ch < REC_CHANNEL_COUNT; ++ch) {
            gRecChannelBuffer[ch] = nullptr;
            gRecChannel[ch] = {};
        }
        ResetGameTables();
    }
    void TearDown() override {
        CloseChannels();
        ReleaseGameHeap();
        ResetGameTables();
        gRecorderEnabled = 1;
        TempGameRoot::TearDown();
    }
};

} // namespace save_fixture
