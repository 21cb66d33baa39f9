// The turn header at the right of the message bar: turn, visibility and length of the battle, or
// the location while a scenario is edited. The orders and deployment screens print it.
#pragma once

void DrawTurnHeader();
