// The PBEM CAMPAIGN SET UP screen, on which player 1 defines a new PBEM campaign: both players'
// nations, the period, the number of battles, the difficulty, the battle location and the points
// of timed objectives. The PBEM campaign's driver opens it for a new campaign.
#pragma once

#include <cstdint>

constexpr int PBEM_BATTLES_MIN = 3, PBEM_BATTLES_MAX = 21;
constexpr int16_t PBEM_SETUP_PLAYER_FIRST = 1000; // 1000 player 1's flag, 1001 player 2's

// The screen's own values while it runs.
struct PbemSetupRec {
    int player; // whose nation the flag grid sets: 0 player 1, 1 player 2
    int16_t startMonth, startYear, endMonth, endYear;
    int16_t battles;
    int8_t difficulty;
};
extern PbemSetupRec gPbemSetup;

// The values the screen opens with (May to June 1974, 3 battles, Normal, nations 7 and 11, the
// default map, no timed objectives) and the shared set-up state of a game of two humans.
void ResetPbemCampaignSetup();
// Acts on one command id as the screen does: 1 to leave with CONTINUE, 0 with EXIT, -1 to stay;
// *rebuild says whether the screen is drawn again.
int ActOnPbemSetupId(int id, bool* rebuild);

// True after CONTINUE (the campaign's fields stored in gScenario, gScenario.battleKind 5), false
// after EXIT.
bool RunPbemCampaignSetup();
