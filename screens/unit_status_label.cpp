// The unit status word of the formation screens (see unit_status_label.h).
#include "screens/unit_status_label.h"

#include <cstdio>

#include "gamedata/game_state.h"

// The first match decides: being carried hides the status altogether, then come the two vehicle
// words, then the plain status word.
const char* GetUnitStatusLabel(int16_t unit, uint8_t withReinforcement) {
    static char text[32];
    static constexpr const char* kWords[] = {"Ready",     "Pinned",    "Retreating",       "Routed",
                                             "Abandoned", "Destroyed", "Destroyed-Burning"};
    text[0] = 0;
    if (unit < 0 || unit >= MAX_UNITS) return text;
    UnitRec& u = gUnit[unit];
    // A status past the table gives an empty word, which also gets no reinforcement suffix below.
    const char* word = u.status < 7 ? kWords[u.status] : "";
    if (u.carrier != -1) {
        word = "Passenger";
    } else if (u.isVehicle && u.status == UNIT_STATUS_PINNED) {
        // Tested before the speeds, so a pinned vehicle without any speed reads "Buttoned" and
        // keeps its hexesMoved.
        word = "Buttoned";
    } else if (u.isVehicle && u.status < UNIT_STATUS_RETREATING && u.speed == 0 &&
               u.waterSpeed == 0) {
        word = "Immobilised";
        u.hexesMoved = 0;
    }
    const int n = std::snprintf(text, sizeof text, "%s", word);
    // Turn 5 turns "Ready" into "Ready,R[05]".
    if (withReinforcement == 1 && u.reinfTurn != 0 && n > 0 && n < static_cast<int>(sizeof text))
        std::snprintf(text + n, sizeof text - static_cast<size_t>(n), ",R[%.2d]", u.reinfTurn);
    return text;
}
