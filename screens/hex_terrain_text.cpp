// The terrain description of a hex (see hex_terrain_text.h): features, then the one ground text of
// the first matching row, then works and obstacles, then the victory value.
#include "screens/hex_terrain_text.h"

#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

static constexpr int kWinter = 2, kJungle = 3;
static constexpr uint16_t kBuildingTileFirst = 6250, kBuildingTileLast = 6499;

// 1 for the first 30 frames of the building tiles of the paved layer (the "A." buildings), 2 for
// the rest, 0 when the paved tile is no building.
static int BuildingTileClass(int16_t x, int16_t y) {
    const uint16_t tile = gPaved[HexIndex(x, y)];
    if (tile < kBuildingTileFirst || tile > kBuildingTileLast) return 0;
    return tile - kBuildingTileFirst < 30 ? 1 : 2;
}

static bool Within(int g, int lo, int hi) {
    return g >= lo && g <= hi;
}

static const char* FieldText(int g) {
    if (Within(g, 230, 245)) return "Rice Paddies ";
    if (g == 55 || Within(g, 184, 198)) return "Wheat Field ";
    if (g == 31 || Within(g, 199, 213)) return "Light snow ";
    if (Within(g, 301, 316)) return "Tilled Field ";
    if (Within(g, 317, 332)) return "Snow-covered  ";
    if (Within(g, 415, 430)) return "Crop Stubble  ";
    return "Field  ";
}

// The ground text: the first row that matches; nullptr prints nothing (dry water).
static const char* GroundText(uint32_t f, int g, int h) {
    const bool wood = f & HEX_WOOD_BRIDGE, stone = f & HEX_STONE_BRIDGE;
    if (f & (HEX_TRAMLINE | HEX_RAILWAY)) {
        if (wood) return "W. Rail Bridge ";
        if (stone) return "S. Rail Bridge ";
        return (f & HEX_TRAMLINE) ? "Tramlines " : "Railway ";
    }
    if (wood) return "Wood Bridge  ";
    if (stone) return "Stone Bridge  ";
    if (f & HEX_ROAD) return "Secondary Road  ";
    if (f & HEX_PAVED_ROAD) return "Paved Road  ";
    if (f & HEX_IMPASSABLE) return "Impassable ";
    if (f & HEX_FIELD) return FieldText(g);
    if (f & HEX_WATER) return h == -1 ? "Shallow Water " : h < -1 ? "Deep Water " : nullptr;
    if (f & HEX_STREAM) {
        if (h == -1) return "Ford ";
        const bool frozen = gSeason == kWinter && gClimate != kJungle &&
                            (gScenario.month == 1 || gScenario.month == 2);
        return frozen ? "Frozen Stream" : "Stream  ";
    }
    if (f & HEX_SWAMP) return "Swamp  ";
    if (f & HEX_MUD) return "Mud ";
    if (f & HEX_SNOWDRIFT) return "Snowdrifts ";
    if (f & HEX_SOFT_SAND) return "Soft Sand ";
    if (f & HEX_ROUGH) return "Rough  ";
    if (f & HEX_HEDGEROW) return "Hedgerow ";
    if (f & HEX_VOLCANIC_SAND) return "Volcanic Sand ";
    if (f & HEX_CLEAR) return "Clear ";
    if (f & HEX_GRASS) return "Grass ";
    if (f & HEX_TALL_GRASS) return gClimate < kJungle ? "Tall grass " : "Jungle grass ";
    if (Within(g, 450, 465)) return "Earth  ";
    if (Within(g, 484, 515)) return "Grass  ";
    if (Within(g, 466, 481)) return "Sand  ";
    if (Within(g, 518, 533)) return "Leaves  ";
    if (g == 482) return "Brick  ";
    if (g == 483) return "Cobblestones  ";
    if (Within(g, 534, 549)) return "Earth  ";
    if (f & HEX_PAVED) {
        if (f & HEX_ROAD) return "CityS.Road ";
        if (f & HEX_PAVED_ROAD) return "CityP.Road ";
        return "Paved Clear ";
    }
    if (g == 431) return "Thick Ice  ";
    return "Clear  ";
}

// The words go on the line after the hex's height, which ends at its pane's right edge: a word
// that would run past it is left out, and so is everything after it, rather than cut.
static bool gTerrainLineFull = false;

static void Word(const char* format, ...) __attribute__((format(printf, 1, 2)));
static void Word(const char* format, ...) {
    if (gTerrainLineFull) return;
    char word[64];
    va_list args;
    va_start(args, format);
    std::vsnprintf(word, sizeof word, format, args);
    va_end(args);
    char inked[64];
    std::snprintf(inked, sizeof inked, "%s", word);
    for (size_t n = std::strlen(inked); n > 0 && inked[n - 1] == ' '; --n) inked[n - 1] = 0;
    const VfxPane pane = gCurrentTextPane >= 0 && gCurrentTextPane < PANE_SLOT_COUNT
                             ? gPanes[gCurrentTextPane]
                             : nullptr;
    if (pane && gTextCursorX + TextPixelWidth(inked) >= pane->right - pane->left + 1) {
        gTerrainLineFull = true;
        return;
    }
    PrintTextAtCursor("%s", word);
}

void DescribeHexTerrain(int16_t x, int16_t y) {
    if (!HexOnMap(x, y)) return;
    gTerrainLineFull = false;
    const HexRec& hex = *HexAt(x, y);
    const uint32_t f = hex.flags;
    const int index = HexIndex(x, y);
    if (f & HEX_TREES) Word("Trees  ");
    if (f & HEX_STONE_BUILDING)
        Word(BuildingTileClass(x, y) == 1 ? "A.Building " : "S. Building  ");
    if (f & HEX_WOOD_BUILDING) Word("W.Building  ");
    if (const char* ground = GroundText(f, gTerId[index], hex.height)) Word("%s", ground);
    if (f & HEX_TRENCH) Word("Trench ");
    if (gWire[index] == 1) Word("Barbed Wire ");
    if (gDragon[index] == 1) Word("Dragons Teeth ");
    if (gMineDetect[index] == 1) Word("Mines ");
    if (f & HEX_HOLE) Word("Hole  ");
    if (f & HEX_SLOPE) Word("Slope  ");
    int value = 0;
    bool victory = false;
    for (int v = 0; v < 21; ++v)
        if (gScenario.vhX[v] == x && gScenario.vhY[v] == y) {
            victory = true;
            value += gScenario.vhValue[v];
        }
    if (victory) Word("Value %d", value);
}
