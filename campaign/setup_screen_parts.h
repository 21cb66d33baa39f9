// What the two campaign set-up screens (the generated campaign's and the PBEM campaign's) draw
// and do alike: their buttons and arrows, the date and difficulty panels, the location,
// PREFERENCES, EXIT and CONTINUE buttons, the timed-objectives button, and the commands of the
// location, the timed objectives and the preferences. Panels and arrows are frames of the current
// button shapes ("battle.shp"), the timed-objectives button a frame of "menubut1.shp".
#pragma once

#include <cstdint>

struct ButtonMenuRec;
struct FlagGridFilterRec;

// The screen's frame: the background, the text window, the menu opened, the flags of the period
// and the title.
void OpenSetupScreen(ButtonMenuRec* menu, const FlagGridFilterRec& period, const char* title,
                     int titleX, int titleInk);
// The players' flag buttons (ids from SETUP_PLAYER_FIRST), each with "PLAYER n" above it; the
// selected one drawn pressed.
void AddSetupPlayerFlags(ButtonMenuRec* menu, int count, const int* x, const int* y, int selected);
// The start and end dates' panels and arrows.
void DrawSetupDates(ButtonMenuRec* menu, int16_t startMonth, int16_t startYear, int16_t endMonth,
                    int16_t endYear);
// The screen's polling loop: build when marked, act on each id until act answers 0 (EXIT) or 1
// (CONTINUE); with reseed the random source follows the clock on every pass. On leaving, the
// menu closed and the control choices copied into gEmail. The answer.
int RunSetupLoop(ButtonMenuRec* menu, void (*build)(), int (*act)(int id, bool* rebuild),
                 bool reseed);

void AddSetupButton(ButtonMenuRec* menu, int id, int x, int y, const uint8_t* shapes, int frame,
                    const char* caption, const char* help);
void AddSetupArrow(ButtonMenuRec* menu, int id, int x, int y, bool up, const char* help);
void DrawSetupPanel(int frame, int x, int y);
constexpr int SETUP_FRAME_SMALL_PANEL = 285, SETUP_SMALL_PANEL_W = 48, SETUP_PANEL_H = 24;

// One date's label, panel and six arrows at the panel's top y; ids are month down, month up,
// decade down and up, year down and up.
void DrawSetupDateBlock(ButtonMenuRec* menu, int y, int month, int year, const int16_t (&ids)[6],
                        const char* label, int labelX);
// The DIFFICULTY LEVEL panel with its label and arrows; a value outside -3..3 becomes 0.
void DrawSetupDifficulty(ButtonMenuRec* menu, int8_t* difficulty);
// The battle location (by gScenario.locationChoice), PREFERENCES, EXIT and CONTINUE buttons.
void AddSetupCommandButtons(ButtonMenuRec* menu);
// "Timed Objectives OFF" or "Timed Objectives - n" by gScenario.timedValue.
void AddTimedObjectivesButton(ButtonMenuRec* menu);

// The location, timed objectives and PREFERENCES commands; true when id was one of them.
bool ActOnSharedSetupId(ButtonMenuRec* menu, int id);
// A month step that wraps between 1 and 12 and leaves the year.
void StepSetupMonth(int16_t* month, int delta);
