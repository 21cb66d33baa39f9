// Mission markers (see mission_markers.h).
#include "screens/mission_markers.h"

#include "gamedata/game_state.h"
#include "shell/object_location.h"

// Smoke is tested first, so a unit of class 50 with a smoke mission gets 1803, not 1817.
static int16_t MarkerPicture(const UnitRec& u) {
    if (u.target == TARGET_SMOKE) return 1803;
    if (u.unitClass == 47 || u.unitClass == 60 || u.unitClass == 61) return 1816;
    if (u.unitClass == 50) return 1817;
    return 1800;
}

static void ShowTargetPoints(uint8_t shown) {
    // gCurrentSide indexes gPri, so a side other than 0 or 1 must stop here.
    if (gCurrentSide < 0 || gCurrentSide > 1) return;
    for (TargetPointRec& p : gPri[gCurrentSide]) p.shown = shown;
}

void PlaceMissionMarkers() {
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const UnitRec& u = gUnit[i];
        // Unit i owns the marker at the same offset: unit 5 has object 3226.
        const int16_t marker = static_cast<int16_t>(LOC_MARKER_FIRST + i);
        const bool mission = u.target == TARGET_BOMBARD || u.target == TARGET_SMOKE ||
                             u.target == TARGET_CLUSTER_BOMBARD;
        if (!u.inUse || u.side != gCurrentSide || !mission || u.unitClass == 0) {
            // Removing the marker of a unit without a mission, or of the other side, clears what
            // an earlier call placed.
            RemoveObjectFromMap(marker);
            continue;
        }
        SetObjectLocation(marker, u.missionX, u.missionY);
        MapObjectRec& o = gLoc[marker];
        o.side = gLoc[i].side;
        o.hidden = 1;
        o.sprite = MarkerPicture(u);
        o.hullFacing = 5;
        o.turretSprite = -1;
        o.turretFacing = -1;
    }
    ShowTargetPoints(1);
}

void ClearMissionMarkers() {
    // Runs over the whole marker range, not just gUnitCount, so markers above the current count go
    // too.
    for (int m = LOC_MARKER_FIRST; m <= LOC_MARKER_LAST; ++m)
        RemoveObjectFromMap(static_cast<int16_t>(m));
    ShowTargetPoints(0);
}
