// The flag grid of the nation choice screens: 92 flag buttons, one per nation, with the help
// texts of their ids; the quick battle set-up and the nationality picker (the encyclopaedia's
// nation change) show it.
#pragma once

#include <cstdint>

struct ButtonMenuRec;

constexpr int FLAG_GRID_FIRST_ID = 2;
constexpr int FLAG_GRID_LAST_ID = 93;
constexpr int FLAG_GRID_CELLS = 92;

struct FlagGridCellRec {
    int16_t id;     // command id 2..93
    int16_t nation; // the nation the button stores
    int16_t x, y;   // in the 640 x 480 layout
};
extern const FlagGridCellRec gFlagGrid[FLAG_GRID_CELLS];

// The nation behind a flag id: nations 1..43 have id nation + 2, 45..92 nation + 1, 44 id 2;
// -1 for any other id.
int FlagGridNationOfId(int id);
// True when the nation's flag is offered at the date: inside its date range (Croatia only from
// 6/91), and never for a date outside 1/46..12/120.
bool FlagGridShowsNation(int nation, int month, int year);
// True when the nation's flag is offered for a campaign period from start to end: the period
// inside its date range (Croatia's from 6/91), and never for a period outside 1/46..12/120.
bool FlagGridShowsNationInPeriod(int nation, int startMonth, int startYear, int endMonth,
                                 int endYear);

// Which flags a grid shows: those of the battle date in gScenario, or those of a campaign period.
struct FlagGridFilterRec {
    bool period;
    int16_t startMonth, startYear, endMonth, endYear;
};
// The help texts of ids 2..93: the nationality picker's, or the campaign set-up's (id 13 "Soviet
// Union", some names padded).
enum FlagHelpSet { FLAG_HELP_PICKER, FLAG_HELP_CAMPAIGN };

// Adds the flags the filter shows to the menu and registers the help texts of ids 2..93.
void AddNationFlagGrid(ButtonMenuRec* menu, const FlagGridFilterRec& filter, FlagHelpSet help);
// The same for the battle date with the picker's help texts.
void AddNationFlagGrid(ButtonMenuRec* menu);

constexpr int16_t FLAG_CHOICE_EXIT = 198, FLAG_CHOICE_CONTINUE = 199;

// The loop of a flag-choice screen for side 0 or 1: build(side) draws the page afresh, a flag sets
// gScenario.nation[side], EXIT (or Esc) puts back the nation held on entry, CONTINUE keeps it;
// other (may be null) acts on any other button and says whether the page is drawn again. The
// menu is closed on the way out. Returns the nation.
uint8_t RunFlagChoiceLoop(int side, ButtonMenuRec* menu, void (*build)(int side),
                          bool (*other)(int16_t id));

// The PLAYER NATIONALITY screen for side 0 or 1: a flag click sets gScenario.nation[side]; EXIT
// puts back the nation held on entry, CONTINUE keeps the last one clicked. Returns the nation.
uint8_t RunNationalityPicker(int side);
