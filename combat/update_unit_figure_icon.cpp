// The map picture of a foot, gun or support unit by the men it has left (see
// update_unit_figure_icon.h): full strength at 13 men or more, one step thinner per man lost.
#include "combat/update_unit_figure_icon.h"
#include "combat/combat_classes.h"

#include <algorithm>
#include <initializer_list>

#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"

// Chooses the sprites of an infantry, gun or support unit from its class, its men and its side's
// figure style, and writes them straight into the unit's map object. Guns show their strength in
// the turret sprite, the others in the body sprite. Other categories and a few listed classes keep
// what they have.
void UpdateUnitFigureIcon(int16_t unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS || !gUnit[unit].inUse) return;
    const UnitRec& u = gUnit[unit];
    const uint8_t c = u.unitClass;
    if (InClassSet(c, {49, 172, 179, 187, 188})) return;
    const uint8_t cat = gUnitClassCategory[c];
    if (cat != UNIT_CATEGORY_INFANTRY && cat != UNIT_CATEGORY_GUN && cat != UNIT_CATEGORY_SUPPORT)
        return;
    MapObjectRec& o = gLoc[unit];
    if (c == UNIT_CLASS_AREA_SAM && (u.speed > 0 || u.moveClass > 0)) {
        o.turretSprite = -1;
        return;
    }
    const int n = std::min<int>(u.men, 13);
    if (n == 0) {
        // Only the turret sprite goes; the body sprite stays as it was.
        o.turretSprite = -1;
        return;
    }
    static constexpr int16_t kBase[] = {1000, 1100, 1200, 1300, 5500};
    static constexpr int16_t kGunBase[] = {2812, 2912, 3012, 3112, 5612};
    // A style above 4 would index past the five-entry tables, so it falls back to 0.
    const int style = gMapFlags[u.side & 1] <= 4 ? gMapFlags[u.side & 1] : 0;
    const int16_t base = kBase[style];
    if (cat == UNIT_CATEGORY_GUN) {
        // In style 0, one man gives 2809, two or three give 2806, and six or more give 2800.
        o.turretSprite = static_cast<int16_t>(kGunBase[style] - 3 * std::min(n / 2 + 1, 4));
        o.turretFacing = o.hullFacing;
        return;
    }
    // In style 0 an ordinary squad of 13 shows sprite 1000 and one of 10 shows 1009.
    o.turretSprite = -1;
    o.turretFacing = 0;
    if (InClassSet(c, {2, 29, 142, 146, 165, 206, 207, 208, 209, 212, 213, 244}))
        o.sprite = static_cast<int16_t>(base + 42);
    else if (IsMachineGunClass(c))
        o.sprite = static_cast<int16_t>(base + 60);
    else if (c == 3 || c == 150)
        o.sprite = static_cast<int16_t>(base + 57 - 3 * std::min(n / 4, 2));
    else
        o.sprite = static_cast<int16_t>(base + 3 * (13 - n));
}
