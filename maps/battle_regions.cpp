// The region tables (see battle_regions.h). Each authored location is one row: its landscape kind,
// climate byte, date and nation; the kind supplies the generator levels and the smaller levels,
// and a few locations that must look exactly so carry their whole rows.
#include "maps/battle_regions.h"

#include <cstring>

namespace {

// The landscapes a location is drawn from.
enum RegionKind : uint8_t {
    // Its value is 0, the kind a LocationRec gets when its initialiser is left out. Such an entry
    // would become farmland with climate 0 and nation 0, which is GER and not ANY.
    FARMLAND,  // mixed fields, woods and villages
    STEPPE,    // open plains, few trees
    FOREST,    // woods and clearings
    // The one kind whose lakes column is above 0 (12). It also sets rTre, rMar and marsh to 10, so
    // a LAKES location differs from FOREST in its map row as well as in its generator row.
    LAKES,     // woods among lakes and marsh
    // Has the largest hill and maxH levels of the kinds, 40 and 10. HILLS, the next in both
    // columns, has 12 and 5.
    MOUNTAINS, // high hills and rough slopes
    HILLS,     // terraced Mediterranean hills
    // Its field level of 900 is far above the next highest, STEPPE's 200, while hill and maxH are
    // both 0. It is also the one kind that sets the mod column, to 1.
    BOCAGE,    // small fields behind hedgerows
    JUNGLE,    // thick trees, swamp and streams
    DESERT,    // sand and rock
    // Grass, rough and field are all 0 here, and the urb level of 14 is the highest among the
    // kinds. Locations 42 and 56 replace that level with 11 and 18 through kExactRows.
    CITY,      // streets and blocks of buildings
    // The one kind that puts 1 in the kind column of its MapRegionRec. That column is a separate
    // number from RegionKind and is 0 for the other landscapes, so the two must not be mixed up.
    RIVER,     // a river crossing
    ISLAND,    // volcanic or coral islands: bare ground, scrub, rough
    // Sizes kKinds, so it has to stay last. The enumerators index that table by position: a new
    // landscape needs a row at the matching place, and a row forgotten at the end would compile as
    // an empty one.
    KIND_COUNT
};

// What the locations of one landscape have in common. BuildTables copies both halves into the
// tables for a location, so changing a row here changes the locations of that kind, except those
// replaced by kExactRows.
struct KindRec {
    // Copied unchanged: a location has no generator levels of its own, and the way to give it some
    // is a row in kExactRows.
    RegionGenRow gen;
    // Numbers written in kKinds for the columns the location supplies are overwritten and have no
    // effect. The kind, road and mod columns do carry through, as do the smaller levels from rTre
    // to marsh.
    MapRegionRec map; // nations, date, climate and turn bonus come from the location
};

// clang-format off
constexpr KindRec kKinds[KIND_COUNT] = {
    //  urb hill tree strm maxH base grass rough field        kind road mod turn  rTre rMar rMud rRou mud orch  lakes marsh
    {{   4,   2,   3,   3,   3,   4,   50,   50,  100, {}}, {{}, 0, 0, 0, 0, 0, 0, 0,    0,   0,   0,   0,   0,  4, 0,   0,   0}}, // FARMLAND
    {{   3,   1,   1,   2,   2,   6,   80,   20,  200, {}}, {{}, 0, 0, 0, 0, 0, 0, 0,    0,   0,   0,   0,   0,  0, 0,   0,   0}}, // STEPPE
    {{   2,   3,  14,   4,   3,   4,   30,   30,   20, {}}, {{}, 0, 0, 0, 0, 0, 0, 0,   10,   0,   0,   0,   0,  0, 0,   0,   8}}, // FOREST
    {{   1,   2,  10,   6,   2,   4,   40,   30,   10, {}}, {{}, 0, 0, 0, 0, 0, 0, 0,   10,  10,   0,   0,   0,  0, 0,  12,  10}}, // LAKES
    {{   1,  40,   6,   3,  10,   6,   30,  120,   10, {}}, {{}, 0, 0, 0, 0, 0, 0, 0,    0,   0,   0,   0,   0,  0, 0,   0,   0}}, // MOUNTAINS
    {{   3,  12,   4,   2,   5,   5,   40,   80,   60, {}}, {{}, 0, 0, 0, 0, 0, 0, 0,    0,   0,   0,   0,   0, 12, 0,   0,   0}}, // HILLS
    {{   4,   0,   3,   4,   0,   1,   65,    0,  900, {}}, {{}, 0, 0, 0, 0, 0, 1, 0,   15,  20,  30,   0,   0, 10, 0,   0,   0}}, // BOCAGE
    {{   0,   6,  20,  20,   3,   1,   10,  100,    0, {}}, {{}, 0, 0, 0, 0, 0, 0, 0,    0,   0,   0,   0,   0,  0, 0,   0,   6}}, // JUNGLE
    {{   0,   3,   1,   0,   1,   6,  100,  100,    1, {}}, {{}, 0, 0, 0, 0, 0, 0, 0,    0,   0,   0,   0,   0,  0, 0,   0,   0}}, // DESERT
    {{  14,   1,   1,   1,   1,   2,    0,    0,    0, {}}, {{}, 0, 0, 0, 0, 0, 0, 0,    0,   0,   0,   0,   0,  0, 0,   0,   0}}, // CITY
    {{   2,   2,   1,   4,   2,   4,   10,  100,   10, {}}, {{}, 0, 0, 1, 0, 0, 0, 0,   10,   0,   0,   2,   0,  0, 0,   0,   0}}, // RIVER
    {{   0,   8,   1,   0,   4,   3,  100,  150,   40, {}}, {{}, 0, 0, 0, 0, 0, 0, 0,    0,   0,   0,   0,   0,  0, 0,   0,   0}}, // ISLAND
};

// Nations a dated location belongs to.
constexpr uint8_t ANY = REGION_ANY_NATION, GER = 0, JPN = 5, GB = 7, RUS = 11, ITA = 34, FIN = 65;

// What sets one location apart from others of its kind. The fields are independent of one another:
// location 22 has a nation but no date, location 42 has a date but is open to ANY, and location 37
// has a year with month 0.
struct LocationRec {
    // Used directly as the index into kKinds, so it must be below KIND_COUNT.
    RegionKind kind;
    // Given per location because the kind does not settle it: STEPPE has 70 at location 8 but 2 at
    // location 77.
    uint8_t climate;
    // 0 when no month is given, which is also allowed beside a nonzero year. The month plays no
    // part in the turn bonus.
    uint8_t month;
    // Two digits, or 0 for an undated location. Any nonzero year also earns the turn bonus in
    // BuildTables, so adding a date to a location changes its turnBonus too.
    uint8_t year;
    // Becomes the first of the row's two nations; the second is set to ANY. An open location must
    // say ANY explicitly, because 0 is a real nation here (GER).
    uint8_t nation;
};

// The position in this list is the region id; the trailing comments give the ids on each line.
// gRegionNames, the ids in kExactRows and the values in gNationFirstRegion count by the same ids,
// so inserting or removing an entry in the middle would shift them all out of step. For example,
// nation 0 has 8 in gNationFirstRegion, which makes its search begin at location 9, named
// "Germany".
constexpr LocationRec kLocations[BATTLE_REGION_AUTHORED] = {
    {FARMLAND, 50, 0, 0, ANY},  {STEPPE, 60, 0, 0, ANY},    {HILLS, 2, 0, 0, ANY},        // 0..2
    {DESERT, 0, 0, 0, ANY},     {JUNGLE, 1, 0, 0, ANY},     {JUNGLE, 1, 0, 0, ANY},       // 3..5
    {FARMLAND, 30, 0, 0, ANY},  {MOUNTAINS, 90, 0, 0, ANY}, {STEPPE, 70, 0, 0, ANY},      // 6..8
    {FARMLAND, 40, 0, 0, ANY},  {HILLS, 30, 0, 0, ANY},     {JUNGLE, 1, 0, 0, ANY},       // 9..11
    {DESERT, 0, 0, 0, ANY},     {FARMLAND, 30, 0, 0, ANY},  {FARMLAND, 25, 0, 0, ANY},    // 12..14
    {LAKES, 90, 0, 0, ANY},     {HILLS, 5, 0, 0, ANY},      {LAKES, 90, 0, 0, ANY},       // 15..17
    {MOUNTAINS, 40, 0, 0, ANY}, {STEPPE, 60, 0, 0, ANY},    {DESERT, 0, 0, 0, ANY},       // 18..20
    {FARMLAND, 50, 0, 0, ANY},  {LAKES, 95, 0, 0, FIN},     {FOREST, 95, 0, 0, FIN},      // 21..23
    {FOREST, 95, 0, 0, FIN},    {RIVER, 95, 0, 0, FIN},     {FOREST, 90, 0, 0, FIN},      // 24..26
    {FARMLAND, 30, 5, 40, GER}, {FARMLAND, 30, 5, 40, GER}, {FARMLAND, 30, 5, 40, GER},   // 27..29
    {FARMLAND, 30, 5, 40, GER}, {JUNGLE, 1, 0, 0, ANY},     {DESERT, 0, 0, 0, ANY},       // 30..32
    {DESERT, 0, 0, 0, ANY},     {DESERT, 0, 0, 0, ANY},     {FOREST, 70, 0, 0, ANY},      // 33..35
    {STEPPE, 70, 0, 0, ANY},    {FOREST, 80, 0, 41, RUS},   {FOREST, 40, 0, 45, GER},     // 36..38
    {STEPPE, 70, 0, 0, ANY},    {STEPPE, 70, 0, 0, ANY},    {MOUNTAINS, 50, 0, 42, RUS},  // 39..41
    {CITY, 80, 9, 42, ANY},     {FARMLAND, 80, 0, 42, RUS}, {MOUNTAINS, 50, 0, 0, ANY},   // 42..44
    {STEPPE, 70, 0, 0, ANY},    {STEPPE, 40, 7, 43, RUS},   {STEPPE, 60, 0, 0, ANY},      // 45..47
    {FOREST, 60, 0, 44, RUS},   {FARMLAND, 50, 0, 44, RUS}, {FARMLAND, 30, 0, 44, RUS},   // 48..50
    {HILLS, 50, 0, 45, GER},    {STEPPE, 50, 0, 45, RUS},   {FARMLAND, 60, 0, 45, RUS},   // 51..53
    {FARMLAND, 60, 0, 45, RUS}, {STEPPE, 50, 0, 0, ANY},    {CITY, 60, 4, 45, ANY},       // 54..56
    {FARMLAND, 40, 0, 0, ANY},  {DESERT, 0, 0, 0, ANY},     {MOUNTAINS, 20, 0, 0, ANY},   // 57..59
    {HILLS, 10, 0, 0, ANY},     {HILLS, 10, 0, 0, ANY},     {BOCAGE, 25, 6, 44, ANY},     // 60..62
    {FARMLAND, 25, 0, 0, ANY},  {FARMLAND, 25, 0, 0, ANY},  {JUNGLE, 1, 0, 0, ANY},       // 63..65
    {FOREST, 60, 12, 44, GER},  {HILLS, 20, 0, 0, ANY},     {FARMLAND, 40, 0, 0, ANY},    // 66..68
    {DESERT, 0, 0, 0, ANY},     {DESERT, 0, 0, 0, ANY},     {DESERT, 0, 0, 0, ANY},       // 69..71
    {DESERT, 0, 0, 0, ANY},     {JUNGLE, 1, 0, 0, ANY},     {FARMLAND, 2, 0, 0, ANY},     // 72..74
    {DESERT, 0, 0, 0, ANY},     {JUNGLE, 1, 0, 0, ANY},     {STEPPE, 2, 0, 0, ANY},       // 75..77
    {STEPPE, 2, 0, 0, ANY},     {JUNGLE, 1, 0, 0, ANY},     {JUNGLE, 1, 0, 0, ANY},       // 78..80
    {JUNGLE, 1, 0, 0, ANY},     {JUNGLE, 1, 0, 0, ANY},     {JUNGLE, 1, 0, 0, ANY},       // 81..83
    {FOREST, 80, 0, 0, ANY},    {JUNGLE, 1, 0, 0, ANY},     {JUNGLE, 1, 0, 0, ANY},       // 84..86
    {JUNGLE, 1, 0, 0, ANY},     {JUNGLE, 1, 0, 42, JPN},    {JUNGLE, 1, 0, 43, JPN},      // 87..89
    {LAKES, 90, 0, 43, JPN},    {JUNGLE, 1, 0, 43, JPN},    {ISLAND, 1, 11, 43, JPN},     // 90..92
    {JUNGLE, 1, 0, 42, JPN},    {JUNGLE, 1, 0, 43, JPN},    {ISLAND, 1, 0, 44, JPN},      // 93..95
    {JUNGLE, 1, 0, 44, JPN},    {JUNGLE, 1, 0, 44, JPN},    {ISLAND, 1, 0, 44, JPN},      // 96..98
    {ISLAND, 1, 0, 44, JPN},    {ISLAND, 1, 2, 45, JPN},    {HILLS, 1, 0, 45, JPN},       // 99..101
    {JUNGLE, 1, 0, 0, ANY},     {FARMLAND, 40, 0, 0, ANY},  {HILLS, 2, 5, 41, GER},       // 102..104
    {CITY, 2, 12, 41, JPN},     {FARMLAND, 30, 0, 0, ANY},  {HILLS, 5, 0, 0, ANY},        // 105..107
    {STEPPE, 60, 0, 0, ANY},    {FOREST, 70, 0, 0, ANY},    {STEPPE, 60, 6, 41, RUS},     // 108..110
    {STEPPE, 40, 0, 41, RUS},   {FARMLAND, 40, 0, 44, RUS}, {FOREST, 60, 0, 0, ANY},      // 111..113
    {FARMLAND, 60, 0, 44, RUS}, {JUNGLE, 1, 0, 42, JPN},    {JUNGLE, 1, 0, 0, ANY},       // 114..116
    {JUNGLE, 1, 0, 0, ANY},     {CITY, 10, 12, 43, GER},    {BOCAGE, 20, 7, 44, GER},     // 117..119
    {FOREST, 90, 0, 0, FIN},    {FOREST, 90, 0, 0, FIN},    {FOREST, 90, 0, 0, FIN},      // 120..122
    {LAKES, 40, 6, 44, FIN},    {RIVER, 40, 7, 44, FIN},    {FOREST, 90, 0, 0, FIN},      // 123..125
    {STEPPE, 40, 0, 0, ANY},    {FOREST, 40, 0, 0, ANY},    {MOUNTAINS, 40, 0, 0, ANY},   // 126..128
    {JUNGLE, 1, 0, 0, ANY},     {DESERT, 0, 0, 0, ANY},     {CITY, 40, 0, 0, ANY},        // 129..131
    {CITY, 40, 0, 0, ANY},      {CITY, 40, 0, 0, ANY},      {CITY, 1, 0, 0, ANY},         // 132..134
    {CITY, 0, 0, 0, ANY},       {RIVER, 40, 0, 0, ANY},     {RIVER, 40, 0, 0, ANY},       // 135..137
    {RIVER, 40, 0, 0, ANY},     {RIVER, 1, 0, 0, ANY},      {RIVER, 0, 0, 0, ANY},        // 138..140
    {FOREST, 95, 0, 44, FIN},   {DESERT, 0, 0, 41, GB},     {DESERT, 0, 0, 0, ANY},       // 141..143
    {MOUNTAINS, 50, 0, 0, ANY}, {MOUNTAINS, 0, 0, 0, ANY},  {DESERT, 0, 0, 40, GB},       // 144..146
    {MOUNTAINS, 30, 0, 40, ITA}, {DESERT, 0, 0, 40, GB},    {MOUNTAINS, 30, 0, 40, ITA},  // 147..149
    {DESERT, 0, 0, 40, GB},     {DESERT, 0, 0, 41, GB},     {HILLS, 20, 0, 41, ITA},      // 150..152
    {DESERT, 0, 0, 40, GB},     {DESERT, 0, 0, 41, GB},     {DESERT, 0, 0, 0, ANY},       // 153..155
    {MOUNTAINS, 40, 0, 0, ANY}, {DESERT, 0, 0, 41, GB},     {MOUNTAINS, 30, 0, 41, ITA},  // 156..158
    {MOUNTAINS, 0, 0, 41, GB},  {DESERT, 0, 0, 41, GB},     {MOUNTAINS, 0, 0, 41, GB},    // 159..161
    {DESERT, 0, 0, 41, GB},     {STEPPE, 2, 0, 41, GB},     {STEPPE, 50, 6, 41, RUS},     // 162..164
    {FOREST, 50, 0, 41, RUS},   {FARMLAND, 50, 0, 41, RUS}, {RIVER, 50, 0, 41, RUS},      // 165..167
    {JUNGLE, 1, 0, 0, ANY},     {STEPPE, 60, 0, 42, RUS},   {FOREST, 80, 0, 41, RUS},     // 168..170
    {DESERT, 0, 0, 41, GB},     {DESERT, 0, 0, 41, GB},     {DESERT, 0, 0, 41, GB},       // 171..173
    {DESERT, 0, 0, 42, GB},     {DESERT, 0, 0, 42, GB},     {FOREST, 80, 0, 42, RUS},     // 174..176
    {MOUNTAINS, 40, 0, 0, ANY}, {DESERT, 0, 0, 42, GB},     {DESERT, 0, 0, 42, GB},       // 177..179
    {DESERT, 0, 0, 42, GB},     {DESERT, 0, 0, 42, GB},     {STEPPE, 60, 0, 42, RUS},     // 180..182
    {STEPPE, 60, 0, 42, RUS},   {DESERT, 0, 0, 42, GB},     {STEPPE, 70, 11, 42, RUS},    // 183..185
    {STEPPE, 70, 0, 42, RUS},   {STEPPE, 80, 12, 42, RUS},  {DESERT, 0, 0, 42, GB},       // 186..188
    {DESERT, 0, 0, 42, GB},     {HILLS, 2, 0, 43, GER},     {DESERT, 0, 0, 43, GER},      // 189..191
    {HILLS, 5, 0, 43, GER},     {STEPPE, 50, 0, 43, RUS},   {DESERT, 0, 0, 43, GER},      // 192..194
    {DESERT, 0, 0, 43, GER},    {HILLS, 2, 0, 43, GER},     {DESERT, 0, 0, 0, ANY},       // 195..197
    {DESERT, 0, 0, 0, ANY},     {STEPPE, 60, 0, 43, RUS},   {JUNGLE, 1, 0, 0, ANY},       // 198..200
    {MOUNTAINS, 50, 0, 0, ANY}, {HILLS, 2, 7, 43, GER},     {HILLS, 2, 8, 43, GER},       // 201..203
    {HILLS, 2, 8, 43, GER},     {STEPPE, 70, 0, 43, RUS},   {STEPPE, 60, 0, 43, RUS},     // 204..206
    {FARMLAND, 2, 9, 43, GER},  {HILLS, 5, 0, 43, GER},     {FARMLAND, 2, 9, 43, GER},    // 207..209
    {HILLS, 10, 10, 43, GER},   {STEPPE, 60, 0, 43, RUS},   {HILLS, 20, 0, 43, GER},      // 210..212
    {HILLS, 20, 0, 43, GER},    {STEPPE, 60, 0, 43, RUS},   {MOUNTAINS, 30, 0, 43, GER},  // 213..215
    {MOUNTAINS, 30, 0, 43, GER}, {HILLS, 20, 0, 43, GER},   {MOUNTAINS, 30, 0, 43, GER},  // 216..218
    {MOUNTAINS, 30, 0, 43, GER}, {STEPPE, 70, 0, 43, RUS},  {FARMLAND, 10, 0, 44, GER},   // 219..221
    {STEPPE, 70, 0, 44, RUS},   {RIVER, 50, 0, 44, RUS},    {RIVER, 10, 0, 44, GER},      // 222..224
    {HILLS, 10, 0, 44, GER},    {FARMLAND, 40, 0, 45, GER}, {FOREST, 40, 0, 45, GER},     // 225..227
    {FARMLAND, 40, 0, 44, GER}, {RIVER, 40, 0, 45, GER},    {FOREST, 40, 0, 45, GER},     // 228..230
    {MOUNTAINS, 50, 0, 0, ANY}, {STEPPE, 40, 8, 45, JPN},   {BOCAGE, 20, 0, 44, GER},     // 231..233
    {BOCAGE, 20, 8, 44, GER},   {BOCAGE, 20, 8, 44, GER},   {BOCAGE, 20, 8, 44, GER},     // 234..236
    {BOCAGE, 20, 8, 44, GER},   {JUNGLE, 1, 0, 0, ANY},     {CITY, 20, 0, 44, GER},       // 237..239
    {STEPPE, 30, 0, 0, ANY},    {MOUNTAINS, 30, 0, 0, ANY}, {STEPPE, 30, 0, 0, ANY},      // 240..242
    {LAKES, 90, 0, 0, ANY},     {LAKES, 90, 0, 0, ANY},     {FOREST, 95, 0, 0, ANY},      // 243..245
    {FOREST, 90, 0, 0, ANY},    {CITY, 20, 0, 44, GER},     {STEPPE, 60, 0, 0, ANY},      // 246..248
    {FOREST, 60, 0, 0, ANY},    {RIVER, 0, 0, 0, ANY},                                    // 249..250
};

// Locations whose rows are given whole, as they must look.
struct ExactRowRec {
    // The region id to replace. It indexes the built tables directly, so the rows need no
    // particular order, but they should not share an id: the later one would win.
    int16_t id;
    // Replaces the kind's generator row completely; nothing is merged, so a column left at 0 here
    // means 0 and not "as the kind has it".
    RegionGenRow gen;
    // Replaces the finished map row, including the nations, date, climate and turn bonus that came
    // from kLocations. Those values have to be repeated here if they are to be kept.
    MapRegionRec map;
};

// For the ids listed here the kLocations entry no longer decides anything: changing the climate of
// location 62 there has no effect, since this row sets 25 itself. The turn bonus is also taken as
// written, so location 62 gets 8 and locations 42 and 56 get 0, where their years would have given
// 2. Rows 3 and 136 now equal what their kinds produce, and they hold those two locations steady
// if DESERT or RIVER is retuned.
constexpr ExactRowRec kExactRows[] = {
    //    urb hill tree strm maxH base grass rough field           nations  mon yr kind clim road mod turn rTre rMar rMud rRou mud orch spare lakes marsh
    {  0, { 4,   2,   3,   3,   3,   4,   50,   50,  100, {}}, {{ANY, ANY}, 0,  0,  0,  50,  2,   6,  0,   0,   0,   0,   0,  0,   0,  0,   0,   0}},
    {  3, { 0,   3,   1,   0,   1,   6,  100,  100,    1, {}}, {{ANY, ANY}, 0,  0,  0,   0,  0,   0,  0,   0,   0,   0,   0,  0,   0,  0,   0,   0}},
    {  4, { 0,   6,  20,  20,   3,   1,   10,  100,    0, {}}, {{ANY, ANY}, 0,  0,  0,   1,  3,   0,  5,   0,   0,   0,   0,  0,   0,  0,   0,   0}},
    { 42, {11,   0,   0,   0,   0,   1,    0,    0,    1, {}}, {{ANY, ANY}, 9, 42,  0,  80,  0,   7,  0,   0,   0,   0,   0,  0,   0,  0,   0,   0}},
    { 56, {18,   1,   1,   0,   1,   2,    0,    0,    0, {}}, {{ANY, ANY}, 4, 45,  0,  60,  0,   0,  0,   0,   0,   0,   0,  0,   0,  0,   0,   0}},
    { 62, { 4,   0,   3,   4,   0,   1,   65,    0,  900, {}}, {{ANY, ANY}, 6, 44,  0,  25,  1,   1,  8,  15,  20,  30,   0,  0,  10,  0,   0,   0}},
    {136, { 2,   2,   1,   4,   2,   4,   10,  100,   10, {}}, {{ANY, ANY}, 0,  0,  1,  40,  0,   0,  0,  10,   0,   0,   2,  0,   0,  0,   0,   0}},
    {240, { 0,   2,   0,  30,   2,   3,  190,   75,  200, {}}, {{ANY, ANY}, 0,  0,  0,  30,  0,   0, 10,   0,   8,  15,   2,  9,   0,  0,   1,  60}},
};
// clang-format on

struct BuiltTables {
    // Both arrays have the element type and length of gRegionGen and gMapRegions, which
    // ResetBattleRegions relies on when it copies them as raw bytes.
    RegionGenRow gen[BATTLE_REGION_COUNT];
    // Indexed by the same region id as gen, so the two rows of a location are always found under
    // one number.
    MapRegionRec map[BATTLE_REGION_COUNT];
};

// Works in two passes: first each location is made from its kind, then the exact rows are laid
// over the result. Location 27 (FARMLAND, 30, 5, 40, GER) takes the FARMLAND levels with orch 4,
// then gets nations GER and ANY, month 5, year 40, climate 30 and turn bonus 2. Because it runs at
// compile time, an index outside one of the tables stops the build instead of reading stray
// memory.
constexpr BuiltTables BuildTables() {
    // The braces matter: the loop below fills rows up to BATTLE_REGION_AUTHORED only, and any rows
    // between that and BATTLE_REGION_COUNT keep this empty value.
    BuiltTables t{};
    for (int id = 0; id < BATTLE_REGION_AUTHORED; ++id) {
        const LocationRec& loc = kLocations[id];
        const KindRec& kind = kKinds[loc.kind];
        t.gen[id] = kind.gen;
        // A copy, because the kind's row is constant and shared by many locations, while the
        // fields set below belong to this one.
        MapRegionRec m = kind.map;
        m.nation[0] = loc.nation;
        // LocationRec has room for one nation, so a location that needs two particular nations can
        // only get them through kExactRows.
        m.nation[1] = ANY;
        m.month = loc.month;
        m.year = loc.year;
        m.climate = loc.climate;
        // Dated battles last a little longer than the open locations.
        m.turnBonus = static_cast<uint8_t>(loc.year != 0 ? 2 : 0);
        t.map[id] = m;
    }
    // Must follow the loop above, which would otherwise overwrite these rows with the ones derived
    // from their kinds.
    for (const ExactRowRec& row : kExactRows) {
        t.gen[row.id] = row.gen;
        // Both halves are replaced together, so an exact location never mixes its own generator
        // levels with the map row of its kind.
        t.map[row.id] = row.map;
    }
    return t;
}

// A compile-time constant, so it is complete before any code runs and ResetBattleRegions can copy
// from it at any moment. It is never written, which keeps the built-in values at hand after the
// working tables have been changed.
constexpr BuiltTables kBuilt = BuildTables();

} // namespace

// The working copy, writable and empty until ResetBattleRegions fills it. It shares its index with
// gMapRegions, so a change to one location may need to touch both tables.
RegionGenRow gRegionGen[BATTLE_REGION_COUNT] = {};
// The working copy of the map rows. FindBattleRegion and RegionMapRow hand out addresses inside
// this array, not copies of its rows.
MapRegionRec gMapRegions[BATTLE_REGION_COUNT] = {};

// The location search starts after these rows: a nation's own theatre first.
// clang-format off
const int16_t gNationFirstRegion[REGION_NATION_COUNT] = {
    // 0 Germany .. 9
     8,  11,  20,  11,   11,   3,  26,   1,  11,  11,
    // 10 .. 19: Iran, Russia, U.S.Army, U.S.M.C., China, Australia, Gulf States, Iraq, India, N.Korea
    11,   7,  61,  87,   12,   78,  11,  11,   12,   5,
    // 20 .. 29
     5,   5,  58,   5,    5,   11,  58,  13,   13,   6,
    // 30 .. 39: Canada, Greece, Turkey, Spain, Italy, Denmark, DDR, Czechoslovakia, Hungary, Romania
    61, 103,  66,  15,    1,   13,   8,  50,   51,  49,
    // 40 .. 49
    11,  17,  0,   0,    0,    8,  239,  0,  230,   1,
    // 50 .. 59
    64,  64,  11,  50,   76,  200,   5,  17,  77,  11,
    // 60 .. 69: .. Ethiopia 63, Saudi Arabia 64, Finland 65, Sweden 66, Sudan 67, Lebanon 68, Kenya 69
    11,  5,   77,  144,  68,   14,  242,  152, 11,   77,
    // 70 .. 79
    155,  72,  5,   5,   11,   76,   5,  57,   74,   58,
    // 80 .. 89
     8,   0,  77,  86,   64,   64,   64,  77,   17,   11,
    // 90 .. 99
    77,  77,  64,  64,    0,    0,    0,   0,    0,    0,
};
// clang-format on

const char* const gRegionNames[BATTLE_REGION_COUNT] = {
    "Northern Europe",
    "Eastern Europe",
    "Mediterranean",
    "North Africa",
    "Central Pacific",
    "South Pacific",
    "Far East Asia",
    "Norway",
    "Soviet Union",
    "Germany",
    "Japan",
    "Phillipines",
    "Middle East",
    "China",
    "Low Countries",
    "Finland",
    "Spain",
    "Sweden",
    "The Balkans",
    "Ukraine",
    "Mongolia",
    "Poland",
    "Karelian Isthmus",
    "Kuhmo",
    "Summa",
    "Vuosalmi",
    "Finland",
    "Laon",
    "Amiens",
    "Arras",
    "Dunkirk",
    "Central Africa",
    "North Africa",
    "North Africa",
    "North Africa",
    "Belorussia",
    "Russia",
    "Moscow Region",
    "Lueneburger Heide",
    "Russia",
    "Russia",
    "Caucasus",
    "Stalingrad",
    "Velikye Luki",
    "Caucasus",
    "Russia",
    "Kursk",
    "Ukraine",
    "Belorussia",
    "Poland",
    "Rumania",
    "Czechoslovakia",
    "Hungary",
    "East Prussia",
    "Pomerania",
    "Hungary",
    "Berlin",
    "Germany",
    "Israel",
    "Afghanistan",
    "Italy",
    "Italy",
    "Normandy",
    "France",
    "Netherlands",
    "South America",
    "Ardennes",
    "Turkey",
    "Germany",
    "Saudi Arabia",
    "Jordan",
    "Gulf States",
    "Golan",
    "Borneo",
    "Afghanistan (Green Zone)",
    "Yemen",
    "Burma",
    "Southern Africa",
    "Africa",
    "New Guinea",
    "Indonesia",
    "Burma",
    "Burma",
    "Burma",
    "Canada",
    "New Guinea",
    "Philippines",
    "Cenepa",
    "Guadalcanal",
    "Solomons",
    "Aleutians",
    "Solomons",
    "Tarawa",
    "Timor",
    "New Britain",
    "Marshalls",
    "Saipan",
    "Guam",
    "Peleliu",
    "Marshalls",
    "Iwo Jima",
    "Okinawa",
    "South Pacific",
    "Europe",
    "Crete",
    "Hong Kong",
    "China",
    "Greece",
    "Kharkov",
    "Estonia",
    "Dubno",
    "Odessa",
    "Jassy",
    "Belorussia",
    "Vilna",
    "Bataan Peninsula",
    "Indo-China",
    "Mindanao",
    "Ortona",
    "St.Lo",
    "Ladoga Karelia",
    "Rukajarvi",
    "Karhumaki",
    "Tali",
    "Vuosalmi",
    "Tankavaara",
    "Plains",
    "Forest",
    "Mountains",
    "Jungle",
    "Desert",
    "Plains City",
    "Forest City",
    "Mountain City",
    "Jungle City",
    "Desert City",
    "Plains River",
    "Forest River",
    "Mountain River",
    "Jungle River",
    "Desert River",
    "Rovaniemi",
    "Tobruk",
    "Western Desert",
    "French Alps",
    "Ethiopia",
    "Sidi Barrani,Egypt",
    "Pindos Gorges, Greece",
    "Gallabat, East Africa",
    "Argyrocastro, Greece",
    "Buq Buq, North Africa",
    "Bardia, North Africa",
    "Valona, Greece",
    "Sudan, East Africa",
    "Mechili, North Africa",
    "Algeria",
    "Chechen Republic",
    "El Agheila, North Africa",
    "Klisura, Greece",
    "Keren, Eritrea",
    "Mersa Brega, North Africa",
    "Amba Alagi, Ethiopia",
    "Halfaya Pass, North Africa",
    "Jimma, East Africa",
    "Bialystock,Russia",
    "Korosten,Russia",
    "Chernovtsy,Russia",
    "Dnepropetrovsk,Russia",
    "Mekong Delta Area",
    "Kramatorsk,Russia",
    "Tikhuin,Russia",
    "Kulkaber, East Africa",
    "Sidi Rezegh, North Africa",
    "Bir el Gubi, North Africa",
    "Galala, North Africa",
    "Msus, North Africa",
    "Staraya Russa, Russia",
    "Kashmir",
    "Bir el Harmat, North Africa",
    "Knightsbridge",
    "Ruweisat Ridge, North Africa",
    "Alam Nayil, North Africa",
    "Novocherkask, Russia",
    "Kalach, Russia",
    "Alam Halfa Ridge, North Africa",
    "Kletskaya, Russia",
    "Kontemirovka, Russia",
    "Koteinikovo, Russia",
    "El Alamein, Egypt",
    "Agedabia",
    "Bou Arada, Tunisia",
    "Sidi Bou Zid, Tunisia",
    "Thala, Tunisia",
    "Krasnodar, Russia",
    "Medenine, Tunisia",
    "El Guettar,Tunisia",
    "Djebel Bou Aoukaz, Tunisia",
    "Somalia",
    "Eritrea",
    "Lisichansk, Ukraine",
    "Paddies",
    "Switzerland",
    "Regalbuto, Italy",
    "Troina, Italy",
    "Adrana, Italy",
    "Voroshilovgrad, Russia",
    "Sinelnikovo, Ukraine",
    "Battipaglia, Italy",
    "Potenza,Italy",
    "Persano, Italy",
    "Termoli, Italy",
    "Pyatikhatki, Ukraine",
    "Vinchiaturo, Italy",
    "Sant' Angelo, Italy",
    "Krivoy Rog, Ukraine",
    "Torrebruna, Italy",
    "Mignano, Italy",
    "Castiglione, Italy",
    "Monte Camino, Italy",
    "San Pietro",
    "Znamenka, Ukraine",
    "Anzio, Italy",
    "Korsun, Ukraine",
    "Molgilev-Podolsky, Ukraine",
    "Liri Valley, Italy",
    "Alban Hills, Italy",
    "Roermond, Netherlands",
    "The Reichswald, Germany",
    "Julich, Germany",
    "Xanten, Germany",
    "Kaiserslautern, Germany",
    "Austria",
    "Manchuria",
    "Normandy, Caen sector",
    "Trun, Normandy",
    "Coudehard, Normandy",
    "Pierrefitt, Normandy",
    "Chambois, Normandy",
    "Java",
    "Cassino",
    "Falklands",
    "Falklands (Hills)",
    "Falklands - Lafonia",
    "Inland Sweden",
    "Sweden - Torsby",
    "Sweden - Kalix linjen",
    "Taiga",
    "Caen",
    "Kalach",
    "Ardennes",
    "Shatt al-Arab",
};

// Puts every row of both tables back to its built-in value and discards all changes made since.
// The arrays are overwritten in place, so pointers and references obtained earlier stay valid and
// show the restored values. gRegionNames and gNationFirstRegion are constant and need no reset.
void ResetBattleRegions() {
    // Source and destination have the same element type and count, so the size of the destination
    // is also that of the source. A raw copy like this requires the row types to stay trivially
    // copyable: no strings, vectors or other owning members.
    std::memcpy(gRegionGen, kBuilt.gen, sizeof gRegionGen);
    std::memcpy(gMapRegions, kBuilt.map, sizeof gMapRegions);
}

namespace {
// The tables hold the built-in rows from the start, before any start-up code runs.
[[maybe_unused]] const bool kRegionsLoaded = (ResetBattleRegions(), true);
} // namespace

// The lookup for callers that need to know whether an id exists: a bad id gives nullptr and not a
// substitute row, so the result must be tested. The pointer leads into the live table and is not
// to be freed.
const MapRegionRec* FindBattleRegion(int regionId) {
    // The limit is the full table size, while RegionMapRow stops at BATTLE_REGION_AUTHORED. For an
    // id between the two this returns the row itself, where RegionMapRow would return row 0.
    if (regionId < 0 || regionId >= BATTLE_REGION_COUNT) return nullptr;
    return &gMapRegions[regionId];
}

// Always yields a usable row, so callers need no test; the price is that a wrong id passes
// unnoticed as location 0, "Northern Europe".
const RegionGenRow& RegionGeneratorRow(int regionId) {
    // The bound is BATTLE_REGION_AUTHORED because BuildTables derives no levels from kLocations
    // beyond it. An id of -1 therefore gets row 0, just as an id past the last authored location
    // does.
    if (regionId < 0 || regionId >= BATTLE_REGION_AUTHORED) return gRegionGen[0];
    return gRegionGen[regionId];
}

// The map-row partner of RegionGeneratorRow. Asked with the same id, the two return rows of the
// same location, also when the id is bad and both fall back to row 0.
const MapRegionRec& RegionMapRow(int regionId) {
    // Keep this test identical to the one in RegionGeneratorRow; if they differed, some ids would
    // pair the generator levels of one location with the map row of another.
    if (regionId < 0 || regionId >= BATTLE_REGION_AUTHORED) return gMapRegions[0];
    return gMapRegions[regionId];
}
