// The input globals that the window procedure writes and the screens read and clear between
// pumps: the last key, the arrow-key counters, the mouse position, the click flags and the
// waiting left click; and the interface click sound of every chosen button.
#pragma once

#include <cstdint>

extern int16_t gLastKey;        // low byte of the last key or character; 0 none
extern uint8_t gLastKeyVirtual; // 1 when gLastKey is a key code that made no character
extern int32_t gArrowLeft, gArrowUp, gArrowRight, gArrowDown;
extern int32_t gMouseX, gMouseY;
extern uint8_t gLeftClick, gRightClick, gMiddleClick;
extern uint8_t gPendingClick; // the first waiting left click stays until a reader clears it
extern int32_t gPendingClickX, gPendingClickY;
extern int32_t gLastClickX, gLastClickY;
extern int32_t gMouseEvent;

// Arrow presses not yet used by the map view are counted up to this many.
constexpr int32_t ARROW_COUNT_LIMIT = 64;

void RegisterMouseClick(int left, int right, int middle);

// The key and clicks waiting now. A screen whose rebuild opens its menu again (which empties them)
// keeps what came in before the rebuild with these, so that no key or click typed then is lost.
struct PendingInputRec {
    int16_t key;
    uint8_t keyVirtual;
    uint8_t left, right, pending;
    int32_t clickX, clickY, pendingX, pendingY;
};
PendingInputRec KeepPendingInput();
// Puts back what was kept, where nothing newer waits.
void PutBackPendingInput(const PendingInputRec& kept);
void ClearMouseClicks();
void PlayInterfaceClick();
