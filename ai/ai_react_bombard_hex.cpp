// The computer's artillery answering an event on a hex (see ai_react_bombard_hex.h).
#include "ai/ai_react_bombard_hex.h"

#include <algorithm>

#include "ai/mission_orders.h"
#include "combat/artillery_delay.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/type_cache.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

// Turns an event on a hex into bombardment orders for the opposing computer side, written straight
// into the unit records. The event weight n first decides whether there is an answer at all, then
// is rolled against again for each idle unit with HE rounds and falls as units join. Mortars and
// guns must also stand on the map within range, while off-map artillery skips both tests.
void AiReactBombardHex(int16_t x, int16_t y, int16_t weight, int16_t side) {
    const int reacting = side == 1 ? 0 : 1;
    if (!(gControlMode == reacting || gControlMode == CONTROL_BOTH_COMPUTER)) return;
    int n = weight;
    if (gScenario.turn < 1 || n <= 0 || x < 1 || x > gMaxX - 2 || y < 1 || y > gMaxY - 2 ||
        RandomBelow(100) > n)
        return;
    // A weak event that got through is raised to 33 nearly half the time.
    if (n < 33 && RandomBelow(99) > 50) n = 33;
    int joined = 0;
    const int last = std::min<int>(gUnitCount, MAX_UNITS);
    for (int16_t j = 0; j < last; ++j) {
        UnitRec& u = gUnit[j];
        if (!u.inUse || u.side != reacting || u.reinfTurn != 0) continue;
        const bool tube = IsMortarClass(j) || IsGunClass(j);
        if (!tube && !IsOffMapArtilleryClass(j)) continue;
        if (u.ammo[0][AMMO_HE] == 0 || u.target >= 1001 ||
            (u.status != UNIT_STATUS_READY && u.status != UNIT_STATUS_PINNED))
            continue;
        if (tube && (u.offMap || !HexOnMap(gLoc[j].x, gLoc[j].y))) continue;
        if (RandomBelow(100) > n) continue;
        if (tube) {
            const int16_t w = u.weapon[0];
            const int range = w >= 0 && w < WEAPON_CACHE_SIZE ? gWeaponCache[w].range : 0;
            if (HexDistance(gLoc[j].x, gLoc[j].y, x, y) >= range) continue;
        }
        u.missionX = static_cast<uint8_t>(x);
        u.missionY = static_cast<uint8_t>(y);
        u.target = TARGET_BOMBARD;
        // The firing unit is recorded as its own caller, and the delay is worked out on that
        // basis.
        u.missionCaller = j;
        u.missionDelay = static_cast<uint8_t>(GetArtilleryResponseDelay(j, j, 0));
        n -= 10;
        if (n < 0) n = 1;
        // From the fourth unit on the chance is at most 20: a weight of 100 falls to 60 with the
        // fourth and is cut to 20.
        if (++joined >= 4) n = std::min(n, 20);
    }
}
