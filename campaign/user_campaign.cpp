// The user campaign record and its file (see user_campaign.h). Campaign files are exchanged
// between players, so a read checks every value that would index a table and holds the others
// to what the editor allows.
#include "campaign/user_campaign.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/paths/paths.h"

UserCampaignRec gUserCampaign;
char gUserCampaignFault[200] = "";

void MakeUserCampaignName(char* out, int slot) {
    std::snprintf(out, 32, "campaigns/ucamp%3.3d.dat", slot);
}

bool WriteUserCampaign(int slot) {
    char name[32];
    MakeUserCampaignName(name, slot);
    return paths::WriteFileAtomic(name, &gUserCampaign, USER_CAMPAIGN_SIZE);
}

namespace {

bool Refuse(const char* name, const char* format, ...) __attribute__((format(printf, 2, 3)));
bool Refuse(const char* name, const char* format, ...) {
    char text[150];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::snprintf(gUserCampaignFault, sizeof gUserCampaignFault, "%s: %s", name, text);
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    return false;
}

bool Terminated(const char* s) {
    return std::memchr(s, 0, USER_CAMPAIGN_NAME_SIZE) != nullptr;
}

// The fields whose values index a table: refused when outside it.
bool CheckIndices(const char* name) {
    const UserCampaignRec& r = gUserCampaign;
    if (!Terminated(r.name)) return Refuse(name, "the campaign name has no end");
    if (r.nation > 99) return Refuse(name, "the nation %d is not a nation", r.nation);
    for (int n = 0; n < USER_CAMPAIGN_MAX_NODES; ++n) {
        if (!Terminated(r.nodeName[n])) return Refuse(name, "the name of node %d has no end", n);
        if (r.enemyNation[n] < 0 || r.enemyNation[n] > 99)
            return Refuse(name, "node %d's enemy nation %d is not a nation", n, r.enemyNation[n]);
        for (int side = 0; side < 2; ++side)
            if (r.mission[n][side] < 0 || r.mission[n][side] > 3)
                return Refuse(name, "node %d's mission %d of side %d is outside 0..3", n,
                              r.mission[n][side], side);
    }
    return true;
}

// The other values are held where the editor holds them, so that a file stays playable.
// The record is packed: its fields are copied out and back, never bound to references.
template <class T> T Held(T v, int32_t low, int32_t high) {
    return v < low ? static_cast<T>(low) : v > high ? static_cast<T>(high) : v;
}

void HoldValues() {
    UserCampaignRec& r = gUserCampaign;
    for (int i = 0; i < 4; ++i) r.scoreLevel[i] = Held(r.scoreLevel[i], 0, USER_CAMPAIGN_SCORE_MAX);
    r.bprDivisor = Held(r.bprDivisor, 0, USER_CAMPAIGN_DIVISOR_MAX);
    for (int n = 0; n < USER_CAMPAIGN_MAX_NODES; ++n) {
        r.airStrikes[n] = Held(r.airStrikes[n], USER_CAMPAIGN_AIR_MIN, USER_CAMPAIGN_AIR_MAX);
        r.turnLimit[n] = Held(r.turnLimit[n], 0, USER_CAMPAIGN_TURNS_MAX);
        r.buyPoints[n] = Held(r.buyPoints[n], -USER_CAMPAIGN_POINTS_MAX, USER_CAMPAIGN_POINTS_MAX);
        r.supportPoints[n] =
            Held(r.supportPoints[n], -USER_CAMPAIGN_POINTS_MAX, USER_CAMPAIGN_POINTS_MAX);
    }
}

} // namespace

bool ReadUserCampaign(int slot) {
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    gUserCampaignFault[0] = '\0';
    char name[32];
    MakeUserCampaignName(name, slot);
    std::vector<uint8_t> bytes;
    int64_t size = 0;
    switch (paths::ReadWholeFile(name, &bytes, USER_CAMPAIGN_SIZE, &size)) {
    case paths::READ_FILE_OK:
        break;
    case paths::READ_FILE_TOO_LONG:
        return Refuse(name, "the file holds %lld bytes, a campaign at most %zu",
                      static_cast<long long>(size), USER_CAMPAIGN_SIZE);
    case paths::READ_FILE_FAILED:
        return Refuse(name, "the file cannot be read");
    default:
        return false; // no file: a campaign not made yet
    }
    if (bytes.empty()) return Refuse(name, "the file is empty");
    std::memcpy(&gUserCampaign, bytes.data(), bytes.size());
    if (!CheckIndices(name)) return false;
    HoldValues();
    return true;
}

void UserCampaignName(char* out) {
    std::memcpy(out, gUserCampaign.name, USER_CAMPAIGN_NAME_SIZE - 1);
    out[USER_CAMPAIGN_NAME_SIZE - 1] = '\0';
}

int UserCampaignNextNode(int link) {
    return link >= 0 && link < USER_CAMPAIGN_MAX_NODES ? link : USER_CAMPAIGN_END;
}
