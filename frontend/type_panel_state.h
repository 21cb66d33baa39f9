// Screen state that the encyclopaedia, purchase and change-unit screens write and the status line,
// the type picture and the unit panels read.
#pragma once

#include <cstdint>

extern uint8_t gEncyclopaediaMode;           // 1 while the encyclopaedia shows a type
extern int16_t gTypePictureX, gTypePictureY; // top-left of the type picture
