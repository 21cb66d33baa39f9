// Compiles the catalogue into each nation's order-of-battle file: the nation's weapons (in the
// order its types first use them), its unit types (its list, then the fixed types), and the
// formation templates resolved against the classes it fields.
#include "tools/datakit/oob_compile.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "gamedata/game_state.h"
#include "gamedata/oob_layout.h"
#include "gamedata/unit_classes.h"
#include "tools/datakit/kit_classes.h"
#include "tools/datakit/products.h"
#include "tools/datakit/unit_art.h"

namespace {

constexpr int MONTHS = (120 - 46 + 1) * 12; // January 1946 .. December 2020
constexpr int AP_IS_HEAT = 222;

int Round(double v) {
    return static_cast<int>(std::lround(v));
}
uint8_t Byte(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}
int MonthIndex(int month, int year) {
    return (year - 46) * 12 + month - 1;
}

struct ImageRec {
    std::vector<uint8_t>* bytes;
    void Put(int offset, int v) { (*bytes)[offset] = Byte(v); }
    void PutSigned(int offset, int v) {
        (*bytes)[offset] = static_cast<uint8_t>(static_cast<int8_t>(std::clamp(v, -128, 127)));
    }
    void PutWord(int offset, int v) {
        const uint16_t w =
            static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -32768, 32767)));
        (*bytes)[offset] = static_cast<uint8_t>(w & 0xff);
        (*bytes)[offset + 1] = static_cast<uint8_t>(w >> 8);
    }
    void PutName(int offset, const std::string& s, int length) {
        std::memcpy(bytes->data() + offset, s.data(), std::min<size_t>(s.size(), length));
    }
};

bool IsAir(const KitTypeRec& t) {
    return IsAirClass(static_cast<uint8_t>(t.unitClass));
}
bool IsHelicopter(const KitTypeRec& t) {
    return IsHelicopterClass(static_cast<uint8_t>(t.unitClass));
}
bool OnFoot(const KitTypeRec& t) {
    return gUnitClassMoveType[t.unitClass] == MOVE_FOOT;
}

// Penetration in mm becomes the armour scale (cm); AP rounds that are HEAT rounds are marked.
int PenOf(int mm) {
    return std::min(221, Round(mm / 10.0));
}

// ---- weapon scales

int WeaponPenHe(const KitWeaponRec& w) {
    return w.calibre < 20 ? 0 : Round(w.calibre / 20.0);
}

// Best penetration of any kind, on the armour scale.
int WeaponBestPen(const KitWeaponRec& w) {
    return std::max(
        {WeaponPenHe(w), w.apMm > 0 ? PenOf(w.apMm) : 0, PenOf(w.sabotMm), PenOf(w.heatMm)});
}

// ---- unit type scales

int SpeedOf(const KitTypeRec& t) {
    if (gUnitClassCategory[t.unitClass] == UNIT_CATEGORY_OFFMAP) return 0;
    if (IsAir(t)) return IsHelicopter(t) ? Round(t.kmh / 5.0) : Round(t.kmh / 100.0);
    if (t.kmh > 0) return Round(t.kmh / 3.0);
    if (OnFoot(t)) return gUnitClassCategory[t.unitClass] == UNIT_CATEGORY_GUN ? 2 : 6;
    return 0;
}

int SizeOf(const KitTypeRec& t) {
    if (t.size > 0) return std::min(6, t.size);
    if (OnFoot(t))
        return gUnitClassCategory[t.unitClass] == UNIT_CATEGORY_GUN ? 2 : (t.men <= 4 ? 1 : 2);
    const int size = KitClassDefaultSize(static_cast<uint8_t>(t.unitClass));
    return size != 0 ? size : 4;
}

int FirstWeaponYear(const KitTypeRec& t) {
    return t.firstYear;
}

int VisionOf(const KitTypeRec& t) {
    if (t.vision >= 0) return t.vision;
    const int y = FirstWeaponYear(t);
    return y < 60 ? 30 : y < 80 ? 40 : y < 100 ? 55 : 65;
}

int FireControlOf(const KitTypeRec& t) {
    if (t.fc >= 0) return t.fc;
    if (OnFoot(t) && gUnitClassCategory[t.unitClass] != UNIT_CATEGORY_GUN) return 0;
    const int y = FirstWeaponYear(t);
    return y < 60 ? 2 : y < 80 ? 4 : y < 100 ? 8 : 12;
}

// A mission unit fires its rate of fire in volleys of as many shells a phase: 4 gives 16 (a
// mortar's rate of 5 and more one volley more), so every battery, mortar and field gun fires 4.
bool IsMissionUnit(const KitCatalogueRec& c, const KitTypeRec& t) {
    if (gUnitClassCategory[t.unitClass] == UNIT_CATEGORY_OFFMAP) return !IsAir(t);
    const int w = t.slot[0].weapon;
    if (w < 0) return false;
    const int cls = c.weapons[w].weaponClass;
    return cls == 7 || cls == 14 || cls == 15;
}

int RateOfFireOf(const KitCatalogueRec& c, const KitTypeRec& t) {
    if (t.rof >= 0) return t.rof;
    if (IsMissionUnit(c, t)) return 4;
    switch (gUnitClassCategory[t.unitClass]) {
    case UNIT_CATEGORY_OFFMAP:
        return 6;
    case UNIT_CATEGORY_GUN:
        return 8;
    case UNIT_CATEGORY_INFANTRY:
    case UNIT_CATEGORY_SUPPORT:
        return 8;
    default:
        return 10;
    }
}

int SurvivabilityOf(const KitTypeRec& t) {
    if (t.surv >= 0) return t.surv;
    return gUnitClassCategory[t.unitClass] == UNIT_CATEGORY_ARMOUR && !IsAir(t) ? 1 : 0;
}

// Load points the type takes in a carrier: foot units count their men (the game adds them), so
// only their extra load is kept; guns and vehicles take what their size says.
int CarryCostOf(const KitTypeRec& t) {
    if (t.load >= 0) return t.load;
    if (OnFoot(t)) return gUnitClassCategory[t.unitClass] == UNIT_CATEGORY_GUN ? 4 : 0;
    return SizeOf(t) * 4;
}

int RadioOf(const KitTypeRec& t) {
    if (t.radio >= 0) return t.radio;
    return t.firstYear < 60 ? 40 : t.firstYear < 80 ? 70 : 90;
}

int CostOf(const KitCatalogueRec& c, const KitTypeRec& t) {
    if (t.cost > 0) return std::min(999, t.cost);
    double cost = 10;
    if (!IsAir(t)) cost += 1.2 * (t.ke[0] + t.ke[3] / 2.0 + t.ke[1] / 2.0) / 10.0;
    for (const KitSlotRec& s : t.slot) {
        if (s.weapon < 0) continue;
        const KitWeaponRec& w = c.weapons[s.weapon];
        cost +=
            WeaponBestPen(w) * 0.6 + KitHeKillOf(w) * std::min(60, KitRangeHexes(w.rangeM)) / 40.0;
    }
    cost += SpeedOf(t) / 3.0 + (t.carry % 100) / 2.0;
    if (OnFoot(t)) cost += 1.5 * t.men;
    cost += (FireControlOf(t) % 100 + t.rf / 4.0 + t.stab + VisionOf(t) / 10.0 + t.ew * 3) / 2.0;
    if (IsAir(t)) cost += IsHelicopter(t) ? 50 : 100;
    return std::clamp(Round(cost), 5, 900);
}

struct NationFileRec {
    std::vector<int> types; // catalogue type of file type t, -1 none
    std::vector<KitFieldedRec> fielded;
    std::vector<int> weapons; // catalogue weapon of file weapon w, -1 none
};

int WeaponSlotOf(NationFileRec* f, int catalogueWeapon) {
    for (size_t w = 1; w < f->weapons.size(); ++w)
        if (f->weapons[w] == catalogueWeapon) return static_cast<int>(w);
    if (f->weapons.size() >= OOB_WEAPONS) return -1;
    f->weapons.push_back(catalogueWeapon);
    return static_cast<int>(f->weapons.size()) - 1;
}

void PutWeapon(ImageRec& img, const KitWeaponRec& w, int i) {
    img.PutName(OobOffset(OOB_WEAPON_NAME, i, OOB_NAME_LENGTH), w.name, OOB_NAME_LENGTH);
    img.Put(OOB_WEAPON_CLASS + i, w.weaponClass);
    img.Put(OOB_WEAPON_WARHEAD + i, KitWarheadOf(w));
    img.Put(OOB_WEAPON_PEN + 2 * i, WeaponPenHe(w));
    img.Put(OOB_WEAPON_PEN + 2 * i + 1, w.apMm < 0 ? AP_IS_HEAT : PenOf(w.apMm));
    img.Put(OOB_WEAPON_KILL + 2 * i, KitHeKillOf(w));
    img.Put(OOB_WEAPON_KILL + 2 * i + 1, w.apMm != 0 || w.sabotMm > 0 ? KitWarheadOf(w) : 0);
    img.Put(OOB_WEAPON_ACCURACY + i, w.accuracy);
    const int range = KitRangeHexes(w.rangeM);
    img.Put(OOB_WEAPON_RANGE + i, range);
    // SABOT falls off over the distance kept in the minimum-range byte: the gun's range.
    const int minRange = w.sabotMm > 0     ? range
                         : w.minRangeM > 0 ? std::max(1, Round(w.minRangeM / 50.0))
                                           : 0;
    img.Put(OOB_WEAPON_MIN_RANGE + i, minRange);
    img.Put(OOB_WEAPON_SABOT_PEN + i, PenOf(w.sabotMm));
    img.Put(OOB_WEAPON_HEAT_PEN + i, PenOf(w.heatMm));
}

void PutType(ImageRec& img, const KitCatalogueRec& c, NationFileRec* f, const KitTypeRec& t,
             const KitFieldedRec& r, int nation, int i) {
    const std::string& name = r.copied && !t.abroad.empty() ? t.abroad : t.name;
    img.PutName(OobOffset(OOB_TYPE_NAME, i, OOB_NAME_LENGTH), name, OOB_NAME_LENGTH);
    img.Put(OOB_TYPE_CLASS + i, t.unitClass);
    img.Put(OOB_TYPE_SIZE + i, SizeOf(t));
    img.Put(OOB_TYPE_MEN + i, t.men);
    for (int s = 0; s < OOB_TYPE_SLOTS; ++s) {
        const KitSlotRec& slot = t.slot[s];
        if (slot.weapon < 0) continue;
        const int w = WeaponSlotOf(f, slot.weapon);
        if (w < 0) continue;
        img.Put(OOB_TYPE_WEAPON + i * OOB_TYPE_SLOTS + s, w);
        // Only slot 0 keeps SABOT and HEAT rounds of their own; a later slot carries them as AP
        // rounds, which fire as HEAT when the weapon's AP rounds are HEAT rounds.
        const int ap = s == 0 ? slot.ap : slot.ap + slot.sabot + slot.heat;
        img.Put(OOB_TYPE_AMMO + (i * OOB_TYPE_SLOTS + s) * 2, slot.he);
        img.Put(OOB_TYPE_AMMO + (i * OOB_TYPE_SLOTS + s) * 2 + 1, ap);
        if (s == 0) {
            img.Put(OOB_TYPE_SABOT_ROUNDS + i, slot.sabot);
            img.Put(OOB_TYPE_HEAT_ROUNDS + i, slot.heat);
        }
    }
    img.Put(OOB_TYPE_SPEED + i, SpeedOf(t));
    for (int a = 0; a < 7; ++a) {
        int steel = Round(t.ke[a] / 10.0), heat = Round(t.heat[a] / 10.0);
        // An aircraft's front hull is its durability, the hits it takes; the rest its air armour.
        if (IsAir(t) && a == 0) steel = heat = std::max(1, t.durability);
        // Its top face has no armour: the HEAT byte keeps the extra sorties of a strike aircraft.
        if (IsAir(t) && a == 6) steel = 0, heat = t.sorties;
        img.Put(OOB_TYPE_ARMOUR_AT + i * OOB_TYPE_ARMOUR + a, steel);
        img.Put(OOB_TYPE_ARMOUR_AT + i * OOB_TYPE_ARMOUR + 7 + a, heat);
        img.Put(OOB_TYPE_ERA_AT + i * OOB_TYPE_ERA + a, t.era[a]);
    }
    img.Put(OOB_TYPE_RARITY + i, RadioOf(t) / 10 * 10 + t.rarity % 10);
    img.Put(OOB_TYPE_FIRST_YEAR + i, r.firstYear);
    img.Put(OOB_TYPE_LAST_YEAR + i, r.lastYear);
    img.Put(OOB_TYPE_FIRST_MONTH + i, r.firstMonth);
    img.Put(OOB_TYPE_LAST_MONTH + i, r.lastMonth);
    img.PutWord(OOB_TYPE_COST + 2 * i, CostOf(c, t));
    img.Put(OOB_TYPE_NATION + i, nation);
    img.PutWord(OOB_TYPE_PICTURE + 2 * i, t.picture);
    img.Put(OOB_TYPE_VISION + i, VisionOf(t));
    img.Put(OOB_TYPE_FIRE_CONTROL + i, FireControlOf(t));
    img.Put(OOB_TYPE_RATE_OF_FIRE + i, RateOfFireOf(c, t));
    img.Put(OOB_TYPE_STABILISER + i, std::max(0, t.stab));
    img.Put(OOB_TYPE_RANGE_FINDER + i, std::max(0, t.rf));
    img.Put(OOB_TYPE_EW + i, t.ew);
    img.Put(OOB_TYPE_CARRY_CAPACITY + i, t.carry);
    img.Put(OOB_TYPE_SURVIVABILITY + i, SurvivabilityOf(t));
    img.Put(OOB_TYPE_CARRY_COST + i, CarryCostOf(t));
    img.PutWord(OOB_TYPE_ICON + 2 * i, KitUnitIcon(t));
    img.PutWord(OOB_TYPE_WINTER_ICON + 2 * i, KitUnitWinterIcon(t));
    img.PutWord(OOB_TYPE_DESERT_ICON + 2 * i, KitUnitDesertIcon(t));
    img.Put(OOB_TYPE_WATER_SPEED + i, Round(t.waterKmh / 2.0));
    img.Put(OOB_TYPE_SMOKE_DISCHARGERS + i, t.smoke);
}

// Months in which the nation has a type of each class in service.
using MonthsRec = std::bitset<MONTHS>;
using CoverRec = std::vector<MonthsRec>;

CoverRec ClassCover(const KitCatalogueRec& c, const NationFileRec& f) {
    CoverRec cover(UNIT_CLASS_COUNT);
    for (size_t t = 0; t < f.types.size(); ++t) {
        if (f.types[t] < 0) continue;
        const KitFieldedRec& r = f.fielded[t];
        const int cls = c.types[f.types[t]].unitClass;
        for (int m = std::max(0, MonthIndex(r.firstMonth, r.firstYear));
             m <= std::min(MONTHS - 1, MonthIndex(r.lastMonth, r.lastYear)); ++m)
            cover[cls].set(m);
    }
    return cover;
}

struct RunRec {
    int first = -1, last = -1; // month indices, -1 none
};

MonthsRec RunMonths(const RunRec& r) {
    MonthsRec months;
    for (int m = r.first; m >= 0 && m <= r.last; ++m) months.set(m);
    return months;
}

// The longest run of months in which every class entry is covered (and every sub-template is
// available).
RunRec TemplateRun(const KitTemplateRec& t, const CoverRec& cover,
                   const std::vector<RunRec>& runs) {
    MonthsRec ok;
    if (!t.entries.empty()) ok.set();
    for (int e : t.entries) ok &= e >= 1000 ? RunMonths(runs[e - 1000]) : cover[e];
    RunRec best, cur;
    for (int m = 0; m < MONTHS; ++m) {
        if (ok[m]) {
            if (cur.first < 0) cur.first = m;
            cur.last = m;
            if (cur.last - cur.first > best.last - best.first) best = cur;
        } else {
            cur = RunRec{};
        }
    }
    return best;
}

void PutTemplates(ImageRec& img, const KitCatalogueRec& c, const NationFileRec& f, int nation) {
    const CoverRec cover = ClassCover(c, f);
    std::vector<RunRec> runs(OOB_TEMPLATES);
    // Sub-templates come first in the file's sense: resolve in passes so a company sees the runs
    // of its platoons whatever their order in the source.
    for (int pass = 0; pass < 3; ++pass)
        for (const KitTemplateRec& t : c.templates) runs[t.index] = TemplateRun(t, cover, runs);
    const bool copied = std::any_of(f.fielded.begin(), f.fielded.end(),
                                    [](const KitFieldedRec& r) { return r.copied; });
    for (const KitTemplateRec& t : c.templates) {
        const RunRec& r = runs[t.index];
        if (r.first < 0) continue;
        const int i = t.index;
        const std::string& name = copied && !t.abroad.empty() ? t.abroad : t.name;
        img.PutName(OobOffset(OOB_TEMPLATE_NAME, i, OOB_NAME_LENGTH), name, OOB_NAME_LENGTH);
        img.Put(OOB_TEMPLATE_NATION + i, nation);
        img.Put(OOB_TEMPLATE_FIRST_YEAR + i, 46 + r.first / 12);
        img.Put(OOB_TEMPLATE_FIRST_MONTH + i, r.first % 12 + 1);
        img.Put(OOB_TEMPLATE_LAST_YEAR + i, 46 + r.last / 12);
        img.Put(OOB_TEMPLATE_LAST_MONTH + i, r.last % 12 + 1);
        img.Put(OOB_TEMPLATE_GROUP + i, t.group);
        img.Put(OOB_TEMPLATE_TYPE + i, t.type);
        img.PutSigned(OOB_TEMPLATE_EXP_MOD + i, t.expMod);
        img.PutSigned(OOB_TEMPLATE_MORALE_MOD + i, t.moraleMod);
        for (size_t e = 0; e < t.entries.size(); ++e) {
            int v = t.entries[e];
            if (v < 1000) {
                // The file's first type of the class stands for it: the game picks the type in
                // service among all of the nation's types of that class.
                v = 0;
                for (size_t k = 1; k < f.types.size() && v == 0; ++k)
                    if (f.types[k] >= 0 && c.types[f.types[k]].unitClass == t.entries[e])
                        v = static_cast<int>(k);
            }
            img.PutWord(OOB_TEMPLATE_ENTRY + (i * OOB_TEMPLATE_ENTRIES + static_cast<int>(e)) * 2,
                        v);
        }
    }
}

} // namespace

int KitWarheadOf(const KitWeaponRec& w) {
    static constexpr double kLimits[] = {15, 45, 80, 110, 130, 160, 210};
    int warhead = 1;
    for (double limit : kLimits) warhead += w.calibre >= limit ? 1 : 0;
    // Every indirect-fire and bomblet weapon bursts with a warhead of 2 or more.
    if (w.weaponClass == 7 || w.weaponClass == 14) warhead = std::max(2, warhead);
    return warhead;
}

int KitHeKillOf(const KitWeaponRec& w) {
    const int kill = w.kill >= 0 ? w.kill : Round(2 + w.calibre / 12.0);
    return std::clamp(kill, 2, 255);
}

int KitRangeHexes(int metres) {
    // A hex is 50 m; artillery beyond 199 hexes reaches the whole map.
    return std::clamp(Round(metres / 50.0), 1, 250);
}

std::string OobFileName(int nation) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/oobs/obat%03d.obf", nation);
    return name;
}

bool BuildOobImage(const KitCatalogueRec& c, int nation, std::vector<uint8_t>* bytes) {
    bytes->assign(OOB_FILE_BYTES, 0);
    if (nation < 0 || nation >= static_cast<int>(c.fielded.size())) return false;
    const KitNationRec& n = c.nations[nation];
    NationFileRec f;
    f.types.assign(OOB_UNIT_TYPES > 250 ? 250 : OOB_UNIT_TYPES, -1);
    f.fielded.assign(f.types.size(), KitFieldedRec{});
    f.weapons.assign(1, -1);
    const std::vector<KitFieldedRec>& list = c.fielded[nation];
    if (static_cast<int>(list.size()) > OOB_TYPE_LIST_LAST) {
        KitFail("oob: nation " + std::to_string(nation) + " lists more types than a file holds");
        return false;
    }
    for (size_t k = 0; k < list.size(); ++k) {
        f.types[k + 1] = list[k].type;
        f.fielded[k + 1] = list[k];
    }
    static const struct {
        int index;
        const char* key;
    } kFixed[] = {{OOB_TYPE_ASSAULT_BOAT, "assault_boat"},
                  {OOB_TYPE_BARGE, "landing_barge"},
                  {OOB_TYPE_CREW, "crew"}};
    for (const auto& fixed : kFixed) {
        const int t = FindKitType(c, fixed.key);
        if (t < 0) {
            KitFail(std::string("oob: the catalogue lacks the fixed type ") + fixed.key);
            return false;
        }
        f.types[fixed.index] = t;
        f.fielded[fixed.index] =
            KitFieldedRec{t, n.firstMonth, n.firstYear, n.lastMonth, n.lastYear};
    }

    ImageRec img{bytes};
    char title[OOB_TITLE_LENGTH + 1];
    std::snprintf(title, sizeof title, "%s order of battle", n.name.c_str());
    img.PutName(OOB_TITLE, title, OOB_TITLE_LENGTH);
    for (size_t t = 0; t < f.types.size(); ++t)
        if (f.types[t] >= 0)
            PutType(img, c, &f, c.types[f.types[t]], f.fielded[t], nation, static_cast<int>(t));
    for (size_t w = 1; w < f.weapons.size(); ++w)
        PutWeapon(img, c.weapons[f.weapons[w]], static_cast<int>(w));
    PutTemplates(img, c, f, nation);
    return true;
}

const std::vector<uint8_t>* KitOobImage(const KitOutput& out, int nation) {
    struct ImagesRec {
        std::vector<std::vector<uint8_t>> images;
        std::vector<bool> built;
    };
    static std::map<std::string, ImagesRec> cache;
    const KitCatalogueRec* c = KitCatalogue(out);
    if (!c || nation < OOB_FIRST_NATION || nation > OOB_LAST_NATION) return nullptr;
    ImagesRec& set = cache[out.dataDir];
    if (set.images.empty()) {
        set.images.resize(OOB_LAST_NATION + 1);
        set.built.resize(OOB_LAST_NATION + 1);
        for (int n = OOB_FIRST_NATION; n <= OOB_LAST_NATION; ++n)
            set.built[n] = BuildOobImage(*c, n, &set.images[n]);
    }
    return set.built[nation] ? &set.images[nation] : nullptr;
}
