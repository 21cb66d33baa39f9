// The user campaign image and its file (see user_campaign.h).
#include "campaign/user_campaign.h"

#include <cstdio>
#include <cstring>

#include "gamedata/data_paths.h"
#include "platform/paths/paths.h"

// Not built yet. Nothing lays out the image's fields until the user campaigns are built; the
// game-state start-up clears it.
UserCampaignRec gUserCampaign;

void MakeUserCampaignName(char* out, int slot) {
    std::snprintf(out, 32, "campaigns/ucamp%3.3d.dat", slot);
}

bool WriteUserCampaign(int slot) {
    char name[32];
    MakeUserCampaignName(name, slot);
    return paths::WriteFileAtomic(name, gUserCampaign.image, USER_CAMPAIGN_SIZE);
}

bool ReadUserCampaign(int slot) {
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    char name[32];
    MakeUserCampaignName(name, slot);
    if (ReadFileToBuffer(name, gUserCampaign.image, USER_CAMPAIGN_SIZE)) return true;
    std::memset(&gUserCampaign, 0, sizeof gUserCampaign);
    return false;
}

void UserCampaignName(char* out) {
    std::memcpy(out, gUserCampaign.image + USER_CAMPAIGN_NAME_AT, USER_CAMPAIGN_NAME_SIZE - 1);
    out[USER_CAMPAIGN_NAME_SIZE - 1] = '\0';
}
