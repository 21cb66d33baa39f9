// Books shots a unit fired against its slots and its turn.
#pragma once

#include <cstdint>

void RecordShotsFired(int16_t unit, int16_t slot, int16_t shots, int16_t flag);
