// The user campaign's driver (campaign kind 3): plays a campaign made in the campaign editor node
// by node, each node a scenario battle merged with the force carried from the nodes before, with
// its briefing and result texts, until a result links to the end; a saved game of the kind
// resumes it where it stopped. The main menu's campaign START and the resume of a campaign game
// call it.
#pragma once

#include <cstdint>

// Campaign number 0..1000 (held to that); returns when the campaign is finished, left, or when a
// file cannot be read (with a message naming it).
void PlayUserCampaign(int16_t campaign);
