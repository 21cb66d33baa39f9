// Relations of the catalogue a player would notice beyond the common ones: nations fielding
// another nation's list name the source army's elite troops generally, the rarity codes, and the
// air armour of armoured attack aircraft, and landing craft that take vehicles ashore.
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

} // namespace
