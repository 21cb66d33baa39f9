// libFuzzer target for order-of-battle files: each input is the file of nation 12 (and of 13, the
// nation of a foreign weapon), made resident as the game makes it and read through the type and
// weapon caches for a unit of one of its types, as a purchase or a loaded game does.
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/type_cache.h"
#include "tools/fuzz/fuzz_game.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    if (!fuzz::PutGameFile("game data/oobs/obat012.obf", data, size)) return 0;
    if (!fuzz::PutGameFile("game data/oobs/obat013.obf", data, size)) return 0;
    gOobLoaded = -1;
    std::memset(gUnitTypeCache, 0, sizeof gUnitTypeCache);
    std::memset(gWeaponCache, 0, sizeof gWeaponCache);
    if (!LoadOobFile(12)) return 0;
    for (int index : {0, 1, 77, OOB_UNIT_TYPES - 1}) CacheUnitType(-1, 12, index);
    UnitRec& u = gUnit[0];
    u = {};
    u.inUse = 1;
    u.oobNation = 12;
    u.oobIndex = size > 0 ? data[0] % OOB_UNIT_TYPES : 0;
    u.weaponNation[1] = 13;
    u.weaponIndex[1] = size > 1 ? data[1] : 0;
    CacheUnitType(0, 0, 0);
    CopyUnitArmour(0);
    u = {};
    return 0;
}
