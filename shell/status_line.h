// The status line on the top text line (pane slot 4): the help text of the button under the
// mouse (with the unit type's picture and panel on the purchase and encyclopaedia screens) and,
// on map screens, the unit or hex under the mouse and the gunsight cursor where the acting unit
// could engage. Every screen loop calls UpdateStatusLine once per pass, right after PollMenus.
#pragma once

#include <cstdint>

extern int16_t gStatusMouseX, gStatusMouseY; // mouse position handled last; -1 forces an update
extern int16_t gStatusHelpId;                // id whose help text is on the line; -1 none
extern int16_t gStatusUnit;                  // unit named on the line; -1 none
extern uint8_t gStatusOverMap;               // the line last described a map hex

// lineColour: the line's background colour; describeMap switches the map part on.
void UpdateStatusLine(int16_t lineColour, uint8_t describeMap);
// Forgets what the line shows, so that the next update draws it afresh (ClearButtonHelp).
void ForgetStatusLine();
// The unit a map screen's status line names at band p (0..100) of hex (x, y): the first in-use
// unit in index order standing there, shown to gCurrentSide, whose slice of its stack holds p.
// -1 none.
int16_t FindStatusLineUnit(int16_t x, int16_t y, int16_t band);
