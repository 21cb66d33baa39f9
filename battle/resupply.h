// Resupply at the end of a side's turn: ammunition carriers and stores that stood still refill
// the weapons of nearby units that stood still, until their supply points run out. A step of
// end_of_turn.h.
#pragma once

void ResupplyFromAmmoCarriers(int side);
