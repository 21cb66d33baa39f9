// The long campaign (campaign kind 4): reached only from a saved game of its kind. A new one ends
// on the list of long campaigns, which is for show; a running one plays the generated campaign's
// loop against its saved enemy, without a calendar or a battle count, until its headquarters is
// lost.
#pragma once

#include <cstdint>

void RunLongCampaign();
// Shows the list (RunLongCampaignListPostWar); 0 when it returns below 1, which it always does.
uint8_t RunLongCampaignListWw2();
// The LONG CAMPAIGN SETUP list; -1 when left with EXIT.
int16_t RunLongCampaignListPostWar();
// Before a battle's parameters: no beach, wide river, river course, location name or state.
void ClearLongCampaignBattleFlags();
