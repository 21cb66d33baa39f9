// Leader names and ratings of bought and rebuilt units. Ratings are bytes: every sum is held in
// 0..255 rather than wrapped, so a low table value and a bad roll never make an elite.
#include "frontend/leader_names.h"

#include <algorithm>
#include <cstring>

#include "frontend/purchase_adjustments.h"
#include "frontend/quality_tables.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "shell/random.h"
#include "shell/startup_data.h"

namespace {

uint8_t Rating(int value) {
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

bool NameUsed(int nation, int k) {
    return nation >= 0 && nation < NAME_USED_NATIONS && gNameUsed[nation][k];
}

} // namespace

void PickLeaderName(int side, int16_t leader) {
    if (leader < 0 || leader >= MAX_LEADERS) return;
    const int n = RatingNation(side);
    int k = RandomBelow(100);
    // A used name gives way to another draw, and now and then is kept, so a nation whose names
    // are all given out still ends; the draws are bounded, then the first free name is taken.
    for (int tries = 0; NameUsed(n, k) && tries < 200; ++tries) {
        if (RandomBelow(2000) <= 1) break;
        k = RandomBelow(100);
    }
    if (NameUsed(n, k))
        for (int i = 0; i < NAME_USED_NAMES; ++i)
            if (!NameUsed(n, i)) {
                k = i;
                break;
            }
    LeaderRec& rec = gLeader[leader];
    std::memset(rec.name, 0, sizeof rec.name);
    if (n >= 0 && n < LEADER_NATIONS) std::memcpy(rec.name, gLeaderNames[n][k], 15);
    if (n >= 0 && n < NAME_USED_NATIONS) gNameUsed[n][k] = 1;
}

void ClearUsedLeaderNames() {
    std::memset(gNameUsed, 0, sizeof gNameUsed);
}

int16_t AssignLeaderName(int side, int kind, int rank, int16_t unit) {
    if (unit < 0 || unit >= MAX_LEADERS) return -1;
    const int n = RatingNation(side);
    PickLeaderName(side, unit);
    LeaderRec& leader = gLeader[unit];
    leader.unit = unit;
    leader.active = 1;
    leader.nation = static_cast<uint8_t>(n);
    leader.rank = static_cast<uint8_t>(rank);
    leader.kills = 0;
    leader.progress = 0;
    leader.rallyUsed = 0;

    int m, base;
    if (gPref[PREF_COUNTRY_EXP]) {
        m = NationMoraleAt(n);
        base = NationExperienceAt(n) - 5;
    } else {
        m = gPref[side == 1 ? PREF_TROOP_QUAL1 : PREF_TROOP_QUAL0];
        base = m - 10;
    }
    const int rally = (RandomBelow(static_cast<int16_t>(m)) + 5) / 2 + (m + 5) / 2 +
                      RandomBelow(6) - RandomBelow(6);
    leader.rally = Rating(rally);
    uint8_t* command[3] = {&leader.infCommand, &leader.artCommand, &leader.armCommand};
    for (int j = 0; j < 3; ++j) {
        const int b = (j == kind || kind > 2) ? base : base / 4;
        *command[j] = Rating(b + RandomBelow(20) - RandomBelow(10));
    }
    if (gUnit[unit].unitClass == UNIT_CLASS_HQ)
        leader.artCommand = Rating(leader.artCommand + 15 + RandomBelow(12));
    return unit;
}
