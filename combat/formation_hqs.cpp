// Formation headquarters after losses (see formation_hqs.h). Destroyed units still in use keep
// their numbers and may become the HQ.
#include "combat/formation_hqs.h"

#include "gamedata/game_state.h"

constexpr int16_t FORMATION_STATE_NEW_HQ = 10;

void ReassignFormationHqs() {
    for (int16_t f = 0; f < MAX_FORMATIONS; ++f) {
        FormationRec& form = gForm[f];
        if (!form.inUse) continue;
        form.leaderUnit = form.hqUnit;
        const int16_t hq = form.hqUnit;
        const bool kept = hq >= 0 && hq < MAX_UNITS && gUnit[hq].inUse && gUnit[hq].formation == f;
        uint8_t slot = 0;
        for (int16_t u = 0; u < MAX_UNITS; ++u) {
            UnitRec& r = gUnit[u];
            if (!r.inUse || r.formation != f) continue;
            if (!kept && slot == 0) {
                form.hqUnit = form.leaderUnit = u;
                form.stateCode = FORMATION_STATE_NEW_HQ;
            }
            r.formSlot = slot++;
        }
    }
}
