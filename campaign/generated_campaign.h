// The generated campaign: a chain of generated battles of player 1 against the computer, set up
// once, with a core force carried, refitted and rebuilt from battle to battle, special battles,
// a calendar and a summary between battles. The main menu's GENERATE starts it and a saved game
// of the kind resumes it at its phase. A running long campaign plays the same loop with its own
// switches (no enemy drawn again, no calendar, no battle count).
#pragma once

// Returns to the main menu when the campaign ends, when the set-up or a purchase is left, or when
// the player leaves a battle (the campaign goes on from its last save).
void RunGeneratedCampaign();
// The loop of a running campaign, generated or long (by gCampNum), from its stored phase.
void RunCampaignBattles();
// The calendar after an ordinary battle: the date advances by the step, and the campaign ends
// (year 121) past its end date, past 2020, or at its number of battles.
void AdvanceCampaignCalendar();
// The next battle's map and forces: the region's generator levels, the wind, the sides' map edges
// by the nation pair, a generated map, then side 0's battle preparation. False when the
// preparation is left (the cursor is an arrow again either way).
bool GenerateCampaignBattleMap();
// A new campaign's start: the set-up's nations, the loss and result tallies cleared, no special
// battle and no battle location yet.
void StartCampaignTallies();
