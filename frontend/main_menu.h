// The main menu: the first screen of the game, with its file lists, and everything started from
// it (battles, saved games, scenarios, the encyclopaedia, the preferences, the help pages); the
// closing screens when the player leaves.
#pragma once

#include <cstdint>

extern uint8_t gBattleMusicOn; // alias gGameInProgress: 1 while a battle started here runs

constexpr int LIST_SAVED_GAMES = 0;
constexpr int LIST_SCENARIOS = 1;
constexpr int LIST_CAMPAIGNS = 2;
constexpr int LIST_PBEM_GAMES = 3;
constexpr int LIST_TOURNAMENTS = 4;

// The menu's own state for one run; the game opens on the scenario list with row 0 selected.
struct MainMenuStateRec {
    int16_t listKind = LIST_SCENARIOS;
    int16_t pageBase = 0;      // slot of the page's first row; steps of 25
    int16_t selectedRow = 500; // command id of the selected row 500..549, -1 none
    int32_t textPosition = 0;  // where the selected file's text is shown from
    int32_t textResult = -1;   // what the text display returned last
    uint8_t campaignMode = 0;
    int32_t listCycle = 0; // 0 SAVED GAMES, 1 PBEM GAMES, 2 TOURNAMENTS on the left list button
    uint8_t rebuild = 1;
};
extern MainMenuStateRec gMainMenuState;

// Runs the main menu and returns when the player leaves the game (EXIT), after the closing
// screens. Esc only redraws it.
void RunMainMenu();
void ResetMainMenuState();
// kind 1 a saved game, 2 a PBEM game: asks, and deletes the title and the game file on "y".
// Slot 0 (the automatic save) is never deleted.
void DeleteSavedGameFile(int slot, int kind);
void RunClosingScreens();
// One closing screen: the quote file's text and "Closing Down " with the dots.
void ShowEndQuote(int quote, int dots);
