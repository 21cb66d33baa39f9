// Battle date clamps and the random visibility (see battle_date_rules.h).
#include "frontend/battle_date_rules.h"

#include <algorithm>

#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "shell/random.h"

namespace {

// Moves the scenario date back to a time in which both nations exist and draws a random
// visibility. Both clamps leave a valid date alone and otherwise write to gScenario directly, with
// the direction of the last step choosing which end of the common time is used.
bool BothNationsExist() {
    return NationExistsAt(gScenario.nation[0], gScenario.month, gScenario.year) &&
           NationExistsAt(gScenario.nation[1], gScenario.month, gScenario.year);
}

} // namespace

void ClampMonthToNations(int forward) {
    if (BothNationsExist()) return;
    int low = 1, high = 12;
    for (int side = 0; side < 2; ++side) {
        const NationDateRangeRec r = NationDateRange(gScenario.nation[side]);
        int from = 1, to = 12;
        if (gScenario.year == r.firstYear)
            from = r.firstMonth;
        else if (gScenario.year == r.lastYear)
            to = r.lastMonth;
        // The later start and the earlier end win. If the two nations begin in months 5 and 10 of
        // the battle year, low becomes 10.
        low = std::max(low, from);
        high = std::min(high, to);
    }
    gScenario.month = static_cast<uint8_t>(forward == 1 ? low : high);
}

void ClampYearToNations(int forward) {
    if (BothNationsExist()) return;
    const NationDateRangeRec a = NationDateRange(gScenario.nation[0]);
    const NationDateRangeRec b = NationDateRange(gScenario.nation[1]);
    if (forward == 1) {
        // The common time begins when the later of the two nations appears; the month decides
        // between equal years.
        const bool aLater = a.firstYear > b.firstYear ||
                            (a.firstYear == b.firstYear && a.firstMonth > b.firstMonth);
        const NationDateRangeRec& r = aLater ? a : b;
        gScenario.year = static_cast<uint8_t>(r.firstYear);
        gScenario.month = static_cast<uint8_t>(r.firstMonth);
    } else {
        const bool aEarlier =
            a.lastYear < b.lastYear || (a.lastYear == b.lastYear && a.lastMonth < b.lastMonth);
        const NationDateRangeRec& r = aEarlier ? a : b;
        gScenario.year = static_cast<uint8_t>(r.lastYear);
        gScenario.month = static_cast<uint8_t>(r.lastMonth);
    }
}

// The draws in exactly this order.
void RandomizeVisibility() {
    // The first three draws and the 20 give 20 to 57, and the four optional additions can raise
    // that to 97.
    int v = RandomBelow(10);
    v += RandomBelow(20);
    v += RandomBelow(10);
    v += 20;
    for (int i = 0; i < 2; ++i)
        if (RandomOneToN(5) > 2) v += RandomOneToN(10);
    for (int i = 0; i < 2; ++i)
        if (RandomOneToN(2) == 1) v += RandomOneToN(10);
    // A middling result may be replaced by a clear day of 71 to 89.
    if (v < 55 && RandomOneToN(6) == 3) {
        v = RandomOneToN(10);
        v += RandomBelow(10);
        v += 70;
    }
    // Poor visibility replaces whatever was drawn before: 6 to 11, or up to 21 with both
    // additions.
    if (RandomBelow(99) > 80) {
        v = RandomBelow(6) + 6;
        for (int i = 0; i < 2; ++i)
            if (RandomBelow(99) > 80) v += RandomBelow(6);
    }
    // The last test overrules the others and leaves 1 to 4.
    if (RandomBelow(99) > 80) {
        v = 1;
        while (v < 4 && RandomBelow(99) > 50) ++v;
    }
    gScenario.visibility = static_cast<uint8_t>(v);
}
