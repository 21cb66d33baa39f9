// A crew re-mans an abandoned vehicle within reach and is merged into it.
#pragma once

#include <cstdint>

// (vehicle or -1, crew or -1, mode 0): the vehicle re-manned, negative when nothing happened.
int16_t RecrewVehicle(int16_t vehicle, int16_t crew, int16_t mode);
