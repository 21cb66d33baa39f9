// Who sees a unit and what it sees after it moved, fired or landed, with reaction fire (see
// update_unit_spotting.h). Units off the map take no part: at (-1, -1) they would read the map's
// border hex and see each other.
#include "combat/update_unit_spotting.h"

#include <cstdlib>

#include "battle/unit_queries.h"
#include "combat/best_hit_chance.h"
#include "combat/destroy_unit.h"
#include "combat/fire_order.h"
#include "combat/reaction_fire.h"
#include "combat/spotting.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "shell/game_heap.h"
#include "shell/hex_geometry.h"
#include "shell/line_trace.h"
#include "shell/map_view.h"
#include "shell/random.h"
#include "shell/recorder.h"

// Keeps gLosList, where row i, column j says whether unit i sees unit j, together with the hidden
// flags that decide what the enemy is shown. UpdateUnitSpotting pairs one unit with every other,
// fills its column, its row or both, and lets enemies that see it fire, which may draw answering
// fire. When the column was filled, a second loop settles whether the unit stays in view.
// RefreshAirUnitSpotting writes only an aircraft's own row and touches no hidden flag.
static constexpr uint8_t UNIT_CLASS_FORWARD_OBSERVER_HQ = 46; // answers fire at its formation
// Fixed-wing aircraft that radar sees from afar during a stand-off attack.
static constexpr uint8_t kRadarFixedWing[] = {44, 60, 61, 62, 214, 223, 253};

static bool StandsOnMap(int16_t unit) {
    // Cast to unsigned, -1 becomes 65535 and fails the same comparison as a coordinate past the
    // edge.
    const MapObjectRec& at = gLoc[unit];
    return static_cast<uint16_t>(at.x) < static_cast<uint16_t>(MapWidth()) &&
           static_cast<uint16_t>(at.y) < static_cast<uint16_t>(MapHeight());
}

static void RecordLocation(int32_t object) {
    RecordEvent(REC_EVENT_LOCATION, object);
}

// The unit, its nationality flag and its foxhole shown to the enemy.
static void RevealUnit(int16_t unit) {
    // Flags and foxholes lie in gLoc in blocks of their own, indexed by unit number, so one unit
    // has three entries to clear.
    gLoc[unit].hidden = 0;
    gLoc[LOC_NATION_FLAG_FIRST + unit].hidden = 0;
    gLoc[LOC_FOXHOLE_FIRST + unit].hidden = 0;
    RecordLocation(unit);
    RecordLocation(LOC_FOXHOLE_FIRST + unit);
}

static bool RadarSeesStandoff(int16_t observer, int16_t target) {
    // Applies only during a stand-off attack and to an observer with radar fire control of 100 or
    // more.
    if (!gStandoffAttack || gUnit[observer].fireControl < 100) return false;
    for (uint8_t c : kRadarFixedWing)
        if (gUnit[target].unitClass == c) return true;
    return false;
}

// Units of the mover's side that see the enemy that just fired at it reveal that enemy, and those
// of the mover's formation (and forward observers) answer its fire.
static void AnswerFire(int16_t mover, int16_t firer) {
    for (int16_t j = 0; j < gUnitCount; ++j) {
        const UnitRec& f = gUnit[j];
        if (!f.inUse || f.men == 0 || f.side == gUnit[firer].side || f.status >= 2) continue;
        if (!StandsOnMap(j) || !UnitSeesUnit(j, firer)) continue;
        RevealUnit(firer);
        gLosList[j][firer] = 1;
        const bool ownFormation = f.formation == gUnit[mover].formation;
        // Every unit that sees the firer reveals it, but only these shoot back. The mover itself
        // is left out.
        if ((ownFormation || f.unitClass == UNIT_CLASS_FORWARD_OBSERVER_HQ) && j != mover)
            DecideReactionFire(j, firer);
    }
}

void UpdateUnitSpotting(int16_t u, int16_t mode, uint8_t includeRouted) {
    if (gDeploymentActive == 1 || u < 0 || u >= gUnitCount || u >= MAX_UNITS) return;
    if (gUnit[u].unitClass == UNIT_CLASS_DEMOLITION || gSpottingBusy) return;
    // From here to the reset at the end the function must not return early: a flag left at 1 would
    // make every later update return at once.
    gSpottingBusy = 1;
    const uint8_t side = gUnit[u].side;
    // Mode 2 does only the first half, who sees the unit, and mode 3 only the second.
    const bool whoSeesU = mode == 1 || mode == 2;
    const bool whatUSees = mode == 1 || mode == 3;
    const bool uOnMap = StandsOnMap(u);

    for (int16_t i = 0; i < gUnitCount; ++i) {
        UnitRec& other = gUnit[i];
        const bool routedOut = other.status == UNIT_STATUS_ROUTED && !includeRouted;
        if (!other.inUse || other.status > UNIT_STATUS_ROUTED || other.carrier >= 0 || routedOut ||
            !StandsOnMap(i) || !uOnMap) {
            // A unit that is carried, out of use, routed or off the map loses its sight of u. The
            // opposite entry is cleared only when one of the two is off the map.
            gLosList[i][u] = 0;
            if (!StandsOnMap(i) || !uOnMap) gLosList[u][i] = 0;
            continue;
        }
        // Units without men are removed here, before they could spot or fire. Demolition charges
        // are exempt.
        if (other.men == 0 && other.unitClass != UNIT_CLASS_DEMOLITION) {
            DestroyUnit(i, 1, -1);
            other.shotsThisTurn = 20;
            gLosList[u][i] = 0;
            continue;
        }
        const bool enemy = other.side != side;
        if (whoSeesU) {
            uint8_t seen = 0;
            // The comparison of values comes before the line trace. Units of the same side, u
            // itself included, fail at once and are stored as 0.
            if (enemy && GetSpottingValue(i, u) >= GetConcealmentThreshold(i, u)) {
                int16_t r = GetSpottingRange(i, u, GetUnitVision(i));
                // Radar replaces the traced result, so a blocked line or a target beyond vision
                // still counts as seen.
                if (RadarSeesStandoff(i, u)) r = 50;
                if (r < RANGE_NONE) {
                    RevealUnit(u);
                    // A missile launch is answered only by those close and sharp enough.
                    bool fired = false;
                    if (!gLaunchReaction)
                        fired = DecideReactionFire(i, u) > 0;
                    else if (RandomBelow(100) <= r && RandomBelow(100) <= other.experience)
                        fired = DecideReactionFire(i, u) > 0;
                    seen = 1;
                    // Only a full update in mode 1 lets the mover's side answer, and only after
                    // this enemy has really fired.
                    if (fired && mode == 1) AnswerFire(u, i);
                }
            }
            gLosList[i][u] = seen;
        }
        if (whatUSees) {
            uint8_t seen = 0;
            if (enemy && UnitSeesUnit(u, i)) {
                // The undo is cancelled only if the enemy was hidden until now; seeing one already
                // in view leaves it available.
                if (gLoc[i].hidden) {
                    gLoc[i].hidden = 0;
                    gLoc[LOC_NATION_FLAG_FIRST + i].hidden = 0;
                    gUndoUnit = -1; // a reveal cancels the move undo
                }
                gLoc[LOC_FOXHOLE_FIRST + i].hidden = 0;
                RecordLocation(i);
                RecordLocation(LOC_FOXHOLE_FIRST + i);
                seen = 1;
            }
            gLosList[u][i] = seen;
        }
    }

    if (whoSeesU) {
        bool seen = false;
        // Viewers are checked again because the fire above may have destroyed some of them. An
        // entry of 1 counts only for an enemy that is in use, has men and stands on the map.
        for (int16_t i = 0; i < gUnitCount && !seen; ++i) {
            const UnitRec& o = gUnit[i];
            seen = gLosList[i][u] == 1 && o.inUse && o.men > 0 && o.side != side && StandsOnMap(i);
        }
        // This can hide the unit again although RevealUnit showed it in the loop, if no viewer is
        // left.
        gLoc[u].hidden = seen ? 0 : 1;
        gLoc[LOC_NATION_FLAG_FIRST + u].hidden = seen ? 0 : 1;
        gCursorX = gLoc[u].x;
        gCursorY = gLoc[u].y;
        // Only mode 2 scrolls the view; the cursor moves to the unit in mode 1 as well.
        if (mode == 2 && seen) ScrollViewToCursor();
    }
    gSpottingBusy = 0;
    CheckGameHeap();
}

void RefreshAirUnitSpotting(int16_t a) {
    if (a < 0 || a >= gUnitCount || a >= MAX_UNITS) return;
    constexpr int REACH = 15, BUDGET = 30, CONE = 10;
    const MapObjectRec& from = gLoc[a];
    // Clears the row over the whole table, so no entry survives for a slot beyond gUnitCount.
    for (int16_t i = 0; i < MAX_UNITS; ++i) gLosList[a][i] = 0;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const MapObjectRec& to = gLoc[i];
        // A target at 14 hexes passes and one at 15 does not. Hidden units are skipped, so this
        // pass cannot discover anyone, and the distance test spares the line trace for far ones.
        if (i == a || !gUnit[i].inUse || to.hidden ||
            HexDistance(from.x, from.y, to.x, to.y) >= REACH)
            continue;
        if (TraceHexLineBothWays(from.x, from.y, to.x, to.y, GetUnitHeight(a), GetUnitHeight(i),
                                 BUDGET, CanSeeThroughDarkness(a, i)) < 0)
            continue;
        // With a heading of 90, bearings from 80 to 100 are in view.
        if (AngleDifference(HexBearing(from.x, from.y, to.x, to.y), gUnit[a].hullAngle) <= CONE)
            gLosList[a][i] = 1;
    }
}
