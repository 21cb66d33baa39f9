// The formation roster (see formation_roster.h).
#include "screens/formation_roster.h"

#include <cstring>

#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "shell/hex_geometry.h"

// Builds a flat list of one side's formations and units, and finds an HQ to step back to.
// BuildFormationRoster refills the global tables from gForm and gUnit, so they are a snapshot that
// goes stale when units change. FindFormationHq does not use them: it asks UsableHq about live
// formations.
RosterFormationRec gRosterFormations[400];
RosterEntryRec gRosterUnits[ROSTER_ENTRY_COUNT];
int16_t gRosterFormationCount = 0;
int16_t gRosterUnitCount = 0;

void BuildFormationRoster(int side) {
    gRosterFormationCount = gRosterUnitCount = 0;
    for (RosterFormationRec& f : gRosterFormations) {
        f = {};
        f.commandLevel = f.higherHq = f.hqUnit = -1;
        std::strcpy(f.name, "Unused");
    }
    for (RosterEntryRec& e : gRosterUnits) e = {-1, -1, {}};
    for (int16_t f = 0; f < MAX_FORMATIONS; ++f) {
        const FormationRec& form = gForm[f];
        if (!form.inUse || form.side != side) continue;
        // Records sit at the formation's own index with unused gaps between, so
        // gRosterFormationCount is a tally, not a loop bound. gRosterUnits is packed.
        RosterFormationRec& r = gRosterFormations[f];
        r.commandLevel = form.commandLevel;
        // Fifteen bytes and a set terminator keep the name bounded even if the source fills its
        // field.
        std::memcpy(r.name, form.name, 15);
        r.name[15] = 0;
        r.higherHq = form.higherHq;
        r.hqUnit = form.hqUnit;
        ++gRosterFormationCount;
        for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
            const UnitRec& unit = gUnit[u];
            if (unit.formation != f || unit.side != side) continue;
            ++r.count;
            // Skipping rather than stopping keeps r.count complete once the unit table is full.
            if (gRosterUnitCount >= ROSTER_ENTRY_COUNT) continue;
            RosterEntryRec& e = gRosterUnits[gRosterUnitCount++];
            e.formation = f;
            e.unit = u;
            std::memcpy(e.name, unit.name, 15);
            e.name[15] = 0;
        }
    }
}

// The formation's HQ when it stands inside the border, else the first fit unit of it there.
static int16_t UsableHq(int16_t f, int side) {
    const FormationRec& form = gForm[f];
    if (!form.inUse || form.side != side || form.hqUnit < 0 || form.hqUnit >= MAX_UNITS) return -1;
    const int16_t hq = form.hqUnit;
    if (gUnit[hq].offMapSupport) return -1;
    if (!IsHexOnMapBorder(gLoc[hq].x, gLoc[hq].y)) return hq;
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (unit.inUse && gLoc[u].side == side && unit.formation == f && !unit.offMapSupport &&
            unit.reinfTurn == 0 && !IsHexOnMapBorder(gLoc[u].x, gLoc[u].y))
            return u;
    }
    return -1;
}

int16_t FindFormationHq(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return -1;
    const int16_t f = gUnit[unit].formation;
    const int side = gLoc[unit].side;
    // The unit's own formation is left out. From formation 7, with 3, 5 and 9 usable, this returns
    // at 5.
    for (int16_t g = static_cast<int16_t>(f - 1); g >= 0 && g < MAX_FORMATIONS; --g) {
        const int16_t hq = UsableHq(g, side);
        if (hq >= 0) return hq;
    }
    int16_t last = -1;
    // No early exit, so the highest usable index wins: of 9 and 12 it keeps 12.
    for (int16_t g = static_cast<int16_t>(f + 1); g < MAX_FORMATIONS; ++g)
        if (g >= 0 && UsableHq(g, side) >= 0) last = gForm[g].hqUnit;
    if (last >= 0) return last;
    return FindFirstUnitOfSide(side);
}
