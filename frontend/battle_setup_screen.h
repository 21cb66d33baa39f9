// The screens of a new battle's set-up: the quick battle set-up and the battle location. The battle
// driver calls them in its set-up phase.
#pragma once

#include "frontend/purchase_screen.h"

// The set-up screen (nations, date, missions, control, map kind); sets gMoveInterrupted to 1 when
// the player cancels.
void RunQuickBattleSetup();
// Chooses the location from the nations and date: season, climate, name, visibility, gBeach and
// gWideRiver.
void SetUpBattleLocation();
