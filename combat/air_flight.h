// The flight frame of every air mission over the map: the aircraft enters from its approach edge,
// steps hex by hex towards its aim point as a visible map object, is seen and fired at by enemy
// units at the spotting updates, may go down and crash, and leaves the map. The observation
// passes, landings and paradrops (air_landings.h, spotting_runs.h) and the air strikes
// (air_strikes.h) run their own rules inside it.
#pragma once

#include <cstdint>

// One flight in progress: where the aircraft is, what it aims at, and the mission's constants.
struct FlightRec {
    int16_t unit = -1;
    int16_t x = 0, y = 0;       // current hex
    int16_t aimX = 0, aimY = 0; // aim point; beyond the map once the mission is broken off
    int16_t heading = 0;        // hex direction 0..5
    int32_t life = 0;           // altitude value: the map height of most missions, and its life
    int16_t height = 0;         // map height written at each step
    uint32_t stepDelayMs = 0;
    int16_t spotInterval = 1; // steps between spotting updates
    int16_t spotCounter = 0;
    int32_t steps = 0;
    int32_t recentres = 0;
    int16_t engineSound = 0; // 0 none
    int16_t soundEvery = 0;  // engine sound again at every n-th recentring; 0 never
    bool soundOn = true;
    bool down = false; // went down (damage reached durability)
    bool brokenOff = false;
    bool ended = false;
    int16_t savedDelay = 0;
    uint8_t savedViewSide = 0;
};

// The zone directions of a human side's entry and exit zones 0..7.
constexpr int16_t ZONE_DIRECTION[8] = {4, 5, 0, 1, 1, 2, 3, 4};

// The aircraft's durability: it goes down when its damage reaches it.
int16_t AircraftDurability(int16_t unit);
// Pulls a hex into 1..W-2, 1..H-2.
void ClampIntoMapInterior(int16_t* x, int16_t* y);
// Flight start: the message speed, the viewing side, the unit made ready at its mission hex.
void BeginFlight(FlightRec& f, int16_t unit);
// The entry hex on the approach edge from the aim point, the heading, the aircraft shown there.
void EnterFlight(FlightRec& f, int maxSearchSteps);
// The opening line of the mission and the engine sound.
void OpenFlight(FlightRec& f, const char* format, ...) __attribute__((format(printf, 2, 3)));
// True while the aircraft is inside the map's interior.
bool FlightOnMap(const FlightRec& f);
// One step along the heading, with the recentring, the wait and the spotting update.
void StepFlight(FlightRec& f);
// The first time the damage reaches durability: the aircraft goes down trailing smoke.
bool CheckGoingDown(FlightRec& f, bool sound);
// The aircraft's own row of what it sees ahead (RefreshAirUnitSpotting); its map object shown.
void RefreshFlightSpotting(FlightRec& f);
// The aircraft explodes in the air with its load; crashWaitMs before the crash sound.
void CrashInAir(FlightRec& f, uint32_t crashWaitMs);
// Heads for the exit zone; hull and turret turned towards the next hex.
void TurnFlightToExit(FlightRec& f);
// Turns the aircraft to direction h, facing the next hex.
void TurnFlightTo(FlightRec& f, int16_t h);
// Flight end: off the map (or destroyed when it went down), the mission cleared, settings back.
void EndFlight(FlightRec& f, bool removeObject);
// Prints an incident or closing line of a flight in the message pane.
void FlightMessage(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The exit direction of the unit's mission.
int16_t FlightExitDirection(int16_t unit);
