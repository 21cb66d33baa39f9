// The pieces of a battle that the single battle's driver and the campaign drivers share: each
// call into another service is named to the driver's trace hook with the phase and turn at the
// call, the start of the turns at turn 0, a side's orders and end of turn, the clean working
// state a new battle starts from, and the test switches' saves.
#pragma once

// Names the call about to be made to gBattleTraceHook; "name(side)" for a side's call.
void TraceBattleStep(const char* call);
void TraceBattleStepSide(const char* name, int side);

// Turn 0 of a battle: the air units, both sides' battle-start plans (and, for a single battle,
// their spotting runs), both ends of turn; the turn becomes 1.
void StartBattleTurns(bool spottingRuns);
// The computer's orders of a side (also the handed-over formations of a human side).
void PlaySideComputerTurn(int side);
void PlaySideEndOfTurn(int side);

// What every new battle starts from: no working values, recorder channels or (unless a designed
// battle brings its own, keepProgrammes) op-fire filters and barrage programmes of the battle
// before. The report's totals are the caller's.
void StartNewBattleState(bool keepProgrammes);

// KORVAN_SEED and KORVAN_END_SAVE, read by the first battle or campaign driver entered.
void ReadBattleTestSwitchesOnce();
// Writes the KORVAN_END_SAVE slot, when one is set.
void WriteEndSave();
