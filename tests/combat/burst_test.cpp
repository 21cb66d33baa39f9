// The burst of a shot: its radius, who it spares, and what it does to bystanders by distance and
// cover, over many seeds.
#include <gtest/gtest.h>

#include <cstdio>

#include "combat/resolve_burst_at_hex.h"
#include "tests/combat/side_effects_fixture.h"

using BurstTest = SideEffectsTest;

TEST_F(BurstTest, RadiusByWarheadAmmunitionClassIndirectFireAndFirerInside) {
    struct Case {
        const char* what;
        uint8_t weaponClass, warhead;
        int kind;
        bool indirect;
        // At 5 the firer stands ten hexes off, clear of any radius here. At 13 it is two off, so a
        // direct burst of radius 2 would reach it and shrinks to 1, while an indirect one keeps
        // its 2.
        int firerX; // the burst is at (15, 15)
        int radius;
    };
    // HEAT has no radius unless the weapon is of the HESH class, where the warhead counts again: 8
    // gives 2 and 5 gives 1. ATGM and SAM stay at 0 even with a warhead of 12.
    const Case cases[] = {
        {"small warhead, direct", WEAPON_CLASS_3, 3, AMMO_HE, false, 5, 0},
        {"small warhead, indirect", WEAPON_CLASS_3, 3, AMMO_HE, true, 5, 1},
        {"warhead 8", WEAPON_CLASS_3, 8, AMMO_HE, false, 5, 2},
        {"warhead 8, firer 2 off", WEAPON_CLASS_3, 8, AMMO_HE, false, 13, 1},
        {"warhead 8, firer 2 off, indirect", WEAPON_CLASS_3, 8, AMMO_HE, true, 13, 2},
        {"HEAT", WEAPON_CLASS_3, 8, AMMO_HEAT, false, 5, 0},
        {"HESH, warhead 8", WEAPON_CLASS_HESH, 8, AMMO_HEAT, false, 5, 2},
        {"HESH, warhead 5", WEAPON_CLASS_HESH, 5, AMMO_HEAT, false, 5, 1},
        {"ATGM", WEAPON_CLASS_ATGM, 12, AMMO_HE, false, 5, 0},
        {"SAM", WEAPON_CLASS_SAM, 12, AMMO_HE, false, 5, 0},
        {"big shell", WEAPON_CLASS_5, 48, AMMO_HE, false, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetBattle(1);
        WeaponRec& w = MakeWeapon(9, c.weaponClass, c.warhead, 10, 30);
        w.kill[AMMO_HE] = 12;
        PlaceFireUnit(0, c.firerX, 15, 0, 13);
        gIndirectFire = c.indirect ? 1 : 0;
        // Several seeds per row, because the radius may take a random draw; the expected value has
        // to hold for each of them.
        for (int seed = 0; seed < 5; ++seed) {
            SeedRandom(static_cast<uint32_t>(seed));
            const int r = GetBurstRadius(15, 15, -1, 0, 9, static_cast<int16_t>(c.kind));
            // (warhead + a draw below 5) / 24 may add one for the big shell.
            if (c.warhead == 48)
                EXPECT_TRUE(r == 2) << r;
            else
                EXPECT_EQ(r, c.radius);
        }
    }
}

// The three squads share the burst hex, so distance cannot explain why only one is suppressed:
// unit 1 is spared as the aim passed to the call, unit 2 as the target stored in the firer's
// record.
TEST_F(BurstTest, TheFirerItsAimAndItsOwnTargetAreNeverTouched) {
    PlaceTank(0, 10, 15, 0);
    PlaceSquad(1, 15, 15, 1); // aimed at
    PlaceSquad(2, 15, 15, 1); // the firer's order target
    PlaceSquad(3, 15, 15, 1); // a bystander
    gUnit[0].target = 2;
    gIndirectFire = 1;
    // The bursts add up without a reset, so the spared units must come through all twenty
    // untouched, while the bystander needs to be affected only once.
    for (int n = 0; n < 20; ++n) ResolveBurstAtHex(15, 15, 1, 0, TANK_GUN, AMMO_HE);
    EXPECT_EQ(gUnit[1].suppression, 0);
    EXPECT_EQ(gUnit[2].suppression, 0);
    EXPECT_EQ(gUnit[0].suppression, 0);
    EXPECT_GT(gUnit[3].suppression, 0);
}

TEST_F(BurstTest, SabotApOutsideIndirectFireMineletsAndBadWeaponsNeverBurst) {
    PlaceTank(0, 10, 15, 0);
    PlaceSquad(3, 15, 15, 1);
    // The minelets get a warhead of 8 and an HE kill value of 20, so a missing effect comes from
    // the weapon class and not from an empty weapon record.
    MakeWeapon(7, WEAPON_CLASS_MINELETS, 8, 10, 30).kill[AMMO_HE] = 20;
    ResolveBurstAtHex(15, 15, -1, 0, TANK_GUN, AMMO_SABOT);
    ResolveBurstAtHex(15, 15, -1, 0, TANK_GUN, AMMO_AP);
    ResolveBurstAtHex(15, 15, -1, 0, 7, AMMO_HE);
    // Weapon 500 and firer 999 stand for bad numbers: the call must return without any effect on
    // the squad.
    ResolveBurstAtHex(15, 15, -1, 0, 500, AMMO_HE);
    ResolveBurstAtHex(15, 15, -1, 999, TANK_GUN, AMMO_HE);
    EXPECT_EQ(gUnit[3].suppression, 0);
    EXPECT_EQ(gUnit[3].men, 10);
}

// Men lost by a squad at distance d from a direct HE burst, over 200 seeds.
static int SquadLosses(int d, uint32_t flags, bool dugIn) {
    int lost = 0;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
        ResetBattle(seed);
        // Without flags the hex stays as the reset left it, which is the open ground the other
        // results are measured against.
        if (flags) PaintTestHex(15 + d, 15, 1, flags);
        PlaceTank(0, 5, 15, 0);
        PlaceSquad(1, 15 + d, 15, 1).dugIn = dugIn ? 1 : 0;
        SeedRandom(seed);
        ResolveBurstAtHex(15, 15, -1, 0, TANK_GUN, AMMO_HE);
        // A squad starts with 10 men, so the sum over 200 seeds can reach 2000.
        lost += 10 - gUnit[1].men;
    }
    return lost;
}

// Each call changes one thing from the open squad at distance 0, so every comparison tests a
// single factor. Digging in is measured on open ground and must still protect better than woods.
TEST_F(BurstTest, SquadLossesFallWithDistanceCoverAndDiggingIn) {
    const int open0 = SquadLosses(0, 0, false);
    const int woods0 = SquadLosses(0, HEX_TREES, false);
    const int dug0 = SquadLosses(0, 0, true);
    const int open1 = SquadLosses(1, 0, false);
    const int open3 = SquadLosses(3, 0, false);
    std::printf("losses over 200 seeds: open %d, woods %d, dug in %d; 1 off %d, 3 off %d\n", open0,
                woods0, dug0, open1, open3);
    EXPECT_GT(open0, 0);
    EXPECT_LT(woods0, open0);
    EXPECT_LT(dug0, woods0);
    // Equal losses are allowed one hex away, but at three hexes not a single man may be lost in
    // any of the 200 seeds.
    EXPECT_LE(open1, open0);
    EXPECT_EQ(open3, 0); // outside the radius of 2
}

TEST_F(BurstTest, ABurstBesideACarrierThrowsItsOutsideRidersOff) {
    int thrown = 0;
    for (uint32_t seed = 1; seed <= 100; ++seed) {
        ResetBattle(seed);
        PlaceTank(0, 5, 15, 0);
        // Unit 1 is the carrier and unit 2 its rider, one hex from the burst. A rider thrown off
        // is known by its carrier number falling below 0.
        PlaceCarrierWithRider(1, 2, 16, 15, 1);
        SeedRandom(seed);
        ResolveBurstAtHex(15, 15, -1, 0, TANK_GUN, AMMO_HE);
        if (gUnit[2].carrier < 0) ++thrown;
    }
    // Being thrown is a matter of chance, so the wide band only rules out a burst that hardly ever
    // or nearly always does it.
    EXPECT_GT(thrown, 5);
    EXPECT_LT(thrown, 95);
}

TEST_F(BurstTest, PseudoTargetsSpareNobodyAndReadNoUnitRecord) {
    PlaceTank(0, 5, 15, 0);
    gLoc[1].height = 1; // a soft unit on a height, which an airborne aimed-at unit would spare
    int hitAtBombard = 0, hitAtHex = 0;
    for (uint32_t seed = 1; seed <= 50; ++seed) {
        // Neither value is a unit number: -1 means no aimed unit and TARGET_HEX a hex, so the
        // burst must not use them as an index to decide whom to spare.
        for (int16_t aim : {int16_t{-1}, int16_t{TARGET_HEX}}) {
            PlaceSquad(1, 15, 15, 1);
            // There is no battle reset in this loop, so the effects of the previous burst are
            // cleared by hand; otherwise old suppression would count as a new hit.
            gUnit[1].suppression = 0;
            gUnit[1].status = 0;
            gIndirectFire = 1;
            SeedRandom(seed);
            ResolveBurstAtHex(15, 15, aim, 0, MORTAR_120, AMMO_HE);
            (aim < 0 ? hitAtBombard : hitAtHex) += gUnit[1].suppression > 0;
        }
    }
    // Both aims run on the same seeds, and the squad in the burst hex must be suppressed in all 50
    // for each of them.
    EXPECT_EQ(hitAtBombard, 50);
    EXPECT_EQ(hitAtHex, 50);
}
