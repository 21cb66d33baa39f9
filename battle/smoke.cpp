// Smoke, dust and fire levels of the hexes: adding smoke with its picture, the end-of-turn drift
// with the wind and decay, and the scatter of wild shots (see map_effects.h).
#include "battle/map_effects.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/map_drawing.h"
#include "shell/random.h"

// Keeps each hex's smoke level and the picture drawn for it in step. AddSmokeToHex is the one
// place here that sets a picture, so drift and decay write a new level and then call it with
// amount 0 to redraw. The turn-end pass moves smoke to the hex downwind and the two beside it;
// ScatterHex stands apart and only walks a shot's hex at random.
constexpr int16_t SMOKE_FILE_BASE = 32 * TILES_PER_FILE;
constexpr int DECAY_FROM_TURN = 3;

void AddSmokeToHex(int16_t x, int16_t y, int16_t amount) {
    if (x < 1 || x > MapWidth() - 2 || y < 0 || y > MapHeight() - 1) return;
    const int i = HexIndex(x, y);
    HexRec& hex = gBlock[i];
    if (hex.smoke > 100) return;
    // A negative amount counts as 0, and the sum stops at 100: 90 plus 30 gives 100.
    const int level = hex.smoke + amount > 100 ? 100 : hex.smoke + (amount > 0 ? amount : 0);
    hex.smoke = static_cast<uint8_t>(level);
    int frame;
    if (amount > 48)
        frame = RandomBelow(5);
    else if (level >= 30)
        frame = 5 + RandomBelow(10);
    else if (level >= 15)
        frame = 15 + RandomBelow(5);
    else {
        // Below level 15 no picture is shown, though the level stays and can build up.
        gSmoke[i] = -1;
        return;
    }
    gSmoke[i] = static_cast<int16_t>(SMOKE_FILE_BASE + frame);
    if (amount > 10) gSmokeLayerOn = 1;
}

static void DriftInto(int16_t x, int16_t y, int16_t direction, int amount) {
    int16_t nx, ny;
    StepHexInDirection(WrapDirection(direction), 1, x, y, &nx, &ny);
    if (IsHexOnMapBorder(nx, ny)) return;
    AddSmokeToHex(nx, ny, static_cast<int16_t>(amount));
}

void DriftAndDecaySmoke() {
    const int16_t w = static_cast<int16_t>(gScenario.wind % 6);
    for (int16_t x = 1; x <= MapWidth() - 2; ++x)
        for (int16_t y = 0; y < MapHeight(); ++y) {
            HexRec& hex = gBlock[HexIndex(x, y)];
            int s = hex.smoke;
            if (s > 0 && s < HEX_SMOKE_BURNING) {
                if (gScenario.turn >= DECAY_FROM_TURN) {
                    hex.smoke = static_cast<uint8_t>(TruncatedProduct(s, 0.7));
                    AddSmokeToHex(x, y, 0);
                }
                // About three hexes in four do not drift this turn; the rest drift by the level
                // before decay.
                if (RandomBelow(100) > 25) s = 0;
            }
            if (s <= 7) continue;
            // Level 60 sends 6 downwind, then 54 / 10 = 5 and 49 / 10 = 4 to the sides, and keeps
            // 45.
            const int d1 = s / 10 < 10 ? s / 10 : 10;
            DriftInto(x, y, w, d1);
            const int d2 = (s - d1) / 10 < 5 ? (s - d1) / 10 : 5;
            DriftInto(x, y, static_cast<int16_t>(w - 1), d2);
            const int d3 = (s - d1 - d2) / 10 < 5 ? (s - d1 - d2) / 10 : 5;
            DriftInto(x, y, static_cast<int16_t>(w + 1), d3);
            // A burning hex feeds its neighbours without losing any of its own level.
            if (s < HEX_SMOKE_BURNING) {
                hex.smoke = static_cast<uint8_t>(s - d1 - d2 - d3);
                AddSmokeToHex(x, y, 0);
            }
        }
}

void ScatterHex(int16_t n, int16_t x, int16_t y, int16_t* outX, int16_t* outY) {
    int16_t sx = x, sy = y;
    if (!IsHexOnMapBorder(x, y))
        for (int k = 0; k < n && k < 1000; ++k)
            StepHexInDirection(RandomBelow(6), 1, sx, sy, &sx, &sy);
    if (sx < 0) sx = 1;
    if (sx >= MapWidth()) sx = static_cast<int16_t>(MapWidth() - 1);
    if (sy < 0) sy = 0;
    if (sy >= MapHeight()) sy = static_cast<int16_t>(MapHeight() - 1);
    if (outX) *outX = sx;
    if (outY) *outY = sy;
}
