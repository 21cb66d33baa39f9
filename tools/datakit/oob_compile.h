// The order-of-battle compiler: turns the catalogue (oob_catalogue) into the 175,080-byte file
// "game data/oobs/obat%03d.obf" of each nation, with the game's own layout constants
// (gamedata/oob_layout.h). The real-world figures become game values by the rules of
// data/oob/README.md, written out in the functions below.
#pragma once

#include <cstdint>
#include <vector>

#include "gamedata/oob_layout.h"
#include "tools/datakit/oob_catalogue.h"

// The fixed unit types of every file (the crew's type, OOB_TYPE_CREW, is the game's own).
constexpr int OOB_TYPE_ASSAULT_BOAT = 246;
constexpr int OOB_TYPE_BARGE = 247;
constexpr int OOB_TYPE_LIST_LAST = 245; // the nation's own list fills types 1..245
constexpr int OOB_TEMPLATE_FORCE_HQ = 1;

// The first and last nation that gets a file.
constexpr int OOB_FIRST_NATION = 0;
constexpr int OOB_LAST_NATION = 92;

// Game scales of a weapon's figures.
int KitWarheadOf(const KitWeaponRec& w);
int KitHeKillOf(const KitWeaponRec& w);
int KitRangeHexes(int metres);

// The nation's file image; false (with a report) when its list does not fit the file.
bool BuildOobImage(const KitCatalogueRec& c, int nation, std::vector<uint8_t>* image);

// The nation's file image compiled from the kit's source folder, made once per run and shared by
// the products made from it; null when the catalogue cannot be read or the list does not fit.
const std::vector<uint8_t>* KitOobImage(const KitOutput& out, int nation);

// The file name of a nation's order-of-battle file, relative to the game folder.
std::string OobFileName(int nation);
