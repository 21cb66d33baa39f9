// The projectile of a shot: its path traced from the impact back to the firer, cut to the part
// inside the map pane, flown in steps of the weapon's speed; then the impact's bursts.
#include "shell/animate_shot.h"

#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "shell/animation.h"
#include "shell/game_heap.h"
#include "shell/hex_geometry.h"
#include "shell/line_trace.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/startup_settings.h"

// Plays one shot over the map pane: a projectile flying from firer to target, then the burst at
// the impact. PrepareShotAnimation fixes both end points, traces the line between them, builds the
// step scripts and starts the objects. AnimateShot records the shot, runs the frames when there
// are any, and passes the same impact point to PlayEffectAtHex. The traced path lies in the shared
// gLinePoints and is used before anything else can trace a new line.
int16_t gImpactSound = 0;

namespace {

constexpr int16_t MG_EFFECT = 1561;
constexpr int MG_TRACERS = 3;
constexpr int PATH_POINTS_MOST = 639;

// These classes fly with frame 2 at MissilesSpeed, and AnimateShot never gives them the impact of
// four bursts.
bool IsMissileClass(int weaponClass) {
    switch (weaponClass) {
    case 12:
    case 13:
    case 16:
    case 17:
    case 20:
    case 21:
        return true;
    default:
        return false;
    }
}

// Returns null for an index outside the cache, including -1; both callers then use their defaults.
const WeaponRec* WeaponOf(int16_t weapon) {
    return weapon >= 0 && weapon < WEAPON_CACHE_SIZE ? &gWeaponCache[weapon] : nullptr;
}

// The pane point of a unit's place in its stack.
bool UnitPoint(int unit, int* x, int* y) {
    // An id out of range falls back to entry 0, so gLoc is never indexed outside its units.
    if (unit <= 0 || unit >= gUnitCount || unit >= MAX_UNITS) unit = 0;
    const MapObjectRec& o = gLoc[unit];
    const int w = CurrentZoom().w;
    // The additions below move the point to mid-width and spread a stack evenly down the hex: with
    // w = 39 and a stackCount of 3, indexes 0, 1 and 2 lie 10, 20 and 30 pixels down.
    HexToScreen(o.x - gViewX, o.y - gViewY, x, y);
    *x += (w + 1) / 2;
    *y += (w + 1) * (o.stackIndex + 1) / (o.stackCount + 1);
    return true;
}

void HexPoint(int hx, int hy, int* x, int* y) {
    if (hx < 0 || hx >= gMaxX || hy < 0 || hy >= gMaxY) hx = hy = 0;
    HexToScreen(hx - gViewX, hy - gViewY, x, y);
}

void Scatter(int* x, int* y) {
    const int w = CurrentZoom().w;
    *x += w / 2 - RandomBelow((int16_t)w);
    *y += w / 2 - RandomBelow((int16_t)w);
}

} // namespace

int PrepareShotAnimation(int16_t a, int16_t b, int16_t c, int16_t d, int16_t exact, int16_t effect,
                         int16_t weapon, int* impactX, int* impactY) {
    int length = Defaultspeed, delay = DefaultshotDelay, frame = 0, count = 1;
    if (gPref[PREF_ANIMATION] == 0) return 0;
    const WeaponRec* w = WeaponOf(weapon);
    if (w && IsMissileClass(w->weaponClass)) {
        frame = 2;
        length = MissilesSpeed;
        // The two additions stack up: with MissilesSpeed 7, classes 12 and 16 fly 14 points a
        // step, class 17 flies 10 and the other missile classes 7.
        if (w->weaponClass == 12 || w->weaponClass == 16 || w->weaponClass == 17) length += 3;
        if (w->weaponClass == 12 || w->weaponClass == 16) length += 4;
    } else if (effect == MG_EFFECT) {
        frame = 1;
        count = MG_TRACERS;
        length = MGspeed;
        delay = MGshotDelay;
    }
    // The length is a divisor and a loop step below, so a setting of 0 must not get through.
    if (length < 1) length = 1;
    const int half = (CurrentZoom().w + 1) / 2;
    int sx, sy, ex, ey;
    if (a < 0 || b < 0) {
        UnitPoint(-a, &sx, &sy);
        UnitPoint(-b, &ex, &ey);
        if (!exact) Scatter(&ex, &ey);
    } else {
        HexPoint(a, b, &sx, &sy);
        sx += half;
        sy += half;
        HexPoint(c, d, &ex, &ey);
        if (exact) {
            ex += half;
            ey += half;
        } else {
            Scatter(&ex, &ey);
        }
    }
    *impactX = ex;
    *impactY = ey;
    if (a == c && b == d) return 1;

    VfxPane pane = gPanes[PANE_SLOT_MAP];
    if (!pane) return 0;
    const int width = pane->right - pane->left + 1, height = pane->bottom - pane->top + 1;
    // Traced from the impact, so index 0 is the impact and higher indexes lie nearer the firer.
    int points = TraceLinePoints((int16_t)ex, (int16_t)ey, (int16_t)sx, (int16_t)sy, 0);
    if (points > PATH_POINTS_MOST - 1) points = PATH_POINTS_MOST;
    int last = -1;
    for (int p = 0; p < points; p++)
        if (gLinePoints[p].x >= 0 && gLinePoints[p].x < width && gLinePoints[p].y >= 0 &&
            gLinePoints[p].y < height)
            last = p;
    // No point of the path is inside the pane. The 0 makes AnimateShot skip the impact burst too.
    if (last < 0) return 0;
    const int32_t rotation = 10 * HexBearing((int16_t)sx, (int16_t)sy, (int16_t)ex, (int16_t)ey);
    // With last = 100 and length = 30 there are 4 steps: three flying ones at points 100, 70 and
    // 40, and a blank one at the end.
    const int steps = last / length + 1;

    AnimStepRec* scripts[MG_TRACERS] = {};
    for (int k = 0; k < count; k++) {
        scripts[k] = MakeLinearAnimScript(0, delay, steps, gZoomScale, gZoomScale);
        if (!scripts[k]) {
            // Out of heap: the scripts made so far are released, and the 1 lets the impact still
            // be shown without a projectile.
            for (int m = 0; m < k; m++) GameHeapFree(scripts[m]);
            return 1;
        }
        AnimStepRec* s = scripts[k];
        for (int i = 0, j = last; j > 0 && i < steps - 1; i++, j -= length) {
            s[i].frame = (int16_t)frame;
            s[i].rotation = rotation;
            // Offsets are relative to the firer's point because the object is started at (sx, sy).
            s[i].dx = (int16_t)(gLinePoints[j].x - sx);
            s[i].dy = (int16_t)(gLinePoints[j].y - sy);
        }
        s[steps - 1].frame = ANIM_FRAME_NONE;
    }
    // Animations already under way are played to their end first. Afterwards no older object is
    // left for GiveScriptsToAnimations(-1) to catch.
    RunAnimationFrames();
    FreeAllAnimations();
    for (int k = 0; k < count; k++)
        if (StartAnimation(pane, sx, sy, 0, scripts[k], 0, 0, nullptr, nullptr) < 0)
            GameHeapFree(scripts[k]);
    // From here StopAnimation frees the scripts. Those whose start failed were freed just above,
    // as no object held them.
    GiveScriptsToAnimations(-1);
    return 2;
}

void AnimateShot(int16_t a, int16_t b, int16_t c, int16_t d, int16_t exact, int16_t effect,
                 int16_t weapon) {
    if (gPref[PREF_ANIMATION] == 0) return;
    int ix = 0, iy = 0;
    const int r = PrepareShotAnimation(a, b, c, d, exact, effect, weapon, &ix, &iy);
    // Recorded even when nothing of the shot was visible here, but not when the animation
    // preference is off.
    RecordEvent(REC_EVENT_SHOT, a, b, c, d, exact, effect, weapon);
    if (r == 2) {
        ResetAnimationClock();
        ResumeAnimations();
        RunAnimationFrames();
    }
    const WeaponRec* w = WeaponOf(weapon);
    const int warhead = w ? w->warhead : 5, kill = w ? w->kill[0] : 1;
    if (r == 0) return;
    if (kill >= 3 * warhead && warhead > 1 && !IsMissileClass(w ? w->weaponClass : 0))
        PlayEffectAtHex(ix, iy, effect, 4, 1, 1);
    else
        PlayEffectAtHex(ix, iy, effect, 1, 0, 1);
}
