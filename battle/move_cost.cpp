// The movement cost of one hex (see move_cost.h): congestion, the wire and demolition surcharge,
// the terrain cost by terrain row and movement class, and the additions for slopes, sand, trees,
// winter, snowdrifts and craters, with the class rules of aircraft, hovercraft, motorcycles,
// bicycles, cavalry and commandos asked through the class table.
#include "battle/move_cost.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "ai/hex_path.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_types.h"

CostFromHexRec gCostFromHex = {0, 0, 0};

void ResetMoveCostStatics() {
    gCostFromHex = {0, 0, 0};
}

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

constexpr int16_t GROUND_PADDY_FIRST = 230, GROUND_PADDY_LAST = 245;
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

// Whether a charge may stand on the hex: a current occupancy map says so (most hexes hold none,
// and the unit walk is skipped for them); a stale one knows nothing.
static bool ChargeMayStandAt(int index) {
    return gHexOccupancyStale || gHexDemolitions[index] != 0;
}

bool KnownDemolitionAtHex(int16_t side, int16_t x, int16_t y) {
    // Border hexes, which the map never counts, the move cost refuses before it asks.
    if (HexOnMap(x, y) && !ChargeMayStandAt(HexIndex(x, y))) return false;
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

// The height of (x, y), off the map that of the nearest border hex, as HexAt reads it.
static int16_t HeightAt(int x, int y) {
    return gBlock[BorderHexIndex(x, y)].height;
}

// Only the slope of a road hex is measured from the expanded hex.
bool MoveCostDependsOnFromHex(int16_t x, int16_t y) {
    return HexOnMap(x, y) && (gBlock[HexIndex(x, y)].flags & HEX_SLOPE) != 0;
}

// Most hexes of a map hold plain ground: none of the flags below, no water, paddy or freezing
// ground, nothing on the planes. Their cost is the ground's row of the table, the trees and the
// season's addition, and the congestion, whatever else the unit is.
constexpr uint32_t NOT_PLAIN = ROAD_FLAGS | HEX_IMPASSABLE | HEX_WATER | HEX_HEDGEROW | HEX_STREAM |
                               HEX_MUD | HEX_TRENCH | HEX_SLOPE | HEX_SOFT_SAND | HEX_SNOWDRIFT |
                               HEX_HOLE;

// The ground flags that pick a plain hex's row, gathered into six bits: field, stone building,
// wooden building, swamp, rough, volcanic sand.
inline int PlainRowBits(uint32_t f) {
    return static_cast<int>((f & HEX_FIELD) | ((f >> 3) & 6) | ((f >> 7) & 8) | ((f >> 8) & 16) |
                            ((f >> 16) & 32));
}
static_assert(HEX_FIELD == 1 && HEX_STONE_BUILDING >> 3 == 2 && HEX_WOOD_BUILDING >> 3 == 4 &&
              HEX_SWAMP >> 7 == 8 && HEX_ROUGH >> 8 == 16 && HEX_VOLCANIC_SAND >> 16 == 32);

// The row of each combination, the first flag of the rules' order winning.
constexpr auto kPlainRow = [] {
    std::array<uint8_t, 64> row{};
    for (int bits = 0; bits < 64; ++bits)
        row[bits] = bits & 16   ? ROW_ROUGH
                    : bits & 2  ? ROW_STONE_BUILDING
                    : bits & 4  ? ROW_WOOD_BUILDING
                    : bits & 8  ? ROW_SWAMP
                    : bits & 32 ? ROW_STREAM
                                : (bits & 1 ? ROW_FIELD : ROW_CLEAR);
    return row;
}();

// Whether the hex is plain ground with nothing on its planes.
inline bool PlainHex(int index, uint32_t f, int16_t ground) {
    return (f & NOT_PLAIN) == 0 && ground != GROUND_OPEN_WATER && ground != GROUND_THICK_ICE &&
           static_cast<unsigned>(ground - GROUND_PADDY_FIRST) >
               static_cast<unsigned>(GROUND_PADDY_LAST - GROUND_PADDY_FIRST) &&
           (gWire[index] | gDragon[index] | gMine[index]) == 0 && gMineDetect[index] != 1;
}

namespace {

// The unit's part of the cost, each answer worked out from its record when a rule asks for it:
// what one GetHexMoveCost call needs, and what PrepareMoveCost keeps for many.
struct UnitMover {
    UnitMover(int16_t unitIndex, uint8_t planning)
        : unit(unitIndex), forMove(planning), u(gUnit[unitIndex]),
          move(u.moveClass == MOVE_OVERSNOW ? MOVE_TRACK
                                            : (u.moveClass > MOVE_AIR ? MOVE_FOOT : u.moveClass)) {}
    int16_t unit;
    uint8_t forMove;
    const UnitRec& u;
    int move;

    // Asked of the class table only by the rules that need it: most hexes need none.
    bool Has(uint64_t flag) const { return (UnitClassFlags(u.unitClass) & flag) != 0; }
    bool Vehicle() const { return move != MOVE_FOOT || Has(CLASS_FLAG_WHEELED_INFANTRY); }
    bool Wheels() const { return move == MOVE_WHEEL || Has(CLASS_FLAG_WHEELED_INFANTRY); }
    bool SnowMover() const { return IsSnowMovementUnit(unit); }

    bool Valid() const { return true; }
    static constexpr bool CountsUnits() { return true; }
    int Width() const { return MapWidth(); }
    int Height() const { return MapHeight(); }
    int Move() const { return move; }
    int16_t Side() const { return u.side; }
    bool Hover() const { return u.unitClass == UNIT_CLASS_HOVERCRAFT; }
    bool Airborne() const { return u.airborne != 0; }
    bool Computer() const { return IsComputerSide(u.side); }
    bool Air() const { return gUnitClassMoveType[u.unitClass] == MOVE_AIR; }
    int ReadySurcharge() const { return u.status != UNIT_STATUS_READY ? 1 : 0; }
    bool DragonStops() const { return (move != MOVE_FOOT && !u.airborne) || Hover(); }
    int WireCost() const {
        if (u.airborne) return 0;
        int w = 0;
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
        if (u.unitClass == UNIT_CLASS_HALFTRACK) w += 5;
        return w;
    }
    bool Engineer() const { return Has(CLASS_FLAG_ENGINEER); }
    bool NoWire() const { return Has(CLASS_FLAG_NO_WIRE); }
    bool FootWire() const { return move == MOVE_FOOT && !u.airborne; }
    int FootWireCost() const { return Has(CLASS_FLAG_COMMANDO) ? 4 : 12; }
    bool DefendsMines() const { return u.side < 2 && gScenario.mission[u.side] == MISSION_DEFEND; }
    bool Amphibious() const { return u.waterSpeed > 0; }
    int AmphibiousWaterStep() const { return u.movePointsUsed >= u.waterSpeed ? 9 : 1; }
    int PaddyStep() const {
        return u.waterSpeed > 0 ? (u.movePointsUsed >= u.waterSpeed ? 5 : 2) : 5;
    }
    bool BoatOnRoad() const { return move == MOVE_BARGE || move == MOVE_BOAT || Hover(); }
    // The height the unit climbs a road slope from: its own hex, or the hex a planner is
    // expanding from.
    int16_t RoadFromHeight() const {
        if (!forMove && gCostFromHex.set) return HeightAt(gCostFromHex.x, gCostFromHex.y);
        return OwnHeight();
    }
    int16_t OwnHeight() const { return HeightAt(gLoc[unit].x, gLoc[unit].y); }
    int RailwayCost() const { return u.isVehicle ? 2 : 1; }
    bool SeasonOnRoad() const { return gSeason > 1 && !SnowMover() && !Hover(); }
    bool SeasonOffRoad() const { return SeasonOnRoad(); }
    bool ImpassableSurcharge() const { return Has(CLASS_FLAG_IMPASSABLE_SURCHARGE); }
    bool ImpassableRefused() const { return move != MOVE_FOOT || Has(CLASS_FLAG_NO_IMPASSABLE); }
    bool ForMove() const { return forMove != 0; }
    bool CarriesBoat() const { return u.carriesBoat != 0; }
    bool PlanningSwimmer() const { return !forMove && u.waterSpeed > 0 && u.speed == 0; }
    bool Frozen() const { return FrozenStreams(); }
    int TreesCost() const { return kMoveCostTable[ROW_TREES][move] + (u.isVehicle ? 2 : 0); }
    int HedgerowCost() const {
        return kMoveCostTable[ROW_ROUGH][move] + 2 + (Vehicle() ? 4 : 0) +
               (Wheels() ? 6 : (move == MOVE_AT_WHEEL ? 3 : 0));
    }
    int MudCost() const {
        int c = kMoveCostTable[ROW_SWAMP][move] + 1;
        if (!Vehicle()) return c;
        c += 1;
        if (Wheels()) return c + 16;
        if (move == MOVE_AT_WHEEL || u.unitClass == UNIT_CLASS_SNOW_VEHICLE ||
            u.moveClass == MOVE_OVERSNOW)
            return c + 10;
        return c + 6;
    }
    int TrenchCost() const {
        return kMoveCostTable[ROW_ROUGH][move] + 1 + (Vehicle() || Hover() ? 12 : 0);
    }
    int SoftSandCost() const {
        if (Hover()) return 1;
        return (Vehicle() ? 3 : 0) + (move == MOVE_FOOT || Wheels() ? 1 : 0) +
               (Has(CLASS_FLAG_BICYCLE) ? 1 : 0);
    }
    int SnowdriftCost() const { return 1 + (Vehicle() && !SnowMover() ? 2 : 0); }
    int ImpassableCost() const {
        return kMoveCostTable[ROW_ROUGH][move] + (Has(CLASS_FLAG_COMMANDO) ? 1 : 3);
    }
};

// The same answers, read from what PrepareMoveCost kept.
struct PreparedMover {
    const MoveCostUnitRec& m;

    bool Valid() const { return m.valid; }
    static constexpr bool CountsUnits() { return true; }
    int Width() const { return m.width; }
    int Height() const { return m.height; }
    int Move() const { return m.move; }
    int16_t Side() const { return m.side; }
    bool Hover() const { return m.hover; }
    bool Airborne() const { return m.airborne; }
    bool Computer() const { return m.computer; }
    bool Air() const { return m.air; }
    int ReadySurcharge() const { return m.readySurcharge; }
    bool DragonStops() const { return m.dragonStops; }
    int WireCost() const { return m.wireCost; }
    bool Engineer() const { return m.engineer; }
    bool NoWire() const { return m.noWire; }
    bool FootWire() const { return m.footWire; }
    int FootWireCost() const { return m.footWireCost; }
    bool DefendsMines() const { return m.defendsMines; }
    bool Amphibious() const { return m.amphibious; }
    int AmphibiousWaterStep() const { return m.amphibiousWaterStep; }
    int PaddyStep() const { return m.paddyStep; }
    bool BoatOnRoad() const { return m.boatOnRoad; }
    int16_t RoadFromHeight() const { return m.roadFromHeight; }
    int16_t OwnHeight() const { return m.ownHeight; }
    int RailwayCost() const { return m.railwayCost; }
    bool SeasonOnRoad() const { return m.seasonOnRoad; }
    bool SeasonOffRoad() const { return m.seasonOffRoad; }
    bool ImpassableSurcharge() const { return m.impassableSurcharge; }
    bool ImpassableRefused() const { return m.impassableRefused; }
    bool ForMove() const { return m.forMove; }
    bool CarriesBoat() const { return m.carriesBoat; }
    bool PlanningSwimmer() const { return m.planningSwimmer; }
    bool Frozen() const { return m.frozenStreams; }
    int TreesCost() const { return m.treesCost; }
    int HedgerowCost() const { return m.hedgerowCost; }
    int MudCost() const { return m.mudCost; }
    int TrenchCost() const { return m.trenchCost; }
    int SoftSandCost() const { return m.softSandCost; }
    int SnowdriftCost() const { return m.snowdriftCost; }
    int ImpassableCost() const { return m.impassableCost; }
};

// The same, as if no unit stood on any hex: no congestion, no charge.
struct EmptyHexMover : PreparedMover {
    static constexpr bool CountsUnits() { return false; }
};

// Whether the plain-ground cost is the cost of the hex for the unit: plain ground, a unit that
// neither flies, hovers nor plans as a swimmer, and no known charge that may stand there for the
// computer (the rules, worked through for such a hex, come to PlainCost).
template <class Mover>
bool TakesPlainCost(const Mover& m, int index, uint32_t f, int16_t ground, int occupancy) {
    return PlainHex(index, f, ground) && !m.Air() && !m.Hover() && !m.PlanningSwimmer() &&
           !(m.CountsUnits() && m.Computer() && (gHexOccupancyStale || occupancy != 0) &&
             ChargeMayStandAt(index));
}

// The congestion and the unit's readiness: b of the rules.
template <class Mover> int Congestion(const Mover& m, int occupancy) {
    return occupancy + (m.Computer() && occupancy > CONGESTED_COUNT ? 6 : 0) + m.ReadySurcharge();
}

// The ground's part of a plain hex's cost.
template <class Mover> int PlainGroundCost(const Mover& m, uint32_t f) {
    int c = kMoveCostTable[kPlainRow[PlainRowBits(f)]][m.Move()];
    if (f & HEX_TREES) c += m.TreesCost();
    if (c < 4 && !(f & (HEX_GRASS | HEX_CLEAR)) && m.SeasonOffRoad()) c += 1;
    return c;
}

template <class Mover> int16_t PlainCost(const Mover& m, uint32_t f, int b) {
    // Barges and boats find I in the table and stay refused.
    return static_cast<int16_t>(std::min(PlainGroundCost(m, f) + b, int{I}));
}

// The cost of one hex, the unit's part asked of m (a UnitMover or a PreparedMover).
template <class Mover> int16_t HexCost(const Mover& m, int16_t x, int16_t y) {
    if (!m.Valid()) return I;
    // Border rows and columns are refused alike: nothing may stand where it cannot move on.
    if (x < 1 || x > m.Width() - 2 || y < 1 || y > m.Height() - 2) return I;
    const int index = HexIndex(x, y);
    if (gTerrain[index] == 0) return I;
    const HexRec& hex = gBlock[index];
    const uint32_t f = hex.flags;
    const int16_t ground = gTerId[index];
    const int move = m.Move();
    const bool hover = m.Hover();
    const bool wire = gWire[index] != 0;
    const bool computer = m.Computer();

    const int occupancy = m.CountsUnits() ? gHexOccupancy[index] : 0;
    const int b = Congestion(m, occupancy);
    if (TakesPlainCost(m, index, f, ground, occupancy)) return PlainCost(m, f, b);

    if (m.DragonStops() && gDragon[index]) return I;

    int w = wire ? m.WireCost() : 0;
    if (m.CountsUnits() && computer && (gHexOccupancyStale || occupancy != 0) &&
        ChargeMayStandAt(index) && !m.Engineer() && KnownDemolitionAtHex(m.Side(), x, y))
        w += 20;
    if (wire && m.NoWire()) return I;
    if (wire && m.FootWire()) w = m.FootWireCost();
    if (m.Air()) return 1; // the aircraft and helicopters
    if (!hover && (gMineDetect[index] == 1 || (m.DefendsMines() && gMine[index])))
        return static_cast<int16_t>(b + w + 10);

    if ((ground == GROUND_OPEN_WATER || (f & HEX_WATER)) && m.Amphibious()) {
        if (f & (BRIDGE_FLAGS | HEX_ROAD | HEX_PAVED_ROAD)) {
            int c = b + w + 1;
            if (f & HEX_HOLE) c += 1;
            if (m.BoatOnRoad()) c += 6;
            return static_cast<int16_t>(c);
        }
        if (hover) return static_cast<int16_t>(b + 1);
        return static_cast<int16_t>(b + w + m.AmphibiousWaterStep());
    }
    if (ground >= GROUND_PADDY_FIRST && ground <= GROUND_PADDY_LAST)
        return static_cast<int16_t>(b + w + (hover ? 1 : m.PaddyStep()));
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
            if ((f & HEX_SLOPE) && hex.height > m.RoadFromHeight()) c += hover ? 4 : 1;
            if (f & HEX_RAILWAY) c += m.RailwayCost();
            if (c < 4 && m.SeasonOnRoad()) c += 1;
            return static_cast<int16_t>(c + b + w);
        }
    }

    if ((f & HEX_IMPASSABLE) && !m.Airborne()) {
        if (hover) return I;
        if (f & (HEX_RAILWAY | HEX_TRAMLINE | HEX_ROAD | HEX_PAVED_ROAD | BRIDGE_FLAGS))
            return static_cast<int16_t>(w + ((f & HEX_HOLE) ? 20 : 3));
        // Bicycles and pack animals get through at a surcharge whatever their movement class.
        if (m.ImpassableSurcharge()) return static_cast<int16_t>(w + 20);
        if (m.ImpassableRefused()) return I;
    }
    if ((f & HEX_WATER) && !m.Amphibious()) {
        if (hover) return static_cast<int16_t>(b + w + 1);
        if (hex.height >= -1) return static_cast<int16_t>(b + w + 9);
        if (m.ForMove() || !m.CarriesBoat()) return I;
    }
    if (!(f & HEX_WATER) && m.PlanningSwimmer()) return static_cast<int16_t>(b + w + 5);

    int c;
    if (f & HEX_ROUGH) {
        c = hover ? 6 : kMoveCostTable[ROW_ROUGH][move];
    } else if (f & HEX_HEDGEROW) {
        if (hover) return I;
        c = m.HedgerowCost();
    } else if (f & HEX_STONE_BUILDING) {
        if (hover) return I;
        c = kMoveCostTable[ROW_STONE_BUILDING][move];
    } else if (f & HEX_WOOD_BUILDING) {
        if (hover) return I;
        c = kMoveCostTable[ROW_WOOD_BUILDING][move];
    } else if (f & HEX_STREAM) {
        if (hover) {
            c = 4;
        } else if (m.Frozen()) {
            c = kMoveCostTable[ROW_CLEAR][move] + (hex.height < -1 ? 1 : 0);
        } else {
            c = kMoveCostTable[ROW_STREAM][move];
            if (hex.height == -1) c = c / 2 < 2 ? 2 : c / 2;
        }
    } else if (ground == GROUND_THICK_ICE) {
        c = hover ? 4 : kMoveCostTable[ROW_CLEAR][move] + 1;
    } else if (f & HEX_SWAMP) {
        c = hover ? 2 : kMoveCostTable[ROW_SWAMP][move];
    } else if (f & HEX_VOLCANIC_SAND) {
        c = hover ? 2 : kMoveCostTable[ROW_STREAM][move];
    } else if (f & HEX_MUD) {
        c = hover ? 2 : m.MudCost();
    } else if (f & HEX_TRENCH) {
        c = m.TrenchCost();
    } else if (f & HEX_FIELD) {
        c = hover ? 2 : kMoveCostTable[ROW_FIELD][move];
    } else if (f & HEX_IMPASSABLE) {
        c = m.ImpassableCost();
    } else {
        c = hover ? 2 : kMoveCostTable[ROW_CLEAR][move];
    }

    if ((f & HEX_SLOPE) && hex.height > m.OwnHeight()) c += hover ? 4 : 1;
    if (f & HEX_SOFT_SAND) c += m.SoftSandCost();
    if (wooded) c += m.TreesCost();
    if (c < 4 && !(f & (HEX_GRASS | HEX_CLEAR)) && m.SeasonOffRoad()) c += 1;
    if (f & HEX_SNOWDRIFT) c += m.SnowdriftCost();
    if (f & HEX_HOLE) c += hover ? 2 : 1;
    if (hover && w > 0) return I;
    const int total = c + b + w;
    return static_cast<int16_t>(total > I ? I : total);
}

} // namespace

MoveCostUnitRec PrepareMoveCost(int16_t unit, uint8_t forMove) {
    MoveCostUnitRec m = {};
    m.width = static_cast<int16_t>(MapWidth());
    m.height = static_cast<int16_t>(MapHeight());
    if (unit < 0 || unit >= MAX_UNITS) return m;
    const UnitMover u(unit, forMove);
    m.valid = true;
    m.unit = unit;
    m.side = u.Side();
    m.forMove = u.ForMove();
    m.move = static_cast<uint8_t>(u.Move());
    m.hover = u.Hover();
    m.airborne = u.Airborne();
    m.computer = u.Computer();
    m.air = u.Air();
    m.readySurcharge = static_cast<uint8_t>(u.ReadySurcharge());
    m.dragonStops = u.DragonStops();
    m.wireCost = static_cast<uint8_t>(u.WireCost());
    m.engineer = u.Engineer();
    m.noWire = u.NoWire();
    m.footWire = u.FootWire();
    m.footWireCost = static_cast<uint8_t>(u.FootWireCost());
    m.defendsMines = u.DefendsMines();
    m.amphibious = u.Amphibious();
    m.amphibiousWaterStep = static_cast<uint8_t>(u.AmphibiousWaterStep());
    m.paddyStep = static_cast<uint8_t>(u.PaddyStep());
    m.boatOnRoad = u.BoatOnRoad();
    m.roadFromHeight = u.RoadFromHeight();
    m.ownHeight = u.OwnHeight();
    m.railwayCost = static_cast<uint8_t>(u.RailwayCost());
    m.seasonOnRoad = u.SeasonOnRoad();
    m.seasonOffRoad = u.SeasonOffRoad();
    m.impassableSurcharge = u.ImpassableSurcharge();
    m.impassableRefused = u.ImpassableRefused();
    m.carriesBoat = u.CarriesBoat();
    m.planningSwimmer = u.PlanningSwimmer();
    m.frozenStreams = u.Frozen();
    m.treesCost = static_cast<int16_t>(u.TreesCost());
    m.hedgerowCost = static_cast<int16_t>(u.HedgerowCost());
    m.mudCost = static_cast<int16_t>(u.MudCost());
    m.trenchCost = static_cast<int16_t>(u.TrenchCost());
    m.softSandCost = static_cast<uint8_t>(u.SoftSandCost());
    m.snowdriftCost = static_cast<uint8_t>(u.SnowdriftCost());
    m.impassableCost = static_cast<int16_t>(u.ImpassableCost());
    return m;
}

int16_t GetHexMoveCost(int16_t x, int16_t y, int16_t unit, uint8_t forMove) {
    if (unit < 0 || unit >= MAX_UNITS) return I;
    return HexCost(UnitMover(unit, forMove), x, y);
}

int16_t UnitHexMoveCost(const MoveCostUnitRec& mover, int16_t x, int16_t y) {
    return HexCost(PreparedMover{mover}, x, y);
}

int16_t EmptyHexMoveCost(const MoveCostUnitRec& mover, int16_t x, int16_t y) {
    return HexCost(EmptyHexMover{{mover}}, x, y);
}

MoveCostUnitRec LeastMoveCostMover(const MoveCostUnitRec& mover) {
    MoveCostUnitRec m = mover;
    m.unit = 0;
    m.roadFromHeight = m.ownHeight = INT16_MAX;
    return m;
}

void ClearMoveCostMemo(MoveCostMemoRec* memo) {
    std::fill(std::begin(memo->key), std::end(memo->key), 0);
}

// Everything UnitHexMoveCost reads of a hex off the border, as it reads it: the flags whole, the
// ground and the height only as far as the rules compare them. 0 where the hex is not to be
// remembered: a known demolition charge there is asked of the units on the hex.
static uint64_t HexCostKey(const MoveCostUnitRec& m, int index) {
    // Written without branches, so that a sweep works out the keys of a column in one run.
    const int occupancy = gHexOccupancy[index];
    const bool askUnits = m.computer && (gHexOccupancyStale | (occupancy != 0)) && !m.engineer &&
                          ChargeMayStandAt(index);
    const int16_t ground = gTerId[index];
    const int16_t height = gBlock[index].height;
    const uint64_t groundClass =
        uint64_t{ground == GROUND_OPEN_WATER} | uint64_t{ground == GROUND_THICK_ICE} << 1 |
        uint64_t{ground >= GROUND_PADDY_FIRST && ground <= GROUND_PADDY_LAST} * 3;
    const uint64_t heightClass = uint64_t{height > m.roadFromHeight} |
                                 uint64_t{height > m.ownHeight} << 1 | uint64_t{height == -1} << 2 |
                                 uint64_t{height < -1} << 3;
    const uint64_t planes = uint64_t{gTerrain[index] == 0} | uint64_t{gWire[index] != 0} << 1 |
                            uint64_t{gDragon[index] != 0} << 2 |
                            uint64_t{gMineDetect[index] == 1} << 3 |
                            uint64_t{gMine[index] != 0} << 4;
    const uint64_t key = uint64_t{1} << 63 | uint64_t{gBlock[index].flags} | groundClass << 32 |
                         heightClass << 34 | planes << 38 | uint64_t(occupancy) << 43;
    return askUnits ? 0 : key;
}

// The memo's slot for a key.
static int MemoSlot(uint64_t key) {
    static_assert(MOVE_COST_MEMO_SIZE == 1 << 10);
    return static_cast<int>((key * 0x9E3779B97F4A7C15ull) >> 54);
}

// The cost of an inner hex from its key and the memo, worked out and kept there when it is not.
static int16_t MemoCost(MoveCostMemoRec* memo, const MoveCostUnitRec& m, uint64_t key, int16_t x,
                        int16_t y) {
    if (key == 0) return UnitHexMoveCost(m, x, y);
    const int slot = MemoSlot(key);
    if (memo->key[slot] != key) {
        memo->key[slot] = key;
        memo->cost[slot] = UnitHexMoveCost(m, x, y);
    }
    return memo->cost[slot];
}

// The cost of an inner hex: plain ground worked out on the spot, the rest from the memo.
static int16_t InnerHexCost(MoveCostMemoRec* memo, const MoveCostUnitRec& m, int index, int16_t x,
                            int16_t y) {
    const PreparedMover pm{m};
    const uint32_t f = gBlock[index].flags;
    const int occupancy = gHexOccupancy[index];
    if (gTerrain[index] != 0 && TakesPlainCost(pm, index, f, gTerId[index], occupancy))
        return PlainCost(pm, f, Congestion(pm, occupancy));
    return MemoCost(memo, m, HexCostKey(m, index), x, y);
}

int16_t RememberedHexMoveCost(MoveCostMemoRec* memo, const MoveCostUnitRec& m, int16_t x,
                              int16_t y) {
    if (!m.valid || x < 1 || x > m.width - 2 || y < 1 || y > m.height - 2) return I;
    return InnerHexCost(memo, m, HexIndex(x, y), x, y);
}

void RememberedColumnMoveCosts(MoveCostMemoRec* memo, const MoveCostUnitRec& m, int16_t x,
                               int16_t (&costs)[MAP_MAX_Y]) {
    const int last = m.height - 2;
    if (!m.valid || x < 1 || x > m.width - 2) {
        for (int y = 1; y <= last; ++y) costs[y] = I;
        return;
    }
    uint64_t keys[MAP_MAX_Y];
    const int column = HexIndex(x, 0);
    for (int y = 1; y <= last; ++y) keys[y] = HexCostKey(m, column + y);
    for (int16_t y = 1; y <= last; ++y) costs[y] = MemoCost(memo, m, keys[y], x, y);
}
