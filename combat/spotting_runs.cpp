// Observation passes (see spotting_runs.h). The aircraft orbits its aim point clockwise, one leg a
// turn: six legs of 4, 8 or 12 hexes by its speed, then seven legs 3 hexes longer, then it leaves
// by its exit zone.
#include "combat/spotting_runs.h"

#include "combat/air_flight.h"
#include "combat/artillery_classes.h"
#include "combat/update_unit_spotting.h"
#include "gamedata/game_state.h"
#include "shell/hex_geometry.h"
#include "shell/overview_map.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/text_output.h"

// Flies the observation passes of one side's light aircraft. RunSpottingRuns picks the units whose
// mission is due and raises gAirLandingActive round each flight; FlySpottingRun then steps the
// aircraft from aim point to aim point until it leaves the map or the flight ends. The speed step
// chosen here sets both the spotting interval and the first leg length: speed 60 gives 2, so legs
// of 8 hexes.
static int16_t SpotInterval(int speed) {
    return static_cast<int16_t>(speed <= 20 ? 1 : speed <= 89 ? 2 : 3);
}

void FlySpottingRun(int16_t unit) {
    UnitRec& u = gUnit[unit];
    FlightRec f;
    BeginFlight(f, unit);
    u.stabiliser = 10;
    // Subtracting one draw from another of the same size scatters the aim point evenly to both
    // sides.
    f.aimX = static_cast<int16_t>(f.aimX + RandomBelow(5) - RandomBelow(5));
    f.aimY = static_cast<int16_t>(f.aimY + RandomBelow(5) - RandomBelow(5));
    f.life = 250;
    f.height = 250;
    u.heliAltitude = 250;
    f.stepDelayMs = 50;
    f.spotInterval = SpotInterval(u.speed);
    f.engineSound = 203;
    f.soundEvery = 4;
    EnterFlight(f, 60);
    OpenFlight(f, "%.15s performing spotting run", u.name);
    int16_t radius = static_cast<int16_t>(4 * f.spotInterval);
    int turns = 0;
    bool widened = false;
    while (FlightOnMap(f) && !f.ended) {
        StepFlight(f);
        if (CheckGoingDown(f, true)) {
            u.missionX = 0;
            // The new aim lies past the map's edge, so a falling aircraft heads off the map and no
            // longer orbits.
            f.aimX = static_cast<int16_t>(gMaxX + 1);
            f.soundOn = false;
        }
        RefreshFlightSpotting(f);
        u.target = -1;
        if (f.down) {
            // From a full 250, the 25th step of falling brings life to 0 and the aircraft crashes,
            // unless it has left the map first.
            f.life -= 10;
            if (f.life < 1) {
                CrashInAir(f, 180);
                break;
            }
        }
        if (f.x != f.aimX || f.y != f.aimY) continue;
        if (turns < 7 && !f.down) {
            ++turns;
            TurnFlightTo(f, static_cast<int16_t>(f.heading + 1));
            StepHexInDirection(f.heading, radius, f.x, f.y, &f.aimX, &f.aimY);
            // The sixth leg was aimed just above with the old radius; the wider one applies from
            // the next turn. The count restarts once only, which widened ensures.
            if (turns == 6 && !widened) {
                turns = 0;
                radius = static_cast<int16_t>(radius + 3);
                widened = true;
            }
            UpdateUnitSpotting(unit, 1, 0);
        } else {
            FlightMessage(18, 4, "%.15s completes spotting run", u.name);
            PumpAndPresentPane(PANE_SLOT_FULL);
            TurnFlightToExit(f);
        }
    }
    EndFlight(f, true);
}

void RunSpottingRuns(int side) {
    for (int16_t i = 0; i < gUnitCount; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || u.unitClass != LIGHT_AIRCRAFT_CLASS) continue;
        if (u.target != TARGET_BOMBARD || u.missionDelay >= 6) continue;
        u.missionDelay = 0;
        gAirLandingActive = 1;
        FlySpottingRun(i);
        gAirLandingActive = 0;
        // Clears the order even if the flight loop never ran, so the mission is not picked again.
        u.target = -1;
    }
}
