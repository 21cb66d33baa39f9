// The user campaign image: one global record that is also the whole "campaigns/ucamp%3.3d.dat"
// file, read and written raw. The campaign editor and driver own its fields.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t USER_CAMPAIGN_SIZE = 140905;
constexpr size_t USER_CAMPAIGN_NAME_AT = 1;    // NUL-terminated name; empty = no campaign
constexpr size_t USER_CAMPAIGN_NAME_SIZE = 32; // at most 31 characters

// Kept as bytes until the campaign code lays out its fields over them.
struct UserCampaignRec {
    uint8_t image[USER_CAMPAIGN_SIZE];
};
static_assert(sizeof(UserCampaignRec) == USER_CAMPAIGN_SIZE);

extern UserCampaignRec gUserCampaign;
