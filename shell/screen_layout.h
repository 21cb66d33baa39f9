// The 640 x 480 design placed on the actual screen: the centring offsets, the full-screen screens'
// panes shifted by them, and the battle layout put back with the side bar's mission panel.
#pragma once

#include "gamedata/game_state.h"

extern const char* const gMissionName[4]; // by MISSION_*

// dx = (screen width - 640) / 2, dy = (screen height - 480) / 2.
void GetLayoutOffsets(int* dx, int* dy);
// Slots 5, 4, 3, 2, 1 and 7 on the layout table's rows shifted by the centring offsets, which it
// returns; screens drawn in 640 x 480 coordinates draw in slot 5 afterwards.
void DefineScreenPanes(int* dx, int* dy);
// The battle layout back (undoing DefineScreenPanes), then the side's mission, the turn and its
// flag in the side bar.
void ShowMissionScreen(int side, int mission);
