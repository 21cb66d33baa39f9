// Wreck markers and captures (see wreck_markers.h).
#include "combat/wreck_markers.h"

#include "battle/movement.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/recorder.h"

// Keeps the map's wreck markers in step with the state of the units. Each unit owns a second map
// object at unit + WRECK_OBJECT_OFFSET, which ShowMarker dresses and puts on the unit's own hex.
// CaptureAbandonedUnits turns abandoned enemies into destroyed ones and marks them through
// PlaceWreckFireMarker, while UpdateWreckMarkers derives markers from status and class.
static void ShowMarker(int16_t unit, int16_t sprite, int16_t turret) {
    MapObjectRec& wreck = gLoc[unit + WRECK_OBJECT_OFFSET];
    wreck.sprite = sprite;
    wreck.turretSprite = turret;
    wreck.hullFacing = wreck.turretFacing = 5;
    wreck.hidden = 0;
    wreck.side = 2;
    SetObjectLocation(static_cast<int16_t>(unit + WRECK_OBJECT_OFFSET), gLoc[unit].x, gLoc[unit].y);
}

void PlaceWreckFireMarker(int16_t unit, int16_t base, int16_t spread) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    if (base == WRECK_BURNING && HexOnMap(x, y)) {
        const uint32_t flags = HexAt(x, y)->flags;
        // A bridge over the water carries the wreck, so only open water takes the unit off the map
        // without a marker.
        if ((flags & HEX_WATER) && !(flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE))) {
            RemoveObjectFromMap(unit);
            return;
        }
    }
    if (unit >= gUnitCount) return;
    // Hull and turret are drawn separately, so a burning wreck can mix two of the variants 1467 to
    // 1469.
    const int16_t sprite = static_cast<int16_t>(base + RandomBelow(spread));
    const int16_t turret = static_cast<int16_t>(base + RandomBelow(spread));
    ShowMarker(unit, sprite, turret);
    if (base == WRECK_BURNING && HexOnMap(x, y) && !IsHexOnMapBorder(x, y))
        HexAt(x, y)->smoke = HEX_SMOKE_WRECK_BURNING;
    RecordEvent(REC_EVENT_CENTRE, unit);
}

void UpdateWreckMarkers() {
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse) continue;
        // Destroyed units that are neither guns nor of class 0 match no branch below and keep the
        // marker they already have.
        const bool gun = gUnitClassCategory[u.unitClass] == UNIT_CATEGORY_GUN;
        if (u.status >= UNIT_STATUS_DESTROYED && u.unitClass == 0) {
            ShowMarker(i, static_cast<int16_t>(WRECK_FORTIFICATION + RandomBelow(2)), WRECK_SMOKE);
        } else if (u.status < UNIT_STATUS_ABANDONED && (u.unitClass == 0 || gun)) {
            RemoveObjectFromMap(static_cast<int16_t>(i + WRECK_OBJECT_OFFSET));
        } else if (u.status == UNIT_STATUS_ABANDONED && !gun && u.crewLink < 0) {
            ShowMarker(i, WRECK_SMOKE, WRECK_SMOKE);
        } else if (u.status >= UNIT_STATUS_DESTROYED && gun) {
            ShowMarker(i, WRECK_SMOKE, WRECK_SMOKE);
        }
    }
}

void CaptureAbandonedUnits() {
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.status != UNIT_STATUS_READY || IsHexOnMapBorder(gLoc[i].x, gLoc[i].y))
            continue;
        for (int16_t j = 0; j < gUnitCount && j < MAX_UNITS; ++j) {
            UnitRec& v = gUnit[j];
            if (!v.inUse || v.side == u.side || v.status != UNIT_STATUS_ABANDONED) continue;
            if (gLoc[j].x != gLoc[i].x || gLoc[j].y != gLoc[i].y) continue;
            // The new status also keeps a second unit on the same hex from capturing this one
            // again and redrawing its marker.
            v.status = UNIT_STATUS_DESTROYED;
            gLoc[j].hidden = 0;
            PlaceWreckFireMarker(j, WRECK_BURNING, 3);
        }
    }
}
