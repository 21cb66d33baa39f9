// Wiping a pane so that a battle recording replays it: combat and movement clear the message bar
// through it while the recorder watches.
#pragma once

#include "platform/vfx/vfx.h"

void WipePaneRecorded(VfxPane pane, int colour);
