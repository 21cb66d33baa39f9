// Experience accounts during and between battles (see experience.h). Units and leaders keep their
// points in gUnitExp and gLeadExp; accounts saturate at 65535.
#include "combat/experience.h"

#include <algorithm>

#include "battle/update_morale_state.h"
#include "campaign/battle_end.h"
#include "campaign/leader_promotion.h"
#include "campaign/report_experience_gain.h"
#include "frontend/unit_cost.h"
#include "gamedata/game_state.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "shell/random.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"

// Turns combat into experience points and, between battles, points into higher ratings. During
// play the fire and kill rules use the small entry points, which touch gUnitExp and gLeadExp or
// just return a value. Between battles ProgressSide works in a fixed order: morale and experience
// of the side's core units, their new cost, the leaders' ratings, and last the promotions, which
// read the progress just set. The battle result, held to -2 to 2, steers morale and leader
// progress.
constexpr int ACCOUNT_MAX = 65535;
constexpr int RATING_MAX = 140;

// The sum is formed as an int and clamped before narrowing, so an account at 65530 given 10 points
// stops at 65535 instead of wrapping.
static void AddPoints(uint16_t& account, int points) {
    account = static_cast<uint16_t>(std::clamp<int>(account + points, 0, ACCOUNT_MAX));
}

static bool UnitInTable(int16_t u) {
    return u >= 0 && u < gUnitCount && u < MAX_UNITS;
}

// The command account of the unit's arm: 2 guns, 3 armour and carriers, 1 everything else.
static int ArmAccount(int16_t unit) {
    const uint8_t cat = gUnitClassCategory[gUnit[unit].unitClass];
    if (cat == UNIT_CATEGORY_GUN) return 2;
    if (cat == UNIT_CATEGORY_ARMOUR || cat == UNIT_CATEGORY_CARRIER) return 3;
    return 1;
}

// Green units learn fastest: for AddUnitStress a unit at experience 60 earns 5 points, one at 80
// earns 2 and one at 100 earns 1. The same figure is the bound for the leader's rolls.
static void CreditFire(int16_t unit, int high, int middle, int low) {
    if (!UnitInTable(unit)) return;
    const int e = gUnit[unit].experience;
    const int points = e >= 100 ? high : e >= 75 ? middle : low;
    AddPoints(gUnitExp[unit], points);
    RollLeaderExperience(gUnit[unit].leader, static_cast<uint8_t>(points), unit);
}

void AddUnitStress(int16_t unit) {
    CreditFire(unit, 1, 2, 5);
}

void AddUnitStressLight(int16_t unit) {
    CreditFire(unit, 0, 1, 2);
}

// A leader of -1 fails the range test, so units without one need no check by the caller. The
// account of the unit's own arm takes its full roll, the other two arms half of theirs.
void RollLeaderExperience(int16_t leader, uint8_t points, int16_t unit) {
    if (!UnitInTable(leader) || leader >= MAX_LEADERS || !UnitInTable(unit)) return;
    const int arm = ArmAccount(unit);
    uint16_t* account = gLeadExp[leader];
    account[0] = static_cast<uint16_t>(RandomBelow(points));
    for (int k = 1; k <= 3; ++k) {
        const int roll = RandomBelow(points);
        account[k] = static_cast<uint16_t>(k == arm ? roll : roll / 2);
    }
}

// Books nothing; the caller decides where the points go. A victim of cost 8 is worth 80 to a unit
// at experience 80, and one of cost 15 counts as 10, worth 200 to a unit at 60. Indices out of
// range give 0.
int16_t KillExperiencePoints(int16_t unit, int16_t victim) {
    if (!UnitInTable(unit) || !UnitInTable(victim)) return 0;
    const int16_t type = gUnit[victim].typeCache;
    if (type < 0 || type >= UNIT_TYPE_CACHE_SIZE) return 0;
    const int value = std::clamp<int>(gUnitTypeCache[type].cost, 0, 10);
    const int e = gUnit[unit].experience;
    const int factor = e <= 70 ? 20 : e < 90 ? 10 : e < 125 ? 6 : 3;
    return static_cast<int16_t>(value * factor);
}

static void GainMorale(UnitRec& u, int r, bool veteranFloor) {
    int d = RandomBelow(5) + r;
    // Heavy damage can eat up the gain. A damaged unit with no men left meets both conditions and
    // pays two separate rolls.
    if (u.damage > u.men) d -= RandomBelow(static_cast<int16_t>(u.damage + 1));
    if (u.men == 0) d -= RandomBelow(static_cast<int16_t>(u.damage + 1));
    if (u.morale >= 80) d = std::min(d, 2);
    int m = u.morale + d;
    // The limits below still override this floor: at experience 40 morale must lie between 28 and
    // 60, so a veteran's 70 becomes 60.
    if (veteranFloor && m < 70 && u.veteranMark >= 5) m = 70;
    m = std::max(m, u.experience * 7 / 10);
    m = std::min(m, u.experience + 20);
    u.morale = static_cast<uint8_t>(std::clamp(m, 25, 95));
}

static void GainExperience(int16_t unit, bool special) {
    UnitRec& u = gUnit[unit];
    uint16_t& account = gUnitExp[unit];
    AddPoints(account, RandomBelow(100) + RandomBelow(100));
    if (special) AddPoints(account, RandomBelow(150) + RandomBelow(150));
    // Fixed before the loop, so a unit that passes 90 during it goes on paying the single price
    // this time.
    const int step = u.experience >= 90 ? 2 : 1;
    int count = 0;
    // Each point costs the current experience. An account of 130 at experience 60 pays 60 and then
    // 61, leaving 9 and a rating of 62.
    while (u.experience > 0 && account >= u.experience * step && u.experience < RATING_MAX) {
        account = static_cast<uint16_t>(account - u.experience * step);
        u.experience = static_cast<uint8_t>(u.experience + 1);
        ++count;
        // Caps the rise from one battle by emptying the account, which ends the loop: a unit
        // starting at 60 gains at most 10 points, one starting at 90 at most 7.
        if (count >= 16 - u.experience / 10) account = 0;
        if (u.experience == 50 || u.experience == 80 || u.experience == 100)
            ReportExperienceGain(unit);
    }
}

// Spends an account on a rating: each point of rating costs the rating's value.
static void SpendOnRating(uint16_t& account, uint8_t& rating) {
    // A rating of 0 is never raised. The price climbs with the rating: 120 points at 50 buy two
    // steps, for 50 and 51, and leave 19.
    while (rating > 0 && account >= rating && rating < RATING_MAX) {
        account = static_cast<uint16_t>(account - rating);
        rating = static_cast<uint8_t>(rating + 1);
    }
}

static void GainLeaderRatings(LeaderRec& L, uint16_t* account, int r, bool special) {
    const int rolls = special ? 2 : 1;
    AddPoints(account[0], RandomBelow(100) + RandomBelow(100));
    if (special) AddPoints(account[0], RandomBelow(150) + RandomBelow(150));
    SpendOnRating(account[0], L.rally);
    // The order must match ArmAccount, whose results 1, 2 and 3 pick the account that feeds each
    // of these ratings.
    uint8_t* ratings[3] = {&L.infCommand, &L.artCommand, &L.armCommand};
    for (int k = 1; k <= 3; ++k) {
        for (int n = 0; n < rolls; ++n) AddPoints(account[k], RandomBelow(100) + RandomBelow(100));
        SpendOnRating(account[k], *ratings[k - 1]);
    }
    // A defeat makes the product negative and takes progress away; a result of 0 gives a roll less
    // 6, which can go either way. The sum stays an int until the clamp, so it cannot wrap below 0.
    int p = r == 0 ? RandomBelow(10) - 6 : RandomBelow(10) * r;
    p += L.progress;
    if (RandomBelow(400) < L.kills) p += 5;
    L.progress = static_cast<uint8_t>(std::clamp(p, 0, 110));
}

static void PromoteLeaders(int side, bool special) {
    // This covers the formations of both sides, and the old control values are not restored here.
    for (uint8_t& c : gFormCon) c = CONTROL_HUMAN;
    const int16_t first = FindNextFormation(-1, side);
    for (int16_t f = 0; f < MAX_FORMATIONS; ++f) {
        const FormationRec& form = gForm[f];
        if (!form.inUse || form.side != side) continue;
        const int16_t l = form.leaderUnit;
        if (l < 0 || l >= MAX_LEADERS) continue;
        LeaderRec& L = gLeader[l];
        const bool isFirst = f == first;
        // The side's first formation asks for rank 6: a leader below 5 is replaced and one at 5
        // promoted. Elsewhere the bar is rank 4, with replacement below 3 and promotion at 3.
        // Progress counts only for leaders who already meet the bar.
        if (isFirst && L.rank < 5) {
            L.rank = 6;
            PromoteOrReplaceLeader(l, f, LEADER_FORMATION_LINE, LEADER_REPLACED);
        } else if (isFirst && L.rank < 6) {
            L.rank = static_cast<uint8_t>(L.rank + 1);
            PromoteOrReplaceLeader(l, f, LEADER_FORMATION_LINE, LEADER_PROMOTED);
        } else if (L.rank < 3) {
            L.rank = 6;
            PromoteOrReplaceLeader(l, f, LEADER_FORMATION_LINE, LEADER_REPLACED);
        } else if (L.rank < 4) {
            L.rank = static_cast<uint8_t>(L.rank + 1);
            PromoteOrReplaceLeader(l, f, LEADER_FORMATION_LINE, LEADER_PROMOTED);
        } else if (L.progress > 99 && L.rank < 10) {
            // At rank 4 the two rolls must total more than 100, at rank 7 more than 175. From rank
            // 8 the bar is 200, out of reach of two rolls below 100, so only the first formation's
            // leader rises, after a special battle.
            if (RandomBelow(100) + RandomBelow(100) > 25 * L.rank || (isFirst && special)) {
                L.progress = static_cast<uint8_t>(L.progress - 100);
                L.rank = static_cast<uint8_t>(L.rank + 1);
                PromoteOrReplaceLeader(l, f, LEADER_FORMATION_LINE, LEADER_PROMOTED);
            } else {
                // A failed try halves the progress, 104 to 52, while a promotion takes off 100 and
                // keeps the remaining 4.
                L.progress = static_cast<uint8_t>(L.progress / 2);
            }
        } else if (L.rank > 10) {
            L.rank = 10;
        }
    }
}

// The steps both progressions share: the side's core units, the leaders, then the side's
// formation leaders. The single player's progression keeps the veteran floor, prices every core
// unit anew and works every active leader; the per-side carry-over has no floor, prices only the
// units that survived and works only the leaders of the side's units.
static void ProgressSide(int side, int r, bool singlePlayer) {
    const bool special = gSpecialBattle == 1 || gSpecialBattle == 2;
    for (int16_t i = 0; i < MAX_UNITS; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || !u.core) continue;
        // Morale comes first, so its limits use the experience the unit had before this battle's
        // gain. Lost core units get the morale step too.
        GainMorale(u, r, singlePlayer);
        const bool survived = u.status < UNIT_STATUS_ABANDONED;
        if (survived) GainExperience(i, special);
        if (!survived && !singlePlayer) continue;
        CacheUnitType(i, -1, -1);
        const int16_t type = u.typeCache;
        // Priced after both ratings have changed, so the cost reflects the new quality.
        if (type >= 0 && type < UNIT_TYPE_CACHE_SIZE)
            u.cost = ScaleCostByQuality(u.morale, u.experience, gUnitTypeCache[type].cost);
    }
    for (int16_t l = 0; l < MAX_LEADERS; ++l) {
        LeaderRec& L = gLeader[l];
        if (!L.active) continue;
        if (!singlePlayer && (L.unit < 0 || L.unit >= MAX_UNITS || gUnit[L.unit].side != side))
            continue;
        GainLeaderRatings(L, gLeadExp[l], r, special);
    }
    PromoteLeaders(side, special);
}

void UpdateUnitsBetweenBattles() {
    ComputeScreenLayout(1);
    ResetUnitRangeFields();
    // The clamp also keeps r + 2 within 0 to 4 as an index into resultCount. Each call adds one to
    // that tally, so a second call would count the battle twice.
    const int r = std::clamp<int>(gScenario.battleResult[0], -2, 2);
    const int count = gScenario.resultCount[r + 2][0]; // a packed field: no reference
    gScenario.resultCount[r + 2][0] = static_cast<uint16_t>(std::min(count + 1, ACCOUNT_MAX));
    ProgressSide(0, r, true);
    DrawBackground(0);
}

// An invalid side returns before the layout or any unit is touched. Unlike the single player's
// step, this one leaves resultCount alone.
void CarryOverExperience(int16_t side) {
    if (side != 0 && side != 1) return;
    ComputeScreenLayout(1);
    ResetUnitRangeFields();
    ProgressSide(side, std::clamp<int>(gScenario.battleResult[side], -2, 2), false);
    DrawBackground(0);
}
