// "scenarios/qvscn000.dat" .. "qvscn002.dat": the kit's three scenarios with their ".cmt" titles
// and ".txt" briefings, made by the game's own code (a generated map, the computer's purchase and
// deployment of both sides) from fixed seeds. A slot that already holds a scenario keeps it: a
// designer's slots 0..2 are never overwritten by a build. Also the campaigns' special-battle
// texts and the demo user campaign 0 linked from scenarios 0 and 2 (written only where absent).
#pragma once

#include "tools/datakit/kit_output.h"

void WriteKitScenarios(const KitOutput& out);
