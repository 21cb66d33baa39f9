// "game data/cycle.dat": the nine colour-cycling ranges of the palette (water, sparkle and
// fire), one "first last count phase" line each, in the order the game's cycle table keeps.
#include <cstdio>
#include <string>

#include "tools/datakit/products.h"

struct CycleRangeRec {
    int first;
    int last;
};

// The ramps of the kit's palette; count is always the length of the range, phase 0.
static constexpr CycleRangeRec kCycleRanges[9] = {
    {240, 243}, // fire
    {244, 249}, // flames
    {250, 255}, // embers
    {112, 116}, // shallow water
    {224, 228}, // its marked twin
    {117, 119}, // sparkle
    {229, 231}, // its marked twin
    {120, 127}, // deep water
    {232, 239}, // its marked twin
};

void WriteCycleTable(const KitOutput& out) {
    std::string text;
    for (const CycleRangeRec& range : kCycleRanges) {
        char line[64];
        std::snprintf(line, sizeof line, "%d %d %d %d\n", range.first, range.last,
                      range.last - range.first + 1, 0);
        text += line;
    }
    WriteKitText(out, "game data/cycle.dat", text);
}
