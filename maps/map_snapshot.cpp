// Map snapshots (see map_snapshot.h): plain copies of the tables.
#include "maps/map_snapshot.h"

#include <cstring>

#include "shell/map_view.h"

// Copies the map tables and the few values beside them into a caller-owned record and back again.
// Both functions list the same members, so a table added to one must be added to the other. The
// tables are copied at full length whatever the map size, which lets a restore cross a size
// change.
void TakeMapSnapshot(MapSnapshotRec* s) {
    std::memcpy(s->block, gBlock, sizeof gBlock);
    std::memcpy(s->terrain, gTerrain, sizeof gTerrain);
    std::memcpy(s->river, gRiver, sizeof gRiver);
    std::memcpy(s->road, gRoad, sizeof gRoad);
    std::memcpy(s->paved, gPaved, sizeof gPaved);
    std::memcpy(s->field, gField, sizeof gField);
    std::memcpy(s->smoke, gSmoke, sizeof gSmoke);
    std::memcpy(s->terId, gTerId, sizeof gTerId);
    std::memcpy(s->edge, gEdge, sizeof gEdge);
    std::memcpy(s->mapText, gMapText, sizeof gMapText);
    std::memcpy(s->loc, gLoc, sizeof gLoc);
    s->maxX = gMaxX;
    s->maxY = gMaxY;
    s->beach = gBeach;
    s->wideRiver = gWideRiver;
}

// The record must have been filled by TakeMapSnapshot first, as nothing is checked here. Mines,
// wire, the town mask, map flags and victory hexes are not in it and keep their current values.
void RestoreMapSnapshot(const MapSnapshotRec& s) {
    std::memcpy(gBlock, s.block, sizeof gBlock);
    std::memcpy(gTerrain, s.terrain, sizeof gTerrain);
    std::memcpy(gRiver, s.river, sizeof gRiver);
    std::memcpy(gRoad, s.road, sizeof gRoad);
    std::memcpy(gPaved, s.paved, sizeof gPaved);
    std::memcpy(gField, s.field, sizeof gField);
    std::memcpy(gSmoke, s.smoke, sizeof gSmoke);
    std::memcpy(gTerId, s.terId, sizeof gTerId);
    std::memcpy(gEdge, s.edge, sizeof gEdge);
    std::memcpy(gMapText, s.mapText, sizeof gMapText);
    std::memcpy(gLoc, s.loc, sizeof gLoc);
    gMaxX = s.maxX;
    gMaxY = s.maxY;
    gBeach = s.beach;
    gWideRiver = s.wideRiver;
    RequestFullRedraw();
}
