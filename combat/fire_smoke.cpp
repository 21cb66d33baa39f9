// Smoke fire of a slot at a hex (see fire_smoke.h).
#include "combat/fire_smoke.h"

#include <algorithm>

#include "battle/map_effects.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/fire_order.h"
#include "combat/record_shots_fired.h"
#include "combat/soft_target_shot.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "shell/animate_shot.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/random.h"

// Works out one weapon slot's smoke shell: where it lands, what it costs and how it is drawn.
// FireSmoke gets an observer from SmokeSpotter and an error from SmokeScatter, then adds smoke to
// the map. The slots of an order are tied together by gFireDone and the stored landing hex: while
// gFireDone is 0 the shot scatters, stores its hex and pays the smoke round, and later slots take
// their rows from that hex. Nothing here clears gFireDone, so the caller must do so before a new
// order.
int16_t gLastSmokeX = 0, gLastSmokeY = 0;

constexpr int16_t SPOTTING_NONE = 999;
constexpr int16_t SMOKE_SHELL_EFFECT = 1500;
constexpr int16_t LANE_ROW_OFFSET[WEAPON_SLOTS] = {0, -1, 1, 2};

// Warhead 2 is lifted from 40 to 60, 4 gives 80, and 5 is cut from 100 to 90.
int16_t SmokeShellAmount(int16_t warhead) {
    return static_cast<int16_t>(std::clamp(warhead * 20, 60, 90));
}

// A spotter that is not an in-use unit of the firer's side counts as none.
static int16_t SmokeSpotter(int16_t u) {
    int16_t s = gUnit[u].missionCaller;
    if (s < 0 || s >= MAX_UNITS || s >= gUnitCount || !gUnit[s].inUse ||
        gUnit[s].side != gUnit[u].side)
        return -1;
    // A spotter worse off than pinned is also struck from the firer's record; the checks above
    // leave the record as it is.
    if (gUnit[s].status > UNIT_STATUS_PINNED) {
        gUnit[u].missionCaller = -1;
        return -1;
    }
    return s;
}

// Random hex steps of the first smoke shell: 9 unobserved, 2 or 4 observed, less when the aim is
// seen or near, 0 or 1 for a gun's direct smoke.
static int SmokeScatter(int16_t u, int16_t s, int16_t x, int16_t y, int accuracy) {
    const UnitRec& f = gUnit[u];
    int r = 9;
    if (s == u || (f.shotsThisTurn > 0 && !IsBombardRocketClass(f.unitClass) && s >= 0)) {
        // Both rolls are drawn, whatever the first gives.
        const int e = gUnit[s].experience;
        const bool first = RandomBelow(100) < e;
        const bool second = RandomBelow(100) < e;
        r = first && second ? 2 : 4;
    }
    if (f.offMap) return r;
    const int16_t v = s >= 0
                          ? GetSpottingRange(s, static_cast<int16_t>(-x), static_cast<int16_t>(-y))
                          : SPOTTING_NONE;
    const int dist = GetHexRange(gLoc[u].x, gLoc[u].y, x, y);
    // The halving is in whole numbers: an unobserved 9 at under 30 hexes becomes 4, while a seen
    // and near 4 goes to 2, then 1, and is lifted back to 2.
    if (v < SPOTTING_NONE) r /= 2;
    if (dist < 30) r /= 2;
    r = std::max(r, 2);
    if (f.target == TARGET_DIRECT_SMOKE && v < SPOTTING_NONE && !IsMortarFirerClass(f.unitClass) &&
        dist < accuracy)
        r = (RandomBelow(static_cast<int16_t>(dist + 100)) < f.experience || dist < 6) ? 0 : 1;
    return r;
}

void FireSmoke(int16_t u, int16_t slot, int16_t x, int16_t y) {
    if (u < 0 || u >= MAX_UNITS || u >= gUnitCount || slot < 0 || slot >= WEAPON_SLOTS) return;
    UnitRec& f = gUnit[u];
    // The ranging limit is tested on slot 0 only, so it cannot cut off the later slots of an order
    // already begun.
    if (f.smokeAmmo == 0 || (f.rangingShots > 3 && slot == 0)) {
        f.target = -1;
        f.rangingShots = 0;
        return;
    }
    const int16_t wi = f.weapon[slot];
    if (!IsWeaponIndex(wi)) return;
    const WeaponRec& w = gWeaponCache[wi];
    const int16_t amount = SmokeShellAmount(w.warhead);
    const int16_t s = SmokeSpotter(u);
    const int r = SmokeScatter(u, s, x, y, w.accuracy);
    int16_t sx = gLoc[u].x, sy = gLoc[u].y;
    int dist = 99;
    if (!f.offMap) {
        dist = GetHexRange(sx, sy, x, y);
        AddSmokeToHex(sx, sy, w.warhead);
    } else {
        sy = y;
        // An off-map shell is drawn from midway between the aim and the home edge: column 20 with
        // gMaxX 60 gives 10 or 40.
        sx = static_cast<int16_t>(gScenario.homeEdge[f.side & 1] == 0 ? x / 2 : (x + gMaxX) / 2);
    }
    if (!gFireDone) {
        if (dist > 1 && r > 0) ScatterHex(static_cast<int16_t>(r), x, y, &x, &y);
        gLastSmokeX = x;
        gLastSmokeY = y;
    } else {
        // A first shell on row 10 puts slot 1 on row 9 and slot 3 on row 12. The inner maximum
        // keeps the upper bound from falling below 1, as std::clamp requires.
        x = gLastSmokeX;
        y = static_cast<int16_t>(
            std::clamp(gLastSmokeY + LANE_ROW_OFFSET[slot], 1, std::max(1, gMaxY - 2)));
    }
    const bool infantry = gUnitClassCategory[f.unitClass] == UNIT_CATEGORY_INFANTRY;
    ClearMessagePane();
    AddCombatLine(18, 14, infantry ? "%.15s making SMOKE\n" : "%.15s firing SMOKE\n", f.name);
    RecordShotsFired(u, slot, 1, 1);
    // This must follow the lane choice, which reads the same flag.
    if (!gFireDone) {
        --f.smokeAmmo;
        if (f.rangingShots < 254) f.rangingShots = static_cast<uint8_t>(f.rangingShots + 1);
        gFireDone = 1;
    }
    if (gPref[PREF_ANIM_LEVEL] < 2) {
        sx = x;
        sy = y;
    }
    if (slot == 0 || gPref[PREF_ANIM_LEVEL] > 0) {
        ClampToOwnMapEdge(u, &sx, &sy);
        gImpactSound = 0;
        const int16_t animation = gPref[PREF_ANIMATION];
        if (gPref[PREF_FAST_ART]) gPref[PREF_ANIMATION] = 0;
        AnimateShot(sx, sy, x, y, 1, SMOKE_SHELL_EFFECT, -1);
        gPref[PREF_ANIMATION] = animation;
    }
    AddSmokeToHex(x, y, amount);
    ScrollViewToCursor();
}
