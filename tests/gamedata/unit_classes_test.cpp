// The unit class table and its predicates: table shape (category and turret counts, names), the
// flags against the other columns, soft targets by category, class and armour, and the engineers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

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

// The movement groups as the move cost, the move step and the mines ask them: each flag set on
// exactly these classes, and the air classes those that move in the air.
TEST(UnitClassTable, MovementGroups) {
    struct Group {
        uint32_t flag;
        std::vector<int> classes;
    } groups[] = {
        {CLASS_FLAG_NO_WIRE,
         {3, 41, 42, 43, 46, 49, 109, 150, 172, 179, 182, 187, 188, 197, 198, 199, 239}},
        {CLASS_FLAG_COMMANDO,
         {83, 84, 85, 86, 87, 88, 111, 114, 145, 146, 147, 246, 247, 248, 249, 250}},
        {CLASS_FLAG_WHEELED_INFANTRY, {49, 109, 187, 188}},
        {CLASS_FLAG_MOTORCYCLE, {49, 187, 188}},
        {CLASS_FLAG_NO_IMPASSABLE, {3, 49, 150, 187, 188}},
        {CLASS_FLAG_IMPASSABLE_SURCHARGE, {172, 179, 182}},
        {CLASS_FLAG_BICYCLE, {172, 179}},
        {CLASS_FLAG_SNOW_MOVER, {162, 163, 164, 165, 166, 167, 168, 169}},
        {CLASS_FLAG_TROOP_AIRCRAFT, {60, 61}},
        {CLASS_FLAG_STRIKE_AIRCRAFT, {44, 214, 215, 223}},
        {CLASS_FLAG_MINE_RESISTANT, {217, 219, 220, 237, 238}},
        {CLASS_FLAG_STAFF, {45, 55, 63, 143, 147, 164, 229, 235, 242, 243, 249}},
        {CLASS_FLAG_TRANSPORT,
         {23,  24,  25,  26,  27,  28,  32,  33,  34,  41,  42,  47,  49,  53,
          60,  61,  120, 121, 122, 123, 124, 125, 126, 127, 136, 138, 167, 183,
          187, 188, 204, 205, 217, 219, 220, 237, 238, 239, 245, 251}},
        {CLASS_FLAG_WATER_TRANSPORT, {33, 34, 41, 42, 47, 53, 60, 61, 204, 205}},
        {CLASS_FLAG_AIR_TRANSPORT, {47, 53, 60, 61, 204, 205}},
    };
    for (const Group& g : groups) {
        std::vector<int> have;
        for (int c = 0; c < UNIT_CLASS_COUNT; ++c)
            if (UnitClassHas(static_cast<uint8_t>(c), g.flag)) have.push_back(c);
        EXPECT_EQ(have, g.classes) << g.flag;
    }
    std::vector<int> air;
    for (int c = 0; c < UNIT_CLASS_COUNT; ++c)
        if (IsAirClass(static_cast<uint8_t>(c))) air.push_back(c);
    EXPECT_EQ(air, (std::vector<int>{44, 47, 50, 53, 60, 61, 62, 203, 204, 205, 214, 215, 221, 222,
                                     223, 253}));
    EXPECT_STREQ(gUnitClassName[UNIT_CLASS_HOVERCRAFT], "Hovercraft");
    EXPECT_STREQ(gUnitClassName[UNIT_CLASS_LANDING_BARGE], "Landing Barge");
    EXPECT_EQ(gUnitClassMoveType[UNIT_CLASS_HALFTRACK], MOVE_TRACK);
}

} // namespace
