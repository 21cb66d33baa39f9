// Units riding in other units: the load chain (UnitRec.loadLink forward from the carrier,
// UnitRec.carrier backward to the unit in front), boarding with its refusal codes, unloading with
// its consequences, load against capacity, and the automatic loading at deployment. The load
// screen, the computer's orders, the move step, destruction and reinforcements call it.
#pragma once

#include <cstdint>

constexpr int16_t LOAD_REFUSED_INVALID = -1;    // index out of range, not in use, other side
constexpr int16_t LOAD_REFUSED_CAPACITY = -2;   // not enough room or size class too big
constexpr int16_t LOAD_REFUSED_CHAINED = -3;    // passenger carried or carrying, carrier carried
constexpr int16_t LOAD_REFUSED_STATUS = -4;     // retreating or worse
constexpr int16_t LOAD_REFUSED_NO_LANDING = -5; // an air carrier where it cannot land
constexpr int16_t LOAD_REFUSED_VEHICLE = -6;    // the carrier already holds a vehicle

constexpr int16_t UNLOAD_NOTHING = -1;
constexpr int16_t UNLOAD_REFUSED_WATER = -2;
constexpr int16_t UNLOAD_REFUSED_NO_LANDING = -3;
constexpr int16_t UNLOAD_LOST_ON_MINES = -32;

constexpr int16_t CARRIED_LOAD_OVERFLOW = 9999; // a chain of 20 or more units
constexpr int LOAD_CHAIN_LIMIT = 20;

// Loads the passenger at the front of the carrier's chain; the carrier, or a refusal code with
// nothing changed.
int16_t TryLoadIntoCarrier(int16_t carrier, int16_t passenger);
// Puts every unit behind unit in its chain on unit's hex; hits > 0: they suffer the carrier's hit.
// The last unit unloaded, or UNLOAD_*.
int16_t UnloadUnit(int16_t unit, uint8_t updateSpotting, int16_t hits, int16_t hitValue,
                   int16_t firer);
int16_t GetCarriedLoad(int16_t carrier);
int16_t GetLoadSize(int16_t unit);
int16_t GetCarryCapacity(int16_t unit);
// 0 foot, 1 towed gun, 2 vehicle: what a carrier's capacity hundreds digit must reach.
int16_t GetLoadSizeClass(int16_t unit);
// The outermost carrier (the unit itself when not carried), -1 past 15 links.
int16_t FindTopCarrier(int16_t unit);
// The outermost carrier reached within 10 backward links.
int16_t FollowCarrierChain(int16_t unit);
void LoadSideIntoTransports(int16_t side, uint8_t keepStaff, uint8_t airOnly);
void LoadFormationsIntoTransports(int16_t side, uint8_t keepStaff);
void LoadFormationIntoTransports(int16_t side, int16_t formation, uint8_t keepStaff);
// The last carrier on the hex (x < 0 or y < 0: on each passenger's own hex) that took a passenger
// of the formation, -1 none.
int16_t FindTransportInHex(int16_t side, int16_t formation, int16_t x, int16_t y);
