// Reading the computer's pick lists (see pick_lists.h).
#include "ai/pick_lists.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/oob_layout.h"
#include "platform/paths/paths.h"
#include "shell/battle_date.h"
#include "shell/error_box.h"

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

// The slots that name a formation template (0 none); every other slot holds points, a chance
// or a count.
constexpr int16_t kTemplateSlots[] = {
    1,   2,   5,   8,   9,   10,  13,  16,  17,  18,  19,  20,  22,  23,  27,  28,  29,
    30,  31,  32,  33,  34,  35,  37,  38,  40,  41,  43,  44,  46,  47,  49,  51,  54,
    57,  59,  61,  64,  66,  69,  72,  75,  78,  81,  82,  84,  87,  88,  89,  90,  91,
    92,  93,  94,  95,  96,  97,  98,  99,  100, 102, 108, 109, 111, 112, 113, 115, 116,
    117, 118, 119, 120, 127, 128, 130, 131, 133, 134, 135, 140, 141, 142, 143, 144, 145};

constexpr int32_t PICK_VALUE_MAX = 65000;     // points, chances and counts
constexpr int32_t PICK_TABLE_MAX = 999;       // the three digits of a table's file name
constexpr int32_t PICK_ID_MAX = 9999;         // the four digits of a parameter file's name
constexpr size_t PICK_FILE_MAX_BYTES = 65536; // far above the longest list

bool IsTemplateSlot(int slot) {
    for (int16_t t : kTemplateSlots)
        if (t == slot) return true;
    return false;
}

// A refused file is named with what is wrong; the computer then buys as if it were missing.
void SayRefused(const char* path, const char* format, ...) __attribute__((format(printf, 2, 3)));
void SayRefused(const char* path, const char* format, ...) {
    char what[160];
    va_list args;
    va_start(args, format);
    std::vsnprintf(what, sizeof what, format, args);
    va_end(args);
    char text[400];
    std::snprintf(text, sizeof text,
                  "The computer's pick list \"%s\" is damaged: %s. The computer buys as if the "
                  "file were missing.",
                  path, what);
    ShowErrorBox("Pick list refused", text);
}

// A file's whitespace-separated words as whole numbers, in order, up to the first word that is
// none. A number of more digits than any slot could hold reads as too large for every slot.
struct NumbersRec {
    std::vector<int64_t> values;
    std::vector<std::string> words; // as the file gives them, for the message
    bool notANumber = false;        // the list ended at a word that is no whole number
};
constexpr size_t PICK_NUMBER_MAX_DIGITS = 12;

enum class ReadNumbers { Missing, TooLong, Read };
ReadNumbers ReadNumbersOf(const char* path, NumbersRec* out) {
    std::vector<uint8_t> bytes;
    switch (paths::ReadWholeFile(path, &bytes, PICK_FILE_MAX_BYTES)) {
    case paths::READ_FILE_OK:
        break;
    case paths::READ_FILE_TOO_LONG:
        return ReadNumbers::TooLong;
    default:
        return ReadNumbers::Missing;
    }
    const std::string text(bytes.begin(), bytes.end());
    auto space = [&](size_t i) { return std::isspace(static_cast<unsigned char>(text[i])) != 0; };
    for (size_t at = 0; at < text.size();) {
        if (space(at)) {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && !space(end)) ++end;
        const std::string word = text.substr(at, end - at);
        at = end;
        const size_t sign = word[0] == '-' || word[0] == '+' ? 1 : 0;
        if (sign == word.size() ||
            word.find_first_not_of("0123456789", sign) != std::string::npos) {
            out->notANumber = true;
            break;
        }
        const bool huge = word.size() - sign > PICK_NUMBER_MAX_DIGITS;
        const int64_t magnitude = huge ? INT64_MAX / 2 : std::stoll(word.substr(sign));
        out->values.push_back(word[0] == '-' ? -magnitude : magnitude);
        out->words.push_back(word.size() > 24 ? word.substr(0, 24) + "..." : word);
    }
    return ReadNumbers::Read;
}

// The file's numbers; false when it is missing, or refused (and said so) for its length.
bool ReadListFile(const char* path, NumbersRec* out, const char* kind) {
    switch (ReadNumbersOf(path, out)) {
    case ReadNumbers::Missing:
        return false;
    case ReadNumbers::TooLong:
        SayRefused(path, "it is longer than %s can be", kind);
        return false;
    case ReadNumbers::Read:
        break;
    }
    return true;
}

} // namespace

int ReadPickListTable(int own, int opponent) {
    if (own < 1 || own > 99 || opponent < 1 || opponent > 99) return 0;
    char path[64];
    std::snprintf(path, sizeof path, "game data/picklists/PK2%3.3d00.dat", own);
    NumbersRec file;
    if (!ReadListFile(path, &file, "a table file")) return 0;
    // Line k names the table for opponent k; past the file's end the last line read stands.
    int table = 0;
    for (int line = 1; line <= opponent && line <= (int)file.values.size(); ++line) {
        const int64_t v = file.values[(size_t)line - 1];
        if (v < 0 || v > PICK_TABLE_MAX) {
            SayRefused(path, "line %d names table %s, which no file can have", line,
                       file.words[(size_t)line - 1].c_str());
            return 0;
        }
        table = static_cast<int>(v);
    }
    return table;
}

int ReadPickListId(int own, int opponent) {
    const int table = ReadPickListTable(own, opponent);
    if (own < 0 || own > 999 || table < 0 || table > 999) return 1;
    char path[64];
    std::snprintf(path, sizeof path, "game data/picklists/PK%3.3d%3.3d.dat", own, table);
    NumbersRec file;
    if (!ReadListFile(path, &file, "a table")) return 1;
    // Lines of five numbers: start month and year, end month and year (years from 1900), id. A
    // line cut short ends the search, as a word that is no number does.
    for (int line = 0; line < PICK_LIST_TABLE_LINES; ++line) {
        if ((size_t)line * 5 + 5 > file.values.size()) break;
        const int64_t* v = &file.values[(size_t)line * 5];
        for (int k = 0; k < 4; ++k)
            if (v[k] < (k % 2 ? 0 : 1) || v[k] > (k % 2 ? 255 : 12)) {
                SayRefused(path, "line %d holds the dates %s/%s to %s/%s", line + 1,
                           file.words[(size_t)line * 5].c_str(),
                           file.words[(size_t)line * 5 + 1].c_str(),
                           file.words[(size_t)line * 5 + 2].c_str(),
                           file.words[(size_t)line * 5 + 3].c_str());
                return 1;
            }
        if (v[4] < 0 || v[4] > PICK_ID_MAX) {
            SayRefused(path, "line %d names pick list %s, which no file can have", line + 1,
                       file.words[(size_t)line * 5 + 4].c_str());
            return 1;
        }
        if (IsDateInRange(static_cast<int16_t>(v[0]), static_cast<int16_t>(v[1]),
                          static_cast<int16_t>(v[2]), static_cast<int16_t>(v[3])))
            return static_cast<int>(v[4]);
    }
    return -1;
}

void SetDefaultPickList(PickListRec* list) {
    std::memcpy(list->slot, kDefaults, sizeof list->slot);
    list->airDefenceLimit = 0;
}

// The parameter file's 146 slots into list, or nothing when the file is missing or refused.
static void ReadParameterFile(int own, int id, PickListRec* list) {
    char path[64];
    std::snprintf(path, sizeof path, "game data/picklists/P%3.3d%4.4d.dat", own, id);
    NumbersRec file;
    if (!ReadListFile(path, &file, "a pick list")) return;
    if (file.values.size() < PICK_LIST_SLOTS)
        return SayRefused(path, "it holds %zu of the %d numbers of a pick list%s",
                          file.values.size(), PICK_LIST_SLOTS,
                          file.notANumber ? ", then a word that is no number" : "");
    for (int s = 0; s < PICK_LIST_SLOTS; ++s) {
        const int64_t v = file.values[(size_t)s];
        const int64_t most = IsTemplateSlot(s) ? OOB_TEMPLATES - 1 : PICK_VALUE_MAX;
        if (v < 0 || v > most)
            return SayRefused(path, "slot %d holds %s, where %s 0 to %lld belongs", s,
                              file.words[(size_t)s].c_str(),
                              IsTemplateSlot(s) ? "a formation template of" : "a value of",
                              (long long)most);
    }
    for (int s = 0; s < PICK_LIST_SLOTS; ++s)
        list->slot[s] = static_cast<int32_t>(file.values[(size_t)s]);
}

void LoadPickList(int side, int own, int opponent, PickListRec* list) {
    SetDefaultPickList(list);
    const int id = ReadPickListId(own, opponent);
    if (own >= 0 && own <= 999 && id >= 0 && id <= PICK_ID_MAX) ReadParameterFile(own, id, list);
    if (own != 40) return;
    if (opponent == 40 && side == 1 && IsDateInRange(2, 111, 10, 111)) {
        std::memset(list->slot, 0, sizeof list->slot);
        for (const SlotValueRec& v : kBuiltIn2011) list->slot[v.slot] = v.value;
        list->airDefenceLimit = 1;
    } else if (IsDateInRange(11, 111, 3, 113)) {
        for (int i = 0; i < 7; ++i) list->slot[9 + i] = kHeavy2012[i];
    }
}
