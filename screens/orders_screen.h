// The orders screen of a human side's turn: select, move, turn and fire units, set fire ranges and
// op-fire filters, read the status line, and end the turn. The battle driver's phase menu opens
// it; the commands below are its buttons' ids.
#pragma once

#include "screens/deployment_screen.h"
#include "screens/show_move_range.h"

#include <cstdint>

extern uint8_t gOrdersPhaseDone; // alias gOrdersEnded: set on every return of the orders screen
// alias gSaveAndExitRequest: 1 when EXIT saved an e-mail game's unfinished turn, to be finished
// later in the same phase; cleared when the orders screen opens.
extern int16_t gPbemTurnSaved;

constexpr int16_t ORDER_CMD_HELP = 2, ORDER_CMD_NEXT_HQ = 3, ORDER_CMD_NEXT = 4,
                  ORDER_CMD_PREVIOUS = 5, ORDER_CMD_HQ_MENU = 6, ORDER_CMD_SUPPORT = 7,
                  ORDER_CMD_RALLY = 9, ORDER_CMD_LOAD = 12, ORDER_CMD_UNDO = 13,
                  ORDER_CMD_TARGET = 14, ORDER_CMD_FIRE = 15, ORDER_CMD_CLEAR_VIEW = 17,
                  ORDER_CMD_ZOOM_IN = 18, ORDER_CMD_ZOOM_OUT = 19, ORDER_CMD_AREA_FIRE = 20,
                  ORDER_CMD_SMOKE = 21, ORDER_CMD_SAVE = 22, ORDER_CMD_FIRE_RANGE = 25,
                  ORDER_CMD_END_TURN = 26, ORDER_CMD_PREFERENCES = 201, ORDER_CMD_UNIT_VIEW = 202,
                  ORDER_CMD_EXIT = 219, ORDER_CMD_RALLY_HEX = 221, ORDER_CMD_ENCYCLOPAEDIA = 401,
                  ORDER_CMD_CHEAT_FIRST = 777, ORDER_CMD_ROSTER = 910;

// The side's orders phase; saves the game on entry and at END TURN (AutoSaveGame) and sets
// gOrdersConfirmed to 1 after END TURN, 0 when it ends the battle another way.
void RunOrdersScreen(int side);
// The side's first unit that is not broken, a carried one replaced by its carrier; -1 none.
int16_t FirstOrdersUnit(int side);
