// Checks an order-of-battle file image against what the loader, the purchase and the fire rules
// expect of it.
#include "tools/datakit/oob_check.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <initializer_list>

#include "gamedata/game_state.h"
#include "gamedata/oob_layout.h"
#include "gamedata/unit_classes.h"

namespace {

// Tests the byte tables of an order-of-battle image and collects a line of text for each problem
// it meets, rather than stopping at the first. CheckOobImage settles the size before anything
// else, because the helpers index the image without bounds checks, and then hands one shared
// CheckRec through the weapon, type, mission, fixed-type and template passes. A record counts as
// present when the first byte of its name is not zero, and dates are compared as running month
// numbers. OobClassInService uses the same date test to answer a single question about a class.
constexpr int AP_IS_HEAT = 222;

// Low byte first and signed: E8 03 is 1000 and FF FF is -1. Callers rely on the sign, as their
// tests for values below 1 also catch words with the top bit set.
int Word(const std::vector<uint8_t>& b, int offset) {
    return static_cast<int16_t>(b[offset] | (b[offset + 1] << 8));
}
// Makes dates comparable as plain integers: 1/46 is 552 and 12/120 is 1451, and December is
// followed directly by the next January.
int Month(int month, int year) {
    return year * 12 + month - 1;
}
bool Named(const std::vector<uint8_t>& b, int base, int i) {
    return b[base + i * OOB_NAME_LENGTH] != 0;
}

struct CheckRec {
    std::vector<std::string> problems;
    // Passes three numbers whatever the format uses; surplus ones are ignored. A format may
    // therefore hold at most three %d and no other conversion. Text beyond 159 characters is cut.
    void Add(const char* format, int a, int b = 0, int c = 0) {
        char line[160];
        std::snprintf(line, sizeof line, format, a, b, c);
        problems.push_back(line);
    }
};

// Both end months count as in service. A cost above 999 takes a type out of service whatever its
// dates.
bool InService(const std::vector<uint8_t>& b, int t, int month) {
    const int first = Month(b[OOB_TYPE_FIRST_MONTH + t], b[OOB_TYPE_FIRST_YEAR + t]);
    const int last = Month(b[OOB_TYPE_LAST_MONTH + t], b[OOB_TYPE_LAST_YEAR + t]);
    return Named(b, OOB_TYPE_NAME, t) && Word(b, OOB_TYPE_COST + 2 * t) <= 999 && month >= first &&
           month <= last;
}

// Months 1/46 .. 12/120 in which each class has a type of the file's nation in service.
constexpr int FIRST_MONTH = 46 * 12, MONTHS = 75 * 12;
using CoverRec = std::vector<std::vector<bool>>;

// Built once as a table of class by month, so that CheckTemplates can look up a month instead of
// scanning the types for each entry. Types carrying another nation's number do not count.
CoverRec ClassCover(const std::vector<uint8_t>& b, int nation) {
    CoverRec cover(UNIT_CLASS_COUNT, std::vector<bool>(MONTHS, false));
    for (int t = 0; t < OOB_UNIT_TYPES; ++t) {
        if (b[OOB_TYPE_NATION + t] != nation) continue;
        for (int m = 0; m < MONTHS; ++m)
            if (InService(b, t, FIRST_MONTH + m)) cover[b[OOB_TYPE_CLASS + t]][m] = true;
    }
    return cover;
}

// Column 0 is 1/46 and column 899 is 12/120. Months outside the table count as not covered, so a
// template with such dates is reported rather than read past the row.
bool ClassAt(const CoverRec& cover, int cls, int month) {
    const int m = month - FIRST_MONTH;
    return m >= 0 && m < MONTHS && cover[cls][m];
}

void CheckWeapons(const std::vector<uint8_t>& b, CheckRec* r) {
    // Starts at 1 because weapon number 0 marks an empty slot in a unit type.
    for (int w = 1; w < OOB_WEAPONS; ++w) {
        if (!Named(b, OOB_WEAPON_NAME, w)) continue;
        const int cls = b[OOB_WEAPON_CLASS + w], warhead = b[OOB_WEAPON_WARHEAD + w];
        if (cls < 1 || cls > 26) r->Add("weapon %d: class %d outside 1..26", w, cls);
        if (warhead < 1) r->Add("weapon %d: no warhead", w);
        // Kill values lie in pairs of bytes, with HE first. The penetration table is paired too,
        // and its second byte, read below, is the one for AP.
        if (b[OOB_WEAPON_KILL + 2 * w] < 2)
            r->Add("weapon %d: HE kill %d below 2", w, b[OOB_WEAPON_KILL + 2 * w]);
        if ((cls == 7 || cls == 14) && warhead < 2)
            r->Add("weapon %d: artillery warhead %d below 2", w, warhead);
        if (b[OOB_WEAPON_SABOT_PEN + w] > 0 && b[OOB_WEAPON_MIN_RANGE + w] == 0)
            r->Add("weapon %d: SABOT without its fall-off range", w);
        // 222 is a marker, not a penetration: a byte of 221 or less is a real AP value, exactly
        // 222 says the AP rounds are HEAT and requires a HEAT penetration, and anything above is
        // invalid.
        if (b[OOB_WEAPON_PEN + 2 * w + 1] > AP_IS_HEAT)
            r->Add("weapon %d: AP penetration %d above the HEAT marker %d", w,
                   b[OOB_WEAPON_PEN + 2 * w + 1], AP_IS_HEAT);
        if (b[OOB_WEAPON_PEN + 2 * w + 1] == AP_IS_HEAT && b[OOB_WEAPON_HEAT_PEN + w] == 0)
            r->Add("weapon %d: AP rounds are HEAT but it has no HEAT penetration", w);
        if (b[OOB_WEAPON_RANGE + w] == 0) r->Add("weapon %d: no range", w);
    }
}

void CheckTypes(const std::vector<uint8_t>& b, int nation, CheckRec* r) {
    for (int t = 0; t < OOB_UNIT_TYPES; ++t) {
        if (!Named(b, OOB_TYPE_NAME, t)) continue;
        const int cls = b[OOB_TYPE_CLASS + t];
        if (gUnitClassCategory[cls] == UNIT_CATEGORY_NONE)
            r->Add("type %d: class %d is no unit", t, cls);
        if (b[OOB_TYPE_SIZE + t] < 1 || b[OOB_TYPE_SIZE + t] > 6)
            r->Add("type %d: size %d", t, b[OOB_TYPE_SIZE + t]);
        if (b[OOB_TYPE_MEN + t] < 1) r->Add("type %d: no men", t);
        // An air unit's front hull is the hits it takes: none would be lost at its first hit.
        if (IsAirClass(static_cast<uint8_t>(cls)) &&
            b[OOB_TYPE_ARMOUR_AT + t * OOB_TYPE_ARMOUR] < 1)
            r->Add("type %d: an air unit without durability", t);
        if (b[OOB_TYPE_NATION + t] != nation)
            r->Add("type %d: nation %d in the file of %d", t, b[OOB_TYPE_NATION + t], nation);
        const int fm = b[OOB_TYPE_FIRST_MONTH + t], lm = b[OOB_TYPE_LAST_MONTH + t];
        if (fm < 1 || fm > 12 || lm < 1 || lm > 12) r->Add("type %d: months %d and %d", t, fm, lm);
        // Compares whole months, so 6/50 to 5/50 (605 and 604) is reported although the years are
        // equal.
        if (Month(fm, b[OOB_TYPE_FIRST_YEAR + t]) > Month(lm, b[OOB_TYPE_LAST_YEAR + t]) ||
            b[OOB_TYPE_FIRST_YEAR + t] < 46 || b[OOB_TYPE_LAST_YEAR + t] > 120)
            r->Add("type %d: service years %d to %d", t, b[OOB_TYPE_FIRST_YEAR + t],
                   b[OOB_TYPE_LAST_YEAR + t]);
        // Costs over 999 pass here, although InService then treats the type as not available.
        const int cost = Word(b, OOB_TYPE_COST + 2 * t);
        if (cost < 1) r->Add("type %d: cost %d", t, cost);
        for (int s = 0; s < OOB_TYPE_SLOTS; ++s) {
            const int w = b[OOB_TYPE_WEAPON + t * OOB_TYPE_SLOTS + s];
            // Zero is an empty slot. The range test comes first so that Named is not asked about a
            // weapon beyond the table.
            if (w >= OOB_WEAPONS || (w > 0 && !Named(b, OOB_WEAPON_NAME, w)))
                r->Add("type %d: slot %d names weapon %d, which the file lacks", t, s, w);
        }
        if (Word(b, OOB_TYPE_PICTURE + 2 * t) <= 0) r->Add("type %d: no picture", t);
        if (Word(b, OOB_TYPE_ICON + 2 * t) <= 0) r->Add("type %d: no map icon", t);
    }
}

bool InClasses(int cls, std::initializer_list<int> set) {
    for (int c : set)
        if (c == cls) return true;
    return false;
}
// Both conditions are needed: air movement alone would take in other aircraft, and the support
// flag alone would take in off-map units on the ground.
bool IsStrikeAircraft(int cls) {
    return gUnitClassMoveType[cls] == MOVE_AIR &&
           UnitClassHas(static_cast<uint8_t>(cls), CLASS_FLAG_OFFMAP_SUPPORT);
}
int SlotWeapon(const std::vector<uint8_t>& b, int t, int s) {
    return b[OOB_TYPE_WEAPON + t * OOB_TYPE_SLOTS + s];
}
// Each slot has two bytes of ammunition: kind 0 is HE, kind 1 the other rounds.
int SlotRounds(const std::vector<uint8_t>& b, int t, int s, int kind) {
    return b[OOB_TYPE_AMMO + (t * OOB_TYPE_SLOTS + s) * 2 + kind];
}
// Stops at a zero byte or at the full field length, since a name that fills its field has no
// terminator. The name is put in lower case, so word must be given in lower case.
bool NameHas(const std::vector<uint8_t>& b, int w, const char* word) {
    std::string name;
    for (int i = 0; i < OOB_NAME_LENGTH && b[OOB_WEAPON_NAME + w * OOB_NAME_LENGTH + i]; ++i)
        name += static_cast<char>(std::tolower(b[OOB_WEAPON_NAME + w * OOB_NAME_LENGTH + i]));
    return name.find(word) != std::string::npos;
}

// What the artillery and air missions read of a file: strike aircraft fire and count only HE
// rounds, and SAMs fire HE rounds at them and keep their extra sorties where the top armour would
// be; bombs and napalm fall on the hex below; a SEAD aircraft carries anti-radiation missiles and
// an area SAM the radar they home on; EW 15 marks a laser observer; a mission unit fires its rate
// of fire in volleys of as many shells a phase (the impact queue shows 49); a transport takes the
// file's para squads.
void CheckMissionData(const std::vector<uint8_t>& b, CheckRec* r) {
    constexpr int SAM_CLASS = 12, ARM_CLASS = 16, PGM_CLASS = 17, MAX_MISSION_RATE = 6;
    // Goes by the weapon's name, as the class does not single out bombs. Weapons of the PGM class
    // are exempt and may reach further.
    for (int w = 1; w < OOB_WEAPONS; ++w)
        if (Named(b, OOB_WEAPON_NAME, w) && b[OOB_WEAPON_CLASS + w] != PGM_CLASS &&
            (NameHas(b, w, "bomb") || NameHas(b, w, "napalm")) && b[OOB_WEAPON_RANGE + w] != 1)
            r->Add("weapon %d: a bomb or napalm reaching %d hexes, not the 1 below the aircraft", w,
                   b[OOB_WEAPON_RANGE + w]);
    // The heaviest para squad of the file, men plus carry cost. It stays 0 when the file has no
    // type of class 96, which switches off the transport test below.
    int paraLoad = 0;
    for (int t = 0; t < OOB_UNIT_TYPES; ++t)
        if (Named(b, OOB_TYPE_NAME, t) && b[OOB_TYPE_CLASS + t] == 96)
            paraLoad = std::max(paraLoad, b[OOB_TYPE_MEN + t] + b[OOB_TYPE_CARRY_COST + t]);
    for (int t = 0; t < OOB_UNIT_TYPES; ++t) {
        if (!Named(b, OOB_TYPE_NAME, t)) continue;
        const int cls = b[OOB_TYPE_CLASS + t];
        const int armour = OOB_TYPE_ARMOUR_AT + t * OOB_TYPE_ARMOUR;
        if (IsStrikeAircraft(cls)) {
            for (int s = 0; s < OOB_TYPE_SLOTS; ++s)
                if (SlotWeapon(b, t, s) > 0 && SlotRounds(b, t, s, 1) > 0)
                    r->Add("type %d: slot %d of a strike aircraft holds %d rounds other than HE", t,
                           s, SlotRounds(b, t, s, 1));
            if (b[OOB_TYPE_SABOT_ROUNDS + t] + b[OOB_TYPE_HEAT_ROUNDS + t] > 0)
                r->Add("type %d: a strike aircraft with SABOT or HEAT rounds", t);
            if (b[armour + 6] != 0)
                r->Add("type %d: a strike aircraft with top armour %d (the top HEAT byte keeps its "
                       "sorties)",
                       t, b[armour + 6]);
        }
        if (cls == 214) {
            bool arm = false;
            // One slot is enough, but it must hold HE rounds: a missile with an empty magazine
            // does not count.
            for (int s = 0; s < OOB_TYPE_SLOTS; ++s)
                arm = arm || (SlotWeapon(b, t, s) > 0 &&
                              b[OOB_WEAPON_CLASS + SlotWeapon(b, t, s)] == ARM_CLASS &&
                              SlotRounds(b, t, s, 0) > 0);
            if (!arm) r->Add("type %d: a SEAD aircraft without anti-radiation missiles", t);
        }
        // An aircraft is a soft target: only HE rounds engage it.
        for (int s = 0; s < OOB_TYPE_SLOTS; ++s)
            if (SlotWeapon(b, t, s) > 0 && b[OOB_WEAPON_CLASS + SlotWeapon(b, t, s)] == SAM_CLASS &&
                SlotRounds(b, t, s, 1) > 0)
                r->Add("type %d: slot %d holds SAM rounds other than HE, which fire at no aircraft",
                       t, s);
        if (cls == 16 && b[OOB_TYPE_FIRE_CONTROL + t] < 100)
            r->Add("type %d: an area SAM without radar (fire control %d)", t,
                   b[OOB_TYPE_FIRE_CONTROL + t]);
        if (b[OOB_TYPE_EW + t] == 15 && !InClasses(cls, {57, 63, 204, 229, 243}) &&
            gUnitClassMoveType[cls] != MOVE_AIR)
            r->Add("type %d: EW 15 marks a laser observer, and class %d is none", t, cls);
        // Only the first slot decides whether a ground unit fires missions. The w0 > 0 test keeps
        // an empty slot from being judged by the class byte of weapon 0.
        const int w0 = SlotWeapon(b, t, 0);
        const bool mission = (gUnitClassCategory[cls] == UNIT_CATEGORY_OFFMAP &&
                              gUnitClassMoveType[cls] != MOVE_AIR) ||
                             (w0 > 0 && InClasses(b[OOB_WEAPON_CLASS + w0], {7, 14, 15}));
        const int rate = b[OOB_TYPE_RATE_OF_FIRE + t];
        if (mission && (rate < 1 || rate > MAX_MISSION_RATE))
            r->Add("type %d: a mission unit's rate of fire %d, outside 1..%d (volleys of as many "
                   "shells)",
                   t, rate, MAX_MISSION_RATE);
        // The hundreds digit of the capacity is a size class, so % 100 leaves the load points. For
        // a squad of 9, a capacity of 109 passes with 9 points and 108 is reported with 8.
        if (InClasses(cls, {47, 60, 61}) && paraLoad > 0 &&
            b[OOB_TYPE_CARRY_CAPACITY + t] % 100 < paraLoad)
            r->Add("type %d: a transport of %d load points takes no para squad of %d", t,
                   b[OOB_TYPE_CARRY_CAPACITY + t] % 100, paraLoad);
    }
}

void CheckFixedType(const std::vector<uint8_t>& b, int t, int cls, const OobNationRangeRec& n,
                    CheckRec* r) {
    // Leaves after a missing or wrong type, since its service dates would say nothing about the
    // one required.
    if (!Named(b, OOB_TYPE_NAME, t) || b[OOB_TYPE_CLASS + t] != cls) {
        r->Add("type %d: must be of class %d", t, cls);
        return;
    }
    // Testing the two end months is enough: service is one unbroken range, so a type available at
    // both ends is available in between.
    if (!InService(b, t, Month(n.firstMonth, n.firstYear)) ||
        !InService(b, t, Month(n.lastMonth, n.lastYear)))
        r->Add("type %d: not in service while the nation exists", t);
}

void CheckTemplates(const std::vector<uint8_t>& b, int nation, CheckRec* r) {
    // Shared by all templates below, since the file has one nation.
    const CoverRec cover = ClassCover(b, nation);
    for (int f = 1; f < OOB_TEMPLATES; ++f) {
        if (!Named(b, OOB_TEMPLATE_NAME, f)) continue;
        const int type = b[OOB_TEMPLATE_TYPE + f];
        if (type > 5) r->Add("template %d: type %d", f, type);
        if (b[OOB_TEMPLATE_NATION + f] != nation)
            r->Add("template %d: nation %d", f, b[OOB_TEMPLATE_NATION + f]);
        const int first = Month(b[OOB_TEMPLATE_FIRST_MONTH + f], b[OOB_TEMPLATE_FIRST_YEAR + f]);
        const int last = Month(b[OOB_TEMPLATE_LAST_MONTH + f], b[OOB_TEMPLATE_LAST_YEAR + f]);
        if (first > last || b[OOB_TEMPLATE_FIRST_MONTH + f] < 1 ||
            b[OOB_TEMPLATE_LAST_MONTH + f] > 12)
            r->Add("template %d: bad date range", f);
        for (int e = 0; e < OOB_TEMPLATE_ENTRIES; ++e) {
            const int v = Word(b, OOB_TEMPLATE_ENTRY + (f * OOB_TEMPLATE_ENTRIES + e) * 2);
            // Zero or a negative word is an unused entry; later entries are still read.
            if (v <= 0) continue;
            if (type == 5 && e > 0) {
                r->Add("template %d: entry %d in a template of type 5, which takes only its first",
                       f, e);
                continue;
            }
            if (v >= 1000) {
                // 1012 refers to template 12. Entries below 1000 are unit type numbers in the
                // image, not unit classes as in the catalogue's templates.
                const int sub = v - 1000;
                if (type < 2)
                    r->Add("template %d: sub-template %d in a template of type %d", f, sub, type);
                if (sub >= OOB_TEMPLATES || !Named(b, OOB_TEMPLATE_NAME, sub)) {
                    r->Add("template %d: sub-template %d does not exist", f, sub);
                    continue;
                }
                // The purchase passes over what a template's type does not take.
                const int subType = b[OOB_TEMPLATE_TYPE + sub];
                // Type 2 takes sub-templates of type 0 or 1, and type 3 takes type 0 alone. Types
                // 0 and 1 were reported above for having any, and type 4 has no limit here.
                if ((type == 2 && subType > 1) || (type == 3 && subType != 0))
                    r->Add("template %d: sub-template of type %d in a template of type %d", f,
                           subType, type);
                continue;
            }
            if (!Named(b, OOB_TYPE_NAME, v)) {
                r->Add("template %d: entry %d names type %d, which the file lacks", f, e, v);
                continue;
            }
            // Every month of the template's range offers a type of the entry's class.
            const int cls = b[OOB_TYPE_CLASS + v];
            for (int m = first; m <= last; ++m)
                if (!ClassAt(cover, cls, m)) {
                    // Stops at the first gap, so an entry gives one report instead of one for each
                    // missing month.
                    r->Add("template %d: no type of class %d in service in month %d", f, cls,
                           m % 12 + 1);
                    break;
                }
        }
    }
}

} // namespace

// Unlike ClassCover this does not look at the type's nation, so a type with any nation number can
// satisfy it. An image of the wrong size gives false before a byte is read.
bool OobClassInService(const std::vector<uint8_t>& image, int unitClass, int month, int year) {
    if (image.size() != OOB_FILE_BYTES) return false;
    for (int t = 0; t < OOB_UNIT_TYPES; ++t)
        if (image[OOB_TYPE_CLASS + t] == unitClass && InService(image, t, Month(month, year)))
            return true;
    return false;
}

std::vector<std::string> CheckOobImage(const std::vector<uint8_t>& b, int nation,
                                       const OobNationRangeRec& n) {
    CheckRec r;
    if (b.size() != OOB_FILE_BYTES) {
        r.Add("size %d, not %d bytes", static_cast<int>(b.size()), OOB_FILE_BYTES);
        return r.problems;
    }
    // Reports the first nonzero byte and stops, or a damaged block would flood the list.
    for (int i = OOB_RESERVED; i < OOB_RESERVED + OOB_RESERVED_BYTES; ++i)
        if (b[i] != 0) {
            r.Add("reserved byte %d is not zero", i);
            break;
        }
    CheckWeapons(b, &r);
    CheckTypes(b, nation, &r);
    CheckMissionData(b, &r);
    // These type numbers are fixed: each must hold its given class and be in service in the
    // nation's first and last month.
    CheckFixedType(b, 246, 42, n, &r);
    CheckFixedType(b, 247, 41, n, &r);
    CheckFixedType(b, 249, 54, n, &r);
    // A beach landing puts vehicles in a barge of capacity above 247 and foot units in any
    // barge above 12; the file's own barge serves both.
    if (b[OOB_TYPE_CARRY_CAPACITY + 247] <= 247)
        r.Add("type %d: capacity %d takes no vehicle ashore", 247,
              b[OOB_TYPE_CARRY_CAPACITY + 247]);
    // The size digit alone carries nobody: a capacity of 200 has 0 load points and is reported.
    if (b[OOB_TYPE_CARRY_CAPACITY + 246] % 100 == 0)
        r.Add("type %d: capacity %d carries nobody", 246, b[OOB_TYPE_CARRY_CAPACITY + 246]);
    CheckTemplates(b, nation, &r);
    // The force headquarters: template 1, of type 1, on sale in every month the nation exists.
    if (!Named(b, OOB_TEMPLATE_NAME, 1) || b[OOB_TEMPLATE_TYPE + 1] != 1) {
        r.Add("template %d: the force headquarters is missing", 1);
    } else if (Month(b[OOB_TEMPLATE_FIRST_MONTH + 1], b[OOB_TEMPLATE_FIRST_YEAR + 1]) >
                   Month(n.firstMonth, n.firstYear) ||
               Month(b[OOB_TEMPLATE_LAST_MONTH + 1], b[OOB_TEMPLATE_LAST_YEAR + 1]) <
                   Month(n.lastMonth, n.lastYear)) {
        r.Add("template %d: the force headquarters is not on sale from %d/%d", 1, n.firstMonth,
              n.firstYear);
    }
    return r.problems;
}
