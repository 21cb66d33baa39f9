// The kit's flag pictures (flags.cpp), by emblem number: WriteFlagIcons writes the emblem sheets
// and the small map flags; the helpers below serve the flag sheet of the nation-choice screens,
// whose frames live in "battle.shp" at the numbers the nation flag table gives.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "tools/datakit/kit_output.h"

// True when data/oob/flags.txt has a row of its own for the emblem.
bool KitHasFlag(const KitOutput& out, int emblem);

// Every flag-sheet frame the nation flag table names (its button numbers over all nations and
// dates), with the emblem it shows; each names the first of a five-frame button.
std::map<int, int> KitFlagSheetFrames();

// One state of a flag button (0 normal, 1 mouse over, 2 pressed, 3 over and pressed,
// 4 inactive): the flag on a bevelled face, origin at the top-left.
std::vector<uint8_t> DrawFlagButton(const KitOutput& out, int emblem, int state);
