// What entering a hex may do to a moving unit besides its cost: a building collapsing under a
// vehicle, wire flattened, bogging down, dust raised, and the wire losses of infantry. The move
// step calls them in that order once the unit stands on the new hex.
#pragma once

#include <cstdint>

struct MoveStepRec {
    int16_t unit;
    int16_t fromX, fromY; // the hex left
    int16_t x, y;         // the hex entered
    int16_t cost;         // points the step cost
    int16_t moveClass;    // MOVE_OVERSNOW taken as MOVE_TRACK
    bool overSnow;
    bool reversing;
};

void CollapseBuildingUnderVehicle(const MoveStepRec& step);
void FlattenWireUnderVehicle(const MoveStepRec& step);
void TryBogDown(const MoveStepRec& step);
void RaiseDust(const MoveStepRec& step);
// The computer is playing the current side (its effects are not shown to the player).
bool ComputerIsPhasing();
