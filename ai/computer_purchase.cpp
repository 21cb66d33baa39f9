// The computer's purchase of a side from its pick list (see computer_player.h and
// computer_purchase.h): the small routines, the preparation and the loop over the cycles, whose
// steps are in computer_purchase_cycle.cpp. Every step draws from the one random source in the
// order written, so a seed gives the same force every time.
#include <algorithm>

#include "ai/ai_rolls.h"
#include "ai/computer_player.h"
#include "ai/computer_purchase.h"
#include "ai/computer_purchase_script.h"
#include "ai/pick_lists.h"
#include "frontend/buy_formation.h"
#include "frontend/formation_templates.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_bookkeeping.h"
#include "maps/generator_state.h"
#include "shell/random.h"

// Spends a side's allowance on formations drawn by chance from its pick list. BuyComputerForce
// fills a BuyRec, buys the headquarters and loads the list; Prepare then adjusts the limits and
// slots and makes the opening purchases, and RunPurchaseCycle repeats until a limit is met.
// Purchases go through Buy and budget tests through Points(), while gSpent, gAiBuyTag and the
// support mode are shared globals, so the order of the steps matters.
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
    // Side 0 gets 0 whatever the enemy has. The count covers only units already in the records, so
    // the other side's aircraft must be there before this runs.
    gNoEnemyAir = side != 0 && CountEnemyAirborneUnits(side) == 0 ? 1 : 0;
}

// Template 1 of every order-of-battle file is its force HQ.
void BuyHqFormation(int side) {
    BuildTemplateUnitList(1, side);
    BuyFormation(side, 1);
}

namespace purchase_script {

using ai_rolls::R;

namespace {

// What the mines laid since the last formation bought took from the working points.
int gMinesWorkingCost = 0;

} // namespace

int Points() {
    // Mines lower this figure without touching gSpent: with 3000 allowed, 1000 spent and two mine
    // steps of 20 it gives 1960, and the next Buy lifts the 40 again.
    return gAllowed - gSpent - gMinesWorkingCost;
}

void LowerWorkingPoints(int n) {
    gMinesWorkingCost += n;
}

void ResetWorkingPoints() {
    gMinesWorkingCost = 0;
}

void Buy(const BuyRec& b, int formTemplate, bool tagged) {
    // Callers pass 0 for "no choice"; the return comes before the tag and the mines' cost are
    // touched, so both stay as they were.
    if (formTemplate <= 0 || formTemplate > 999) return;
    // The tag stays set after the purchase, and the overload without a tag argument reuses it, so
    // callers clear it themselves.
    gAiBuyTag = tagged ? 1 : 0;
    BuildTemplateUnitList(formTemplate, b.side);
    BuyFormation(b.side, formTemplate);
    ResetWorkingPoints();
}

// Air strikes are given up now and then, and more often in poor visibility before 1991.
void WithdrawAirStrikes(const BuyRec& b) {
    uint8_t& air = gAirControl[b.side & 1];
    if (air == 0 || b.heavy) return;
    if (R(99) > 66) air = 0;
    if (gScenario.visibility < 11 && gScenario.year < 91 && R(99) > 66) air = 0;
}

void Buy(const BuyRec& b, int formTemplate) {
    Buy(b, formTemplate, gAiBuyTag != 0);
}

void BuyIfAvailable(const BuyRec& b, int formTemplate, bool tagged) {
    if (formTemplate > 0 && IsTemplateAvailableAtDate(formTemplate, b.side))
        Buy(b, formTemplate, tagged);
}

int FirstAvailable(const BuyRec& b, std::initializer_list<int> slots) {
    for (int s : slots)
        if (b.Avail(s)) return b.S(s);
    return 0;
}

int MainLineChoice(const BuyRec& b) {
    int choice = b.Avail(1) ? b.S(1) : 0;
    // The points test comes first, so the chance is drawn only when the points suffice; reordering
    // the conditions would change the force a seed gives.
    if (Points() >= b.S(3) && R(100) < b.S(4) && b.Avail(2)) choice = b.S(2);
    if (Points() >= b.S(6) && R(100) < b.S(7) && b.Avail(5)) choice = b.S(5);
    if (choice == 0) choice = FirstAvailable(b, {1, 2, 5});
    return choice;
}

int BeachLandingChoice(const BuyRec& b) {
    if (b.S(57) <= 0) return 0;
    // Slot 57 is the first template number of a run and slot 58 the range of the random offset
    // added to it.
    return b.S(57) + (b.S(58) < 1 ? 0 : R(b.S(58)));
}

int BeachFireSupportChoice(const BuyRec& b) {
    if (b.S(57) > 0) return BeachLandingChoice(b);
    return b.S(90) > 0 ? b.S(90) : 0;
}

} // namespace purchase_script

namespace {

using namespace purchase_script;
using ai_rolls::R;

constexpr int MAX_CYCLES = 600;

void Prepare(BuyRec& b) {
    // Whole thousands only: 3500 points give 130, and a gMaxY of 130 passes two of the heights
    // below, making 150.
    b.mineQuota = 10 * (gAllowed / 1000) + 100;
    for (int h : {80, 120, 160})
        if (gMaxY > h) b.mineQuota += 10;
    if (gMaxY < 60 && b.mineQuota > 80 && R(99) > 50) b.mineQuota = 80;
    // Whatever was spent before this point, the headquarters included, does not count against the
    // allowance.
    gSpent = 0;
    const int air = gAirControl[b.side & 1];
    // More air strikes mean less air defence: 0 or 1 gives 4, 2 gives 3, 3 gives 2, and more gives
    // 1. The value is copied before WithdrawAirStrikes can clear it.
    b.airDefenceLimit = air < 2 ? 4 : (air == 2 ? 3 : (air == 3 ? 2 : 1));
    if (b.p.airDefenceLimit > 0) b.airDefenceLimit = b.p.airDefenceLimit;

    // A reference, so the changes reach the chance that fire support later draws against. A
    // defending heavy side with 50 goes to 60, then 75, and is held at 70.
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
            // AirDeliveredGroups reads slot 25 as its chance and slot 26 as its limit on groups.
            b.p.slot[25] += b.beach ? 35 : 15;
            if (b.beach) b.p.slot[26] += 2;
        }
    }
    b.small = b.beach || gAllowed < R(250) + 400;
    // Makes Armour's slot 72 choice rarer in a small force: 50 becomes 25, 80 becomes 30.
    if (b.small && !b.heavy) b.p.slot[74] = std::min(b.p.slot[74] / 2, 30);

    WithdrawAirStrikes(b);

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
        // This comes after the no-enemy-air test, so it can put a purchase back where that test
        // had dropped it.
        if (InS1(b.opponent) && R(99) > 10 && Points() < 6000) choice = b.S(8);
        BuyIfAvailable(b, choice, true);
        gAiBuyTag = 0;
    }
    if (Points() > 10000 && R(99) > 45 && b.S(64) > 0) {
        // Building the list gives the price without buying, so the purchase goes ahead only if
        // more than 8000 points would remain.
        const int price = BuildTemplateUnitList(b.S(64), b.side);
        if (Points() - price > 8000) BuyIfAvailable(b, b.S(64), false);
    }
    const bool advanceAlone = b.mission == MISSION_ADVANCE && !bothAdvance;
    if ((b.mission == MISSION_ASSAULT || advanceAlone || InS2(b.opponent)) && Points() > 4500) {
        int choice = 0;
        if (b.S(37) > 0 && R(250) + 600 < Points()) choice = b.S(37);
        if (b.BeachAssault()) choice = BeachFireSupportChoice(b);
        if (choice > 0) {
            if (!b.beach) {
                // The mode must be set before Buy and cleared after it, or later purchases would
                // be made in it too.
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
    ResetWorkingPoints();
    BuyHqFormation(side);
    SetNoEnemyAirFlag(side);
    // The list must be loaded before Prepare, which edits its slots.
    LoadPickList(side, b.own, b.opponent, &b.p);
    Prepare(b);
    for (int cycle = 0; cycle < MAX_CYCLES; ++cycle) {
        RunPurchaseCycle(b);
        // Tested only after a whole cycle, so at least one runs and a cycle may overshoot the unit
        // cap. Each cycle also costs a point while points remain, so the budget shrinks even when
        // nothing is bought.
        if (Points() <= 0 || CountSideUnits(side) >= b.unitCap || gUnitCount >= MAX_UNITS) break;
    }
    gSupportMode = 0;
    gSupportModeOn = 0;
}
