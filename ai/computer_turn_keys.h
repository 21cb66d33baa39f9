// The keys honoured while the computer moves or an automatic sequence runs (pause, speed,
// interrupt). The computer's turn, the end of turn and the fire's side effects call it.
#pragma once

void HandleComputerTurnKeys();
