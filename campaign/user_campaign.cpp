// The user campaign image.
#include "campaign/user_campaign.h"

// Not built yet. Nothing reads or writes the image until the user campaigns are built; the
// game-state start-up clears it.
UserCampaignRec gUserCampaign;
