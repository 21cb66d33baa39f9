// The end-of-turn sequence of a side: landings, morale, captures, the other side's bombardment,
// counter-battery fire, surrenders, retreat, engineers, command, resupply, the turn score, and the
// new turn's reset of the other side, then everybody's spotting. The battle driver and the
// campaign drivers call it after each side's half.
#pragma once

using EndOfTurnStepHook = void (*)(const char* step, int side);

// Told each step's name and side as it begins (the tests record the order); null normally.
extern EndOfTurnStepHook gEndOfTurnStepHook;

void RunEndOfTurn(int side);
