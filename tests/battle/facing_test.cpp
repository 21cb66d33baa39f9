// Turning a unit toward a hex: the whole unit for the computer and the deployment, as its kind
// allows on the orders screen (toward an empty hex, a seen enemy, an enemy it fires at).
#include <gtest/gtest.h>

#include "battle/hex_utilities.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "tests/battle/battle_fixture.h"

namespace {

// The three old values differ from one another, so a value copied from the wrong field is noticed.
constexpr int16_t OLD_FACING = 4, OLD_HULL_ANGLE = 11, OLD_TURRET_ANGLE = 22;
constexpr int CLASS_INFANTRY = 1, CLASS_GUN = 6, CLASS_TANK = 13;

// One row gives a rule, the unit's kind and state, and four marks. A marked value must take the
// new direction or bearing; an unmarked one must keep its old value, so a row also tests what may
// not turn.
struct FacingCaseRec {
    const char* what;
    const FacingRuleRec* rule;
    int unitClass;
    int speed;
    bool turretPicture;
    bool sameHex;
    // What turned: hull facing, turret facing, hull angle, turret angle.
    bool hullFacing, turretFacing, hullAngle, turretAngle;
};

// The same unit is put under several rules to show where they part. A still tank turns whole for
// the computer, only its turret on the orders screen and when firing, and its hull facing as well
// toward a seen enemy. Infantry keeps its turret facing under each rule but turns its turret angle
// except on the orders screen. A fortification with a turret turns it on the orders screen, but
// not when firing.
constexpr FacingCaseRec kCases[] = {
    {"computer: a tank", &FACE_WHOLE_UNIT, CLASS_TANK, 4, false, false, true, true, true, true},
    {"computer: infantry keeps its turret facing", &FACE_WHOLE_UNIT, CLASS_INFANTRY, 2, false,
     false, true, false, true, true},
    {"computer: a still unit turns its hull", &FACE_WHOLE_UNIT, CLASS_TANK, 0, false, false, true,
     true, true, true},
    {"computer: a fortification turns", &FACE_WHOLE_UNIT, UNIT_CLASS_FORTIFICATIONS, 0, false,
     false, true, true, true, true},
    {"computer: the same hex gives bearing 0", &FACE_WHOLE_UNIT, CLASS_TANK, 4, false, true, true,
     true, true, true},

    {"orders: a tank", &FACE_AS_KIND_ALLOWS, CLASS_TANK, 4, false, false, true, true, true, true},
    {"orders: a still tank turns only its turret", &FACE_AS_KIND_ALLOWS, CLASS_TANK, 0, false,
     false, false, true, false, true},
    {"orders: a still gun turns whole", &FACE_AS_KIND_ALLOWS, CLASS_GUN, 0, false, false, true,
     true, true, true},
    {"orders: infantry keeps both turret values", &FACE_AS_KIND_ALLOWS, CLASS_INFANTRY, 2, false,
     false, true, false, true, false},
    {"orders: a fortification without a turret stays", &FACE_AS_KIND_ALLOWS,
     UNIT_CLASS_FORTIFICATIONS, 0, false, false, false, false, false, false},
    {"orders: a fortification with a turret turns it", &FACE_AS_KIND_ALLOWS,
     UNIT_CLASS_FORTIFICATIONS, 0, true, false, false, true, false, true},

    {"seen enemy: a still tank turns its hull facing, not its hull angle", &FACE_SEEN_ENEMY,
     CLASS_TANK, 0, false, false, true, true, false, true},
    {"seen enemy: infantry turns its turret angle", &FACE_SEEN_ENEMY, CLASS_INFANTRY, 2, false,
     false, true, false, true, true},
    {"seen enemy: a fortification without a turret stays", &FACE_SEEN_ENEMY,
     UNIT_CLASS_FORTIFICATIONS, 0, false, false, false, false, false, false},

    {"firing: a still tank turns only its turret", &FACE_FIRING_AT, CLASS_TANK, 0, false, false,
     false, true, false, true},
    {"firing: infantry turns its turret angle", &FACE_FIRING_AT, CLASS_INFANTRY, 2, false, false,
     true, false, true, true},
    {"firing: a fortification with a turret stays", &FACE_FIRING_AT, UNIT_CLASS_FORTIFICATIONS, 0,
     true, false, false, false, false, false},
};

// Adds nothing to the battle fixture but a suite name.
class FacingTest : public BattleTablesTest {};

} // namespace

TEST_F(FacingTest, EachRuleTurnsWhatItsUnitMay) {
    constexpr int16_t X = 10, Y = 10;
    for (const FacingCaseRec& c : kCases) {
        SCOPED_TRACE(c.what);
        PlaceTestUnit(0, X, Y, 0, c.unitClass);
        gUnit[0].speed = static_cast<uint8_t>(c.speed);
        // -1 means the unit has no turret picture, which decides whether a fortification can turn
        // on the orders screen.
        gLoc[0].turretSprite = c.turretPicture ? 7 : -1;
        // All old values are written again for each row, because FaceHex changed them in the row
        // before.
        gLoc[0].hullFacing = gLoc[0].turretFacing = OLD_FACING;
        gUnit[0].hullAngle = OLD_HULL_ANGLE;
        gUnit[0].turretAngle = OLD_TURRET_ANGLE;
        const int16_t tx = c.sameHex ? X : 14, ty = c.sameHex ? Y : 17;
        // The expected values come from the same geometry functions the game uses, so this test
        // checks which fields turn, not whether a direction is right.
        const int16_t d = GetHexDirection(X, Y, tx, ty);
        const int16_t b = HexBearing(X, Y, tx, ty);
        // If the new direction were also 4, a facing that turned could not be told from one that
        // stayed.
        ASSERT_NE(d, OLD_FACING);
        FaceHex(0, tx, ty, *c.rule);
        EXPECT_EQ(+gLoc[0].hullFacing, c.hullFacing ? d : OLD_FACING);
        EXPECT_EQ(+gLoc[0].turretFacing, c.turretFacing ? d : OLD_FACING);
        EXPECT_EQ(+gUnit[0].hullAngle, c.hullAngle ? b : OLD_HULL_ANGLE);
        EXPECT_EQ(+gUnit[0].turretAngle, c.turretAngle ? b : OLD_TURRET_ANGLE);
    }
}

// Firing at an enemy on the unit's own hex keeps the turret angle it has, for the hull too.
TEST_F(FacingTest, FiringAtItsOwnHexKeepsTheTurretAngle) {
    // A tank that can move is used, so that its hull is free to turn as well.
    PlaceTestUnit(0, 10, 10, 0, CLASS_TANK);
    gUnit[0].speed = 4;
    gUnit[0].hullAngle = OLD_HULL_ANGLE;
    gUnit[0].turretAngle = OLD_TURRET_ANGLE;
    FaceHex(0, 10, 10, FACE_FIRING_AT);
    // The hull takes the turret's 22, neither its own old 11 nor the bearing 0 that the computer's
    // rule gives on the same hex.
    EXPECT_EQ(+gUnit[0].hullAngle, OLD_TURRET_ANGLE);
    EXPECT_EQ(+gUnit[0].turretAngle, OLD_TURRET_ANGLE);
}
