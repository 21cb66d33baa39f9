// The HQ menu: the side's formations with their leaders and units, one formation's panel (its
// command, leader and ratings, its units), handing a formation to the computer or taking it back,
// and picking a unit to go to. The orders and deployment screens open it.
#pragma once

#include <cstdint>

constexpr int16_t HQ_ID_EXIT = 7, HQ_ID_REACTION = 8, HQ_ID_FIX_CMD = 9, HQ_ID_COMPANY = 10,
                  HQ_ID_FORMATION_IDS = 12, HQ_ID_FIX_LEADER = 13;
constexpr int16_t HQ_ID_WAYPOINTS = 1000, HQ_ID_TO_COMPUTER = 2000, HQ_ID_TO_HUMAN = 3000,
                  HQ_ID_LEADER = 4000, HQ_ID_UNIT = 5000;

extern int16_t gHqMenuUnit; // the unit picked in the HQ menu, -1 none
// No unit picked, as a new battle or a loaded game starts.
void ResetHqMenuStatics();

// Opens the menu on a formation of gCurrentSide; the formation current when it closed. 400 or
// more opens nothing: gHqMenuUnit becomes the side's first unit, whose formation is returned.
int16_t RunHqMenu(int16_t formation);
// The formation panel from (275, 36): its command, leader, units and, for a company or battle-
// group HQ, the formations it commands from firstCommand on (-1 from the first); the formation at
// which that list was cut for want of room, else -1.
int16_t DrawFormationInfo(int16_t formation, int16_t firstCommand);
// Makes the formation's slot-0 unit with men its HQ unit, swapping the two units' leaders.
void FixFormationLeader(int16_t formation);
// True for a formation whose HQ unit is off-map artillery or an aircraft: it takes no way-points,
// no change of control and no picking of its units.
bool IsOffMapOrAirFormation(int16_t formation);
// The unit's leader as "rank name"; null when it has none.
const char* LeaderTitle(int16_t unit);
