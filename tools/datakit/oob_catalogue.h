// The order-of-battle catalogue of data/oob/: weapons and unit types with their real-world figures,
// which nation fields which type in which years, and the formation templates by unit class. The
// compiler (oob_compile) turns it into one order-of-battle file per nation; the pick lists and the
// unit art are made from the same records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/datakit/kit_output.h"
#include "tools/datakit/nation_table.h"

struct KitWeaponRec {
    std::string key, name;
    int weaponClass = 0;
    double calibre = 0; // mm
    int rangeM = 0, minRangeM = 0, accuracy = 0;
    int kill = -1; // game scale; -1 = from the calibre
    int apMm = 0;  // -1 = the AP rounds are HEAT rounds
    int sabotMm = 0, heatMm = 0;
};

struct KitSlotRec {
    int weapon = -1; // index into KitCatalogueRec::weapons
    int he = 0, ap = 0, sabot = 0, heat = 0;
};

struct KitTypeRec {
    std::string key, name, art;
    std::string abroad; // the name in the lists of nations fielding another's ("abroad=")
    int unitClass = 0;
    int men = 1, size = 0, kmh = 0, waterKmh = 0;
    int ke[7] = {}, heat[7] = {};
    bool heatGiven = false;
    int era[7] = {};
    int durability = 0; // aircraft: hits it takes
    int sorties = 0;    // strike aircraft: extra sorties on their light guns
    KitSlotRec slot[4];
    int firstYear = 46, lastYear = 120; // from 1900
    int fc = -1, rf = -1, stab = -1, vision = -1, ew = 0, rof = -1, surv = -1, smoke = 0;
    int carry = 0, load = -1, cost = -1, radio = -1, rarity = 0;
    int picture = 0; // the type's side-view picture number (its catalogue line, from 1)
};

// One type of a nation's list, with the months it is fielded (years from 1900).
struct KitFieldedRec {
    int type = -1;
    int firstMonth = 1, firstYear = 46, lastMonth = 12, lastYear = 120;
    bool copied = false; // taken from another nation's list ("like")
};

struct KitTemplateRec {
    int index = 0, type = 0, group = 0;
    int expMod = 0, moraleMod = 0; // the formation's experience and morale modifiers
    std::string name;
    std::string abroad;       // the name for nations fielding another's list ("abroad=")
    std::vector<int> entries; // unit classes 0..255, or 1000 + k for sub-template k
};

struct KitCatalogueRec {
    std::vector<KitWeaponRec> weapons;
    std::vector<KitTypeRec> types;
    std::vector<KitTemplateRec> templates;
    std::vector<KitNationRec> nations;               // data/nations.txt
    std::vector<std::vector<KitFieldedRec>> fielded; // per nation 0..99; empty = not fielded
};

// Reads data/oob/*.txt and data/nations.txt; false (with a report through KitFail) when a source
// cannot be read or names something unknown.
bool ReadKitCatalogue(const KitOutput& out, KitCatalogueRec* catalogue);

// The catalogue of the kit's source folder, read once per run and shared by the products made
// from it; null when it could not be read.
const KitCatalogueRec* KitCatalogue(const KitOutput& out);

int FindKitWeapon(const KitCatalogueRec& c, const std::string& key);
int FindKitType(const KitCatalogueRec& c, const std::string& key);
