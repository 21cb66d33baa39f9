// The movement cost of one hex (see move_cost.h): congestion, the wire and demolition surcharge,
// the terrain cost by terrain row and movement class, and the additions for slopes, sand, trees,
// winter, snowdrifts and craters, with the class rules of aircraft, hovercraft, motorcycles,
// bicycles, cavalry and commandos asked through the class table.
#include "battle/move_cost.h"

#include "ai/hex_path.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"

CostFromHexRec gCostFromHex = {0, 0, 0};

constexpr int16_t I = MOVE_COST_IMPASSABLE;
constexpr int COST_ROWS = 15;

enum CostRow {
    ROW_CLEAR = 0,
    ROW_FIELD = 1,
    ROW_TREES = 3,
    ROW_STREAM = 4,
    ROW_STONE_BUILDING = 5,
    ROW_WOOD_BUILDING = 6,
    ROW_ROAD = 7,
    ROW_PAVED_ROAD = 8,
    ROW_WOOD_BRIDGE = 9,
    ROW_STONE_BRIDGE = 10,
    ROW_SWAMP = 11,
    ROW_ROUGH = 13,
};

// clang-format off
constexpr int16_t kMoveCostTable[COST_ROWS][8] = {
    // Foot Wheel AT-Wh Track Barge Boat Amphib Air
    {2,  3,  2,  2,  I, I, 2,  0}, // 0 clear
    {3,  4,  3,  3,  I, I, 3,  0}, // 1 field
    {0,  0,  0,  0,  0, 0, 0,  0}, // 2
    {1,  6,  4,  2,  I, I, 2,  0}, // 3 trees (added)
    {6,  28, 21, 18, 2, 2, 3,  0}, // 4 stream, volcanic sand
    {3,  18, 15, 12, I, I, 15, 0}, // 5 stone building
    {3,  14, 12, 10, I, I, 12, 0}, // 6 wooden building
    {1,  1,  1,  1,  I, I, 1,  0}, // 7 secondary road
    {1,  1,  1,  1,  I, I, 1,  0}, // 8 paved road, tramlines
    {1,  1,  1,  1,  I, 2, 1,  0}, // 9 wooden bridge
    {1,  1,  1,  1,  I, 2, 1,  0}, // 10 stone bridge, paved ground
    {3,  12, 9,  6,  2, 2, 4,  0}, // 11 swamp, mud
    {0,  0,  0,  0,  0, 0, 0,  0}, // 12
    {3,  11, 8,  5,  I, I, 9,  0}, // 13 rough, hedgerow, trench, impassable
    {0,  0,  0,  0,  0, 0, 0,  0}, // 14
};
// clang-format on

constexpr int16_t GROUND_WATER = 40;
constexpr int16_t GROUND_PADDY_FIRST = 230, GROUND_PADDY_LAST = 245;
constexpr int16_t GROUND_FREEZING = 431;
constexpr int CONGESTED_COUNT = 3;
constexpr uint8_t HEAVY_AT_WHEEL = 15, MEDIUM_TRACK = 15, HEAVY_TRACK = 25;
constexpr uint32_t ROAD_FLAGS = HEX_ROAD | HEX_PAVED_ROAD | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE |
                                HEX_TRAMLINE | HEX_RAILWAY | HEX_PAVED;
constexpr uint32_t BRIDGE_FLAGS = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;

int16_t MoveCostTable(int row, int moveClass) {
    if (row < 0 || row >= COST_ROWS || moveClass < 0 || moveClass > MOVE_AIR) return I;
    return kMoveCostTable[row][moveClass];
}

bool IsComputerSide(int16_t side) {
    return gControlMode == CONTROL_BOTH_COMPUTER || gControlMode == static_cast<uint16_t>(side);
}

bool KnownDemolitionAtHex(int16_t side, int16_t x, int16_t y) {
    // The occupancy map says whether a charge stands here at all; most hexes hold none, so the
    // unit walk is skipped for them (border hexes, which it never counts, the move cost refuses
    // before it asks).
    if (HexOnMap(x, y) && gHexDemolitions[HexIndex(x, y)] == 0) return false;
    const int count = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    for (int i = 0; i < count; ++i) {
        const UnitRec& u = gUnit[i];
        if (u.unitClass == UNIT_CLASS_DEMOLITION && u.inUse && gLoc[i].x == x && gLoc[i].y == y &&
            (u.side == side || !gLoc[i].hidden))
            return true;
    }
    return false;
}

bool IsSnowMovementUnit(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    return UnitClassHas(gUnit[unit].unitClass, CLASS_FLAG_SNOW_MOVER) ||
           gUnit[unit].moveClass == MOVE_OVERSNOW;
}

static bool FrozenStreams() {
    return gSeason == 2 && gClimate != 3 && (gScenario.month == 1 || gScenario.month == 2);
}

// The height the unit climbs from: its own hex, or the hex a planner is expanding from.
static int16_t FromHeight(int16_t unit, uint8_t forMove) {
    if (!forMove && gCostFromHex.set) return HexAt(gCostFromHex.x, gCostFromHex.y)->height;
    return HexAt(gLoc[unit].x, gLoc[unit].y)->height;
}

// Only the slope of a road hex is measured from the expanded hex.
bool MoveCostDependsOnFromHex(int16_t x, int16_t y) {
    return HexOnMap(x, y) && (gBlock[HexIndex(x, y)].flags & HEX_SLOPE) != 0;
}

int16_t GetHexMoveCost(int16_t x, int16_t y, int16_t unit, uint8_t forMove) {
    if (unit < 0 || unit >= MAX_UNITS) return I;
    // Border rows and columns are refused alike: nothing may stand where it cannot move on.
    if (!HexOnMap(x, y) || x < 1 || x > MapWidth() - 2 || y < 1 || y > MapHeight() - 2) return I;
    const int index = HexIndex(x, y);
    if (gTerrain[index] == 0) return I;
    const UnitRec& u = gUnit[unit];
    const HexRec& hex = gBlock[index];
    const uint32_t f = hex.flags;
    const int16_t ground = gTerId[index];
    const uint8_t cls = u.unitClass;
    const bool hover = cls == UNIT_CLASS_HOVERCRAFT;
    const uint64_t classFlags = UnitClassFlags(cls);
    const auto has = [classFlags](uint32_t flag) { return (classFlags & flag) != 0; };
    const int move = u.moveClass == MOVE_OVERSNOW
                         ? MOVE_TRACK
                         : (u.moveClass > MOVE_AIR ? MOVE_FOOT : u.moveClass);
    const bool wheeledInfantry = has(CLASS_FLAG_WHEELED_INFANTRY);
    const bool vehicle = move != MOVE_FOOT || wheeledInfantry;
    const bool computer = IsComputerSide(u.side);
    const bool wire = gWire[index] != 0;

    int b = gHexOccupancy[index];
    if (computer && b > CONGESTED_COUNT) b += 6;
    if (u.status != UNIT_STATUS_READY) b += 1;

    if (gDragon[index] && ((move != MOVE_FOOT && !u.airborne) || hover)) return I;

    int w = 0;
    if (wire && !u.airborne) {
        switch (move) {
        case MOVE_WHEEL:
            w = 60;
            break;
        case MOVE_AT_WHEEL:
            w = u.carryCost >= HEAVY_AT_WHEEL ? 30 : 40;
            break;
        case MOVE_TRACK:
            w = u.carryCost >= HEAVY_TRACK ? 10 : (u.carryCost >= MEDIUM_TRACK ? 15 : 25);
            break;
        case MOVE_FOOT:
            w = 24;
            break;
        default:
            break;
        }
        if (cls == UNIT_CLASS_HALFTRACK) w += 5;
    }
    if (computer && gHexOccupancy[index] != 0 && !has(CLASS_FLAG_ENGINEER) &&
        KnownDemolitionAtHex(u.side, x, y))
        w += 20;
    if (wire && has(CLASS_FLAG_NO_WIRE)) return I;
    if (move == MOVE_FOOT && !u.airborne && wire) w = has(CLASS_FLAG_COMMANDO) ? 4 : 12;
    if (gUnitClassMoveType[cls] == MOVE_AIR) return 1; // the aircraft and helicopters
    if (!hover && (gMineDetect[index] == 1 ||
                   (u.side < 2 && gScenario.mission[u.side] == MISSION_DEFEND && gMine[index])))
        return static_cast<int16_t>(b + w + 10);

    if ((ground == GROUND_WATER || (f & HEX_WATER)) && u.waterSpeed > 0) {
        if (f & (BRIDGE_FLAGS | HEX_ROAD | HEX_PAVED_ROAD)) {
            int c = b + w + 1;
            if (f & HEX_HOLE) c += 1;
            if (move == MOVE_BARGE || move == MOVE_BOAT || hover) c += 6;
            return static_cast<int16_t>(c);
        }
        if (hover) return static_cast<int16_t>(b + 1);
        return static_cast<int16_t>(b + w + (u.movePointsUsed >= u.waterSpeed ? 9 : 1));
    }
    if (ground >= GROUND_PADDY_FIRST && ground <= GROUND_PADDY_LAST) {
        if (hover) return static_cast<int16_t>(b + w + 1);
        if (u.waterSpeed > 0)
            return static_cast<int16_t>(b + w + (u.movePointsUsed >= u.waterSpeed ? 5 : 2));
        return static_cast<int16_t>(b + w + 5);
    }
    const bool wooded = (f & HEX_TREES) != 0;
    if (wooded && hover) return I;

    if (f & ROAD_FLAGS) {
        int c = 0;
        if (f & HEX_ROAD)
            c = kMoveCostTable[ROW_ROAD][move];
        else if (f & (HEX_PAVED_ROAD | HEX_TRAMLINE))
            c = kMoveCostTable[ROW_PAVED_ROAD][move];
        else if (f & HEX_WOOD_BRIDGE)
            c = kMoveCostTable[ROW_WOOD_BRIDGE][move];
        else if (f & (HEX_STONE_BRIDGE | HEX_PAVED))
            c = kMoveCostTable[ROW_STONE_BRIDGE][move];
        if (f & HEX_STONE_BUILDING)
            c = kMoveCostTable[ROW_STONE_BUILDING][move];
        else if (f & HEX_WOOD_BUILDING)
            c = kMoveCostTable[ROW_WOOD_BUILDING][move];
        if (hover) {
            if (f & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) return I;
            c = 1;
        }
        if (f & HEX_HOLE) c += 1;
        if (c > 0) {
            if ((f & HEX_SLOPE) && hex.height > FromHeight(unit, forMove)) c += hover ? 4 : 1;
            if (f & HEX_RAILWAY) c += u.isVehicle ? 2 : 1;
            if (gSeason > 1 && c < 4 && !IsSnowMovementUnit(unit) && !hover) c += 1;
            return static_cast<int16_t>(c + b + w);
        }
    }

    if ((f & HEX_IMPASSABLE) && !u.airborne) {
        if (hover) return I;
        if (f & (HEX_RAILWAY | HEX_TRAMLINE | HEX_ROAD | HEX_PAVED_ROAD | BRIDGE_FLAGS))
            return static_cast<int16_t>(w + ((f & HEX_HOLE) ? 20 : 3));
        // Bicycles and pack animals get through at a surcharge whatever their movement class.
        if (has(CLASS_FLAG_IMPASSABLE_SURCHARGE)) return static_cast<int16_t>(w + 20);
        if (move != MOVE_FOOT || has(CLASS_FLAG_NO_IMPASSABLE)) return I;
    }
    if ((f & HEX_WATER) && u.waterSpeed == 0) {
        if (hover) return static_cast<int16_t>(b + w + 1);
        if (hex.height >= -1) return static_cast<int16_t>(b + w + 9);
        if (forMove || !u.carriesBoat) return I;
    }
    if (!forMove && u.waterSpeed > 0 && u.speed == 0 && !(f & HEX_WATER))
        return static_cast<int16_t>(b + w + 5);

    int c;
    if (f & HEX_ROUGH) {
        c = hover ? 6 : kMoveCostTable[ROW_ROUGH][move];
    } else if (f & HEX_HEDGEROW) {
        if (hover) return I;
        c = kMoveCostTable[ROW_ROUGH][move] + 2;
        if (vehicle) c += 4;
        if (move == MOVE_WHEEL || wheeledInfantry)
            c += 6;
        else if (move == MOVE_AT_WHEEL)
            c += 3;
    } else if (f & HEX_STONE_BUILDING) {
        if (hover) return I;
        c = kMoveCostTable[ROW_STONE_BUILDING][move];
    } else if (f & HEX_WOOD_BUILDING) {
        if (hover) return I;
        c = kMoveCostTable[ROW_WOOD_BUILDING][move];
    } else if (f & HEX_STREAM) {
        if (hover) {
            c = 4;
        } else if (FrozenStreams()) {
            c = kMoveCostTable[ROW_CLEAR][move] + (hex.height < -1 ? 1 : 0);
        } else {
            c = kMoveCostTable[ROW_STREAM][move];
            if (hex.height == -1) c = c / 2 < 2 ? 2 : c / 2;
        }
    } else if (ground == GROUND_FREEZING) {
        c = hover ? 4 : kMoveCostTable[ROW_CLEAR][move] + 1;
    } else if (f & HEX_SWAMP) {
        c = hover ? 2 : kMoveCostTable[ROW_SWAMP][move];
    } else if (f & HEX_VOLCANIC_SAND) {
        c = hover ? 2 : kMoveCostTable[ROW_STREAM][move];
    } else if (f & HEX_MUD) {
        if (hover) {
            c = 2;
        } else {
            c = kMoveCostTable[ROW_SWAMP][move] + 1;
            if (vehicle) {
                c += 1;
                if (move == MOVE_WHEEL || wheeledInfantry)
                    c += 16;
                else if (move == MOVE_AT_WHEEL || cls == UNIT_CLASS_SNOW_VEHICLE ||
                         u.moveClass == MOVE_OVERSNOW)
                    c += 10;
                else
                    c += 6;
            }
        }
    } else if (f & HEX_TRENCH) {
        c = kMoveCostTable[ROW_ROUGH][move] + 1;
        if (vehicle || hover) c += 12;
    } else if (f & HEX_FIELD) {
        c = hover ? 2 : kMoveCostTable[ROW_FIELD][move];
    } else if (f & HEX_IMPASSABLE) {
        c = kMoveCostTable[ROW_ROUGH][move] + (has(CLASS_FLAG_COMMANDO) ? 1 : 3);
    } else {
        c = hover ? 2 : kMoveCostTable[ROW_CLEAR][move];
    }

    if ((f & HEX_SLOPE) && hex.height > HexAt(gLoc[unit].x, gLoc[unit].y)->height)
        c += hover ? 4 : 1;
    if (f & HEX_SOFT_SAND) {
        if (hover) {
            c += 1;
        } else {
            if (vehicle) c += 3;
            if (move == MOVE_FOOT || move == MOVE_WHEEL || wheeledInfantry) c += 1;
            if (has(CLASS_FLAG_BICYCLE)) c += 1;
        }
    }
    if (wooded) c += kMoveCostTable[ROW_TREES][move] + (u.isVehicle ? 2 : 0);
    if (gSeason > 1 && c < 4 && !hover && !(f & (HEX_GRASS | HEX_CLEAR)) &&
        !IsSnowMovementUnit(unit))
        c += 1;
    if (f & HEX_SNOWDRIFT) {
        c += 1;
        if (vehicle && !IsSnowMovementUnit(unit)) c += 2;
    }
    if (f & HEX_HOLE) c += hover ? 2 : 1;
    if (hover && w > 0) return I;
    const int total = c + b + w;
    return static_cast<int16_t>(total > I ? I : total);
}
