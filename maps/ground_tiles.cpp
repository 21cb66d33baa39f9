// Ground tiles and family members (see ground_tiles.h), over the table of ground_types.cpp.
#include "maps/ground_tiles.h"

#include "gamedata/map_access.h"
#include "maps/ground_types.h"
#include "shell/random.h"

int16_t gGroundType = GROUND_SUMMER_BASE;

// Families whose raised levels 4..15 (split) or 1..15 (field) lie at a separate run of ids.
struct FamilyRunRec {
    int16_t family;
    int16_t raisedFirst; // id of the first member held in the separate run
};
static constexpr FamilyRunRec SPLIT_FAMILIES[] = {{1, 57},   {5, 69},   {12, 81},  {18, 93},
                                                  {22, 105}, {26, 117}, {32, 141}, {36, 129}};
static constexpr FamilyRunRec FIELD_FAMILIES[] = {{9, 169},   {55, 184},  {31, 199}, {230, 231},
                                                  {301, 302}, {317, 318}, {415, 416}};

uint16_t GroundTypeTile(int16_t groundType) {
    const GroundTypeRec& row = GroundTypeRow(groundType);
    const int32_t variant = RandomBelow(row.variantCount);
    return static_cast<uint16_t>(variant + row.tileFile * TILES_PER_FILE + GROUND_FRAME_FIRST);
}

void SetHexGround(int16_t x, int16_t y, int16_t groundType) {
    if (!HexOnMap(x, y)) return;
    SetHexPlane(gTerrain, x, y, GroundTypeTile(groundType));
    SetHexPlane(gTerId, x, y, groundType);
}

bool IsWetGroundType(int16_t groundType) {
    switch (groundType) {
    case GROUND_SWAMP:
    case GROUND_WINTER_SWAMP:
    case GROUND_JUNGLE_SWAMP:
    case GROUND_STREAM_TILES:
    case GROUND_FROZEN_STREAM_TILES:
    case GROUND_THICK_ICE:
    case GROUND_OPEN_WATER:
        return true;
    default:
        return false;
    }
}

int16_t GroundFamilyMember(int16_t family, int16_t level) {
    const int16_t L = level < 0 ? 0 : (level > 15 ? 15 : level);
    for (const FamilyRunRec& f : SPLIT_FAMILIES) {
        if (f.family == family)
            return static_cast<int16_t>(L < 4 ? family + L : f.raisedFirst + L - 4);
    }
    for (const FamilyRunRec& f : FIELD_FAMILIES) {
        if (f.family == family)
            return static_cast<int16_t>(L == 0 ? family : f.raisedFirst + L - 1);
    }
    // Contiguous families, and the flat ones as far as their levels go.
    const int32_t id = family + L;
    if (family >= 0 && id < GROUND_TYPE_COUNT && gGroundTypes[id].family == family &&
        gGroundTypes[id].level == L) {
        return static_cast<int16_t>(id);
    }
    return family;
}
