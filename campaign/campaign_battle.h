// The services every campaign driver uses between and before battles: the purchase points and the
// purchase of the coming battle, the reset of the carried force, the generated battle's missions
// and special battles, and the loss test of the force headquarters. The generated, long, user and
// PBEM campaign drivers call them.
#pragma once

#include <cstdint>

constexpr int16_t SPECIAL_TEXT_FORCE_LOST = 99; // "scenarios/spec99.txt": the headquarters lost
constexpr int CAMPAIGN_FINISHED_YEAR = 121;     // gScenario.year of a finished campaign
constexpr int LONG_CAMPAIGN_FINISHED_YEAR = 100;

// 1 when the pending special battle's text is shown again once both sides have deployed.
extern uint8_t gSpecialBattleIntro;

// Player 1's purchase points for the coming battle and the purchase screen for side 0; unless
// skipComputer, side 1's points and the computer's purchase. The purchase screen's answer (0 when
// the player left it).
uint8_t PrepareCampaignBattle(uint8_t skipComputer);
// Clears what the last battle left on the carried force; support and enemy formations go.
void ResetUnitsForNextBattle();
// Both missions of the battle between gScenario.nation[0] and [1] at the current date, maybe a
// special battle (gSpecialBattle, gSpecialBattleIntro) or a wide river.
void SetGeneratedBattleParameters();
// After a battle: 1 when a special battle follows at once (its missions set), else 0.
uint8_t RollSpecialBattle();
// The side's force headquarters: the HQ unit of its first formation in use, else its lowest unit;
// -1 when the side has no unit.
int16_t ForceHeadquartersUnit(int side);
// 1 when the side's force headquarters is abandoned or destroyed without a surviving crew.
uint8_t TestUnitCarrierState(int16_t side);
// The special-battle screen as the drivers ask it (the battle driver's answer hook can answer
// for it: true fights, false declines): 1 fight, 2 decline.
int16_t AskSpecialBattle(int16_t kind);
