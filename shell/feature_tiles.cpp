// Tile ids of linear-feature pieces (see feature_tiles.h). A channel piece code c is frame c - 133,
// or c - 146 when that would pass 13, of the tile file its row of the ground type table names.
#include "shell/feature_tiles.h"

#include "gamedata/game_state.h"
#include "maps/ground_types.h"
#include "shell/palette_indices.h"
#include "shell/text_output.h"

static constexpr uint8_t SEASON_DESERT = 0;
static constexpr uint8_t SEASON_WINTER = 2;
static constexpr uint8_t CLIMATE_JUNGLE = 3;

static int16_t ChannelFrame(int16_t code) {
    const int32_t frame = code - 133;
    return static_cast<int16_t>(frame > 13 ? code - 146 : frame);
}

static int16_t TileOfRow(int16_t groundType, int32_t frame) {
    return static_cast<int16_t>(gGroundTypes[groundType].tileFile * TILES_PER_FILE + frame);
}

int16_t TerrainIconId(int16_t code) {
    const bool frozen = gSeason == SEASON_WINTER && gClimate != CLIMATE_JUNGLE && gBeach == 0 &&
                        gWideRiver == 0 && gScenario.month < 3;
    return TileOfRow(frozen ? GROUND_FROZEN_STREAM_TILES : GROUND_STREAM_TILES, ChannelFrame(code));
}

int16_t MapObjectIconId(int16_t code) {
    return TileOfRow(GROUND_ROAD_TILES, code - 936);
}

int16_t VehicleIconId(int16_t code) {
    return TileOfRow(gSeason == SEASON_WINTER ? GROUND_WINTER_HEDGEROW : GROUND_SUMMER_HEDGEROW,
                     ChannelFrame(code));
}

int16_t InfantryIconId(int16_t code) {
    int16_t row = GROUND_WINTER_TRENCH;
    if (gSeason == SEASON_DESERT) {
        row = GROUND_DESERT_TRENCH;
    } else if (gSeason != SEASON_WINTER) {
        row = GROUND_SUMMER_TRENCH;
    }
    gColourTables[0][FONT_PIXEL_INK] = gSeason == SEASON_WINTER ? PALETTE_ALERT : PALETTE_TEXT;
    return TileOfRow(row, ChannelFrame(code));
}
