// Resupply from ammunition carriers (see resupply.h).
#include "battle/resupply.h"

#include <algorithm>

#include "battle/end_turn_queries.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"

// Walks a side's ammunition carriers in index order and lets each spend its own stock of supply
// points on friendly units within reach. KindOf sorts the carrier into one of three kinds, which
// set its stock, its reach and the way Refill rounds. Refill gets the remaining stock by reference
// and lowers it, so units with low indexes are served first and later ones may find nothing left.
enum SupplyKind { SUPPLY_CARRIER, SUPPLY_LIGHT_STORE, SUPPLY_LARGE_STORE };

static SupplyKind KindOf(int16_t carrier) {
    // A unit without a type record counts as an ordinary carrier.
    const UnitTypeRec* type = UnitTypeOf(carrier);
    const uint8_t cost = gUnit[carrier].carryCost;
    if (type && type->men == 1 && type->speed == 0 && cost == 0) return SUPPLY_LIGHT_STORE;
    if (type && type->men > 5 && type->speed == 0 && cost > 49) return SUPPLY_LARGE_STORE;
    return SUPPLY_CARRIER;
}

// The rounds of a kind the unit's type carries in a slot; SABOT and HEAT only in slot 0.
static int FullLoad(const UnitTypeRec* type, int slot, int kind) {
    if (!type) return 0;
    if (kind == AMMO_HE || kind == AMMO_AP) return type->ammo[slot][kind];
    if (slot != 0) return 0;
    return kind == AMMO_SABOT ? type->sabotRounds : type->heatRounds;
}

static void Refill(int16_t u, SupplyKind kind, bool far, int& supply) {
    UnitRec& unit = gUnit[u];
    const UnitTypeRec* type = UnitTypeOf(u);
    for (int slot = 0; slot < WEAPON_SLOTS; ++slot) {
        if (unit.slotDisabled[slot]) continue;
        const WeaponRec* w = WeaponAt(unit.weapon[slot]);
        if (!w) continue;
        for (int ammo : {AMMO_HE, AMMO_AP, AMMO_SABOT, AMMO_HEAT}) {
            const int full = FullLoad(type, slot, ammo);
            const int rounds = unit.ammo[slot][ammo];
            if (full <= 0 || rounds >= full || supply <= 0) continue;
            // Nine tenths of the warhead decides how many rounds the stock allows, but the whole
            // warhead is charged. With warhead 10 and 40 points, per is 9, so up to 4 rounds go
            // over and cost 40.
            int per = TruncatedProduct(w->warhead, 0.9);
            if (w->weaponClass == WEAPON_CLASS_BOMBLETS) per = std::max(per, 10);
            per = std::max(per, 1);
            int n = 0;
            if (supply >= per)
                n = supply / per;
            else
                n = kind == SUPPLY_LIGHT_STORE ? 0 : 1;
            if (kind == SUPPLY_LIGHT_STORE && per > 5) n = 0;
            // With warhead 4 and 40 points, per is 3: 13 rounds, plus 1 makes 14, or 7 when far.
            // The cap below then keeps the slot within its full load.
            if (kind != SUPPLY_LIGHT_STORE && per < 5) n += 1;
            if (far) n = n > 1 ? n / 2 : 0;
            if (n <= 0) continue;
            n = std::min(n, full - rounds);
            unit.ammo[slot][ammo] = static_cast<uint8_t>(rounds + n);
            supply = std::max(0, supply - n * w->warhead);
        }
    }
}

void ResupplyFromAmmoCarriers(int side) {
    if (side < 0 || side > 1) return;
    for (int16_t c = 0; c < gUnitCount; ++c) {
        const UnitRec& carrier = gUnit[c];
        if (carrier.unitClass != CLASS_AMMO_CARRIER || !carrier.inUse || carrier.side != side ||
            carrier.status != UNIT_STATUS_READY || carrier.carrier != -1 ||
            carrier.hexesMoved >= 3 || !UnitOnMap(c))
            continue;
        const SupplyKind kind = KindOf(c);
        int supply = kind == SUPPLY_LIGHT_STORE ? 20 : (kind == SUPPLY_LARGE_STORE ? 60 : 40);
        const int reach = kind == SUPPLY_LARGE_STORE ? 2 : 1;
        // The carrier itself is not left out, so at distance 0 it can refill its own weapons.
        for (int16_t u = 0; u < gUnitCount && supply > 0; ++u) {
            const UnitRec& unit = gUnit[u];
            if (!unit.inUse || unit.side != side || unit.status != UNIT_STATUS_READY ||
                unit.hexesMoved >= 3 || unit.heliAltitude >= 1)
                continue;
            const int d = HexDistance(gLoc[c].x, gLoc[c].y, gLoc[u].x, gLoc[u].y);
            if (d > reach || gLoc[u].x < 0) continue;
            Refill(u, kind, kind == SUPPLY_LARGE_STORE && d > 1, supply);
        }
    }
}
