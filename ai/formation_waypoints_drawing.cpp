// The formation way-point chains drawn on the map (see computer_moves.h): every chain of the
// formation's side in the season's colour, the formation's own again in colour 14.
#include <algorithm>

#include "ai/computer_moves.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/transport_loading.h"
#include "shell/map_view.h"
#include "shell/text_output.h"

namespace {

constexpr int OWN_CHAIN_COLOUR = 14;

bool WaypointDrawn(const WaypointRec& w) {
    return w.x > 0 && w.x < gMaxX - 1 && w.y > 0 && w.y < gMaxY - 1;
}

// The chain from the headquarters (its carrier's hex when it rides) through each set way-point;
// the position (1..125) of the last one drawn, 0 none.
int DrawChain(int f, int colour) {
    const int16_t hq = gForm[f].hqUnit;
    if (!UnitIndexValid(hq)) return 0;
    const int16_t at = gUnit[hq].carrier >= 0 ? FollowCarrierChain(hq) : hq;
    if (!UnitIndexValid(at) || gLoc[at].x < 0 || gLoc[at].y < 0) return 0;
    int px = gLoc[at].x, py = gLoc[at].y, last = 0;
    for (int k = 0; k < WAYPOINTS_PER_FORMATION; ++k) {
        const WaypointRec& w = gWay[f][k];
        if (!WaypointDrawn(w)) continue;
        DrawHexLineColoured(px, py, w.x, w.y, colour);
        px = w.x;
        py = w.y;
        last = k + 1;
    }
    return last;
}

} // namespace

int16_t DrawFormationWaypoints(int16_t x, int16_t y, int16_t formation) {
    CentreViewOnHex(x, y, 1, gViewSide);
    if (!FormationIndexValid(formation)) return 0;
    const int side = gForm[formation].side;
    const int colour = gSeason == 1 ? 9 : 1;
    for (int f = 0; f < MAX_FORMATIONS; ++f)
        if (gForm[f].inUse && gForm[f].side == side) DrawChain(f, colour);
    const int last = DrawChain(formation, OWN_CHAIN_COLOUR);
    PumpAndPresentPane(0);
    return static_cast<int16_t>(std::min(last, WAYPOINTS_PER_FORMATION - 1));
}
