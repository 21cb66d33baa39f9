// The pause after a battle message.
#include "combat/message_pause.h"

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "shell/waits.h"

// Not built yet. Waits by the message-speed preference alone, without the settings' adjustment.
void PauseForMessage() {
    static constexpr uint32_t kDelayMs[] = {250, 500, 750, 1000, 1250};
    int16_t speed = gPref[PREF_DELAY];
    DelayMs(speed >= 0 && speed < 5 ? kDelayMs[speed] : 500);
}
