// Leader promotion and replacement between and during battles: the campaigns' progression and the
// unit bookkeeping's hand-over of a formation's command call it.
#pragma once

#include <cstdint>

// Mode 1 shows a framed "LEADER PROMOTED" report and waits; mode 2 shows nothing.
void PromoteOrReplaceLeader(int16_t leader, int16_t formation, int16_t unit, int mode);
