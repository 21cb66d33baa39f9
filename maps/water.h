// Water on a generated map: stream courses with forks, lakes, marsh and banks; the one river
// course of a river-crossing map; the widening of streams into a wide river; the drying-out of
// waterways; the beach strip; and the finishing passes that give water its final tiles, ice and
// shores. FinishWaterHexes (map_preparation.h) is also called by the battle code and the editor.
#pragma once

#include <cstdint>

#include "maps/map_preparation.h"

void LayStreams(int16_t level);
void LayRiverCourse();
// Half width 1..10; gWideRiver becomes 1, or 0 for half width 1.
void ConvertStreamsToRivers(int16_t halfWidth);
void DryOutWaterways();
void TidyWaterAndBuildings();
// Side -1 (from the battle set-up), 0 (sea on the left) or 1 (sea on the right).
void MakeBeachStrip(int16_t side);
void PaintStreamBanks(int16_t x, int16_t y, int16_t bank, int16_t marsh, int16_t rough);
// A stream tile's frame in the shore file (in deep winter the winter shore file).
uint16_t SeasonalWaterTile(uint16_t tile);
