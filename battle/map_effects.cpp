// Map effects (see map_effects.h).
#include "battle/map_effects.h"

#include "gamedata/map_access.h"

// Not built yet. Mines neither go off nor are found.
void EnterMinefield(int16_t, int16_t, int16_t) {}

// Not built yet. No charge goes off.
int16_t TriggerDemolitions(int16_t) {
    return 0;
}

// Not built yet. The engineers clear nothing.
void ClearMines(int16_t) {}
void ClearDragonTeeth(int16_t) {}
void ClearWire(int16_t) {}

// Not built yet. The level is added, held at 100; no picture is set.
void AddSmokeToHex(int16_t x, int16_t y, int16_t amount) {
    if (!HexOnMap(x, y) || amount <= 0) return;
    HexRec* hex = HexAt(x, y);
    if (hex->smoke >= HEX_SMOKE_BURNING) return;
    const int level = hex->smoke + amount;
    hex->smoke = static_cast<uint8_t>(level > 100 ? 100 : level);
}

// Not built yet. Smoke stays where it is.
void DriftAndDecaySmoke() {}

// Not built yet. The hex itself.
void ScatterHex(int16_t, int16_t x, int16_t y, int16_t* outX, int16_t* outY) {
    if (outX) *outX = x;
    if (outY) *outY = y;
}

// Not built yet. Nothing is blown or marked.
void DestroyHexStructure(int16_t, int16_t, int16_t) {}
void ApplyShellToTerrain(int16_t, int16_t, int16_t, int16_t) {}
void SpreadFire(int16_t, int16_t, int16_t) {}
void BuildingCollapseCasualties(int16_t, int16_t, int16_t) {}
