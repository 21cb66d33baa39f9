// Leader promotion and replacement between and during battles: the campaigns' progression and the
// unit bookkeeping's hand-over of a formation's command call it, and it only reports: the caller
// has changed the rank already.
#pragma once

#include <cstdint>

constexpr int LEADER_PROMOTED = 1;
constexpr int LEADER_REPLACED = 2;
// The unit argument that asks for the formation's line ("Formation A") in place of a unit's.
constexpr int16_t LEADER_FORMATION_LINE = 222;

// Mode 1 shows the framed "LEADER PROMOTED" report over the map and waits 1500 ms; mode 2 (a
// replacement), an e-mail game, and a unit not in use or auxiliary show nothing.
void PromoteOrReplaceLeader(int16_t leader, int16_t formation, int16_t unit, int mode);
// Clears the rectangle of pane 0 and frames it in the alert colour: the panels over the map.
void DrawFramedReport(int x0, int y0, int x1, int y1);
