// What the two set-up screens share: the five battle types (the mission pair of player 1 and 2,
// the caption and the help line), the month, year and visibility steps within the nations' common
// time, and the timed objectives' step. The quick battle and the scenario editor set-up call them.
#pragma once

#include <cstdint>

struct BattleTypeRec {
    uint8_t mission[2]; // MISSION_* of player 1 and player 2
    const char* caption;
    const char* help;    // two nation names
    bool playerOneFirst; // the help names player 1's nation first
};
constexpr int BATTLE_TYPES = 5;
extern const BattleTypeRec kBattleTypes[BATTLE_TYPES];

// The type 0..4 of the mission pair in gScenario, or -1 when the pair is none of the five.
int BattleTypeOfMissions();
// The type's missions into gScenario.
void SetBattleType(int type);
// The help line of type t for the two nations in gScenario (a static buffer).
const char* BattleTypeHelp(int type);

// The month one up (after 12 comes 1) or down, kept in the nations' common time; the year stays.
void StepBattleMonth(int up);
// The year by `by` (1 or 10, signed): held to 46..120, or with wrap carried round (below 46 120,
// above 120 46); then kept in the nations' common time.
void StepBattleYear(int by, bool wrap);
// The settings file's nations and date into gScenario (read again): a nation without a file gives
// the side's default (7 and 11), a month outside 1..12 May, the year held to 46..120.
void ReadSetupNationsAndDate();
// The timed objectives' value 0, 3, 6 .. 30 and round again, into gTimedSetting and
// gScenario.timedValue.
void StepTimedObjectives();
