// The artillery half of the support-mission screen: the side's pre-registered target points (how
// many it may hold, the toggle at the cursor hex) and the fire-mission list, one line of buttons
// per artillery or air unit that can take an order on the target hex. The support-mission screen
// builds the list into its menu whenever it draws, and acts on the clicks.
#pragma once

#include <cstdint>

struct ButtonMenuRec;

// Order eligibility of each unit, rebuilt by the list and the air mission pages: the screen takes
// a bombard, smoke or cluster click for a unit only when its byte is 1.
extern uint8_t gCanBombard[1000];
extern uint8_t gCanSmoke[1000];
extern uint8_t gCanCluster[1000];
// The air entry and exit zones 0..7 chosen on the screen (2 and 6 at start; alias gAirEntryZone,
// gAirExitZone).
extern uint8_t gAirEntryDir;
extern uint8_t gAirExitDir;
// The barrage-programme turn the screen edits (alias gBombardmentTurn).
extern int16_t gPlannedBombardTurn;

// Command ids of a line (u = unit index) and of the page and zone buttons.
constexpr int MISSION_CMD_GOTO = 1000;
constexpr int MISSION_CMD_BOMBARD = 2000;
constexpr int MISSION_CMD_SMOKE = 3000;
constexpr int MISSION_CMD_CANCEL = 4000;
constexpr int MISSION_CMD_INFO = 5000;
constexpr int MISSION_CMD_SHIFT = 6000;
constexpr int MISSION_CMD_CLUSTER = 7000;
constexpr int MISSION_CMD_FIRST_PAGE = 8000;
constexpr int MISSION_CMD_NEXT_PAGE = 8001;
constexpr int MISSION_CMD_ENTRY_ZONE = 10000;
constexpr int MISSION_CMD_EXIT_ZONE = 10600;
constexpr int MISSION_LIST_ROWS = 21;

// The number of target points (0..10) the side may hold.
int16_t GetMaxTargetPoints(int16_t side);
// Sets a target point of the side at the cursor hex, or clears the one there; then the markers.
void ToggleTargetPoint(int16_t side);
// Adds the lines of the fire-mission list to the menu and returns how many were shown (0: no
// unit). unit is the screen's unit: its side's units are listed and its mission hex is the target.
int16_t RunFireMissionList(ButtonMenuRec* menu, int16_t unit, bool airZones, int16_t shiftUnit,
                           int16_t pageStart);
// The air entry and exit zone buttons around the map view (zones 1, 2, 3, 5, 6, 7).
void AddAirZoneButtons(ButtonMenuRec* menu);
// The height of one line of a mission list.
int MissionRowHeight();
// "First page" after the last of the lines shown, "Next page" after that.
void AddMissionPaging(ButtonMenuRec* menu, int shown, bool firstPage, bool more);
// A delay as turns and sixths ("1.2") at (x, y) of the sidebar.
void PrintMissionDelay(int x, int y, int delay);
// "%s%d> %.15s": the formation letter, the unit's number in it and its name.
void FormatUnitTag(char* out, int size, int16_t unit);
