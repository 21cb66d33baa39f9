// The steps the generated, long and user campaign drivers share: the player's screens as the
// drivers ask them (the battle driver's answer hook may answer for each, so that a test runs a
// whole campaign in its process), the two halves of a campaign turn, the carry-over of the force
// to the next battle and the state checks of a resumed campaign game.
#pragma once

#include <cstdint>

// The player's screens. With gBattleAnswerHook set, the hook is asked "RunCampaignSetup",
// "RunDeployPhaseMenu", "RunOrdersPhaseMenu", "RunSaveGameListScreen" or "ShowCampaignFinished"
// with the side (the hook does what the player would, e.g. deploys the side); its answer is the
// screen's (false: the set-up was left with EXIT, three passwords failed).
bool AskCampaignSetup();
bool AskDeployPhaseMenu(int side);
bool AskOrdersPhaseMenu(int side);
void AskSaveGameList();
void AskCampaignFinished(uint8_t final);

// Player 1's half of a campaign turn: the orders menu (unless both sides are the computer's and
// no key interrupted its turn), then the computer's orders and the end of turn. False when the
// player left the battle (turn above 98; gBattleQuit is then 1).
bool PlayCampaignPlayerHalf();
// The computer's half: side 1's orders and its end of turn.
void PlayCampaignComputerHalf();

// The force goes on to the next battle: the end-of-battle sweep, the reset of the carried force,
// the progression (side 0's result counted), the refit; one more battle fought.
void CarryForceToNextBattle();
// A campaign ended by the loss of its headquarters still counts its last battle: side 0's result
// and the battle, without the progression.
void CountLastBattle();

// True when a campaign game of a generated, long or user campaign can go on from its state
// (its phase 0..5); otherwise the battle driver's "cannot be resumed" message is shown.
bool CampaignStateResumable();
