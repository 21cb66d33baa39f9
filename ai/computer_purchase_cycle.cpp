// The cycles of the computer's purchase: each cycle runs the script's steps in order, every
// draw from the one random source in the order written. BuyComputerForce
// (computer_purchase.cpp) prepares the side and repeats the cycle until its points, its unit
// cap or the unit records are used up.
#include "ai/ai_rolls.h"
#include "ai/computer_purchase_script.h"
#include "frontend/buy_formation.h"
#include "frontend/formation_templates.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "maps/generator_state.h"
#include "shell/random.h"

namespace purchase_script {

namespace {

using ai_rolls::R;
using ai_rolls::R1;

// Step 14's passes end here in any case: an assault's may go on while its points and count allow.
constexpr int FIRE_SUPPORT_PASS_LIMIT = 8;

// The river-crossing template, or its alternative with points to spare.
int RiverCrossingChoice(const BuyRec& b) {
    if (b.S(89) > 0 && Points() > 1500 && R1(3) > 1) return b.S(89);
    return b.S(88);
}

// Buys one air template: it counts three towards the air defence.
void BuyAir(BuyRec& b, int formTemplate) {
    if (formTemplate <= 0) return;
    Buy(b, formTemplate);
    b.cAA += 3;
    ++b.cAir;
}

// Buys in the given support mode and counts a fire-support purchase.
void BuyFireSupport(BuyRec& b, int formTemplate, int mode) {
    if (formTemplate <= 0) return;
    gSupportMode = static_cast<int16_t>(mode);
    gSupportModeOn = 1;
    Buy(b, formTemplate);
    ++b.cFS;
}

// The opening air template: slot 113, else slot 111; against S9 slot 111 or its second choice.
int OpeningAirChoice(const BuyRec& b) {
    int pick = b.S(113) >= 1 ? b.S(113) : b.S(111);
    if (InS9(b.opponent)) {
        pick = b.S(111);
        if (b.S(112) > 0 && R(99) > 25) pick = b.S(112);
    }
    return pick;
}

// Whether the second air template (slot 112) replaces the first; the rules are tried in turn.
bool SecondAirTemplateWins(const BuyRec& b) {
    const int year = gScenario.year;
    if (R(100) < b.S(114) && b.cAir > 0) return true;
    if ((b.cAir + 1) % 3 == 0 && R(99) > 20 && year >= 66) return true;
    if (year > 70 && R(10) + 10 >= gScenario.visibility && R(99) > 40) return true;
    if (year > 70 && gBuiltUpMap) {
        if (R(100) < b.S(114)) return true;
    } else if (R(99) > 80) {
        return true;
    }
    if (InS8(b.opponent) && year >= 68 && R(99) > 66) return true;
    return b.Nation17After2000() && R(99) > 40;
}

void AddMines() {
    gMineBuy = static_cast<int16_t>(gMineBuy + 40);
    LowerWorkingPoints(20);
}

// The list price of a template for the side.
int ListPrice(const BuyRec& b, int formTemplate) {
    return formTemplate > 0 ? BuildTemplateUnitList(formTemplate, b.side) : 0;
}

// Step 6's second line; the heavy round of the main purchase (step 7 item 5) takes the armour
// of slots 64, 66 and 69 on its own terms.
int SecondLineChoice(const BuyRec& b, bool heavyRound) {
    int choice = b.Avail(59) ? b.S(59) : 0;
    if (b.Avail(61) && Points() >= b.S(62) && R(99) < b.S(63)) choice = b.S(61);
    if (b.Avail(64)) {
        const bool armour = heavyRound ? R(250) + b.S(65) <= Points()
                                       : R(b.S(65)) + b.S(65) + 1500 < Points() && R(99) > 70;
        if (armour) {
            choice = b.S(64);
            if (b.Avail(66) && Points() >= b.S(67) && (heavyRound ? R(99) < 55 : R(99) > 50))
                choice = b.S(66);
            if (b.Avail(69) && Points() >= b.S(70) && (heavyRound ? R(99) < 20 : R(99) > 50))
                choice = b.S(69);
        }
    }
    if (b.BeachAssault() && choice == b.S(59)) choice = b.S(64);
    return choice;
}

// Step 7 items 1 to 5: the main formation, bought untagged, once more for a first main
// formation with points to spare or for a defender. The choice is carried over from the last
// time: a rule that does not apply leaves it as it was.
void MainPurchase(BuyRec& b) {
    int& choice = b.mainChoice;
    for (int round = 0; round < 2; ++round) {
        if ((b.Defender() && b.m < 3) || Points() < 350 || b.m == 0) {
            if (Points() > 350 && b.Avail(1))
                choice = MainLineChoice(b);
            else if (b.Avail(8))
                choice = b.S(8);
        } else if (R(500) + 250 >= Points() || b.small) {
            if (Points() > 150) {
                const int line = MainLineChoice(b);
                if (line > 0) choice = line;
            } else if (b.Avail(8)) {
                choice = b.S(8);
            }
        } else {
            if (b.Avail(16)) choice = b.S(16);
            if (R(400) + b.S(9) < Points() && (!b.heavy || R(99) > 33)) {
                if (b.Avail(9)) choice = b.S(9);
                if (Points() >= b.S(11) && R(100) < b.S(12) && b.Avail(10)) choice = b.S(10);
                if (Points() >= b.S(14) && R(100) < b.S(15) && b.Avail(13)) choice = b.S(13);
                if (choice == 0) choice = FirstAvailable(b, {9, 10, 13});
            }
        }
        gAiBuyTag = 0;
        if (choice < 1 || !IsTemplateAvailableAtDate(choice, b.side)) return;
        Buy(b, choice, false);
        if (gBuiltUpMap && R1(3) == 1 && R(200) + 100 < Points() && b.m < 3) {
            BuyIfAvailable(b, b.S(1), true);
            gAiBuyTag = 0;
        }
        ++b.m;
        if (b.heavy && R(500) + b.S(65) < Points() && R1(3) > 1 && b.m < 3 && !gBuiltUpMap)
            BuyIfAvailable(b, SecondLineChoice(b, true), false);
        const bool again =
            b.m == 1 && ((Points() > 7000 && R(99) > 70) || (Points() > 1000 && b.Defender()));
        if (!again) return;
    }
}

// Step 7 item 6: with air strikes to spare, air-delivered groups (slot 22, or the larger slot
// 23 with points to spare), each but the larger one joined by a main-line formation; a second
// pass for an attack over a river or a beach with points left.
void AirDeliveredGroups(BuyRec& b, int air) {
    if (!(air > 2 && b.c22 < b.S(26) && Points() >= b.S(24) && R(100) < b.S(25) && b.m < 4 &&
          b.Avail(22)))
        return;
    for (int pass = 0; pass < 2 && b.c22 < b.S(26); ++pass) {
        const bool larger = b.Avail(23) && 3 * b.S(24) < Points();
        int pick = larger ? b.S(23) : b.S(22);
        if (b.Defender() && R(99) > 33) pick = 0;
        if (pick == 0) return;
        Buy(b, pick);
        ++b.c22;
        if (!larger) Buy(b, Points() > 500 ? b.S(1) : b.S(8));
        const bool second =
            pass == 0 && b.Attacker() && (b.river || b.beach) && Points() >= 3001 && R(99) >= 34;
        if (!second) return;
    }
}

// Step 7 item 7: an assault's own template or a defender's late one.
void LateMainTemplate(BuyRec& b) {
    int late = 0;
    if (b.mission == MISSION_ASSAULT && b.m < 6 && Points() > 300) late = b.S(18);
    if (b.mission == MISSION_DEFEND && b.m > 2 && Points() > 1000) late = b.S(17);
    if (b.mission == MISSION_DEFEND && Points() < 1000 && late == 0) late = b.S(8);
    if (late > 0 && IsTemplateAvailableAtDate(late, b.side)) {
        Buy(b, late);
        ++b.m;
    }
}

// One pass of step 9's air defence; the choice comes in from the pass before (0 in the first).
// A pass may buy slot 29 at once and keep it as its choice, so it is bought again at the end.
int AirDefenceChoice(BuyRec& b, int choice, int pass) {
    if (b.S(27) > 0 && R(300) + 200 < Points()) {
        choice = b.S(27);
        if (b.S(28) > 0 && Points() > 500 && R(99) < 45) choice = b.S(28);
    }
    if ((b.S(29) > 0 || b.S(31) > 0) && Points() > 500 && R(99) > 40) {
        if (b.S(29) > 0) {
            choice = b.S(29);
            if (Points() > 2500 && b.S(30) > 0 && R(99) < 40 && b.j > 2)
                choice = gScenario.year > 80 && Points() < 4000 ? b.S(29) : b.S(30);
            if (b.i < 4 && b.i % 2 == 0 && Points() > 1500) Buy(b, choice, true);
        }
        if (b.S(31) > 0 && Points() > 1500 && (R(99) < 50 || b.cAA == 0) && pass == 0) {
            choice = b.S(31);
            if (Points() > 5000 && b.S(32) > 0 && R(99) < 40 && b.j > 2 &&
                Points() < ListPrice(b, b.S(31)) && R(99) > 66)
                choice = b.S(32);
        }
    }
    if (choice == 0 && b.S(27) > 0 && Points() > 350) choice = b.S(27);
    if (choice == 0 && b.S(28) > 0 && Points() > 250) choice = b.S(28);
    if (pass == 1 && b.S(27) > 0) choice = b.S(27);
    if (InS3(b.opponent) && R(99) > 20 && (b.cAA > 1 || (choice != b.S(29) && choice != b.S(30))))
        choice = 0;
    if (b.Nation17After2000() && choice > 0 && b.S(27) > 0) choice = b.S(27);
    return choice;
}

// Step 9: air defence, tagged, in at most two passes; then perhaps the extra template of slot
// 33 (a beach assault buys its last choice again instead).
void AirDefence(BuyRec& b, int air) {
    if (!((b.cAA < b.airDefenceLimit || R(100) < 15) && b.i % 2 == 0 &&
          (air < 2 || b.cAA < 2 || b.i < 1) && (!gNoEnemyAir || R(99) <= 40) &&
          (!InS1(b.opponent) || b.cAA <= 1)))
        return;
    gAiBuyTag = 1;
    int choice = 0;
    bool endedOnNothing = false;
    for (int pass = 0; pass < 2; ++pass) {
        choice = AirDefenceChoice(b, choice, pass);
        if (choice == 0) {
            endedOnNothing = true;
            break;
        }
        Buy(b, choice, true);
        ++b.cAA;
        if (InS4(b.opponent)) {
            choice = 0;
            break;
        }
        const bool again = (R(5000) + 5000 < Points() && b.i <= 5 && pass == 0) ||
                           (R(5000) + 2500 < Points() && pass == 0 &&
                            InSet(b.opponent, {4, 12, 13}) && b.cAA <= 2);
        if (!again) break;
    }
    gAiBuyTag = endedOnNothing ? 1 : 0;
    if (b.cAA > 0 && R(1000) + 2000 < Points() && b.S(33) > 0 && R(99) > 75) {
        int pick = b.S(33);
        if (b.BeachAssault())
            pick = choice;
        else if (InS5(b.opponent) && R(99) < 80)
            pick = 0;
        if (pick > 0) {
            Buy(b, pick);
            ++b.cAA;
        }
    }
    gAiBuyTag = 0;
}

// Step 12: recon, tagged.
void Recon(BuyRec& b) {
    if (!(b.cR < R(b.thousands + 3) && b.cR < b.thousands + 4 &&
          (b.i % 2 == 0 || b.small || b.heavy)))
        return;
    gAiBuyTag = 1;
    int pick = 0;
    if (b.S(34) > 0) pick = b.S(34);
    if (b.S(35) > 0 && R(100) + 100 < Points()) pick = b.S(35);
    if (b.S(35) > 0 && R(100) < gScenario.year && R(400) + 100 < Points()) pick = b.S(35);
    if (b.S(87) > 0 || (b.S(35) > 0 && R(200) + 400 < Points())) {
        if (R(99) > 20) pick = b.S(35);
        if (b.S(87) > 0 && Points() > 250 && R1(3) == 1) pick = b.S(87);
    }
    if (InS6(b.opponent) && pick > 0 && (pick == b.S(87) || pick == b.S(35)) && R(99) > 20)
        pick = b.S(34) > 0 && R(99) > 40 ? b.S(34) : 0;
    if (InSet(b.opponent, {22, 72}) || b.Nation17After2000()) pick = 0;
    Buy(b, pick);
    ++b.cR;
    gAiBuyTag = 0;
}

// Step 14's alternative rule: for an assault, or otherwise one time in four, the alternative
// replaces the choice when the points pass its threshold.
void FireSupportAlternative(const BuyRec& b, int alternative, int pointsSlot, int* slot) {
    if ((b.mission == MISSION_ASSAULT || R1(4) == 1) && b.S(alternative) > 0 &&
        b.S(pointsSlot) < Points() && R(99) < 40)
        *slot = alternative;
}

// One pass of step 14: a fire-support template (or a special one, H, I or J), then perhaps its
// escort.
void FireSupportPass(BuyRec& b) {
    int slot = 0;
    if (b.S(37) > 0 && R(250) + 600 < Points()) {
        slot = 37;
        if ((b.mission == MISSION_ASSAULT || R1(3) == 1) && b.S(39) < Points() && b.S(38) > 0 &&
            R(99) < 40 && b.cFS > 2)
            slot = 38;
    }
    if (b.S(40) > 0 && R(500) + 1000 < Points() && R(99) < 40) {
        slot = 40;
        FireSupportAlternative(b, 41, 42, &slot);
    }
    if (b.S(43) > 0 && R(500) + 1300 < Points() && R(99) < 20 && b.mission != MISSION_ADVANCE &&
        b.cFS > 3) {
        slot = 43;
        FireSupportAlternative(b, 44, 45, &slot);
    }
    if (b.S(46) > 0 && R(500) + 1800 < Points() && R(99) < 30 && b.cFS > 1) {
        slot = 46;
        FireSupportAlternative(b, 47, 48, &slot);
    }
    if (b.S(54) > 0 && b.S(55) < Points() && R(100) < b.S(56) && b.cJ <= 3) slot = 54;
    if ((b.S(49) > 0 || b.S(51) > 0) && b.S(53) > 0 && b.cJ < 3 && R(100) < b.S(53)) {
        if (b.S(49) > 0 && b.S(50) < Points()) slot = 49;
        if (b.S(51) > 0 && b.S(52) < Points()) slot = 51;
        if (slot == 51 && b.S(49) > 0 && b.S(50) < Points() && R(99) < 40) slot = 49;
    }
    int pick = slot > 0 ? b.S(slot) : 0;
    if (b.heavy && R(99) > 66 && !b.river && !b.beach) pick = 0;
    if (b.BeachAssault()) {
        pick = BeachFireSupportChoice(b);
        slot = 0;
    }
    if (pick > 0) {
        Buy(b, pick);
        ++b.cFS;
        if (slot == 54 || slot == 49 || slot == 51) ++b.cJ;
    }
    if (b.cFS >= 1 && b.cFS <= 3 && R(200) + 200 < Points() && (R(100) < b.S(110) || b.cFS == 1)) {
        int escort = b.S(108);
        if (b.S(109) > 0 && R1(4) == 1) escort = b.S(109);
        if (R(99) > 10) escort = 0;
        Buy(b, escort);
    }
}

// Step 14: fire support in passes. An assault takes a second pass with points left, and goes on
// while its points and its count allow when its first pass found points to spare; an advance of
// one side takes a second pass in its first cycle.
void FireSupport(BuyRec& b) {
    if (!(b.mission == MISSION_ASSAULT || b.mission == MISSION_DEFEND || R(100) < b.S(36) ||
          (b.cFS < 2 && R(500) + 1000 < Points())))
        return;
    const bool missionsDiffer = gScenario.mission[0] != gScenario.mission[1];
    if (!((missionsDiffer && (!b.heavy || b.mission == MISSION_ASSAULT) &&
           b.mission != MISSION_DELAY && Points() > 749) ||
          b.cFS < 3 || R(99) <= 50))
        return;
    bool goOn = false;
    for (int pass = 0; pass < FIRE_SUPPORT_PASS_LIMIT; ++pass) {
        FireSupportPass(b);
        if (b.mission != MISSION_ASSAULT || Points() < 1601 || (pass > 0 && !goOn) || b.cFS > 3) {
            if (b.mission == MISSION_ADVANCE && Points() >= 2601 && pass == 0 && b.i == 0 &&
                !b.BothAdvance())
                continue;
            return;
        }
        if (pass == 0) goOn = Points() > 3500 && R(99) > 66 && b.i < 2;
    }
}

// Step 17: armour, with a follow-on round for a heavy side or a side with two or three armour
// purchases and points to spare; an attack over a generated river buys bridging with each.
void Armour(BuyRec& b) {
    if (Points() < R(200) + b.S(60)) return;
    for (int round = 0; round < 2; ++round) {
        if (b.S(64) <= 0 || (Points() < b.S(65) && Points() < 6001)) return;
        int pick = b.S(64);
        if (b.S(66) > 0 && Points() >= b.S(67) && R(99) < b.S(68)) pick = b.S(66);
        if (b.S(69) > 0 && Points() >= b.S(70) && R(99) < b.S(71)) pick = b.S(69);
        if (b.S(72) > 0 && Points() >= b.S(73) && R(100) < b.S(74) && Points() > 2500 &&
            (!gBuiltUpMap || (R(99) <= 20 && 2 * b.S(73) < Points()))) {
            pick = b.S(72);
            if (b.S(75) > 0 && Points() >= b.S(76) && R(99) < b.S(77)) pick = b.S(75);
            if (b.S(78) > 0 && Points() >= b.S(79) && R(99) < b.S(80)) pick = b.S(78);
        }
        if (pick < 1) return;
        Buy(b, pick);
        ++b.j;
        if (b.river && b.Attacker() && GetMapGenFlag() == 0) Buy(b, RiverCrossingChoice(b));
        const bool first = round == 0;
        const bool again = (b.heavy && b.S(65) < Points() && R1(3) > 1 && first) ||
                           (b.S(64) > 0 && (Points() >= 2 * b.S(65) + 1250 || Points() > 3750) &&
                            (b.j == 2 || b.j == 3) && R(99) > 33 && first);
        if (!again) return;
    }
}

// Step 19: recon groups, tagged for a delaying or defending side; a heavy side may take a
// second pass.
void ReconGroups(BuyRec& b) {
    if (!(b.cRG < R(6) + b.thousands + 1 &&
          (b.i % 3 == 0 || (b.heavy && b.cRG < 2 && R(99) > 66)) && R(750) < Points()))
        return;
    if (b.Defender()) gAiBuyTag = 1;
    for (int pass = 0; pass < 2; ++pass) {
        int pick = 0;
        if ((b.small && R1(3) > 1) || Points() < 1500 || (gBuiltUpMap && R(99) > 25)) {
            pick = b.S(35);
            if (b.S(87) > 0 && R1(3) > 2 && Points() > 200) pick = b.S(87);
        } else {
            pick = b.S(81);
            if (b.S(82) > 0 && R(99) < b.S(83)) pick = b.S(82);
            if (b.cRG < 2 && b.S(84) > 0 && Points() >= b.S(85) && R(99) < b.S(86) &&
                b.Defender() && !gBuiltUpMap)
                pick = b.S(84);
        }
        if (pick == 0 && b.S(34) > 0 && Points() > 250 && R(99) > 50) pick = b.S(34);
        Buy(b, pick);
        ++b.cRG;
        if (!b.heavy || R(2000) + 1000 >= Points() || pass > 0 || R1(3) != 1) break;
    }
    if (b.Defender()) gAiBuyTag = 0;
}

// Step 22's choice: the early-support template, replaced by the support templates of slots 90
// to 103 by points, chance and what the side has bought.
int SupportChoice(const BuyRec& b) {
    int pick = b.S(90);
    if (b.small || Points() < 500 || R(99) > 50 || b.cS2 < 2) {
        if (b.S(92) > 0 && Points() > 200 && R1(2) == 1) pick = b.S(92);
        if (b.S(98) > 0 && Points() > 600 && R(99) > 75) pick = b.S(98);
        if (Points() > 800 && R1(4) == 1 && b.cS2 < 3) {
            if (b.S(91) > 0 && R(99) > 40) pick = b.S(91);
            if (b.S(93) > 0 && R(99) > 60) pick = b.S(93);
            if (b.S(99) > 0 && R(99) > 70) pick = b.S(99);
        }
    } else if (b.S(100) > 0 && Points() >= b.S(101) && R(99) >= 61) {
        pick = b.S(100);
        if (b.S(102) > 0 && R(100) < b.S(103)) pick = b.S(102);
    } else if (b.S(94) > 0 && Points() > 500) {
        pick = b.S(94);
        if (b.S(96) > 0 && R1(3) == 1) pick = b.S(96);
        if (Points() > 1000 && b.cS2 < 2 && R1(3) == 1 && b.S(95) > 0) {
            pick = b.S(95);
            if (b.S(97) > 0 && R1(2) == 1) pick = b.S(97);
        }
    } else if (b.S(98) > 0 && Points() > 400 && R1(3) == 1) {
        pick = b.S(98);
        if (b.S(99) > 0 && Points() > 1500 && R1(3) == 1 && b.cFS < 4) pick = b.S(99);
    }
    if (b.heavy && R(99) > 66 && !b.river && !b.beach) pick = 0;
    return pick;
}

// Step 26's choice: an attacker group, in a small force the small one (tagged) or its
// alternative (untagged).
void AttackerGroup(BuyRec& b, int air) {
    int pick = 0;
    bool tagged = gAiBuyTag != 0;
    if (b.small) {
        pick = b.S(133);
        tagged = true;
        if (Points() > 500 && b.S(134) > 0 && R(99) > 60) {
            pick = b.S(134);
            tagged = false;
        }
    } else {
        if (Points() >= b.S(129)) {
            pick = b.S(127);
            if (b.S(128) > 0 && R(99) > 66) pick = b.S(128);
        }
        if (Points() >= b.S(132) && b.cG < 2 && b.S(130) > 0)
            pick = R(99) < 66 ? b.S(131) : b.S(130);
        if (b.S(135) > 0 && Points() >= b.S(136) && b.S(137) < air && R(99) > 50 && air >= b.S(138))
            pick = b.S(135);
    }
    Buy(b, pick, tagged);
    if (b.small) gAiBuyTag = 0;
    ++b.cG;
}

} // namespace

// One cycle of the purchase script.
void RunPurchaseCycle(BuyRec& b) {
    const int air = gAirControl[b.side & 1];
    // 1. Against a side without air: a ground choice in place of the air defence.
    if (gNoEnemyAir && Points() > 40 && R(99) > 40) {
        int choice = b.S(18);
        if (R(99) > 20) {
            choice = b.S(8);
            if (R(99) > 40 && Points() > 600 && b.S(59) > 0) {
                choice = b.S(59);
                if (b.S(64) > 0 && Points() > 1500 && R(99) > 60) {
                    choice = b.S(64);
                    if (b.S(66) > 0 && R(99) > 50) choice = b.S(66);
                }
            }
        }
        Buy(b, choice);
    }
    // 2. A defender's mines cost it nothing but the working points.
    if (b.mission == MISSION_DEFEND && Points() > 60 && gMineBuy < b.mineQuota && R(99) < 50) {
        if (gMineBuy <= 60 || R(99) < 30) AddMines();
    }
    // 3. The attacker's own template.
    if (b.mission == MISSION_ASSAULT && Points() > 150 && (R(99) > 33 || b.m < 2) && b.S(18) > 0) {
        Buy(b, b.S(18), false);
        gAiBuyTag = 1;
    }
    // 4. The defender's mines and main line.
    if (b.mission == MISSION_DEFEND) {
        if ((b.river || (b.beach && gMaxY > 55)) && gMineBuy <= 100 && Points() > 2499 &&
            R(99) < 60)
            AddMines();
        if (gMineBuy < 80 && Points() > 50) AddMines();
        const int choice = Points() > 250 ? MainLineChoice(b) : (b.Avail(8) ? b.S(8) : 0);
        BuyIfAvailable(b, choice, true);
        gAiBuyTag = 0;
    }
    // 5. More mines on tall maps.
    if (b.mission == MISSION_DEFEND && Points() > 999) {
        const struct {
            int points, height, chance;
        } rows[] = {{999, 79, 70}, {999, 119, 70}, {4999, 98, 50}, {9999, 79, 50}};
        for (const auto& row : rows)
            if (Points() > row.points && gMineBuy < b.mineQuota && gMaxY > row.height &&
                R(99) < row.chance)
                AddMines();
    }
    // 6. The second line (R(200) is drawn in every cycle).
    const int r200 = R(200);
    if (((Points() >= r200 + b.S(60) && Points() > 1500) || Points() > 3000) && b.m == 0)
        BuyIfAvailable(b, SecondLineChoice(b, false), gAiBuyTag != 0);
    // 7. The main purchase.
    if (b.m == 0 || R(100) < 60 || b.m > b.S(0)) {
        MainPurchase(b);
        AirDeliveredGroups(b, air);
        LateMainTemplate(b);
    }
    // 8. Delaying and defending groups.
    if (b.Defender() && b.cS < b.m / 2 && Points() > 300 && R(99) > 33) {
        int pick = b.S(140);
        if (b.S(141) > 0 && Points() > 750 && R(99) > 66) pick = b.S(141);
        Buy(b, pick);
        ++b.cS;
    }
    // 9. Air defence.
    AirDefence(b, air);
    // 10. A further anti-aircraft template while the side has little air.
    if (b.S(29) > 0 && Points() > 2000 && air < 2 && b.i < 2) {
        int pick = InS5(b.own) ? b.S(28) : b.S(29);
        if (gNoEnemyAir && R(99) > 40) pick = 0;
        if (InS4(b.opponent)) pick = b.S(8);
        if (pick > 0) {
            Buy(b, pick);
            ++b.cAA;
        }
    }
    // 11. Transport groups.
    if (R(350) < Points() && (b.i % 2 == 0 || b.j == 0) && Points() >= b.S(121) &&
        (R(100) < b.S(122) || b.cT < 2 || b.heavy) && b.S(117) > 0 && b.cT < b.S(126)) {
        int pick = b.S(117);
        if (b.small && R(99) > 40 && b.S(120) > 0) {
            pick = b.S(120);
        } else {
            for (int k = 0; k < 3; ++k)
                if (b.S(118 + k) > 0 && R(100) < b.S(123 + k)) pick = b.S(118 + k);
        }
        Buy(b, pick);
        ++b.cT;
    }
    // 12. Recon.
    Recon(b);
    // 13. Early anti-aircraft, tagged; nation 17 after 2000 may take the heavy fallback.
    if ((b.S(27) > 0 || b.S(28) > 0) && R(1000) + 500 < Points() && b.i < 2) {
        gAiBuyTag = 1;
        bool tagged = true;
        int pick = b.S(28);
        if (b.S(27) > 0) pick = b.S(27);
        if (gNoEnemyAir && R(99) > 40) pick = 0;
        if (R(90) > 50) {
            pick = 0;
            if (Points() > 2500 && R(99) > 50 && b.S(61) > 0) pick = b.S(61);
        }
        if (InSet(b.opponent, {22, 72}))
            pick = 0;
        else if (InS7(b.opponent) && R(99) > 20)
            pick = 0;
        if (b.Nation17After2000() && R(500) + 2250 < Points() && b.S(16) > 0 && b.Attacker()) {
            pick = b.S(16);
            tagged = false;
        }
        Buy(b, pick, tagged);
        gAiBuyTag = 0;
    }
    // 14. Fire support.
    FireSupport(b);
    // 15. Air, in at most two passes.
    for (int pass = 0; air > 0 && pass < 2; ++pass) {
        if (R(500) + 750 >= Points()) break;
        int pick = 0;
        if (b.cAir == 0 && b.S(113) >= 1 && R(99) <= 32 && R(3000) + 1750 < Points() && air >= 4) {
            pick = OpeningAirChoice(b);
        } else if (b.S(111) > 0 && R(1000) + 2000 < Points()) {
            pick = b.S(111);
            if (b.S(112) > 0 && SecondAirTemplateWins(b)) pick = b.S(112);
        } else if (b.S(112) > 0 && R(1000) + 1750 < Points()) {
            pick = b.S(112);
        }
        BuyAir(b, pick);
        if (air > 4 && Points() >= R(2500) + 6000 && gScenario.visibility > 19 && pass == 0 &&
            R(99) < 33) {
            BuyAir(b, OpeningAirChoice(b));
            for (int k = 0; k < 3; ++k) BuyAir(b, b.S(111));
            break;
        }
        if (!((Points() > 1500 && R(99) > 33) || Points() > 2500)) break;
    }
    // 16. The leftover line.
    if ((Points() >= 101 && b.m <= 2 && ((R(99) >= 21 && Points() <= 1999) || gBuiltUpMap)) ||
        InS10(b.opponent)) {
        int pick = b.S(8);
        if (Points() > 500 && (R(99) > 50 || gBuiltUpMap)) pick = b.S(1);
        if (b.heavy) pick = b.S(8);
        Buy(b, pick, true);
        gAiBuyTag = 0;
    }
    // 17. Armour.
    Armour(b);
    // 18. A beach landing's assault groups.
    if (b.beach && b.mission == MISSION_ASSAULT && Points() > 2500 && b.i % 2 == 0 && b.cB < 4) {
        int pick = b.S(143);
        if (b.S(144) > 0 && R(99) > 50) pick = b.S(144);
        Buy(b, pick);
        ++b.cB;
    }
    // 19. Recon groups.
    ReconGroups(b);
    // 20. Bridging for an attacker that has its armour, on a generated river map.
    if (b.river && b.Attacker() && b.j > 2 && Points() > 300 && !b.small && GetMapGenFlag() == 0)
        Buy(b, RiverCrossingChoice(b));
    // 21. The attacker's extras.
    if (b.mission == MISSION_ASSAULT && (!b.small || b.beach) && b.cX < b.S(21) &&
        R(250) + 750 < Points()) {
        int pick = b.S(19);
        if (b.S(20) > 0 && R(99) < 50) pick = b.S(20);
        Buy(b, pick);
        ++b.cX;
        if (b.S(145) > 0 && R(99) < 40 && b.i % 2 == 0 && Points() > 1000) Buy(b, b.S(145));
    }
    // 22. Support; a side that has bought none takes the early-support template.
    if (b.cS2 < R(12) && (b.mission != MISSION_ASSAULT || R(100) > 50) && b.i % 3 == 0 &&
        Points() > 75) {
        Buy(b, SupportChoice(b));
        ++b.cS2;
    }
    if (b.cS2 == 0 && Points() > 250 && b.S(90) > 0) {
        Buy(b, b.S(90));
        ++b.cS2;
    }
    // 23. Small change goes to the basic template.
    if (Points() < 500) {
        Buy(b, b.S(8), true);
        gAiBuyTag = 0;
    }
    // 24. A late small template.
    if (R(99) < 15 && (b.mission == MISSION_DEFEND || R(99) > 70) && (b.small || Points() <= 125) &&
        b.i % 3 == 0) {
        int pick = b.S(115);
        if (b.S(116) > 0 && R1(2) == 1) pick = b.S(116);
        if (b.heavy && R(99) > 40) pick = 0;
        Buy(b, pick);
    }
    // 25. Nations of O1 add fire support to an attack.
    if (InO1(b.own) && !b.beach && b.cFS <= 5 &&
        (b.mission == MISSION_ASSAULT || b.AdvanceAlone()) && Points() >= 4501) {
        if (b.S(37) > 0 && R(250) + 600 < Points()) Buy(b, b.S(37));
        ++b.cFS;
    }
    // 26. Attacker groups.
    if (b.Attacker() && !b.beach && !b.river && b.cG < b.S(139) && b.i % 2 == 0)
        AttackerGroup(b, air);
    // 27. Bridging for an attacker on a generated river map.
    if (b.river && b.Attacker() && GetMapGenFlag() == 0 && R(100) + 300 < Points())
        Buy(b, RiverCrossingChoice(b));
    // 28. An attacker's fire support, bought in a support mode.
    if ((b.mission == MISSION_ASSAULT || b.AdvanceAlone()) && Points() > 1000) {
        const int mode = InO2(b.own) || R(99) > 50 ? 2 : 1;
        int pick = b.S(37) > 0 && R(99) > 50 ? b.S(37) : 0;
        if (b.mission == MISSION_ASSAULT && pick == 0 && R(99) > 50) pick = b.S(37);
        if (b.beach) pick = BeachLandingChoice(b);
        if (pick > 0) {
            BuyFireSupport(b, pick, mode);
            if (b.mission == MISSION_ADVANCE && Points() > 2000 && R(99) > 66)
                BuyFireSupport(b, pick, mode);
            for (int k = 0; b.mission == MISSION_ASSAULT && k < 2; ++k)
                if (Points() > 1000 && R(99) > 50) BuyFireSupport(b, pick, mode);
        }
        if (b.mission == MISSION_ASSAULT && Points() > 2500 && b.i < 1) {
            int heavyPick = b.S(37) > 0 ? b.S(37) : 0;
            if (b.S(40) > 0 && R(99) > 30) heavyPick = b.S(40);
            if (b.beach) heavyPick = BeachLandingChoice(b);
            if (heavyPick > 0) {
                BuyFireSupport(b, heavyPick, 2);
                for (int k = 0; k < 2 && Points() > 1500; ++k) BuyFireSupport(b, heavyPick, 2);
            }
        }
        if (!b.beach && Points() > 2500 && b.i < 2 && b.S(46) > 0 && R(99) > 50)
            BuyFireSupport(b, b.S(46), 2);
        gSupportMode = 0;
        gSupportModeOn = 0;
    }
    // 29. An assault's first cycle buys its extras at once.
    if (b.i == 0 && b.mission == MISSION_ASSAULT && Points() > 2000 && b.S(19) > 0) {
        Buy(b, b.S(19));
        Buy(b, b.S(20) > 0 && R(99) > 50 ? b.S(20) : b.S(19));
    }
    // 30. With air strikes to spare and clear weather, two more air templates.
    if (air > 2 && Points() >= R(500) + 2000 && gScenario.visibility > 19 && b.S(111) > 0) {
        BuyAir(b, b.S(111));
        BuyAir(b, b.S(111));
    }
    // 31. Nations of O3 add heavier fire support to a later attack.
    if (InO3(b.own) && b.i >= 2 && Points() >= 3001 && !b.beach && b.Attacker() && b.i % 2 == 0 &&
        R(99) >= 61) {
        BuyFireSupport(b, b.S(38) > 0 && Points() > 4000 ? b.S(38) : b.S(37), 2);
        gSupportMode = 0;
        gSupportModeOn = 0;
    }
    // 32. The leftover template.
    if (R(250) + 200 >= Points()) {
        int pick = b.S(142);
        if (b.S(133) > 0 && R(99) > 50) pick = b.S(133);
        if (b.S(34) > 0 && (R(99) > 66 || b.heavy) && Points() > 10) pick = b.S(34);
        if (Points() > 40 && R(99) > 25) pick = b.S(8);
        Buy(b, pick);
    }
    // 33. Every cycle costs one point, while points are left: the side never spends more than
    // it was allowed.
    if (Points() > 0) gSpent += 1;
    ++b.i;
}

} // namespace purchase_script
