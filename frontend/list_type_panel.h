// The main menu's file list panel: the heading and 25 rows of one kind of file (saved games,
// scenarios, user campaigns, PBEM games, tournament scenarios) added to the active button menu.
#pragma once

// kind 0 saved games, 1 scenarios, 2 user campaigns, 3 PBEM games, 4 tournament scenarios; rows
// are buttons 500..524 for slots first..first + 24; PREVIOUS 600 and NEXT 601 page by 25.
void DrawListTypePanel(int kind, int first);
