// Relations of the catalogue a player would notice beyond the common ones: nations fielding
// another nation's list name the source army's elite troops generally, the rarity codes, and the
// air armour of armoured attack aircraft, landing craft that take vehicles ashore, and tanks
// against carriers and rifle squads in every nation's file.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "gamedata/oob_layout.h"
#include "tests/tools/kit_fixture.h"
#include "tools/datakit/oob_check.h"

namespace {

std::vector<uint8_t> OobFileOf(int nation) {
    char name[40];
    std::snprintf(name, sizeof name, "game data/oobs/obat%03d.obf", nation);
    return ReadBytes(KitFile(name));
}

// The index of the first entry of a name table called name, -1 when none is.
int FindName(const std::vector<uint8_t>& b, int base, int count, const std::string& name) {
    for (int i = 0; i < count; ++i) {
        const char* p = reinterpret_cast<const char*>(&b[base + i * OOB_NAME_LENGTH]);
        if (std::string(p, strnlen(p, OOB_NAME_LENGTH)) == name) return i;
    }
    return -1;
}

TEST(OobCopies, NationsFieldingAnothersListNameItsEliteTroopsGenerally) {
    struct Case {
        int nation;
        const char* type;
        const char* templateName;
        bool present;
    };
    // France's legion and the US rangers at home; Argentina (France's list) and Japan (the US
    // list) field them under general names.
    static constexpr Case kCases[] = {
        {6, "Legionnaires", "Legion Platoon", true},
        {45, "Legionnaires", "Legion Platoon", false},
        {45, "Elite Squad", "Elite Platoon", true},
        {12, "Ranger Squad", "Ranger Platoon", true},
        {5, "Ranger Squad", "Ranger Platoon", false},
        {5, "Commando Squad", "Commando Plt", true},
        {11, "VDV Squad", nullptr, true},
        {2, "VDV Squad", nullptr, false},
        {2, "Para Squad", nullptr, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "nation " << c.nation << " " << c.type);
        const std::vector<uint8_t> b = OobFileOf(c.nation);
        ASSERT_EQ(b.size(), size_t(OOB_FILE_BYTES));
        EXPECT_EQ(FindName(b, OOB_TYPE_NAME, OOB_UNIT_TYPES, c.type) >= 0, c.present);
        if (c.templateName) {
            EXPECT_EQ(FindName(b, OOB_TEMPLATE_NAME, OOB_TEMPLATES, c.templateName) >= 0,
                      c.present);
        }
    }
}

TEST(OobCopies, MainstaysAreCommonAndTypesOfFewAreRare) {
    const std::vector<uint8_t> b = OobFileOf(11);
    ASSERT_EQ(b.size(), size_t(OOB_FILE_BYTES));
    const int t55 = FindName(b, OOB_TYPE_NAME, OOB_UNIT_TYPES, "T-55");
    const int is3 = FindName(b, OOB_TYPE_NAME, OOB_UNIT_TYPES, "IS-3");
    const int t80 = FindName(b, OOB_TYPE_NAME, OOB_UNIT_TYPES, "T-80U");
    ASSERT_GE(t55, 0);
    ASSERT_GE(is3, 0);
    ASSERT_GE(t80, 0);
    EXPECT_EQ(OobRarityCode(b[OOB_TYPE_RARITY + t55]), 2);
    EXPECT_EQ(OobRarityCode(b[OOB_TYPE_RARITY + is3]), 1);
    EXPECT_EQ(OobRarityCode(b[OOB_TYPE_RARITY + t80]), 0);
}

// The side hull byte of an air unit is its air armour and the front hull its durability.
TEST(OobAir, ArmouredAttackAircraftTakeOffDamageOthersDoNot) {
    std::vector<uint8_t> b = OobFileOf(12);
    ASSERT_EQ(b.size(), size_t(OOB_FILE_BYTES));
    const auto hull = [&](const char* name, int face) {
        const int t = FindName(b, OOB_TYPE_NAME, OOB_UNIT_TYPES, name);
        return t < 0 ? -1 : int(b[OOB_TYPE_ARMOUR_AT + t * OOB_TYPE_ARMOUR + face]);
    };
    EXPECT_EQ(hull("A-10 Warthog", 1), 2);
    EXPECT_EQ(hull("AH-64A Apache", 1), 1);
    EXPECT_EQ(hull("F-16C", 1), 0);
    EXPECT_GT(hull("A-10 Warthog", 0), hull("F-16C", 0));
    ASSERT_TRUE(CheckOobImage(b, 12, OobNationRangeRec{}).empty());
    const int f16 = FindName(b, OOB_TYPE_NAME, OOB_UNIT_TYPES, "F-16C");
    b[OOB_TYPE_ARMOUR_AT + f16 * OOB_TYPE_ARMOUR] = 0;
    EXPECT_FALSE(CheckOobImage(b, 12, OobNationRangeRec{}).empty()) << "no durability";
}

// What the fire rules rely on of a weapon: SABOT falls off over a range, HE kills, an AP value
// is a penetration below 222 or the marker 222 of HEAT rounds with a HEAT value.
TEST(OobWeapons, TheCheckNamesWhatTheFireRulesCannotUse) {
    const std::vector<uint8_t> good = OobFileOf(12);
    ASSERT_EQ(good.size(), size_t(OOB_FILE_BYTES));
    ASSERT_TRUE(CheckOobImage(good, 12, OobNationRangeRec{}).empty());
    int w = 1;
    while (w < OOB_WEAPONS && good[OOB_WEAPON_NAME + w * OOB_NAME_LENGTH] == 0) ++w;
    ASSERT_LT(w, OOB_WEAPONS);
    struct Edit {
        int offset, value;
        bool flagged;
        const char* what;
    };
    const Edit edits[] = {
        {OOB_WEAPON_SABOT_PEN + w, 30, good[OOB_WEAPON_MIN_RANGE + w] == 0, "SABOT, no fall-off"},
        {OOB_WEAPON_KILL + 2 * w, 1, true, "HE kill 1"},
        {OOB_WEAPON_PEN + 2 * w + 1, 230, true, "AP above the marker"},
        {OOB_WEAPON_PEN + 2 * w + 1, 221, false, "AP 221"},
    };
    for (const Edit& e : edits) {
        std::vector<uint8_t> b = good;
        b[e.offset] = static_cast<uint8_t>(e.value);
        EXPECT_EQ(!CheckOobImage(b, 12, OobNationRangeRec{}).empty(), e.flagged) << e.what;
    }
    std::vector<uint8_t> b = good;
    b[OOB_WEAPON_PEN + 2 * w + 1] = 222;
    b[OOB_WEAPON_HEAT_PEN + w] = 0;
    EXPECT_FALSE(CheckOobImage(b, 12, OobNationRangeRec{}).empty()) << "HEAT rounds, no HEAT";
    b[OOB_WEAPON_HEAT_PEN + w] = 20;
    EXPECT_TRUE(CheckOobImage(b, 12, OobNationRangeRec{}).empty()) << "HEAT rounds";
}

// A beach landing carries a vehicle only in a barge or hovercraft of capacity above 247.
TEST(OobLanding, TheFilesBargeTakesAVehicleAshore) {
    std::vector<uint8_t> b = OobFileOf(12);
    ASSERT_EQ(b.size(), size_t(OOB_FILE_BYTES));
    EXPECT_GT(b[OOB_TYPE_CARRY_CAPACITY + 247], 247);
    EXPECT_GT(b[OOB_TYPE_CARRY_CAPACITY + 246] % 100, 0);
    ASSERT_TRUE(CheckOobImage(b, 12, OobNationRangeRec{}).empty());
    b[OOB_TYPE_CARRY_CAPACITY + 247] = 240;
    EXPECT_FALSE(CheckOobImage(b, 12, OobNationRangeRec{}).empty()) << "barge for foot units only";
}

// In every file and period the weakest medium tank in service has thicker front armour than the
// best armoured carrier, and costs more than the dearest rifle squad.
TEST(OobRelations, EveryNationsTanksOutclassItsCarriersAndSquads) {
    for (int n = 1; n <= 92; ++n) {
        const std::vector<uint8_t> b = OobFileOf(n);
        ASSERT_EQ(b.size(), size_t(OOB_FILE_BYTES)) << n;
        for (int year : {50, 60, 75, 95, 110}) {
            int tankFront = 999, tankCost = 99999, carrierFront = -1, squadCost = -1;
            for (int t = 1; t < OOB_UNIT_TYPES; ++t) {
                if (b[OOB_TYPE_NAME + t * OOB_NAME_LENGTH] == 0 ||
                    b[OOB_TYPE_FIRST_YEAR + t] > year || b[OOB_TYPE_LAST_YEAR + t] < year)
                    continue;
                const int cls = b[OOB_TYPE_CLASS + t];
                const int front = b[OOB_TYPE_ARMOUR_AT + t * OOB_TYPE_ARMOUR];
                const int cost =
                    int16_t(b[OOB_TYPE_COST + 2 * t] | b[OOB_TYPE_COST + 2 * t + 1] << 8);
                if (cls == 13)
                    tankFront = std::min(tankFront, front), tankCost = std::min(tankCost, cost);
                if (cls == 23 || cls == 25) carrierFront = std::max(carrierFront, front);
                if (cls == 68) squadCost = std::max(squadCost, cost);
            }
            if (tankFront == 999) continue;
            SCOPED_TRACE(testing::Message() << "nation " << n << " year " << year);
            if (carrierFront >= 0) {
                EXPECT_GT(tankFront, carrierFront);
            }
            if (squadCost >= 0) {
                EXPECT_GT(tankCost, squadCost);
            }
        }
    }
}

} // namespace
