// The user campaign record: one global record that is also the whole "campaigns/ucamp%3.3d.dat"
// file, read and written raw. The campaign editor writes it, the user campaign driver plays it,
// the main menu's campaign list reads only the name. Its node arrays have one entry per node.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gamedata/unit_rec.h" // KORVAN_AT

constexpr size_t USER_CAMPAIGN_SIZE = 140905;
constexpr size_t USER_CAMPAIGN_NAME_AT = 1;    // NUL-terminated name; empty = no campaign
constexpr size_t USER_CAMPAIGN_NAME_SIZE = 32; // at most 31 characters
constexpr int USER_CAMPAIGN_SLOTS = 1000;      // campaign numbers 0..1000 (1000 is a slot too)
constexpr int USER_CAMPAIGN_LAST = 1000;
constexpr int USER_CAMPAIGN_MAX_NODES = 999;
constexpr int USER_CAMPAIGN_END = 1000; // a link that ends the campaign
constexpr int16_t USER_CAMPAIGN_FIXED_CORE = 1;
constexpr int USER_CAMPAIGN_RESULTS = 5; // decisive loss .. decisive victory

// What the editor holds a campaign's values to; a file's values are held to the same.
constexpr int32_t USER_CAMPAIGN_POINTS_MAX = 65000; // buy and support points, either sign
constexpr int16_t USER_CAMPAIGN_AIR_MIN = -1, USER_CAMPAIGN_AIR_MAX = 50;
constexpr int16_t USER_CAMPAIGN_TURNS_MAX = 90;
constexpr uint16_t USER_CAMPAIGN_SCORE_MAX = 9000;
constexpr uint16_t USER_CAMPAIGN_DIVISOR_MAX = 9999;

#pragma pack(push, 1)
struct UserCampaignRec {
    uint8_t reserved0; // never read or written on its own
    char name[USER_CAMPAIGN_NAME_SIZE];
    int16_t nodeCount;      // nodes in use, recounted by the editor
    uint8_t nation;         // side 0's nation
    uint16_t scoreLevel[4]; // marginal loss, draw, marginal victory, decisive victory
    uint16_t bprDivisor;    // buy points left per campaign point; 0 = ignore
    int16_t year[USER_CAMPAIGN_MAX_NODES]; // battle year from 1900 (the low byte is used)
    int16_t month[USER_CAMPAIGN_MAX_NODES];
    int16_t enemyNation[USER_CAMPAIGN_MAX_NODES];
    int16_t mission[USER_CAMPAIGN_MAX_NODES][2];
    int16_t turnLimit[USER_CAMPAIGN_MAX_NODES];
    int16_t visibility[USER_CAMPAIGN_MAX_NODES];
    int16_t location[USER_CAMPAIGN_MAX_NODES]; // never written by the editor; entry 0 is read
    uint8_t reserved16030[47952];
    char nodeName[USER_CAMPAIGN_MAX_NODES][32]; // the linked scenario's title; empty = none
    uint8_t nodeUsed[USER_CAMPAIGN_MAX_NODES];
    uint8_t wideRiver[USER_CAMPAIGN_MAX_NODES];
    uint8_t beach[USER_CAMPAIGN_MAX_NODES];
    int16_t link[USER_CAMPAIGN_MAX_NODES][USER_CAMPAIGN_RESULTS]; // next node by result
    int32_t supportPoints[USER_CAMPAIGN_MAX_NODES];               // 0 = the game's default
    int32_t buyPoints[USER_CAMPAIGN_MAX_NODES];       // alias the node's rebuild-points value
    int16_t deployLimitX[USER_CAMPAIGN_MAX_NODES][2]; // gScenario.deployLine of the scenario
    int16_t airStrikes[USER_CAMPAIGN_MAX_NODES];      // -1 the preferences, 0 none, 1..50
    int16_t coreType;                                 // USER_CAMPAIGN_FIXED_CORE, else OPEN
    uint8_t reserved122925[17980];
};
#pragma pack(pop)

static_assert(sizeof(UserCampaignRec) == USER_CAMPAIGN_SIZE);
KORVAN_AT(UserCampaignRec, name, 1);
KORVAN_AT(UserCampaignRec, nodeCount, 33);
KORVAN_AT(UserCampaignRec, nation, 35);
KORVAN_AT(UserCampaignRec, scoreLevel, 36);
KORVAN_AT(UserCampaignRec, bprDivisor, 44);
KORVAN_AT(UserCampaignRec, year, 46);
KORVAN_AT(UserCampaignRec, month, 2044);
KORVAN_AT(UserCampaignRec, enemyNation, 4042);
KORVAN_AT(UserCampaignRec, mission, 6040);
KORVAN_AT(UserCampaignRec, turnLimit, 10036);
KORVAN_AT(UserCampaignRec, visibility, 12034);
KORVAN_AT(UserCampaignRec, location, 14032);
KORVAN_AT(UserCampaignRec, reserved16030, 16030);
KORVAN_AT(UserCampaignRec, nodeName, 63982);
KORVAN_AT(UserCampaignRec, nodeUsed, 95950);
KORVAN_AT(UserCampaignRec, wideRiver, 96949);
KORVAN_AT(UserCampaignRec, beach, 97948);
KORVAN_AT(UserCampaignRec, link, 98947);
KORVAN_AT(UserCampaignRec, supportPoints, 108937);
KORVAN_AT(UserCampaignRec, buyPoints, 112933);
KORVAN_AT(UserCampaignRec, deployLimitX, 116929);
KORVAN_AT(UserCampaignRec, airStrikes, 120925);
KORVAN_AT(UserCampaignRec, coreType, 122923);
KORVAN_AT(UserCampaignRec, reserved122925, 122925);

extern UserCampaignRec gUserCampaign;
// What the last refused ReadUserCampaign met, naming the file and the field ("" otherwise).
extern char gUserCampaignFault[200];

// "campaigns/ucamp%3.3d.dat" of the slot, into out (32 bytes).
void MakeUserCampaignName(char* out, int slot);
// Writes the record to the slot's file; true only when the whole record was written. The file is
// replaced only by a complete record.
bool WriteUserCampaign(int slot);
// Clears the record and reads the slot's file into it: a shorter file leaves the rest zero, a
// longer one is refused, as is one whose missions or nations would index past a table or whose
// names lack their end; the other values are held to the editor's ranges. False (the record
// cleared) for a missing or refused file; gUserCampaignFault says why a file was refused.
bool ReadUserCampaign(int slot);
// The name in the record, cut at 31 characters, into out (USER_CAMPAIGN_NAME_SIZE bytes).
void UserCampaignName(char* out);
// A link as the driver follows it: the node 0..998, or USER_CAMPAIGN_END for anything else.
int UserCampaignNextNode(int link);
