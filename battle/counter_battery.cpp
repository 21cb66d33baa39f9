// Counter-battery fire (see counter_battery.h).
#include "battle/counter_battery.h"

#include <algorithm>

#include "battle/end_turn_queries.h"
#include "battle/update_morale_state.h"
#include "combat/destroy_unit.h"
#include "combat/message_pause.h"
#include "combat/record_shots_fired.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/type_cache.h"
#include "shell/fractions.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Lets a side's idle off-map batteries fire back at enemy off-map batteries that have fired. Each
// eligible battery looks for one target, spends a salvo to build a pool, turns the pool into hits,
// reports them and applies them one by one. Targets are found through their recorded shots, so
// this has to run before those counts are reset. A hit clears the target's counts, so the side's
// later batteries pass over it.
constexpr uint8_t CLASS_OFF_MAP_ARTILLERY = 10;
constexpr uint8_t CLASS_OFF_MAP_ROCKET = 31;
constexpr uint8_t CLASS_OFF_MAP_MEDIUM = 155;
constexpr uint8_t CLASS_OFF_MAP_HEAVY = 156;

static bool IsFiringBatteryClass(uint8_t c) {
    return c == CLASS_OFF_MAP_ARTILLERY || c == CLASS_OFF_MAP_ROCKET || c == CLASS_OFF_MAP_MEDIUM ||
           c == CLASS_OFF_MAP_HEAVY;
}

static int Skill(const UnitRec& b, int side) {
    const int nation = gScenario.nation[side];
    int skill =
        (b.experience - 60) * CounterBatteryFactor(nation, CounterBatteryPeriod(gScenario.year));
    const int turn = gScenario.turn;
    if (turn < 15) skill = TruncatedProduct(skill, 0.5);
    if (turn > 30) skill = TruncatedProduct(skill, 1.2);
    if (b.experience < 70) skill = TruncatedProduct(skill, 0.8);
    if (b.experience > 90) skill += RandomOneToN(6);
    if (b.experience > 110) skill += RandomOneToN(8);
    if (b.fireSupportGrade == 1) skill = TruncatedProduct(skill, 0.75);
    if (b.fireSupportGrade == 2) skill = TruncatedProduct(skill, 0.5);
    return skill;
}

static int16_t FindFiredBattery(int16_t battery, int side, int skill) {
    const WeaponRec* own = WeaponAt(gUnit[battery].weapon[0]);
    for (int16_t t = 0; t < gUnitCount; ++t) {
        const UnitRec& target = gUnit[t];
        if (!target.inUse || !target.offMapSupport || target.airborne) continue;
        if (MapSideOf(t) != 1 - side || target.status > UNIT_STATUS_PINNED) continue;
        const int shots = static_cast<int8_t>(target.slotShots[0]);
        if (shots <= 0) continue;
        const WeaponRec* theirs = WeaponAt(target.weapon[0]);
        if (!theirs) continue;
        // The more a battery has fired, the easier it is to find: skill 100 and 4 shots give 140
        // chances in 2000. A target whose weapon outranges this battery's is not chosen. The first
        // success ends the search, so lower unit slots are tried first.
        if (RandomBelow(2000) < skill + 10 * shots && theirs->range <= own->range) return t;
    }
    return -1;
}

// Four rounds a slot: AP first, else HE (whose effect needs an experience roll).
static int FireSalvo(int16_t battery) {
    UnitRec& b = gUnit[battery];
    int pool = 0;
    for (int16_t slot = 0; slot < WEAPON_SLOTS; ++slot) {
        const WeaponRec* w = WeaponAt(b.weapon[slot]);
        const int kill = w ? w->kill[AMMO_HE] : 0;
        int16_t kind = -1;
        // More than three rounds are required because four are spent below.
        if (b.ammo[slot][AMMO_AP] > 3)
            kind = AMMO_AP;
        else if (b.ammo[slot][AMMO_HE] > 3)
            kind = AMMO_HE;
        if (kind < 0) continue;
        RecordShotsFired(battery, slot, 1, 0);
        for (int r = 0; r < 4; ++r) SpendAmmoRound(battery, slot, kind);
        if (kind == AMMO_AP)
            pool += kill;
        else if (RandomBelow(120) <= b.experience && kill / 3 > 0)
            pool += RandomOneToN(static_cast<int16_t>(kill / 3));
    }
    return pool;
}

static void Report(int16_t battery, int16_t target, int side, int hits) {
    const TextStateRec saved = SaveTextState();
    ClearMessagePane();
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    const int nation = gScenario.nation[side];
    PrintTextAt(14, 4, "%s Counter Battery Fire", nation < NATION_COUNT ? gNationName[nation] : "");
    PrintTextAt(14, 14, "%.15s firing ", gUnit[battery].name);
    PauseForMessage();
    DelayMs(1000);
    PumpAndPresent();
    if (hits == 1)
        PrintTextAt(14, 24, "%.15s takes 1 hit", gUnit[target].name);
    else
        PrintTextAt(14, 24, "%.15s takes %u hits", gUnit[target].name, static_cast<unsigned>(hits));
    PumpAndPresent();
    RestoreTextState(saved, TEXT_STATE_INK | TEXT_STATE_BACK);
    DelayMs(2000);
    PauseForMessage();
}

static void LoseMen(UnitRec& t, int n) {
    // The loss is capped at the men present, since men is unsigned and would wrap below zero;
    // casualties stop at 255 for the same reason.
    n = std::min<int>(n, t.men);
    t.men = static_cast<uint8_t>(t.men - n);
    t.casualties = static_cast<uint8_t>(std::min(255, t.casualties + n));
}

// Up to n of the target's ammunition stores go up.
static void StoresExplode(int16_t target) {
    UnitRec& t = gUnit[target];
    // One store goes up, or two in one case of six. Slots are tried from 2 down to 0 and empty
    // ones do not count, so fewer may explode than were drawn. Each adds 30 to 41 damage and costs
    // 4 to 7 men.
    int n = RandomBelow(6) == 1 ? 2 : 1;
    for (int slot : {2, 1, 0}) {
        if (n == 0) break;
        if (t.ammo[slot][AMMO_HE] == 0 && t.ammo[slot][AMMO_AP] == 0) continue;
        t.damage = static_cast<int16_t>(t.damage + RandomBelow(12) + 30);
        t.ammo[slot][AMMO_HE] = t.ammo[slot][AMMO_AP] = 0;
        t.slotDisabled[0] = 1;
        LoseMen(t, RandomBelow(4) + 4);
        --n;
    }
}

// One hit on the target; true when it is destroyed.
static bool ApplyHit(int16_t battery, int16_t target) {
    UnitRec& t = gUnit[target];
    bool secondary = false;
    if (RandomBelow(200) > 150) {
        // A crew of ten or more loses a man here for certain, a smaller one in 24 of 200 cases.
        if (t.men >= 10 || RandomBelow(200) > 175) LoseMen(t, 1);
        t.damage = static_cast<int16_t>(t.damage + RandomBelow(15) + 6);
        UpdateMoraleState(target, RandomOneToN(8));
        // A secondary explosion needs at least 50 damage, counting what this hit has just added,
        // so earlier hits make it likelier.
        if (RandomBelow(100) > 50 && RandomBelow(200) < gUnit[battery].experience &&
            t.damage >= 50) {
            secondary = true;
            UpdateMoraleState(target, RandomBelow(6));
        }
    }
    UpdateMoraleState(target, RandomBelow(6));
    if (RandomBelow(6) == 4) {
        t.damage = static_cast<int16_t>(t.damage + RandomBelow(15) + 5);
        UpdateMoraleState(target, RandomBelow(16));
    }
    if (secondary) {
        UpdateMoraleState(target, RandomBelow(16));
        if (RandomBelow(200) < 100) {
            t.damage = static_cast<int16_t>(t.damage + RandomBelow(15) + 2);
            UpdateMoraleState(target, RandomBelow(6));
        } else {
            StoresExplode(target);
        }
    }
    const UnitTypeRec* type = UnitTypeOf(target);
    // Damage that reaches the type's cost empties the crew. The check for no men left below then
    // handles both ways of losing a battery, by damage and by casualties.
    if (type && t.damage >= type->cost) {
        t.damage = type->cost;
        LoseMen(t, t.men);
    }
    if (!t.inUse || t.men > 0) return false;
    DestroyUnit(target, 1, battery);
    ClearMessagePane();
    PrintTextAt(14, 4, ">>>> BATTERY DESTROYED !!");
    PumpAndPresent();
    DelayMs(3000);
    PauseForMessage();
    return true;
}

static void Bombard(int16_t battery, int side) {
    const UnitRec& b = gUnit[battery];
    const int skill = Skill(b, side);
    // FindFiredBattery reads this weapon's range without a check of its own, so a battery with no
    // weapon in slot 0 must stop here.
    if (!WeaponAt(b.weapon[0])) return;
    const int16_t target = FindFiredBattery(battery, side, skill);
    if (target < 0) return;
    const int pool = FireSalvo(battery);
    // An empty pool ends the attack without a report, although the ammunition is already spent.
    if (pool == 0) return;
    int hits = 0;
    // Each pool point can score twice: once on a 1 in 10 roll and once on experience, where 80
    // succeeds on 81 of 200 rolls. A pool of 10 thus averages about 5 hits.
    for (int p = 0; p < pool; ++p) {
        if (RandomBelow(10) == 1) ++hits;
        if (RandomBelow(200) <= b.experience) ++hits;
    }
    if (b.unitClass == CLASS_OFF_MAP_ROCKET) hits += RandomOneToN(20);
    // Zero hits are still shown to the player before the function returns.
    Report(battery, target, side, hits);
    if (hits == 0) return;
    UnitRec& t = gUnit[target];
    UpdateMoraleState(target, static_cast<int16_t>(std::min(3 * hits, 999)));
    UpdateMoraleState(target, 8);
    // Silences the target: its aim and shot records are wiped, which also hides it from
    // FindFiredBattery until it has recorded shots again.
    t.target = -1;
    t.shotsThisTurn = 0;
    for (uint8_t& s : t.slotShots) s = 0;
    t.rangingShots = 0;
    t.hasFired = 0;
    for (int h = 0; h < hits; ++h)
        if (ApplyHit(battery, target)) break;
}

void ResolveCounterBattery(int side) {
    if (side < 0 || side > 1) return;
    for (int16_t b = 0; b < gUnitCount; ++b) {
        const UnitRec& unit = gUnit[b];
        if (!unit.offMap || !unit.inUse || MapSideOf(b) != side) continue;
        // Slot 0 must hold at least four HE rounds, even though FireSalvo prefers AP. The battery
        // must also be ready and have no target of its own, so batteries already assigned a fire
        // mission do not take part.
        if (!IsFiringBatteryClass(unit.unitClass) || unit.ammo[0][AMMO_HE] <= 3) continue;
        if (unit.experience <= 64 || unit.target != -1 || unit.status != UNIT_STATUS_READY)
            continue;
        Bombard(b, side);
    }
}
