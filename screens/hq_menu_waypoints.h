// The way-points screen of the HQ menu: the player sets a formation's movement way-points on the
// map, one after the other from its HQ unit, and the computer's moves follow them.
#pragma once

#include <cstdint>

constexpr int16_t WAYPOINT_ID_ZOOM_IN = 2, WAYPOINT_ID_ZOOM_OUT = 3, WAYPOINT_ID_FIND_HQ = 7,
                  WAYPOINT_ID_CLEAR = 9, WAYPOINT_ID_RETURN = 10;

void RunWaypointsScreen(int16_t formation);
// Stores the hex as the formation's way-point n when it lies inside the map border; false
// otherwise (the border, off the map, n outside the table).
bool StoreWaypoint(int16_t formation, int n, int16_t x, int16_t y);
