// The main menu's file list panel: the titles of 25 slots of one kind of saved file as text
// buttons, with PREVIOUS and NEXT. The main menu (and the encyclopaedia's menu) calls it while
// its own menu is the one linked last, and polls the buttons itself.
#pragma once

constexpr int LIST_PANEL_SAVED_GAMES = 0, LIST_PANEL_SCENARIOS = 1, LIST_PANEL_CAMPAIGNS = 2,
              LIST_PANEL_PBEM_GAMES = 3, LIST_PANEL_TOURNAMENTS = 4;
constexpr int LIST_PANEL_FIRST_ENTRY = 500; // 500..524: slot first + id - 500
constexpr int LIST_PANEL_PREVIOUS = 600, LIST_PANEL_NEXT = 601;

// Draws the kind's 25 entries from slot first into the menu linked last (gActiveMenus) and
// returns; nothing when no menu is linked. The campaign list leaves gUserCampaign holding the
// last campaign file it read.
void DrawListTypePanel(int kind, int first);
