// The unit class table, one row per class, and the class predicates. The four per-class tables
// the game reads are columns of the one table, so a class is described in one line.
#include "gamedata/unit_classes.h"

#include "gamedata/game_state.h"

namespace {

struct UnitClassRow {
    const char* name;
    uint8_t category;
    uint8_t turreted;
    uint8_t moveType;
};

// clang-format off
constexpr UnitClassRow kUnitClasses[UNIT_CLASS_COUNT] = {
    // name                    category                   turret  movement
    {"Fortifications",          UNIT_CATEGORY_ARMOUR, 1, MOVE_FOOT}, // 0
    {"Infantry",                UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 1
    {"Inf-AT",                  UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 2
    {"Cavalry",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 3
    {"Machinegun",              UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 4
    {"Mortar",                  UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 5
    {"Anti-Tank Gun",           UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 6
    {"Auto GL",                 UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 7
    {"Flak",                    UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 8
    {"Field Gun",               UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 9
    {"Off-Map Artillery",       UNIT_CATEGORY_OFFMAP, 0, MOVE_FOOT}, // 10
    {"Armoured Car",            UNIT_CATEGORY_ARMOUR, 1, MOVE_AT_WHEEL}, // 11
    {"Light Tank",              UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 12
    {"Medium Tank",             UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 13
    {"Heavy Tank",              UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 14
    {"CS-Tank",                 UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 15
    {"Area SAM",                UNIT_CATEGORY_GUN, 1, MOVE_FOOT}, // 16
    {"Flame Tank",              UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 17
    {"Assault Gun",             UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 18
    {"Qv ATGM",                 UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 19
    {"Engineer",                UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 20
    {"Qv Artillery",            UNIT_CATEGORY_ARMOUR, 0, MOVE_TRACK}, // 21
    {"Qv Flak",                 UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 22
    {"APC-wheeled",             UNIT_CATEGORY_CARRIER, 1, MOVE_AT_WHEEL}, // 23
    {"Halftrack",               UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 24
    {"APC-tracked",             UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 25
    {"Utility Vehicle",         UNIT_CATEGORY_SOFT, 0, MOVE_WHEEL}, // 26
    {"Medium Truck",            UNIT_CATEGORY_SOFT, 0, MOVE_WHEEL}, // 27
    {"Heavy Truck",             UNIT_CATEGORY_SOFT, 0, MOVE_WHEEL}, // 28
    {"Infantry SAM",            UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 29
    {"Qv SAM",                  UNIT_CATEGORY_ARMOUR, 1, MOVE_AT_WHEEL}, // 30
    {"Off-map Rocket",          UNIT_CATEGORY_OFFMAP, 0, MOVE_FOOT}, // 31
    {"Scout Vehicle",           UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 32
    {"Amphib",                  UNIT_CATEGORY_CARRIER, 1, MOVE_AMPHIB}, // 33
    {"Heavy Amphib",            UNIT_CATEGORY_CARRIER, 1, MOVE_AMPHIB}, // 34
    {"Amphib Tank",             UNIT_CATEGORY_ARMOUR, 1, MOVE_AMPHIB}, // 35
    {"Mineclear Tank",          UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 36
    {"Engineer Tank",           UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 37
    {"Qv Mortar",               UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 38
    {"Qv Gun",                  UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 39
    {"Heavy Infantry",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 40
    {"Landing Barge",           UNIT_CATEGORY_CARRIER, 1, MOVE_BARGE}, // 41
    {"Assault Boat",            UNIT_CATEGORY_SOFT, 0, MOVE_BOAT}, // 42
    {"LCS (Rocket)",            UNIT_CATEGORY_OFFMAP, 1, MOVE_BARGE}, // 43
    {"Fighter-Bomber",          UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 44
    {"Sniper",                  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 45
    {"LCG",                     UNIT_CATEGORY_OFFMAP, 1, MOVE_BARGE}, // 46
    {"Glider",                  UNIT_CATEGORY_CARRIER, 0, MOVE_AIR}, // 47
    {"Barge-Carrier",           UNIT_CATEGORY_SOFT, 0, MOVE_WHEEL}, // 48
    {"Motorcycle",              UNIT_CATEGORY_INFANTRY, 0, MOVE_WHEEL}, // 49
    {"Light Aircraft",          UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 50
    {"Light Infantry",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 51
    {"Wheeled Qv ATGM",         UNIT_CATEGORY_ARMOUR, 1, MOVE_AT_WHEEL}, // 52
    {"Helicopter",              UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 53
    {"Crew",                    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 54
    {"HQ",                      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 55
    {"Ammo Carrier",            UNIT_CATEGORY_SOFT, 0, MOVE_WHEEL}, // 56
    {"FO Vehicle",              UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 57
    {"Scout",                   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 58
    {"KRV Tank",                UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 59
    {"Paratroop Transport",     UNIT_CATEGORY_SOFT, 0, MOVE_AIR}, // 60
    {"Transport Aircraft",      UNIT_CATEGORY_SOFT, 0, MOVE_AIR}, // 61
    {"Level Bomber",            UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 62
    {"Forward Observer",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 63
    {"Medium Infantry",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 64
    {"LMG Section",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 65
    {"SMG Section",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 66
    {"Rifle Section",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 67
    {"Rifle Squad",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 68
    {"Mechanised Infantry",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 69
    {"Heavy Mech Infantry",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 70
    {"Medium Mech Infantry",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 71
    {"Light Mech Infantry",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 72
    {"Mech Support Squad",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 73
    {"Mech SMG Squad",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 74
    {"Irregulars",              UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 75
    {"Partisans",               UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 76
    {"Partisan Support",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 77
    {"Partisan Band",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 78
    {"Native Troops",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 79
    {"Partisan Scouts",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 80
    {"Mech Scouts",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 81
    {"Patrol",                  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 82
    {"Commandos",               UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 83
    {"Commando Support",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 84
    {"Light Commandos",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 85
    {"Medium Commandos",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 86
    {"Heavy Commandos",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 87
    {"Commando Scouts",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 88
    {"Guards Infantry",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 89
    {"Guards Squad",            UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 90
    {"Light Guards Squad",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 91
    {"Medium Guards Squad",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 92
    {"Heavy Guards Squad",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 93
    {"Guards Scouts",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 94
    {"Guards Support Squad",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 95
    {"Paratroops",              UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 96
    {"Paratroop Support",       UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 97
    {"Para Light Infantry",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 98
    {"Para Medium Infantry",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 99
    {"Para SMG Squad",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 100
    {"Paratroop Scouts",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 101
    {"Reserve Tank",            UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 102
    {"Medium Tank",             UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 103
    {"CS KRV",                  UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 104
    {"Infantry Tank",           UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 105
    {"CS Infantry Tank",        UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 106
    {"Obsolete Heavy Tank",     UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 107
    {"Heavy Armoured Car",      UNIT_CATEGORY_ARMOUR, 1, MOVE_AT_WHEEL}, // 108
    {"Wagon",                   UNIT_CATEGORY_SOFT, 0, MOVE_WHEEL}, // 109
    {"Marines",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 110
    {"Rangers",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 111
    {"Marine Light Infantry",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 112
    {"Marine Support Squad",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 113
    {"Ranger Support Squad",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 114
    {"Airmobile Section",       UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 115
    {"Airmobile Spt Section",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 116
    {"Legionnaires",            UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 117
    {"Legion SMG Squad",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 118
    {"Legion Support Wpns",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 119
    {"Heavy APC",               UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 120
    {"Light APC",               UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 121
    {"Light Support APC",       UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 122
    {"Airborne APC",            UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 123
    {"Airborne Support APC",    UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 124
    {"Gun APC",                 UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 125
    {"Gun APC",                 UNIT_CATEGORY_CARRIER, 1, MOVE_AT_WHEEL}, // 126
    {"Gun APC",                 UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 127
    {"Light SPAA Vehicle",      UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 128
    {"Light Qv ATGM",           UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 129
    {"Qv Howitzer",             UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 130
    {"Cavalry Tank",            UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 131
    {"Light Cavalry Tank",      UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 132
    {"Light Qv Mortar",         UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 133
    {"Demolition",              UNIT_CATEGORY_ARMOUR, 1, MOVE_FOOT}, // 134
    {"KRV Tank",                UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 135
    {"Improvised APC",          UNIT_CATEGORY_CARRIER, 1, MOVE_WHEEL}, // 136
    {"Qv Rocket Launcher",      UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 137
    {"Heavy Transporter",       UNIT_CATEGORY_ARMOUR, 0, MOVE_TRACK}, // 138
    {"Self Propelled Gun",      UNIT_CATEGORY_ARMOUR, 0, MOVE_TRACK}, // 139
    {"Pioneers",                UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 140
    {"Para Engineers",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 141
    {"Para Inf-AT",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 142
    {"Para Sniper",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 143
    {"Para MG",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 144
    {"Commando Engineers",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 145
    {"Commando Inf-AT",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 146
    {"Commando Sniper",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 147
    {"Motorised Inf Section",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 148
    {"Para MG Section",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 149
    {"Cavalry Scouts",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 150
    {"Rocket Launcher",         UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 151
    {"Heavy Mortar",            UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 152
    {"Light Mortar",            UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 153
    {"Howitzer",                UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 154
    {"Off-map Medium Arty",     UNIT_CATEGORY_OFFMAP, 0, MOVE_FOOT}, // 155
    {"Off-map Heavy Arty",      UNIT_CATEGORY_OFFMAP, 0, MOVE_FOOT}, // 156
    {"Light AT Gun",            UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 157
    {"Heavy AT Gun",            UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 158
    {"Captured Tank",           UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 159
    {"Reserve Infantry",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 160
    {"Reserve Support Squad",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 161
    {"Ski Troops",              UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 162
    {"Heavy Ski Troops",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 163
    {"Ski Sniper",              UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 164
    {"Ski Inf-AT",              UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 165
    {"Ski Pioneers",            UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 166
    {"Snow Vehicle",            UNIT_CATEGORY_SOFT, 0, MOVE_AT_WHEEL}, // 167
    {"Ski Scouts",              UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 168
    {"Ski SMG Squad",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 169
    {"Guards Engineers",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 170
    {"Marine Engineers",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 171
    {"Bicycle Squad",           UNIT_CATEGORY_INFANTRY, 0, MOVE_WHEEL}, // 172
    {"Para Mortar Team",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 173
    {"Airmobile Engineer",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 174
    {"Airborne Light Tank",     UNIT_CATEGORY_ARMOUR, 1, MOVE_TRACK}, // 175
    {"Heavy MG",                UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 176
    {"Heavy MG Section",        UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 177
    {"Police",                  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 178
    {"Hvy Bicycle Squad",       UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 179
    {"Artillery Prime Mover",   UNIT_CATEGORY_SOFT, 0, MOVE_TRACK}, // 180
    {"AA Truck",                UNIT_CATEGORY_SOFT, 1, MOVE_WHEEL}, // 181
    {"Pack Animals",            UNIT_CATEGORY_SOFT, 0, MOVE_FOOT}, // 182
    {"Light Truck",             UNIT_CATEGORY_SOFT, 0, MOVE_AT_WHEEL}, // 183
    {"Airborne Field Howitzer", UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 184
    {"Airmobile Hvy Infantry",  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 185
    {"Airmobile Rifle Squad",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 186
    {"Motorcycle(Light Inf)",   UNIT_CATEGORY_INFANTRY, 0, MOVE_WHEEL}, // 187
    {"Motorcycle(Heavy Inf)",   UNIT_CATEGORY_INFANTRY, 0, MOVE_WHEEL}, // 188
    {"Militia",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 189
    {"Light Militia",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 190
    {"Heavy Militia",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 191
    {"Militia Support Squad",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 192
    {"MG Unit",                 UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 193
    {"MG Section",              UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 194
    {"Engineer Support Squad",  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 195
    {"Pack Howitzer",           UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 196
    {"Rivercraft",              UNIT_CATEGORY_OFFMAP, 1, MOVE_BARGE}, // 197
    {"Torpedo Boat",            UNIT_CATEGORY_OFFMAP, 1, MOVE_BARGE}, // 198
    {"Patrol Boat",             UNIT_CATEGORY_OFFMAP, 1, MOVE_BARGE}, // 199
    {"Mortar",                  UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 200
    {"Mortar",                  UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 201
    {"Mortar",                  UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 202
    {"Attack Helicopter",       UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 203
    {"Light Helicopter",        UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 204
    {"Heavy Helicopter",        UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 205
    {"Inf ATGM",                UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 206
    {"Para ATGM",               UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 207
    {"Recoilless Rifle",        UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 208
    {"Para RCL",                UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 209
    {"Off-map Minelet MRL",     UNIT_CATEGORY_OFFMAP, 0, MOVE_FOOT}, // 210
    {"Off-map Minelet Arty",    UNIT_CATEGORY_OFFMAP, 0, MOVE_FOOT}, // 211
    {"Heavy Inf-ATGM",          UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 212
    {"Para Hy Inf_ATGM",        UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 213
    {"SEAD Aircraft",           UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 214
    {"Gunship Aircraft",        UNIT_CATEGORY_ARMOUR, 1, MOVE_AIR}, // 215
    {"No Unit - ERROR!",        UNIT_CATEGORY_NONE, 0, MOVE_OVERSNOW}, // 216
    {"MRV APC",                 UNIT_CATEGORY_CARRIER, 1, MOVE_AT_WHEEL}, // 217
    {"Mercenaries",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 218
    {"Light MRV APC",           UNIT_CATEGORY_CARRIER, 1, MOVE_AT_WHEEL}, // 219
    {"Heavy MRV APC",           UNIT_CATEGORY_CARRIER, 1, MOVE_AT_WHEEL}, // 220
    {"Lt Attack Helicopter",    UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 221
    {"COIN Armed Helo",         UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 222
    {"COIN Fighter",            UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 223
    {"COIN Infantry Squad",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 224
    {"COIN Lt Inf Squad",       UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 225
    {"COIN Hvy Inf Squad",      UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 226
    {"COIN Inf Support Sqd",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 227
    {"COIN Scout ",             UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 228
    {"Para FO",                 UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 229
    {"Guerrilla Inf Squad",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 230
    {"Guerrilla Lt Inf Squad",  UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 231
    {"Guerrilla Hvy Inf Squad", UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 232
    {"Guerrilla Inf Support",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 233
    {"Guerrilla Scout",         UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 234
    {"Guerrilla Sniper",        UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 235
    {"Guerrilla Rocket",        UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 236
    {"MRV IFV",                 UNIT_CATEGORY_CARRIER, 1, MOVE_AT_WHEEL}, // 237
    {"MRV Light IFV",           UNIT_CATEGORY_CARRIER, 1, MOVE_AT_WHEEL}, // 238
    {"Hovercraft",              UNIT_CATEGORY_CARRIER, 1, MOVE_AMPHIB}, // 239
    {"Marine Heavy Infantry",   UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 240
    {"Marine Scout",            UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 241
    {"Marine Sniper",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 242
    {"Marine FO",               UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 243
    {"Marine Infantry AT",      UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 244
    {"Rocket APC",              UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 245
    {"Ranger Lt Inf Squad",     UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 246
    {"Ranger Hvy Inf Squad",    UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 247
    {"Ranger Scout",            UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 248
    {"Ranger Sniper",           UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 249
    {"Ranger Pioneer",          UNIT_CATEGORY_INFANTRY, 0, MOVE_FOOT}, // 250
    {"APC",                     UNIT_CATEGORY_CARRIER, 1, MOVE_TRACK}, // 251
    {"Field Gun",               UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 252
    {"COIN Bomber",             UNIT_CATEGORY_ARMOUR, 0, MOVE_AIR}, // 253
    {"Machinegun Team",         UNIT_CATEGORY_SUPPORT, 0, MOVE_FOOT}, // 254
    {"Mortar",                  UNIT_CATEGORY_GUN, 0, MOVE_FOOT}, // 255
};
// clang-format on

template <typename T, typename F> constexpr std::array<T, UNIT_CLASS_COUNT> Column(F field) {
    std::array<T, UNIT_CLASS_COUNT> out{};
    for (int c = 0; c < UNIT_CLASS_COUNT; ++c) out[c] = field(kUnitClasses[c]);
    return out;
}

// Aircraft, helicopters, glider, transport aircraft and the wagon: soft whatever their armour.
constexpr uint8_t kSoftAirAndWagonClasses[] = {44,  47,  50,  53,  60,  61,  62,  109, 203,
                                               204, 205, 214, 215, 221, 222, 223, 253};
constexpr uint8_t kEngineerClasses[] = {20, 36, 37, 140, 141, 145, 166, 170, 171, 174, 195, 250};

template <size_t N> constexpr bool InList(const uint8_t (&list)[N], uint8_t value) {
    for (uint8_t v : list)
        if (v == value) return true;
    return false;
}

} // namespace

const std::array<const char*, UNIT_CLASS_COUNT> gUnitClassName =
    Column<const char*>([](const UnitClassRow& r) { return r.name; });
const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassCategory =
    Column<uint8_t>([](const UnitClassRow& r) { return r.category; });
const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassTurreted =
    Column<uint8_t>([](const UnitClassRow& r) { return r.turreted; });
const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassMoveType =
    Column<uint8_t>([](const UnitClassRow& r) { return r.moveType; });
const std::array<const char*, 8> gMoveTypeName = {"Foot",  "Wheel", "AT-Wheel", "Track",
                                                  "Barge", "Boat",  "Amphib",   "Air"};

bool IsSoftTarget(int16_t target) {
    if (target > 1000) return true;
    if (target < 0 || target >= MAX_UNITS) return false;
    const UnitRec& u = gUnit[target];
    uint8_t c = u.unitClass;
    uint8_t category = gUnitClassCategory[c];
    if (category == UNIT_CATEGORY_GUN || category == UNIT_CATEGORY_SUPPORT) return true;
    if (category == UNIT_CATEGORY_INFANTRY && c != UNIT_CLASS_MOTORISED_INF_SECTION) return true;
    if (InList(kSoftAirAndWagonClasses, c)) return true;
    if (c == UNIT_CLASS_FORTIFICATIONS) return false;
    return u.armour[ARMOUR_ROW_SIDE_HULL][AMMO_AP] == 0;
}

bool IsEngineerClassNumber(uint8_t unitClass) {
    return InList(kEngineerClasses, unitClass);
}

bool IsEngineerClass(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    return IsEngineerClassNumber(gUnit[unit].unitClass);
}
