// Morale recovery at the end of a side's turn: each unit's suppression falls or rises by its
// cover, its leader, its friends and routing neighbours, fire on its hex and a broken side; crews
// re-man their vehicles and shaken gun crews may abandon their guns. A step of end_of_turn.h.
#pragma once

void RecoverMoraleAndRally(int side);
