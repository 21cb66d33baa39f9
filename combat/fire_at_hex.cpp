// Area fire of a slot at a hex (see fire_at_hex.h): a strike aircraft flies over the hex and drops
// short of it, any other firer lobs the shell; the bombardment shell does the rest, and now and
// then the submunitions leave mines.
#include "combat/fire_at_hex.h"

#include "combat/bombardment.h"
#include "combat/combat_classes.h"
#include "combat/fire_order.h"
#include "combat/hit_chance.h"
#include "combat/indirect_fire.h"
#include "combat/scattered_mines.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"

void FireAtHex(int16_t u, int16_t slot, int16_t x, int16_t y) {
    if (u < 0 || u >= MAX_UNITS || u >= gUnitCount || slot < 0 || slot >= WEAPON_SLOTS) return;
    UnitRec& f = gUnit[u];
    const int16_t wi = f.weapon[slot];
    if (!IsWeaponIndex(wi)) return;
    const bool minelets = gWeaponCache[wi].weaponClass == WEAPON_CLASS_MINELETS;
    const int16_t kind = (f.target == TARGET_CLUSTER_BOMBARD && f.ammo[slot][AMMO_AP]) || minelets
                             ? AMMO_AP
                             : AMMO_HE;
    gShotAmmoKind = kind;
    if (IsStrikerClass(f.unitClass)) {
        const int16_t facing = gLoc[u].hullFacing;
        int16_t nx = x, ny = y;
        StepHexInDirection(facing, 1, x, y, &nx, &ny);
        SetObjectLocation(u, nx, ny);
        StepHexInDirection(WrapDirection(static_cast<int16_t>(facing + 3)), 1, x, y, &x, &y);
        ScrollViewToCursor();
    } else {
        gIndirectFire = 1;
    }
    gSlotRoundSpent = 1;
    ResolveBombardmentMission(u, slot, x, y);
    SpendAmmoRound(u, slot, kind);
    MaybeAddScatteredMines(x, y);
    gIndirectFire = 0;
    ScrollViewToCursor();
}
