// The keys honoured while the computer gives its orders (see computer_turn_keys.h).
#include "ai/computer_turn_keys.h"

#include <cstdio>

#include "battle/battle_driver.h"
#include "combat/message_pause.h"
#include "frontend/preferences_screen.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "platform/sal/sal.h"
#include "shell/input.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/screen_layout.h"
#include "shell/text_output.h"

// Three turn and display flags live here beside the handler that changes two of them. Each call
// serves the window messages, takes the low byte of the last key, clears it and acts on at most
// one key. Most keys write a preference or flag, then either ask for a redraw or show a short
// message with a pause. A key without a case of its own raises gComputerTurnInterrupt, which this
// code sets but does not clear.
uint8_t gComputerTurnActive = 0;
uint8_t gShowSmoke = 1;
uint8_t gSmoothMove = 1;

namespace {

// A nonzero value of whatever size becomes 0 and 0 becomes 1, so a preference holding 3 goes to 0
// and then to 1.
void Flip(int pref) {
    gPref[pref] = gPref[pref] ? 0 : 1;
}

void Say(const char* text) {
    ClearMessagePane();
    PrintStringAt(18, 4, text);
    PresentScreen();
    PauseForMessage();
}

} // namespace

void HandleComputerTurnKeys() {
    SalPumpMessages();
    const int key = gLastKey & 0xff;
    // Cleared before the key is acted on, so one press runs one action and a key stored later in
    // this call is not wiped.
    gLastKey = 0;
    if (key == 0) return;
    switch (key) {
    case 'z':
        // Level 5 is the last: 4 goes to 5, and 5 wraps to 0.
        SetZoomLevel(static_cast<int16_t>(gZoomLevel >= 5 ? 0 : gZoomLevel + 1));
        CentreViewOnHex(gCursorX, gCursorY, 1, gViewSide);
        break;
    case 'u':
        gShowSmoke = gShowSmoke ? 0 : 1;
        RequestFullRedraw();
        break;
    case ']':
        Flip(PREF_ID_TAG);
        RequestFullRedraw();
        break;
    case 'a':
        Flip(PREF_ANIMATION);
        Say(gPref[PREF_ANIMATION] ? "ANIMATIONS ON" : "Animations Off");
        break;
    case 's':
        Flip(PREF_SOUND);
        // Music takes the new sound value, so a music setting that differed from it is
        // overwritten.
        gPref[PREF_MUSIC] = gPref[PREF_SOUND];
        Say(gPref[PREF_SOUND] ? "SOUND ON" : "Sound Off");
        break;
    case 'm':
        gSmoothMove = gSmoothMove ? 0 : 1;
        Say(gSmoothMove ? "SMOOTH MOVE ON" : "Smooth Move Off");
        break;
    case 'p':
        RunPreferencesScreen(0, 0);
        CentreViewOnHex(gMaxX / 2, gMaxY / 2, 1, gViewSide);
        ShowMissionScreen(gViewSide, gScenario.mission[gViewSide & 1]);
        break;
    case 'o':
        Flip(PREF_OBJ_FLAGS);
        RequestFullRedraw();
        break;
    case 'y':
    case ',': {
        // The delay runs from 0 to 4: 3 becomes 4, then 4 becomes 0.
        gPref[PREF_DELAY] = gPref[PREF_DELAY] + 1 > 4 ? 0 : gPref[PREF_DELAY] + 1;
        char text[32];
        std::snprintf(text, sizeof text, "Delay Length %d", static_cast<int>(gPref[PREF_DELAY]));
        Say(text);
        break;
    }
    case '[':
        gPref[PREF_FAST_ART] = 1;
        break;
    default:
        gComputerTurnInterrupt = 1;
        break;
    }
}
