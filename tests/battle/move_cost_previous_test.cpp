// The move cost against the previous way of working it out, kept here as it was: random maps of
// every ground, plane and flag, random units of every class and state, every global the cost
// reads, every hex of the map, its border and the hexes just off it, planning and moving alike.
#include "battle/move_cost.h"

#include <gtest/gtest.h>

#include "maps/ground_types.h"
#include "shell/random.h"
#include "tests/battle/mover_fixture.h"

namespace {

// The move cost as it was worked out before the per-unit part was set apart, unchanged but for
// the cost table, read through MoveCostTable.
namespace previous {

// Returned as soon as a rule forbids the hex, and also the ceiling that the total at the end of
// HexMoveCost is held to.
constexpr int16_t I = MOVE_COST_IMPASSABLE;
// Row numbers handed to MoveCostTable, so each value has to agree with the row order of that
// table. 2 and 12 are left out because no rule here reads them.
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
// Both ends count as paddy. RandomCostMap draws 230, 237 and 245 from inside the range and 229 and
// 246 from just outside, so a shifted bound shows up as a mismatch.
constexpr int16_t GROUND_PADDY_FIRST = 230, GROUND_PADDY_LAST = 245;
constexpr int CONGESTED_COUNT = 3;
// Lower bounds on carryCost: a heavier mover pays less for wire. A tracked unit of 25 pays 10, one
// of 15 to 24 pays 15 and a lighter one 25.
constexpr uint8_t HEAVY_AT_WHEEL = 15, MEDIUM_TRACK = 15, HEAVY_TRACK = 25;
// These flags lead into the road branch of HexMoveCost. Railway is among them although it has no
// row of its own there, so a hex with rails alone normally leaves that branch with a cost of 0 and
// is charged as open ground.
constexpr uint32_t ROAD_FLAGS = HEX_ROAD | HEX_PAVED_ROAD | HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE |
                                HEX_TRAMLINE | HEX_RAILWAY | HEX_PAVED;
constexpr uint32_t BRIDGE_FLAGS = HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE;

int16_t Table(int row, int move) {
    return MoveCostTable(row, move);
}

bool FrozenStreams() {
    return gSeason == 2 && gClimate != 3 && (gScenario.month == 1 || gScenario.month == 2);
}

// The height a climb on a road is measured from. While planning, gCostFromHex can stand in for the
// unit's position, because the planned step starts from a hex the unit has not reached yet; a real
// move measures from where the unit stands.
int16_t FromHeight(int16_t unit, uint8_t forMove) {
    if (!forMove && gCostFromHex.set) return HexAt(gCostFromHex.x, gCostFromHex.y)->height;
    return HexAt(gLoc[unit].x, gLoc[unit].y)->height;
}

// The result is built from three parts: b for crowding, w for wire and demolitions, and the
// ground's own cost. The rules run from the strongest to the weakest and many return at once, so
// moving one changes which charge wins. Known mines, for instance, replace the ground cost
// altogether.
int16_t HexMoveCost(int16_t x, int16_t y, int16_t unit, uint8_t forMove) {
    if (unit < 0 || unit >= MAX_UNITS) return I;
    // The outermost row and column on each side are closed to every unit, so on a map 40 wide x
    // may run from 1 to 38. The test comes before HexIndex, which must not be given a hex off the
    // map.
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
    // Folds the unit's movement class into a column the table has: oversnow reads the track
    // column, and anything above MOVE_AIR reads the foot column. The mud rule still looks at
    // u.moveClass itself, since oversnow can no longer be told from track in move.
    const int move = u.moveClass == MOVE_OVERSNOW
                         ? MOVE_TRACK
                         : (u.moveClass > MOVE_AIR ? MOVE_FOOT : u.moveClass);
    const bool wheeledInfantry = has(CLASS_FLAG_WHEELED_INFANTRY);
    // Wheeled infantry may read the foot column, yet takes the vehicle surcharges for hedgerow,
    // mud, trench, sand and snowdrift.
    const bool vehicle = move != MOVE_FOOT || wheeledInfantry;
    const bool computer = IsComputerSide(u.side);
    const bool wire = gWire[index] != 0;

    // Crowding. For a computer side, 3 units in the hex cost 3, but 4 cost 4 + 6 = 10, and a mover
    // that is not ready pays 11.
    int b = gHexOccupancy[index];
    if (computer && b > CONGESTED_COUNT) b += 6;
    if (u.status != UNIT_STATUS_READY) b += 1;

    // Being airborne lifts other movers over the teeth, but not a hovercraft.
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
    // The occupancy count is tested first, so a hex counted as empty never pays for a demolition.
    // Engineers are exempt.
    if (computer && gHexOccupancy[index] != 0 && !has(CLASS_FLAG_ENGINEER) &&
        KnownDemolitionAtHex(u.side, x, y))
        w += 20;
    // No exemption for airborne units here, unlike the wire charges above.
    if (wire && has(CLASS_FLAG_NO_WIRE)) return I;
    // An assignment, not an addition: for a unit on foot in wire it replaces all that w has
    // gathered so far, the 20 for a known demolition included.
    if (move == MOVE_FOOT && !u.airborne && wire) w = has(CLASS_FLAG_COMMANDO) ? 4 : 12;
    // Looks at the class table rather than u.moveClass. Since it follows the teeth and wire
    // refusals, those still stop an air class; crowding, mines and ground do not touch it.
    if (gUnitClassMoveType[cls] == MOVE_AIR) return 1;
    // Only the value 1 in gMineDetect counts as known. A defending side also knows of undetected
    // mines, and side < 2 must be tested first because it guards the index into mission. With b =
    // 1 and w = 12 the hex costs 23, whatever its ground.
    if (!hover && (gMineDetect[index] == 1 ||
                   (u.side < 2 && gScenario.mission[u.side] == MISSION_DEFEND && gMine[index])))
        return static_cast<int16_t>(b + w + 10);

    // Units with a water speed only. Once the points used reach that speed, each further hex of
    // water costs 9 instead of 1. A road or bridge over the water is charged first, with 6 more
    // for barges, boats and hovercraft.
    if ((ground == GROUND_OPEN_WATER || (f & HEX_WATER)) && u.waterSpeed > 0) {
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
    // Stands before the road branch, so a road through trees is closed to a hovercraft too.
    if (wooded && hover) return I;

    if (f & ROAD_FLAGS) {
        int c = 0;
        if (f & HEX_ROAD)
            c = Table(ROW_ROAD, move);
        else if (f & (HEX_PAVED_ROAD | HEX_TRAMLINE))
            c = Table(ROW_PAVED_ROAD, move);
        else if (f & HEX_WOOD_BRIDGE)
            c = Table(ROW_WOOD_BRIDGE, move);
        else if (f & (HEX_STONE_BRIDGE | HEX_PAVED))
            c = Table(ROW_STONE_BRIDGE, move);
        // A building overrides the road row chosen above, so a road hex with a house on it costs
        // what the house costs.
        if (f & HEX_STONE_BUILDING)
            c = Table(ROW_STONE_BUILDING, move);
        else if (f & HEX_WOOD_BUILDING)
            c = Table(ROW_WOOD_BUILDING, move);
        if (hover) {
            if (f & (HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) return I;
            c = 1;
        }
        if (f & HEX_HOLE) c += 1;
        // A cost of 0 means that no row applied, as with rails alone and no crater, and the hex
        // goes on to the rules below.
        if (c > 0) {
            if ((f & HEX_SLOPE) && hex.height > FromHeight(unit, forMove)) c += hover ? 4 : 1;
            if (f & HEX_RAILWAY) c += u.isVehicle ? 2 : 1;
            // The limit of 4 is tested after slope and railway but before crowding and wire: a 3
            // becomes 4, and a 4 stays as it is.
            if (gSeason > 1 && c < 4 && !IsSnowMovementUnit(unit) && !hover) c += 1;
            return static_cast<int16_t>(c + b + w);
        }
    }

    // Returns here leave out b, so crowding does not count. Units on foot without either class
    // flag pass through and are charged further down, as are airborne units, which skip the block.
    if ((f & HEX_IMPASSABLE) && !u.airborne) {
        if (hover) return I;
        if (f & (HEX_RAILWAY | HEX_TRAMLINE | HEX_ROAD | HEX_PAVED_ROAD | BRIDGE_FLAGS))
            return static_cast<int16_t>(w + ((f & HEX_HOLE) ? 20 : 3));
        if (has(CLASS_FLAG_IMPASSABLE_SURCHARGE)) return static_cast<int16_t>(w + 20);
        if (move != MOVE_FOOT || has(CLASS_FLAG_NO_IMPASSABLE)) return I;
    }
    // For units with no water speed. Down to height -1 the water can be waded at 9; anything
    // deeper is closed, except that a plan for a unit carrying a boat goes on to the ground cost.
    // An actual move never gets that exception.
    if ((f & HEX_WATER) && u.waterSpeed == 0) {
        if (hover) return static_cast<int16_t>(b + w + 1);
        if (hex.height >= -1) return static_cast<int16_t>(b + w + 9);
        if (forMove || !u.carriesBoat) return I;
    }
    if (!forMove && u.waterSpeed > 0 && u.speed == 0 && !(f & HEX_WATER))
        return static_cast<int16_t>(b + w + 5);

    // The first flag that matches sets the base cost, so a hex that is both rough and a trench is
    // charged as rough. Trees, slope, sand, snow and craters are not part of this chain and are
    // added afterwards.
    int c;
    if (f & HEX_ROUGH) {
        c = hover ? 6 : Table(ROW_ROUGH, move);
    } else if (f & HEX_HEDGEROW) {
        if (hover) return I;
        // On top of the rough row this makes 2 for plain foot, 6 for tracks, 9 for towed-gun
        // wheels and 12 for wheels or wheeled infantry.
        c = Table(ROW_ROUGH, move) + 2;
        if (vehicle) c += 4;
        if (move == MOVE_WHEEL || wheeledInfantry)
            c += 6;
        else if (move == MOVE_AT_WHEEL)
            c += 3;
    } else if (f & HEX_STONE_BUILDING) {
        if (hover) return I;
        c = Table(ROW_STONE_BUILDING, move);
    } else if (f & HEX_WOOD_BUILDING) {
        if (hover) return I;
        c = Table(ROW_WOOD_BUILDING, move);
    } else if (f & HEX_STREAM) {
        if (hover) {
            c = 4;
        } else if (FrozenStreams()) {
            c = Table(ROW_CLEAR, move) + (hex.height < -1 ? 1 : 0);
        } else {
            c = Table(ROW_STREAM, move);
            // A shallow stream costs half, but at least 2: a row value of 7 gives 3, and a value
            // of 3 gives 2 rather than 1.
            if (hex.height == -1) c = c / 2 < 2 ? 2 : c / 2;
        }
    } else if (ground == GROUND_THICK_ICE) {
        c = hover ? 4 : Table(ROW_CLEAR, move) + 1;
    } else if (f & HEX_SWAMP) {
        c = hover ? 2 : Table(ROW_SWAMP, move);
    } else if (f & HEX_VOLCANIC_SAND) {
        c = hover ? 2 : Table(ROW_STREAM, move);
    } else if (f & HEX_MUD) {
        if (hover) {
            c = 2;
        } else {
            // Over the swamp row this adds 1 on foot, 18 for wheels, 12 for snow vehicles and
            // oversnow movers, and 8 for other vehicles.
            c = Table(ROW_SWAMP, move) + 1;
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
        c = Table(ROW_ROUGH, move) + 1;
        if (vehicle || hover) c += 12;
    } else if (f & HEX_FIELD) {
        c = hover ? 2 : Table(ROW_FIELD, move);
    } else if (f & HEX_IMPASSABLE) {
        c = Table(ROW_ROUGH, move) + (has(CLASS_FLAG_COMMANDO) ? 1 : 3);
    } else {
        c = hover ? 2 : Table(ROW_CLEAR, move);
    }

    // Measured from the unit's own hex even while planning, unlike the road branch, which goes
    // through FromHeight.
    if ((f & HEX_SLOPE) && hex.height > HexAt(gLoc[unit].x, gLoc[unit].y)->height)
        c += hover ? 4 : 1;
    if (f & HEX_SOFT_SAND) {
        if (hover) {
            c += 1;
        } else {
            // Tracks pay 3, wheels and wheeled infantry 3 + 1 = 4, plain foot 1, and bicycles 1
            // more.
            if (vehicle) c += 3;
            if (move == MOVE_FOOT || move == MOVE_WHEEL || wheeledInfantry) c += 1;
            if (has(CLASS_FLAG_BICYCLE)) c += 1;
        }
    }
    if (wooded) c += Table(ROW_TREES, move) + (u.isVehicle ? 2 : 0);
    // Comes after trees and slope but before snowdrift and crater, so only the former can lift the
    // cost past the limit of 4.
    if (gSeason > 1 && c < 4 && !hover && !(f & (HEX_GRASS | HEX_CLEAR)) &&
        !IsSnowMovementUnit(unit))
        c += 1;
    if (f & HEX_SNOWDRIFT) {
        c += 1;
        if (vehicle && !IsSnowMovementUnit(unit)) c += 2;
    }
    if (f & HEX_HOLE) c += hover ? 2 : 1;
    // A hovercraft that gets this far is refused by any wire or demolition charge, whereas the
    // water, paddy and road rules above merely added it.
    if (hover && w > 0) return I;
    // Summed as int and capped before narrowing, so surcharges cannot carry an impassable hex
    // beyond MOVE_COST_IMPASSABLE.
    const int total = c + b + w;
    return static_cast<int16_t>(total > I ? I : total);
}

} // namespace previous

int Draw(int n) {
    return static_cast<int>(RandomBelow(n));
}

// Each flag of the hex record on about one hex in six, so that the rare pairs turn up too.
uint32_t RandomFlags() {
    uint32_t f = 0;
    for (int bit = 0; bit < 31; ++bit)
        if (Draw(6) == 0) f |= 1u << bit;
    return f;
}

// A map of the size given, every plane and flag at random, units (demolition charges among them)
// standing about, the occupancy map built for a random side, and the globals the cost reads.
void RandomCostMap(int width, int height) {
    MakeMoveBattle(width, height);
    const int16_t grounds[] = {1, 1, 1, 40, 230, 237, 245, 431, 12, 229, 246};
    // A few mixes of flags, each on many hexes, so that hexes alike but for their height, their
    // units or their planes turn up often.
    uint32_t palette[6];
    for (uint32_t& flags : palette) flags = RandomFlags();
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) {
            const int i = HexIndex(x, y);
            HexRec& h = gBlock[i];
            // A third of the hexes get no flags, a third a fresh mix and a third one of the six
            // palette mixes.
            h.flags = Draw(3) == 0 ? 0 : (Draw(2) == 0 ? RandomFlags() : palette[Draw(6)]);
            // Heights run from -3 to 4, which gives water and streams on both sides of the -1 that
            // their rules test.
            h.height = static_cast<int16_t>(Draw(8) - 3);
            gTerId[i] = grounds[Draw(11)];
            if (Draw(20) == 0) gTerrain[i] = 0;
            gWire[i] = Draw(6) == 0;
            gMine[i] = Draw(6) == 0;
            gMineDetect[i] = static_cast<uint8_t>(Draw(8) == 0 ? Draw(3) : 0);
            gDragon[i] = Draw(10) == 0;
        }
    // Starts at 1 because unit 0 is the mover under test, placed later by RandomMover. Positions
    // reach one hex beyond the map on each side.
    for (int u = 1; u < 40; ++u) {
        UnitRec& unit = PlaceMover(u, Draw(width + 2) - 1, Draw(height + 2) - 1, Draw(2),
                                   Draw(3) == 0 ? UNIT_CLASS_DEMOLITION : 1 + Draw(60));
        unit.inUse = Draw(5) != 0;
        unit.status = static_cast<uint8_t>(Draw(7));
        gLoc[u].hidden = static_cast<uint8_t>(Draw(2));
    }
    gControlMode = static_cast<uint16_t>(Draw(4));
    // Runs once the units stand in place, so that it can count them. The loop after it then
    // overwrites up to 20 counts with 0 to 8, to get hexes on both sides of the congestion limit.
    BuildHexOccupancyMap(static_cast<int16_t>(Draw(2)));
    for (int k = 0; k < 20; ++k)
        gHexOccupancy[HexIndex(Draw(width), Draw(height))] = static_cast<uint8_t>(Draw(9));
    gSeason = static_cast<uint8_t>(Draw(4));
    gClimate = static_cast<uint8_t>(Draw(5));
    gScenario.month = static_cast<uint8_t>(1 + Draw(12));
    gScenario.mission[0] = static_cast<uint8_t>(Draw(5));
    gScenario.mission[1] = static_cast<uint8_t>(Draw(5));
    gCostFromHex = {static_cast<uint8_t>(Draw(2)), static_cast<int16_t>(Draw(width + 2) - 1),
                    static_cast<int16_t>(Draw(height + 2) - 1)};
}

// Unit 0 of any class, movement class (out of range ones too) and state, on or off the map.
void RandomMover(int width, int height) {
    // Side 2 turns up in a third of the draws to exercise the side < 2 guard on the mission
    // lookup. The fields below are overwritten only after PlaceMover has set the unit up.
    UnitRec& u =
        PlaceMover(0, Draw(width + 2) - 1, Draw(height + 2) - 1, Draw(3) == 0 ? 2 : Draw(2),
                   Draw(4) == 0 ? UNIT_CLASS_HOVERCRAFT : Draw(256));
    if (Draw(3) == 0) u.moveClass = static_cast<uint8_t>(Draw(11));
    if (Draw(4) == 0) u.airborne = static_cast<uint8_t>(Draw(2));
    if (Draw(4) == 0) u.isVehicle = static_cast<uint8_t>(Draw(2));
    u.status = static_cast<uint8_t>(Draw(3) == 0 ? Draw(7) : UNIT_STATUS_READY);
    u.carryCost = static_cast<uint8_t>(Draw(40));
    u.waterSpeed = static_cast<uint8_t>(Draw(2) == 0 ? 0 : Draw(10));
    // Drawn from 0 to 11 against a water speed of at most 9, so both spent and unspent water
    // movers occur.
    u.movePointsUsed = static_cast<uint8_t>(Draw(12));
    u.speed = static_cast<uint8_t>(Draw(3) == 0 ? 0 : Draw(60));
    u.carriesBoat = static_cast<uint8_t>(Draw(2));
}

// Ground that carries none of the road, water and obstacle flags and nothing on its planes is the
// common case, and random flags seldom give it: every mix of the flags that choose its row (and
// trees, clear and grass) on one map, for random units, congestion and seasons.
TEST(MoveCostPrevious, EveryMixOfPlainGroundFlagsCostsAsBefore) {
    static MoveCostMemoRec memo;
    constexpr uint32_t kGroundFlags[] = {HEX_FIELD, HEX_STONE_BUILDING, HEX_WOOD_BUILDING,
                                         HEX_SWAMP, HEX_ROUGH,          HEX_VOLCANIC_SAND,
                                         HEX_TREES, HEX_CLEAR,          HEX_GRASS};
    constexpr int kWidth = 26, kHeight = 26; // 576 inner hexes for the 512 mixes
    int compared = 0;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SeedRandom(seed);
        MakeMoveBattle(kWidth, kHeight);
        int mix = 0;
        for (int x = 1; x < kWidth - 1; ++x)
            for (int y = 1; y < kHeight - 1; ++y, ++mix) {
                uint32_t f = 0;
                // Each of the nine low bits of mix switches one flag: 5 is binary 101 and gives
                // field with wood building. Hexes 512 to 575 repeat mixes 0 to 63, since higher
                // bits are ignored.
                for (int bit = 0; bit < 9; ++bit)
                    if ((mix >> bit) & 1) f |= kGroundFlags[bit];
                gBlock[HexIndex(x, y)].flags = f;
                gBlock[HexIndex(x, y)].height = static_cast<int16_t>(Draw(3));
                gHexOccupancy[HexIndex(x, y)] = static_cast<uint8_t>(Draw(3) == 0 ? Draw(6) : 0);
            }
        for (int u = 1; u < 8; ++u)
            PlaceMover(u, 1 + Draw(kWidth - 2), 1 + Draw(kHeight - 2), Draw(2),
                       Draw(3) == 0 ? UNIT_CLASS_DEMOLITION : 1 + Draw(60));
        gHexOccupancyStale = static_cast<uint8_t>(Draw(4) == 0);
        gHexDemolitions[HexIndex(gLoc[1].x, gLoc[1].y)] = 1;
        gControlMode = static_cast<uint16_t>(Draw(4));
        gSeason = static_cast<uint8_t>(Draw(4));
        for (int trial = 0; trial < 8; ++trial) {
            RandomMover(kWidth, kHeight);
            for (uint8_t forMove = 0; forMove < 2; ++forMove) {
                const MoveCostUnitRec mover = PrepareMoveCost(0, forMove);
                // The memo holds costs for one prepared mover, so it has to be emptied whenever
                // the unit or forMove changes.
                ClearMoveCostMemo(&memo);
                for (int16_t x = 1; x < kWidth - 1; ++x) {
                    int16_t column[MAP_MAX_Y];
                    // The column is swept before the single lookups, so these meet a memo the
                    // sweep has already used. The random-map test goes the other way round, hexes
                    // first and columns after.
                    RememberedColumnMoveCosts(&memo, mover, x, column);
                    for (int16_t y = 1; y < kHeight - 1; ++y) {
                        const int16_t before = previous::HexMoveCost(x, y, 0, forMove);
                        ASSERT_EQ(GetHexMoveCost(x, y, 0, forMove), before)
                            << "seed " << seed << " flags " << std::hex
                            << gBlock[HexIndex(x, y)].flags;
                        ASSERT_EQ(UnitHexMoveCost(mover, x, y), before);
                        ASSERT_EQ(RememberedHexMoveCost(&memo, mover, x, y), before);
                        ASSERT_EQ(column[y], before);
                        ++compared;
                    }
                }
            }
        }
    }
    // The full count is 40 x 8 x 2 x 576 = 368640, against a bound of 327680.
    EXPECT_GT(compared, 40 * 8 * 2 * 512);
    ResetGameTables();
}

TEST(MoveCostPrevious, EveryHexOfRandomMapsAndUnitsCostsAsBefore) {
    static MoveCostMemoRec memo;
    int compared = 0, passable = 0;
    for (uint32_t seed = 1; seed <= 150; ++seed) {
        // Widths of 12 to 18 and heights of 10 to 14. As 7 and 5 share no factor, 35 seeds in a
        // row go through every pairing.
        const int width = 12 + static_cast<int>(seed % 7), height = 10 + static_cast<int>(seed % 5);
        SeedRandom(seed);
        RandomCostMap(width, height);
        for (int trial = 0; trial < 12; ++trial) {
            RandomMover(width, height);
            for (uint8_t forMove = 0; forMove < 2; ++forMove) {
                // A planner's worked-out unit and its memo give the same, hex by hex.
                const MoveCostUnitRec mover = PrepareMoveCost(0, forMove);
                ClearMoveCostMemo(&memo);
                for (int16_t x = -1; x <= width; ++x)
                    for (int16_t y = -1; y <= height; ++y) {
                        const int16_t before = previous::HexMoveCost(x, y, 0, forMove);
                        ASSERT_EQ(GetHexMoveCost(x, y, 0, forMove), before)
                            << "seed " << seed << " trial " << trial << " hex " << x << "," << y
                            << " forMove " << int(forMove);
                        ASSERT_EQ(UnitHexMoveCost(mover, x, y), before) << x << "," << y;
                        ASSERT_EQ(RememberedHexMoveCost(&memo, mover, x, y), before)
                            << x << "," << y;
                        ++compared;
                        passable += before < MOVE_COST_IMPASSABLE;
                    }
                // And a sweep down each column, with the memo as the hexes above left it.
                for (int16_t x = -1; x <= width; ++x) {
                    int16_t column[MAP_MAX_Y];
                    RememberedColumnMoveCosts(&memo, mover, x, column);
                    // Only inner rows are compared, but x still runs over the border and off the
                    // map, where the whole column must read as impassable.
                    for (int16_t y = 1; y < height - 1; ++y)
                        ASSERT_EQ(column[y], previous::HexMoveCost(x, y, 0, forMove))
                            << "column " << x << " row " << y;
                }
            }
        }
    }
    // The random maps must reach the rules, not stop at the wall of 19999.
    EXPECT_GT(passable, compared / 3);
    // The unit numbers just outside the valid range, on an inner hex, so the map's edge cannot be
    // the reason for the refusal. A mover prepared from a bad number must refuse as well.
    EXPECT_EQ(GetHexMoveCost(5, 5, -1, 0), MOVE_COST_IMPASSABLE);
    EXPECT_EQ(GetHexMoveCost(5, 5, MAX_UNITS, 0), MOVE_COST_IMPASSABLE);
    EXPECT_EQ(UnitHexMoveCost(PrepareMoveCost(-1, 0), 5, 5), MOVE_COST_IMPASSABLE);
    // These tests have no fixture to tear down, so the shared tables are put back here for
    // whatever runs next.
    ResetGameTables();
}

} // namespace
