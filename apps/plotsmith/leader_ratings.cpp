// The ratings dialog's rule (see leader_ratings.h).
#include "apps/plotsmith/leader_ratings.h"

#include <algorithm>

#include "apps/plotsmith/scenario_report.h"
#include "gamedata/game_state.h"
#include "shell/random.h"

// Turns the typed ratings into values and writes them into the units and leaders of one nation.
// ApplyLeaderRatings first converts the applied entries into a plan of low value and spread, so
// that a bad text stops it before a record is touched. RollRating then draws a value for each
// chosen record from that plan. The results stay in gUnit and gLeader; nothing here writes a file.
const char* const kRatingWords[RATING_KINDS] = {"Morale",     "Experience", "Rally",
                                                "InfCommand", "ArmCommand", "ArtCommand"};

namespace {

constexpr int kCap[RATING_KINDS] = {95, 140, 100, -1, -1, -1}; // -1: no cap, kept in a byte

struct RatingPlanRec {
    long low = 0, spread = 0;
};

// The low value is capped before the random step is added and the sum is capped again, so a morale
// low of 120 gives 95. The command ratings have no cap and keep their low eight bits: 300 is
// stored as 44.
uint8_t RollRating(int kind, const RatingPlanRec& plan) {
    const int cap = kCap[kind];
    long value = plan.low;
    if (cap >= 0 && value > cap) value = cap;
    if (plan.spread > 0) value += RandomIndex(static_cast<int32_t>(plan.spread));
    if (cap >= 0 && (value < 0 || value > cap)) value = cap;
    return static_cast<uint8_t>(value & 0xFF);
}

} // namespace

int ApplyLeaderRatings(RatingsRec* r, std::string* message) {
    message->clear();
    long nation = 0;
    if (!CellInteger(r->nation, &nation)) nation = 0;
    nation = std::clamp(nation, 0L, 99L);
    RatingPlanRec plan[RATING_KINDS];
    for (int k = 0; k < RATING_KINDS; ++k) {
        RatingEntryRec& e = r->entry[k];
        if (!e.apply) continue;
        long low = 0, high = 0;
        if (!CellInteger(e.low, &low)) {
            *message = std::string(kRatingWords[k]) + " Min Value is not an integer";
            return 0;
        }
        if (e.range) {
            if (!CellInteger(e.high, &high)) {
                *message = std::string(kRatingWords[k]) + " Max Value is not an integer";
                return 0;
            }
            if (high <= low) e.range = false;
        }
        if (!e.range) {
            high = low;
            e.high = std::to_string(low);
        }
        plan[k].low = low;
        plan[k].spread = e.range ? high - low : 0;
    }
    // Tested after the entries, so a bad text is still reported, and a reversed range still
    // written back, when no nation is chosen.
    if (nation < 1) return 0;
    int changed = 0;
    for (UnitRec& unit : gUnit) {
        if (!unit.inUse || unit.oobNation != nation) continue;
        if (r->entry[RATING_MORALE].apply) unit.morale = RollRating(RATING_MORALE, plan[0]);
        if (r->entry[RATING_EXPERIENCE].apply)
            unit.experience = RollRating(RATING_EXPERIENCE, plan[1]);
        ++changed;
    }
    for (const int k : {RATING_RALLY, RATING_INF_COMMAND, RATING_ART_COMMAND, RATING_ARM_COMMAND}) {
        if (!r->entry[k].apply) continue;
        for (LeaderRec& leader : gLeader) {
            if (!leader.active || leader.nation != nation) continue;
            const uint8_t value = RollRating(k, plan[k]);
            if (k == RATING_RALLY) leader.rally = value;
            if (k == RATING_INF_COMMAND) leader.infCommand = value;
            if (k == RATING_ARM_COMMAND) leader.armCommand = value;
            if (k == RATING_ART_COMMAND) leader.artCommand = value;
            ++changed;
        }
    }
    return changed;
}
