// The unit class table and its predicates: table shape (category and turret counts, names), the
// flags against the other columns, soft targets by category, class and armour, and the engineers.
#include <gtest/gtest.h>

#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/unit_classes.h"
#include "tests/fixtures/game_tables.h"

namespace {

TEST(UnitClassTable, CategoriesTurretsMovementAndNames) {
    int perCategory[8] = {}, turreted = 0, perMove[9] = {};
    for (int c = 0; c < UNIT_CLASS_COUNT; ++c) {
        ASSERT_LT(gUnitClassCategory[c], 8);
        ASSERT_LT(gUnitClassMoveType[c], 9);
        ++perCategory[gUnitClassCategory[c]];
        ++perMove[gUnitClassMoveType[c]];
        turreted += gUnitClassTurreted[c];
        ASSERT_NE(gUnitClassName[c], nullptr);
    }
    const int categories[8] = {1, 52, 26, 19, 116, 17, 14, 11};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(perCategory[k], categories[k]) << k;
    EXPECT_EQ(turreted, 69);
    EXPECT_EQ(perMove[MOVE_OVERSNOW], 1);
    EXPECT_EQ(gUnitClassMoveType[216], MOVE_OVERSNOW);

    struct Row {
        int unitClass;
        const char* name;
        uint8_t category;
        uint8_t turret;
        uint8_t move;
    } rows[] = {
        {0, "Fortifications", UNIT_CATEGORY_ARMOUR, 1, MOVE_FOOT},
        {16, "Area SAM", UNIT_CATEGORY_GUN, 1, MOVE_FOOT},
        {42, "Assault Boat", UNIT_CATEGORY_SOFT, 0, MOVE_BOAT},
        {54, "Crew", UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT},
        {134, "Demolition", UNIT_CATEGORY_ARMOUR, 1, MOVE_FOOT},
        {181, "AA Truck", UNIT_CATEGORY_SOFT, 1, MOVE_WHEEL},
        {216, "No Unit - ERROR!", UNIT_CATEGORY_NONE, 0, MOVE_OVERSNOW},
        {228, "COIN Scout ", UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT},
        {239, "Hovercraft", UNIT_CATEGORY_CARRIER, 1, MOVE_AMPHIB},
        {255, "Mortar", UNIT_CATEGORY_GUN, 0, MOVE_FOOT},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.unitClass);
        EXPECT_STREQ(gUnitClassName[r.unitClass], r.name);
        EXPECT_EQ(gUnitClassCategory[r.unitClass], r.category);
        EXPECT_EQ(gUnitClassTurreted[r.unitClass], r.turret);
        EXPECT_EQ(gUnitClassMoveType[r.unitClass], r.move);
    }
    EXPECT_STREQ(gMoveTypeName[MOVE_AT_WHEEL], "AT-Wheel");
}

// The flags that refine another rule name only classes that rule reaches, and the named classes
// are the rows their names say.
TEST(UnitClassTable, FlagsAgreeWithTheOtherColumnsAndNamedClassesWithTheirRows) {
    for (int c = 0; c < UNIT_CLASS_COUNT; ++c) {
        SCOPED_TRACE(c);
        const uint8_t unitClass = static_cast<uint8_t>(c);
        const bool infantry = gUnitClassCategory[c] == UNIT_CATEGORY_INFANTRY;
        const bool foot = infantry || gUnitClassCategory[c] == UNIT_CATEGORY_SUPPORT;
        const auto has = [&](uint32_t flag) { return UnitClassHas(unitClass, flag); };
        EXPECT_TRUE(!IsHelicopterClass(unitClass) || IsAirClass(unitClass));
        EXPECT_TRUE(!has(CLASS_FLAG_ARTILLERY_SMOKE) || has(CLASS_FLAG_SMOKE));
        EXPECT_FALSE(has(CLASS_FLAG_SMOKE | CLASS_FLAG_WARHEAD_SMOKE));
        // The extra rolls belong to the infantry roll; rafts go only to units without a wreck.
        EXPECT_TRUE(!has(CLASS_FLAG_COMMANDO_SMOKE) || infantry);
        EXPECT_TRUE(!has(CLASS_FLAG_ENGINEER_SMOKE) || infantry);
        EXPECT_TRUE(!has(CLASS_FLAG_NO_RAFT) || foot || has(CLASS_FLAG_NO_WRECK));
    }
    struct Named {
        uint8_t unitClass;
        const char* name;
    } named[] = {
        {UNIT_CLASS_FORTIFICATIONS, "Fortifications"},
        {UNIT_CLASS_AREA_SAM, "Area SAM"},
        {UNIT_CLASS_FIGHTER_BOMBER, "Fighter-Bomber"},
        {UNIT_CLASS_BARGE_CARRIER, "Barge-Carrier"},
        {UNIT_CLASS_CREW, "Crew"},
        {UNIT_CLASS_AMMO_CARRIER, "Ammo Carrier"},
        {UNIT_CLASS_WAGON, "Wagon"},
        {UNIT_CLASS_DEMOLITION, "Demolition"},
        {UNIT_CLASS_MOTORISED_INF_SECTION, "Motorised Inf Section"},
    };
    for (const Named& n : named) EXPECT_STREQ(gUnitClassName[n.unitClass], n.name);
}

TEST(UnitClassPredicates, SoftTargets) {
    ResetGameTables();
    struct Case {
        uint8_t unitClass;
        uint8_t sideArmour;
        bool soft;
    } cases[] = {
        {0, 0, false},                    // fortifications, even without armour
        {148, 0, true},                   // motorised infantry section: by its armour
        {148, 3, false}, {67, 50, true},  // every other infantry class whatever its armour
        {9, 20, true},                    // guns
        {4, 20, true},                    // support
        {11, 0, true},                    // an armoured car without side armour
        {11, 2, false},  {27, 1, false},  // a medium truck with side armour
        {27, 0, true},   {203, 30, true}, // aircraft and helicopters whatever their armour
        {216, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.unitClass));
        gUnit[7].unitClass = c.unitClass;
        gUnit[7].armour[ARMOUR_ROW_SIDE_HULL][AMMO_AP] = c.sideArmour;
        EXPECT_EQ(IsSoftTarget(7), c.soft);
    }
    for (int target : {TARGET_BOMBARD, TARGET_SMOKE, TARGET_HEX, TARGET_CLUSTER_BOMBARD, 30000})
        EXPECT_TRUE(IsSoftTarget(static_cast<int16_t>(target)));
    EXPECT_FALSE(IsSoftTarget(-1));
}

TEST(UnitClassPredicates, EngineerClasses) {
    int engineers = 0;
    for (int c = 0; c < UNIT_CLASS_COUNT; ++c) engineers += IsEngineerClassNumber(c);
    EXPECT_EQ(engineers, 12);
    ResetGameTables();
    gUnit[3].unitClass = 37; // "Engineer Tank" is no infantry
    EXPECT_TRUE(IsEngineerClass(3));
    gUnit[3].unitClass = 1;
    EXPECT_FALSE(IsEngineerClass(3));
    EXPECT_FALSE(IsEngineerClass(-1));
    EXPECT_FALSE(IsEngineerClass(MAX_UNITS));
}

} // namespace
