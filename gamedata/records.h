// Record layouts of the game-state tables (game_state.h holds the tables themselves). Every table
// is stored byte for byte as a block of the save container, so sizes and offsets are a file format:
// packed, little-endian, unused bytes included. Aliases name the same field as other modules call
// it.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "gamedata/unit_rec.h"

static_assert(std::endian::native == std::endian::little, "the tables are stored as they lie");

#pragma pack(push, 1)

// One object on the map (gLoc); object i < 1000 is unit i.
struct MapObjectRec {
    int16_t x;            // hex column, -1 = not on the map
    int16_t y;            // hex row, -1 = not on the map
    int16_t height;       // height above ground of an air unit
    int16_t sprite;       // picture frame (a unit's hull frame)
    int16_t turretSprite; // second frame (a unit's turret), -1 none
    int16_t hullFacing;   // direction 0..5
    int16_t turretFacing; // direction 0..5; the value word of obstacles, mines and effects
    uint8_t hidden;       // 1 = hidden from the enemy
    int16_t side;         // side it belongs to or is shown for; 2 = victory flag; effects: stage
    uint8_t stackIndex;   // position among the live units on its hex, 0 first by unit index
    uint8_t stackCount;   // number of those units
};

struct FormationRec {
    char name[16];
    int16_t formTemplate; // "template": order-of-battle formation template index (0 none)
    int16_t higherHq;     // unit of the higher headquarters, -1 none
    int16_t leaderUnit;   // unit holding the formation leader, -1 none
    int16_t radioContact; // command-and-control result of the turn (2 = in contact)
    int16_t stateCode;    // alias hqSetting; 10 bought or new HQ, 9, 0 cleared
    int16_t hqUnit;       // formation headquarters unit, -1 none
    int16_t side;         // 0 or 1
    int16_t number;       // number within its side, unique per side; letter code from it
    uint8_t core;         // alias supportLevel, boughtAs: gCamp at purchase (0, 1, 2 support)
    uint8_t reactionTurn; // 0 free, n holds until released, REACTION_TURN_NEVER, _AI
    uint8_t unused34;
    uint8_t inUse;
    uint8_t rallyX; // rally hex
    uint8_t rallyY;
    uint8_t unused38[2];
    uint8_t unused40; // cleared with the record; nothing else uses it
    uint8_t unused41[7];
    int16_t unused48;     // set to 99 when bought; nothing reads it
    uint8_t commandLevel; // 0 platoon, 1 company HQ, 2 battalion (files only), 3 battle group
    int8_t expMod;        // copied from the formation template when bought
    int8_t moraleMod;     // copied from the formation template when bought
    uint8_t unused53[7];
};

// Way-point of a formation; x or y <= 0 means unset (cleared to -1, -1).
struct WaypointRec {
    int16_t x;
    int16_t y;
};

// Leader record i is the leader of unit slot i.
struct LeaderRec {
    char name[16];
    int16_t unit; // its unit (equal to the record index)
    uint8_t nation;
    uint8_t rank; // 0..10 have names; any byte may come from a file
    uint8_t rally;
    uint8_t infCommand;
    uint8_t artCommand;
    uint8_t armCommand;
    uint8_t unused24;
    uint8_t progress;  // alias merit; added into the between-battles progression roll
    uint8_t rallyUsed; // rallies this turn; cleared for all records at each turn start
    uint16_t kills;
    uint8_t active; // record in use
    uint8_t unused30[10];
};

// The battle set-up and battle state (gScenario). Fields the game calls by a global's name
// (gClimate, gLocationId, gSeason, gCurrentRecChannel) live here; see game_state.h.
constexpr int VICTORY_HEX_COUNT = 21; // the victory hexes of gScenario and their flags

struct ScenarioRec {
    uint8_t pendingResult; // PBEM campaign driver's state (a parked battle result)
    uint8_t climate;       // gClimate: 0..3 (3 jungle)
    uint16_t locationId;   // gLocationId: region id of the battle location
    uint8_t month;         // 1..12
    uint8_t year;          // counted from 1900
    uint8_t season;        // gSeason: 0 desert, 1 summer, 2 winter
    uint8_t battleKind;    // alias campaignBattle; set by the campaign drivers
    int8_t battlePhase;    // BATTLE_PHASE_*
    uint8_t nation[2];     // nation number of side 0 and side 1
    uint8_t unused11[2];
    uint8_t mission[2]; // MISSION_* per side
    uint8_t turnLimit;  // last turn
    uint8_t turn;       // current turn; 99 battle over, 100 set-up cancelled
    uint8_t vhX[21];    // victory hexes; 222 = none
    uint8_t vhY[21];
    uint8_t vhValue[21];
    uint8_t vhOwner[21];          // side 0 or 1, 2 = nobody
    uint8_t homeEdge[2];          // 0 the left edge (small x), otherwise the right edge
    uint8_t visibility;           // in hexes
    uint8_t wind;                 // direction 0..5
    int16_t initialPasswordMarkB; // alias passwordMarker[0]; written with the next word
    int16_t initialPasswordMark;  // alias passwordMarker[1]; INITIAL_PASSWORD_MARK
    int16_t battleResult[2];      // last battle's result per side, -2..2
    uint16_t campaignNode;        // user campaign node being played or next
    uint16_t battlesFought;       // battles of the campaign fought so far
    uint16_t resultCount[5][2];   // battles ended with each result, [result + 2][side]
    char locationName[30];        // "Location: %.30s"
    uint8_t unused167[80];
    int16_t recorderWords[3]; // words of the recorder link
    int16_t campaignBattles;  // battles of a generated or long campaign
    int16_t startMonth;
    int16_t startYear;
    int16_t endMonth;
    int16_t endYear;
    int16_t dateStep; // calendar advance per battle, hundredths of a month
    int16_t dateFraction;
    int16_t playerNations[4];
    uint16_t menLostTotal[2]; // battle-report totals of the whole game or campaign
    int32_t lossesTotal[2][10];
    int32_t menLostBattle[2]; // battle-report figures of the last battle
    int32_t lossesBattle[2][10];
    int16_t currentRecChannel; // gCurrentRecChannel: the recorder's current channel
    int16_t locationChoice;    // 999 default map, 0..4 a listed region
    uint32_t score[2];
    uint8_t savedAsPbem; // set when written as a PBEM or tournament file
    uint8_t campaignState460[4];
    uint16_t userCampaign; // user campaign a saved campaign game belongs to
    uint8_t campaignState466;
    int16_t deployLine[2];     // alias deployLimitX; column bounding deployment, 0 default
    uint8_t scenarioFlag;      // alias scenarioGame; 1 = a designed scenario
    uint8_t unused472;         // set to 0 at battle start, deployment start and load
    int16_t lastLandingBattle; // battlesFought at the last beach landing
    int8_t campaignType;       // alias difficulty: campaign difficulty -3..3
    int32_t artilleryVp[2];    // artillery VP given to the opponent, per side
    uint8_t timedValue;        // timed-objective value; 0 = none
    int32_t timedScore[2];
    uint8_t unused493[101];
};

// The PBEM copies of the set-up (gEmail, save block 33).
struct EmailRec {
    uint16_t controlMode;    // copy of gControlMode taken at set-up
    uint8_t computerSide[2]; // copies of gComputerSide taken at set-up
    char password[2][10];    // first byte non-NUL = the side has a password (a marker only)
    uint8_t passwordSet[2];  // 1 once the side's player used the password entry
    uint8_t controlsStored;  // 1 = the set-up stored the controls; restored on load
};

// The bytes in front of the unit table.
struct SetupBytesRec {
    uint8_t cheatMode;       // gCheatMode
    int8_t cheatResult;      // gCheatResult: forced battle result 1..5, 0 none
    uint8_t computerSide[2]; // gComputerSide: 1 = the side is played by the computer
    uint8_t compDeploy[2];   // gCompDeploy: one byte per side (save block 42)
    uint8_t compBuy[2];      // gCompBuy: one byte per side (save block 43)
    EmailRec email;          // gEmail
};

struct HexRec {
    int16_t height;         // tenths of a level; -1 ford or shallow water, below -1 deep water
    int16_t obstacleHeight; // what stands on the hex (buildings, trees)
    int16_t density;        // cover density; 100 and more buildings
    uint8_t mark;           // highlight, dark-draw and editor zone mark
    uint32_t flags;         // HEX_*
    uint8_t unused11[2];
    uint8_t smoke; // 0..100; 101 = burning
    uint8_t label; // alias textIndex; map text label 1..99 in gMapText, 0 none
};

// Hex-side tiles of one hex, rebuilt from the ground types.
struct EdgeRec {
    uint8_t count; // edge tiles in use, 0..6
    uint16_t tile[6];
};

// A pre-registered artillery target point (gPri).
struct TargetPointRec {
    uint8_t used;  // 1 = set
    uint8_t shown; // 1 = its map marker is up
    int16_t x;
    int16_t y;
};

#pragma pack(pop)

static_assert(sizeof(MapObjectRec) == 19);
KORVAN_AT(MapObjectRec, x, 0);
KORVAN_AT(MapObjectRec, y, 2);
KORVAN_AT(MapObjectRec, height, 4);
KORVAN_AT(MapObjectRec, sprite, 6);
KORVAN_AT(MapObjectRec, turretSprite, 8);
KORVAN_AT(MapObjectRec, hullFacing, 10);
KORVAN_AT(MapObjectRec, turretFacing, 12);
KORVAN_AT(MapObjectRec, hidden, 14);
KORVAN_AT(MapObjectRec, side, 15);
KORVAN_AT(MapObjectRec, stackIndex, 17);
KORVAN_AT(MapObjectRec, stackCount, 18);

static_assert(sizeof(FormationRec) == 60);
KORVAN_AT(FormationRec, name, 0);
KORVAN_AT(FormationRec, formTemplate, 16);
KORVAN_AT(FormationRec, higherHq, 18);
KORVAN_AT(FormationRec, leaderUnit, 20);
KORVAN_AT(FormationRec, radioContact, 22);
KORVAN_AT(FormationRec, stateCode, 24);
KORVAN_AT(FormationRec, hqUnit, 26);
KORVAN_AT(FormationRec, side, 28);
KORVAN_AT(FormationRec, number, 30);
KORVAN_AT(FormationRec, core, 32);
KORVAN_AT(FormationRec, reactionTurn, 33);
KORVAN_AT(FormationRec, unused34, 34);
KORVAN_AT(FormationRec, inUse, 35);
KORVAN_AT(FormationRec, rallyX, 36);
KORVAN_AT(FormationRec, rallyY, 37);
KORVAN_AT(FormationRec, unused38, 38);
KORVAN_AT(FormationRec, unused40, 40);
KORVAN_AT(FormationRec, unused41, 41);
KORVAN_AT(FormationRec, unused48, 48);
KORVAN_AT(FormationRec, commandLevel, 50);
KORVAN_AT(FormationRec, expMod, 51);
KORVAN_AT(FormationRec, moraleMod, 52);
KORVAN_AT(FormationRec, unused53, 53);

static_assert(sizeof(WaypointRec) == 4);
KORVAN_AT(WaypointRec, x, 0);
KORVAN_AT(WaypointRec, y, 2);

static_assert(sizeof(LeaderRec) == 40);
KORVAN_AT(LeaderRec, name, 0);
KORVAN_AT(LeaderRec, unit, 16);
KORVAN_AT(LeaderRec, nation, 18);
KORVAN_AT(LeaderRec, rank, 19);
KORVAN_AT(LeaderRec, rally, 20);
KORVAN_AT(LeaderRec, infCommand, 21);
KORVAN_AT(LeaderRec, artCommand, 22);
KORVAN_AT(LeaderRec, armCommand, 23);
KORVAN_AT(LeaderRec, unused24, 24);
KORVAN_AT(LeaderRec, progress, 25);
KORVAN_AT(LeaderRec, rallyUsed, 26);
KORVAN_AT(LeaderRec, kills, 27);
KORVAN_AT(LeaderRec, active, 29);
KORVAN_AT(LeaderRec, unused30, 30);

static_assert(sizeof(ScenarioRec) == 594);
KORVAN_AT(ScenarioRec, pendingResult, 0);
KORVAN_AT(ScenarioRec, climate, 1);
KORVAN_AT(ScenarioRec, locationId, 2);
KORVAN_AT(ScenarioRec, month, 4);
KORVAN_AT(ScenarioRec, year, 5);
KORVAN_AT(ScenarioRec, season, 6);
KORVAN_AT(ScenarioRec, battleKind, 7);
KORVAN_AT(ScenarioRec, battlePhase, 8);
KORVAN_AT(ScenarioRec, nation, 9);
KORVAN_AT(ScenarioRec, unused11, 11);
KORVAN_AT(ScenarioRec, mission, 13);
KORVAN_AT(ScenarioRec, turnLimit, 15);
KORVAN_AT(ScenarioRec, turn, 16);
KORVAN_AT(ScenarioRec, vhX, 17);
KORVAN_AT(ScenarioRec, vhY, 38);
KORVAN_AT(ScenarioRec, vhValue, 59);
KORVAN_AT(ScenarioRec, vhOwner, 80);
KORVAN_AT(ScenarioRec, homeEdge, 101);
KORVAN_AT(ScenarioRec, visibility, 103);
KORVAN_AT(ScenarioRec, wind, 104);
KORVAN_AT(ScenarioRec, initialPasswordMarkB, 105);
KORVAN_AT(ScenarioRec, initialPasswordMark, 107);
KORVAN_AT(ScenarioRec, battleResult, 109);
KORVAN_AT(ScenarioRec, campaignNode, 113);
KORVAN_AT(ScenarioRec, battlesFought, 115);
KORVAN_AT(ScenarioRec, resultCount, 117);
KORVAN_AT(ScenarioRec, locationName, 137);
KORVAN_AT(ScenarioRec, unused167, 167);
KORVAN_AT(ScenarioRec, recorderWords, 247);
KORVAN_AT(ScenarioRec, campaignBattles, 253);
KORVAN_AT(ScenarioRec, startMonth, 255);
KORVAN_AT(ScenarioRec, startYear, 257);
KORVAN_AT(ScenarioRec, endMonth, 259);
KORVAN_AT(ScenarioRec, endYear, 261);
KORVAN_AT(ScenarioRec, dateStep, 263);
KORVAN_AT(ScenarioRec, dateFraction, 265);
KORVAN_AT(ScenarioRec, playerNations, 267);
KORVAN_AT(ScenarioRec, menLostTotal, 275);
KORVAN_AT(ScenarioRec, lossesTotal, 279);
KORVAN_AT(ScenarioRec, menLostBattle, 359);
KORVAN_AT(ScenarioRec, lossesBattle, 367);
KORVAN_AT(ScenarioRec, currentRecChannel, 447);
KORVAN_AT(ScenarioRec, locationChoice, 449);
KORVAN_AT(ScenarioRec, score, 451);
KORVAN_AT(ScenarioRec, savedAsPbem, 459);
KORVAN_AT(ScenarioRec, campaignState460, 460);
KORVAN_AT(ScenarioRec, userCampaign, 464);
KORVAN_AT(ScenarioRec, campaignState466, 466);
KORVAN_AT(ScenarioRec, deployLine, 467);
KORVAN_AT(ScenarioRec, scenarioFlag, 471);
KORVAN_AT(ScenarioRec, unused472, 472);
KORVAN_AT(ScenarioRec, lastLandingBattle, 473);
KORVAN_AT(ScenarioRec, campaignType, 475);
KORVAN_AT(ScenarioRec, artilleryVp, 476);
KORVAN_AT(ScenarioRec, timedValue, 484);
KORVAN_AT(ScenarioRec, timedScore, 485);
KORVAN_AT(ScenarioRec, unused493, 493);

static_assert(sizeof(EmailRec) == 27);
KORVAN_AT(EmailRec, controlMode, 0);
KORVAN_AT(EmailRec, computerSide, 2);
KORVAN_AT(EmailRec, password, 4);
KORVAN_AT(EmailRec, passwordSet, 24);
KORVAN_AT(EmailRec, controlsStored, 26);

static_assert(sizeof(SetupBytesRec) == 35);
KORVAN_AT(SetupBytesRec, cheatMode, 0);
KORVAN_AT(SetupBytesRec, cheatResult, 1);
KORVAN_AT(SetupBytesRec, computerSide, 2);
KORVAN_AT(SetupBytesRec, compDeploy, 4);
KORVAN_AT(SetupBytesRec, compBuy, 6);
KORVAN_AT(SetupBytesRec, email, 8);

static_assert(sizeof(HexRec) == 15);
KORVAN_AT(HexRec, height, 0);
KORVAN_AT(HexRec, obstacleHeight, 2);
KORVAN_AT(HexRec, density, 4);
KORVAN_AT(HexRec, mark, 6);
KORVAN_AT(HexRec, flags, 7);
KORVAN_AT(HexRec, unused11, 11);
KORVAN_AT(HexRec, smoke, 13);
KORVAN_AT(HexRec, label, 14);

static_assert(sizeof(EdgeRec) == 13);
KORVAN_AT(EdgeRec, count, 0);
KORVAN_AT(EdgeRec, tile, 1);

static_assert(sizeof(TargetPointRec) == 6);
KORVAN_AT(TargetPointRec, used, 0);
KORVAN_AT(TargetPointRec, shown, 1);
KORVAN_AT(TargetPointRec, x, 2);
KORVAN_AT(TargetPointRec, y, 4);
