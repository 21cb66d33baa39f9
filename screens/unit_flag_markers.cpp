// Nationality flags over the units on the map (see unit_flag_markers.h). A flag is hidden exactly
// when its unit is, so a rebuild never hides the flag of an enemy already seen.
#include "screens/unit_flag_markers.h"

#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "shell/object_location.h"

void PlaceUnitFlagMarkers() {
    const bool sameNation = gScenario.nation[0] == gScenario.nation[1];
    const bool editor = gMapFlags[MAPFLAG_SCENARIO] == 1;
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        const int16_t object = static_cast<int16_t>(LOC_NATION_FLAG_FIRST + u);
        MapObjectRec& flag = gLoc[object];
        const UnitRec& unit = gUnit[u];
        const MapObjectRec& at = gLoc[u];
        if (at.x > 0 && at.y > 0 && !unit.offMap && unit.inUse && unit.carrier < 0) {
            SetObjectLocation(object, at.x, at.y);
            flag.side = at.side;
            flag.hidden = editor ? 0 : at.hidden;
            const int nation = sameNation && unit.side == 1 ? FLAG_NATION_NEUTRAL : unit.flagNation;
            flag.sprite = static_cast<int16_t>(GetNationFlagIcon(nation, 2));
            flag.hullFacing = 5;
            flag.turretSprite = -1;
            flag.turretFacing = -1;
        } else {
            flag.sprite = -1;
            flag.turretSprite = -1;
            RemoveObjectFromMap(object);
        }
    }
}
