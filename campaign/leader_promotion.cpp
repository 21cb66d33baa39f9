// The LEADER PROMOTED panel over the map (see leader_promotion.h): a framed box with the leader's
// rank, name and ratings, held for a moment. Replacements and e-mail games show nothing.
#include "campaign/leader_promotion.h"

#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/vfx/vfx.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

constexpr int RANK_NAMED = 10; // ranks 0..10 have names

// The rank's name of the nation's table, "" for a rank or nation without one.
const char* RankName(int nation, int rank) {
    // Both bounds are tested before gRankNames is indexed. RANK_NAMED is itself a valid rank,
    // hence the > test: rank 10 gets its name, rank 11 gets "".
    if (nation < 0 || nation >= RANK_NATIONS || rank < 0 || rank > RANK_NAMED) return "";
    return gRankNames[nation][rank];
}

} // namespace

// The four lines run round the rectangle and share its corners. gPanes[0] is used here without a
// test, so the pane must exist; PromoteOrReplaceLeader checks that before it calls.
void DrawFramedReport(int x0, int y0, int x1, int y1) {
    ClearNonZeroPixels(0, x0, y0, x1, y1);
    VfxPane pane = gPanes[0];
    VfxDrawLine(pane, x0, y0, x1, y0, 0, PALETTE_ALERT);
    VfxDrawLine(pane, x1, y0, x1, y1, 0, PALETTE_ALERT);
    VfxDrawLine(pane, x1, y1, x0, y1, 0, PALETTE_ALERT);
    VfxDrawLine(pane, x0, y1, x0, y0, 0, PALETTE_ALERT);
}

void PromoteOrReplaceLeader(int16_t leader, int16_t formation, int16_t unit, int mode) {
    gCurrentTextPane = 0;
    if (IsPbemGameInProgress() || gCampNum == CAMPAIGN_PBEM || mode == LEADER_REPLACED) return;
    // The marker value stands in for a unit index, so it bypasses the unit checks below and must
    // never reach gUnit; the last line of the panel tests the same flag again.
    const bool formationLine = unit == LEADER_FORMATION_LINE;
    if (!formationLine &&
        (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse || gUnit[unit].auxStatus > AUX_NONE))
        return;
    if (leader >= MAX_LEADERS || !gPanes[0]) return;
    const LeaderRec& l = gLeader[leader];
    DrawFramedReport(200, 30, 340, 190);
    SetTextInk(PALETTE_TEXT);
    gTextBackColour = -1;
    int y = 40;
    // Captures y by reference, so each call moves the next row down by 10; a plain PrintTextAt
    // leaves y alone.
    const auto line = [&y](int x, const char* format, auto... args) {
        PrintTextAt(x, y, format, args...);
        y += 10;
    };
    line(208, "%s", "LEADER PROMOTED\n");
    line(208, "Leader %u\n", static_cast<unsigned>(leader));
    line(208, "%s %.15s\n\n", RankName(l.nation, l.rank), l.name);
    y += 10;
    const char* const labels[5] = {"Rally", "Inf Command", "Art Command", "Arm Command", "Kills"};
    const int values[5] = {l.rally, l.infCommand, l.artCommand, l.armCommand, l.kills};
    // The label leaves y unchanged, so its value lands on the same row at x 310. The rows run from
    // y 80 to 120, and the closing line follows at 140.
    for (int i = 0; i < 5; ++i) {
        PrintTextAt(208, y, "%s", labels[i]);
        line(310, i < 4 ? " %d\n" : " %d\n\n", values[i]);
    }
    y += 10;
    if (formationLine)
        PrintTextAt(208, y, "Formation %s", GetFormationLetter(formation));
    else
        PrintTextAt(208, y, "Unit %s%d", GetFormationLetter(formation), gUnit[unit].formSlot);
    // The panel has to be presented before the delay, or the wait would pass with the old picture
    // still on screen.
    PresentScreen();
    DelayMs(1500);
    SetTextInk(PALETTE_TEXT);
}
