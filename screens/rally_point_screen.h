// The rally point screen: sets the rally hex a formation's routed units fall back to, steps to the
// previous or next formation HQ, and copies the hex to the company or the whole force. The orders
// screen opens it on the current unit.
#pragma once

#include <cstdint>

constexpr int16_t RALLY_ID_ZOOM_IN = 2, RALLY_ID_ZOOM_OUT = 3, RALLY_ID_FIND_HQ = 4,
                  RALLY_ID_PREVIOUS = 6, RALLY_ID_FIND_RALLY = 7, RALLY_ID_FORCE = 8,
                  RALLY_ID_CLEAR = 18, RALLY_ID_COMPANY = 19, RALLY_ID_NEXT = 25,
                  RALLY_ID_CLEAR_DARK = 30, RALLY_ID_SHOW_VISIBLE = 31, RALLY_ID_EXIT = 9999;

// *unit: the unit whose formation's rally hex is set; on return the HQ unit shown.
void RunRallyPointScreen(int16_t* unit);
// Gives the formation's rally hex to every in-use formation of its side; the number changed.
int SpreadRallyHexToForce(int16_t formation);
// Gives the formation's rally hex to its company: the company formation (the formation itself for
// a company or battle-group HQ, else that of its higher HQ unit), every in-use formation of the
// side whose higher HQ unit belongs to the company, and the formation; the number changed.
int SpreadRallyHexToCompany(int16_t formation);
