// The replay of the other side's last turn. The present is kept twice: as a snapshot in the
// scratch channel, whose playback brings the picture back, and as a plain copy of the three
// tables, the unit count and the view taken first, which is put back at the end. The snapshot
// alone would leave behind what the other turn had and the present has not (a freed crew, a
// smoke marker), since it holds only records in use.
#include <cstring>

#include "gamedata/game_state.h"
#include "shell/animate_shot.h"
#include "shell/game_heap.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/random.h"
#include "shell/recorder.h"

namespace {

struct PresentCopyRec {
    UnitRec units[MAX_UNITS];
    MapObjectRec objects[MAX_MAP_OBJECTS];
    LeaderRec leaders[MAX_LEADERS];
    int16_t unitCount;
    int16_t viewX, viewY;
    uint64_t random;
    int16_t impactSound;
};

} // namespace

void ReplayOtherSideTurn(int16_t side) {
    if (side < 0 || side > 1) return;
    const int other = 1 - side;
    if (!IsChannelUsable(other)) return;
    auto* copy = static_cast<PresentCopyRec*>(GameHeapAlloc(sizeof(PresentCopyRec)));
    if (!copy) return;
    if (!OpenRecorderChannel(REC_CHANNEL_BYTES, REC_SCRATCH_CHANNEL, 0)) {
        GameHeapFree(copy);
        return;
    }
    std::memcpy(copy->units, gUnit, sizeof gUnit);
    std::memcpy(copy->objects, gLoc, sizeof gLoc);
    std::memcpy(copy->leaders, gLeader, sizeof gLeader);
    copy->unitCount = gUnitCount;
    copy->viewX = gViewX;
    copy->viewY = gViewY;
    copy->random = gRandomState;
    copy->impactSound = gImpactSound;

    DisableChannelRecording(0);
    DisableChannelRecording(1);
    SetChannelPositions(other, -1, 0);
    SetChannelPositions(REC_SCRATCH_CHANNEL, 0, 0);
    EnableChannelRecording(REC_SCRATCH_CHANNEL);
    RecordAllUnits();
    ClearUnitsAndLocations();
    DisableChannelRecording(REC_SCRATCH_CHANNEL);
    PlayBackChannel(other, REC_CHANNEL_BYTES);
    PlayBackChannel(REC_SCRATCH_CHANNEL, REC_CHANNEL_BYTES);
    FreeRecorderChannel(REC_SCRATCH_CHANNEL);
    EnableChannelRecording(side);

    std::memcpy(gUnit, copy->units, sizeof gUnit);
    std::memcpy(gLoc, copy->objects, sizeof gLoc);
    std::memcpy(gLeader, copy->leaders, sizeof gLeader);
    gUnitCount = copy->unitCount;
    gViewX = copy->viewX;
    gViewY = copy->viewY;
    gRandomState = copy->random;
    gImpactSound = copy->impactSound;
    GameHeapFree(copy);
    RedrawMapView(1, gViewSide);
}
