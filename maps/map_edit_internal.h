// What the MAP EDIT screen's files share: the hooks of the run under way, the commands and keys,
// the line tool step and the small helpers of the message bar (map_edit_screen.cpp,
// map_edit_commands.cpp, map_edit_keys.cpp, map_edit_line_tool.cpp).
#pragma once

#include <cstdint>

#include "maps/map_edit_screen.h"

// The hooks of the run under way (a record of nulls when it has none).
const MapEditHooksRec& MapEditHooks();
// The hook's beforeChange, when there is one.
void BeforeMapChange(MapEditStateRec& s);
// True for a code that paints a hex (7..85 but the empty ones).
bool CodePaintsHex(int16_t code);

void RunMapEditCommand(MapEditStateRec& s, int16_t id);
void RunMapEditKey(MapEditStateRec& s, int key);
// A pick while the current code is a line tool.
void RunLineToolStep(MapEditStateRec& s);
// The base ground of the season: summer 1 (adjusted to the season), winter 18, else 36 (adjusted
// to the location).
void SetBaseGroundBySeason();
// The message bar wiped to colour 12 with text at (3, 3), presented.
void ShowOnMessageBar(const char* text);
// A region id from 0 up (250 at most) becomes the location and a new map is made for it at once,
// with the notice for two seconds.
void GenerateForRegion(MapEditStateRec& s, int32_t id);
// "using Qv Vantor map location ID #%d -> %s \n" for the location on the message bar.
void ShowLocationNotice(const char* lead);
