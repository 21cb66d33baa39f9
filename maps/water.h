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
// The number of turn choices after a stream course's step: 3, or 2 (no turning back toward the
// start direction) where the course must keep turning: along a guide sector or a row that is a
// multiple of 6 in direction 0 or 3, or on a river course from the guide side's edge (edge 10 and
// up, which makes no draw). Heading its start direction a course runs straight on at even odds
// (0 choices, the balance reset).
int StreamTurnChoices(int16_t x, int16_t y, int16_t d, int16_t d0, int edge, int* balance);
void PaintStreamBanks(int16_t x, int16_t y, int16_t bank, int16_t marsh, int16_t rough);
// A stream tile's frame in the shore file (in deep winter the winter shore file).
uint16_t SeasonalWaterTile(uint16_t tile);
