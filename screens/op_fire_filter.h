// The opportunity-fire filters, one 25-byte record per unit slot inside gExtraBlock (so every
// saved game carries them), and the three standard filters of "game data\opfire.ini". Reaction
// fire reads a unit's filter; the fire-range and op-fire screens edit it.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct OpFireFilterRec {
    uint8_t active;       // 1 = the filter governs the unit's reaction fire
    uint8_t afvArmourMin; // steel front armour range of armoured targets engaged
    uint8_t afvArmourMax;
    uint8_t afvRange; // engagement ranges in hexes by target kind
    uint8_t infRange;
    uint8_t softRange;
    uint8_t atgRange;
    int16_t overwatchX; // below 1 = no overwatch hex
    int16_t overwatchY;
    int16_t circleRadius; // engagement circle around the overwatch hex
    uint8_t circleAfv;    // kinds engaged inside the circle
    uint8_t circleInf;
    uint8_t circleSoft;
    uint8_t circleAtg;
    uint8_t aaaHold;     // 1 = hold fire against aircraft
    uint8_t reserved[7]; // never set; copied with the record
};
#pragma pack(pop)
static_assert(sizeof(OpFireFilterRec) == 25);
static_assert(offsetof(OpFireFilterRec, overwatchX) == 7);
static_assert(offsetof(OpFireFilterRec, circleAfv) == 13);
static_assert(offsetof(OpFireFilterRec, aaaHold) == 17);

constexpr const char* OPFIRE_PRESET_FILE = "\\game data\\opfire.ini";

// The unit's record in gExtraBlock (unit 0 for an index out of range).
OpFireFilterRec& OpFireFilterOf(int16_t unit);
// True when the filter has an overwatch hex (both coordinates 1 or more).
bool HasOverwatchHex(const OpFireFilterRec& filter);
// Inactive, limits and ranges 0, no overwatch hex (-1, -1), radius 0, flags 0; reserved bytes stay.
void ResetOpFireFilter(int16_t unit);
// Resets the filter of all 1000 unit slots.
void ResetAllOpFireFilters();
// Standard filter n (1..3; others do nothing) into rec: missing keys and values that are not whole
// numbers give the defaults, numbers keep their low 8 bits, a flag is set only by the value 1.
// The overwatch hex, radius and active flag are cleared.
void ReadOpFirePreset(int n, OpFireFilterRec* rec);
// Writes the keyed fields of rec as standard filter n (1..3); false when the file could not be
// written (the old file is kept) or n is out of range.
bool WriteOpFirePreset(int n, const OpFireFilterRec& rec);
