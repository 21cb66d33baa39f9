// The computer's pick lists, "game data/picklists/": for every nation a table file naming table 1
// for every opponent, table 1 giving one pick-list id per period from 1946 to 2020, and for each
// id the 146 parameters of the purchase script. Template slots take the first template of their
// role that the nation's file offers for most of the period; the other slots are points, chances
// and counts.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gamedata/oob_layout.h"
#include "tools/datakit/oob_compile.h"
#include "tools/datakit/products.h"

namespace {

// Writes each nation's purchase lists as plain text, one number a line or one period a line. For a
// nation whose compiled image exists, WritePickLists writes three kinds of file that refer to one
// another by number: the opponent table names table 1, table 1 names an id for each period, and
// each id names a parameter file. Parameters fills such a file from the fixed values and from the
// templates the image offers in that period. The position of a number in a file is its slot, so
// the order of lines carries the meaning.
constexpr int PICK_SLOTS = 146;
constexpr int PICK_OPPONENTS = 99;

// Both years are inclusive. The array index plus one becomes the pick-list id, so reordering or
// inserting a period renumbers the files as well as the table rows.
struct PeriodRec {
    int firstYear, lastYear; // from 1900, January to December
};
constexpr PeriodRec kPeriods[] = {{46, 59}, {60, 79}, {80, 99}, {100, 120}};

// Points, chances and counts of the non-template slots (the purchase script's own defaults where
// they suit every nation).
struct ValueRec {
    // A slot named neither here nor in Roles stays 0. The two tables share no slot; if they did,
    // the template would replace the value, because Parameters applies the roles second.
    int slot, value;
};
constexpr ValueRec kValues[] = {
    {0, 2},     {3, 1600},  {4, 20},    {6, 2000}, {7, 20},    {11, 2500},  {12, 30},    {14, 3000},
    {15, 20},   {21, 4},    {24, 2500}, {25, 10},  {26, 2},    {36, 20},    {39, 600},   {42, 1000},
    {45, 1500}, {48, 1500}, {58, 1},    {60, 300}, {62, 1000}, {63, 30},    {65, 300},   {67, 1500},
    {68, 20},   {70, 1000}, {71, 30},   {73, 850}, {74, 30},   {76, 3000},  {77, 30},    {83, 30},
    {85, 2000}, {86, 20},   {101, 500}, {103, 30}, {110, 30},  {114, 30},   {121, 0},    {122, 30},
    {123, 60},  {124, 30},  {125, 30},  {126, 3},  {129, 300}, {132, 3000}, {136, 2000}, {137, 1},
    {138, 2},   {139, 2},
};

// Template slots: the roles' templates in order of preference (indices of data/oob/templates.txt).
struct RoleRec {
    int slot;
    std::vector<int> templates;
};
// Built on the first call and then shared by reference, so the nested vectors are not constructed
// again for each nation and period.
const std::vector<RoleRec>& Roles() {
    static const std::vector<RoleRec> roles = {
        {1, {4, 3, 7, 5, 14, 23}},
        {2, {7, 11, 12, 13, 5}},
        {5, {11, 12, 13}},
        {8, {5, 14, 32, 23, 24, 25, 27, 26}},
        {9, {6, 10, 71, 21}},
        {10, {2}},
        {13, {9, 71}},
        {16, {6, 10, 28, 21}},
        {17, {32, 5, 14}},
        {18, {7, 11, 12, 13, 5, 14}},
        {19, {6, 10}},
        {20, {54, 28}},
        {22, {23, 24, 57}},
        {23, {57}},
        {27, {30, 18}},
        {28, {33, 19}},
        {29, {18, 30}},
        {30, {19}},
        {31, {19, 20}},
        {32, {20}},
        {33, {20, 33}},
        {34, {29, 34, 15}},
        {35, {34, 35}},
        {37, {43, 40, 37}},
        {38, {44, 41}},
        {40, {37, 38, 39}},
        {41, {42, 45}},
        {43, {40, 46}},
        {44, {41}},
        {46, {45, 42}},
        {47, {44}},
        {57, {22, 70}},
        {59, {5, 14, 27}},
        {61, {32}},
        {64, {6, 10, 71, 28, 21}},
        {66, {9}},
        {69, {54, 55}},
        {72, {2}},
        {75, {76}},
        {81, {15, 75, 21, 28, 16}},
        {82, {16}},
        {84, {60, 59}},
        {87, {29}},
        {88, {17}},
        {89, {22, 81, 70}},
        {90, {31}},
        {91, {50, 51}},
        {92, {52, 53}},
        {93, {56}},
        {94, {47, 48, 49, 52}},
        {95, {53, 54}},
        {96, {36, 35}},
        {97, {51}},
        {98, {34}},
        {99, {35, 36}},
        {100, {17}},
        {102, {38}},
        {108, {18, 30}},
        {109, {19}},
        {111, {63}},
        {112, {58, 62}},
        {113, {64, 63}},
        {115, {35, 29}},
        {116, {34}},
        {117, {8, 67}},
        {118, {67, 16}},
        {119, {68, 69}},
        {120, {72, 16}},
        {127, {21, 28, 15}},
        {128, {74}},
        {130, {76, 4}},
        {131, {2}},
        {133, {5, 14, 27}},
        {134, {32}},
        {135, {58, 62}},
        {140, {32, 5, 14}},
        {141, {3}},
        {142, {73, 29}},
        {143, {22, 14}},
        {144, {71}},
        {145, {58}},
    };
    return roles;
}

// Counts months on one scale so that dates can be subtracted: January 1946 is 46 * 12 + 0 = 552.
int Month(int month, int year) {
    return year * 12 + month - 1;
}

// Months of the period in which the file offers the template.
int MonthsOffered(const std::vector<uint8_t>& image, int t, const PeriodRec& p) {
    // Template 0 means none, and a record whose name starts with a zero byte is an unused entry;
    // both count as never offered.
    if (t <= 0 || t >= OOB_TEMPLATES || image[OOB_TEMPLATE_NAME + t * OOB_NAME_LENGTH] == 0)
        return 0;
    const int first =
        Month(image[OOB_TEMPLATE_FIRST_MONTH + t], image[OOB_TEMPLATE_FIRST_YEAR + t]);
    const int last = Month(image[OOB_TEMPLATE_LAST_MONTH + t], image[OOB_TEMPLATE_LAST_YEAR + t]);
    // Both ends are inclusive, hence the + 1, and dates that miss the period give a negative span
    // that becomes 0. A template offered from June 1955 (665) to March 1962 (746) has 719 - 665 +
    // 1 = 55 months in 1946 to 1959 and 746 - 720 + 1 = 27 in 1960 to 1979.
    return std::max(0, std::min(last, Month(12, p.lastYear)) -
                           std::max(first, Month(1, p.firstYear)) + 1);
}

std::vector<int> Parameters(const std::vector<uint8_t>& image, const PeriodRec& p) {
    std::vector<int> slots(PICK_SLOTS, 0);
    for (const ValueRec& v : kValues) slots[v.slot] = v.value;
    for (const RoleRec& r : Roles()) {
        int best = 0, bestMonths = 0;
        for (int t : r.templates) {
            const int months = MonthsOffered(image, t, p);
            // The longest overlap wins and the strict comparison leaves a tie with the earlier
            // entry, so the order of preference decides only between equals. If no template of the
            // role is offered, best stays 0.
            if (months > bestMonths) best = t, bestMonths = months;
        }
        slots[r.slot] = best;
    }
    return slots;
}

std::string Lines(const std::vector<int>& values) {
    std::string text;
    for (int v : values) text += std::to_string(v) + "\n";
    return text;
}

} // namespace

void WritePickLists(const KitOutput& out) {
    char name[64];
    for (int nation = OOB_FIRST_NATION; nation <= OOB_LAST_NATION; ++nation) {
        const std::vector<uint8_t>* image = KitOobImage(out, nation);
        if (!image) continue;
        std::snprintf(name, sizeof name, "game data/picklists/pk2%03d00.dat", nation);
        // Every opponent gets the number 1, which is the table written below as "pk", nation,
        // "001".
        WriteKitText(out, name, Lines(std::vector<int>(PICK_OPPONENTS, 1)));
        std::string table;
        for (size_t id = 0; id < std::size(kPeriods); ++id) {
            const PeriodRec& p = kPeriods[id];
            // A row reads first month, first year, last month, last year, id; the first period
            // gives "1 46 12 59 1".
            table += "1 " + std::to_string(p.firstYear) + " 12 " + std::to_string(p.lastYear) +
                     " " + std::to_string(id + 1) + "\n";
            std::snprintf(name, sizeof name, "game data/picklists/p%03d%04d.dat", nation,
                          static_cast<int>(id + 1));
            WriteKitText(out, name, Lines(Parameters(*image, p)));
        }
        std::snprintf(name, sizeof name, "game data/picklists/pk%03d001.dat", nation);
        WriteKitText(out, name, table);
    }
}
