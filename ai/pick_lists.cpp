// Reading the computer's pick lists (see pick_lists.h).
#include "ai/pick_lists.h"

#include <cstdio>
#include <cstring>

#include "gamedata/data_paths.h"
#include "shell/battle_date.h"

namespace {

constexpr int32_t kDefaults[PICK_LIST_SLOTS] = {
    1,    6,  7,   1600, 20,  0,   0,    0,  39, 4,  0,   0, 0,  0,  0,  0,  37, 63,  41,  65, 0,
    4,    43, 0,   2500, 10,  2,   30,   33, 18, 0,  19,  0, 20, 29, 0,  20, 49, 55,  600, 50, 56,
    1000, 51, 57,  1500, 47,  53,  1500, 0,  0,  0,  0,   0, 0,  0,  0,  0,  0,  0,   0,   0,  0,
    0,    9,  300, 0,    0,   0,   0,    0,  0,  2,  850, 0, 0,  0,  0,  0,  0,  0,   15,  0,  0,
    0,    0,  0,   0,    150, 150, 31,   0,  0,  0,  81,  0, 0,  0,  34, 0,  17, 500, 0,   0,  0,
    0,    0,  0,   0,    80,  0,   46,   45, 0,  30, 35,  0, 8,  16, 0,  0,  0,  30,  60,  0,  0,
    3,    21, 0,   300,  0,   0,   0,    0,  0,  0,  0,   0, 0,  2,  32, 0,  42, 0,   0,   0};

struct SlotValueRec {
    int16_t slot;
    int32_t value;
};

// Nation 40 against itself, side 1, February to October 2011.
constexpr SlotValueRec kBuiltIn2011[] = {
    {0, 6},     {1, 503},   {2, 31},    {3, 1000},  {4, 20},    {8, 501},   {9, 519},   {10, 520},
    {11, 750},  {12, 70},   {16, 519},  {17, 125},  {18, 500},  {19, 23},   {21, 2},    {27, 216},
    {28, 241},  {29, 241},  {34, 504},  {35, 500},  {59, 183},  {60, 200},  {64, 26},   {65, 1000},
    {81, 183},  {88, 150},  {89, 150},  {90, 226},  {91, 225},  {92, 231},  {93, 266},  {94, 81},
    {95, 171},  {98, 236},  {99, 234},  {100, 262}, {101, 500}, {115, 175}, {116, 206}, {117, 513},
    {118, 511}, {119, 509}, {120, 509}, {121, 60},  {122, 70},  {123, 60},  {124, 60},  {125, 60},
    {126, 6},   {127, 505}, {128, 517}, {129, 300}, {133, 505}, {134, 516}, {139, 5},   {140, 103},
    {142, 206}};

// Nation 40, November 2011 to March 2013: slots 9 to 15.
constexpr int32_t kHeavy2012[7] = {520, 36, 1250, 50, 40, 1750, 40};

} // namespace

int ReadPickListTable(int own, int opponent) {
    if (own < 1 || own > 99 || opponent < 1 || opponent > 99) return 0;
    FILE* f = OpenDataFile("game data/picklists/PK2%3.3d00.dat", own);
    if (!f) return 0;
    int table = 0;
    for (int line = 1; line <= opponent; ++line) {
        int v = 0;
        if (std::fscanf(f, "%d", &v) != 1) break;
        table = v;
    }
    std::fclose(f);
    return table;
}

int ReadPickListId(int own, int opponent) {
    const int table = ReadPickListTable(own, opponent);
    if (own < 0 || own > 999 || table < 0 || table > 999) return 1;
    FILE* f = OpenDataFile("game data/picklists/PK%3.3d%3.3d.dat", own, table);
    if (!f) return 1;
    int id = -1;
    for (int line = 0; line < PICK_LIST_TABLE_LINES; ++line) {
        int m0 = 0, y0 = 0, m1 = 0, y1 = 0, v = 0;
        if (std::fscanf(f, "%d %d %d %d %d", &m0, &y0, &m1, &y1, &v) != 5) break;
        if (IsDateInRange(static_cast<int16_t>(m0), static_cast<int16_t>(y0),
                          static_cast<int16_t>(m1), static_cast<int16_t>(y1))) {
            id = v;
            break;
        }
    }
    std::fclose(f);
    return id;
}

void SetDefaultPickList(PickListRec* list) {
    std::memcpy(list->slot, kDefaults, sizeof list->slot);
    list->airDefenceLimit = 0;
}

void LoadPickList(int side, int own, int opponent, PickListRec* list) {
    SetDefaultPickList(list);
    const int id = ReadPickListId(own, opponent);
    if (own >= 0 && own <= 999 && id >= 0 && id <= 9999) {
        if (FILE* f = OpenDataFile("game data/picklists/P%3.3d%4.4d.dat", own, id)) {
            for (int s = 0; s < PICK_LIST_SLOTS; ++s) {
                int v = 0;
                if (std::fscanf(f, "%d", &v) != 1) break;
                // A value no slot can mean (a template, points, a chance) keeps the default.
                if (v >= -1 && v <= 65000) list->slot[s] = v;
            }
            std::fclose(f);
        }
    }
    if (own != 40) return;
    if (opponent == 40 && side == 1 && IsDateInRange(2, 111, 10, 111)) {
        std::memset(list->slot, 0, sizeof list->slot);
        for (const SlotValueRec& v : kBuiltIn2011) list->slot[v.slot] = v.value;
        list->airDefenceLimit = 1;
    } else if (IsDateInRange(11, 111, 3, 113)) {
        for (int i = 0; i < 7; ++i) list->slot[9 + i] = kHeavy2012[i];
    }
}
