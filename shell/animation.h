// The animation engine: up to 50 objects, each stepping through a script of shape frames at a
// position of a pane, advanced and drawn together by a frame loop paced at Graphdelay ms over a
// snapshot of the map view, until none is left.
#pragma once

#include <cstdint>

#include "platform/vfx/vfx.h"

constexpr int ANIM_OBJECT_COUNT = 50;
constexpr int16_t ANIM_STEP_NOT_STARTED = -9999;
constexpr int16_t ANIM_FRAME_NONE = 9999; // this frame or above draws nothing

// One step of a script (22 bytes on disk, little-endian, in this order).
#pragma pack(push, 1)
struct AnimStepRec {
    int16_t frame; // ANIM_FRAME_NONE or above: nothing drawn
    int16_t delay; // frames until the next step
    int16_t dx, dy;
    int16_t next; // following step, -1 = end
    int32_t xScale, yScale;
    int32_t rotation; // tenths of a degree
};
#pragma pack(pop)
static_assert(sizeof(AnimStepRec) == 22);

struct AnimObjectRec {
    int16_t animNumber;
    int16_t x, y;
    AnimStepRec* script;
    int16_t step; // ANIM_STEP_NOT_STARTED before the first step, -1 after the last
    int16_t frame;
    int16_t drawX, drawY;
    int32_t xScale, yScale;
    int32_t rotation;
    VfxPane pane;
    uint8_t active;
    const uint8_t* shapes;
    uint8_t ownsShapes;
    uint8_t ownsScript;
    int16_t lockedIconFile; // icon file kept resident (locked) while the object lives, -1 none
};

struct AnimTimerRec {
    int32_t framesLeft;
    int16_t object;
};
struct AnimOrderRec {
    int16_t order;
    int16_t object;
};

extern AnimObjectRec gAnimObjects[ANIM_OBJECT_COUNT];
extern AnimTimerRec gAnimTimers[ANIM_OBJECT_COUNT];    // ascending by frames left
extern AnimOrderRec gAnimDrawOrder[ANIM_OBJECT_COUNT]; // ascending by order, lower drawn first
extern int16_t gActiveAnimCount;
extern int32_t gAnimFrameCount; // frames started since ResetAnimationClock
extern int32_t gAnimFramesDone; // frames finished since then

// A slot 0..49, or -1 (no free slot, no script, waits disabled, or no shapes). With shapes null
// the file at path, or "game data/Graphics/anim%4.4d.shp" of the number, is loaded and owned.
int StartAnimation(VfxPane pane, int x, int y, int animNumber, AnimStepRec* script, int startDelay,
                   int order, const char* path, const uint8_t* shapes);
void StopAnimation(int slot);
void FreeAllAnimations();
bool AnimationsPending();
void ResetAnimationClock();
// Plays frames until no object is left: the map view is put back from its snapshot before each
// frame, the objects drawn, the screen presented; the loop sleeps until the next frame is due.
void RunAnimationFrames();
// Steps first .. first + n - 1 with the delay and scales; null when the heap is short.
AnimStepRec* MakeLinearAnimScript(int first, int delay, int n, int32_t xScale, int32_t yScale);
// The scripts of the active objects (all for -1) are given back with their objects.
void GiveScriptsToAnimations(int slot);
void PauseAnimations();
void ResumeAnimations();
