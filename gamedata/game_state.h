// The game-state tables: every unit, formation, leader, map object and hex, the per-hex planes, the
// battle set-up block and the globals the subsystems share. Each is one fixed-size global that
// lives for the whole run; the save container stores them whole (save_block_table.h). Record
// layouts are in records.h; bounds-checked map access is in map_access.h.
#pragma once

#include <cstdint>

#include "gamedata/records.h"

// Table counts.
constexpr int MAX_UNITS = 1000;
constexpr int MAX_UNITS_PER_SIDE = 500;
constexpr int MAX_FORMATIONS = 400;
constexpr int MAX_FORMATIONS_PER_SIDE = 200;
constexpr int WAYPOINTS_PER_FORMATION = 125;
constexpr int MAX_LEADERS = 1000;
constexpr int MAX_MAP_OBJECTS = 32000;
constexpr int MAP_MAX_X = 160;         // widest map, in hexes
constexpr int MAP_MAX_Y = 200;         // tallest map, in hexes
constexpr int MAP_MIN_SIZE = 20;       // narrowest and shortest map
constexpr int MAP_COLUMN_STRIDE = 200; // per-hex index x * 200 + y for every map size
constexpr int MAP_HEX_COUNT = MAP_MAX_X * MAP_COLUMN_STRIDE;
constexpr int MAP_TEXT_LABELS = 100;
constexpr int MAP_TEXT_LENGTH = 64;
constexpr int MAP_FLAG_COUNT = 14;
constexpr int PREF_COUNT = 100;
constexpr int NAME_USED_NATIONS = 99;
constexpr int NAME_USED_NAMES = 100;
constexpr int MAX_TARGET_POINTS = 10;
constexpr int OP_FIRE_FILTER_BYTES = 25;
constexpr int ARTILLERY_PROGRAMME_BYTES = 961;
constexpr int PBEM_BLOCK_BYTES = 552;

// Map object index ranges of gLoc (first and last of each range).
constexpr int LOC_UNIT_FIRST = 0, LOC_UNIT_LAST = 999; // object i is unit i
constexpr int LOC_WRECK_FIRST = 1000, LOC_WRECK_LAST = 1999;
constexpr int LOC_VICTORY_FLAG_FIRST = 2000, LOC_VICTORY_FLAG_LAST = 2020;
constexpr int LOC_DRAGONS_TEETH_FIRST = 2021, LOC_DRAGONS_TEETH_LAST = 2220;
constexpr int LOC_FOXHOLE_FIRST = 2221, LOC_FOXHOLE_LAST = 3220; // foxholes and trenches
constexpr int LOC_MARKER_FIRST = 3221, LOC_MARKER_LAST = 4220;   // mission and overwatch markers
constexpr int LOC_RALLY_MARKER = 3221;                           // shared with unit 0's markers
constexpr int LOC_NATION_FLAG_FIRST = 4221, LOC_NATION_FLAG_LAST = 5220; // unit + 4221
constexpr int LOC_MINE_FIRST = 5221, LOC_MINE_LAST = 6220;      // value word: mines, 1000 + strands
constexpr int LOC_EFFECT_FIRST = 6221, LOC_EFFECT_LAST = 31999; // smoke, fire, craters, rubble

// UnitRec.status
constexpr int UNIT_STATUS_READY = 0;
constexpr int UNIT_STATUS_PINNED = 1;
constexpr int UNIT_STATUS_RETREATING = 2;
constexpr int UNIT_STATUS_ROUTED = 3;
constexpr int UNIT_STATUS_ABANDONED = 4;
constexpr int UNIT_STATUS_DESTROYED = 5;
constexpr int UNIT_STATUS_DESTROYED_BURNING = 6;

// Ammunition kinds: the columns of UnitRec.ammo and UnitRec.armour.
constexpr int AMMO_HE = 0;
constexpr int AMMO_AP = 1;
constexpr int AMMO_SABOT = 2;
constexpr int AMMO_HEAT = 3;
constexpr int AMMO_KINDS = 4;
constexpr int AMMO_NONE = 9;

// Rows of UnitRec.armour and UnitRec.era.
constexpr int ARMOUR_ROW_FRONT_HULL = 0;
constexpr int ARMOUR_ROW_SIDE_HULL = 1;
constexpr int ARMOUR_ROW_SIDE_HULL_2 = 2;
constexpr int ARMOUR_ROW_REAR_HULL = 3;
constexpr int ARMOUR_ROW_FRONT_TURRET = 4;
constexpr int ARMOUR_ROW_SIDE_TURRET = 5;
constexpr int ARMOUR_ROW_SIDE_TURRET_2 = 6;
constexpr int ARMOUR_ROW_REAR_TURRET = 7;
constexpr int ARMOUR_ROW_TOP = 8;
constexpr int ARMOUR_ROWS = 9;

// Pseudo targets of UnitRec.target (unit targets are 0..999).
constexpr int TARGET_BOMBARD = 1001;
constexpr int TARGET_SMOKE = 1002;
constexpr int TARGET_DIRECT_SMOKE = 1003;
constexpr int TARGET_HEX = 1004;
constexpr int TARGET_CLUSTER_BOMBARD = 1006;
// No order sets these two; the orders screen still counts them as orders that leave no fire.
constexpr int TARGET_RESERVED_1005 = 1005;
constexpr int TARGET_RESERVED_1100 = 1100;

// UnitRec.moveClass (the class's movement type).
constexpr int MOVE_FOOT = 0;
constexpr int MOVE_WHEEL = 1;
constexpr int MOVE_AT_WHEEL = 2;
constexpr int MOVE_TRACK = 3;
constexpr int MOVE_BARGE = 4;
constexpr int MOVE_BOAT = 5;
constexpr int MOVE_AMPHIB = 6;
constexpr int MOVE_AIR = 7;
constexpr int MOVE_OVERSNOW = 8; // counts as MOVE_TRACK

// UnitRec.heliAltitude
constexpr int HELI_LANDED = 0;
constexpr int HELI_LOW = 1;
constexpr int HELI_HIGH = 2;

// UnitRec.auxStatus
constexpr int AUX_NONE = 0;
constexpr int AUX_AUXILIARY = 1;
constexpr int AUX_FIXED = 2;

// FormationRec.reactionTurn
constexpr int REACTION_TURN_NEVER = 98;
constexpr int REACTION_TURN_AI = 99;

// gScenario.battlePhase
constexpr int BATTLE_PHASE_SETUP = 0;
constexpr int BATTLE_PHASE_DEPLOY_A = 1;
constexpr int BATTLE_PHASE_DEPLOY_B = 2;
constexpr int BATTLE_PHASE_TURN_P1 = 3;
constexpr int BATTLE_PHASE_TURN_P2 = 4;
constexpr int BATTLE_PHASE_OVER = 5;
constexpr int BATTLE_PHASE_BUY_P2 = 6;
constexpr int BATTLE_PHASE_DEPLOY_START = 7;
constexpr int BATTLE_PHASE_ENDING = 8;
constexpr int BATTLE_PHASE_REPORT = 9;
constexpr int BATTLE_PHASE_PBEM_DEPLOY = 10;
constexpr int BATTLE_PHASE_PBEM_SAVE = -34; // stored as the byte 0xDE
// True for a phase the battle driver can resume.
constexpr bool IsBattlePhaseKnown(int phase) {
    return (phase >= BATTLE_PHASE_SETUP && phase <= BATTLE_PHASE_PBEM_DEPLOY) ||
           phase == BATTLE_PHASE_PBEM_SAVE;
}

// gCampNum: the kind of the running campaign, and with it the driver a saved game resumes in.
constexpr int CAMPAIGN_NONE = 0;
constexpr int CAMPAIGN_GENERATED = 1;
constexpr int CAMPAIGN_USER = 3;
constexpr int CAMPAIGN_LONG = 4;
constexpr int CAMPAIGN_PBEM = 5;

// gScenario.battlePhase of a generated, long or user campaign (their own meanings of 0..5).
constexpr int CAMPAIGN_PHASE_SETUP = 0;           // the battle is still to be prepared
constexpr int CAMPAIGN_PHASE_DEPLOY_PLAYER = 1;   // player 1 deploys
constexpr int CAMPAIGN_PHASE_DEPLOY_COMPUTER = 2; // the computer deploys
constexpr int CAMPAIGN_PHASE_TURN_P1 = 3;
constexpr int CAMPAIGN_PHASE_TURN_P2 = 4;
constexpr int CAMPAIGN_PHASE_OVER = 5; // the battle's result has been handled

// gScenario.battleResult
constexpr int BATTLE_RESULT_DECISIVE_DEFEAT = -2;
constexpr int BATTLE_RESULT_MARGINAL_DEFEAT = -1;
constexpr int BATTLE_RESULT_DRAW = 0;
constexpr int BATTLE_RESULT_MARGINAL_VICTORY = 1;
constexpr int BATTLE_RESULT_DECISIVE_VICTORY = 2;

// gSpecialBattle
constexpr int SPECIAL_BATTLE_NONE = 0;
constexpr int SPECIAL_BATTLE_FORCED = 1;   // must be fought
constexpr int SPECIAL_BATTLE_OPTIONAL = 2; // player 1 may decline

// gScenario.mission
constexpr int MISSION_ASSAULT = 0;
constexpr int MISSION_ADVANCE = 1;
constexpr int MISSION_DELAY = 2;
constexpr int MISSION_DEFEND = 3;

constexpr int INITIAL_PASSWORD_MARK = 9788;

// gFormCon: who commands a formation.
constexpr int CONTROL_HUMAN = 0;
constexpr int CONTROL_COMPUTER = 1;

// gControlMode
constexpr int CONTROL_P1_COMPUTER = 0;
constexpr int CONTROL_P2_COMPUTER = 1;
constexpr int CONTROL_BOTH_HUMAN = 2;
constexpr int CONTROL_BOTH_COMPUTER = 3;

// Entries of gMapFlags.
constexpr int MAPFLAG_SIDE_STYLE_0 = 0;
constexpr int MAPFLAG_SIDE_STYLE_1 = 1;
constexpr int MAPFLAG_SIDE0_BROKEN = 3; // side s broken: 3 + s
constexpr int MAPFLAG_SIDE1_BROKEN = 4;
constexpr int MAPFLAG_SCENARIO = 7; // alias gScenarioEditMode: a scenario map is being edited
constexpr int MAPFLAG_RIVER_COURSE = 10;
constexpr int MAPFLAG_WIDE_RIVER = 11; // gWideRiver
constexpr int MAPFLAG_BEACH = 12;      // gBeach

// HexRec.flags
constexpr uint32_t HEX_FIELD = 0x1;
constexpr uint32_t HEX_SLOPE = 0x2;
constexpr uint32_t HEX_TREES = 0x4;
constexpr uint32_t HEX_STREAM = 0x8;
constexpr uint32_t HEX_STONE_BUILDING = 0x10;
constexpr uint32_t HEX_WOOD_BUILDING = 0x20;
constexpr uint32_t HEX_ROAD = 0x40;
constexpr uint32_t HEX_PAVED_ROAD = 0x80;
constexpr uint32_t HEX_WOOD_BRIDGE = 0x100;
constexpr uint32_t HEX_STONE_BRIDGE = 0x200;
constexpr uint32_t HEX_SWAMP = 0x400;
constexpr uint32_t HEX_WATER = 0x800;
constexpr uint32_t HEX_ROUGH = 0x1000;
constexpr uint32_t HEX_HOLE = 0x2000;
constexpr uint32_t HEX_MARKER = 0x4000;      // foxhole mark of the battle-start dig-in
constexpr uint32_t HEX_VEHICLE_PIT = 0x8000; // alias HEX_EMPLACEMENT; the dig-in's pit mark
constexpr uint32_t HEX_MUD = 0x10000;
constexpr uint32_t HEX_HEDGEROW = 0x20000;
constexpr uint32_t HEX_SNOWDRIFT = 0x40000;
constexpr uint32_t HEX_SOFT_SAND = 0x80000;
constexpr uint32_t HEX_TRENCH = 0x100000;
constexpr uint32_t HEX_VOLCANIC_SAND = 0x200000;
constexpr uint32_t HEX_CLEAR = 0x400000;
constexpr uint32_t HEX_TALL_GRASS = 0x800000;
constexpr uint32_t HEX_PAVED = 0x1000000;
constexpr uint32_t HEX_UNNAMED_2000000 = 0x2000000; // overview colour 8; tested by the computer
constexpr uint32_t HEX_GRASS = 0x4000000;
constexpr uint32_t HEX_RAILWAY = 0x8000000;
constexpr uint32_t HEX_TRAMLINE = 0x10000000;
constexpr uint32_t HEX_IMPASSABLE = 0x40000000;

// Tile layers: tile = shape file * 250 + frame.
constexpr int TILES_PER_FILE = 250;
constexpr uint16_t TILE_NONE = 0xFFFF;
constexpr uint16_t TILE_COVERED = 0xFFFE; // gPaved: the hex is covered by a multi-hex building

// The op-fire filters and the artillery programme, one entry per unit slot (save block 59).
#pragma pack(push, 1)
struct ExtraBlockRec {
    int16_t word;
    uint8_t opFireFilter[MAX_UNITS][OP_FIRE_FILTER_BYTES];
    uint8_t artilleryProgramme[MAX_UNITS][ARTILLERY_PROGRAMME_BYTES];
};
#pragma pack(pop)
static_assert(sizeof(ExtraBlockRec) == 986002);

// Units, formations, leaders.
extern UnitRec gUnit[MAX_UNITS];
extern FormationRec gForm[MAX_FORMATIONS];
extern uint8_t gFormCon[MAX_FORMATIONS]; // CONTROL_HUMAN or CONTROL_COMPUTER
extern WaypointRec gWay[MAX_FORMATIONS][WAYPOINTS_PER_FORMATION];
extern LeaderRec gLeader[MAX_LEADERS];
extern int16_t gUnitCount; // highest in-use unit index + 1; not stored

// The map.
extern MapObjectRec gLoc[MAX_MAP_OBJECTS];
extern HexRec gBlock[MAP_HEX_COUNT];
extern uint16_t gTerrain[MAP_HEX_COUNT];
extern uint16_t gRiver[MAP_HEX_COUNT];
extern uint16_t gRoad[MAP_HEX_COUNT];
extern uint16_t gPaved[MAP_HEX_COUNT];
extern uint16_t gField[MAP_HEX_COUNT];
extern int16_t gSmoke[MAP_HEX_COUNT]; // smoke or fire picture (a tile of smoke file 32), -1 none
extern int16_t gTerId[MAP_HEX_COUNT]; // ground type id
extern EdgeRec gEdge[MAP_HEX_COUNT];
extern uint8_t gMine[MAP_HEX_COUNT];
extern uint8_t gDragon[MAP_HEX_COUNT];
extern uint8_t gWire[MAP_HEX_COUNT];
extern uint8_t gMineDetect[MAP_HEX_COUNT];
extern char gMapText[MAP_TEXT_LABELS][MAP_TEXT_LENGTH];
extern int32_t gMaxX; // map width 20..160
extern int32_t gMaxY; // map height 20..200
extern uint8_t gMapFlags[MAP_FLAG_COUNT];
extern uint8_t& gWideRiver; // gMapFlags[MAPFLAG_WIDE_RIVER]
extern uint8_t& gBeach;     // gMapFlags[MAPFLAG_BEACH]
extern char gMapName[100];

// The battle set-up. gLocationId and gCurrentRecChannel are the packed words
// gScenario.locationId and gScenario.currentRecChannel (no reference can bind to them).
extern ScenarioRec gScenario;
extern uint8_t& gClimate; // gScenario.climate
extern uint8_t& gSeason;  // gScenario.season
extern SetupBytesRec gSetupBytes;
extern uint8_t& gCheatMode;         // alias gCheatEnabled
extern int8_t& gCheatResult;        // alias gForcedOutcome, gForcedBattleResult
extern uint8_t (&gComputerSide)[2]; // alias gSideIsComputer
extern uint8_t (&gCompDeploy)[2];
extern uint8_t (&gCompBuy)[2];
extern EmailRec& gEmail;
extern uint16_t gControlMode; // CONTROL_P1_COMPUTER .. CONTROL_BOTH_COMPUTER
extern int16_t gCurrentSide;  // the side whose phase or screen is being handled
extern char gScenName[100];
extern int16_t gScenNotes;
extern uint8_t gHQ[780];
extern TargetPointRec gPri[2][MAX_TARGET_POINTS];
extern int16_t gPref[PREF_COUNT]; // words 80 and 81 (battle points) are read unsigned

// Purchase and campaign.
extern int16_t gCamp;    // 0 ordinary battle, 1 buying a campaign's core force, 2 support
extern uint8_t gCampNum; // kind of the running campaign, 0 none
extern int16_t gUsrCampNum;
extern int16_t gSpecialBattle;
extern int16_t gMech;
extern int16_t gMineBuy;
extern int16_t gMineBuy2[2];
extern uint16_t OldgAllowed; // older files' allowance, moved into gAllowed on load
extern uint16_t OldgSpent;
extern int32_t gAllowed;
extern int32_t gSpent;
extern int32_t gMoney;
extern int32_t gMoney2[2];
extern uint8_t gAirControl[2];
extern uint8_t gNameUsed[NAME_USED_NATIONS][NAME_USED_NAMES];
extern uint16_t gUnitExp[MAX_UNITS];      // the save block holds slots 0..499
extern uint16_t gLeadExp[MAX_LEADERS][4]; // rally, infantry, artillery, armour command

// Spotting, extras, PBEM.
extern uint8_t gLosList[MAX_UNITS][MAX_UNITS]; // [observer][target] = 1 when seen
extern ExtraBlockRec gExtraBlock;
extern uint8_t gPbemBlock[PBEM_BLOCK_BYTES];
extern int32_t gPBEMMode; // PBEM_MODE_BASIC, or any other value for full security
constexpr int32_t PBEM_MODE_BASIC = 333;

// A side has a password when the first byte of its password field is set (the field holds only a
// marker); a PBEM or tournament game is in progress while either side has one.
inline bool SideHasPassword(int side) {
    return side >= 0 && side < 2 && gEmail.password[side][0] != 0;
}
inline bool IsPbemGameInProgress() {
    return SideHasPassword(0) || SideHasPassword(1);
}
// Cheat mode counts only outside PBEM and tournament games, whatever the settings file says: no
// debug button and no forced result in a game between two players.
inline bool CheatModeActive() {
    return gCheatMode != 0 && !IsPbemGameInProgress();
}
