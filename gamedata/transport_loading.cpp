// Transport loading (see transport_loading.h). A new passenger goes to the front of the chain,
// right behind its carrier; every walk of a chain stops at its limit, so a damaged chain from a
// file can neither loop nor run off the table.
#include "gamedata/transport_loading.h"

#include "ai/hex_path.h"
#include "battle/bail_out_crew.h"
#include "battle/map_effects.h"
#include "battle/unit_queries.h"
#include "battle/movement.h"
#include "battle/update_morale_state.h"
#include "combat/destroy_unit.h"
#include "combat/record_shots_fired.h"
#include "combat/resolve_he_effect.h"
#include "combat/spotting.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_spotting.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "screens/unit_flag_markers.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/random.h"

// Boards units onto carriers and puts them off again, keeping one chain per carrier in gUnit:
// loadLink runs from the carrier to its newest rider and on to older ones, and carrier runs back
// one unit. TryLoadIntoCarrier tests for refusals, charges movement and links through LinkAtFront;
// UnloadUnit cuts the links from the front, handing movement and suppression from unit to unit.
// The automatic loaders sort carriers by distance and offer a passenger to one after another until
// TryLoadIntoCarrier accepts.
constexpr int TOP_CARRIER_LIMIT = 15;
constexpr int CARRIER_CHAIN_STEPS = 10;
constexpr int16_t ASSAULT_BOAT_TYPE = 246;
constexpr uint32_t NO_LANDING_FLAGS = HEX_STONE_BRIDGE | HEX_WOOD_BRIDGE | HEX_TREES | HEX_STREAM |
                                      HEX_WATER | HEX_STONE_BUILDING | HEX_WOOD_BUILDING;

// Stricter than ValidLink: the index must also lie below the current unit count. ValidLink just
// keeps a chain walk inside the array and stops it at -1.
static bool InTable(int16_t unit) {
    return unit >= 0 && unit < gUnitCount && unit < MAX_UNITS;
}

static bool ValidLink(int16_t unit) {
    return unit >= 0 && unit < MAX_UNITS;
}

int16_t GetCarryCapacity(int16_t unit) {
    if (!ValidLink(unit)) return 0;
    // The last two digits are load points, the hundreds digit the largest size class taken: 212
    // gives 12 points and admits vehicles, while 12 gives the same points for foot units alone.
    const int16_t points = gUnit[unit].carryCapacity % 100;
    if (points == 0 && gUnit[unit].unitClass == UNIT_CLASS_FORTIFICATIONS) return 15;
    return points;
}

// An immobile ammo carrier with one man and no carryCost counts as a towed gun: class 1 instead of
// 2, and a fixed load of 6 instead of 0.
static bool IsAmmoCarrierAsGun(const UnitRec& u) {
    return u.unitClass == UNIT_CLASS_AMMO_CARRIER && u.carryCost == 0 && u.speed == 0 && u.men == 1;
}

int16_t GetLoadSizeClass(int16_t unit) {
    if (!ValidLink(unit)) return 0;
    const UnitRec& u = gUnit[unit];
    if (u.isVehicle) return IsAmmoCarrierAsGun(u) ? 1 : 2;
    return u.leavesWreck ? 1 : 0;
}

int16_t GetLoadSize(int16_t unit) {
    if (!ValidLink(unit)) return 0;
    const UnitRec& u = gUnit[unit];
    if (u.isVehicle) return IsAmmoCarrierAsGun(u) ? 6 : u.carryCost;
    return static_cast<int16_t>(u.carryCost + u.men);
}

int16_t GetCarriedLoad(int16_t carrier) {
    if (!ValidLink(carrier)) return 0;
    int total = 0, links = 0;
    for (int16_t p = gUnit[carrier].loadLink; ValidLink(p); p = gUnit[p].loadLink) {
        // The walk gives up on its 20th link. Capacity is 99 at most, so the overflow value makes
        // TryLoadIntoCarrier refuse.
        if (++links >= LOAD_CHAIN_LIMIT) return CARRIED_LOAD_OVERFLOW;
        total += GetLoadSize(p);
    }
    return static_cast<int16_t>(total);
}

int16_t FindTopCarrier(int16_t unit) {
    if (!ValidLink(unit)) return -1;
    int16_t at = unit;
    for (int links = 0; ValidLink(gUnit[at].carrier); ++links) {
        if (links >= TOP_CARRIER_LIMIT) return -1;
        at = gUnit[at].carrier;
    }
    return at;
}

int16_t FollowCarrierChain(int16_t unit) {
    if (!ValidLink(unit)) return unit;
    int16_t at = unit;
    // Running out of steps is no failure here, unlike in FindTopCarrier: the unit reached after 10
    // links is returned even if it is still carried.
    for (int steps = 0; steps < CARRIER_CHAIN_STEPS && ValidLink(gUnit[at].carrier); ++steps)
        at = gUnit[at].carrier;
    return at;
}

// The last unit of the carrier's chain (the first one loaded), -1 for an empty chain.
static int16_t LastPassenger(int16_t carrier) {
    int16_t last = -1;
    int links = 0;
    for (int16_t p = gUnit[carrier].loadLink; ValidLink(p) && links < LOAD_CHAIN_LIMIT;
         p = gUnit[p].loadLink, ++links)
        last = p;
    return last;
}

// Carrier 5 with rider 7 that takes 9 becomes the chain 5, 9, 7, with both back links reset. The
// passenger's own loadLink is overwritten, so riders of its own would drop out of the chain.
static void LinkAtFront(int16_t carrier, int16_t passenger) {
    UnitRec& c = gUnit[carrier];
    UnitRec& p = gUnit[passenger];
    const int16_t former = c.loadLink;
    c.loadLink = passenger;
    p.carrier = carrier;
    p.loadLink = ValidLink(former) ? former : -1;
    if (ValidLink(former)) gUnit[former].carrier = passenger;
    gLoc[passenger].hidden = 1;
    p.target = -1;
    p.missionX = p.missionY = 0;
    RemoveObjectFromMap(passenger);
}

static void SpendMovePoints(UnitRec& u, int points) {
    // The sum is made as an int because movePointsUsed is a byte: 200 + 120 stops at 255 instead
    // of wrapping to 64.
    const int total = u.movePointsUsed + points;
    u.movePointsUsed = static_cast<uint8_t>(total > 255 ? 255 : total);
}

// The refusal tests stand before the first change to either unit, so a caller can offer the same
// passenger to the next carrier. Success returns the carrier's index, which cannot be negative and
// so cannot be taken for a refusal code.
int16_t TryLoadIntoCarrier(int16_t carrier, int16_t passenger) {
    if (!InTable(carrier) || !InTable(passenger) || !gUnit[carrier].inUse ||
        !gUnit[passenger].inUse || gUnit[carrier].side != gUnit[passenger].side) {
        gUndoUnit = -1;
        return LOAD_REFUSED_INVALID;
    }
    UnitRec& c = gUnit[carrier];
    UnitRec& p = gUnit[passenger];
    if (c.airborne && gScenario.turn > 0 &&
        (HexAt(gLoc[carrier].x, gLoc[carrier].y)->flags & NO_LANDING_FLAGS))
        return LOAD_REFUSED_NO_LANDING;
    // A rider's loadLink names the next unit of the same chain, so loads cannot be nested: a
    // carried carrier or a passenger with riders would mix two loads in one list.
    if (p.carrier >= 0 || c.carrier >= 0 || p.loadLink >= 0) return LOAD_REFUSED_CHAINED;
    if (c.status >= UNIT_STATUS_RETREATING || p.status >= UNIT_STATUS_RETREATING)
        return LOAD_REFUSED_STATUS;
    if (GetCarriedLoad(carrier) + GetLoadSize(passenger) > GetCarryCapacity(carrier))
        return LOAD_REFUSED_CAPACITY;
    const int16_t sizeClass = GetLoadSizeClass(passenger);
    if (sizeClass == 2 && c.unitClass != UNIT_CLASS_LANDING_BARGE &&
        c.unitClass != UNIT_CLASS_HOVERCRAFT) {
        const int16_t first = LastPassenger(carrier);
        if (first >= 0 && gUnit[first].isVehicle) return LOAD_REFUSED_VEHICLE;
    }
    if (c.carryCapacity / 100 < sizeClass) return LOAD_REFUSED_CAPACITY;

    // An airborne carrier pays a flat 120 points; a ground carrier pays by the passenger, 12
    // points for carryCost 2 and 10 men. A carrier with no movement left pays nothing more.
    if (c.airborne) {
        c.heliAltitude = HELI_LANDED;
        UpdateHelicopterHeight(carrier, 0);
        if (c.movePointsUsed < c.speed) SpendMovePoints(c, 120);
    } else if (c.movePointsUsed < c.speed) {
        SpendMovePoints(c, p.carryCost + p.men);
    }
    if (p.movePointsUsed < p.speed) SpendMovePoints(p, p.speed / 2);

    int16_t crew = -1;
    if ((c.airborne && UnitClassHas(c.unitClass, CLASS_FLAG_TROOP_AIRCRAFT) && p.isVehicle) ||
        (!p.isVehicle && p.leavesWreck))
        crew = BailOutCrew(passenger, 1, 0);
    LinkAtFront(carrier, passenger);
    // Linked second, the crew rides in front of the unit it left. The passenger itself must not be
    // linked again, since its loadLink would then point to itself and the chain would loop.
    if (InTable(crew) && crew != passenger && gUnit[crew].carrier < 0) LinkAtFront(carrier, crew);
    gUndoUnit = -1;
    return carrier;
}

static bool IsDeepWater(const HexRec& hex) {
    // Height -1 still counts as shallow; deep water starts at -2, and a bridge lifts the refusal.
    return (hex.flags & HEX_WATER) && hex.height < -1 &&
           !(hex.flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE));
}

static bool ComputerPhasing() {
    return gControlMode == static_cast<uint16_t>(gCurrentSide) ||
           gControlMode == CONTROL_BOTH_COMPUTER;
}

// Steps along the chain, so a rider takes its state from the unit just ahead of it, not straight
// from the carrier. The starting unit may itself be a rider; then those behind it get off and its
// own back link stays.
int16_t UnloadUnit(int16_t unit, uint8_t updateSpotting, int16_t hits, int16_t hitValue,
                   int16_t firer) {
    if (!InTable(unit)) return UNLOAD_NOTHING;
    UnitRec& carrier = gUnit[unit];
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    const HexRec& hex = *HexAt(x, y);
    if (gScenario.turn > 0) {
        if (IsDeepWater(hex)) return UNLOAD_REFUSED_WATER;
        // Deep water was refused above for both sides; where gBeach is set, a computer-run side
        // may not unload in shallow water either.
        if (gBeach && (hex.flags & HEX_WATER) && ComputerPhasing()) return UNLOAD_REFUSED_WATER;
        if (IsHelicopterClass(carrier.unitClass) &&
            (hex.flags & (HEX_TREES | HEX_WATER | HEX_STONE_BUILDING | HEX_WOOD_BUILDING)) &&
            !(hex.flags & (HEX_WOOD_BRIDGE | HEX_STONE_BRIDGE)))
            return UNLOAD_REFUSED_NO_LANDING;
    }
    if (carrier.airborne) {
        carrier.heliAltitude = HELI_LANDED;
        UpdateHelicopterHeight(unit, 0);
        // Set before the loop because riders take over this figure: behind a carrier of speed 30,
        // a rider of speed 12 ends with 12 points used and no movement left.
        carrier.movePointsUsed = carrier.speed;
        if (GetHexPlane(gMine, x, y) == 1) {
            EnterMinefield(x, y, unit);
            if (carrier.men == 0) return UNLOAD_LOST_ON_MINES;
        }
    }
    int16_t unloaded[LOAD_CHAIN_LIMIT];
    int count = 0;
    int16_t current = unit;
    for (int links = 0; links < LOAD_CHAIN_LIMIT; ++links) {
        const int16_t next = gUnit[current].loadLink;
        if (!InTable(next) || !gUnit[next].inUse) break;
        UnitRec& cur = gUnit[current];
        UnitRec& p = gUnit[next];
        CaptureVictoryHex(current);
        cur.loadLink = -1;
        p.carrier = -1;
        SetObjectLocation(next, gLoc[current].x, gLoc[current].y);
        UpdateHelicopterHeight(next, 0);
        // Getting off adds the points of the unit ahead, at least 1: 3 own and 4 ahead give 7, 0
        // and 0 give 1. The speed 0 case must follow the cap, which would otherwise leave 0.
        int points = p.movePointsUsed + cur.movePointsUsed + (cur.movePointsUsed == 0 ? 1 : 0);
        if (points > p.speed) points = p.speed;
        if (p.speed == 0) points = 1;
        p.movePointsUsed = static_cast<uint8_t>(points);
        p.hexesMoved = cur.hexesMoved > 1 ? 1 : cur.hexesMoved;
        p.movedLastTurn = cur.movedLastTurn;
        p.offMap = 0;
        p.dugIn = 0;
        gLoc[next].hidden = gLoc[current].hidden;
        if (!gMapFlags[MAPFLAG_SCENARIO]) p.unloadedThisTurn = 1;
        // Suppression rises by one per place in the chain, up to 99: behind a carrier at 10 the
        // first rider starts at 11.
        p.suppression = static_cast<uint8_t>(cur.suppression >= 99 ? 99 : cur.suppression + 1);
        UpdateMoraleState(next, 0);
        if (p.reinfTurn > 0) {
            p.reinfTurn = 0;
            p.offMap = 0;
        }
        if (GetHexPlane(gMine, gLoc[next].x, gLoc[next].y) == 1)
            EnterMinefield(gLoc[next].x, gLoc[next].y, next);
        // A rider put down on a border hex is destroyed and left out of the list, so it gets no
        // spotting update or hit below and cannot be the return value.
        if (IsHexOnMapBorder(gLoc[next].x, gLoc[next].y))
            DestroyUnit(next, 1, firer);
        else if (count < LOAD_CHAIN_LIMIT)
            unloaded[count++] = next;
        current = next;
    }
    if (updateSpotting)
        for (int i = 0; i < count; ++i) UpdateUnitSpotting(unloaded[i], 1, 1);
    if (hits > 0) {
        for (int i = 0; i < count; ++i) {
            const int16_t u = unloaded[i];
            // A sheltering carrier softens the hit to 40, or to 100 when the draw exceeds its
            // survivability; a higher survivability thus makes 40 likelier. Riders without shelter
            // take 150.
            if (carrier.sheltersPassengers) {
                const int16_t strength = RandomBelow(9) > carrier.survivability ? 100 : 40;
                gUnit[u].unloadMark = 13;
                ResolveHeEffect(u, hits, hitValue, strength);
            } else {
                gUnit[u].unloadMark = 13;
                ResolveHeEffect(u, hits, hitValue, 150);
                gUnit[u].unloadMark = 0;
            }
        }
    }
    PlaceUnitFlagMarkers();
    gUndoUnit = -1;
    if (count == 0) return UNLOAD_NOTHING;
    const int16_t last = unloaded[count - 1];
    // The boat stops being a unit: the last rider is marked as carrying it and has its movement
    // used up. The return follows FreeUnit directly because carrier still refers to the freed
    // record.
    if (carrier.oobIndex == ASSAULT_BOAT_TYPE) {
        UnitRec& l = gUnit[last];
        l.carriesBoat = 1;
        l.hexesMoved = 3;
        RecordShotsFired(last, -1, 4, 0);
        l.movePointsUsed = l.speed;
        RemoveObjectFromMap(unit);
        FreeUnit(unit);
        return last;
    }
    // A quarter of the speed, rounded down: 30 pays 7. An airborne carrier was already charged its
    // full speed on landing.
    if (carrier.movePointsUsed < carrier.speed) SpendMovePoints(carrier, carrier.speed / 4);
    return last;
}

static bool FormationPassenger(const UnitRec& p, int16_t unit, int16_t side) {
    return p.inUse && p.side == side && p.carrier < 0 && !p.isVehicle &&
           p.status < UNIT_STATUS_ABANDONED && gLoc[unit].x >= 0 && !p.airborne &&
           p.reinfTurn == 0 && p.auxStatus != AUX_FIXED;
}

// Whether P stays on foot: staff and observers when staff is kept, guns in a beach landing, and
// elsewhere the units marked never to be loaded.
static bool KeptOnFoot(const UnitRec& p, uint8_t keepStaff, bool wholeSide) {
    const uint8_t category = gUnitClassCategory[p.unitClass];
    // This holds back guns and support units as well as staff, and it comes before the beach rule.
    // When gBeach is 1, that rule then decides alone and noAutoLoad is not consulted.
    if (keepStaff && (UnitClassHas(p.unitClass, CLASS_FLAG_STAFF) ||
                      category == UNIT_CATEGORY_GUN || category == UNIT_CATEGORY_SUPPORT))
        return true;
    if (gBeach == 1)
        return p.unitClass == UNIT_CLASS_HQ || category == UNIT_CATEGORY_GUN ||
               (wholeSide && category == UNIT_CATEGORY_SUPPORT);
    return p.noAutoLoad == 1;
}

static bool CandidateCarrier(int16_t c, int16_t side, int16_t formation, bool airOnly) {
    const UnitRec& u = gUnit[c];
    if (!u.inUse || u.side != side || u.carrier >= 0 || !u.isVehicle ||
        u.status >= UNIT_STATUS_ABANDONED || gLoc[c].x < 0 || u.auxStatus == AUX_FIXED)
        return false;
    if (formation >= 0 && u.formation != formation) return false;
    // Air transports are accepted before the water rule, so that rule does not narrow an airOnly
    // search.
    if (airOnly) return UnitClassHas(u.unitClass, CLASS_FLAG_AIR_TRANSPORT);
    if (!UnitClassHas(u.unitClass, CLASS_FLAG_TRANSPORT)) return false;
    if (gBeach || gWideRiver)
        return UnitClassHas(u.unitClass, CLASS_FLAG_WATER_TRANSPORT) || u.waterSpeed > 0;
    return true;
}

// Loads every fit passenger (of the formation, or of the whole side with formation -1) into the
// nearest candidate carrier that takes it.
static void LoadIntoTransports(int16_t side, int16_t formation, uint8_t keepStaff, bool airOnly) {
    static PathNodeRec order[MAX_UNITS];
    const int count = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    for (int16_t p = 0; p < count; ++p) {
        const UnitRec& pu = gUnit[p];
        if (formation >= 0 && pu.formation != formation) continue;
        if (!pu.inUse || pu.side != side || pu.carrier >= 0 || pu.isVehicle ||
            pu.status >= UNIT_STATUS_ABANDONED || gLoc[p].x < 0 || pu.airborne ||
            pu.reinfTurn != 0 || pu.auxStatus == AUX_FIXED)
            continue;
        if (KeptOnFoot(pu, keepStaff, formation < 0)) continue;
        int16_t n = 0;
        for (int16_t c = 0; c < count; ++c)
            if (c != p && CandidateCarrier(c, side, formation, airOnly))
                n = InsertPathNodeSorted(0, 0, c, n, static_cast<int16_t>(UnitDistance(p, c)),
                                         order);
        // The node's direction field holds the carrier's index. Candidates 5, 2 and 9 hexes away
        // are tried as 2, 5, 9; a refusal moves on to the next.
        for (int16_t k = 0; k < n && gUnit[p].carrier < 0; ++k)
            TryLoadIntoCarrier(order[k].direction, p);
    }
}

void LoadFormationIntoTransports(int16_t side, int16_t formation, uint8_t keepStaff) {
    // An invalid index must stop here, because LoadIntoTransports reads a negative formation as
    // the whole side.
    if (!FormationIndexValid(formation)) return;
    LoadIntoTransports(side, formation, keepStaff, false);
}

void LoadFormationsIntoTransports(int16_t side, uint8_t keepStaff) {
    if (side < 0 || side > 1) return;
    if (gScenario.mission[side] == MISSION_DELAY || gScenario.mission[side] == MISSION_DEFEND)
        return;
    for (int16_t f = 0; f < MAX_FORMATIONS; ++f)
        if (gForm[f].inUse && gForm[f].side == side)
            LoadFormationIntoTransports(side, f, keepStaff);
}

void LoadSideIntoTransports(int16_t side, uint8_t keepStaff, uint8_t airOnly) {
    // Units are first paired with carriers of their own formation; the pass with -1 then offers
    // those left over to carriers of any formation. airOnly limits just that second pass, which
    // also runs for a side that delays or defends.
    LoadFormationsIntoTransports(side, keepStaff);
    if (side < 0 || side > 1) return;
    LoadIntoTransports(side, -1, keepStaff, airOnly != 0);
}

int16_t FindTransportInHex(int16_t side, int16_t formation, int16_t x, int16_t y) {
    int16_t found = -1;
    const int count = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    // Loads while it searches: after a success the loop goes on to the next passenger, so one call
    // may fill several carriers and the cursor ends on the last.
    for (int16_t p = 0; p < count; ++p) {
        const UnitRec& pu = gUnit[p];
        if (pu.formation != formation || !FormationPassenger(pu, p, side) ||
            pu.status >= UNIT_STATUS_RETREATING)
            continue;
        const int16_t hx = (x < 0 || y < 0) ? gLoc[p].x : x, hy = (x < 0 || y < 0) ? gLoc[p].y : y;
        if (gLoc[p].x != hx || gLoc[p].y != hy) continue;
        for (int16_t c = 0; c < count; ++c) {
            const UnitRec& cu = gUnit[c];
            if (c == p || cu.formation != formation || !cu.inUse || cu.side != side ||
                cu.carrier >= 0 || !cu.isVehicle || cu.status >= UNIT_STATUS_RETREATING ||
                gLoc[c].x != hx || gLoc[c].y != hy)
                continue;
            if (IsAirClass(cu.unitClass) && !IsHelicopterClass(cu.unitClass)) continue;
            if (IsHelicopterClass(cu.unitClass) && gLoc[c].height != 0) continue;
            const uint8_t category = gUnitClassCategory[cu.unitClass];
            const bool takes =
                IsHelicopterClass(cu.unitClass) || category == UNIT_CATEGORY_ARMOUR ||
                category == UNIT_CATEGORY_CARRIER || category == UNIT_CATEGORY_SOFT ||
                UnitClassHas(cu.unitClass, CLASS_FLAG_MOTORCYCLE);
            if (takes && TryLoadIntoCarrier(c, p) == c) {
                found = c;
                gCursorX = gLoc[c].x;
                gCursorY = gLoc[c].y;
                break;
            }
        }
    }
    return found;
}
