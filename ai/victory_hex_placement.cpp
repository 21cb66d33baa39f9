// The victory hexes of a generated battle (see computer_player.h): clustered round three centres
// or scattered in the defender's part of the map, or laid out for a meeting engagement. Every
// redraw stops after 999 draws and keeps the last hex.
#include <algorithm>

#include "ai/ai_rolls.h"
#include "ai/computer_player.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "shell/hex_geometry.h"
#include "shell/random.h"
#include "shell/startup_settings.h"

namespace {

using ai_rolls::R;
using ai_rolls::R1;
using ai_rolls::T;

constexpr int VICTORY_HEXES = 21;
constexpr int REDRAWS = 999;

bool Bad(int x, int y) {
    const uint32_t f = HexAt(x, y)->flags;
    return (f & (HEX_WATER | HEX_IMPASSABLE | HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) != 0;
}

void Set(int k, int x, int y) {
    gScenario.vhX[k] = static_cast<uint8_t>(std::clamp(x, 0, 255));
    gScenario.vhY[k] = static_cast<uint8_t>(std::clamp(y, 0, 255));
}

// The base value by the map's rows: (H - 20) / 4 rounded half up on whole tens, else 0.
int BaseValue() {
    const int h = gMaxY;
    if (h < 20 || h > 200 || h % 10 != 0) return 0;
    // Adding 2 before the division rounds halves up: 30 rows give 12 / 4 = 3 for 2.5, and 60 give
    // 42 / 4 = 10. The top is 45 at 200 rows, so even the largest bonus added later, 210, still
    // fits a byte.
    return (h - 20 + 2) / 4;
}

// Gives 1 for a roll up to 66, else 2 to 6. All four flags are rolled before one is looked at, and
// the last one set wins: d gives 6 even when a and b are set too.
int NeighbourDistance() {
    if (R(99) <= 66) return 1;
    const bool a = R(99) > 60, b = R(99) > 60, c = R(99) > 90, d = R(99) > 90;
    return 1 + (d ? 5 : c ? 4 : b ? 3 : a ? 2 : 1);
}

// Objectives first+1 .. first+6 round the centre; a bad hex steps its column by step.
void Around(int first, int step, int limit) {
    // The centre is read back from gScenario, so the caller must Set it first. Each direction
    // rolls its own distance, and a bad hex is left by moving along its row only.
    for (int16_t dir = 0; dir < 6; ++dir) {
        int16_t x = 0, y = 0;
        StepHexInDirection(dir, static_cast<int16_t>(NeighbourDistance()), gScenario.vhX[first],
                           gScenario.vhY[first], &x, &y);
        int cx = x;
        for (int n = 0; n < limit && Bad(cx, y); ++n) {
            // The walk ends at the border column even when that hex is bad.
            if ((step < 0 && cx <= 1) || (step > 0 && cx >= gMaxX - 2)) break;
            cx += step;
        }
        // A neighbour stepped off the map is clamped onto it.
        Set(first + 1 + dir, std::clamp(cx, 1, gMaxX - 2), std::clamp<int>(y, 1, gMaxY - 2));
    }
}

// Gives all objectives to the defender but raises only low values: one already at 150 for a
// defending side, or at 100 otherwise, stays. With s = 10 a low value becomes 160 or 210 when
// defending.
void ValuesForDefender(int defender) {
    const int s = BaseValue();
    const bool defend = gScenario.mission[defender] == MISSION_DEFEND;
    for (int k = 0; k < VICTORY_HEXES; ++k) {
        gScenario.vhOwner[k] = static_cast<uint8_t>(defender);
        uint8_t& v = gScenario.vhValue[k];
        if (defend) {
            if (v < 150) {
                v = static_cast<uint8_t>(s + 150);
                if (R1(4) == 1) v = static_cast<uint8_t>(s + 200);
            }
        } else if (v < 100) {
            v = static_cast<uint8_t>(s + 100);
            if (R1(5) == 1) v = static_cast<uint8_t>(s + 150);
        }
    }
}

// Spreads the objectives singly round a column on the defender's side. When the attacker's home is
// the high-x edge, that column is about 28 of 100 for a defending side and 33 otherwise; the other
// edge gives 72 and 66.
void PlaceScattered(int attacker, int defender) {
    const int W = gMaxX, H = gMaxY;
    const int hA = gScenario.homeEdge[attacker] ? 1 : 0;
    const bool defend = gScenario.mission[defender] == MISSION_DEFEND;
    const int e = hA == 1 ? TruncatedProduct(W, defend ? 0.28 : 0.33)
                          : TruncatedProduct(W, defend ? 0.72 : 0.66);
    ValuesForDefender(defender);
    for (int k = 0; k < VICTORY_HEXES; ++k) {
        int x = 0, y = 0;
        for (int draw = 0; draw < 334; ++draw) {
            x = static_cast<uint8_t>(e - R(TruncatedProduct(W, 0.15)) +
                                     R(TruncatedProduct(W, 0.15)));
            x = std::clamp(x, 2, W - 2);
            // Moves an objective off the middle column toward the defender.
            if (x == TruncatedProduct(W, 0.5)) x += hA == 1 ? -(1 + R(2)) : 1 + R(2);
            y = R(TruncatedProduct(H, 0.75)) + H / 8;
            if (y < 5) y = 5 + R(2);
            if (y > H - 5) y = H - 5 - R(2);
            if (!Bad(x, y)) break;
        }
        Set(k, x, y);
    }
}

// Builds three groups of seven: centres in slots 0, 7 and 14, each followed by its six neighbours.
// The groups share the column e but roll their rows separately.
void PlaceClustered(int attacker, int defender) {
    const int W = gMaxX, H = gMaxY;
    const int hA = gScenario.homeEdge[attacker] ? 1 : 0;
    int e;
    if (hA == 1) {
        e = TruncatedProduct(W, 0.33);
        // When gControlMode is not the attacker, the groups move further toward the defender's
        // edge. On 100 columns with a roll of 3, e goes from 33 to 33 - (3 + 10) = 20.
        if (attacker != gControlMode)
            e = T(e - (R(TruncatedProduct(W, 0.05)) + ExtendedFraction(0.1) * W));
    } else {
        e = TruncatedProduct(W, 0.66);
        if (attacker != gControlMode)
            e = T(R(TruncatedProduct(W, 0.05)) + ExtendedFraction(0.1) * W + e);
    }
    ValuesForDefender(defender);
    // Neighbours on bad hexes move toward the defender's home edge.
    const int step = hA == 1 ? -1 : 1;
    int x = 0, y = 0;
    for (int n = 0; n < REDRAWS; ++n) {
        x = std::clamp(e + R(TruncatedProduct(W, 0.14)) - R(TruncatedProduct(W, 0.14)), 4, W - 4);
        y = std::clamp(H / 2 + R(20) - R(20), 4, H - 4);
        if (!Bad(x, y)) break;
    }
    Set(0, x, y);
    Around(0, step, W);
    for (int c = 1; c <= 2; ++c) {
        for (int n = 0; n < REDRAWS; ++n) {
            x = std::clamp(e + R(TruncatedProduct(W, 0.12)) - R(TruncatedProduct(W, 0.12)), 4,
                           W - 4);
            if (c == 1) {
                y = R(TruncatedProduct(H, 0.25)) + R(TruncatedProduct(H, 0.25)) + 2;
                y = std::max(y, TruncatedProduct(H, 0.333));
            } else {
                y = H - R(TruncatedProduct(H, 0.2)) - R(TruncatedProduct(H, 0.2)) - 2;
                y = std::min(y, TruncatedProduct(H, 0.666));
            }
            y = std::clamp(y, 4, H - 4);
            if (!Bad(x, y)) break;
        }
        Set(7 * c, x, y);
        Around(7 * c, step, W);
    }
}

void PlaceMeeting() {
    const int W = gMaxX, H = gMaxY, s = BaseValue();
    for (int k = 0; k < VICTORY_HEXES; ++k) gScenario.vhValue[k] = static_cast<uint8_t>(s + 45);
    // The boundary roll falls the other way from PlaceVictoryHexes: with QvrShotgunpercent at 30,
    // a roll of 30 scatters here but clusters there.
    if (R1(100) > QvrShotgunpercent) {
        int p = TruncatedProduct(W, 0.07);
        // For a side number in gControlMode, p shifts the groups toward that side's home edge:
        // negative for column 0, positive for the high-x edge.
        if (gControlMode < 2 && gScenario.homeEdge[gControlMode] == 0) p = -p;
        if (gControlMode == CONTROL_BOTH_HUMAN || R(999) > 666) p = 0;
        // Captured by reference, so both centres share one count. Once it reaches 999, the second
        // centre takes its first hex whatever the terrain.
        int draws = 0;
        const auto centre = [&](int k, double spread, int row, int rowJitter) {
            int x = 0, y = 0;
            do {
                x = std::clamp(T(ExtendedFraction(0.5) * W + p) + R(TruncatedProduct(W, spread)) -
                                   R(TruncatedProduct(W, spread)),
                               1, W - 2);
                y = std::clamp(row + R(rowJitter) - R(rowJitter), 5, H - 5);
                y = std::clamp(y, 1, H - 2);
            } while (Bad(x, y) && ++draws < REDRAWS);
            Set(k, x, y);
        };
        centre(0, 0.1, H / 2, 6);
        Around(0, -1, W);
        centre(7, 0.15, TruncatedProduct(H, 0.25), 10);
        Around(7, -1, 97);
        int x = R(2) == 1 ? TruncatedProduct(W, 0.5) - R(5) : TruncatedProduct(W, 0.5) + R(5);
        if (std::abs(gScenario.vhX[7] - TruncatedProduct(W, 0.5)) > 5 && R(99) > 50)
            x = TruncatedProduct(W, 0.5);
        x += p;
        x += R(TruncatedProduct(W, 0.1)) - R(TruncatedProduct(W, 0.1));
        Set(14, std::clamp(x, 1, W - 2),
            std::clamp(TruncatedProduct(H, 0.75) + R(12) - R(12), 1, H - 2));
        Around(14, -1, 97);
    } else {
        // A home edge doubles as a side number here. With side 0 at edge 0 and side 1 at edge 1, L
        // is 0 and Rs is 1; with the edges swapped, L is 1, again the side at column 0. This needs
        // the two sides to have opposite edges.
        const int L = gScenario.homeEdge[0], Rs = gScenario.homeEdge[1];
        for (int k = 0; k < VICTORY_HEXES; ++k) {
            int x = 0, y = 0, value = s + 75, owner = 2;
            for (int n = 0; n < REDRAWS; ++n) {
                // The slot decides the zone: 0 the middle, 1 to 3 the low-x part, 4 to 6 the
                // high-x part, 7 to 14 the high half and 15 to 20 the low half. Value and owner
                // are set anew with each draw, so they match the hex that is kept.
                if (k == 0) {
                    x = TruncatedProduct(W, 0.5) + R(2) - R(2);
                    value = s + 200;
                } else if (k <= 2) {
                    x = T(R(TruncatedProduct(W, 0.11)) + ExtendedFraction(0.2) * W -
                          R(TruncatedProduct(W, 0.11)));
                    value = s + 175;
                    owner = L;
                } else if (k == 3) {
                    x = T(ExtendedFraction(0.06) * W + R(TruncatedProduct(W, 0.05)) -
                          R(TruncatedProduct(W, 0.05)));
                    value = s + 210;
                    owner = L;
                } else if (k <= 5) {
                    x = T(ExtendedFraction(0.8) * W + R(TruncatedProduct(W, 0.11)) -
                          R(TruncatedProduct(W, 0.11)));
                    value = s + 175;
                    owner = Rs;
                } else if (k == 6) {
                    x = T(ExtendedFraction(0.94) * W + R(TruncatedProduct(W, 0.05)) -
                          R(TruncatedProduct(W, 0.05)));
                    value = s + 210;
                    owner = Rs;
                } else if (k <= 14) {
                    x = T(R(TruncatedProduct(W, 0.2)) + ExtendedFraction(0.55) * W);
                    value = R1(6) == 1 ? s + 100 : s + 75;
                    owner = x > ExtendedFraction(0.6666) * W ? Rs : 2;
                } else {
                    x = T(ExtendedFraction(0.45) * W - R(TruncatedProduct(W, 0.2)));
                    value = R1(6) == 1 ? s + 100 : s + 75;
                    owner = x < ExtendedFraction(0.3333) * W ? L : 2;
                }
                y = k == 0 ? T(R(6) + ExtendedFraction(0.5) * H - R(6))
                           : std::clamp(R(TruncatedProduct(H, 0.7)) + TruncatedProduct(H, 0.15) + 1,
                                        TruncatedProduct(H, 0.15), TruncatedProduct(H, 0.85));
                x = std::clamp(x, 2, W - 2);
                y = std::clamp(y, 2, H - 2);
                if (!Bad(x, y)) break;
            }
            Set(k, x, y);
            gScenario.vhValue[k] = static_cast<uint8_t>(std::min(value, 255));
            gScenario.vhOwner[k] = static_cast<uint8_t>(owner);
        }
    }
    for (int k = 0; k < VICTORY_HEXES; ++k)
        Set(k, std::clamp<int>(gScenario.vhX[k], 1, W - 2),
            std::clamp<int>(gScenario.vhY[k], 1, H - 2));
}

} // namespace

// Clears the old layout, then picks one by the missions and a roll. Missions, home edges,
// gControlMode and terrain must be set beforehand, since the layouts read them. The values are not
// cleared, as ValuesForDefender looks at them.
void PlaceVictoryHexes() {
    for (int k = 0; k < VICTORY_HEXES; ++k) {
        gScenario.vhX[k] = gScenario.vhY[k] = 222;
        gScenario.vhOwner[k] = 2;
    }
    for (auto& side : gPri)
        for (TargetPointRec& p : side) p = {0, 0, 222, 222};
    if (gScenario.mission[0] == MISSION_ADVANCE && gScenario.mission[1] == MISSION_ADVANCE) {
        PlaceMeeting();
        return;
    }
    // Side 1 is looked at first: with a mission below 2 it attacks, whatever side 0 has. Otherwise
    // side 0 attacks, without a look at its own mission.
    const int attacker = gScenario.mission[1] < 2 ? 1 : 0;
    const int defender = 1 - attacker;
    if (R1(100) < QvrShotgunpercent) {
        PlaceScattered(attacker, defender);
        return;
    }
    PlaceClustered(attacker, defender);
}
