// The move-undo snapshot: the unit's records as they were before its move, so that the move can be
// taken back while nothing irreversible has happened.
#pragma once

#include <cstdint>

void SelectUnitRecord(int16_t unit);
