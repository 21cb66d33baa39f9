// The bombardment phase: a side's artillery and air missions arrive at the end of the other
// side's turn.
#pragma once

void RunBombardmentPhase(int side);
