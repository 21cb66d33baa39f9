// Storage of the game-state tables declared in game_state.h: one definition each, zero at program
// start (InitGameState gives the start values). Globals that are bytes of a larger record are
// references into it, so each value has one storage.
#include "gamedata/game_state.h"

// Holds the shared game state as fixed-size global arrays and records, which other code reads and
// writes in place. Static storage starts them at zero, and nothing is allocated or freed. Some
// names are references into the map flags, scenario or set-up records, so a change through either
// name shows in the other.
UnitRec gUnit[MAX_UNITS];
FormationRec gForm[MAX_FORMATIONS];
uint8_t gFormCon[MAX_FORMATIONS];
WaypointRec gWay[MAX_FORMATIONS][WAYPOINTS_PER_FORMATION];
LeaderRec gLeader[MAX_LEADERS];
int16_t gUnitCount;

MapObjectRec gLoc[MAX_MAP_OBJECTS];
// The per-hex tables use x * 200 + y whatever the map's size: hex (3, 5) is entry 605, and the
// last, (159, 199), is 31999.
HexRec gBlock[MAP_HEX_COUNT];
uint16_t gTerrain[MAP_HEX_COUNT];
uint16_t gRiver[MAP_HEX_COUNT];
uint16_t gRoad[MAP_HEX_COUNT];
uint16_t gPaved[MAP_HEX_COUNT];
uint16_t gField[MAP_HEX_COUNT];
int16_t gSmoke[MAP_HEX_COUNT];
int16_t gTerId[MAP_HEX_COUNT];
EdgeRec gEdge[MAP_HEX_COUNT];
uint8_t gMine[MAP_HEX_COUNT];
uint8_t gDragon[MAP_HEX_COUNT];
uint8_t gWire[MAP_HEX_COUNT];
uint8_t gMineDetect[MAP_HEX_COUNT];
char gMapText[MAP_TEXT_LABELS][MAP_TEXT_LENGTH];
int32_t gMaxX;
int32_t gMaxY;
uint8_t gMapFlags[MAP_FLAG_COUNT];
// Bound to one byte of the array, so copying a whole new array over gMapFlags updates this value
// with no further step.
uint8_t& gWideRiver = gMapFlags[MAPFLAG_WIDE_RIVER];
uint8_t& gBeach = gMapFlags[MAPFLAG_BEACH];
char gMapName[100];

ScenarioRec gScenario;
uint8_t& gClimate = gScenario.climate;
uint8_t& gSeason = gScenario.season;
SetupBytesRec gSetupBytes;
uint8_t& gCheatMode = gSetupBytes.cheatMode;
int8_t& gCheatResult = gSetupBytes.cheatResult;
// A reference to the whole two-entry array rather than a pointer, so sizeof still gives 2.
uint8_t (&gComputerSide)[2] = gSetupBytes.computerSide;
uint8_t (&gCompDeploy)[2] = gSetupBytes.compDeploy;
uint8_t (&gCompBuy)[2] = gSetupBytes.compBuy;
EmailRec& gEmail = gSetupBytes.email;
uint16_t gControlMode;
int16_t gCurrentSide;
char gScenName[100];
int16_t gScenNotes;
uint8_t gHQ[780];
TargetPointRec gPri[2][MAX_TARGET_POINTS];
int16_t gPref[PREF_COUNT];

int16_t gCamp;
uint8_t gCampNum;
int16_t gUsrCampNum;
int16_t gSpecialBattle;
int16_t gMech;
int16_t gMineBuy;
int16_t gMineBuy2[2];
uint16_t OldgAllowed;
uint16_t OldgSpent;
int32_t gAllowed;
int32_t gSpent;
int32_t gMoney;
int32_t gMoney2[2];
uint8_t gAirControl[2];
uint8_t gNameUsed[NAME_USED_NATIONS][NAME_USED_NAMES];
uint16_t gUnitExp[MAX_UNITS];
uint16_t gLeadExp[MAX_LEADERS][4];

uint8_t gLosList[MAX_UNITS][MAX_UNITS];
ExtraBlockRec gExtraBlock;
uint8_t gPbemBlock[PBEM_BLOCK_BYTES];
int32_t gPBEMMode;
