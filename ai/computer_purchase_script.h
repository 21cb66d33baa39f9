// The computer purchase's working record and the few services its preparation
// (computer_purchase.cpp) and its cycles (computer_purchase_cycle.cpp) share. Nothing outside
// those two files and the purchase tests (which run single cycles) includes this header.
#pragma once

#include <algorithm>
#include <initializer_list>

#include "ai/computer_purchase.h"
#include "ai/pick_lists.h"
#include "gamedata/game_state.h"

namespace purchase_script {

inline bool InSet(int nation, std::initializer_list<int> set) {
    return std::find(set.begin(), set.end(), nation) != set.end();
}

// The nation sets the script tests the opponent (or the own nation) against.
inline bool InS1(int n) {
    return InSet(n, {17, 19, 22, 26, 41, 50, 55, 58, 63, 67, 68, 70, 72, 78, 88, 90});
}
inline bool InS2(int n) {
    return InSet(n, {17, 22, 26, 50, 58, 63, 67, 70, 72, 75, 76, 77, 88});
}
inline bool InS3(int n) {
    return InSet(n, {8, 22, 26, 50, 58, 67, 70, 72, 75, 88}) || (n == 17 && gScenario.year >= 101);
}
inline bool InS4(int n) {
    return InS1(n) || n == 8 || n == 75;
}
inline bool InS5(int n) {
    return InSet(n, {17, 22, 26, 50, 58, 67, 70, 72, 78, 88, 90});
}
inline bool InS6(int n) {
    return InSet(n, {22, 23, 50, 58, 67, 70, 72, 86, 88}) || (n == 17 && gScenario.year >= 104);
}
inline bool InS7(int n) {
    return InSet(n, {17, 22, 50, 58, 67, 70, 72, 88});
}
inline bool InS8(int n) {
    return InSet(n, {17, 22, 23, 50, 57, 58, 60, 67, 70, 72, 88});
}
inline bool InS9(int n) {
    return InSet(n, {22, 56, 58, 67, 70, 72, 88});
}
inline bool InS10(int n) {
    return InSet(n, {22, 50, 58, 67, 70, 72, 88});
}
inline bool InO1(int n) {
    return InSet(n, {1, 2, 3, 11, 14, 36, 37, 38, 39, 49, 79});
}
inline bool InO2(int n) {
    return InSet(n, {1, 2, 3, 10, 11, 14, 17, 19, 23, 36, 37, 38, 39, 40, 41});
}
inline bool InO3(int n) {
    return InSet(n, {1, 2, 3, 11, 14, 19, 36, 37, 38, 39});
}

// One call's state: the side, its parameters and the counters of the cycles.
struct BuyRec {
    int side = 0, own = 0, opponent = 0, mission = 0;
    PickListRec p{};
    bool heavy = false, small = false, beach = false, river = false;
    int unitCap = 500, mineQuota = 100, airDefenceLimit = 4;
    int m = 0, cAA = 0, cFS = 0, cS = 0, cS2 = 0, cT = 0, cR = 0, cRG = 0, cX = 0, cG = 0;
    int cAir = 0, cB = 0, c22 = 0, cJ = 0;
    int j = 0, i = 0, thousands = 0;
    int mainChoice = 0; // the main purchase's last choice

    int S(int slot) const { return p.slot[slot]; }
    bool Avail(int slot) const {
        const int t = p.slot[slot];
        return t > 0 && IsTemplateAvailableAtDate(t, side);
    }
    bool Attacker() const { return mission == MISSION_ASSAULT || mission == MISSION_ADVANCE; }
    bool Defender() const { return mission == MISSION_DELAY || mission == MISSION_DEFEND; }
    bool BothAdvance() const {
        return gScenario.mission[0] == MISSION_ADVANCE && gScenario.mission[1] == MISSION_ADVANCE;
    }
    bool AdvanceAlone() const { return mission == MISSION_ADVANCE && !BothAdvance(); }
    bool BeachAssault() const { return beach && mission == MISSION_ASSAULT; }
    bool Nation17After2000() const { return opponent == 17 && gScenario.year > 100; }
};

// The points left, less what mines laid since the last formation bought took from them (mines
// cost the computer nothing: a formation bought takes the points again).
int Points();
void LowerWorkingPoints(int n);
void ResetWorkingPoints();
// The side's air strikes given up by chance (the preparation's rule).
void WithdrawAirStrikes(const BuyRec& b);
// Buys the template when it is set (a choice of 0 buys nothing) with the tag given; the date
// test is the caller's.
void Buy(const BuyRec& b, int formTemplate, bool tagged);
// Buys with the tag as the steps before left it.
void Buy(const BuyRec& b, int formTemplate);
void BuyIfAvailable(const BuyRec& b, int formTemplate, bool tagged);
// The first of the slots whose template is available; 0 when none is.
int FirstAvailable(const BuyRec& b, std::initializer_list<int> slots);
// The main line: slot 1, replaced by alternatives A (slot 2) and B (slot 5) by points and chance.
int MainLineChoice(const BuyRec& b);
// A beach landing's templates run from slot 57 over the number in slot 58; 0 when unset.
int BeachLandingChoice(const BuyRec& b);
// A beach-landing assault's fire support: one of the templates from slot 57 on, else slot 90.
int BeachFireSupportChoice(const BuyRec& b);
// One cycle of the script; the caller repeats it until the points, the cap or the records end.
void RunPurchaseCycle(BuyRec& b);

} // namespace purchase_script
