// Small hex questions the move step and other subsystems share: the direction from one hex to
// another, the facing arc, water, and the removal of every bridge.
#pragma once

#include <cstdint>

int16_t GetHexDirection(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// The hex lies within 45 degrees of the unit's facing (its turret's when it has one).
bool IsHexInFacingArc(int16_t unit, int16_t x, int16_t y);
// The unit's hull (and, but for infantry, its turret) turned toward the hex: the facings and
// both angles, as a unit placed or moved by the computer turns.
void FaceHex(int16_t unit, int x, int y);
bool IsWaterHex(int16_t x, int16_t y);
void RemoveAllBridges();
