// The end of a battle (see battle_end.h).
#include "campaign/battle_end.h"

#include "gamedata/game_state.h"

// Not built yet. Clears the forced result as the real one does; no points, no report.
void FinishBattle() {
    gCheatResult = 0;
}

// Not built yet. No report is shown.
void ShowBattleReport() {}

// Not built yet. The range fields stay as they are.
void ResetUnitRangeFields() {}
