// The 256 built-in unit classes: display name, category, turret flag, default movement type, how it
// shelters passengers and the class flags, read directly by class number (UnitRec.unitClass) by
// nearly every rule; and the class predicates that the unit set-up, combat, movement and the map
// rules share. Program data, never saved or changed.
#pragma once

#include <array>
#include <cstdint>

constexpr int UNIT_CLASS_COUNT = 256;

// gUnitClassCategory
constexpr uint8_t UNIT_CATEGORY_NONE = 0;
constexpr uint8_t UNIT_CATEGORY_ARMOUR = 1;
constexpr uint8_t UNIT_CATEGORY_CARRIER = 2;
constexpr uint8_t UNIT_CATEGORY_GUN = 3;
constexpr uint8_t UNIT_CATEGORY_INFANTRY = 4;
constexpr uint8_t UNIT_CATEGORY_SUPPORT = 5;
constexpr uint8_t UNIT_CATEGORY_SOFT = 6;
constexpr uint8_t UNIT_CATEGORY_OFFMAP = 7;

// Class numbers other modules name.
constexpr uint8_t UNIT_CLASS_FORTIFICATIONS = 0;
constexpr uint8_t UNIT_CLASS_AREA_SAM = 16;
constexpr uint8_t UNIT_CLASS_HALFTRACK = 24;
constexpr uint8_t UNIT_CLASS_MINECLEAR_TANK = 36;
constexpr uint8_t UNIT_CLASS_ENGINEER_TANK = 37;
constexpr uint8_t UNIT_CLASS_LANDING_BARGE = 41;
constexpr uint8_t UNIT_CLASS_ASSAULT_BOAT = 42;
constexpr uint8_t UNIT_CLASS_FIGHTER_BOMBER = 44;
constexpr uint8_t UNIT_CLASS_BARGE_CARRIER = 48;
constexpr uint8_t UNIT_CLASS_CREW = 54;
constexpr uint8_t UNIT_CLASS_HQ = 55;
constexpr uint8_t UNIT_CLASS_AMMO_CARRIER = 56;
constexpr uint8_t UNIT_CLASS_WAGON = 109;
constexpr uint8_t UNIT_CLASS_DEMOLITION = 134;
constexpr uint8_t UNIT_CLASS_MOTORISED_INF_SECTION = 148;
constexpr uint8_t UNIT_CLASS_SNOW_VEHICLE = 167;
constexpr uint8_t UNIT_CLASS_HOVERCRAFT = 239;

// gUnitClassShelter: whether the class carries its passengers under armour
// (UnitRec.sheltersPassengers); some classes do so only when the type is built for it.
constexpr uint8_t SHELTER_NONE = 0;
constexpr uint8_t SHELTER_ALWAYS = 1;
constexpr uint8_t SHELTER_WITH_TURRET_ARMOUR = 2;          // front turret steel armour above 0
constexpr uint8_t SHELTER_WITH_HULL_ARMOUR = 3;            // front hull steel armour above 0
constexpr uint8_t SHELTER_WITH_SMALL_LOAD = 4;             // carry capacity 1..4
constexpr uint8_t SHELTER_WITH_LOAD_AND_TURRET_ARMOUR = 5; // carry capacity and turret armour

// The class flags (the flags column), asked through UnitClassHas: one bit a question.
constexpr uint64_t CLASS_FLAG_HELICOPTER = 1ull << 0;
// An observer: calls support fire with spotters on, and its leader is made as a gunner's.
constexpr uint64_t CLASS_FLAG_OBSERVER = 1ull << 1;
constexpr uint64_t CLASS_FLAG_ENGINEER = 1ull << 2; // the engineers, the engineer tanks among them
// Every slot is loaded with slot 0's HE rounds (the off-map batteries).
constexpr uint64_t CLASS_FLAG_SHARED_HE = 1ull << 3;
// Smoke rounds, in the order the unit set-up asks: carried whatever the warhead (infantry carry
// them by their category); carried only with a warhead above 3; rolled as artillery; one extra
// roll for commando, paratroop and ranger squads and one for engineers; then, over the roll,
// never any, or the militia's one or two.
constexpr uint64_t CLASS_FLAG_SMOKE = 1ull << 4;
constexpr uint64_t CLASS_FLAG_WARHEAD_SMOKE = 1ull << 5;
constexpr uint64_t CLASS_FLAG_ARTILLERY_SMOKE = 1ull << 6;
constexpr uint64_t CLASS_FLAG_COMMANDO_SMOKE = 1ull << 7;
constexpr uint64_t CLASS_FLAG_ENGINEER_SMOKE = 1ull << 8;
constexpr uint64_t CLASS_FLAG_NO_SMOKE = 1ull << 9;
constexpr uint64_t CLASS_FLAG_MILITIA_SMOKE = 1ull << 10;
constexpr uint64_t CLASS_FLAG_OFFMAP_SUPPORT = 1ull << 11; // air strike or off-map artillery
constexpr uint64_t CLASS_FLAG_OFF_BOARD = 1ull << 12;      // can fire bombardment missions
// Leaves no wreck and has no crew to bail out (UnitRec.leavesWreck 0); infantry and support
// units never leave one, flagged or not.
constexpr uint64_t CLASS_FLAG_NO_WRECK = 1ull << 13;
// Mounted troops: no inflatable raft for an assault across a wide river.
constexpr uint64_t CLASS_FLAG_NO_RAFT = 1ull << 14;
// With spotters on: a formation headquarters of the class may not call support fire (the
// artillery, mortar and rocket classes, and crews); the landing craft and amphibians of a side
// assaulting a beach may.
constexpr uint64_t CLASS_FLAG_NOT_HQ_SPOTTER = 1ull << 15;
constexpr uint64_t CLASS_FLAG_LANDING_SPOTTER = 1ull << 16;
// Movement: cannot cross barbed wire (cavalry, landing craft and river boats, motorcycles, the
// wagon, bicycles, pack animals, the hovercraft).
constexpr uint64_t CLASS_FLAG_NO_WIRE = 1ull << 17;
// Commando and ranger infantry: cheaper wire and impassable ground, fewer wire losses.
constexpr uint64_t CLASS_FLAG_COMMANDO = 1ull << 18;
// Motorcycles and the wagon: moved as vehicles even on foot.
constexpr uint64_t CLASS_FLAG_WHEELED_INFANTRY = 1ull << 19;
constexpr uint64_t CLASS_FLAG_MOTORCYCLE = 1ull << 20; // never bog, pass mines as foot units
// Impassable ground without a road: never entered (cavalry, motorcycles), or at a surcharge of 20
// (bicycles, pack animals).
constexpr uint64_t CLASS_FLAG_NO_IMPASSABLE = 1ull << 21;
constexpr uint64_t CLASS_FLAG_IMPASSABLE_SURCHARGE = 1ull << 22;
constexpr uint64_t CLASS_FLAG_BICYCLE = 1ull << 23;
constexpr uint64_t CLASS_FLAG_SNOW_MOVER = 1ull << 24; // ski troops and the snow vehicle
// Paratroop and transport aircraft: a vehicle or gun boarding one leaves its crew as a unit.
constexpr uint64_t CLASS_FLAG_TROOP_AIRCRAFT = 1ull << 25;
// Fighter-bombers, SEAD, gunship and COIN aircraft: keep their target or mission while moving.
constexpr uint64_t CLASS_FLAG_STRIKE_AIRCRAFT = 1ull << 26;
// Mine-protected vehicles: a mine meets armour 7, and their passengers are rarely hurt.
constexpr uint64_t CLASS_FLAG_MINE_RESISTANT = 1ull << 27;
// Automatic loading at deployment: staff and observer teams stay on foot when staff is kept; the
// classes that take passengers; those of them that cross water in a beach landing or over a wide
// river; and the air transports of an airborne loading.
constexpr uint64_t CLASS_FLAG_STAFF = 1ull << 28;
constexpr uint64_t CLASS_FLAG_TRANSPORT = 1ull << 29;
constexpr uint64_t CLASS_FLAG_WATER_TRANSPORT = 1ull << 30;
constexpr uint64_t CLASS_FLAG_AIR_TRANSPORT = 1ull << 31;
// Gliders and transport aircraft: an undamaged one still to land keeps the battle going.
constexpr uint64_t CLASS_FLAG_AIR_LANDING = 1ull << 32;

extern const std::array<const char*, UNIT_CLASS_COUNT> gUnitClassName;
extern const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassCategory; // UNIT_CATEGORY_*
extern const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassTurreted; // 1 = has a turret
extern const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassMoveType; // MOVE_*
extern const std::array<uint8_t, UNIT_CLASS_COUNT> gUnitClassShelter;  // SHELTER_*
// Display names of the movement types MOVE_FOOT .. MOVE_AIR (type 8 has none).
extern const std::array<const char*, 8> gMoveTypeName;

// True when shots at the target (a unit 0..999 or a pseudo target above 1000) are resolved as
// shots at a soft target rather than at armour.
bool IsSoftTarget(int16_t target);
// Every flag of the class at once, for a rule that asks several of them in a hot loop.
uint64_t UnitClassFlags(uint8_t unitClass);
// True when the class has every flag of flags (CLASS_FLAG_*); a table lookup, cheap to ask.
bool UnitClassHas(uint8_t unitClass, uint64_t flags);
// Aircraft and helicopters: the classes whose movement type is MOVE_AIR.
bool IsAirClass(uint8_t unitClass);
bool IsHelicopterClass(uint8_t unitClass);
// Fighter-bombers, bombers, SEAD and gunship aircraft: air units that fly strikes from off the map.
bool IsStrikeAircraftClass(uint8_t unitClass);
bool IsObserverClass(uint8_t unitClass);
// True for the 12 engineer classes (the engineer tanks among them).
bool IsEngineerClass(int16_t unit);
// The same test on a class number.
bool IsEngineerClassNumber(uint8_t unitClass);
