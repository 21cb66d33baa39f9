// Reinforcements that arrive at the start of a side's orders.
#pragma once

void ArriveReinforcements(int side);
