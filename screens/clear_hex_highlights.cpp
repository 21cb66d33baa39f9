// The hex mark layer (see clear_hex_highlights.h).
#include "screens/clear_hex_highlights.h"

#include "battle/hex_utilities.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"

// Fills the mark byte that decides whether a hex is drawn dark, either clearing it everywhere or
// setting it from what a unit can see.
void ClearHexHighlights() {
    for (int x = 0; x < MapWidth(); ++x)
        for (int y = 0; y < MapHeight(); ++y) HexAt(x, y)->mark = 0;
}

void MarkVisibleHexes(int16_t unit) {
    for (int x = 1; x < MapWidth() - 1; ++x)
        for (int y = 0; y < MapHeight(); ++y) {
            // The hex is passed as negated coordinates. A result of 998 still counts as seen; 999
            // and above makes the hex dark.
            const int16_t r =
                GetSpottingRange(unit, static_cast<int16_t>(-x), static_cast<int16_t>(-y));
            HexAt(x, y)->mark = r > 998 ? 1 : 0;
        }
}

void MarkArcVisibleHexes(int16_t unit) {
    for (int x = 1; x < MapWidth() - 1; ++x)
        for (int y = 0; y < MapHeight(); ++y) {
            const auto hx = static_cast<int16_t>(x), hy = static_cast<int16_t>(y);
            // The arc test comes first, so the spotting range is worked out only for hexes the
            // unit faces.
            const bool lit =
                IsHexInFacingArc(unit, hx, hy) &&
                GetSpottingRange(unit, static_cast<int16_t>(-x), static_cast<int16_t>(-y)) < 999;
            HexAt(x, y)->mark = lit ? 0 : 1;
        }
}
