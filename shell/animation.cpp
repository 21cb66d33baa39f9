// The animation engine over the game heap and pane slot 0.
#include "shell/animation.h"

#include <cstdio>
#include <cstring>

#include "platform/win32/win32.h"
#include "shell/file_loader.h"
#include "shell/game_heap.h"
#include "shell/pane_slots.h"
#include "shell/resource_cache.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"
#include "shell/zoomed_terrain.h"

// Plays scripted shape animations over a still copy of the map pane. StartAnimation puts an object
// in a free slot and enters it in two sorted lists, gAnimTimers for when it steps next and
// gAnimDrawOrder for what is painted first. RunAnimationFrames then loops until no object is left:
// it restores the background, advances the due objects, draws the active ones and reschedules or
// stops those that were due. Both lists hold slot numbers and share the length gActiveAnimCount,
// so an object must enter and leave them together.
AnimObjectRec gAnimObjects[ANIM_OBJECT_COUNT];
AnimTimerRec gAnimTimers[ANIM_OBJECT_COUNT];
AnimOrderRec gAnimDrawOrder[ANIM_OBJECT_COUNT];
int16_t gActiveAnimCount = 0;
int32_t gAnimFrameCount = 0;
int32_t gAnimFramesDone = 0;

namespace {

// Sorted insertion in front of the entries with the same key, and removal by object.
template <class T, class Key> void InsertSorted(T* list, int count, T entry, Key key) {
    // A binary search for the first entry whose key is not below the new one. Inserting 3 into 1,
    // 3, 3, 5 lands at index 1. The list needs room for count + 1 entries.
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (key(list[mid]) < key(entry))
            lo = mid + 1;
        else
            hi = mid;
    }
    std::memmove(list + lo + 1, list + lo, sizeof(T) * (size_t)(count - lo));
    list[lo] = entry;
}

// Closes the gap by moving the tail down one place, which keeps the order. If the object is not in
// the list nothing changes.
template <class T> void RemoveObject(T* list, int count, int16_t object) {
    for (int k = 0; k < count; k++)
        if (list[k].object == object) {
            std::memmove(list + k, list + k + 1, sizeof(T) * (size_t)(count - k - 1));
            return;
        }
}

void InsertAnimTimer(int16_t slot, int32_t frames, int count) {
    InsertSorted(gAnimTimers, count, AnimTimerRec{frames, slot},
                 [](const AnimTimerRec& t) { return t.framesLeft; });
}

// Objects are painted from the front of this list, so a higher order appears on top; among equal
// orders the newest goes in front and is painted underneath.
void InsertAnimDrawOrder(int16_t slot, int16_t order, int count) {
    InsertSorted(gAnimDrawOrder, count, AnimOrderRec{order, slot},
                 [](const AnimOrderRec& t) { return t.order; });
}

int FindFreeAnimSlot() {
    for (int s = 0; s < ANIM_OBJECT_COUNT; s++)
        if (!gAnimObjects[s].active) return s;
    return -1;
}

// The slot named by except is skipped because StopAnimation asks while its own object is still
// active.
bool IsIconFileInUse(int16_t file, int except) {
    for (int s = 0; s < ANIM_OBJECT_COUNT; s++)
        if (s != except && gAnimObjects[s].active && gAnimObjects[s].lockedIconFile == file)
            return true;
    return false;
}

// Moves the first due entries of the timer queue to their next step. The last step's next is -1,
// which leaves the object without a step until RescheduleDueAnimations stops it.
void AdvanceDueAnimations(int due) {
    for (int k = 0; k < due; k++) {
        AnimObjectRec& o = gAnimObjects[gAnimTimers[k].object];
        if (o.step == ANIM_STEP_NOT_STARTED)
            o.step = 0;
        else if (o.step >= 0)
            o.step = o.script[o.step].next;
        o.frame = ANIM_FRAME_NONE;
    }
}

// Draws the active objects and not just the due ones, because restoring the background has wiped
// them all from the pane.
void DrawAnimations() {
    for (int k = 0; k < gActiveAnimCount; k++) {
        AnimObjectRec& o = gAnimObjects[gAnimDrawOrder[k].object];
        if (o.step < 0) continue;
        const AnimStepRec& s = o.script[o.step];
        o.frame = s.frame;
        o.drawX = (int16_t)(o.x + s.dx);
        o.drawY = (int16_t)(o.y + s.dy);
        o.xScale = s.xScale;
        o.yScale = s.yScale;
        o.rotation = s.rotation;
        // A step with ANIM_FRAME_NONE is a blank: the object stays alive and keeps its timing but
        // paints nothing.
        if (o.frame >= ANIM_FRAME_NONE || o.frame < 0 || !o.shapes || !o.pane) continue;
        VfxDrawShapeTransformed(o.pane, o.shapes, o.frame, o.drawX, o.drawY, nullptr, o.rotation,
                                o.xScale, o.yScale, 0);
    }
}

void RescheduleDueAnimations(int due) {
    int16_t objects[ANIM_OBJECT_COUNT];
    // The slots are copied out first because the move below overwrites the front of the queue.
    for (int k = 0; k < due; k++) objects[k] = gAnimTimers[k].object;
    std::memmove(gAnimTimers, gAnimTimers + due,
                 sizeof(AnimTimerRec) * (size_t)(gActiveAnimCount - due));
    int queued = gActiveAnimCount - due;
    for (int k = 0; k < due; k++) {
        AnimObjectRec& o = gAnimObjects[objects[k]];
        if (o.step >= 0) {
            // The delay belongs to the step just drawn, so it sets how long that step stays. The
            // queue's length before the insertion is passed and then grows by one.
            InsertAnimTimer(objects[k], o.script[o.step].delay, queued++);
        } else {
            // Put back in the queue only to be taken out with the rest of the object.
            gAnimTimers[queued++] = {0, objects[k]};
            StopAnimation(objects[k]);
            queued--;
        }
    }
}

// The due entries: the head always, then every entry whose frames have run out; the others
// lose the frames elapsed.
int CountDueAnimations(int32_t elapsed) {
    // The queue is sorted by frames left, so the due entries form one block at the front, and a
    // count is enough to describe them.
    int due = 1;
    for (int k = 1; k < gActiveAnimCount; k++) {
        if (gAnimTimers[k].framesLeft <= elapsed)
            due = k + 1;
        else
            gAnimTimers[k].framesLeft -= elapsed;
    }
    return due;
}

uint64_t CounterNow() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (uint64_t)now.QuadPart;
}

} // namespace

// Returns the slot, or -1 when waits are disabled, the script is null, no slot is free or the
// shapes cannot be loaded. After -1 the caller still owns the script, and after success too until
// GiveScriptsToAnimations is called. Shapes passed in stay the caller's; shapes loaded here are
// freed with the object.
int StartAnimation(VfxPane pane, int x, int y, int animNumber, AnimStepRec* script, int startDelay,
                   int order, const char* path, const uint8_t* shapes) {
    PauseAnimations();
    if (!gWaitsEnabled || !script) return -1;
    const int slot = FindFreeAnimSlot();
    if (slot < 0) return -1;
    AnimObjectRec& o = gAnimObjects[slot];
    o = {};
    o.animNumber = (int16_t)animNumber;
    o.x = (int16_t)x;
    o.y = (int16_t)y;
    o.script = script;
    o.step = ANIM_STEP_NOT_STARTED;
    o.frame = ANIM_FRAME_NONE;
    o.pane = pane;
    // Marks that no icon file is held; the 0 left by clearing the record would count as file 0 in
    // StopAnimation.
    o.lockedIconFile = -1;
    if (shapes) {
        o.shapes = shapes;
    } else {
        char name[64];
        if (!path) {
            // Number 7 gives anim0007.shp.
            std::snprintf(name, sizeof name, "game data/Graphics/anim%4.4d.shp", animNumber);
            path = name;
        }
        o.shapes = static_cast<const uint8_t*>(LoadFileToHeap(path, nullptr, 0));
        o.ownsShapes = 1;
    }
    if (!o.shapes) {
        o = {};
        return -1;
    }
    o.active = 1;
    // Both lists take the count from before this object, so it is raised only after the two
    // insertions.
    InsertAnimTimer((int16_t)slot, startDelay, gActiveAnimCount);
    InsertAnimDrawOrder((int16_t)slot, (int16_t)order, gActiveAnimCount);
    gActiveAnimCount++;
    return slot;
}

// Safe to call for a slot that is free or out of range.
void StopAnimation(int slot) {
    if (slot < 0 || slot >= ANIM_OBJECT_COUNT || !gAnimObjects[slot].active) return;
    AnimObjectRec& o = gAnimObjects[slot];
    if (o.ownsShapes && o.shapes) GameHeapFree(const_cast<uint8_t*>(o.shapes));
    if (o.ownsScript && o.script) GameHeapFree(o.script);
    // Objects may share an icon file, so the lock is released only with the last one using it.
    if (o.lockedIconFile >= 0 && !IsIconFileInUse(o.lockedIconFile, slot))
        UnlockCacheSlot((uint32_t)gIconCacheGroup, (uint32_t)o.lockedIconFile);
    // Both removals need the old count, so it is lowered after them.
    RemoveObject(gAnimTimers, gActiveAnimCount, (int16_t)slot);
    RemoveObject(gAnimDrawOrder, gActiveAnimCount, (int16_t)slot);
    gActiveAnimCount--;
    o = {};
    o.lockedIconFile = -1;
}

void FreeAllAnimations() {
    for (int s = 0; s < ANIM_OBJECT_COUNT; s++) StopAnimation(s);
}

bool AnimationsPending() {
    return gActiveAnimCount > 0;
}

void ResetAnimationClock() {
    gAnimFrameCount = 0;
    gAnimFramesDone = 0;
}

// Builds a chain of n steps showing consecutive frames: first = 10 and n = 3 give frames 10, 11
// and 12 with next 1, 2 and -1. The heap block belongs to the caller until it is given to an
// object.
AnimStepRec* MakeLinearAnimScript(int first, int delay, int n, int32_t xScale, int32_t yScale) {
    if (n <= 0) return nullptr;
    auto* script = static_cast<AnimStepRec*>(GameHeapAlloc((uint32_t)(n * sizeof(AnimStepRec))));
    if (!script) return nullptr;
    for (int i = 0; i < n; i++)
        script[i] = {(int16_t)(first + i),
                     (int16_t)delay,
                     0,
                     0,
                     (int16_t)(i + 1 < n ? i + 1 : -1),
                     xScale,
                     yScale,
                     0};
    return script;
}

// A negative slot means all active objects. Each must then have its own heap block, since
// StopAnimation frees the script once for each owner.
void GiveScriptsToAnimations(int slot) {
    for (int s = 0; s < ANIM_OBJECT_COUNT; s++)
        if ((slot < 0 || s == slot) && gAnimObjects[s].active) gAnimObjects[s].ownsScript = 1;
}

// The frame loop never pauses: these stay for the callers that bracket a set-up with them.
void PauseAnimations() {}
void ResumeAnimations() {}

// Blocks until the last object has finished, so a script whose next values form a loop would never
// let it return.
void RunAnimationFrames() {
    VfxPane map = gPanes[PANE_SLOT_MAP];
    if (!AnimationsPending()) return;
    if (!map) {
        // Without a map pane there is nothing to draw on; the objects are dropped so they do not
        // stay pending.
        FreeAllAnimations();
        return;
    }
    const int width = map->right - map->left + 1, height = map->bottom - map->top + 1;
    const VfxWindow window = VfxCreateWindow(width, height);
    VfxPane background = window ? VfxCreatePane(window, 0, 0, width - 1, height - 1) : nullptr;
    // Copied before anything is drawn. Putting it back each frame erases the previous positions,
    // so moving shapes leave no trail.
    if (background) VfxCopyPane(map, 0, 0, background, 0, 0, -1);
    ResetAnimationClock();

    LARGE_INTEGER frequency;
    const bool counter = QueryPerformanceFrequency(&frequency) && frequency.QuadPart > 0;
    const uint64_t ticksPerMs = counter ? (uint64_t)frequency.QuadPart / 1000 : 1;
    // At 10,000,000 ticks a second and a Graphdelay of 40 this is 10,000 * 40 = 400,000 ticks a
    // frame. Without the counter a tick is one millisecond.
    const uint64_t interval = ticksPerMs * (uint64_t)(Graphdelay > 0 ? Graphdelay : 1);
    auto now = [&]() { return counter ? CounterNow() : (uint64_t)timeGetTime(); };
    uint64_t due = now();
    bool first = true;
    while (AnimationsPending()) {
        const uint64_t t = now();
        if (!first && t <= due) {
            // Asleep until the frame is due, so the loop leaves the processor to others.
            const uint64_t ms = (due - t) / ticksPerMs;
            Sleep((DWORD)(ms > 0 ? ms : 1));
            continue;
        }
        first = false;
        gAnimFrameCount++;
        const int32_t elapsed = gAnimFrameCount - gAnimFramesDone;
        // The count has to stay valid through the advance, draw and reschedule below, so the timer
        // queue must not change before the last of them.
        const int dueCount = CountDueAnimations(elapsed);
        if (background) VfxCopyPane(background, 0, 0, map, 0, 0, -1);
        AdvanceDueAnimations(dueCount);
        DrawAnimations();
        RescheduleDueAnimations(dueCount);
        gAnimFramesDone += elapsed;
        PresentScreen();
        due += interval;
        // After a long stall the missed frames are dropped rather than played in a burst. In
        // milliseconds, with an interval of 40, a frame due at 100 but run at 190 puts the next at
        // 230, not 140.
        if (due < t) due = t + interval;
    }
    if (background) {
        VfxCopyPane(background, 0, 0, map, 0, 0, -1);
        VfxDestroyPane(background);
    }
    if (window) VfxDestroyWindow(window);
}
