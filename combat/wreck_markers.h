// What the map shows of lost units: the wreck marker (map object 1000 + unit) of a burning or
// knocked-out vehicle, refreshed at each turn end, and the capture of abandoned enemy vehicles.
#pragma once

#include <cstdint>

constexpr int16_t WRECK_BURNING = 1467; // three variants
constexpr int16_t WRECK_SMOKE = 1483;
constexpr int16_t WRECK_FORTIFICATION = 1448; // two variants
constexpr int16_t WRECK_KNOCKED_OUT = 1490;
constexpr int16_t HEX_SMOKE_WRECK_BURNING = 102;

// Shows the unit's wreck marker with sprites base + RandomBelow(spread); a burning wreck in
// water without a bridge sinks (the unit only leaves the map).
void PlaceWreckFireMarker(int16_t unit, int16_t base, int16_t spread);
void UpdateWreckMarkers();
void CaptureAbandonedUnits();
