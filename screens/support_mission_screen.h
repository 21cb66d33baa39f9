// The support mission screen: a unit calls artillery, air strikes, air landings and observation
// flights on a hex (the bombard menu of the orders screen's "b"), or picks a hex for its own area
// fire or smoke (the orders screen's "z" and "x"). The lists of firing units are the fire-mission
// list's and the air mission pages'.
#pragma once

#include <cstdint>

constexpr int SUPPORT_MODE_HEX_PICK = 0;
constexpr int SUPPORT_MODE_BOMBARD = 1;
constexpr int16_t SUPPORT_MISSION_LEFT = 2000; // the screen was left without a hex
constexpr int16_t SUPPORT_ID_ZOOM_IN = 2, SUPPORT_ID_ZOOM_OUT = 3, SUPPORT_ID_FIND = 4,
                  SUPPORT_ID_SWITCH = 77, SUPPORT_ID_BLAST = 88, SUPPORT_ID_CLEAR = 499,
                  SUPPORT_ID_EXIT = 9999;
constexpr int SUPPORT_LIST_PAGE = 21; // rows the list's 8001 advances

extern uint8_t gShowBlastCircles;

// mode 0: hex picking, the range to the hex picked (or 2000 when left); mode 1: the bombard menu,
// 2000.
int16_t RunSupportMissionScreen(int16_t unit, int mode);
