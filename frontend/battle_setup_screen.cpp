// The set-up screens of a new battle (see battle_setup_screen.h).
#include "frontend/battle_setup_screen.h"

// Not built yet. The set-up keeps the start-up values and is never cancelled.
void RunQuickBattleSetup() {}

// Not built yet. The location stays as the start-up left it.
void SetUpBattleLocation() {}
