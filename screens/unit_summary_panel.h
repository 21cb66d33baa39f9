// The small summary panel of a unit in the map corner: name, status, weapons, a few ratings and
// the side view; "i" then opens the card of the unit's type. The orders screen shows it for an
// enemy picked with the right mouse button.
#pragma once

#include <cstdint>

// Draws the panel (nothing of a hidden unit, outside the editor) and waits for one key or click.
void DrawUnitSummaryPanel(int16_t unit);
