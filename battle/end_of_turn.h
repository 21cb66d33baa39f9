// The end-of-turn sequence of a side: landings, morale, captures, the other side's bombardment,
// surrenders, command, resupply, the turn score and the new turn's reset. The battle driver and
// the campaign drivers call it after each side's half.
#pragma once

void RunEndOfTurn(int side);
