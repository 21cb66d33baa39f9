// The computer's purchase of a side from its pick list (see computer_player.h and
// computer_purchase.h). Every step draws from the one random source in the order written, so a
// seed gives the same force every time.
#include <algorithm>
#include <initializer_list>

#include "ai/ai_rolls.h"
#include "ai/computer_player.h"
#include "ai/computer_purchase.h"
#include "ai/pick_lists.h"
#include "frontend/buy_formation.h"
#include "frontend/formation_templates.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_bookkeeping.h"
#include "maps/generator_state.h"
#include "shell/random.h"

uint8_t gNoEnemyAir = 0;

bool IsTemplateAvailableAtDate(int formTemplate, int side) {
    return side >= 0 && IsTemplateAvailableNow(formTemplate);
}

int16_t CountEnemyAirborneUnits(int side) {
    int16_t n = 0;
    for (int i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && gUnit[i].airborne && gUnit[i].side != side) ++n;
    return n;
}

void SetNoEnemyAirFlag(int side) {
    gNoEnemyAir = side != 0 && CountEnemyAirborneUnits(side) == 0 ? 1 : 0;
}

// Template 1 of every order-of-battle file is its force HQ.
void BuyHqFormation(int side) {
    BuildTemplateUnitList(1, side);
    BuyFormation(side, 1);
}

namespace {

using ai_rolls::R;
using ai_rolls::R1;

constexpr int MAX_CYCLES = 600;

bool InSet(int nation, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), nation) != set.end();
}

bool InS1(int n) {
    return InSet(n, {17, 19, 22, 26, 41, 50, 55, 58, 63, 67, 68, 70, 72, 78, 88, 90});
}
bool InS2(int n) {
    return InSet(n, {17, 22, 26, 50, 58, 63, 67, 70, 72, 75, 76, 77, 88});
}
bool InS4(int n) {
    return InS1(n) || n == 8 || n == 75;
}
bool InS10(int n) {
    return InSet(n, {22, 50, 58, 67, 70, 72, 88});
}
bool InS5(int n) {
    return InSet(n, {17, 22, 26, 50, 58, 67, 70, 72, 78, 88, 90});
}
bool InS7(int n) {
    return InSet(n, {17, 22, 50, 58, 67, 70, 72, 88});
}
bool InS8(int n) {
    return InSet(n, {17, 22, 23, 50, 57, 58, 60, 67, 70, 72, 88});
}
bool InS9(int n) {
    return InSet(n, {22, 56, 58, 67, 70, 72, 88});
}
bool InO1(int n) {
    return InSet(n, {1, 2, 3, 11, 14, 36, 37, 38, 39, 49, 79});
}
bool InO2(int n) {
    return InSet(n, {1, 2, 3, 10, 11, 14, 17, 19, 23, 36, 37, 38, 39, 40, 41});
}
bool InO3(int n) {
    return InSet(n, {1, 2, 3, 11, 14, 19, 36, 37, 38, 39});
}

// One call's state: the side, its parameters and the counters of the cycles.
struct BuyRec {
    int side = 0, own = 0, opponent = 0, mission = 0;
    PickListRec p{};
    bool heavy = false, small = false, beach = false, river = false;
    int unitCap = 500, mineQuota = 100, airDefenceLimit = 4;
    int m = 0, cAA = 0, cFS = 0, cS = 0, cS2 = 0, cT = 0, cR = 0, cRG = 0, cX = 0, cG = 0;
    int cAir = 0, cB = 0;
    int j = 0, i = 0, thousands = 0;
    int working = 0;    // the points less the mines' working cost of this cycle
    int mainChoice = 0; // the main purchase's last choice

    int S(int slot) const { return p.slot[slot]; }
    bool Avail(int slot) const {
        const int t = p.slot[slot];
        return t > 0 && IsTemplateAvailableAtDate(t, side);
    }
    bool Attacker() const { return mission == MISSION_ASSAULT || mission == MISSION_ADVANCE; }
    bool Defender() const { return mission == MISSION_DELAY || mission == MISSION_DEFEND; }
    bool AdvanceAlone() const {
        return mission == MISSION_ADVANCE && !(gScenario.mission[0] == MISSION_ADVANCE &&
                                               gScenario.mission[1] == MISSION_ADVANCE);
    }
    bool Nation17After2000() const { return opponent == 17 && gScenario.year > 100; }
};

int Points() {
    return gAllowed - gSpent;
}

// Buys the template when it is set (a choice of 0 buys nothing); the date test is the caller's.
void Buy(const BuyRec& b, int formTemplate, bool tagged) {
    if (formTemplate <= 0 || formTemplate > 999) return;
    gAiBuyTag = tagged ? 1 : 0;
    BuildTemplateUnitList(formTemplate, b.side);
    BuyFormation(b.side, formTemplate);
}

void BuyIfAvailable(const BuyRec& b, int formTemplate, bool tagged) {
    if (formTemplate > 0 && IsTemplateAvailableAtDate(formTemplate, b.side))
        Buy(b, formTemplate, tagged);
}

// A beach landing's templates run from slot 57 over the number in slot 58; 0 when unset.
int BeachLandingChoice(const BuyRec& b) {
    if (b.S(57) <= 0) return 0;
    return b.S(57) + (b.S(58) < 1 ? 0 : R(b.S(58)));
}

// The river-crossing template, or its alternative with points to spare.
int RiverCrossingChoice(const BuyRec& b) {
    if (b.S(89) > 0 && Points() > 1500 && R1(3) > 1) return b.S(89);
    return b.S(88);
}

// Buys one air template: it counts three towards the air defence.
void BuyAir(BuyRec& b, int formTemplate) {
    if (formTemplate <= 0) return;
    Buy(b, formTemplate, gAiBuyTag != 0);
    b.cAA += 3;
    ++b.cAir;
}

// Buys in the given support mode and counts a fire-support purchase.
void BuyFireSupport(BuyRec& b, int formTemplate, int mode) {
    if (formTemplate <= 0) return;
    gSupportMode = static_cast<int16_t>(mode);
    gSupportModeOn = 1;
    Buy(b, formTemplate, gAiBuyTag != 0);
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

// The main line: slot 1, replaced by alternatives A (slot 2) and B (slot 5) by points and chance.
int MainLineChoice(const BuyRec& b) {
    int choice = b.Avail(1) ? b.S(1) : 0;
    if (Points() >= b.S(3) && R(100) < b.S(4) && b.Avail(2)) choice = b.S(2);
    if (Points() >= b.S(6) && R(100) < b.S(7) && b.Avail(5)) choice = b.S(5);
    if (choice == 0) {
        for (int s : {1, 2, 5})
            if (b.Avail(s)) {
                choice = b.S(s);
                break;
            }
    }
    return choice;
}

void Prepare(BuyRec& b) {
    const int points = Points();
    b.mineQuota = 10 * (gAllowed / 1000) + 100;
    for (int h : {80, 120, 160})
        if (gMaxY > h) b.mineQuota += 10;
    if (gMaxY < 60 && b.mineQuota > 80 && R(99) > 50) b.mineQuota = 80;
    (void)points;
    gSpent = 0;
    const int air = gAirControl[b.side & 1];
    b.airDefenceLimit = air < 2 ? 4 : (air == 2 ? 3 : (air == 3 ? 2 : 1));
    if (b.p.airDefenceLimit > 0) b.airDefenceLimit = b.p.airDefenceLimit;

    int& s53 = b.p.slot[53];
    const bool bothAdvance =
        gScenario.mission[0] == MISSION_ADVANCE && gScenario.mission[1] == MISSION_ADVANCE;
    if (b.mission == MISSION_ADVANCE) s53 = bothAdvance ? s53 / 2 : 0;
    if (b.mission == MISSION_ASSAULT) s53 = 0;
    if (b.mission == MISSION_DEFEND) s53 += 10;
    if (b.heavy && s53 > 0) s53 += 15;
    s53 = std::min(s53, 70);

    b.unitCap = 500;
    if (b.mission == MISSION_ASSAULT && (b.beach || b.river)) {
        b.unitCap = b.beach ? 350 : 400;
        if (air > 0 && b.S(26) > 0 && b.Avail(22)) {
            b.p.slot[25] += b.beach ? 35 : 15;
            if (b.beach) b.p.slot[26] += 2;
        }
    }
    b.small = b.beach || gAllowed < R(250) + 400;
    if (b.small && !b.heavy) b.p.slot[74] = std::min(b.p.slot[74] / 2, 30);

    if (air > 0 && !b.heavy) {
        if (R(99) > 66) gAirControl[b.side & 1] = 0;
        if (gAirControl[b.side & 1] > 0 && gScenario.visibility < 11 && gScenario.year < 91 &&
            R(99) > 66)
            gAirControl[b.side & 1] = 0;
    }

    if (b.Avail(8)) {
        int choice = b.S(8);
        const int need = b.Attacker() ? 81 : 51;
        if (Points() > 1499 && R(99) >= need) {
            if (b.Avail(1)) choice = b.S(1);
            if (Points() >= b.S(3) && R(100) < b.S(4) && b.Avail(2)) choice = b.S(2);
            if (Points() >= b.S(6) && R(100) < b.S(7) && b.Avail(5)) choice = b.S(5);
        }
        Buy(b, choice, true);
    }
    gAiBuyTag = 0;
    if (b.S(90) > 0 && Points() > 900 && b.Avail(90)) {
        Buy(b, b.S(90), false);
        if (Points() > 6000 && b.Defender()) Buy(b, b.S(90), false);
    }
    if ((b.S(27) > 0 || b.S(28) > 0) && R(1400) + 600 < Points()) {
        int choice = b.Avail(28) ? b.S(28) : 0;
        if (b.Avail(27)) choice = b.S(27);
        if (gNoEnemyAir && R(99) > 40) choice = 0;
        if (InS1(b.opponent) && R(99) > 10 && Points() < 6000) choice = b.S(8);
        BuyIfAvailable(b, choice, true);
        gAiBuyTag = 0;
    }
    if (Points() > 10000 && R(99) > 45 && b.S(64) > 0) {
        const int price = BuildTemplateUnitList(b.S(64), b.side);
        if (Points() - price > 8000) BuyIfAvailable(b, b.S(64), false);
    }
    const bool advanceAlone = b.mission == MISSION_ADVANCE && !bothAdvance;
    if ((b.mission == MISSION_ASSAULT || advanceAlone || InS2(b.opponent)) && Points() > 4500) {
        int choice = 0;
        if (b.S(37) > 0 && R(250) + 600 < Points()) choice = b.S(37);
        if (b.beach && b.mission == MISSION_ASSAULT)
            choice = b.S(57) > 0 ? b.S(57) + (b.S(58) < 1 ? 0 : R(b.S(58)))
                                 : (b.S(90) > 0 ? b.S(90) : 0);
        if (choice > 0) {
            if (!b.beach) {
                gSupportMode = 2;
                gSupportModeOn = 1;
            }
            Buy(b, choice, false);
            ++b.cFS;
            gSupportMode = 0;
            gSupportModeOn = 0;
        }
    }
}

void AddMines(BuyRec& b) {
    gMineBuy = static_cast<int16_t>(gMineBuy + 40);
    b.working -= 20;
}

// One cycle of the purchase script.
void Cycle(BuyRec& b) {
    b.working = Points();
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
        Buy(b, choice, gAiBuyTag != 0);
    }
    // 2. A defender's mines cost it nothing but the working points.
    if (b.mission == MISSION_DEFEND && b.working > 60 && gMineBuy < b.mineQuota && R(99) < 50) {
        if (gMineBuy <= 60 || R(99) < 30) AddMines(b);
    }
    // 3. The attacker's own template.
    if (b.mission == MISSION_ASSAULT && Points() > 150 && (R(99) > 33 || b.m < 2) && b.S(18) > 0) {
        Buy(b, b.S(18), false);
        gAiBuyTag = 1;
    }
    // 4. The defender's mines and main line.
    if (b.mission == MISSION_DEFEND) {
        if ((b.river || (b.beach && gMaxY > 55)) && gMineBuy <= 100 && b.working > 2499 &&
            R(99) < 60)
            AddMines(b);
        if (gMineBuy < 80 && b.working > 50) AddMines(b);
        const int choice = Points() > 250 ? MainLineChoice(b) : (b.Avail(8) ? b.S(8) : 0);
        BuyIfAvailable(b, choice, true);
    }
    // 5. More mines on tall maps.
    if (b.mission == MISSION_DEFEND && Points() > 999) {
        const struct {
            int points, height, chance;
        } rows[] = {{999, 79, 70}, {999, 119, 70}, {4999, 98, 50}, {9999, 79, 50}};
        for (const auto& row : rows)
            if (Points() > row.points && gMineBuy < b.mineQuota && gMaxY > row.height &&
                R(99) < row.chance)
                AddMines(b);
    }
    // 6. The second line.
    const int r200 = R(200);
    if (((Points() >= r200 + b.S(60) && Points() > 1500) || Points() > 3000) && b.m == 0) {
        int choice = b.Avail(59) ? b.S(59) : 0;
        if (b.Avail(61) && Points() >= b.S(62) && R(99) < b.S(63)) choice = b.S(61);
        if (b.Avail(64) && R(b.S(65)) + b.S(65) + 1500 < Points() && R(99) > 70) {
            choice = b.S(64);
            if (b.Avail(66) && Points() >= b.S(67) && R(99) > 50) choice = b.S(66);
            if (b.Avail(69) && Points() >= b.S(70) && R(99) > 50) choice = b.S(69);
        }
        if (b.beach && b.mission == MISSION_ASSAULT && choice == b.S(59)) choice = b.S(64);
        BuyIfAvailable(b, choice, gAiBuyTag != 0);
    }
    // 7. The main purchase.
    int& choice = b.mainChoice; // carried from the last round, as the script keeps it
    if (b.m == 0 || R(100) < 60 || b.m > b.S(0)) {
        for (int round = 0; round < 2; ++round) {
            if ((b.Defender() && b.m < 3) || Points() < 350 || b.m == 0) {
                choice = Points() > 350 && b.Avail(1) ? MainLineChoice(b)
                                                      : (b.Avail(8) ? b.S(8) : choice);
            } else if (R(500) + 250 >= Points() || b.small) {
                choice = Points() > 150 ? MainLineChoice(b) : (b.Avail(8) ? b.S(8) : choice);
            } else {
                if (b.Avail(16)) choice = b.S(16);
                if (R(400) + b.S(9) < Points() && (!b.heavy || R(99) > 33)) {
                    if (b.Avail(9)) choice = b.S(9);
                    if (Points() >= b.S(11) && R(100) < b.S(12) && b.Avail(10)) choice = b.S(10);
                    if (Points() >= b.S(14) && R(100) < b.S(15) && b.Avail(13)) choice = b.S(13);
                }
            }
            if (choice < 1 || !IsTemplateAvailableAtDate(choice, b.side)) break;
            Buy(b, choice, false);
            if (gBuiltUpMap && R1(3) == 1 && R(200) + 100 < Points() && b.m < 3)
                BuyIfAvailable(b, b.S(1), true);
            ++b.m;
            const bool again =
                b.m == 1 && ((Points() > 7000 && R(99) > 70) || (Points() > 1000 && b.Defender()));
            if (!again) break;
        }
        int late = 0;
        if (b.mission == MISSION_ASSAULT && b.m < 6 && Points() > 300) late = b.S(18);
        if (b.mission == MISSION_DEFEND && b.m > 2 && Points() > 1000) late = b.S(17);
        if (b.mission == MISSION_DEFEND && Points() < 1000 && late == 0) late = b.S(8);
        if (late > 0 && IsTemplateAvailableAtDate(late, b.side)) {
            Buy(b, late, false);
            ++b.m;
        }
    }
    // 8. Delaying and defending groups.
    if (b.Defender() && b.cS < b.m / 2 && Points() > 300 && R(99) > 33) {
        int pick = b.S(140);
        if (b.S(141) > 0 && Points() > 750 && R(99) > 66) pick = b.S(141);
        Buy(b, pick, gAiBuyTag != 0);
        ++b.cS;
    }
    // 9. Air defence (one pass).
    if ((b.cAA < b.airDefenceLimit || R(100) < 15) && b.i % 2 == 0 &&
        (air < 2 || b.cAA < 2 || b.i < 1) && (!gNoEnemyAir || R(99) <= 40) &&
        (!InS1(b.opponent) || b.cAA <= 1)) {
        int pick = 0;
        if (b.S(27) > 0 && R(300) + 200 < Points()) {
            pick = b.S(27);
            if (b.S(28) > 0 && Points() > 500 && R(99) < 45) pick = b.S(28);
        }
        if ((b.S(29) > 0 || b.S(31) > 0) && Points() > 500 && R(99) > 40) {
            if (b.S(29) > 0) pick = b.S(29);
            if (b.S(31) > 0 && Points() > 1500 && (R(99) < 50 || b.cAA == 0)) pick = b.S(31);
        }
        if (pick == 0 && b.S(27) > 0 && Points() > 350) pick = b.S(27);
        if (pick == 0 && b.S(28) > 0 && Points() > 250) pick = b.S(28);
        if (pick > 0 && !InS4(b.opponent)) {
            Buy(b, pick, true);
            ++b.cAA;
        }
        gAiBuyTag = 0;
    }
    // 10. A further anti-aircraft template while the side has little air.
    if (b.S(29) > 0 && Points() > 2000 && air < 2 && b.i < 2) {
        int pick = InS5(b.own) ? b.S(28) : b.S(29);
        if (gNoEnemyAir && R(99) > 40) pick = 0;
        if (InS4(b.opponent)) pick = b.S(8);
        if (pick > 0) {
            Buy(b, pick, gAiBuyTag != 0);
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
        Buy(b, pick, gAiBuyTag != 0);
        ++b.cT;
    }
    // 12. Recon.
    if (b.cR < R(b.thousands + 3) && b.cR < b.thousands + 4 &&
        (b.i % 2 == 0 || b.small || b.heavy)) {
        int pick = 0;
        if (b.S(34) > 0) pick = b.S(34);
        if (b.S(35) > 0 && R(100) + 100 < Points()) pick = b.S(35);
        if (InSet(b.opponent, {22, 72})) pick = 0;
        Buy(b, pick, true);
        ++b.cR;
    }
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
    // 14. Fire support (one pass).
    if (b.mission == MISSION_ASSAULT || b.mission == MISSION_DEFEND || R(100) < b.S(36) ||
        (b.cFS < 2 && R(500) + 1000 < Points())) {
        int pick = 0;
        if (b.S(37) > 0 && R(250) + 600 < Points()) {
            pick = b.S(37);
            if (b.S(38) > 0 && b.S(39) < Points() && R(99) < 40 && b.cFS > 2) pick = b.S(38);
        }
        if (b.S(40) > 0 && R(500) + 1000 < Points() && R(99) < 40) pick = b.S(40);
        if (b.S(43) > 0 && R(500) + 1300 < Points() && R(99) < 20 && b.mission != MISSION_ADVANCE &&
            b.cFS > 3)
            pick = b.S(43);
        if (b.S(46) > 0 && R(500) + 1800 < Points() && R(99) < 30 && b.cFS > 1) pick = b.S(46);
        if (b.heavy && R(99) > 66 && !b.river && !b.beach) pick = 0;
        if (pick > 0) {
            Buy(b, pick, gAiBuyTag != 0);
            ++b.cFS;
        }
    }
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
    }
    // 17. Armour.
    if (Points() >= R(200) + b.S(60) && b.S(64) > 0 && !(Points() < b.S(65) && Points() < 6001)) {
        int pick = b.S(64);
        if (b.S(66) > 0 && Points() >= b.S(67) && R(99) < b.S(68)) pick = b.S(66);
        if (b.S(69) > 0 && Points() >= b.S(70) && R(99) < b.S(71)) pick = b.S(69);
        if (b.S(72) > 0 && Points() >= b.S(73) && R(100) < b.S(74) && Points() > 2500 &&
            (!gBuiltUpMap || (R(99) <= 20 && 2 * b.S(73) < Points())))
            pick = b.S(72);
        if (pick >= 1) {
            Buy(b, pick, gAiBuyTag != 0);
            ++b.j;
            if (b.river && b.Attacker() && GetMapGenFlag() == 0) Buy(b, b.S(88), gAiBuyTag != 0);
        }
    }
    // 18. A beach landing's assault groups.
    if (b.beach && b.mission == MISSION_ASSAULT && Points() > 2500 && b.i % 2 == 0 && b.cB < 4) {
        int pick = b.S(143);
        if (b.S(144) > 0 && R(99) > 50) pick = b.S(144);
        Buy(b, pick, gAiBuyTag != 0);
        ++b.cB;
    }
    // 19. Recon groups.
    if (b.cRG < R(6) + b.thousands + 1 && b.i % 3 == 0 && R(750) < Points()) {
        int pick = b.S(81);
        if (b.small || Points() < 1500) pick = b.S(35);
        if (b.S(82) > 0 && R(99) < b.S(83)) pick = b.S(82);
        if (pick == 0 && b.S(34) > 0 && Points() > 250 && R(99) > 50) pick = b.S(34);
        Buy(b, pick, b.Defender());
        ++b.cRG;
    }
    // 20. Bridging for an attacker that has its armour, on a generated river map.
    if (b.river && b.Attacker() && b.j > 2 && Points() > 300 && !b.small && GetMapGenFlag() == 0)
        Buy(b, RiverCrossingChoice(b), gAiBuyTag != 0);
    // 21. The attacker's extras.
    if (b.mission == MISSION_ASSAULT && (!b.small || b.beach) && b.cX < b.S(21) &&
        R(250) + 750 < Points()) {
        int pick = b.S(19);
        if (b.S(20) > 0 && R(99) < 50) pick = b.S(20);
        Buy(b, pick, gAiBuyTag != 0);
        ++b.cX;
    }
    // 22. Support.
    if (b.cS2 < R(12) && (b.mission != MISSION_ASSAULT || R(100) > 50) && b.i % 3 == 0 &&
        Points() > 75) {
        int pick = b.S(90);
        if (b.S(98) > 0 && Points() > 600 && R(99) > 75) pick = b.S(98);
        if (b.S(94) > 0 && Points() > 500 && R1(3) == 1) pick = b.S(94);
        if (b.S(100) > 0 && Points() >= b.S(101) && R(99) >= 61) pick = b.S(100);
        if (b.heavy && R(99) > 66 && !b.river && !b.beach) pick = 0;
        Buy(b, pick, gAiBuyTag != 0);
        ++b.cS2;
    }
    // 23. Small change goes to the basic template.
    if (Points() < 500) Buy(b, b.S(8), true);
    // 24. A late small template.
    if (R(99) < 15 && (b.mission == MISSION_DEFEND || R(99) > 70) && (b.small || Points() <= 125) &&
        b.i % 3 == 0) {
        int pick = b.S(115);
        if (b.S(116) > 0 && R1(2) == 1) pick = b.S(116);
        if (b.heavy && R(99) > 40) pick = 0;
        Buy(b, pick, gAiBuyTag != 0);
    }
    // 25. Nations of O1 add fire support to an attack.
    if (InO1(b.own) && !b.beach && b.cFS <= 5 &&
        (b.mission == MISSION_ASSAULT || b.AdvanceAlone()) && Points() >= 4501) {
        if (b.S(37) > 0 && R(250) + 600 < Points()) Buy(b, b.S(37), gAiBuyTag != 0);
        ++b.cFS;
    }
    // 26. Attacker groups.
    if (b.Attacker() && !b.beach && !b.river && b.cG < b.S(139) && b.i % 2 == 0) {
        int pick = 0;
        if (b.small) {
            pick = b.S(133);
        } else if (Points() >= b.S(129)) {
            pick = b.S(127);
            if (b.S(128) > 0 && R(99) > 66) pick = b.S(128);
        }
        Buy(b, pick, b.small);
        ++b.cG;
    }
    // 27. Bridging for an attacker on a generated river map.
    if (b.river && b.Attacker() && GetMapGenFlag() == 0 && R(100) + 300 < Points())
        Buy(b, RiverCrossingChoice(b), gAiBuyTag != 0);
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
        Buy(b, b.S(19), gAiBuyTag != 0);
        Buy(b, b.S(20) > 0 && R(99) > 50 ? b.S(20) : b.S(19), gAiBuyTag != 0);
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
        Buy(b, pick, gAiBuyTag != 0);
    }
    // 33. Every cycle costs one point, while points are left: the side never spends more than
    // it was allowed.
    if (Points() > 0) gSpent += 1;
    ++b.i;
}

} // namespace

void BuyComputerForce(int side, int nation) {
    if (side < 0 || side > 1) return;
    BuyRec b;
    b.side = side;
    b.own = nation;
    b.opponent = gScenario.nation[1 - side];
    b.mission = gScenario.mission[side] & 3;
    b.heavy = gPref[PREF_AITKHVY] != 0;
    b.beach = gBeach == 1;
    b.river = gWideRiver == 1;
    b.thousands = gAllowed / 1000;
    gAiBuyTag = 0;
    BuyHqFormation(side);
    SetNoEnemyAirFlag(side);
    LoadPickList(side, b.own, b.opponent, &b.p);
    Prepare(b);
    for (int cycle = 0; cycle < MAX_CYCLES; ++cycle) {
        Cycle(b);
        if (Points() <= 0 || CountSideUnits(side) >= b.unitCap || gUnitCount >= MAX_UNITS) break;
    }
    gSupportMode = 0;
    gSupportModeOn = 0;
}
