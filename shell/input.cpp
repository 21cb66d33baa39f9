// Input globals and the click bookkeeping shared by the window procedure, the waits and the
// button menus; the interface click sound that start-up installs as the menus' press hook.
#include "shell/input.h"

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "shell/sound.h"
#include "shell/startup_settings.h"

// Holds the waiting key and clicks for readers to poll. RegisterMouseClick records a click in
// flags that the next call replaces, and a left click also in a pending slot that keeps the first
// one. KeepPendingInput copies this state without clearing it, and PutBackPendingInput later fills
// only the parts still empty.
int16_t gLastKey = 0;
uint8_t gLastKeyVirtual = 0;
int32_t gArrowLeft = 0, gArrowUp = 0, gArrowRight = 0, gArrowDown = 0;
int32_t gMouseX = 0, gMouseY = 0;
uint8_t gLeftClick = 0, gRightClick = 0, gMiddleClick = 0;
uint8_t gPendingClick = 0;
int32_t gPendingClickX = 0, gPendingClickY = 0;
int32_t gLastClickX = -1, gLastClickY = -1;
int32_t gMouseEvent = 0;

void RegisterMouseClick(int left, int right, int middle) {
    gLeftClick = gRightClick = gMiddleClick = 0;
    if (left) {
        gLeftClick = 1;
        gMouseEvent = 1;
        // A second left click before the first is taken must not move the waiting position.
        if (!gPendingClick) {
            gPendingClickX = gMouseX;
            gPendingClickY = gMouseY;
            gPendingClick = 1;
        }
    }
    if (right) gRightClick = 1;
    if (middle) gMiddleClick = 1;
    if (gLeftClick || gRightClick || gMiddleClick) {
        gMouseEvent = 1;
        gLastClickX = gMouseX;
        gLastClickY = gMouseY;
    }
}

// The pending left click and gMouseEvent survive this call.
void ClearMouseClicks() {
    gLastClickX = gLastClickY = -1;
    gLeftClick = gRightClick = gMiddleClick = 0;
}

PendingInputRec KeepPendingInput() {
    return {gLastKey,    gLastKeyVirtual, gLeftClick,     gRightClick,   gPendingClick,
            gLastClickX, gLastClickY,     gPendingClickX, gPendingClickY};
}

void PutBackPendingInput(const PendingInputRec& k) {
    if (gLastKey == 0 && k.key != 0) {
        gLastKey = k.key;
        gLastKeyVirtual = k.keyVirtual;
    }
    // Left and right share one click position, so they go back together or not at all; an old left
    // click would otherwise overwrite the place of a newer right one.
    if (!gLeftClick && !gRightClick && (k.left || k.right)) {
        gLeftClick = k.left;
        gRightClick = k.right;
        gLastClickX = k.clickX;
        gLastClickY = k.clickY;
    }
    if (!gPendingClick && k.pending) {
        gPendingClick = 1;
        gPendingClickX = k.pendingX;
        gPendingClickY = k.pendingY;
    }
}

void PlayInterfaceClick() {
    if (gPref[PREF_SOUND] == 1 && QvrInterfaceClick != 0) PlaySoundEffect(255);
}
