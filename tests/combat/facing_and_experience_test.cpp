// Turning to face fire (hit tanks toward their attacker, infantry toward an unseen firer) and the
// experience credits of kills and fire.
#include <gtest/gtest.h>

#include <set>

#include "battle/movement.h"
#include "combat/apply_unit_casualties.h"
#include "combat/experience.h"
#include "combat/turn_to_face_attacker.h"
#include "combat/turn_to_face_hidden_firer.h"
#include "shell/hex_geometry.h"
#include "tests/combat/side_effects_fixture.h"
#include "tests/fixtures/random_draws.h"

using FacingTest = SideEffectsTest;

// Share of 200 seeds in which a tank at (10, 15) hit by a hidden gun at (16, 15) turns its turret.
static int TurnsOf200(int moved, int status, bool turret, int stabiliser) {
    // A turn is counted when the turret facing no longer reads 3, the value set before each call,
    // so an ignored hit and a failed roll both count as staying. The 200 seeds are fixed, which
    // makes the count repeatable.
    int turned = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        ResetBattle(seed);
        UnitRec& t = PlaceTank(0, 10, 15, 0);
        t.hexesMoved = static_cast<uint8_t>(moved);
        t.status = static_cast<uint8_t>(status);
        t.stabiliser = static_cast<uint8_t>(stabiliser);
        t.experience = 130;
        gLoc[0].turretSprite = turret ? 1 : -1;
        gLoc[0].turretFacing = 3;
        PlaceFireUnit(1, 16, 15, 1, 6);
        gLoc[1].hidden = 1;
        // Seeding again after the placing makes the call start from the seed's first draw,
        // whatever the setup may have drawn.
        SeedRandom(seed);
        TurnToFaceAttacker(0, 1);
        turned += gLoc[0].turretFacing != 3;
    }
    return turned;
}

TEST_F(FacingTest, AHitTankTurnsByItsNoReactionChanceAndTheExperienceRoll) {
    // No movement, no turret: the least no-reaction chance (5); a veteran then passes its roll
    // (below 60 of 1..123) about half the time.
    const int still = TurnsOf200(0, UNIT_STATUS_READY, false, 0);
    // Moved 4 hexes, no turret, no stabiliser: no reaction on 32 in 100.
    const int moving = TurnsOf200(4, UNIT_STATUS_READY, false, 0);
    // Integer division gives the bounds. 200 seeds less the 5 % that do not react leave 190, and
    // 40 % and 60 % of those are 76 and 114. The veteran's roll passes on 59 of 123, about 48 %,
    // so some 91 turns are expected.
    EXPECT_GT(still, 200 * 95 / 100 * 40 / 100);
    EXPECT_LT(still, 200 * 95 / 100 * 60 / 100);
    EXPECT_LT(moving, still);
    // 68 in 100 react, which leaves 136 tanks, and 35 % of them is 47. About 65 turns are
    // expected, so the bound leaves room for the spread between seeds.
    EXPECT_GT(moving, 200 * 68 / 100 * 35 / 100);
    // A broken tank must not turn on a single seed, so these two counts are exact, unlike the
    // shares above.
    EXPECT_EQ(TurnsOf200(0, UNIT_STATUS_RETREATING, false, 0), 0);
    EXPECT_EQ(TurnsOf200(0, UNIT_STATUS_ROUTED, false, 0), 0);
}

// The angle can be checked only on a tank that turned, so the loop tries seeds until one does,
// checks that one and returns. The firer stands three rows off the tank's own row.
TEST_F(FacingTest, TheTurnedAngleIsTheBearingPlusSeventeen) {
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        ResetBattle(seed);
        PlaceTank(0, 10, 15, 0).experience = 130;
        gLoc[0].turretSprite = -1;
        gLoc[0].turretFacing = 3;
        PlaceFireUnit(1, 16, 12, 1, 6);
        TurnToFaceAttacker(0, 1);
        // Facing 3 means that this seed brought no reaction or a failed roll, and the next seed is
        // tried. FAIL below is reached only if all 50 seeds end here.
        if (gLoc[0].turretFacing == 3) continue;
        EXPECT_EQ(gUnit[0].turretAngle, NormalizeBearing(HexBearing(10, 15, 16, 12) + 17));
        // Without a turret the hull has to take the same angle as the gun.
        EXPECT_EQ(gUnit[0].hullAngle, gUnit[0].turretAngle);
        return;
    }
    FAIL() << "the tank never turned";
}

// A hit tank that cannot move turns only its turret and makes no roll for its hull; a turreted
// tank that can move rolls for it.
TEST_F(FacingTest, AnImmobileTankTurnsItsTurretWithoutAHullRoll) {
    for (const int speed : {0, 4}) {
        ResetBattle(1);
        UnitRec& t = PlaceTank(0, 10, 15, 0);
        t.experience = 130;
        t.speed = (uint8_t)speed;
        gLoc[0].turretSprite = 1;
        gLoc[0].turretFacing = gLoc[0].hullFacing = 3;
        PlaceFireUnit(1, 16, 15, 1, 6);
        // Reacts (no-reaction chance 5 for a turreted tank that has not moved: 2 x 0, at least 5)
        // and passes the veteran's roll at 6 hexes (below 60 of 1..123).
        const uint32_t seed =
            SeedWhoseDraws([] { return RandomBelow(100) >= 5 && RandomOneToN(123) < 60; });
        // SeedWhoseDraws gives 0 when it finds no seed that fits. The call under test follows
        // without reseeding, so the generator must already stand at the seed found, and nothing
        // that draws may come between the search and the call.
        ASSERT_NE(seed, 0u);
        TurnToFaceAttacker(0, 1);
        EXPECT_NE(gLoc[0].turretFacing, 3) << speed;
        // Two draws are the reaction and the veteran's roll. The third, at speed 4, is the hull's
        // own roll.
        EXPECT_EQ(RandomDrawsSince(seed), speed == 0 ? 2 : 3) << speed;
        if (speed == 0) {
            // The hull is checked only at speed 0. At speed 4 the seed search leaves the third
            // draw open, so the hull may turn or stay.
            EXPECT_EQ(gLoc[0].hullFacing, 3);
        }
    }
}

// The rolls of a hit tank at their limits: a tank at (10, 15), experience 130 (the roll must come
// below 60 of 1..123 at 6 hexes), hit by unit 1 six hexes away. Each case says which draws its
// seed makes and what the tank does.
TEST_F(FacingTest, AHitTanksRollsAtTheirLimits) {
    using Draws = bool (*)();
    // Each row pins the draws in the order the rules make them. The conditions are joined by && so
    // that a later draw is made only if the earlier ones fit. A draw added, dropped or moved in
    // TurnToFaceAttacker therefore breaks these rows even where the odds stay the same.
    const struct Case {
        const char* what;
        int moved, experience, landing, dischargers;
        // A tank without a turret is placed with turretSprite -1. Its hull then turns with the gun
        // and costs no third draw.
        bool turret, hidden;
        Draws draws;
        bool turns, hullTurns;
        int drawCount; // -1: not counted
        // The defaults are an undamaged, Ready tank with front armour 8 and a firer six hexes off.
        // A row that changes a later field must also write out the ones before it, as the rows
        // with a nearer firer do.
        int damage = 0, frontArmour = 8, status = UNIT_STATUS_READY, firerX = 16;
    } cases[] = {
        {"no reaction on 31 of 32", 4, 130, 0, 0, false, false,
         [] { return RandomBelow(100) == 31; }, false, false, 1},
        {"a reaction on 32 of 32", 4, 130, 0, 0, false, false,
         [] { return RandomBelow(100) == 32 && RandomOneToN(123) < 60; }, true, true, 2},
        {"the veteran fails on 60", 0, 130, 0, 0, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(123) == 60; }, false, false, 2},
        {"the veteran passes on 59", 0, 130, 0, 0, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(123) == 59; }, true, true, 2},
        {"experience 119 fails on 59", 0, 119, 0, 0, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(123) == 59; }, false, false, 2},
        {"experience 119 passes on 58", 0, 119, 0, 0, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(123) == 58; }, true, true, 2},
        {"a hidden firer's distance halved on a 1 of 8", 0, 130, 0, 0, false, true,
         [] {
             // The size of the die shows which distance was used: 123 at 6 hexes, 121 at 2, 120 at
             // 1. In these rows that is 120 plus half the distance, rounded down, so 6 halved to 3
             // gives 121.
             if (RandomBelow(100) < 5 || RandomOneToN(8) != 1) return false;
             const int32_t raw = NextRandomValue();
             // The raw value must pass on a die of 121 and fail on one of 123, so a turn proves
             // that the distance was halved. A raw 121, for example, gives 1 on the first and 122
             // on the second.
             return raw % 121 + 1 < 60 && raw % 123 + 1 >= 60;
         },
         true, true, 3},
        {"and kept on a 2 of 8", 0, 130, 0, 0, false, true,
         [] {
             if (RandomBelow(100) < 5 || RandomOneToN(8) != 2) return false;
             const int32_t raw = NextRandomValue();
             // This is the reverse: the value passes only on the die for the full distance. A raw
             // 181 gives 59 on 123, which passes, and 61 on 121, which would fail.
             return raw % 123 + 1 < 60 && raw % 121 + 1 >= 60;
         },
         true, true, 3},
        {"a turreted tank's hull turns on 50", 2, 130, 0, 0, true, false,
         [] { return RandomBelow(100) == 6 && RandomOneToN(123) < 60 && RandomIndex(99) == 50; },
         true, true, 3},
        {"a turreted tank that moved 3 does not react on 7 of 8", 3, 130, 0, 0, true, false,
         [] { return RandomBelow(100) == 7; }, false, false, 1},
        {"and stays on 51 without a stabiliser", 2, 130, 0, 0, true, false,
         [] { return RandomBelow(100) >= 6 && RandomOneToN(123) < 60 && RandomIndex(99) == 51; },
         true, false, 3},
        {"a landing state 4 never turns", 0, 130, 4, 0, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(123) < 60; }, false, false, 0},
        {"nor 5", 0, 130, 5, 0, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(123) < 60; }, false, false, 0},
        {"3 turns", 0, 130, 3, 0, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(123) < 60; }, true, true, 2},
        {"dischargers fire without a reason on 8 of 10", 0, 130, 0, 2, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(123) < 60 && RandomOneToN(10) == 8; },
         true, true, -1},
        {"and need one on 7", 0, 130, 0, 2, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(123) < 60 && RandomOneToN(10) == 7; },
         true, true, 5},
        {"damage 2 is a reason on a 1 of 3", 0, 130, 0, 2, false, false,
         [] {
             // The veteran's die is 122 here and not 123, because damage 2 takes one off it. The 7
             // of 10 does not fire the dischargers by itself, so the 1 of 3 that follows is what
             // supplies the reason.
             return RandomBelow(100) >= 5 && RandomOneToN(122) < 60 && RandomOneToN(10) == 7 &&
                    RandomOneToN(3) == 1;
         },
         true, true, -1, 2},
        {"no front armour is a reason", 0, 130, 0, 2, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(123) < 60 && RandomOneToN(10) == 7; },
         true, true, -1, 0, 0},
        {"being pinned is one on 5 of 10", 0, 130, 0, 2, false, false,
         [] {
             // The two comparisons with 0 hold for every roll and only use up a draw each. The
             // rules make those two draws before the one for the pinned state, and without them
             // the 5 of 10 would be tested on the wrong draw.
             return RandomBelow(100) >= 5 && RandomOneToN(123) < 60 && RandomOneToN(10) == 7 &&
                    RandomOneToN(3) > 0 && RandomOneToN(5) > 0 && RandomOneToN(10) == 5;
         },
         true, true, -1, 0, 8, UNIT_STATUS_PINNED},
        {"a hidden firer is one on 2 of 3", 0, 130, 0, 2, false, true,
         [] {
             // A hidden firer adds the roll of 8 before the veteran's roll. Anything but 1 keeps
             // the full distance, and so the die of 123. The two comparisons with 0 again only
             // step over draws, up to the 2 of 3 that counts.
             return RandomBelow(100) >= 5 && RandomOneToN(8) != 1 && RandomOneToN(123) < 60 &&
                    RandomOneToN(10) == 7 && RandomOneToN(3) > 0 && RandomOneToN(5) > 0 &&
                    RandomOneToN(3) == 2;
         },
         true, true, -1},
        {"dischargers fire at 2 hexes", 0, 130, 0, 2, false, false,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(121) < 60 && RandomOneToN(10) == 8; },
         true, true, -1, 0, 8, UNIT_STATUS_READY, 12},
        {"an adjacent hidden firer's distance is not halved", 0, 130, 0, 0, false, true,
         [] { return RandomBelow(100) >= 5 && RandomOneToN(120) < 60; }, true, true, 2, 0, 8,
         UNIT_STATUS_READY, 11},
    };
    for (const Case& c : cases) {
        ResetBattle(1);
        UnitRec& t = PlaceTank(0, 10, 15, 0);
        t.experience = (uint8_t)c.experience;
        t.hexesMoved = (uint8_t)c.moved;
        t.landingState = (uint8_t)c.landing;
        t.smokeDischargers = (uint8_t)c.dischargers;
        t.damage = (int16_t)c.damage;
        t.status = (uint8_t)c.status;
        t.armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP] = (uint8_t)c.frontArmour;
        gLoc[0].turretSprite = c.turret ? 1 : -1;
        // Both facings start at 3, so the turret and the hull can be seen to turn separately.
        gLoc[0].turretFacing = gLoc[0].hullFacing = 3;
        PlaceFireUnit(1, c.firerX, 15, 1, 6);
        gLoc[1].hidden = c.hidden;
        const uint32_t seed = SeedWhoseDraws(c.draws);
        // A row for which no seed is found ends the whole test, and the rows after it are not run.
        ASSERT_NE(seed, 0u) << c.what;
        TurnToFaceAttacker(0, 1);
        EXPECT_EQ(gLoc[0].turretFacing != 3, c.turns) << c.what;
        EXPECT_EQ(gLoc[0].hullFacing != 3, c.hullTurns) << c.what;
        // The rows in which a discharger fires are not counted and carry -1.
        if (c.drawCount >= 0) {
            EXPECT_EQ(RandomDrawsSince(seed), c.drawCount) << c.what;
        }
        if (c.dischargers) {
            // For the rows with dischargers the draw count also says what is expected: -1 means
            // that one of the two was fired, a real count that both are left. A new row with
            // dischargers must keep to this.
            EXPECT_EQ(t.smokeDischargers, c.drawCount < 0 ? 1 : 2) << c.what;
        }
    }
}

// The rolls of a squad fired on by a hidden machine gun six hexes away, at their limits.
TEST_F(FacingTest, ASquadsRollsUnderAHiddenFirerAtTheirLimits) {
    using Draws = bool (*)();
    const struct Case {
        const char* what;
        int status, speed, firerX;
        bool hidden;
        Draws draws;
        bool turns;
        int drawCount;
        // The default firer is a machine gun, class 4, shooting at a squad on foot that was not
        // just set down. The last three rows each change one of these and must be turned away
        // before the first draw.
        bool vehicle = false;
        int landing = 0, firerClass = 4;
    } cases[] = {
        {"turns after 50, 51 and a passed roll", UNIT_STATUS_READY, 4, 16, true,
         [] { return RandomBelow(99) == 50 && RandomBelow(99) == 51 && RandomOneToN(123) < 60; },
         true, 3},
        {"not on 51 first", UNIT_STATUS_READY, 4, 16, true, [] { return RandomBelow(99) == 51; },
         false, 1},
        {"not on 50 second", UNIT_STATUS_READY, 4, 16, true,
         [] { return RandomBelow(99) <= 50 && RandomBelow(99) == 50; }, false, 2},
        {"a pinned squad rolls as a ready one", UNIT_STATUS_PINNED, 4, 16, true,
         [] { return RandomBelow(99) <= 50 && RandomBelow(99) > 50 && RandomOneToN(123) < 60; },
         true, 3},
        {"a retreating one rolls once more and never turns", UNIT_STATUS_RETREATING, 4, 16, true,
         [] {
             // A retreating squad first needs 10 or less, then makes the three usual draws. The
             // draws are set to pass throughout, so it is the status that keeps the squad from
             // turning.
             return RandomBelow(99) == 10 && RandomBelow(99) <= 50 && RandomBelow(99) > 50 &&
                    RandomOneToN(123) < 60;
         },
         false, 4},
        {"and stops on 11", UNIT_STATUS_RETREATING, 4, 16, true,
         [] { return RandomBelow(99) == 11; }, false, 1},
        {"a seen firer is no reason", UNIT_STATUS_READY, 4, 16, false,
         [] { return RandomBelow(99) <= 50; }, false, 1},
        {"nor an adjacent one", UNIT_STATUS_READY, 4, 11, true,
         [] { return RandomBelow(99) <= 50; }, false, 1},
        {"a gun that cannot move turns its turret only", UNIT_STATUS_READY, 0, 16, true,
         [] { return RandomBelow(99) <= 50 && RandomBelow(99) > 50 && RandomOneToN(123) < 60; },
         true, 3},
        {"a vehicle never turns to a hidden firer", UNIT_STATUS_READY, 4, 16, true,
         [] { return RandomBelow(99) <= 50 && RandomBelow(99) > 50 && RandomOneToN(123) < 60; },
         false, 0, true},
        {"nor a unit just set down", UNIT_STATUS_READY, 4, 16, true,
         [] { return RandomBelow(99) <= 50 && RandomBelow(99) > 50 && RandomOneToN(123) < 60; },
         false, 0, false, 1},
        {"nor a squad strafed by a fighter-bomber", UNIT_STATUS_READY, 4, 16, true,
         [] { return RandomBelow(99) <= 50 && RandomBelow(99) > 50 && RandomOneToN(123) < 60; },
         false, 0, false, 0, 44},
    };
    for (const Case& c : cases) {
        ResetBattle(1);
        UnitRec& u = PlaceSquad(0, 10, 15, 0);
        u.experience = 130;
        u.status = (uint8_t)c.status;
        u.speed = (uint8_t)c.speed;
        u.isVehicle = c.vehicle;
        u.landingState = (uint8_t)c.landing;
        gLoc[0].turretFacing = gLoc[0].hullFacing = 3;
        PlaceFireUnit(1, c.firerX, 15, 1, c.firerClass);
        gLoc[1].hidden = c.hidden;
        const uint32_t seed = SeedWhoseDraws(c.draws);
        ASSERT_NE(seed, 0u) << c.what;
        TurnToFaceHiddenFirer(0, 1);
        EXPECT_EQ(gLoc[0].turretFacing != 3, c.turns) << c.what;
        // Unlike a hit tank's hull, this one turns without a draw of its own: the count is 3 at
        // speed 4 and at speed 0 alike. At speed 0 only the turret facing changes.
        EXPECT_EQ(gLoc[0].hullFacing != 3, c.turns && c.speed != 0) << c.what;
        // The counts also fix the order of the checks. Vehicle, landing state and firer class are
        // tested before any draw, but a seen or adjacent firer is dismissed only after the first
        // one.
        EXPECT_EQ(RandomDrawsSince(seed), c.drawCount) << c.what;
    }
}

TEST_F(FacingTest, DischargersNeedDistanceAndAreNotFiredWhenHeld) {
    int fired = 0, firedHeld = 0, firedAdjacent = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        // Variant 0 is a hidden firer four hexes away, variant 1 the same with the dischargers
        // held, and variant 2 an adjacent firer. All three run on the same seed, so a difference
        // comes from the variant.
        for (int variant = 0; variant < 3; ++variant) {
            ResetBattle(seed);
            UnitRec& t = PlaceTank(0, 10, 15, 0);
            t.experience = 130;
            t.smokeDischargers = 2;
            t.damage = 1;
            t.dischargersHeld = variant == 1;
            gLoc[0].turretSprite = -1;
            PlaceFireUnit(1, variant == 2 ? 11 : 14, 15, 1, 6);
            gLoc[1].hidden = 1;
            // The flag is cleared first, so a 1 afterwards was set by this call. Firing smoke must
            // interrupt a move under way.
            gMoveInterrupted = 0;
            TurnToFaceAttacker(0, 1);
            // One call may use only one of the two dischargers; if both went, this would not count
            // as smoke.
            const bool smoked = t.smokeDischargers == 1;
            (variant == 0 ? fired : variant == 1 ? firedHeld : firedAdjacent) += smoked;
            if (smoked) {
                EXPECT_EQ(gMoveInterrupted, 1);
            }
        }
    }
    EXPECT_GT(fired, 20);
    EXPECT_EQ(firedHeld, 0);
    EXPECT_EQ(firedAdjacent, 0);
}

TEST_F(FacingTest, ASquadUnderAHiddenMachineGunTurnsToItAndNeverToASeenOne) {
    int hidden = 0, seen = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        for (int h = 0; h < 2; ++h) {
            ResetBattle(seed);
            PlaceSquad(0, 10, 15, 0).experience = 130;
            gLoc[0].turretFacing = 3;
            PlaceFireUnit(1, 16, 15, 1, 4);
            gLoc[1].hidden = static_cast<uint8_t>(h);
            TurnToFaceHiddenFirer(0, 1);
            (h ? hidden : seen) += gLoc[0].turretFacing != 3;
        }
    }
    // A seen firer must bring no turn on any seed, while the hidden one is held to a wide range.
    // The expected number is 200 x 51/99 x 48/99 x 59/123, about 24.
    EXPECT_EQ(seen, 0);
    EXPECT_GT(hidden, 10); // about a half, a half and a half of the roll below 60
    EXPECT_LT(hidden, 60);
}

using ExperienceTest = SideEffectsTest;

// A victim whose type costs 10.
static void PlaceVictim(int unit) {
    PlaceTank(unit, 20, 20, 1);
    // The victim's worth is read through its type's cache entry, so the unit must point to an
    // entry that is in use. The tests below set typeCache to -1 for a victim without a type.
    gUnit[unit].typeCache = 3;
    gUnitTypeCache[3].cost = 10;
    gUnitTypeCache[3].inUse = 1;
}

TEST_F(ExperienceTest, KillPointsByTheShootersExperienceBand) {
    PlaceVictim(1);
    // Each pair is a shooter's experience and the points due. The values stand on both sides of
    // each band's edge: 70 and 71, 89 and 90, 124 and 125.
    const int bands[][2] = {{60, 200}, {70, 200}, {71, 100}, {89, 100},
                            {90, 60},  {124, 60}, {125, 30}, {200, 30}};
    for (const auto& b : bands) {
        PlaceTank(0, 5, 5, 0).experience = static_cast<uint8_t>(b[0]);
        EXPECT_EQ(KillExperiencePoints(0, 1), b[1]) << "experience " << b[0];
    }
    gUnit[1].typeCache = -1;
    // A missing type, a victim outside the table and a shooter of -1 must each give 0 and not read
    // past the tables.
    EXPECT_EQ(KillExperiencePoints(0, 1), 0);
    EXPECT_EQ(KillExperiencePoints(0, 1000), 0);
    EXPECT_EQ(KillExperiencePoints(-1, 1), 0);
}

TEST_F(ExperienceTest, AKillCreditsTheShooterItsLeaderAndTheFormationLeader) {
    PlaceVictim(1);
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        SeedRandom(seed);
        UnitRec& t = PlaceTank(0, 5, 5, 0);
        t.experience = 60;
        t.leader = 0;
        t.formation = 0;
        // The formation's leader is a different unit from the shooter, so the two rows of gLeadExp
        // show the two credits apart.
        gForm[0].leaderUnit = 2;
        PlaceTank(2, 6, 5, 0);
        gLeader[0].kills = 7;
        gUnitExp[0] = 0;
        // 999 lies above both limits tested below, so an account that the call leaves unwritten
        // fails the test.
        for (auto& a : gLeadExp[0]) a = 999;
        for (auto& a : gLeadExp[2]) a = 999;
        ApplyUnitCasualties(0, 1);
        // At experience 60 the victim is worth 200 points, and the shooter's credit may reach 398
        // at most.
        EXPECT_LT(gUnitExp[0], 2 * 200 - 1);
        for (int k = 0; k < 4; ++k) {
            // Twice the 200 points is 400, and 400 - 256 leaves 144 in a byte. Widening that value
            // would change the credits of every leader.
            EXPECT_LT(gLeadExp[0][k], 144); // 400 taken as a byte
            EXPECT_LT(gLeadExp[2][k], 100);
        }
        EXPECT_EQ(int{gLeader[0].kills}, 8);
    }
    // The account saturates; no credit for a victim without a type or out of the tables.
    gUnitExp[0] = 65500;
    // The account is 35 short of its limit of 65535, so a larger credit must stop there and not
    // wrap round to a small number. The generator runs on from the last seed of the loop. The kill
    // itself still counts, which takes the leader from 8 to 9.
    ApplyUnitCasualties(0, 1);
    EXPECT_EQ(gUnitExp[0], 65535);
    gUnit[1].typeCache = -1;
    ApplyUnitCasualties(0, 1);
    EXPECT_EQ(int{gLeader[0].kills}, 9);
    ApplyUnitCasualties(0, 999);
    ApplyUnitCasualties(-1, 1);
    EXPECT_EQ(int{gLeader[0].kills}, 9);
}

TEST_F(ExperienceTest, FireCreditsByExperienceAndArm) {
    // Each row holds the experience, the full credit and the light credit. The light one is half
    // the full one rounded down: 5 gives 2, and 1 gives 0. The step between 74 and 75 is tested on
    // both sides.
    const int cases[][3] = {{100, 1, 0}, {75, 2, 1}, {74, 5, 2}};
    for (const auto& c : cases) {
        PlaceTank(0, 5, 5, 0).experience = static_cast<uint8_t>(c[0]);
        gUnitExp[0] = 0;
        AddUnitStress(0);
        EXPECT_EQ(gUnitExp[0], c[1]);
        gUnitExp[0] = 0;
        AddUnitStressLight(0);
        EXPECT_EQ(gUnitExp[0], c[2]);
    }
    // The arm's account takes the whole roll, the others half of one.
    gUnit[0].leader = 0;
    int armour = 0, infantry = 0;
    for (int n = 0; n < 200; ++n) {
        RollLeaderExperience(0, 100, 0);
        // The call writes the accounts afresh, so they are added up after each roll. Index 3 is
        // the account of arm 0, which is passed as the last argument.
        armour += gLeadExp[0][3];
        infantry += gLeadExp[0][1];
    }
    // The arm's sum should come out near twice the other. Asking for one and a half times leaves
    // room for chance over 200 rolls.
    EXPECT_GT(armour, infantry * 3 / 2);
    RollLeaderExperience(1000, 100, 0); // outside the tables: nothing
}

// The firer's own account: every soft shot books the light credit (2 below experience 75), a
// shot that strikes the squad the full one (5) on top; a tank's hit on a tank books the full one,
// its miss nothing.
TEST_F(ExperienceTest, TheFirerIsCreditedForItsSoftAndHardShots) {
    // The sets gather each different credit seen over the 40 seeds. Comparing them whole at the
    // end demands that both outcomes occur and that no other does.
    std::set<int> softCredits, hardCredits;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        ResetBattle(seed);
        PlaceSquad(0, 10, 10, 0).experience = 70;
        ArmSlot(0, 0, RIFLE, 50);
        PlaceSquad(1, 12, 10, 1);
        gUnit[0].target = 1;
        gUnitExp[0] = 0;
        FireUnitAtTarget(0, -1);
        softCredits.insert(gUnitExp[0]);

        UnitRec& tank = PlaceTank(2, 10, 20, 0);
        tank.experience = 70;
        tank.fireControl = tank.rangeFinder = 20;
        // The gun has no HE and 20 AP rounds, so the tank can fire only AP at its target.
        ArmSlot(2, 0, AT_GUN, 0, 20);
        PlaceTank(3, 12, 20, 1);
        gUnit[2].target = 3;
        gUnitExp[2] = 0;
        FireUnitAtTarget(2, -1);
        hardCredits.insert(gUnitExp[2]);
    }
    // The squad gets 2 for a shot without effect and 2 + 5 = 7 for one that strikes. The tank has
    // no light credit, hence 0 or 5.
    EXPECT_EQ(softCredits, (std::set<int>{2, 7}));
    EXPECT_EQ(hardCredits, (std::set<int>{0, 5}));
}

TEST_F(ExperienceTest, BetweenBattlesMoraleMovesWithTheResultWithinItsBounds) {
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        ResetBattle(seed);
        UnitRec& a = PlaceSquad(0, 5, 5, 0);
        a.core = 1;
        a.morale = 90;
        a.experience = 80;
        UnitRec& b = PlaceSquad(1, 6, 5, 0);
        b.core = 1;
        // The second unit has lost all its men and starts at morale 60, so it tests the lower
        // bound, while the first, at 90, tests the upper one.
        b.men = 0;
        b.damage = 40;
        b.morale = 60;
        b.experience = 60;
        gScenario.battleResult[0] = 2;
        UpdateUnitsBetweenBattles();
        EXPECT_LE(gUnit[0].morale, 92);
        EXPECT_GE(gUnit[1].morale, 42); // 70 % of its experience
        // The battle is reset for each seed, so one update must count the result exactly once.
        EXPECT_EQ(int{gScenario.resultCount[4][0]}, 1);
    }
}
