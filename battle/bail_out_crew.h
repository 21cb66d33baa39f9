// A vehicle's or gun's crew leaves it as a unit of its own.
#pragma once

#include <cstdint>

int16_t BailOutCrew(int16_t unit, int16_t mode, int16_t chance);
