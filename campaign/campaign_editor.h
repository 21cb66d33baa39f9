// The campaign editor: the table of a user campaign's nodes, each linked to a copy of a scenario,
// with the next node for each battle result, the points and air strikes of its battle, the
// campaign's name, nation, score levels and core mode. The main menu's EDIT CAMPAIGN opens it;
// the data kit links its demo campaign through the same link routine.
#pragma once

#include <cstdint>

// Campaign number 0..1000 (held to that). Leaves with EXIT or Esc (asking first when the record
// holds unsaved changes); the record reaches its file only through SAVE.
void RunCampaignEditor(int16_t campaign);
// Adds the scenario list of the 25 slots from first to the editor's open menu (kind 1, the only
// kind); draws, does not poll.
void RunSaveListPicker(int16_t kind, int16_t first);

// What linking a scenario slot to a node of a campaign met.
enum CampaignLinkResult { LINK_OK, LINK_NO_SCENARIO, LINK_NOT_WRITTEN };
// Loads the scenario, writes it as the node's battle file "campaigns/C%.3ds%.3d.dat" and copies
// its settings into the node of gUserCampaign. The loaded scenario stays in the game state.
CampaignLinkResult LinkScenarioToNode(int campaign, int node, int slot);
