// Which table each block id of a save file holds: id, the table's bytes, the block's size and the
// table's name. The save container builds its block table from these rows; the recorder's three
// blocks (48 to 50) have no fixed table here and are attached by the container before each save.
#pragma once

#include <cstdint>

#include "gamedata/game_state.h"
#include "gamedata/high_experience_block.h"

struct GameStateBlockRec {
    int32_t id;
    void* data;   // null: supplied at run time (the recorder's channels)
    int32_t size; // bytes; -2 = nothing to store until attached
    const char* name;
};

namespace save_block_detail {
// A block covers its whole table, except the experience accounts, whose blocks hold slots 0..499.
template <class T>
consteval GameStateBlockRec Block(int32_t id, T& table, int32_t size, const char* name,
                                  bool wholeTable = true) {
    if (sizeof(T) < static_cast<unsigned>(size)) throw "block larger than its table";
    if (wholeTable && sizeof(T) != static_cast<unsigned>(size)) throw "block size differs";
    return {id, &table, size, name};
}
} // namespace save_block_detail

constexpr int GAME_STATE_BLOCK_COUNT = 59;

inline constexpr GameStateBlockRec gGameStateBlocks[GAME_STATE_BLOCK_COUNT] = {
    save_block_detail::Block(1, gUnit, 261000, "gUnit"),
    save_block_detail::Block(2, gTerrain, 64000, "gTerrain"),
    save_block_detail::Block(3, gRiver, 64000, "gRiver"),
    save_block_detail::Block(4, gRoad, 64000, "gRoad"),
    save_block_detail::Block(5, gPaved, 64000, "gPaved"),
    save_block_detail::Block(6, gField, 64000, "gField"),
    save_block_detail::Block(7, gSmoke, 64000, "gSmoke"),
    save_block_detail::Block(8, gBlock, 480000, "gBlock"),
    save_block_detail::Block(9, gMine, 32000, "gMine"),
    save_block_detail::Block(10, gMineBuy2, 4, "gMineBuy2"),
    save_block_detail::Block(11, gLosList, 1000000, "gLosList"),
    save_block_detail::Block(12, gMineBuy, 2, "gMineBuy"),
    save_block_detail::Block(13, OldgAllowed, 2, "OldgAllowed"),
    save_block_detail::Block(14, OldgSpent, 2, "OldgSpent"),
    save_block_detail::Block(15, gCamp, 2, "gCamp"),
    save_block_detail::Block(16, gMapFlags[MAPFLAG_BEACH], 1, "gBeach"),
    save_block_detail::Block(17, gLoc, 608000, "gLoc"),
    save_block_detail::Block(18, gWay, 200000, "gWay"),
    save_block_detail::Block(19, gFormCon, 400, "gFormCon"),
    save_block_detail::Block(20, gMapFlags[MAPFLAG_WIDE_RIVER], 1, "gWideRiver"),
    save_block_detail::Block(21, gCampNum, 1, "gCampNum"),
    save_block_detail::Block(22, gMech, 2, "gMech"),
    save_block_detail::Block(23, gNameUsed, 9900, "gNameUsed"),
    save_block_detail::Block(24, gLeadExp, 4000, "gLeadExp", false),
    save_block_detail::Block(25, gUnitExp, 1000, "gUnitExp", false),
    save_block_detail::Block(26, gMoney, 4, "gMoney"),
    save_block_detail::Block(27, gSpecialBattle, 2, "gSpecialBattle"),
    save_block_detail::Block(28, gEdge, 416000, "gEdge"),
    save_block_detail::Block(29, gTerId, 64000, "gTerId"),
    save_block_detail::Block(30, gMapName, 100, "gMapName"),
    save_block_detail::Block(31, gScenName, 100, "gScenName"),
    save_block_detail::Block(32, gScenNotes, 2, "gScenNotes"),
    save_block_detail::Block(33, gSetupBytes.email, 27, "gEmail"),
    save_block_detail::Block(34, gLeader, 40000, "gLeader"),
    save_block_detail::Block(35, gForm, 24000, "gForm"),
    save_block_detail::Block(36, gHQ, 780, "gHQ"),
    save_block_detail::Block(37, gScenario, 594, "gScenario"),
    save_block_detail::Block(38, gMaxX, 4, "gMaxX"),
    save_block_detail::Block(39, gMaxY, 4, "gMaxY"),
    save_block_detail::Block(40, gPri, 120, "gPri"),
    save_block_detail::Block(41, gPref, 200, "gPref"),
    save_block_detail::Block(42, gSetupBytes.compDeploy, 2, "gCompDeploy"),
    save_block_detail::Block(43, gSetupBytes.compBuy, 2, "gCompBuy"),
    {48, nullptr, 72, "gRecChannel"},
    {49, nullptr, -2, "gRecChannelBuffer[0]"}, // "NULL" in older tables
    {50, nullptr, -2, "gRecChannelBuffer[1]"}, // "NULL-2"
    save_block_detail::Block(51, gAirControl, 2, "gAirControl"),
    save_block_detail::Block(52, gDragon, 32000, "gDragon"),
    save_block_detail::Block(53, gUsrCampNum, 2, "gUsrCampNum"),
    save_block_detail::Block(54, gMapText, 6400, "gMapText"),
    save_block_detail::Block(55, gPbemBlock, 552, "PBEM BLOCK"),
    save_block_detail::Block(56, gWire, 32000, "gWire"),
    save_block_detail::Block(57, gMineDetect, 32000, "gMineDetect"),
    save_block_detail::Block(58, gPBEMMode, 4, "gPBEMMode"),
    save_block_detail::Block(59, gExtraBlock, 986002, "gExtraBlock"),
    save_block_detail::Block(60, gMoney2, 8, "gMoney2"),
    save_block_detail::Block(61, gSpent, 4, "gSpent"),
    save_block_detail::Block(62, gAllowed, 4, "gAllowed"),
    save_block_detail::Block(63, gHighExpBlock, 5000, "gHighExp"),
};

// The row of a block id, null for an id no table is saved under.
constexpr const GameStateBlockRec* FindGameStateBlock(int32_t id) {
    for (const GameStateBlockRec& row : gGameStateBlocks)
        if (row.id == id && id > 0) return &row;
    return nullptr;
}
