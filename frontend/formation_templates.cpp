// Formation templates to unit types (see formation_templates.h). Every index that comes from the
// file is checked before it is used: a foreign file's entries outside the arrays are skipped.
#include "frontend/formation_templates.h"

#include <cstring>

#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_class_sets.h"
#include "frontend/unit_cost.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_classes.h"
#include "shell/battle_date.h"
#include "shell/fractions.h"
#include "shell/random.h"

// Decides which unit types a side gets from the resident file's templates. BuildAvailableTypeTable
// marks the types in service and picks one per class by a fixed rule; GetTemplateLeadType reads
// that pick, so the table must be built for the side first. BuildTemplateUnitList instead fills
// gTemplateUnits through ChooseType, which draws at random, and returns the price of the list.
// These two load the nation's file for a valid side; the remaining functions read whatever file is
// resident.
TemplateUnitEntryRec gTemplateUnits[TEMPLATE_UNIT_ENTRIES];
uint8_t gTypeAvailable[OOB_UNIT_TYPES];
// Indexed by the class byte, hence 256 entries; 0 where the class has no available type.
int16_t gClassBestType[256];

namespace {

constexpr uint8_t WEAPON_CLASS_LANDING = 10; // weapons only a beach-landing attacker carries

// Tests type and template numbers alike. 0 is out of range, which lets it mean "none" throughout.
bool IsIndex(int i) {
    return i >= 1 && i < OOB_TEMPLATES;
}

uint8_t TypeByte(int base, int type) {
    return IsIndex(type) ? OobByteAt(base + type) : 0;
}

// Two lookups: the weapon number in the type's first slot, then that weapon's class. A number
// beyond the weapon table gives 0.
uint8_t TypeFirstWeaponClass(int type) {
    if (!IsIndex(type)) return 0;
    const uint8_t weapon = OobByteAt(OOB_TYPE_WEAPON + type * OOB_TYPE_SLOTS);
    return weapon < OOB_WEAPONS ? OobByteAt(OOB_WEAPON_CLASS + weapon) : 0;
}

// The nationality code the lists compare: 99 for a type never offered (cost above 999).
int ListedNation(int type) {
    return TypeCost(type) > 999 ? 99 : TypeByte(OOB_TYPE_NATION, type);
}

bool SideAttacksBeach(int side) {
    return gBeach && side >= 0 && side < 2 &&
           (gScenario.mission[side] == MISSION_ASSAULT ||
            gScenario.mission[side] == MISSION_ADVANCE);
}

// The type's service year for the lists: its last year, or 0 when it is out of service this
// month, carries landing weapons the side may not have, or enters service after this year.
int ServiceYear(int type, int side) {
    const int year = gScenario.year, month = gScenario.month;
    const int first = TypeByte(OOB_TYPE_FIRST_YEAR, type);
    const int last = TypeByte(OOB_TYPE_LAST_YEAR, type);
    int avail = last;
    // Months matter only in the first and last year themselves. In month 5, a type entering in
    // month 6 of this year, or one that left in month 4, is out.
    if (first == year && TypeByte(OOB_TYPE_FIRST_MONTH, type) > month)
        avail = 0;
    else if (last == year && TypeByte(OOB_TYPE_LAST_MONTH, type) < month)
        avail = 0;
    const bool landingWeapon = TypeFirstWeaponClass(type) == WEAPON_CLASS_LANDING;
    if (landingWeapon && !SideAttacksBeach(side)) avail = 0;
    // The reverse of the test above: a side attacking a beach gets these artillery classes only
    // with landing weapons.
    if (IsBeachOffMapArtilleryClass(TypeClass(type)) && !landingWeapon && SideAttacksBeach(side))
        avail = 0;
    // A first year below 10 counts as 10, so nothing is in service before year 10.
    if ((first < 10 ? 10 : first) > year) avail = 0;
    // A last year already past is returned unchanged, so callers must still compare the result
    // with the battle year.
    return avail;
}

int RarityCode(int type) {
    return OobRarityCode(TypeByte(OOB_TYPE_RARITY, type));
}

// The weight of a type in the template draw: the named type itself is favoured, rare ones cost
// more, and a type long out of service more still.
int DrawWeight(int type, bool isNamed, int best, int namedDivisor, int rareFactor,
               double commonFactor, int oldFactor) {
    // A lower weight wins more draws. For cost 36, w is 40: with the first set of factors in
    // ChooseType the named type weighs 10, rarity 1 gives 400, rarity 2 gives 20, and a type whose
    // last year is more than 4 before best gives 80. The added 4 keeps a free named type at 4 / 4
    // = 1 instead of 0.
    int w = TypeCost(type) + 4;
    if (isNamed) return w / namedDivisor;
    const int rarity = RarityCode(type);
    if (rarity == 1) return w * rareFactor;
    if (rarity == 2) return TruncatedProduct(w, commonFactor);
    if (TypeByte(OOB_TYPE_LAST_YEAR, type) < best - 4) return w * oldFactor;
    return w;
}

// Capped before the cast, since a larger weight would not fit int16_t.
int16_t DrawBelow(int n) {
    return RandomBelow(static_cast<int16_t>(n > 32767 ? 32767 : n));
}

// Chooses the type for one listed entry x (own entry of the top template when ownSlot).
int16_t ChooseType(int x, bool ownSlot, int side, int16_t* classChoice, int* best) {
    const uint8_t c = TypeClass(x);
    // The first type found for a class serves all later entries of that class in the same build.
    if (classChoice[c] > 0) return classChoice[c];
    const int year = gScenario.year;
    const int nation = TypeByte(OOB_TYPE_NATION, x);
    int16_t holder = 0;
    for (int k = 1; k < OOB_UNIT_TYPES; ++k) {
        if (TypeClass(k) != c) continue;
        // The named type is compared by its own nation byte and so always passes, even at a cost
        // above 999; the others go through ListedNation.
        if ((k == x ? TypeByte(OOB_TYPE_NATION, k) : ListedNation(k)) != nation) continue;
        int avail = ServiceYear(k, side);
        const int w = DrawWeight(k, k == x, *best, 4, 10, 0.5, 2);
        // A type of rarity 3 comes in only when the top template names it directly. It is then
        // taken at once, whatever its service dates, and the search ends; everywhere else it is
        // excluded.
        if (RarityCode(k) == 3) {
            if (ownSlot && k == x) {
                holder = static_cast<int16_t>(k);
                classChoice[c] = holder;
                break;
            }
            avail = 0;
        }
        if (IsNeverChosenClass(c)) avail = 0;
        // Holder and newcomer each draw below their weight, and the newcomer is dropped when the
        // holder draws lower; a tie goes to the newcomer. A named holder of cost 36 draws below 40
        // / 3 = 13, a plain newcomer of equal cost below 40.
        if (holder > 0 && avail > 0) {
            const int wc = DrawWeight(holder, holder == x, *best, 3, 9, 0.6, 3);
            const int a = DrawBelow(wc);
            const int b = DrawBelow(w);
            if (a < b) avail = 0;
        }
        // Rejects types whose last year has passed, even if they won the draw.
        if (avail >= year && avail > 0) {
            holder = static_cast<int16_t>(k);
            classChoice[c] = holder;
            *best = avail;
        }
    }
    // 0 when nothing fits. classChoice then stays 0 too, so a later entry of the class searches
    // again.
    return holder;
}

} // namespace

TemplateFieldsRec ReadTemplate(int t) {
    TemplateFieldsRec r{};
    // An index out of range gives a record of zeros, with no entries to list.
    if (!IsIndex(t)) return r;
    std::memcpy(r.name, &gOobBuffer[OOB_TEMPLATE_NAME + t * OOB_NAME_LENGTH], OOB_NAME_LENGTH);
    r.nationCode = OobByteAt(OOB_TEMPLATE_NATION + t);
    r.firstYear = OobByteAt(OOB_TEMPLATE_FIRST_YEAR + t);
    r.lastYear = OobByteAt(OOB_TEMPLATE_LAST_YEAR + t);
    r.group = OobByteAt(OOB_TEMPLATE_GROUP + t);
    r.type = OobByteAt(OOB_TEMPLATE_TYPE + t);
    r.firstMonth = OobByteAt(OOB_TEMPLATE_FIRST_MONTH + t);
    r.lastMonth = OobByteAt(OOB_TEMPLATE_LAST_MONTH + t);
    // Both modifiers are signed bytes: 255 in the file means -1.
    r.expMod = static_cast<int8_t>(OobByteAt(OOB_TEMPLATE_EXP_MOD + t));
    r.moraleMod = static_cast<int8_t>(OobByteAt(OOB_TEMPLATE_MORALE_MOD + t));
    for (int i = 0; i < OOB_TEMPLATE_ENTRIES; ++i)
        r.entry[i] = OobWordAt(OOB_TEMPLATE_ENTRY + (t * OOB_TEMPLATE_ENTRIES + i) * 2);
    return r;
}

uint8_t TypeClass(int type) {
    return TypeByte(OOB_TYPE_CLASS, type);
}

int16_t TypeCost(int type) {
    return IsIndex(type) ? OobWordAt(OOB_TYPE_COST + type * 2) : 0;
}

int16_t TypePicture(int type) {
    return IsIndex(type) ? OobWordAt(OOB_TYPE_PICTURE + type * 2) : 0;
}

// The result lies in one static buffer, so the next call overwrites it; use or copy it first. The
// extra byte ends a name that fills its whole field.
const char* TypeName(int type) {
    static char name[OOB_NAME_LENGTH + 1];
    std::memset(name, 0, sizeof name);
    if (IsIndex(type))
        std::memcpy(name, &gOobBuffer[OOB_TYPE_NAME + type * OOB_NAME_LENGTH], OOB_NAME_LENGTH);
    return name;
}

bool IsTypeEntry(int16_t entry) {
    return IsIndex(entry);
}

// 1012 means template 12; 1000 itself and anything out of range give 0.
int SubTemplateOf(int16_t entry) {
    return entry >= 1000 && IsIndex(entry - 1000) ? entry - 1000 : 0;
}

// Sub-templates are opened one level deep. n is not limited here, so the array must have room for
// every entry of the template and, unless ownEntriesOnly is set, of its sub-templates.
int ListTemplateTypes(int formTemplate, bool ownEntriesOnly, int16_t* types) {
    const TemplateFieldsRec t = ReadTemplate(formTemplate);
    int n = 0;
    for (int16_t e : t.entry) {
        if (IsTypeEntry(e)) {
            types[n++] = e;
        } else if (const int sub = SubTemplateOf(e); sub && !ownEntriesOnly) {
            const TemplateFieldsRec s = ReadTemplate(sub);
            for (int16_t se : s.entry)
                if (IsTypeEntry(se)) types[n++] = se;
        }
    }
    return n;
}

bool IsTemplateAvailableNow(int formTemplate) {
    if (!IsIndex(formTemplate)) return false;
    const TemplateFieldsRec t = ReadTemplate(formTemplate);
    return IsDateInRange(t.firstMonth, t.firstYear, t.lastMonth, t.lastYear);
}

namespace {

template <typename Test> bool AnyTemplateType(int formTemplate, bool ownOnly, Test test) {
    int16_t types[100];
    const int n = ListTemplateTypes(formTemplate, ownOnly, types);
    for (int i = 0; i < n; ++i)
        if (test(TypeClass(types[i]))) return true;
    return false;
}

} // namespace

bool TemplateHasHelicopter(int formTemplate) {
    return AnyTemplateType(formTemplate, false, IsHelicopterClass);
}

bool TemplateHasAircraft(int formTemplate) {
    return AnyTemplateType(formTemplate, false, IsAircraftOrHeloClass);
}

bool TemplateHasAirStrikeUnit(int formTemplate, bool ownEntriesOnly) {
    return AnyTemplateType(formTemplate, ownEntriesOnly, IsAirStrikeClass);
}

// Looks for a type outside the off-map support classes, so a template without types also counts as
// all off-map.
bool TemplateIsAllOffMapSupport(int formTemplate) {
    return !AnyTemplateType(formTemplate, false,
                            [](uint8_t c) { return !IsOffMapSupportClass(c); });
}

void BuildAvailableTypeTable(int side) {
    const int nation = side >= 0 && side < 2 ? gScenario.nation[side] : 0;
    LoadOobFile(nation);
    std::memset(gTypeAvailable, 0, sizeof gTypeAvailable);
    std::memset(gClassBestType, 0, sizeof gClassBestType);
    // Rarity 3 is scaled only for the newcomer: at cost 20 it weighs 1800 when challenging, but 20
    // once it holds the class.
    auto weight = [](int k, bool scaleRarity3) {
        const int cost = TypeCost(k), rarity = RarityCode(k);
        if (rarity == 1) return cost * 9;
        if (rarity == 2) return TruncatedProduct(cost, 0.6);
        if (rarity == 3 && scaleRarity3) return cost * 90;
        return cost;
    };
    for (int k = 1; k < OOB_UNIT_TYPES; ++k) {
        if (ListedNation(k) != nation) continue;
        if (ServiceYear(k, side) < gScenario.year || ServiceYear(k, side) == 0) continue;
        gTypeAvailable[k] = 1;
        int16_t& h = gClassBestType[TypeClass(k)];
        // The lower weight takes the class, and on a tie the higher type number does.
        if (h == 0 || weight(k, true) <= weight(h, false)) h = static_cast<int16_t>(k);
    }
}

// Gives the class's pick from the table, not the type the template names; 0 if the first entry
// leads to no type or the class has none available.
int16_t GetTemplateLeadType(int formTemplate) {
    const TemplateFieldsRec t = ReadTemplate(formTemplate);
    int first = t.entry[0];
    if (const int sub = SubTemplateOf(t.entry[0])) first = ReadTemplate(sub).entry[0];
    if (!IsTypeEntry(static_cast<int16_t>(first))) return 0;
    return gClassBestType[TypeClass(first)];
}

int16_t PriceTemplateType(int type, int side, const TemplateFieldsRec& t) {
    return static_cast<int16_t>(
        ApplySupportReduction(GetUnitTypeCost(TypeCost(type), side, t.moraleMod, t.expMod)));
}

int16_t BuildTemplateUnitList(int formTemplate, int side) {
    // Cleared before the early returns, so a failed build leaves an empty list instead of the
    // previous template's.
    std::memset(gTemplateUnits, 0, sizeof gTemplateUnits);
    // A side whose nation has no readable file buys nothing: the resident file is another
    // nation's.
    if (side >= 0 && side < 2 && !LoadOobFile(gScenario.nation[side])) return 0;
    int16_t classChoice[256] = {};
    if (!IsTemplateAvailableNow(formTemplate)) return 0;
    const TemplateFieldsRec top = ReadTemplate(formTemplate);

    int n = 0, group = 0, best = 0;
    // A type number repeated directly within a sub-template copies the entry before it, even a 0,
    // without another search. An entry with type 0 still takes a place in the list.
    auto list = [&](int x, bool ownSlot, int owner, int previous) {
        if (n >= TEMPLATE_UNIT_ENTRIES) return;
        TemplateUnitEntryRec& entry = gTemplateUnits[n];
        entry.formTemplate = static_cast<int16_t>(owner);
        entry.group = static_cast<int16_t>(group);
        if (previous > 0 && previous == x && n > 0)
            entry.type = gTemplateUnits[n - 1].type;
        else
            entry.type = ChooseType(x, ownSlot, side, classChoice, &best);
        ++n;
    };
    for (int i = 0; i < OOB_TEMPLATE_ENTRIES && n < TEMPLATE_UNIT_ENTRIES; ++i) {
        const int16_t e = top.entry[i];
        // A template of type 5 uses its first entry only.
        if ((top.type == 5 && i > 0) || e <= 0) continue;
        if (e >= 1000) {
            if (top.type < 2) continue;
            const int u = SubTemplateOf(e);
            if (!u || !IsTemplateAvailableNow(u)) continue;
            const TemplateFieldsRec sub = ReadTemplate(u);
            // Type 3 accepts only sub-templates of type 0, type 2 those of type 0 or 1; higher
            // types accept any.
            if ((top.type == 3 && sub.type > 0) || (top.type == 2 && sub.type > 1)) continue;
            // Only sub-templates advance the group, so the template's own entries carry the number
            // of the last one listed before them, or 0.
            ++group;
            // Only the sub-template's non-empty type entries are listed, in order.
            int previous = 0;
            for (int16_t se : sub.entry) {
                if (!IsTypeEntry(se)) continue;
                list(se, false, u, previous);
                previous = se;
            }
        } else if (IsTypeEntry(e)) {
            list(e, true, formTemplate, 0);
        }
    }

    // Types from sub-templates are also priced with the top template's modifiers. The sum is
    // capped to fit the return type: 40000 is returned as 32767.
    int total = 0;
    for (int i = 0; i < n; ++i)
        if (gTemplateUnits[i].type > 0)
            total += PriceTemplateType(gTemplateUnits[i].type, side, top);
    return static_cast<int16_t>(total > 32767 ? 32767 : total);
}
