// Nation flags by battle date: the picture numbers of a nation's flag in the flag sheet of the
// nation-choice screens, as the small flag over a unit on the map, and in the emblem sheet of the
// phase screens (a victory-hex flag on the map is that emblem + 9500). The data kit draws the
// pictures in the numbering this table gives.
#pragma once

#include <cstdint>

constexpr int FLAG_KIND_CHOICE = 1;      // flag sheet of the nation choice and player screens
constexpr int FLAG_KIND_MAP = 2;         // small flag over a unit on the map (objects 4221..5220)
constexpr int FLAG_KIND_EMBLEM = 3;      // emblem sheet "Icon0095.shp" of the phase screens
constexpr int FLAG_NATION_NEUTRAL = 100; // side 1's flag when both sides have one nation
constexpr int FLAG_VICTORY_HEX_BASE = 9500;
// A victory hex nobody holds: the neutral flag, drawn with hull facing 1 (frame 26 of the sheet).
constexpr int FLAG_VICTORY_HEX_NEUTRAL = 9524;
constexpr uint16_t FLAG_NONE = 65535;

// The picture of the nation's flag at the battle date (gScenario month and year); FLAG_NONE for
// any other kind. Numbers outside the game's nations show the generic flag.
uint16_t GetNationFlagIcon(int nation, int kind);

// The nation whose flag stands for the side: its nation, or FLAG_NATION_NEUTRAL for side 1 when
// both sides have the same nation.
int FlagNationOfSide(int side);

// The same for an explicit date (year counted from 1900), for the data kit and the lists.
uint16_t NationFlagIconAt(int nation, int kind, int month, int year);
// The highest flag-sheet picture any nation shows at any date (its button's first frame).
uint16_t LastChoiceFlagPicture();
