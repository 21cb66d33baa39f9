// The kit's per-class tables (see kit_classes.h): one row a kind or a size, listing its classes;
// a class left out takes the default of its category.
#include "tools/datakit/kit_classes.h"

#include <array>
#include <cstddef>

#include "gamedata/unit_classes.h"

namespace {

// Maps a unit class to an art kind and a default size. The tables are written the readable way
// round, as a value followed by its classes, and ByClass turns them at compile time into arrays
// indexed by class. The two public functions only look up those arrays and fall back when they
// find -1: to the class's category for the kind, to 0 for the size. To change a class, edit the
// rows; the static checks reject a class named twice in one table.
struct ClassListRec {
    int value; // an ArtKind, or a size
    int count;
    uint8_t classes[8];
};

// Takes the count from the number of arguments, so it cannot disagree with the list. A ninth class
// stops the build; a longer list needs a larger array and a new limit here.
template <typename... C> constexpr ClassListRec Row(int value, C... classes) {
    static_assert(sizeof...(C) <= 8, "a row holds at most 8 classes");
    return {value, static_cast<int>(sizeof...(C)), {static_cast<uint8_t>(classes)...}};
}

// clang-format off
constexpr ClassListRec kClassArt[] = {
    Row(ART_LIGHT_TANK,        12, 131, 132, 175),
    Row(ART_ARMOURED_CAR,      11, 108),
    Row(ART_SCOUT_CAR,         32),
    Row(ART_WHEELED_APC,       23, 126, 217, 219),
    Row(ART_HALFTRACK,         24),
    Row(ART_TRACKED_APC,       25, 120, 121, 122, 123, 124, 251),
    Row(ART_IFV,               237, 238, 220, 125, 127),
    Row(ART_AMPHIB,            33, 34, 35, 239),
    Row(ART_JEEP,              26, 49, 187, 188),
    Row(ART_TRUCK,             27, 28, 56, 180, 181, 183, 138),
    Row(ART_SP_GUN,            21, 130, 139, 18, 39, 38, 133),
    Row(ART_ROCKET_VEHICLE,    137, 245),
    Row(ART_SPAA,              22, 128),
    Row(ART_SAM_VEHICLE,       30),
    Row(ART_ATGM_VEHICLE,      19, 52, 129),
    Row(ART_TOWED_GUN,         6, 9, 154, 157, 158, 184, 196, 252),
    Row(ART_AA_GUN,            8),
    Row(ART_MORTAR,            5, 152, 153, 200, 201, 202, 255, 173),
    Row(ART_HQ,                55, 63, 229, 243),
    Row(ART_HELICOPTER,        53, 204, 205),
    Row(ART_ATTACK_HELICOPTER, 203, 221, 222),
    Row(ART_JET,               44, 214, 215, 223, 253),
    Row(ART_BOMBER,            62),
    Row(ART_TRANSPORT_PLANE,   60, 61, 47),
    Row(ART_LIGHT_PLANE,       50),
    Row(ART_BOAT,              42, 197, 198, 199),
    Row(ART_BARGE,             41, 43, 46, 48),
    Row(ART_SAM_SITE,          16),
};

// The first number is the size, the rest are classes. Size 4 has no row, because a class left out
// is reported as 0.
constexpr ClassListRec kClassSize[] = {
    Row(6, 41, 205, 60, 61, 62),
    Row(5, 13, 14, 34),
    Row(3, 26, 183, 49, 204, 221, 50),
};
// clang-format on

// Per class, the value of the row that names it, -1 for none.
template <std::size_t N>
constexpr std::array<int, UNIT_CLASS_COUNT> ByClass(const ClassListRec (&rows)[N]) {
    // The array starts at zero, which is a valid kind (ART_TANK), so every entry is first set to
    // -1 to mark classes without a row.
    std::array<int, UNIT_CLASS_COUNT> out{};
    for (int& v : out) v = -1;
    for (const ClassListRec& r : rows)
        for (int i = 0; i < r.count; ++i) out[r.classes[i]] = r.value;
    return out;
}

// ByClass would let a later row silently replace an earlier one, so duplicates are caught here. A
// class may still appear once in each table, as 41 does.
template <std::size_t N> constexpr bool EveryClassOnce(const ClassListRec (&rows)[N]) {
    int named[UNIT_CLASS_COUNT] = {};
    for (const ClassListRec& r : rows)
        for (int i = 0; i < r.count; ++i)
            if (++named[r.classes[i]] > 1) return false;
    return true;
}
static_assert(EveryClassOnce(kClassArt), "a class drawn as two kinds");
static_assert(EveryClassOnce(kClassSize), "a class of two sizes");

// Being constexpr, these are filled by the compiler, and a class number beyond UNIT_CLASS_COUNT
// would fail the build. Class 255 is in a row, so every uint8_t is a valid index.
constexpr std::array<int, UNIT_CLASS_COUNT> kArtByClass = ByClass(kClassArt);
constexpr std::array<int, UNIT_CLASS_COUNT> kSizeByClass = ByClass(kClassSize);

} // namespace

ArtKind KitClassArtKind(uint8_t unitClass) {
    // The test is >= 0 since kind 0 is real. Class 12 gives ART_LIGHT_TANK here, while class 13 is
    // in no art row and goes on to its category.
    if (kArtByClass[unitClass] >= 0) return static_cast<ArtKind>(kArtByClass[unitClass]);
    switch (gUnitClassCategory[unitClass]) {
    case UNIT_CATEGORY_OFFMAP:
        return ART_OFFMAP;
    case UNIT_CATEGORY_ARMOUR:
        return ART_TANK;
    case UNIT_CATEGORY_CARRIER:
        return ART_TRACKED_APC;
    case UNIT_CATEGORY_SOFT:
        return ART_TRUCK;
    default:
        return ART_INFANTRY;
    }
}

// Class 41 gives 6, class 13 gives 5, and class 12, which no size row names, gives 0.
int KitClassDefaultSize(uint8_t unitClass) {
    return kSizeByClass[unitClass] >= 0 ? kSizeByClass[unitClass] : 0;
}
