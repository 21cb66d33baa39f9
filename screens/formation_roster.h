// The formation roster: a side's formations with their units in roster order (formations by
// index, the units of each by index). The HQ menu and the unit roster walk it.
#pragma once

#include <cstdint>

constexpr int ROSTER_ENTRY_COUNT = 1000;

struct RosterEntryRec {
    int16_t formation;
    int16_t unit;
    char name[16];
};

struct RosterFormationRec {
    int16_t count;
    int16_t commandLevel;
    int16_t higherHq;
    int16_t hqUnit;
    char name[16];
};

extern RosterFormationRec gRosterFormations[400];
extern RosterEntryRec gRosterUnits[ROSTER_ENTRY_COUNT];
extern int16_t gRosterFormationCount;
extern int16_t gRosterUnitCount;

void BuildFormationRoster(int side);
// The HQ to step back to from the unit's formation: the nearest lower formation's HQ inside the
// map border, else the last higher one, else the side's first unit.
int16_t FindFormationHq(int16_t unit);
