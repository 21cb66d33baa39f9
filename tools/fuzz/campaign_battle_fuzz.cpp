// libFuzzer target for a user campaign's battle file: each input is campaign 1's node-1 battle
// file, merged over a small force in memory as the user campaign driver merges it (the force from
// memory, then the FIXED core's first battle from the file). A refused file must leave the tables
// as they were; a merged game holds its units from index 0 up, every unit link a merged unit
// keeps names a unit in use, and the campaign's own counts stay.
#include <cstdint>
#include <vector>

#include "campaign/campaign_merge.h"
#include "gamedata/game_state.h"
#include "gamedata/save_container.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "tests/fixtures/game_tables.h"
#include "tools/fuzz/fuzz_game.h"

namespace {

// The force in memory: side 0's units 3, 7 and 9 (7 carries 3) in formations 2 and 4, the
// second under the first's HQ, after three battles of a user campaign.
void MakeForce() {
    ResetGameTables();
    MakeTestMap(40, 30);
    for (int f : {2, 4}) {
        gForm[f] = FormationRec{};
        gForm[f].inUse = 1;
        gForm[f].number = static_cast<int16_t>(f);
        gForm[f].higherHq = gForm[f].hqUnit = gForm[f].leaderUnit = -1;
    }
    for (int u : {3, 7, 9}) {
        PlaceTestTank(u, -1, -1, 0);
        gUnit[u].formation = u == 9 ? 4 : 2;
        gUnit[u].core = 1;
        gLoc[u].x = gLoc[u].y = -1;
    }
    gUnit[3].carrier = 7;
    gUnit[7].loadLink = 3;
    gForm[4].higherHq = 7;
    gCampNum = CAMPAIGN_USER;
    gScenario.battleKind = 1;
    gScenario.battlesFought = 3;
    gScenario.campaignNode = 1;
    CountSideUnits(-1);
}

bool NamesAUnit(int16_t link) {
    return link < 0 || link >= MAX_UNITS || gUnit[link].inUse;
}

// A merge that leaves units out says so in a box that waits for a key: two keys stay queued for
// it (the box's pause takes one).
void QueueKeys() {
    while (headless::PendingSteps() < 2) headless::Key(VK_RETURN, '\r');
}

void ExpectMerged() {
    fuzz::Expect(gScenario.battlesFought == 3 && gScenario.campaignNode == 1,
                 "the merge took the file's campaign counts");
    bool ended = false;
    for (int u = 0; u < MAX_UNITS; ++u) {
        const UnitRec& r = gUnit[u];
        if (!r.inUse) {
            ended = true;
            continue;
        }
        fuzz::Expect(!ended, "a merged unit after a gap");
        for (const int16_t link : {r.carrier, r.loadLink, r.crewLink, r.missionCaller, r.aiUnit})
            fuzz::Expect(NamesAUnit(link), "a merged unit's link names no unit");
        fuzz::Expect(r.aiBargeLink == 0 || NamesAUnit(r.aiBargeLink), "a barge that is no unit");
    }
    for (int f = 0; f < MAX_FORMATIONS; ++f)
        if (gForm[f].inUse)
            fuzz::Expect(NamesAUnit(gForm[f].higherHq), "a formation's HQ names no unit");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("campaigns/C001s001.dat", data, size)) return 0;
    static std::vector<uint8_t> before, after;
    for (const uint8_t fromFile : {0, 1}) {
        MakeForce();
        fuzz::CopyGameTables(&before);
        QueueKeys();
        gCampaignReload = fromFile; // the FIXED core's first battle brings no auxiliaries
        const uint8_t merged = LoadCampaignBattle(1, 1, fromFile);
        gCampaignReload = 0;
        if (!merged) {
            fuzz::CopyGameTables(&after);
            fuzz::Expect(before == after, gSaveFault);
            return 0;
        }
        ExpectMerged();
    }
    return 0;
}
