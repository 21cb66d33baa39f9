// The CAMPAIGN SET UP screen of a generated campaign: the nations of the four players (player 1
// human, players 2 to 4 the enemies drawn from), the period, the number of battles, the
// difficulty, the timed objectives and the kind of battle location. The generated campaign's
// driver opens it before the core purchase.
#pragma once

#include <cstdint>

constexpr int CAMPAIGN_BATTLES_MIN = 5, CAMPAIGN_BATTLES_MAX = 200;
constexpr int16_t CAMPAIGN_LOCATION_DEFAULT = 999;  // gScenario.locationChoice: the default map
constexpr int CAMPAIGN_LOCATION_FIRST_REGION = 126; // "Plains" .. 130 "Desert"

// Command ids of the screen (the flags are the grid's 2..93).
constexpr int16_t SETUP_PREFERENCES = 197, SETUP_EXIT = 198, SETUP_CONTINUE = 199,
                  SETUP_END_MONTH_DOWN = 201, SETUP_END_MONTH_UP = 202,
                  SETUP_START_MONTH_DOWN = 211, SETUP_START_MONTH_UP = 212,
                  SETUP_START_DECADE_DOWN = 227, SETUP_START_DECADE_UP = 228,
                  SETUP_START_YEAR_DOWN = 229, SETUP_START_YEAR_UP = 230,
                  SETUP_END_DECADE_DOWN = 237, SETUP_END_DECADE_UP = 238, SETUP_END_YEAR_DOWN = 239,
                  SETUP_END_YEAR_UP = 240, SETUP_BATTLES_UP = 300, SETUP_BATTLES_DOWN = 301,
                  SETUP_BATTLES_UP_10 = 302, SETUP_BATTLES_DOWN_10 = 303, SETUP_DIFFICULTY_UP = 400,
                  SETUP_DIFFICULTY_DOWN = 401, SETUP_PLAYER_FIRST = 1000, SETUP_TIMED = 1404,
                  SETUP_LOCATION = 2000;

// The screen's own values while it runs.
struct CampaignSetupRec {
    int player; // the selected player slot 0..3
    int16_t startMonth, startYear, endMonth, endYear;
    int16_t battles;
    int8_t difficulty;
};
extern CampaignSetupRec gCampaignSetup;

// The screen's start values (nations 11, 7, 12, 30; April to September 1976; 10 battles; Normal)
// and player 2 the computer.
void ResetCampaignSetup();
// Acts on one command id as the screen does: 1 to leave with CONTINUE, 0 with EXIT, -1 to stay;
// *rebuild says whether the screen is drawn again.
int ActOnCampaignSetupId(int id, bool* rebuild);
// The difficulty's label, "Easiest (repair +20%)" .. "Hardest (repair -20%)"; "Normal" outside.
const char* DifficultyLabel(int difficulty);

// 1 after CONTINUE (the choices stored in gScenario), 0 after EXIT (gMoveInterrupted 1).
uint8_t RunCampaignSetup();
