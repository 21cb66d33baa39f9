// The unit information card (see unit_info_card.h).
#include "frontend/unit_info_card.h"

// Not built yet. No card is drawn.
void DrawUnitInfoCard(int16_t type, int16_t nation) {
    (void)type;
    (void)nation;
}

// Not built yet. No card is shown, so nothing waits.
void ShowUnitInfoCard(int16_t type, int16_t nation) {
    DrawUnitInfoCard(type, nation);
}
