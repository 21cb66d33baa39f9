// The nation flag table. Every flag picture has one emblem number e; its map flag is 9700 + e and
// its flag-sheet number in "battle.shp" is 13 + 5 x nation for a nation's own flag (each a
// five-frame button) or 527 + 5 x (e - 90) for the older flags, which follow the nations' emblems.
// Nations 48 to 55 would land on the sheet's own buttons and plates (frames 253..292), so their
// buttons follow the older flags from frame 837.
#include "gamedata/nation_flags.h"

#include <algorithm>

#include "gamedata/game_state.h"

namespace {

constexpr int FLAG_NATIONS_LAST = 92;
constexpr int MAP_FLAG_BASE = 9700;
constexpr int GENERIC_EMBLEM = 43; // nation 43's flag, shown for numbers without one
constexpr uint16_t NEUTRAL_CHOICE = 228;
constexpr uint16_t NEUTRAL_EMBLEM = 105;
constexpr int END_OPEN = 120; // an end year of 120: from then on
// The neutral victory-hex flag, sprite 9524, is drawn in a downward facing, two frames on: frame
// 26 of the emblem sheet is that flag, so Afghanistan's emblem lies past the older flags.
constexpr int AFGHAN_EMBLEM = 152;
constexpr int SHEET_OWN_FIRST = 13;
constexpr int SHEET_MOVED_FIRST_NATION = 48, SHEET_MOVED_LAST_NATION = 55;
constexpr int SHEET_MOVED_FIRST = 837; // past the older flags, 527..836

struct FlagPicture {
    uint16_t choice;
    uint16_t emblem;
};

// One date range of a nation whose flag changed (months 1..12, years from 1900).
struct FlagRange {
    uint8_t nation;
    uint8_t startMonth, startYear, endMonth, endYear;
    FlagPicture picture;
};

// A nation's own flag, and an older one.
constexpr FlagPicture Own(int nation, int emblem) {
    const bool moved = nation >= SHEET_MOVED_FIRST_NATION && nation <= SHEET_MOVED_LAST_NATION;
    const int button = moved ? SHEET_MOVED_FIRST + 5 * (nation - SHEET_MOVED_FIRST_NATION)
                             : SHEET_OWN_FIRST + 5 * nation;
    return {static_cast<uint16_t>(button), static_cast<uint16_t>(emblem)};
}
constexpr FlagPicture Older(int emblem) {
    return {static_cast<uint16_t>(527 + 5 * (emblem - 90)), static_cast<uint16_t>(emblem)};
}

// A nation's flag outside its date ranges or when it has none. Emblems are the nation numbers,
// except that Egypt and Syria swap theirs, Germany (44) shows nation 0's flag, nations 90..92
// move past Rhodesia's older flags and Afghanistan's leaves 26 to the neutral victory flag.
constexpr FlagPicture OwnFlag(int nation) {
    switch (nation) {
    case 1:
        return Own(1, 3);
    case 3:
        return Own(3, 1);
    case 26:
        return Own(26, AFGHAN_EMBLEM);
    case 44:
        return Own(0, 0);
    case 90:
        return Own(90, 95);
    case 91:
        return Own(91, 96);
    case 92:
        return Own(92, 97);
    default:
        return Own(nation, nation);
    }
}

struct EarliestFlag {
    uint8_t nation;
    FlagPicture picture;
};

// clang-format off
// Latest range first; the first range that holds gives the picture.
constexpr FlagRange kFlagRanges[] = {
    // nation from       to            picture
    {1,   2,  58, 12, END_OPEN, Own(1, 3)},    // Egypt
    {1,   7,  53,  1, 58,       Older(128)},
    {3,   3,  63, 12, END_OPEN, Own(3, 1)},    // Syria
    {3,  10,  61,  2, 63,       Older(125)},
    {3,   4,  58,  9, 61,       Own(3, 1)},
    {10,  1,  79, 12, END_OPEN, Own(10, 10)},  // Iran
    {11,  1,  92, 12, END_OPEN, Own(11, 11)},  // Russia
    {17,  1,  91, 12, END_OPEN, Own(17, 17)},  // Iraq
    {17,  8,  63, 12, 90,       Older(130)},
    {17,  7,  59,  7, 63,       Older(131)},
    {26,  1, 102, 12, END_OPEN, Own(26, AFGHAN_EMBLEM)},  // Afghanistan
    {26,  4,  92, 12, 101,      Older(133)},
    {26,  4,  80,  3, 92,       Older(134)},
    {26, 10,  78,  3, 80,       Older(135)},
    {30,  2,  65, 12, END_OPEN, Own(30, 30)},  // Canada
    {33, 12,  81, 12, END_OPEN, Own(33, 33)},  // Spain
    {39, 12,  89, 12, END_OPEN, Own(39, 39)},  // Romania
    {40,  8, 111, 12, END_OPEN, Older(142)},   // Libya
    {40,  3,  77,  7, 111,      Own(40, 40)},
    {40,  1,  72,  2, 77,       Older(140)},
    {40,  9,  69, 12, 71,       Older(141)},
    {41,  5,  92, 12, END_OPEN, Own(41, 41)},  // Yugoslavia
    {52,  4,  94, 12, END_OPEN, Own(52, 52)},  // South Africa
    {57,  2,  98, 12, END_OPEN, Own(57, 57)},  // Bosnia-Herzegovina
    {57,  3,  92,  1, 98,       Older(145)},
    {67,  5,  70, 12, END_OPEN, Own(67, 67)},  // Sudan
    {69, 12,  63, 12, END_OPEN, Own(69, 69)},  // Kenya
    {74,  9,  63, 12, END_OPEN, Own(74, 74)},  // Malaysia
    {77,  5,  90, 12, END_OPEN, Own(77, 77)},  // Yemen
    {77,  9,  62,  4, 90,       Older(150)},
    {86,  5,  79,  4, 80,       Older(94)},    // Rhodesia
    {86,  5,  65,  4, 79,       Older(93)},
    {86,  1,  64,  4, 65,       Older(92)},
    {86,  1,  53, 12, 63,       Older(91)},
};

// The flag of a nation with ranges at a date no range holds (before the earliest, or a gap).
constexpr EarliestFlag kEarliestFlags[] = {
    {1,  Older(127)}, {3,  Older(125)}, {10, Older(124)}, {11, Older(129)}, {17, Older(132)},
    {26, Older(136)}, {30, Older(137)}, {33, Older(138)}, {39, Older(139)}, {40, Older(142)},
    {41, Older(143)}, {52, Older(144)}, {57, Older(146)}, {67, Older(147)}, {69, Older(148)},
    {74, Older(149)}, {77, Older(151)}, {86, Older(90)},
};
// clang-format on

bool InRange(const FlagRange& r, int month, int year) {
    int date = year * 12 + month, start = r.startYear * 12 + r.startMonth;
    if (r.endYear >= END_OPEN) return date >= start;
    return date >= start && date <= r.endYear * 12 + r.endMonth;
}

FlagPicture FlagAt(int nation, int month, int year) {
    if (nation == FLAG_NATION_NEUTRAL) return {NEUTRAL_CHOICE, NEUTRAL_EMBLEM};
    if (nation < 1 || nation > FLAG_NATIONS_LAST) return Own(GENERIC_EMBLEM, GENERIC_EMBLEM);
    bool hasRanges = false;
    for (const FlagRange& r : kFlagRanges) {
        if (r.nation != nation) continue;
        hasRanges = true;
        if (InRange(r, month, year)) return r.picture;
    }
    if (hasRanges)
        for (const EarliestFlag& e : kEarliestFlags)
            if (e.nation == nation) return e.picture;
    return OwnFlag(nation);
}

} // namespace

uint16_t NationFlagIconAt(int nation, int kind, int month, int year) {
    FlagPicture p = FlagAt(nation, month, year);
    switch (kind) {
    case FLAG_KIND_CHOICE:
        return p.choice;
    case FLAG_KIND_MAP:
        return static_cast<uint16_t>(MAP_FLAG_BASE + p.emblem);
    case FLAG_KIND_EMBLEM:
        return p.emblem;
    default:
        return FLAG_NONE;
    }
}

uint16_t LastChoiceFlagPicture() {
    uint16_t last = std::max(NEUTRAL_CHOICE, Own(GENERIC_EMBLEM, GENERIC_EMBLEM).choice);
    for (int nation = 0; nation <= FLAG_NATIONS_LAST; ++nation)
        last = std::max(last, OwnFlag(nation).choice);
    for (const FlagRange& r : kFlagRanges) last = std::max(last, r.picture.choice);
    for (const EarliestFlag& e : kEarliestFlags) last = std::max(last, e.picture.choice);
    return last;
}

uint16_t GetNationFlagIcon(int nation, int kind) {
    return NationFlagIconAt(nation, kind, gScenario.month, gScenario.year);
}

int FlagNationOfSide(int side) {
    if (side < 0 || side > 1) return FLAG_NATION_NEUTRAL;
    if (side == 1 && gScenario.nation[0] == gScenario.nation[1]) return FLAG_NATION_NEUTRAL;
    return gScenario.nation[side];
}
