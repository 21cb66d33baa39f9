// The unit review screen (see unit_data_screen.h).
#include "frontend/unit_data_screen.h"

#include "frontend/unit_info_card.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"

// Not built yet. Shows the card of the unit's type, and changes nothing.
uint8_t RunUnitDataScreen(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse) return 0;
    const UnitRec& u = gUnit[unit];
    LoadOobFile(u.oobNation);
    ShowUnitInfoCard(u.oobIndex, u.oobNation);
    LoadOobFile(gScenario.nation[u.side & 1]);
    return 0;
}
