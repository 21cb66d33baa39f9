// Map-object moves and unit stacks (see object_location.h). Every move of a unit, wreck, marker
// or flag goes through SetObjectLocation; the map drawing and picking read the stack bytes.
#include "shell/object_location.h"

#include "combat/spotting.h"
#include "gamedata/map_access.h"
#include "shell/effect_object_index.h"
#include "shell/hex_geometry.h"
#include "shell/map_scroll_redraw.h"
#include "shell/recorder.h"

static int16_t StackedUnitCount() {
    return gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
}

static bool IsStackedOn(int16_t unit, int16_t x, int16_t y) {
    return gUnit[unit].inUse && gLoc[unit].x == x && gLoc[unit].y == y;
}

int16_t RestackHex(int16_t x, int16_t y) {
    if (IsHexOnMapBorder(x, y)) return 0;
    const int16_t units = StackedUnitCount();
    int16_t count = 0;
    for (int16_t i = 0; i < units; ++i) {
        if (IsStackedOn(i, x, y)) ++count;
    }
    uint8_t index = 0;
    for (int16_t i = 0; i < units; ++i) {
        if (!IsStackedOn(i, x, y)) continue;
        gLoc[i].stackIndex = index++;
        gLoc[i].stackCount = static_cast<uint8_t>(count);
    }
    return count;
}

void SetObjectLocation(int16_t object, int16_t x, int16_t y) {
    if (object < 0 || object >= MAX_MAP_OBJECTS) return;
    MapObjectRec& moved = gLoc[object];
    const int16_t oldX = moved.x, oldY = moved.y;
    NoteEffectObjectMove(object, oldX, oldY, x, y);
    moved.x = x;
    moved.y = y;
    ForgetMapViewPaint();
    RestackHex(x, y);
    RestackHex(oldX, oldY);
    RecordEvent(REC_EVENT_LOCATION, static_cast<int32_t>(object));
    if (object >= MAX_UNITS || gUnit[object].status >= UNIT_STATUS_ABANDONED) return;
    // A live unit's nationality flag stands with it and is shown the same way.
    const int16_t flagObject = static_cast<int16_t>(object + LOC_NATION_FLAG_FIRST);
    MapObjectRec& flag = gLoc[flagObject];
    flag.x = x;
    flag.y = y;
    flag.hidden = moved.hidden;
    flag.side = moved.side;
    UpdateHelicopterHeight(object, 1);
    RecordEvent(REC_EVENT_LOCATION, static_cast<int32_t>(flagObject));
}

void RemoveObjectFromMap(int16_t object) {
    SetObjectLocation(object, -1, -1);
}
