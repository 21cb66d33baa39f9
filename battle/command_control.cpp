// Command and control (see command_control.h).
#include "battle/command_control.h"

#include "battle/end_turn_queries.h"
#include "battle/update_morale_state.h"
#include "combat/spotting_range.h"
#include "frontend/purchase_adjustments.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "shell/random.h"

// Grades the command links of one side. One contact threshold, set by year and nation, serves two
// passes: formations to their higher headquarters, then units to their formation's headquarters.
// Both accept nearness first and otherwise try a radio roll on a leader's rating, but the unit
// pass does not read the formation results. A last pass overwrites the links of demolition
// charges, so it has to stay after the unit pass.
constexpr int CONTACT_DISTANCE = 6;
constexpr int SIGHT_CONTACT_RANGE = 11;
constexpr int16_t OFF_MAP_DISTANCE = 200;

// Nations whose command works less well.
static bool HasLooseCommand(int nation) {
    for (int n : {8, 17, 22, 26, 40, 50, 56, 58, 63, 67, 72, 75, 77, 78, 81, 88, 89, 90})
        if (n == nation) return true;
    return false;
}

static int ContactThreshold(int side) {
    // A lower threshold makes radio contact easier. The later year test overrides the earlier one:
    // year 85 gives 5, year 105 gives 3, and a loose-command nation adds 5 to either.
    int t = 10;
    if (gScenario.year > 69) t = 5;
    if (gScenario.year > 99) t = 3;
    if (HasLooseCommand(gScenario.nation[side])) t += 5;
    return t;
}

static bool CommandOff() {
    return gPref[PREF_COMMAND] == 0;
}

static const LeaderRec* LeaderOf(int16_t unit) {
    if (!ValidUnitIndex(unit)) return nullptr;
    const int16_t l = gUnit[unit].leader;
    return l >= 0 && l < MAX_LEADERS ? &gLeader[l] : nullptr;
}

int HqCommandRating(int16_t hq, int16_t unit) {
    const LeaderRec* leader = LeaderOf(hq);
    if (!leader || !ValidUnitIndex(unit)) return 0;
    switch (gUnitClassCategory[gUnit[unit].unitClass]) {
    case UNIT_CATEGORY_GUN:
    case UNIT_CATEGORY_OFFMAP:
        return leader->artCommand;
    case UNIT_CATEGORY_ARMOUR:
    case UNIT_CATEGORY_CARRIER:
    case UNIT_CATEGORY_SOFT:
        return leader->armCommand;
    default:
        return leader->infCommand;
    }
}

static bool Roll(int rating, int t) {
    // The roll must beat the threshold: rating 80 against 10 succeeds on 11 to 79, or 69 times in
    // 80. A rating of 11 or less cannot beat a threshold of 10.
    return rating > 0 && RandomBelow(static_cast<int16_t>(rating)) > t;
}

static void FormationContacts(int side, int t) {
    for (FormationRec& f : gForm) {
        if (!f.inUse || f.side != side || !ValidUnitIndex(f.hqUnit)) continue;
        if (f.hqUnit == f.higherHq) {
            f.radioContact = CHQ_IN_CONTACT;
            continue;
        }
        // A formation with no higher headquarters gets distance 0 and so counts as in contact.
        const int d = f.higherHq == -1 ? 0 : UnitDistance(f.hqUnit, f.higherHq);
        const LeaderRec* higher = LeaderOf(f.higherHq);
        if (d < CONTACT_DISTANCE || CommandOff())
            f.radioContact = CHQ_IN_CONTACT;
        else if (ValidUnitIndex(f.higherHq) && gUnit[f.hqUnit].radio && gUnit[f.higherHq].radio &&
                 higher && Roll(higher->infCommand, t))
            f.radioContact = CHQ_RADIO_CONTACT;
        else
            f.radioContact = CHQ_OUT_OF_CONTACT;
    }
}

static uint8_t UnitContact(int16_t u, int t) {
    UnitRec& unit = gUnit[u];
    const int16_t f = unit.formation;
    const int16_t hq = f >= 0 && f < MAX_FORMATIONS ? gForm[f].hqUnit : -1;
    // Without a headquarters there is nothing to be in contact with, unless command is off.
    if (!ValidUnitIndex(hq)) return CommandOff() ? CHQ_IN_CONTACT : CHQ_OUT_OF_CONTACT;
    // If either one is off the map, the distance and sight values become 200, which fails both
    // contact limits.
    const bool bothOnMap = !unit.offMap && !gUnit[hq].offMap;
    const int d = bothOnMap ? UnitDistance(hq, u) : OFF_MAP_DISTANCE;
    // A headquarters riding in a carrier is sighted through the unit at the end of its carrier
    // chain.
    const int16_t top = gUnit[hq].carrier >= 0 ? FollowCarrierChain(hq) : hq;
    const int s = bothOnMap && ValidUnitIndex(top) && !gUnit[top].offMap
                      ? GetSpottingRange(u, top, GetUnitVision(u))
                      : OFF_MAP_DISTANCE;
    uint8_t link = CHQ_OUT_OF_CONTACT;
    if (d < CONTACT_DISTANCE || CommandOff() || s < SIGHT_CONTACT_RANGE)
        link = CHQ_IN_CONTACT;
    else if (unit.radio && gUnit[hq].radio && Roll(HqCommandRating(hq, u), t))
        link = CHQ_RADIO_CONTACT;
    // An off-map unit's link is decided afresh, dropping the result above. With a radio and
    // threshold 10 it succeeds in 189 of 200 cases; support mode 1 then loses 9 in 100 and mode 2
    // loses 19.
    if (unit.offMap) {
        link = CHQ_OUT_OF_CONTACT;
        if (unit.radio && RandomBelow(200) > t) link = CHQ_IN_CONTACT;
        // Artillery bought in direct or general support is not always at the force's call.
        const int lostAbove = gSupportMode == 1 ? 90 : gSupportMode == 2 ? 80 : 100;
        if (lostAbove < 100 && RandomBelow(100) > lostAbove) link = CHQ_OUT_OF_CONTACT;
    }
    if (link != CHQ_OUT_OF_CONTACT) return link;
    // Last chances for a unit still out of contact. A carried unit passes outright, and experience
    // 80 passes on 81 of 300 rolls. An off-map unit can also pass the final test, because its
    // distance of 200 exceeds 19.
    if (unit.carrier != -1) return CHQ_IN_CONTACT;
    if (d < 11 && RandomBelow(99) > 80) return CHQ_IN_CONTACT;
    if (RandomBelow(300) <= unit.experience) return CHQ_IN_CONTACT;
    if (unit.status < UNIT_STATUS_ROUTED && RandomBelow(99) > 90 && d > 19) return CHQ_IN_CONTACT;
    return CHQ_OUT_OF_CONTACT;
}

void ResolveCommandAndControl(int side) {
    if (side < 0 || side > 1) return;
    const int t = ContactThreshold(side);
    FormationContacts(side, t);
    for (int16_t u = 0; u < MAX_UNITS; ++u)
        if (gUnit[u].inUse && gUnit[u].side == side) gUnit[u].chqLink = UnitContact(u, t);
    // Sides are not compared here, so each call rolls again for the charges of both. A charge
    // needs a radio and then succeeds in 88 of 99 cases.
    for (int16_t u = 0; u < gUnitCount; ++u) {
        UnitRec& unit = gUnit[u];
        if (unit.unitClass != UNIT_CLASS_DEMOLITION || !unit.inUse) continue;
        unit.chqLink = CHQ_OUT_OF_CONTACT;
        if (unit.radio && unit.status < UNIT_STATUS_ABANDONED && RandomBelow(99) > 10)
            unit.chqLink = CHQ_IN_CONTACT;
    }
}
