// The unit class table, one row per class, and the class predicates. The per-class tables the game
// reads are columns of the one table, so a class is described in one line.
#include "gamedata/unit_classes.h"

#include "gamedata/game_state.h"

namespace {

// Keeps the fixed traits of the unit classes in one table and answers questions about them. The
// class number is the row index, so the order of the rows is part of the data. Column copies
// single fields into the public arrays that other code, such as InitUnitFromType, indexes
// directly, while the flags are read through UnitClassFlags and UnitClassHas. The narrower
// predicates rest on those lookups, so editing a row changes the arrays and the answers together.
// IsSoftTarget and IsEngineerClass start from a unit index and fetch its class from gUnit. The
// tables are constant, so no set-up call is needed.
struct UnitClassRow {
    // A label for display, not a key. Several rows share one: "Mortar" stands in rows 5, 200, 201,
    // 202 and 255, "Gun APC" in 125 to 127, and "Medium Tank" in 13 and 103. Searching by name
    // would find the first of them and miss the others, whose traits can differ: "Gun APC" moves
    // on tracks in 125 but on wheels in 126. The pointer refers to a string literal, so it stays
    // valid for the whole run and must not be freed.
    const char* name;
    // One category per class, which steers the smoke roll, the wreck and discharger rules, the
    // kind of leader name and the soft-target test. It cannot be guessed from the name: Flak (8)
    // is a gun but Qv Flak (22) is armour, Qv Mortar (38) is armour but Light Qv Mortar (133) is a
    // carrier, and aircraft are spread over armour, soft and carrier. Moving a class to another
    // category changes all of those rules at once.
    uint8_t category;
    // Holds 0 or 1 and is independent of the category. Fortifications have 1 although they move on
    // foot, the Self Propelled Gun (139) has 0 although it is tracked armour, and the Gunship
    // Aircraft (215) is the one row with MOVE_AIR that has 1.
    uint8_t turreted;
    // The class's default movement. InitUnitFromType replaces it in the unit's moveClass when the
    // type carries a moveCode of its own, so for a given unit the two can differ. IsAirClass reads
    // this field and not moveClass, which means that a type's moveCode does not change whether the
    // unit counts as an air unit.
    uint8_t moveType;
    // Names a rule, not an answer. SheltersPassengers applies it when a unit is filled, because
    // most rules need the unit's own armour or capacity. Two classes with the same name may
    // differ: KRV Tank 59 shelters passengers when its capacity is 1 to 4, while KRV Tank 135 has
    // SHELTER_NONE and does not at any capacity.
    uint8_t shelter;
    // A set of CLASS_FLAG_ bits joined with |. The rows use more than 32 different flags, so masks
    // must stay 64 bits wide all the way through; a 32-bit variable could not give each flag its
    // own bit. A row with 0, such as the Anti-Tank Gun (6), has none of them, and the category or
    // movement rules alone then decide how it behaves.
    uint64_t flags;
};

// clang-format off
constexpr UnitClassRow kUnitClasses[UNIT_CLASS_COUNT] = {
    // name                     category                turret movement   shelter                              flags
    {"Fortifications",          UNIT_CATEGORY_ARMOUR,   1, MOVE_FOOT,     SHELTER_ALWAYS,                      0}, // 0
    {"Infantry",                UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 1
    {"Inf-AT",                  UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 2
    {"Cavalry",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE | CLASS_FLAG_NO_WRECK | CLASS_FLAG_NO_RAFT | CLASS_FLAG_NO_WIRE | CLASS_FLAG_NO_IMPASSABLE}, // 3
    {"Machinegun",              UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 4
    {"Mortar",                  UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 5
    {"Anti-Tank Gun",           UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 6
    {"Auto GL",                 UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK | CLASS_FLAG_NOT_HQ_SPOTTER}, // 7
    {"Flak",                    UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 8
    {"Field Gun",               UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 9
    {"Off-Map Artillery",       UNIT_CATEGORY_OFFMAP,   0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SHARED_HE | CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 10
    {"Armoured Car",            UNIT_CATEGORY_ARMOUR,   1, MOVE_AT_WHEEL, SHELTER_ALWAYS,                      CLASS_FLAG_WARHEAD_SMOKE}, // 11
    {"Light Tank",              UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 12
    {"Medium Tank",             UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 13
    {"Heavy Tank",              UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 14
    {"CS-Tank",                 UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 15
    {"Area SAM",                UNIT_CATEGORY_GUN,      1, MOVE_FOOT,     SHELTER_NONE,                        0}, // 16
    {"Flame Tank",              UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        0}, // 17
    {"Assault Gun",             UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 18
    {"Qv ATGM",                 UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        0}, // 19
    {"Engineer",                UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER | CLASS_FLAG_ENGINEER_SMOKE | CLASS_FLAG_NO_WRECK}, // 20
    {"Qv Artillery",            UNIT_CATEGORY_ARMOUR,   0, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 21
    {"Qv Flak",                 UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        0}, // 22
    {"APC-wheeled",             UNIT_CATEGORY_CARRIER,  1, MOVE_AT_WHEEL, SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 23
    {"Halftrack",               UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 24
    {"APC-tracked",             UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 25
    {"Utility Vehicle",         UNIT_CATEGORY_SOFT,     0, MOVE_WHEEL,    SHELTER_WITH_TURRET_ARMOUR,          CLASS_FLAG_TRANSPORT}, // 26
    {"Medium Truck",            UNIT_CATEGORY_SOFT,     0, MOVE_WHEEL,    SHELTER_NONE,                        CLASS_FLAG_TRANSPORT}, // 27
    {"Heavy Truck",             UNIT_CATEGORY_SOFT,     0, MOVE_WHEEL,    SHELTER_NONE,                        CLASS_FLAG_TRANSPORT}, // 28
    {"Infantry SAM",            UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 29
    {"Qv SAM",                  UNIT_CATEGORY_ARMOUR,   1, MOVE_AT_WHEEL, SHELTER_NONE,                        0}, // 30
    {"Off-map Rocket",          UNIT_CATEGORY_OFFMAP,   0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SHARED_HE | CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 31
    {"Scout Vehicle",           UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_WITH_TURRET_ARMOUR,          CLASS_FLAG_WARHEAD_SMOKE | CLASS_FLAG_TRANSPORT}, // 32
    {"Amphib",                  UNIT_CATEGORY_CARRIER,  1, MOVE_AMPHIB,   SHELTER_NONE,                        CLASS_FLAG_LANDING_SPOTTER | CLASS_FLAG_TRANSPORT | CLASS_FLAG_WATER_TRANSPORT}, // 33
    {"Heavy Amphib",            UNIT_CATEGORY_CARRIER,  1, MOVE_AMPHIB,   SHELTER_ALWAYS,                      CLASS_FLAG_LANDING_SPOTTER | CLASS_FLAG_TRANSPORT | CLASS_FLAG_WATER_TRANSPORT}, // 34
    {"Amphib Tank",             UNIT_CATEGORY_ARMOUR,   1, MOVE_AMPHIB,   SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 35
    {"Mineclear Tank",          UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_WITH_LOAD_AND_TURRET_ARMOUR, CLASS_FLAG_ENGINEER | CLASS_FLAG_WARHEAD_SMOKE}, // 36
    {"Engineer Tank",           UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_WITH_LOAD_AND_TURRET_ARMOUR, CLASS_FLAG_ENGINEER | CLASS_FLAG_WARHEAD_SMOKE}, // 37
    {"Qv Mortar",               UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 38
    {"Qv Gun",                  UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 39
    {"Heavy Infantry",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 40
    {"Landing Barge",           UNIT_CATEGORY_CARRIER,  1, MOVE_BARGE,    SHELTER_ALWAYS,                      CLASS_FLAG_LANDING_SPOTTER | CLASS_FLAG_NO_WIRE | CLASS_FLAG_TRANSPORT | CLASS_FLAG_WATER_TRANSPORT}, // 41
    {"Assault Boat",            UNIT_CATEGORY_SOFT,     0, MOVE_BOAT,     SHELTER_ALWAYS,                      CLASS_FLAG_NO_WIRE | CLASS_FLAG_TRANSPORT | CLASS_FLAG_WATER_TRANSPORT}, // 42
    {"LCS (Rocket)",            UNIT_CATEGORY_OFFMAP,   1, MOVE_BARGE,    SHELTER_NONE,                        CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER | CLASS_FLAG_NO_WIRE}, // 43
    {"Fighter-Bomber",          UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_NONE,                        CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NO_WRECK | CLASS_FLAG_STRIKE_AIRCRAFT}, // 44
    {"Sniper",                  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK | CLASS_FLAG_STAFF}, // 45
    {"LCG",                     UNIT_CATEGORY_OFFMAP,   1, MOVE_BARGE,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE | CLASS_FLAG_NO_WIRE}, // 46
    {"Glider",                  UNIT_CATEGORY_CARRIER,  0, MOVE_AIR,      SHELTER_NONE,                        CLASS_FLAG_TRANSPORT | CLASS_FLAG_WATER_TRANSPORT | CLASS_FLAG_AIR_TRANSPORT | CLASS_FLAG_AIR_LANDING}, // 47
    {"Barge-Carrier",           UNIT_CATEGORY_SOFT,     0, MOVE_WHEEL,    SHELTER_NONE,                        0}, // 48
    {"Motorcycle",              UNIT_CATEGORY_INFANTRY, 0, MOVE_WHEEL,    SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE | CLASS_FLAG_NO_WRECK | CLASS_FLAG_NO_RAFT | CLASS_FLAG_NO_WIRE | CLASS_FLAG_WHEELED_INFANTRY | CLASS_FLAG_MOTORCYCLE | CLASS_FLAG_NO_IMPASSABLE | CLASS_FLAG_TRANSPORT}, // 49
    {"Light Aircraft",          UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_NONE,                        CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_NO_WRECK}, // 50
    {"Light Infantry",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 51
    {"Wheeled Qv ATGM",         UNIT_CATEGORY_ARMOUR,   1, MOVE_AT_WHEEL, SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 52
    {"Helicopter",              UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_ALWAYS,                      CLASS_FLAG_HELICOPTER | CLASS_FLAG_NO_WRECK | CLASS_FLAG_TRANSPORT | CLASS_FLAG_WATER_TRANSPORT | CLASS_FLAG_AIR_TRANSPORT}, // 53
    {"Crew",                    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK | CLASS_FLAG_NOT_HQ_SPOTTER}, // 54
    {"HQ",                      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK | CLASS_FLAG_STAFF}, // 55
    {"Ammo Carrier",            UNIT_CATEGORY_SOFT,     0, MOVE_WHEEL,    SHELTER_NONE,                        0}, // 56
    {"FO Vehicle",              UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_WITH_HULL_ARMOUR,            CLASS_FLAG_OBSERVER | CLASS_FLAG_WARHEAD_SMOKE}, // 57
    {"Scout",                   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 58
    {"KRV Tank",                UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_WITH_SMALL_LOAD,             CLASS_FLAG_WARHEAD_SMOKE}, // 59
    {"Paratroop Transport",     UNIT_CATEGORY_SOFT,     0, MOVE_AIR,      SHELTER_NONE,                        CLASS_FLAG_NO_WRECK | CLASS_FLAG_TROOP_AIRCRAFT | CLASS_FLAG_TRANSPORT | CLASS_FLAG_WATER_TRANSPORT | CLASS_FLAG_AIR_TRANSPORT | CLASS_FLAG_AIR_LANDING}, // 60
    {"Transport Aircraft",      UNIT_CATEGORY_SOFT,     0, MOVE_AIR,      SHELTER_NONE,                        CLASS_FLAG_NO_WRECK | CLASS_FLAG_TROOP_AIRCRAFT | CLASS_FLAG_TRANSPORT | CLASS_FLAG_WATER_TRANSPORT | CLASS_FLAG_AIR_TRANSPORT | CLASS_FLAG_AIR_LANDING}, // 61
    {"Level Bomber",            UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_NONE,                        CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NO_WRECK}, // 62
    {"Forward Observer",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_OBSERVER | CLASS_FLAG_NO_WRECK | CLASS_FLAG_STAFF}, // 63
    {"Medium Infantry",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 64
    {"LMG Section",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 65
    {"SMG Section",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 66
    {"Rifle Section",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 67
    {"Rifle Squad",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 68
    {"Mechanised Infantry",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 69
    {"Heavy Mech Infantry",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 70
    {"Medium Mech Infantry",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 71
    {"Light Mech Infantry",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 72
    {"Mech Support Squad",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 73
    {"Mech SMG Squad",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 74
    {"Irregulars",              UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 75
    {"Partisans",               UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 76
    {"Partisan Support",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 77
    {"Partisan Band",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 78
    {"Native Troops",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 79
    {"Partisan Scouts",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 80
    {"Mech Scouts",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 81
    {"Patrol",                  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 82
    {"Commandos",               UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_COMMANDO}, // 83
    {"Commando Support",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_COMMANDO}, // 84
    {"Light Commandos",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_COMMANDO}, // 85
    {"Medium Commandos",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_COMMANDO}, // 86
    {"Heavy Commandos",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_COMMANDO}, // 87
    {"Commando Scouts",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_COMMANDO}, // 88
    {"Guards Infantry",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 89
    {"Guards Squad",            UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 90
    {"Light Guards Squad",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 91
    {"Medium Guards Squad",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 92
    {"Heavy Guards Squad",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 93
    {"Guards Scouts",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 94
    {"Guards Support Squad",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 95
    {"Paratroops",              UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE}, // 96
    {"Paratroop Support",       UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE}, // 97
    {"Para Light Infantry",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE}, // 98
    {"Para Medium Infantry",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE}, // 99
    {"Para SMG Squad",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE}, // 100
    {"Paratroop Scouts",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE}, // 101
    {"Reserve Tank",            UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 102
    {"Medium Tank",             UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 103
    {"CS KRV",                  UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 104
    {"Infantry Tank",           UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 105
    {"CS Infantry Tank",        UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 106
    {"Obsolete Heavy Tank",     UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        0}, // 107
    {"Heavy Armoured Car",      UNIT_CATEGORY_ARMOUR,   1, MOVE_AT_WHEEL, SHELTER_ALWAYS,                      CLASS_FLAG_WARHEAD_SMOKE}, // 108
    {"Wagon",                   UNIT_CATEGORY_SOFT,     0, MOVE_WHEEL,    SHELTER_NONE,                        CLASS_FLAG_NO_WIRE | CLASS_FLAG_WHEELED_INFANTRY}, // 109
    {"Marines",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 110
    {"Rangers",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_COMMANDO}, // 111
    {"Marine Light Infantry",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 112
    {"Marine Support Squad",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 113
    {"Ranger Support Squad",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO}, // 114
    {"Airmobile Section",       UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 115
    {"Airmobile Spt Section",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 116
    {"Legionnaires",            UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 117
    {"Legion SMG Squad",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 118
    {"Legion Support Wpns",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 119
    {"Heavy APC",               UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 120
    {"Light APC",               UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 121
    {"Light Support APC",       UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 122
    {"Airborne APC",            UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 123
    {"Airborne Support APC",    UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 124
    {"Gun APC",                 UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_WARHEAD_SMOKE | CLASS_FLAG_TRANSPORT}, // 125
    {"Gun APC",                 UNIT_CATEGORY_CARRIER,  1, MOVE_AT_WHEEL, SHELTER_ALWAYS,                      CLASS_FLAG_WARHEAD_SMOKE | CLASS_FLAG_TRANSPORT}, // 126
    {"Gun APC",                 UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_WARHEAD_SMOKE | CLASS_FLAG_TRANSPORT}, // 127
    {"Light SPAA Vehicle",      UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        0}, // 128
    {"Light Qv ATGM",           UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        0}, // 129
    {"Qv Howitzer",             UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 130
    {"Cavalry Tank",            UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 131
    {"Light Cavalry Tank",      UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 132
    {"Light Qv Mortar",         UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 133
    {"Demolition",              UNIT_CATEGORY_ARMOUR,   1, MOVE_FOOT,     SHELTER_NONE,                        0}, // 134
    {"KRV Tank",                UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 135
    {"Improvised APC",          UNIT_CATEGORY_CARRIER,  1, MOVE_WHEEL,    SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 136
    {"Qv Rocket Launcher",      UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 137
    {"Heavy Transporter",       UNIT_CATEGORY_ARMOUR,   0, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 138
    {"Self Propelled Gun",      UNIT_CATEGORY_ARMOUR,   0, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 139
    {"Pioneers",                UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER | CLASS_FLAG_ENGINEER_SMOKE}, // 140
    {"Para Engineers",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER | CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_ENGINEER_SMOKE}, // 141
    {"Para Inf-AT",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 142
    {"Para Sniper",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_STAFF}, // 143
    {"Para MG",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 144
    {"Commando Engineers",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER | CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_ENGINEER_SMOKE | CLASS_FLAG_COMMANDO}, // 145
    {"Commando Inf-AT",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK | CLASS_FLAG_COMMANDO}, // 146
    {"Commando Sniper",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO | CLASS_FLAG_STAFF}, // 147
    {"Motorised Inf Section",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 148
    {"Para MG Section",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 149
    {"Cavalry Scouts",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE | CLASS_FLAG_NO_WRECK | CLASS_FLAG_NO_RAFT | CLASS_FLAG_NO_WIRE | CLASS_FLAG_NO_IMPASSABLE}, // 150
    {"Rocket Launcher",         UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 151
    {"Heavy Mortar",            UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 152
    {"Light Mortar",            UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 153
    {"Howitzer",                UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 154
    {"Off-map Medium Arty",     UNIT_CATEGORY_OFFMAP,   0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SHARED_HE | CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 155
    {"Off-map Heavy Arty",      UNIT_CATEGORY_OFFMAP,   0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SHARED_HE | CLASS_FLAG_SMOKE | CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 156
    {"Light AT Gun",            UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 157
    {"Heavy AT Gun",            UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 158
    {"Captured Tank",           UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        CLASS_FLAG_WARHEAD_SMOKE}, // 159
    {"Reserve Infantry",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_MILITIA_SMOKE}, // 160
    {"Reserve Support Squad",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_MILITIA_SMOKE}, // 161
    {"Ski Troops",              UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SNOW_MOVER}, // 162
    {"Heavy Ski Troops",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SNOW_MOVER}, // 163
    {"Ski Sniper",              UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SNOW_MOVER | CLASS_FLAG_STAFF}, // 164
    {"Ski Inf-AT",              UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SNOW_MOVER}, // 165
    {"Ski Pioneers",            UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER | CLASS_FLAG_SNOW_MOVER}, // 166
    {"Snow Vehicle",            UNIT_CATEGORY_SOFT,     0, MOVE_AT_WHEEL, SHELTER_ALWAYS,                      CLASS_FLAG_SNOW_MOVER | CLASS_FLAG_TRANSPORT}, // 167
    {"Ski Scouts",              UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SNOW_MOVER}, // 168
    {"Ski SMG Squad",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SNOW_MOVER}, // 169
    {"Guards Engineers",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER | CLASS_FLAG_ENGINEER_SMOKE}, // 170
    {"Marine Engineers",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER | CLASS_FLAG_ENGINEER_SMOKE}, // 171
    {"Bicycle Squad",           UNIT_CATEGORY_INFANTRY, 0, MOVE_WHEEL,    SHELTER_NONE,                        CLASS_FLAG_NO_WIRE | CLASS_FLAG_IMPASSABLE_SURCHARGE | CLASS_FLAG_BICYCLE}, // 172
    {"Para Mortar Team",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER_SMOKE}, // 173
    {"Airmobile Engineer",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER | CLASS_FLAG_ENGINEER_SMOKE}, // 174
    {"Airborne Light Tank",     UNIT_CATEGORY_ARMOUR,   1, MOVE_TRACK,    SHELTER_NONE,                        0}, // 175
    {"Heavy MG",                UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 176
    {"Heavy MG Section",        UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 177
    {"Police",                  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 178
    {"Hvy Bicycle Squad",       UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WIRE | CLASS_FLAG_IMPASSABLE_SURCHARGE | CLASS_FLAG_BICYCLE}, // 179
    {"Artillery Prime Mover",   UNIT_CATEGORY_SOFT,     0, MOVE_TRACK,    SHELTER_WITH_TURRET_ARMOUR,          0}, // 180
    {"AA Truck",                UNIT_CATEGORY_SOFT,     1, MOVE_WHEEL,    SHELTER_NONE,                        0}, // 181
    {"Pack Animals",            UNIT_CATEGORY_SOFT,     0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WIRE | CLASS_FLAG_IMPASSABLE_SURCHARGE}, // 182
    {"Light Truck",             UNIT_CATEGORY_SOFT,     0, MOVE_AT_WHEEL, SHELTER_NONE,                        CLASS_FLAG_TRANSPORT}, // 183
    {"Airborne Field Howitzer", UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 184
    {"Airmobile Hvy Infantry",  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 185
    {"Airmobile Rifle Squad",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 186
    {"Motorcycle(Light Inf)",   UNIT_CATEGORY_INFANTRY, 0, MOVE_WHEEL,    SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE | CLASS_FLAG_NO_WRECK | CLASS_FLAG_NO_RAFT | CLASS_FLAG_NO_WIRE | CLASS_FLAG_WHEELED_INFANTRY | CLASS_FLAG_MOTORCYCLE | CLASS_FLAG_NO_IMPASSABLE | CLASS_FLAG_TRANSPORT}, // 187
    {"Motorcycle(Heavy Inf)",   UNIT_CATEGORY_INFANTRY, 0, MOVE_WHEEL,    SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE | CLASS_FLAG_NO_WRECK | CLASS_FLAG_NO_RAFT | CLASS_FLAG_NO_WIRE | CLASS_FLAG_WHEELED_INFANTRY | CLASS_FLAG_MOTORCYCLE | CLASS_FLAG_NO_IMPASSABLE | CLASS_FLAG_TRANSPORT}, // 188
    {"Militia",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_MILITIA_SMOKE}, // 189
    {"Light Militia",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_MILITIA_SMOKE}, // 190
    {"Heavy Militia",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_MILITIA_SMOKE}, // 191
    {"Militia Support Squad",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_MILITIA_SMOKE}, // 192
    {"MG Unit",                 UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 193
    {"MG Section",              UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 194
    {"Engineer Support Squad",  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER | CLASS_FLAG_ENGINEER_SMOKE}, // 195
    {"Pack Howitzer",           UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 196
    {"Rivercraft",              UNIT_CATEGORY_OFFMAP,   1, MOVE_BARGE,    SHELTER_ALWAYS,                      CLASS_FLAG_NO_WIRE}, // 197
    {"Torpedo Boat",            UNIT_CATEGORY_OFFMAP,   1, MOVE_BARGE,    SHELTER_ALWAYS,                      CLASS_FLAG_NO_WIRE}, // 198
    {"Patrol Boat",             UNIT_CATEGORY_OFFMAP,   1, MOVE_BARGE,    SHELTER_ALWAYS,                      CLASS_FLAG_NO_WIRE}, // 199
    {"Mortar",                  UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 200
    {"Mortar",                  UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 201
    {"Mortar",                  UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 202
    {"Attack Helicopter",       UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_ALWAYS,                      CLASS_FLAG_HELICOPTER | CLASS_FLAG_NO_WRECK}, // 203
    {"Light Helicopter",        UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_ALWAYS,                      CLASS_FLAG_HELICOPTER | CLASS_FLAG_OBSERVER | CLASS_FLAG_NO_WRECK | CLASS_FLAG_TRANSPORT | CLASS_FLAG_WATER_TRANSPORT | CLASS_FLAG_AIR_TRANSPORT}, // 204
    {"Heavy Helicopter",        UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_ALWAYS,                      CLASS_FLAG_HELICOPTER | CLASS_FLAG_NO_WRECK | CLASS_FLAG_TRANSPORT | CLASS_FLAG_WATER_TRANSPORT | CLASS_FLAG_AIR_TRANSPORT}, // 205
    {"Inf ATGM",                UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 206
    {"Para ATGM",               UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 207
    {"Recoilless Rifle",        UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 208
    {"Para RCL",                UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 209
    {"Off-map Minelet MRL",     UNIT_CATEGORY_OFFMAP,   0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SHARED_HE | CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 210
    {"Off-map Minelet Arty",    UNIT_CATEGORY_OFFMAP,   0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SHARED_HE | CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD}, // 211
    {"Heavy Inf-ATGM",          UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 212
    {"Para Hy Inf_ATGM",        UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 213
    {"SEAD Aircraft",           UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_NONE,                        CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NO_WRECK | CLASS_FLAG_STRIKE_AIRCRAFT}, // 214
    {"Gunship Aircraft",        UNIT_CATEGORY_ARMOUR,   1, MOVE_AIR,      SHELTER_NONE,                        CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NO_WRECK | CLASS_FLAG_STRIKE_AIRCRAFT}, // 215
    {"No Unit - ERROR!",        UNIT_CATEGORY_NONE,     0, MOVE_OVERSNOW, SHELTER_NONE,                        0}, // 216
    {"MRV APC",                 UNIT_CATEGORY_CARRIER,  1, MOVE_AT_WHEEL, SHELTER_ALWAYS,                      CLASS_FLAG_MINE_RESISTANT | CLASS_FLAG_TRANSPORT}, // 217
    {"Mercenaries",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 218
    {"Light MRV APC",           UNIT_CATEGORY_CARRIER,  1, MOVE_AT_WHEEL, SHELTER_ALWAYS,                      CLASS_FLAG_MINE_RESISTANT | CLASS_FLAG_TRANSPORT}, // 219
    {"Heavy MRV APC",           UNIT_CATEGORY_CARRIER,  1, MOVE_AT_WHEEL, SHELTER_ALWAYS,                      CLASS_FLAG_MINE_RESISTANT | CLASS_FLAG_TRANSPORT}, // 220
    {"Lt Attack Helicopter",    UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_ALWAYS,                      CLASS_FLAG_HELICOPTER | CLASS_FLAG_NO_WRECK}, // 221
    {"COIN Armed Helo",         UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_ALWAYS,                      CLASS_FLAG_HELICOPTER | CLASS_FLAG_NO_WRECK}, // 222
    {"COIN Fighter",            UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_NONE,                        CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NO_WRECK | CLASS_FLAG_STRIKE_AIRCRAFT}, // 223
    {"COIN Infantry Squad",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 224
    {"COIN Lt Inf Squad",       UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 225
    {"COIN Hvy Inf Squad",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 226
    {"COIN Inf Support Sqd",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 227
    {"COIN Scout ",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 228
    {"Para FO",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_OBSERVER | CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_NO_WRECK | CLASS_FLAG_STAFF}, // 229
    {"Guerrilla Inf Squad",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 230
    {"Guerrilla Lt Inf Squad",  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 231
    {"Guerrilla Hvy Inf Squad", UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 232
    {"Guerrilla Inf Support",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_SMOKE}, // 233
    {"Guerrilla Scout",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 234
    {"Guerrilla Sniper",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK | CLASS_FLAG_STAFF}, // 235
    {"Guerrilla Rocket",        UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 236
    {"MRV IFV",                 UNIT_CATEGORY_CARRIER,  1, MOVE_AT_WHEEL, SHELTER_ALWAYS,                      CLASS_FLAG_MINE_RESISTANT | CLASS_FLAG_TRANSPORT}, // 237
    {"MRV Light IFV",           UNIT_CATEGORY_CARRIER,  1, MOVE_AT_WHEEL, SHELTER_ALWAYS,                      CLASS_FLAG_MINE_RESISTANT | CLASS_FLAG_TRANSPORT}, // 238
    {"Hovercraft",              UNIT_CATEGORY_CARRIER,  1, MOVE_AMPHIB,   SHELTER_ALWAYS,                      CLASS_FLAG_NO_WIRE | CLASS_FLAG_TRANSPORT}, // 239
    {"Marine Heavy Infantry",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 240
    {"Marine Scout",            UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        0}, // 241
    {"Marine Sniper",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK | CLASS_FLAG_STAFF}, // 242
    {"Marine FO",               UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_OBSERVER | CLASS_FLAG_NO_WRECK | CLASS_FLAG_STAFF}, // 243
    {"Marine Infantry AT",      UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 244
    {"Rocket APC",              UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER | CLASS_FLAG_TRANSPORT}, // 245
    {"Ranger Lt Inf Squad",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_COMMANDO}, // 246
    {"Ranger Hvy Inf Squad",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_COMMANDO}, // 247
    {"Ranger Scout",            UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_COMMANDO}, // 248
    {"Ranger Sniper",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK | CLASS_FLAG_COMMANDO | CLASS_FLAG_STAFF}, // 249
    {"Ranger Pioneer",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_ENGINEER | CLASS_FLAG_COMMANDO_SMOKE | CLASS_FLAG_ENGINEER_SMOKE | CLASS_FLAG_COMMANDO}, // 250
    {"APC",                     UNIT_CATEGORY_CARRIER,  1, MOVE_TRACK,    SHELTER_ALWAYS,                      CLASS_FLAG_TRANSPORT}, // 251
    {"Field Gun",               UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 252
    {"COIN Bomber",             UNIT_CATEGORY_ARMOUR,   0, MOVE_AIR,      SHELTER_NONE,                        CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NO_WRECK}, // 253
    {"Machinegun Team",         UNIT_CATEGORY_SUPPORT,  0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_NO_WRECK}, // 254
    {"Mortar",                  UNIT_CATEGORY_GUN,      0, MOVE_FOOT,     SHELTER_NONE,                        CLASS_FLAG_SMOKE | CLASS_FLAG_ARTILLERY_SMOKE | CLASS_FLAG_OFF_BOARD | CLASS_FLAG_NOT_HQ_SPOTTER}, // 255
};
// clang-format on

template <typename T, typename F> constexpr std::array<T, UNIT_CLASS_COUNT> Column(F field) {
    // Value-initialised because a constexpr function could not leave a local uninitialised before
    // C++20. T is named by the caller, since the array's element type cannot be deduced from the
    // lambda, while F is deduced from the argument.
    std::array<T, UNIT_CLASS_COUNT> out{};
    // Calls the selector once per row and stores the result under the same index, so row and array
    // positions always agree. With the category selector, c = 5 reads the Mortar row and puts
    // UNIT_CATEGORY_GUN into out[5]. The selector must be usable in a constant expression; a
    // lambda that just returns a member is.
    for (int c = 0; c < UNIT_CLASS_COUNT; ++c) out[c] = field(kUnitClasses[c]);
    // Returned by value, so each array is a copy of its column and holds no reference to the
    // table, which stays private to this file.
    return out;
}

} // namespace

// Built from a constant expression, so this array and the four below are ready before any run-time
// initialisation; a static object in another file may read them in its constructor. A const at
// namespace scope is private to its file unless it was declared extern first, so the include of
// unit_classes.h has to stay above these definitions for other files to link to them.
const std::array<const char*, UNIT_CLASS_COUNT> gUnitClassName =
    Column<const char*>([](const UnitClassRow& r) { return r.name; });
// Read by RebuildFormations to choose a leader's kind, by InitUnitFromType for smoke, dischargers
// and wrecks, and by IsSoftTarget. Indexing with a unit's unitClass is always in range, because a
// uint8_t reaches 255 at most and the table has a row for each value from 0 to 255.
const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassCategory =
    Column<uint8_t>([](const UnitClassRow& r) { return r.category; });
// Describes the class, not the single unit: all units of a class share the value, whatever their
// type says about armour or weapons.
const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassTurreted =
    Column<uint8_t>([](const UnitClassRow& r) { return r.turreted; });
// InitUnitFromType starts from this value and lets the type override it. Code that needs to know
// how a particular unit moves now should therefore use the unit's moveClass, and turn to this
// array only for the class default.
const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassMoveType =
    Column<uint8_t>([](const UnitClassRow& r) { return r.moveType; });
// Gives the SHELTER_ rule that SheltersPassengers switches on. A rule value without a case there
// falls into the default and shelters nobody, as SHELTER_NONE does, so a new rule needs both a
// value in the table and a case in that switch.
const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassShelter =
    Column<uint8_t>([](const UnitClassRow& r) { return r.shelter; });
// Indexed by movement type and valid for 0 to 7 only. None of the eight names stands for
// MOVE_OVERSNOW, yet InitUnitFromType can store that value in a unit's moveClass, and row 216
// holds it too, so a caller has to handle oversnow movement before it looks a name up here. The
// strings must keep the order of the movement types; inserting one in the middle would rename all
// those after it.
const std::array<const char*, 8> gMoveTypeName = {"Foot",  "Wheel", "AT-Wheel", "Track",
                                                  "Barge", "Boat",  "Amphib",   "Air"};

// Takes a target number, not a class. The tests run from the special cases to the general one, and
// the first that applies decides: target number, category, air class or wagon, fortifications, and
// last the side armour. Moving the armour test up would make armoured helicopters hard and
// unarmoured fortifications soft.
bool IsSoftTarget(int16_t target) {
    // Numbers above 1000 do not go through the unit lookup and are answered as soft at once. The
    // test has to come before the range check below, which would turn such a number at or past
    // MAX_UNITS into false.
    if (target > 1000) return true;
    // Covers -1, the mark for no target, and keeps the lookup in gUnit within bounds. "No target"
    // is therefore reported as not soft, so a false result does not prove that there is a hard
    // target.
    if (target < 0 || target >= MAX_UNITS) return false;
    // Whether the record is in use is not checked. A record fresh from AllocateUnit has class 0,
    // the Fortifications row, and so counts as not soft, while a freed record still answers by its
    // former class.
    const UnitRec& u = gUnit[target];
    uint8_t c = u.unitClass;
    uint8_t category = gUnitClassCategory[c];
    // Guns and support weapons are soft even if their type has armour values, so a gun with side
    // armour never reaches the armour test at the end.
    if (category == UNIT_CATEGORY_GUN || category == UNIT_CATEGORY_SUPPORT) return true;
    // The Motorised Inf Section (148) is infantry by category but is let through to the armour
    // test: with side hull armour 0 it is still soft, with armour above 0 it is not. All other
    // infantry classes are soft here without a look at their armour.
    if (category == UNIT_CATEGORY_INFANTRY && c != UNIT_CLASS_MOTORISED_INF_SECTION) return true;
    // IsAirClass covers helicopters, gliders and transport aircraft as well as bombers. The Wagon
    // needs its own test because its category is soft vehicles, and those are otherwise judged by
    // their armour like a tank.
    if (IsAirClass(c) || c == UNIT_CLASS_WAGON) return true; // soft whatever their armour
    // Stops a fortification whose side hull value is 0 from being taken as soft by the last line.
    if (c == UNIT_CLASS_FORTIFICATIONS) return false;
    // What is left is mainly vehicles and craft, judged by one value, the side hull armour against
    // AP. A Medium Truck with 0 there is soft; a Halftrack with 1 is not. The front and turret
    // values play no part, so a vehicle with armour in front only still counts as soft.
    return u.armour[ARMOUR_ROW_SIDE_HULL][AMMO_AP] == 0;
}

// Returns the whole set, for callers that test several flags of one class or want to know whether
// at least one of a group is present. That second question cannot be put to UnitClassHas with a
// combined mask.
uint64_t UnitClassFlags(uint8_t unitClass) {
    // No bounds check is needed, since the uint8_t argument cannot go past the last row, 255. A
    // caller that holds a wider value must check it before the call, because the conversion
    // silently keeps only the low 8 bits.
    return kUnitClasses[unitClass].flags;
}

// True when all the given flags are set, not when just one of them is. Passing two flags joined
// with | therefore asks for both; for "either of them", call twice or mask the result of
// UnitClassFlags.
bool UnitClassHas(uint8_t unitClass, uint64_t flags) {
    // The comparison with flags is what demands the full set; a test against zero would accept a
    // partial match. The Light Aircraft (50) has CLASS_FLAG_OFFMAP_SUPPORT but not
    // CLASS_FLAG_OFF_BOARD, so a mask of both leaves one bit, differs from the mask and gives
    // false. An empty mask of 0 gives true for every class.
    return (kUnitClasses[unitClass].flags & flags) == flags;
}

// Decided by movement and not by a flag, so a new class with MOVE_AIR is treated as an air class
// without further entries. SetClassFlags stores the answer as the unit's airborne mark, and
// IsSoftTarget makes such units soft.
bool IsAirClass(uint8_t unitClass) {
    // Sixteen rows match, among them Glider (47), Helicopter (53) and Level Bomber (62). They have
    // no common category, so the category cannot replace this test.
    return kUnitClasses[unitClass].moveType == MOVE_AIR;
}

// Air classes that both serve as off-map support and carry the off-board flag. This is wider than
// CLASS_FLAG_STRIKE_AIRCRAFT: Level Bomber (62) and COIN Bomber (253) pass here without that flag,
// next to 44, 214, 215 and 223, which have it. The two tests are not interchangeable.
bool IsStrikeAircraftClass(uint8_t unitClass) {
    // Both halves are needed. Off-Map Artillery (10) has the two flags but moves on foot, so the
    // air test excludes it; the Light Aircraft (50) is an air class without the off-board flag, so
    // the flag test excludes that one. Helicopters and transport aircraft have neither flag and
    // also fail.
    return IsAirClass(unitClass) &&
           UnitClassHas(unitClass, CLASS_FLAG_OFFMAP_SUPPORT | CLASS_FLAG_OFF_BOARD);
}

// Each row with this flag (53, 203, 204, 205, 221 and 222) also has MOVE_AIR, so a helicopter
// passes IsAirClass too. Code that treats helicopters apart from aeroplanes has to ask this
// question first, or the general air case will catch them.
bool IsHelicopterClass(uint8_t unitClass) {
    // The flag says nothing about carrying troops: 53, 204 and 205 also have the transport flags,
    // while the attack types 203, 221 and 222 do not.
    return UnitClassHas(unitClass, CLASS_FLAG_HELICOPTER);
}

// Lets a unit call support fire in CanCallSupportFire when the spotter preference is on, without
// being its formation's HQ. RebuildFormations also uses it to choose the kind of leader name for
// observers in vehicles or aircraft.
bool IsObserverClass(uint8_t unitClass) {
    // Five rows have the flag: FO Vehicle (57), Forward Observer (63), Light Helicopter (204),
    // Para FO (229) and Marine FO (243). They include foot units, a tracked vehicle and an
    // aircraft, so being an observer implies nothing about movement or category.
    return UnitClassHas(unitClass, CLASS_FLAG_OBSERVER);
}

// Takes a class number; IsEngineerClass below takes a unit index. Mixing them up compiles without
// an error, because an int16_t converts to uint8_t: unit 300 would become class 300 - 256 = 44,
// the Fighter-Bomber, and the answer would be about the wrong thing.
bool IsEngineerClassNumber(uint8_t unitClass) {
    // Not the same as CLASS_FLAG_ENGINEER_SMOKE, which only adds smoke rounds. Mineclear Tank
    // (36), Engineer Tank (37) and Ski Pioneers (166) are engineers without the smoke flag, and
    // the Para Mortar Team (173) has the smoke flag but is no engineer.
    return UnitClassHas(unitClass, CLASS_FLAG_ENGINEER);
}

// The form for callers that hold a unit index: it checks the index, fetches the class and leaves
// the decision to IsEngineerClassNumber, so that both give the same answer for the same class.
bool IsEngineerClass(int16_t unit) {
    // A link of -1 may be passed straight in and gives false, so callers need no test of their own
    // for a missing unit.
    if (unit < 0 || unit >= MAX_UNITS) return false;
    // Goes by the class stored in the record and does not look at inUse. FreeUnit leaves unitClass
    // in place, so a freed engineer unit still gives true here until its slot is allocated again;
    // a caller that scans gUnit has to skip free records itself.
    return IsEngineerClassNumber(gUnit[unit].unitClass);
}
