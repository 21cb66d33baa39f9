// libFuzzer target for the user campaign file: each input is campaign 1's record file, read as
// the campaign list and the driver read it. A refused file leaves the record cleared and names
// the file; an accepted one holds only values the editor allows, and written and read back it is
// the same record.
#include <cstdint>
#include <cstring>
#include <vector>

#include "campaign/user_campaign.h"
#include "tools/fuzz/fuzz_game.h"

namespace {

bool Cleared() {
    static const UserCampaignRec empty{};
    return std::memcmp(&gUserCampaign, &empty, sizeof empty) == 0;
}

// The values a table is indexed by and the editor's ranges, field by field.
void ExpectPlayable() {
    const UserCampaignRec& r = gUserCampaign;
    fuzz::Expect(std::memchr(r.name, 0, USER_CAMPAIGN_NAME_SIZE) != nullptr, "a name without end");
    fuzz::Expect(r.nation <= 99, "the campaign's nation");
    for (int i = 0; i < 4; ++i)
        fuzz::Expect(r.scoreLevel[i] <= USER_CAMPAIGN_SCORE_MAX, "a score level");
    fuzz::Expect(r.bprDivisor <= USER_CAMPAIGN_DIVISOR_MAX, "the divisor");
    for (int n = 0; n < USER_CAMPAIGN_MAX_NODES; ++n) {
        fuzz::Expect(std::memchr(r.nodeName[n], 0, USER_CAMPAIGN_NAME_SIZE) != nullptr,
                     "a node name without end");
        const int16_t enemy = r.enemyNation[n], air = r.airStrikes[n], turns = r.turnLimit[n];
        const int32_t buy = r.buyPoints[n], support = r.supportPoints[n];
        fuzz::Expect(enemy >= 0 && enemy <= 99, "a node's enemy nation");
        for (int side = 0; side < 2; ++side) {
            const int16_t mission = r.mission[n][side];
            fuzz::Expect(mission >= 0 && mission <= 3, "a node's mission");
        }
        fuzz::Expect(air >= USER_CAMPAIGN_AIR_MIN && air <= USER_CAMPAIGN_AIR_MAX, "air strikes");
        fuzz::Expect(turns >= 0 && turns <= USER_CAMPAIGN_TURNS_MAX, "a turn limit");
        fuzz::Expect(buy >= -USER_CAMPAIGN_POINTS_MAX && buy <= USER_CAMPAIGN_POINTS_MAX,
                     "buy points");
        fuzz::Expect(support >= -USER_CAMPAIGN_POINTS_MAX && support <= USER_CAMPAIGN_POINTS_MAX,
                     "support points");
        for (int result = 0; result < USER_CAMPAIGN_RESULTS; ++result) {
            const int next = UserCampaignNextNode(r.link[n][result]);
            fuzz::Expect(next == USER_CAMPAIGN_END || (next >= 0 && next < USER_CAMPAIGN_MAX_NODES),
                         "a link the driver follows");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!fuzz::StartGame()) return 0;
    fuzz::StartInput();
    if (!fuzz::PutGameFile("campaigns/ucamp001.dat", data, size)) return 0;
    if (!ReadUserCampaign(1)) {
        fuzz::Expect(Cleared(), "a refused campaign left values in the record");
        fuzz::Expect(std::strstr(gUserCampaignFault, "ucamp001.dat") != nullptr,
                     "a refusal that does not name the file");
        return 0;
    }
    ExpectPlayable();
    static UserCampaignRec read;
    std::memcpy(&read, &gUserCampaign, sizeof read);
    fuzz::Expect(WriteUserCampaign(2), "the campaign could not be written");
    fuzz::Expect(ReadUserCampaign(2), gUserCampaignFault);
    fuzz::Expect(std::memcmp(&read, &gUserCampaign, sizeof read) == 0,
                 "a campaign written and read back differs");
    return 0;
}
