// The three pages of the PBEM campaign: the message after a save (send the file to the
// opponent, or choose a slot), the campaign summary with both players' score table, and the
// interlude on which a player proves with his password that the turn is his. Each shows triples
// of the phase menus' scenes beside its text.
#pragma once

#include <cstdint>

constexpr int PBEM_MESSAGE_SENT = 1, PBEM_MESSAGE_CHOOSE_SLOT = 2;

// The message page (PBEM_MESSAGE_SENT: "SAVED IN SLOT n >> now SEND TO OPPONENT!", with
// gPbemSlot; PBEM_MESSAGE_CHOOSE_SLOT: "CHOOSE A PBEM SAVE SLOT FOR THIS GAME"); returns at any
// button or Esc.
void ShowPbemCampaignMessage(int id);
// final 0 the summary between battles, 1 the final summary; returns at any button or Esc.
void ShowPbemCampaignFinished(int final);
// The interlude page of the side; true when its player typed his password right.
bool ShowPbemCampaignInterlude(int side);

// A player's campaign score from his own counts: 5 a decisive victory, 4 a marginal one, 3 a
// draw, 2 a marginal defeat, 1 a decisive defeat.
int32_t PbemCampaignScore(int player);
// The final verdict by the two scores: "- Player 1 Wins!", "- A draw" or "- Player 2 Wins!".
const char* PbemCampaignVerdict();
// The two scene triples of an interlude page: random, the second drawn again until it differs.
void PickInterludeScenes(int* left, int* right);
