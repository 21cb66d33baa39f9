// Per-hex index of the effect objects (see effect_object_index.h).
#include "shell/effect_object_index.h"

#include "gamedata/map_access.h"

namespace {

bool gIndexOpen = false;
int16_t gLowestAtHex[MAP_HEX_COUNT]; // lowest effect object on the hex, -1 for none
int16_t gLowestFree = LOC_EFFECT_LAST + 1;

bool IsFree(const MapObjectRec& o) {
    return o.x < 0 || o.y < 0;
}

int16_t NextFreeFrom(int from) {
    for (int i = from; i <= LOC_EFFECT_LAST; ++i) {
        if (IsFree(gLoc[i])) return static_cast<int16_t>(i);
    }
    return LOC_EFFECT_LAST + 1;
}

int16_t SearchWholeRange(int16_t x, int16_t y, bool* onHex) {
    int16_t free = -1;
    for (int16_t i = LOC_EFFECT_FIRST; i <= LOC_EFFECT_LAST; ++i) {
        if (gLoc[i].x == x && gLoc[i].y == y) {
            *onHex = true;
            return i;
        }
        if (free < 0 && IsFree(gLoc[i])) free = i;
    }
    *onHex = false;
    return free;
}

} // namespace

void BeginEffectObjectIndex() {
    for (int16_t& lowest : gLowestAtHex) lowest = -1;
    for (int i = LOC_EFFECT_LAST; i >= LOC_EFFECT_FIRST; --i) {
        const MapObjectRec& o = gLoc[i];
        if (HexInTable(o.x, o.y)) gLowestAtHex[HexIndex(o.x, o.y)] = static_cast<int16_t>(i);
    }
    gLowestFree = NextFreeFrom(LOC_EFFECT_FIRST);
    gIndexOpen = true;
}

void EndEffectObjectIndex() {
    gIndexOpen = false;
}

int16_t FindEffectObjectSlot(int16_t x, int16_t y, bool* onHex) {
    // A hex outside the table can only match by the search (the index has no row for it).
    if (!gIndexOpen || !HexInTable(x, y)) return SearchWholeRange(x, y, onHex);
    const int16_t lowest = gLowestAtHex[HexIndex(x, y)];
    *onHex = lowest >= 0;
    if (lowest >= 0) return lowest;
    return gLowestFree <= LOC_EFFECT_LAST ? gLowestFree : -1;
}

void NoteEffectObjectMove(int16_t object, int16_t oldX, int16_t oldY, int16_t x, int16_t y) {
    if (!gIndexOpen || object < LOC_EFFECT_FIRST || object > LOC_EFFECT_LAST) return;
    if (oldX == x && oldY == y) return;
    if (HexInTable(oldX, oldY) && gLowestAtHex[HexIndex(oldX, oldY)] == object) {
        gIndexOpen = false; // the next lowest on that hex is not known without a search
        return;
    }
    const bool wasFree = oldX < 0 || oldY < 0, staysFree = x < 0 || y < 0;
    if (HexInTable(x, y)) {
        int16_t& lowest = gLowestAtHex[HexIndex(x, y)];
        if (lowest < 0 || object < lowest) lowest = object;
    }
    if (wasFree && !staysFree && object == gLowestFree) {
        gLowestFree = NextFreeFrom(object + 1);
    } else if (!wasFree && staysFree && object < gLowestFree) {
        gLowestFree = object;
    }
}
