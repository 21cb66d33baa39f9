// The CAMPAIGN SUMMARY between battles and the final score screen of a campaign: side 0's battle
// results by kind, the battles fought, the campaign score and, at the end of a user campaign, its
// verdict. The generated, long and user campaign drivers show them.
#pragma once

#include <cstdint>

// The campaign score: 3 per decisive victory, 2 per marginal one, 1 per draw of side 0, and in a
// user campaign with a divisor the rebuild points left divided by it (the divisor is held to
// 9999 in the record).
int32_t CampaignScore();
// The verdict of a user campaign's score by its four score levels, "- Decisively beaten" ..
// "- Decisive victory".
const char* CampaignVerdict(int32_t score);
// final 0 the summary, 1 the final screen; returns when CONTINUE (or any button) is pressed.
void ShowCampaignFinished(uint8_t final);
