// The rebuild screen between the battles of a campaign: the side's rebuild points are awarded for
// the battle just fought, its core units are listed with their repair cost, and the player
// repairs, changes, reviews and adds to them before every core unit is refitted. The generated,
// long and user campaign drivers open it for side 0, the PBEM campaign for each side.
#pragma once

#include <cstdint>

constexpr int REBUILD_MODE_FIX = 0;
constexpr int REBUILD_MODE_CHANGE = 1;
constexpr int REBUILD_MODE_REVIEW = 2;
constexpr int REBUILD_ROWS = 25;
constexpr int32_t REBUILD_POINTS_CAP = 20000;

// Command ids of the screen.
constexpr int16_t REBUILD_FIX_ALL = 101, REBUILD_CONTINUE = 102, REBUILD_FIX = 200,
                  REBUILD_CHANGE = 201, REBUILD_REVIEW = 202, REBUILD_ENCYCLOPAEDIA = 203,
                  REBUILD_EXPAND_CORE = 205, REBUILD_PREFERENCES = 206, REBUILD_NEXT_PAGE = 300,
                  REBUILD_FIRST_PAGE = 301, REBUILD_TIMED = 1404, REBUILD_TIMED_PLAYER2 = 1405;

// The points the side earns for the battle just fought, added to gMoney (from the side's gMoney2
// in a PBEM campaign): by its core force's cost, its result, a special battle, the difficulty
// (+20 % at -3 .. -20 % at 3) and, in a user campaign, the node's value.
void AwardRebuildPoints(int side);
// The screen; returns after Continue with every core unit of the side refitted.
void RunRebuildScreen(int side);
// The screen as the campaign drivers ask it: the battle driver's answer hook, when set, answers
// in its place (the hook's answer is not used).
void AskRebuildScreen(int side);
