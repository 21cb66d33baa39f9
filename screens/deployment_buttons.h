// What the deployment screen and its map view share: the command ids of their buttons and the
// menu they are added to.
#pragma once

#include <cstdint>

#include "shell/button_menus.h"

// Command ids of the deploy column and the map view.
enum : int16_t {
    CMD_DEPLOY_FORMATION = 2,
    CMD_ARC_VIEW = 3,
    CMD_CLEAR_DARK = 4,
    CMD_LOAD = 5,
    CMD_FIND = 6,
    CMD_NEXT = 7,
    CMD_NEXT_FORMATION = 8,
    CMD_ZOOM_IN = 9,
    CMD_ZOOM_OUT = 10,
    CMD_PREVIOUS = 11,
    CMD_OBJECTIVES = 13,
    CMD_VICTORY_FLAGS = 14,
    CMD_BUILD = 15,
    CMD_ENTRENCH = 16,
    CMD_SUPPORT = 17,
    CMD_ROSTER_MENU = 19,
    CMD_NEW_HQ = 20,
    CMD_QUIT = 21,
    CMD_SAVE = 22,
    CMD_CHANGE_UNIT = 23,
    CMD_UNIT_EDITOR = 24,
    CMD_FIRE_RANGE = 25,
    CMD_SAVE_MAP = 33,
    CMD_UNIT_VIEW = 100,
    CMD_PREFERENCES = 197,
    CMD_REINFORCEMENT = 198,
    CMD_HELP = 199,
    CMD_AUX_STATUS = 200,
    CMD_CHANGE_MAP_ID = 201,
    CMD_REDRAW_SAME = 202,
    CMD_GAME_LENGTH = 203,
    CMD_REDRAW_VHEXES = 204,
    CMD_MAP_HELP = 205,
    CMD_REDRAW_DEFAULT = 206,
    CMD_MAP_GENERATOR = 207,
    CMD_LOAD_MAP = 208,
    CMD_VISIBILITY = 209,
    CMD_HEX_SIDES = 215,
    CMD_RALLY_HEX = 221,
    CMD_EDIT_MAP = 223,
    CMD_ENCYCLOPAEDIA = 401,
    CMD_LOAD_ALL = 810,
    CMD_ROSTER = 910,
    CMD_PLAYER_CONTROL = 999,
};

// The deployment screen's menu: the column of the deployment or of the map view.
extern ButtonMenuRec gDeployMenu;
