// Unit and formation bookkeeping over gUnit, gForm and gLeader. The purchase, crews bailing out
// and the move step take records here; the save reader and the campaigns repair links with
// RebuildFormations and refill units through InitUnitFromType (via RebuildTypeCaches).
#include "gamedata/unit_bookkeeping.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "campaign/leader_promotion.h"
#include "combat/bombardment_phase.h"
#include "combat/formation_hqs.h"
#include "combat/message_pause.h"
#include "frontend/leader_names.h"
#include "frontend/unit_cost.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/oob_file.h"
#include "gamedata/preferences.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "screens/unit_status_line.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/text_output.h"

namespace {

// Hands out and takes back slots in the fixed arrays gUnit and gForm, repairs leader, number and
// HQ links, and fills units from cached types. Records point at each other by index, with -1 for
// no link, since 0 is a real record. Allocation only prepares a slot: until the caller sets inUse,
// the next allocation returns the same one. CountSideUnits also refreshes gUnitCount, which bounds
// the unit searches here. InitUnitFromType works in a fixed order, type cache, class, ammunition,
// ratings, class flags, because later steps read what earlier ones wrote.
constexpr int FORMATION_NUMBERS = MAX_FORMATIONS; // numbers 0..399 per side
constexpr int UNIT_MESSAGE_BYTES = 500;

// Tests the index range only; a slot that passes may still be free, so callers check inUse as
// well.
bool IsUnit(int unit) {
    return unit >= 0 && unit < MAX_UNITS;
}

bool IsFormation(int formation) {
    return formation >= 0 && formation < MAX_FORMATIONS;
}

// Clamps gUnitCount so that a bad count cannot drive a loop past the end of gUnit.
int UnitLimit() {
    return std::clamp<int>(gUnitCount, 0, MAX_UNITS);
}

// The stepping of FindNextUnitOfSide and NextLiveUnit: from + 1 onwards below gUnitCount, round to
// 0 with wrap; from itself is the last one tested.
template <typename Match> int16_t StepToUnit(int16_t from, int wrap, Match match) {
    int count = UnitLimit();
    int i = from;
    // With 5 units, from 3 and wrap, the order is 4, 0, 1, 2, 3. A from of -1 never equals i
    // again, so the step bound is what ends that search.
    for (int steps = 0; steps <= count; ++steps) {
        ++i;
        if (i >= count) {
            // Without the count test, an empty array with wrap would go on to test gUnit[0].
            if (!wrap || count == 0) return -1;
            i = 0;
        }
        if (match(gUnit[i])) return static_cast<int16_t>(i);
        // Comes after the match, so from itself is returned when it is the only one that
        // qualifies.
        if (i == from) return -1;
    }
    return -1;
}

// The lowest formation number not held, marked held from now on.
int16_t TakeLowestFreeNumber(bool (&held)[FORMATION_NUMBERS]) {
    // The loop stops at the last number without testing it, so a full table would yield 399 again.
    // With at most 400 formations, the one asking always finds a free number.
    int n = 0;
    while (n < FORMATION_NUMBERS - 1 && held[n]) ++n;
    held[n] = true;
    return static_cast<int16_t>(n);
}

} // namespace

// ---- Units -----------------------------------------------------------------------------------

int16_t CountSideUnits(int side) {
    // Scans the whole array, not gUnitCount, because it is the place that works gUnitCount out.
    // The count is refreshed whatever side is asked for.
    int count = 0, highest = -1;
    for (int i = 0; i < MAX_UNITS; ++i) {
        if (!gUnit[i].inUse) continue;
        highest = i;
        if (side < 0 || gUnit[i].side == side) ++count;
    }
    // With units 0, 1 and 7 in use this gives 8, so loops below gUnitCount meet free slots and
    // must test inUse. With none in use it gives 0.
    gUnitCount = static_cast<int16_t>(highest + 1);
    return static_cast<int16_t>(count);
}

int16_t AllocateUnit(int side) {
    // This refreshes gUnitCount before the new unit exists. If 0..7 are in use, the new unit is 8
    // and the count stays 8, so searches miss it until the next CountSideUnits after inUse is set.
    if (CountSideUnits(side) >= MAX_UNITS_PER_SIDE) return -1;
    for (int i = 0; i < MAX_UNITS; ++i) {
        if (gUnit[i].inUse) continue;
        UnitRec& u = gUnit[i];
        std::memset(&u, 0, sizeof u);
        // The zeroing above would otherwise leave a link to cache entry 0.
        u.typeCache = -1;
        for (int s = 0; s < 4; ++s) u.secondWeapon[s] = -1;
        u.loadLink = u.carrier = u.target = u.crewLink = u.leader = -1;
        // No transport partner and no spotter: 0 would name unit 0, which the computer's
        // pairing would keep as a partner and the bombardment would take as the observer.
        u.aiUnit = u.missionCaller = -1;
        u.side = static_cast<uint8_t>(side);
        return static_cast<int16_t>(i);
    }
    return -1;
}

void FreeUnit(int16_t unit) {
    if (!IsUnit(unit) || !gUnit[unit].inUse) return;
    UnitRec& u = gUnit[unit];
    // Cleared first, so that neither the sharing scan nor the search for a new leader below can
    // find this unit. The rest of the record stays readable, and both steps still use its side,
    // typeCache and weapons.
    u.inUse = 0;
    u.dugIn = 0;
    gLoc[unit].x = gLoc[unit].y = -1;
    gLoc[unit].stackIndex = gLoc[unit].stackCount = 0;
    gLoc[LOC_WRECK_FIRST + unit].x = gLoc[LOC_WRECK_FIRST + unit].y = -1;

    // Cache entries go back only when no other unit in use holds them.
    bool typeShared = false;
    // One flag for each of this unit's weapon slots. A weapon counts as shared when another unit
    // holds it in any of its four slots, not just the same one.
    bool weaponShared[4] = {};
    for (int i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& other = gUnit[i];
        if (!other.inUse) continue;
        typeShared |= other.typeCache == u.typeCache;
        for (int s = 0; s < 4; ++s)
            for (int o = 0; o < 4; ++o) weaponShared[s] |= other.weapon[o] == u.weapon[s];
    }
    if (!typeShared) ReleaseUnitTypeSlot(u.typeCache);
    for (int s = 0; s < 4; ++s)
        if (!weaponShared[s]) ReleaseWeaponSlot(u.weapon[s]);

    // Promote is 0, so a successor takes the command without a call to PromoteOrReplaceLeader.
    DetachUnitFromFormation(unit, 0);
}

int16_t FindFirstUnitOfSide(int side) {
    int count = UnitLimit();
    for (int i = 0; i < count; ++i)
        if (gUnit[i].inUse && gUnit[i].side == side) return static_cast<int16_t>(i);
    return -1;
}

int16_t FindNextUnitOfSide(int side, int16_t from, int wrap) {
    return StepToUnit(from, wrap, [side](const UnitRec& u) { return u.inUse && u.side == side; });
}

int16_t NextLiveUnit(int16_t from, int wrap) {
    return StepToUnit(from, wrap, [](const UnitRec& u) { return u.inUse != 0; });
}

// ---- Formations ------------------------------------------------------------------------------

int16_t CountSideFormations(int side) {
    int count = 0;
    for (const FormationRec& f : gForm) count += f.inUse && f.side == side;
    return static_cast<int16_t>(count);
}

int16_t AllocateFormation(int side) {
    // The side's limit is tested apart from the search for a slot, so a side can be refused while
    // gForm still has free records.
    if (CountSideFormations(side) >= MAX_FORMATIONS_PER_SIDE) return -1;
    for (int i = 0; i < MAX_FORMATIONS; ++i) {
        FormationRec& f = gForm[i];
        if (f.inUse) continue;
        // Only the links, side and number are set here. Name, template, hqUnit and the other
        // fields keep what the slot last held unless ClearFormation ran or the caller fills them.
        f.leaderUnit = -1;
        f.higherHq = -1;
        f.side = static_cast<int16_t>(side);
        // Numbers are unique within a side, not across sides. If the side holds 0, 1 and 3, the
        // new formation gets 2. The new slot is not in use, so its old number does not count.
        bool held[FORMATION_NUMBERS] = {};
        for (const FormationRec& other : gForm)
            if (other.inUse && other.side == side && other.number >= 0 &&
                other.number < FORMATION_NUMBERS)
                held[other.number] = true;
        f.number = TakeLowestFreeNumber(held);
        return static_cast<int16_t>(i);
    }
    return -1;
}

// Clearing inUse is what frees the number, since 0 is itself a valid number. The side is left as
// it was, and units that name this formation are not touched.
void ClearFormation(int16_t formation) {
    if (!IsFormation(formation)) return;
    FormationRec& f = gForm[formation];
    f.inUse = 0;
    std::memset(f.name, 0, sizeof f.name);
    f.formTemplate = 0;
    f.radioContact = 0;
    f.stateCode = 0;
    f.number = 0;
    f.core = 0;
    f.reactionTurn = 0;
    f.unused40 = 0;
    f.commandLevel = 0;
    f.rallyX = f.rallyY = 0;
    f.leaderUnit = f.higherHq = f.hqUnit = -1;
}

int16_t FindNextFormation(int16_t from, int side) {
    int first = -1;
    // One pass finds both answers: the first match above from, or else the lowest match for the
    // wrap. For formations 2, 5 and 9, from 5 gives 9 and from 9 gives 2.
    for (int i = 0; i < MAX_FORMATIONS; ++i) {
        if (!gForm[i].inUse || gForm[i].side != side) continue;
        if (i > from) return static_cast<int16_t>(i);
        if (first < 0) first = i;
    }
    return first >= 0 ? static_cast<int16_t>(first) : from;
}

int16_t FindPreviousFormation(int16_t from, int side) {
    int last = -1;
    // Mirror of FindNextFormation, scanning downwards. For formations 2, 5 and 9, from 5 gives 2
    // and from 2 wraps to 9.
    for (int i = MAX_FORMATIONS - 1; i >= 0; --i) {
        if (!gForm[i].inUse || gForm[i].side != side) continue;
        if (i < from) return static_cast<int16_t>(i);
        if (last < 0) last = i;
    }
    return last >= 0 ? static_cast<int16_t>(last) : from;
}

const char* GetFormationLetter(int16_t formation) {
    // Shared by all calls, so a caller that needs two letters at once must copy the first. The
    // zero fill also supplies the terminator.
    static char letter[5];
    std::memset(letter, 0, sizeof letter);
    if (!IsFormation(formation) || !gForm[formation].inUse) return letter;
    // A number from a file may lie outside 0..399; it still gives two printable letters.
    int n = std::clamp<int>(gForm[formation].number, 0, 26 * 27 - 1);
    int p = 0;
    // The leading letter counts from 1, hence 64 and not 65. So 25 gives "Z", 26 gives "AA" and
    // 399 gives 15 and 9, "OJ".
    if (n / 26 > 0) letter[p++] = static_cast<char>(64 + n / 26);
    letter[p] = static_cast<char>(65 + n % 26);
    return letter;
}

void DetachUnitFromFormation(int16_t unit, int promote) {
    // Nothing happens unless the unit's leader record is marked active.
    if (!IsUnit(unit) || !gLeader[unit].active) return;
    gLeader[unit].active = 0;
    gLeader[unit].rank = 0;
    const UnitRec& u = gUnit[unit];
    int count = UnitLimit();
    for (int f = 0; f < MAX_FORMATIONS; ++f) {
        FormationRec& form = gForm[f];
        if (!form.inUse || form.leaderUnit != unit || form.side != u.side) continue;
        // Stays -1 when no fit unit is left; hqUnit then keeps its old value.
        form.leaderUnit = -1;
        for (int j = 0; j < count; ++j) {
            const UnitRec& next = gUnit[j];
            if (!next.inUse || next.formation != f || next.status > UNIT_STATUS_ROUTED) continue;
            form.leaderUnit = form.hqUnit = static_cast<int16_t>(j);
            // Promotion is limited to a side other than gControlMode, outside off-turn
            // bombardment, and to a successor that has a leader and no auxiliary status.
            if (promote && next.side != gControlMode && !gOffTurnBombardment &&
                IsUnit(next.leader) && next.auxStatus == 0)
                PromoteOrReplaceLeader(next.leader, static_cast<int16_t>(f),
                                       static_cast<int16_t>(j), 2);
            break;
        }
    }
}

void RebuildFormations() {
    // Must run first: the loop below and FindFirstUnitOfSide both rely on gUnitCount.
    CountSideUnits(-1);
    for (int i = 0; i < gUnitCount; ++i) {
        UnitRec& u = gUnit[i];
        // A leader record has the same index as its unit, so any other value of u.leader means the
        // link is broken.
        if (!u.inUse || u.leader == i) continue;
        uint8_t category = gUnitClassCategory[u.unitClass];
        int kind = 2;
        // Tested before the observer case, so a foot observer gets kind 0, while an observer
        // outside these categories, such as the FO Vehicle, gets kind 1.
        if (category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT)
            kind = 0;
        else if (category == UNIT_CATEGORY_GUN || IsObserverClass(u.unitClass))
            kind = 1;
        AssignLeaderName(u.side, kind, 3, static_cast<int16_t>(i));
        u.leader = static_cast<int16_t>(i);
        gLeader[i].unit = static_cast<int16_t>(i);
    }

    // The first formation of a side with a number keeps it; later holders of a number already
    // held (or of one outside the table) take the lowest free one.
    for (int side = 0; side < 2; ++side) {
        // Numbers 4, 4, 0 in array order become 4, 0, 1: the second 4 takes 0 first, so the
        // formation that held 0 has to move on.
        bool held[FORMATION_NUMBERS] = {};
        for (FormationRec& f : gForm) {
            if (!f.inUse || f.side != side) continue;
            if (f.number >= 0 && f.number < FORMATION_NUMBERS && !held[f.number]) {
                held[f.number] = true;
                continue;
            }
            f.number = TakeLowestFreeNumber(held);
        }
    }

    for (FormationRec& f : gForm) {
        if (!f.inUse) continue;
        int hq = f.higherHq;
        // A link that is out of range, free or on the other side falls back to the side's first
        // unit, or -1 if it has none.
        if (!IsUnit(hq) || !gUnit[hq].inUse || gUnit[hq].side != f.side)
            f.higherHq = FindFirstUnitOfSide(f.side);
    }
    ReassignFormationHqs();
}

uint8_t GetFormationTemplateType(int16_t formation) {
    if (!IsFormation(formation)) return 1;
    int t = gForm[formation].formTemplate;
    if (t <= 0) return 1;
    if (t >= OOB_TEMPLATES) return 1; // a damaged index has no template to read
    return OobByteAt(OOB_TEMPLATE_TYPE + t);
}

void ClearOrphanFoxholeMarks() {
    // Static storage keeps the map-sized table off the stack, but it also keeps its contents, so
    // each call has to clear it.
    static bool foxhole[MAP_HEX_COUNT];
    std::memset(foxhole, 0, sizeof foxhole);
    for (int o = LOC_FOXHOLE_FIRST; o <= LOC_FOXHOLE_LAST; ++o) {
        const MapObjectRec& obj = gLoc[o];
        if (obj.side != -1 && HexOnMap(obj.x, obj.y)) foxhole[HexIndex(obj.x, obj.y)] = true;
    }
    for (int x = 0; x < MapWidth(); ++x)
        for (int y = 0; y < MapHeight(); ++y) {
            HexRec& hex = gBlock[HexIndex(x, y)];
            // Marks are only removed; a foxhole whose hex lacks the mark does not get one.
            if ((hex.flags & HEX_MARKER) && !foxhole[HexIndex(x, y)]) hex.flags &= ~HEX_MARKER;
        }
}

// ---- Units from their types ------------------------------------------------------------------

namespace {

int16_t SumRolls(int16_t a, int16_t b, int16_t c) {
    return static_cast<int16_t>(a + b + c);
}

uint8_t WarheadOf(int16_t weapon) {
    const WeaponRec* w = WeaponAt(weapon);
    return w ? w->warhead : 0;
}

bool CarriesSmoke(uint8_t c, uint8_t category, uint8_t warhead) {
    if (UnitClassHas(c, CLASS_FLAG_SMOKE) || category == UNIT_CATEGORY_INFANTRY) return true;
    return warhead > 3 && UnitClassHas(c, CLASS_FLAG_WARHEAD_SMOKE);
}

// The smoke rounds a unit rolls; the draws are made left to right.
uint8_t RollSmokeRounds(const UnitRec& u, uint8_t category, int bonus) {
    uint8_t c = u.unitClass;
    if (UnitClassHas(c, CLASS_FLAG_ARTILLERY_SMOKE)) {
        // Each draw goes into its own variable because C++ does not fix the order in which
        // operands of one sum are evaluated. Rolls of 2, 3 and 1 with bonus 6 give 15.
        int16_t a = RandomOneToN(3);
        int16_t b = RandomOneToN(3);
        int16_t r = RandomBelow(3);
        return static_cast<uint8_t>(SumRolls(a, b, r) + bonus + 3);
    }
    if (category == UNIT_CATEGORY_INFANTRY) {
        // The unit in formation slot 0 rolls on the better line.
        int n = u.formSlot != 0 ? RandomOneToN(2) + 1 : RandomOneToN(3) + 2;
        // For infantry a mission bonus of 3 or 6 is worth just one round. The commando and
        // engineer extras add up: Para Engineers outside slot 0 with rolls 2, 1, 0 and a bonus get
        // 3 + 1 + 2 + 1 = 7.
        if (bonus > 0) n += 1;
        if (UnitClassHas(c, CLASS_FLAG_COMMANDO_SMOKE)) n += RandomBelow(3) + 1;
        if (UnitClassHas(c, CLASS_FLAG_ENGINEER_SMOKE)) n += RandomBelow(3) + 1;
        return static_cast<uint8_t>(n);
    }
    int16_t a = RandomOneToN(3);
    int16_t b = RandomOneToN(3);
    return static_cast<uint8_t>(a + b + bonus);
}

void LoadAmmunition(UnitRec& u, const UnitTypeRec& t, uint8_t category, int bonus) {
    for (int s = 0; s < 4; ++s) {
        u.slotPresent[s] = 1;
        u.ammo[s][AMMO_HE] = t.ammo[s][0];
        u.ammo[s][AMMO_AP] = t.ammo[s][1];
        u.ammo[s][AMMO_SABOT] = 0;
        u.ammo[s][AMMO_HEAT] = 0;
    }
    // The type has one sabot and one HEAT count for the whole unit, and both go to the first
    // weapon.
    if (t.sabotRounds > 0) u.ammo[0][AMMO_SABOT] = t.sabotRounds;
    if (t.heatRounds > 0) u.ammo[0][AMMO_HEAT] = t.heatRounds;
    // Needs slot 0 filled by the loop above; the other slots receive a copy of its HE count.
    if (UnitClassHas(u.unitClass, CLASS_FLAG_SHARED_HE))
        for (int s = 1; s < 4; ++s) u.ammo[s][AMMO_HE] = u.ammo[0][AMMO_HE];
    u.smokeAmmo = CarriesSmoke(u.unitClass, category, WarheadOf(u.weapon[0]))
                      ? RollSmokeRounds(u, category, bonus)
                      : 0;
}

// Overrides by class, where a later rule wins over an earlier one. It runs even when ammunition is
// not loaded, so militia roll afresh on each call.
void SetSmokeByClass(UnitRec& u) {
    uint8_t c = u.unitClass;
    if (UnitClassHas(c, CLASS_FLAG_NO_SMOKE)) u.smokeAmmo = 0;
    if (UnitClassHas(c, CLASS_FLAG_MILITIA_SMOKE))
        u.smokeAmmo = static_cast<uint8_t>(RandomOneToN(2));
    if (c == UNIT_CLASS_CREW) u.smokeAmmo = 1;
    // A record still being filled has inUse 0 and skips the ATGM rule.
    if (u.inUse) {
        const WeaponRec* w = WeaponAt(u.weapon[0]);
        if (w && (w->weaponClass == WEAPON_CLASS_ATGM || w->weaponClass == WEAPON_CLASS_TA_ATGM ||
                  w->weaponClass == WEAPON_CLASS_DC_ATGM))
            u.smokeAmmo = 0;
    }
}

void SetFromType(UnitRec& u, const UnitTypeRec& t, int16_t unit, uint8_t category) {
    u.carriesBoat = u.unitClass == UNIT_CLASS_BARGE_CARRIER ? 1 : 0;
    u.casualties = 0;
    u.dischargersHeld = 0;
    u.unused188 = 0;
    u.suppression = 0;
    u.routMark = 0;
    std::memset(u.slotShots, 0, sizeof u.slotShots);
    u.shotsThisTurn = 0;
    u.hasFired = 0;
    u.rangingShots = 0;
    u.damage = 0;
    u.target = -1;
    const WeaponRec* first = WeaponAt(u.weapon[0]);
    u.fireRange = first ? first->range : 1;
    // The draw stands left of the slot test so that it is made for each unit and the random
    // sequence does not depend on formSlot. Slot 0 always ends up with a radio.
    bool noRadio = RandomBelow(90) >= OobRadioChance(t.radioChance) && u.formSlot != 0;
    u.radio = noRadio ? 0 : 1;
    u.unitSound = t.unitSound;
    u.vision = t.vision;
    u.rateOfFire = t.rateOfFire;
    u.stabiliser = t.stabiliser;
    u.rangeFinder = t.rangeFinder;
    u.ew = t.ew;
    u.fireControl = t.fireControl;
    u.carryCapacity = t.carryCapacity;
    u.carryCost = t.carryCost;
    std::memcpy(u.slotSound, t.slotSound, sizeof u.slotSound);
    u.speed = t.speed;
    u.men = t.men;
    u.waterSpeed = t.waterSpeed;
    u.smokeDischargers = t.smokeDischargers;
    std::memset(u.name, 0, sizeof u.name);
    std::memcpy(u.name, t.name, 15);
    // Has to happen before SetClassFlags, where SheltersPassengers reads the unit's armour.
    CopyUnitArmour(unit);
    if (category == UNIT_CATEGORY_INFANTRY || category == UNIT_CATEGORY_SUPPORT ||
        category == UNIT_CATEGORY_OFFMAP)
        u.smokeDischargers = 0;
}

uint8_t SheltersPassengers(const UnitRec& u) {
    bool turretArmour = u.armour[ARMOUR_ROW_FRONT_TURRET][AMMO_AP] > 0;
    bool hullArmour = u.armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP] > 0;
    switch (gUnitClassShelter[u.unitClass]) {
    case SHELTER_ALWAYS:
        return 1;
    case SHELTER_WITH_TURRET_ARMOUR:
        return turretArmour;
    case SHELTER_WITH_HULL_ARMOUR:
        return hullArmour;
    case SHELTER_WITH_SMALL_LOAD:
        return u.carryCapacity >= 1 && u.carryCapacity <= 4;
    case SHELTER_WITH_LOAD_AND_TURRET_ARMOUR:
        return u.carryCapacity > 0 && turretArmour;
    default:
        return 0;
    }
}

// A unit refilled after a load (keepOffMap) keeps the off-map marks the turn start gave it: an
// aircraft lifted off the map and its passengers stay off it.
void SetClassFlags(UnitRec& u, uint8_t category, int moveType, bool keepOffMap) {
    uint8_t c = u.unitClass;
    // Saved before offMap is overwritten below.
    bool wasOffMap = keepOffMap && u.offMap;
    u.airborne = IsAirClass(c);
    u.sheltersPassengers = SheltersPassengers(u);
    u.offMapSupport = UnitClassHas(c, CLASS_FLAG_OFFMAP_SUPPORT) || (keepOffMap && u.offMapSupport);
    u.offMap = u.offMapSupport || wasOffMap;
    u.offBoard = UnitClassHas(c, CLASS_FLAG_OFF_BOARD) || (keepOffMap && u.offBoard);
    // Judged by the final movement type, so motorcycles on wheels count as vehicles, while guns
    // moving on foot do not.
    u.isVehicle = moveType != MOVE_FOOT;
    bool noWreck = UnitClassHas(c, CLASS_FLAG_NO_WRECK) || category == UNIT_CATEGORY_INFANTRY ||
                   category == UNIT_CATEGORY_SUPPORT;
    u.leavesWreck = noWreck ? 0 : 1;
    // In an assault or advance over a wide river, units that leave no wreck get a boat, except air
    // units and classes barred from rafts.
    if (noWreck && u.side < 2) {
        uint8_t mission = gScenario.mission[u.side];
        if ((mission == MISSION_ASSAULT || mission == MISSION_ADVANCE) && gWideRiver == 1 &&
            !u.airborne && !UnitClassHas(c, CLASS_FLAG_NO_RAFT))
            u.carriesBoat = 1;
    }
}

} // namespace

void InitUnitFromType(int16_t unit, int loadAmmo, int fullInit) {
    if (!IsUnit(unit)) return;
    UnitRec& u = gUnit[unit];
    int16_t keptWeapon[4];
    // Weapons, cost and size are saved before the type is cached, because the steps below compare
    // with them or restore them.
    std::memcpy(keptWeapon, u.weapon, sizeof keptWeapon);
    int16_t keptCost = u.cost;
    uint8_t keptSize = u.size;

    CacheUnitType(unit, -1, -1);
    const UnitTypeRec* type = UnitTypeOf(unit);
    if (!type) return; // the cache is full or the type's file cannot be read
    const UnitTypeRec& t = *type;
    bool scenario = gScenario.scenarioFlag == 1;

    // For a changed scenario unit, a weapon slot that was empty before the type was cached stays
    // empty.
    if (u.changed && scenario)
        for (int s = 0; s < 4; ++s)
            if (keptWeapon[s] == -1) {
                u.weapon[s] = -1;
                std::memset(u.ammo[s], 0, sizeof u.ammo[s]);
            }

    u.unitClass = t.unitClass;
    uint8_t category = gUnitClassCategory[u.unitClass];
    int moveType = gUnitClassMoveType[u.unitClass];
    int bonus = 0;
    // Either side's mission sets the bonus for units of both sides, and defend takes precedence
    // over delay.
    if (gScenario.mission[0] == MISSION_DEFEND || gScenario.mission[1] == MISSION_DEFEND)
        bonus = 6;
    else if (gScenario.mission[0] == MISSION_DELAY || gScenario.mission[1] == MISSION_DELAY)
        bonus = 3;

    // Apart from MOVE_OVERSNOW, the type stores its movement plus one, so that 0 can mean "use the
    // class's movement".
    if (t.moveCode == MOVE_OVERSNOW)
        moveType = MOVE_OVERSNOW;
    else if (t.moveCode != 0)
        moveType = t.moveCode - 1;
    u.moveClass = static_cast<uint8_t>(moveType);

    if (loadAmmo) LoadAmmunition(u, t, category, bonus);
    SetSmokeByClass(u);
    if (fullInit) SetFromType(u, t, unit, category);

    // A scenario or a refill keeps a non-zero cost. A kept size survives only for a changed
    // scenario unit, since the other branch below sets the type's size again.
    if (gScenario.scenarioFlag || !fullInit) {
        u.cost = keptCost != 0 ? keptCost : t.cost;
        u.size = keptSize != 0 ? keptSize : t.size;
    } else {
        u.cost = t.cost;
        u.size = t.size;
    }

    if (u.changed && scenario) {
        if (u.icon == 0) u.icon = static_cast<uint16_t>(t.icon);
        if (u.desertIcon == 0) u.desertIcon = static_cast<uint16_t>(t.desertIcon);
        if (u.desertIcon == 0) u.desertIcon = u.icon;
        if (u.winterIcon == 0) u.winterIcon = static_cast<uint16_t>(t.winterIcon);
        if (u.winterIcon == 0) u.winterIcon = u.icon;
    } else {
        u.icon = static_cast<uint16_t>(t.icon);
        u.desertIcon = static_cast<uint16_t>(t.desertIcon);
        u.winterIcon = static_cast<uint16_t>(t.winterIcon);
        u.size = t.size;
    }
    u.picture = static_cast<uint16_t>(t.picture);
    u.survivability = t.survivability;

    SetClassFlags(u, category, moveType, !fullInit);
    // Last, so that it overrides the speeds and vision copied by SetFromType.
    if (u.unitClass == UNIT_CLASS_DEMOLITION) u.speed = u.waterSpeed = u.vision = 0;
}

// ---- Status text, messages, support fire, value ----------------------------------------------

const char* FormatUnitStatus(int16_t unit, int withSpeed) {
    static char text[160];
    static constexpr const char* kStatusNames[] = {
        "Ready", "Pinned", "Retreating", "Routed", "Abandoned", "Destroyed", "Destroyed-Burning"};
    text[0] = 0;
    if (!IsUnit(unit)) return text;
    UnitRec& u = gUnit[unit];
    const char* statusName = u.status < 7 ? kStatusNames[u.status] : "Unknown";

    const char* base = statusName;
    if (u.carrier != -1) {
        base = "Passenger";
    } else if (u.isVehicle && u.status == UNIT_STATUS_PINNED) {
        base = "Buttoned";
    } else if (u.status > UNIT_STATUS_PINNED || !u.isVehicle || u.speed != 0 || u.waterSpeed != 0) {
        base = statusName;
    } else {
        const UnitTypeRec* t = UnitTypeOf(unit);
        bool typeCannotMove =
            (u.unitClass == UNIT_CLASS_AMMO_CARRIER || u.unitClass == UNIT_CLASS_AREA_SAM) &&
            (!t || t->speed == 0);
        if (!typeCannotMove) {
            base = "Immobilised";
            // Formatting has a side effect here: an immobilised vehicle loses its recorded
            // movement, which also suppresses the speed note.
            u.hexesMoved = 0;
        }
    }
    size_t n = static_cast<size_t>(std::snprintf(text, sizeof text, "%s", base));

    auto append = [&](const char* format, auto... args) {
        if (n >= sizeof text) return;
        // snprintf returns the length it wanted to write, so n is capped at the last byte and
        // later notes cannot run past the buffer.
        int w = std::snprintf(text + n, sizeof text - n, format, args...);
        if (w > 0) n = std::min(sizeof text - 1, n + static_cast<size_t>(w));
    };
    bool onMap = !u.offMap && gLoc[unit].x >= 0 && gLoc[unit].y >= 0;
    if (u.dugIn == 1 && u.carrier == -1 && u.status < UNIT_STATUS_DESTROYED && onMap)
        append("%s", ",Dug In");
    bool editorMap = gMapFlags[MAPFLAG_SCENARIO] == 1;
    if (editorMap || gScenario.turn == 0) {
        if (u.auxStatus == AUX_AUXILIARY) append("%s", " [Aux]");
        if (u.auxStatus == AUX_FIXED) append("%s", " [Fix]");
    }
    if (u.reinfTurn) {
        if (editorMap) {
            append(",Reinforce turn %d at %d:%d %d%%", u.reinfTurn, u.arrivalX, u.arrivalY,
                   u.arrivalChance);
        } else {
            // Outside the editor map the reinforcement note replaces everything written so far.
            n = 0;
            append("Reinforce %d ", u.reinfTurn);
        }
    }
    if (withSpeed && u.hexesMoved != 0)
        append(", moving at %d mph", (u.hexesMoved * 9800 + 2640) / 5280);
    return text;
}

void ShowUnitError(int16_t unit, const char* format, ...) {
    char message[UNIT_MESSAGE_BYTES + 1];
    va_list args;
    va_start(args, format);
    // Text beyond 500 characters is cut off.
    std::vsnprintf(message, sizeof message, format, args);
    va_end(args);
    VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    PrintStringAt(16, 12, message);
    PumpAndPresent();
    PauseForMessage();
    VfxWipePane(gPanes[PANE_SLOT_MESSAGE], PALETTE_BLACK);
    DrawUnitStatusLine(unit, 1);
}

bool CanCallSupportFire(int16_t unit) {
    if (unit < 0 || unit >= gUnitCount || !IsUnit(unit)) return false;
    const UnitRec& u = gUnit[unit];
    if (!u.radio) return false;
    // With the spotter preference off, any unit with a radio that is not yet retreating may call.
    // With it on, only fit HQs, observers and landing craft in a beach assault may.
    if (gPref[PREF_SPOTTER]) {
        bool isHq = IsFormation(u.formation) && gForm[u.formation].hqUnit == unit;
        bool allowed = (isHq && !UnitClassHas(u.unitClass, CLASS_FLAG_NOT_HQ_SPOTTER)) ||
                       IsObserverClass(u.unitClass) ||
                       (u.side < 2 && gScenario.mission[u.side] == MISSION_ASSAULT && gBeach == 1 &&
                        UnitClassHas(u.unitClass, CLASS_FLAG_LANDING_SPOTTER));
        if (!allowed) return false;
    }
    return u.status < UNIT_STATUS_RETREATING;
}

int16_t GetAdjustedUnitValue(int16_t unit, int multiply) {
    if (!IsUnit(unit)) return 1;
    const UnitRec& u = gUnit[unit];
    int value = ScaleCostByQuality(u.morale, u.experience, u.cost);
    // Multiplied as int before the clamp: 8000 becomes 40000, which would not fit the int16_t
    // result, and is returned as 32767.
    if (multiply && gSpecialBattle >= 4) value *= 5;
    return static_cast<int16_t>(std::clamp(value, 1, 32767));
}
