// Explosion bursts at a point of the map view, drawn from a unit icon file. The file is loaded
// when it is not resident and stays locked in the cache until the last object drawing from it
// has ended, so an effect left to play later never draws from a table the cache has let go.
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "shell/animate_shot.h"
#include "shell/animation.h"
#include "shell/game_heap.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/resource_cache.h"
#include "shell/sound.h"
#include "shell/startup_settings.h"
#include "shell/zoomed_terrain.h"

namespace {

constexpr int16_t LONG_EFFECT = 6415;
constexpr int BURSTS_MOST = 9;

int16_t ImpactSoundOf(int16_t effect, bool waited) {
    if (effect == 1526) return 4;
    if (effect == 1561) return 9;
    if (waited && (effect == 1574 || effect == 6400)) return 10;
    return 2;
}

} // namespace

void PlayEffectAtHex(int x, int y, int16_t effect, int n, int spread, int wait) {
    if (gPref[PREF_ANIMATION] == 0 || effect < 0) return;
    const int steps = effect == LONG_EFFECT ? 31 : 14;
    if (n > BURSTS_MOST) n = BURSTS_MOST;
    const int file = effect / 100;
    if (file >= ICON_FILE_COUNT || gIconCacheGroup < 0) return;
    if (!LoadCachedResource((uint32_t)gIconCacheGroup, (uint32_t)file) || !gIconShapes[file])
        return;
    if (wait) {
        PlaySoundEffect(gImpactSound != 0 ? gImpactSound : ImpactSoundOf(effect, true));
        FreeAllAnimations();
    } else if (gImpactSound == 0) {
        gImpactSound = ImpactSoundOf(effect, false);
    }
    LockCacheSlot((uint32_t)gIconCacheGroup, (uint32_t)file);
    const int w = CurrentZoom().w;
    const int h = spread > 0 ? (spread - 1) * w + w / 2 : 0;
    int delay = 1;
    bool started = false;
    for (int k = 0; k < n; k++) {
        AnimStepRec* script =
            MakeLinearAnimScript(effect % 100, delay, steps, gZoomScale, gZoomScale);
        if (!script) continue;
        script[steps - 1].frame = ANIM_FRAME_NONE;
        int bx = x, by = y, start = 0;
        if (n > 1) {
            bx = x + RandomBelow((int16_t)(2 * h)) - h;
            by = y + RandomBelow((int16_t)(2 * h)) - h;
            start = effect == LONG_EFFECT ? 1 : ShellExpDelayMulti;
        }
        const int slot = StartAnimation(gPanes[PANE_SLOT_MAP], bx, by, file, script, start, 0,
                                        nullptr, gIconShapes[file]);
        if (slot < 0) {
            GameHeapFree(script);
            continue;
        }
        gAnimObjects[slot].lockedIconFile = (int16_t)file;
        started = true;
        delay = start;
    }
    GiveScriptsToAnimations(-1);
    if (!started) UnlockCacheSlot((uint32_t)gIconCacheGroup, (uint32_t)file);
    if (wait) {
        ResetAnimationClock();
        ResumeAnimations();
        RunAnimationFrames();
    }
}
