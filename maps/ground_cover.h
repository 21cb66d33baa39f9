// The generator's ground cover: six random-walk passes after the hills (grassland, pasture,
// lakes, marshes, rough ground, mud) and three patch passes after the towns (fields with tree
// lines, woods, orchards). Negative levels lay nothing.
#pragma once

#include <cstdint>

void ScatterGrassland(int16_t grassLevel);
void ScatterPasture(int16_t grassLevel);
void ScatterLakes(int16_t lakeLevel);
void ScatterMarshes(int16_t marshLevel);
void ScatterRoughGround(int16_t hillDensity);
void ScatterMud(int16_t mudLevel);
void ScatterFields(int16_t grassLevel);
void ScatterWoods(int16_t treeLevel);
void ScatterOrchards(int16_t orchardLevel);

void PaintPastureHex(int16_t x, int16_t y);
bool IsSquareClearForFields(int16_t x, int16_t y, int16_t r);
void AddFieldEdgeTrees(int16_t x, int16_t y, int16_t r);
void LayTreeLine(int16_t x, int16_t y, int16_t direction);
void PaintWoodPatch(int16_t x, int16_t y);
// The tree overlay ground of the season, month and options, by who plants: woods, tree lines
// along fields and roads, or trees by the water (each settles the remaining cases its own way).
enum TreeGroundRule { TREES_WOODS, TREES_LINE, TREES_RIVERSIDE };
int16_t TreeGroundType(TreeGroundRule rule);
