// The user campaign image: one global record that is also the whole "campaigns/ucamp%3.3d.dat"
// file, read and written raw. The campaign editor and driver own its fields; the main menu's
// campaign list reads only the name.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t USER_CAMPAIGN_SIZE = 140905;
constexpr size_t USER_CAMPAIGN_NAME_AT = 1;    // NUL-terminated name; empty = no campaign
constexpr size_t USER_CAMPAIGN_NAME_SIZE = 32; // at most 31 characters
constexpr int USER_CAMPAIGN_SLOTS = 1000;

// Kept as bytes until the campaign code lays out its fields over them.
struct UserCampaignRec {
    uint8_t image[USER_CAMPAIGN_SIZE];
};
static_assert(sizeof(UserCampaignRec) == USER_CAMPAIGN_SIZE);

extern UserCampaignRec gUserCampaign;

// "campaigns/ucamp%3.3d.dat" of the slot, into out (32 bytes).
void MakeUserCampaignName(char* out, int slot);
// Writes the image to the slot's file; true only when the whole image was written. The file is
// replaced only by a complete image.
bool WriteUserCampaign(int slot);
// Clears the image and reads the slot's file whole into it (a larger file is refused); true when
// it was read. A refused or missing file leaves the image cleared.
bool ReadUserCampaign(int slot);
// The name in the image, cut at 31 characters, into out (USER_CAMPAIGN_NAME_SIZE bytes).
void UserCampaignName(char* out);
