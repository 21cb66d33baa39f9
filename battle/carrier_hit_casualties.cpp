// Casualties among a knocked-out vehicle's men (see carrier_hit_casualties.h).
#include "battle/carrier_hit_casualties.h"

#include "battle/bail_out_crew.h"
#include "battle/end_turn_queries.h"
#include "battle/movement.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/transport_loading.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"

// Rolls a vehicle's survivors from its survivability, the severity and its experience, then
// unloads its passengers and bails out the crew. Vehicles that leave no wreck, have no men, or
// stand on water or the map border are passed over.
void CarrierHitCasualties(int16_t vehicle, int16_t severity) {
    if (vehicle < 0 || vehicle >= gUnitCount || vehicle >= MAX_UNITS) return;
    UnitRec& v = gUnit[vehicle];
    const MapObjectRec& at = gLoc[vehicle];
    if (!v.leavesWreck || v.men == 0 || IsHexOnMapBorder(at.x, at.y)) return;
    if (UnitHexFlags(vehicle) & HEX_WATER) return;
    const int r = RandomBelow(20);
    int survivors = v.men > 0 ? v.men : 1;
    int unloadLoss = 20;
    // With survivability 4 and severity 10 the limit is 4 - 2 = 2, so rolls of 3 to 19 bring
    // losses.
    if (v.survivability - 2 * (severity / 10) < r) {
        if ((v.survivability > 3 || RandomBelow(150) < v.experience) &&
            RandomBelow(10) < v.survivability + 2) {
            survivors = RandomBelow(static_cast<int16_t>(survivors + 1));
            unloadLoss = 40;
        } else {
            survivors = 0;
            unloadLoss = 60;
        }
    }
    if (survivors == 0 && RandomBelow(100) < v.experience - 50) survivors = 1;
    // With nobody left the function returns before touching men, casualties or passengers.
    if (survivors == 0) return;
    const int lost = v.men - survivors;
    v.men = static_cast<uint8_t>(survivors);
    v.casualties = AddSaturated(v.casualties, lost);
    UnloadUnit(vehicle, 0, static_cast<int16_t>(unloadLoss), 20, -1);
    BailOutCrew(vehicle, 1, 99);
}
