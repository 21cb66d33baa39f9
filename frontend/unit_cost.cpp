// Point costs of units by their quality.
#include "frontend/unit_cost.h"

#include <algorithm>
#include <cmath>

#include "frontend/purchase_adjustments.h"
#include "frontend/quality_tables.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"

namespace {

// Experience bands of three points from 40: 0.88 below 40, then up by a hundredth a band; 97..99
// and 100..102 share 1.09, and 118 on takes 1.15.
float ExperienceFactor(int e) {
    if (e < 40) return 0.88f;
    if (e >= 118) return 1.15f;
    static constexpr float kFactor[] = {
        0.89f, 0.90f, 0.92f, 0.93f, 0.94f, 0.95f, 0.96f, 0.97f, 0.98f, 0.99f, 1.00f, 1.01f, 1.02f,
        1.03f, 1.04f, 1.05f, 1.06f, 1.07f, 1.08f, 1.09f, 1.09f, 1.10f, 1.11f, 1.12f, 1.13f, 1.14f};
    // Here e lies between 40 and 117, so the index runs from 0 to 25 and stays inside the 26
    // factors; 70 gives index 10 and the factor 1.00.
    return kFactor[(e - 40) / 3];
}

// Each limit is the inclusive top of its band: 69 still takes 0.975, while 70..79 leave the cost
// unchanged.
float MoraleFactor(int m) {
    if (m <= 40) return 0.80f;
    if (m <= 44) return 0.85f;
    if (m <= 49) return 0.90f;
    if (m <= 54) return 0.925f;
    if (m <= 59) return 0.95f;
    if (m <= 69) return 0.975f;
    if (m <= 79) return 1.00f;
    if (m <= 89) return 1.025f;
    return 1.05f;
}

} // namespace

// Both factors are applied before any rounding. Cost 10 at experience 70 becomes 10.25 with morale
// 85 and is charged as 11; with morale 65 it becomes 9.75 and is charged as 9.
int16_t ScaleCostByQuality(int morale, int experience, int cost) {
    const float c = static_cast<float>(cost);
    float v = c * ExperienceFactor(experience);
    if (v < 1.0f) v = 1.0f;
    v = v * MoraleFactor(morale);
    if (v < 1.0f) v = 1.0f;
    if (c < v)
        v = std::ceil(v);
    else if (c > v)
        v = std::floor(v);
    if (v < 1.0f) v = 1.0f;
    // The cap comes before the cast because a larger float would not fit the 16-bit result.
    return static_cast<int16_t>(std::min(v, 32767.0f));
}

int16_t GetUnitTypeCost(int cost, int side, int moraleMod, int expMod) {
    int morale, experience;
    // With national ratings off, morale starts from 70, where MoraleFactor is 1.00, so without
    // modifiers only the side's experience moves the price.
    if (!gPref[PREF_COUNTRY_EXP]) {
        morale = 70 + moraleMod;
        experience = gPref[side == 1 ? PREF_TROOP_QUAL1 : PREF_TROOP_QUAL0] + expMod;
    } else {
        const int n = RatingNation(side);
        morale = NationMoraleAt(n) + moraleMod;
        experience = NationExperienceAt(n) + expMod;
    }
    return std::max<int16_t>(ScaleCostByQuality(morale, experience, cost), 1);
}

int16_t GetNationExperience(int side) {
    if (!gPref[PREF_COUNTRY_EXP]) return gPref[side == 1 ? PREF_TROOP_QUAL1 : PREF_TROOP_QUAL0];
    return NationExperienceAt(RatingNation(side));
}

int16_t GetNationMorale(int side) {
    return NationMoraleAt(RatingNation(side));
}
