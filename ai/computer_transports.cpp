// The computer's transports (see computer_transports.h). Conditions are tested in the order
// written and a roll is drawn only when the tests before it hold, so every run from one seed
// draws the same numbers.
#include "ai/computer_transports.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "ai/ai_objectives.h"
#include "ai/ai_rolls.h"
#include "ai/computer_moves.h"
#include "ai/computer_turn.h"
#include "ai/count_spotted_enemies.h"
#include "ai/nearest_enemy.h"
#include "ai/unit_facts.h"
#include "battle/formation_moves.h"
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "combat/hard_target_shot.h"
#include "combat/message_pause.h"
#include "combat/smoke_dischargers.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_spotting.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/transport_loading.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/text_output.h"

namespace {

using ai_rolls::Is;
using ai_rolls::R;
using unit_facts::Carries;
using unit_facts::Category;
using unit_facts::HomeEdge;
using unit_facts::MoveType;

// Bounds each walk, whose Step calls sit in a loop, so steps that keep succeeding without arriving
// still end after 99.
constexpr int STEP_LIMIT = 99;
constexpr int HELI_LANDING_DRAWS = 50;

bool Steady(int16_t unit) {
    return gUnit[unit].status <= UNIT_STATUS_PINNED;
}

// The stored target can be negative or point at a record no longer in use, so callers test this
// before measuring a distance and otherwise take 999.
bool TargetUnit(int16_t unit) {
    const int t = gUnit[unit].target;
    return t >= 0 && t < MAX_UNITS && gUnit[t].inUse;
}

using unit_facts::LastUnit;

// The hex given is the final destination, often far away; one call advances one hex, and false
// tells the caller's loop to stop.
bool Step(int16_t unit, int x, int y, uint8_t force) {
    return MoveUnitOneHex(static_cast<int16_t>(x), static_cast<int16_t>(y), unit, 1, 1, force, 0) !=
           0;
}

// Boards the passenger and tells of it; a refused boarding is not announced.
void Board(int16_t carrier, int16_t passenger) {
    if (TryLoadIntoCarrier(carrier, passenger) < 0) return;
    char text[64];
    // Each name is cut at 15 characters, so the longest line is 15 + 12 + 15 characters plus the
    // terminator, 43 bytes of the 64.
    std::snprintf(text, sizeof text, "%.15s loads onto %.15s", gUnit[passenger].name,
                  gUnit[carrier].name);
    ShowComputerMoveText(carrier, 16, 12, text);
}

// Consulted when AiMoveUnit boards a partner; LoadOntoTransport picks its passengers without this
// list.
bool NeverBoards(int c) {
    return Is(c, {3, 45, 49, 63, 143, 147, 150, 164, 187, 188, 229, 235, 242, 243, 249});
}

// Faces the unit toward a point of the enemy's edge near its own row.
void FaceEnemyEdge(int16_t unit) {
    // The difference of two draws scatters the row to either side of the unit's own, and the clamp
    // keeps it two rows inside the map.
    const int row = std::clamp(gLoc[unit].y + R(3) - R(3), 2, gMaxY - 2);
    const int col = HomeEdge(unit) == 0 ? gMaxX - 2 : 2;
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    const int16_t d =
        HexDirectionTo(nullptr, x, y, static_cast<int16_t>(col), static_cast<int16_t>(row));
    const int16_t a = static_cast<int16_t>(
        HexBearing(x, y, static_cast<int16_t>(col), static_cast<int16_t>(row)) + 17);
    // A unit that cannot move keeps its hull as it stands and turns the turret alone.
    if (gUnit[unit].speed > 0) {
        gLoc[unit].hullFacing = d;
        gUnit[unit].hullAngle = a;
    }
    gLoc[unit].turretFacing = d;
    gUnit[unit].turretAngle = a;
}

} // namespace

// The range test must come before the narrowing casts: a class of -1 would otherwise become 255
// and be looked up as a real one.
bool IsCarrierClass(int c) {
    return c >= 0 && c < UNIT_CLASS_COUNT &&
           UnitClassHas(static_cast<uint8_t>(c), CLASS_FLAG_TRANSPORT) &&
           !UnitClassHas(static_cast<uint8_t>(c), CLASS_FLAG_MOTORCYCLE);
}

void ShowComputerMoveText(int16_t unit, int x, int y, const char* text) {
    if (gControlMode != CONTROL_BOTH_COMPUTER) return;
    // An invalid unit such as -1 is allowed and leaves the view where it is; the barge message
    // relies on this.
    if (UnitIndexValid(unit) && gLoc[unit].x >= 0)
        CentreViewOnHex(gLoc[unit].x, gLoc[unit].y, 1, gViewSide);
    ClearMessagePane();
    PrintStringAt(x, y, text);
    PresentScreen();
    PauseForMessage();
}

// Gives the smallest weighted distance to an obstacle that lies nearer the objective than the unit
// does, or 999 when there is none. AiMoveUnit holds a unit back when the result is below 6.
int16_t NearestObstacleTowardObjective(int16_t unit) {
    if (!UnitIndexValid(unit)) return 999;
    const int k = ChooseUnitObjective(unit);
    // A choice of 99 or more means no objective, and hex 0,0 stands in for it so that the array is
    // not read out of range.
    const int16_t ox = k < 99 ? gScenario.vhX[k] : 0, oy = k < 99 ? gScenario.vhY[k] : 0;
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    const int d0 = IntegerDistance(x, y, ox, oy);
    int best = 999;
    for (int o = LOC_MINE_FIRST; o <= LOC_MINE_LAST; ++o) {
        const MapObjectRec& m = gLoc[o];
        if (m.x < 1 || m.x > 159 || m.y < 1 || m.y > 199) continue;
        int d1 = IntegerDistance(m.x, m.y, x, y);
        // An obstacle that is not hidden counts at half its distance. One at 11 gives 5 and stops
        // the unit, while a hidden one must be at 5 or less to do so.
        if (!m.hidden) d1 /= 2;
        if (IntegerDistance(m.x, m.y, ox, oy) < d0) best = std::min(best, d1);
    }
    return static_cast<int16_t>(best);
}

// Handles one unit of a pair made by PairCarriersWithInfantry. The cases are tried in order:
// unload near the enemy, drive for the objective, close up with the partner, and board once both
// share a hex in quiet surroundings. The first case that applies ends the call.
void AiMoveUnit(int16_t unit) {
    if (!UnitIndexValid(unit) || NearestObstacleTowardObjective(unit) < 6) return;
    UnitRec& u = gUnit[unit];
    // A scenario without a turn limit is treated as 30 turns, so that the half-game test below
    // still has a length to work with.
    const int L = gScenario.turnLimit ? gScenario.turnLimit : 30;
    if (gControlMode == CONTROL_BOTH_COMPUTER) gViewSide = static_cast<uint8_t>(gLoc[unit].side);
    // A unit without a partner stops here, so even the unloading and objective cases below need a
    // valid link.
    const int16_t p = u.aiUnit;
    if (p < 0 || p >= MAX_UNITS) return;
    const UnitRec& P = gUnit[p];
    if (MoveType(p) == MOVE_AIR || MoveType(unit) == MOVE_AIR) return;
    if (gWideRiver == 1 && Category(unit) == UNIT_CATEGORY_CARRIER) return;
    // A partner on board is where its carrier is.
    const int16_t pAt = P.carrier >= 0 ? FollowCarrierChain(p) : p;
    if (gLoc[unit].x < 1 || gLoc[unit].y < 1 || !UnitIndexValid(pAt) || gLoc[pAt].x <= 0 ||
        gLoc[pAt].y <= 0)
        return;
    if (u.speed == 0 || P.speed == 0 || u.suppression > 5 || P.suppression > 5 || !Steady(unit) ||
        !Steady(p))
        return;
    const int h = NearestEnemyDistance(unit);
    const int l = UnitDistance(pAt, unit);
    const int V = CountSpottedEnemies(unit);
    const int t = TargetUnit(unit) ? UnitDistance(u.target, unit) : 999;
    // Drawn whether or not anything is carried, so laden and empty units use up the same number of
    // rolls here.
    const int r = R(9);
    const int cat = Category(unit), cls = u.unitClass;
    // The roll varies the unloading distance: with r = 5 an enemy at 8 triggers it and one at 9
    // does not.
    if (h < r + 4 && Carries(unit)) {
        char text[64];
        // The text is composed before unloading because the passenger's name is reached through
        // loadLink, which must still point at it.
        std::snprintf(text, sizeof text, "%.15s unloads %.15s", u.name, gUnit[u.loadLink].name);
        UnloadUnit(unit, 0, 0, 0, 0);
        ShowComputerMoveText(unit, 16, 12, text);
        // This has to follow the unloading, since AiUseTransport leaves a vehicle that still
        // carries something where it is.
        if ((cat == UNIT_CATEGORY_CARRIER || cat == UNIT_CATEGORY_SOFT) && u.speed > 0)
            AiUseTransport(unit, true);
        // The sum is capped at 255 to fit the byte. A nonzero value also keeps this pair from
        // boarding again while it stands, as boarding requires that neither has used points.
        u.movePointsUsed = static_cast<uint8_t>(std::min(255, u.movePointsUsed + 1));
        gUndoUnit = -1;
        return;
    }
    // A laden carrier drives on after turn 2 if the nearest enemy is at least 13 away. Classes 11,
    // 12 and 32 go regardless of load or enemy, and class 108 goes when no enemies are counted as
    // spotted.
    if ((cat == UNIT_CATEGORY_CARRIER && h >= 13 && Carries(unit) && gScenario.turn > 2) ||
        cls == 11 || cls == 12 || cls == 32 || (cls == 108 && V == 0)) {
        const int k = ChooseUnitObjective(unit);
        // Without an objective the unit heads along its own row toward the edge opposite its home
        // edge.
        int dx = HomeEdge(unit) == 1 ? 3 : gMaxX - 3, dy = gLoc[unit].y;
        if (k <= 98) {
            dx = gScenario.vhX[k];
            dy = gScenario.vhY[k];
        }
        // The body is empty because Step in the condition does the moving; the walk ends at the
        // first refused step.
        for (int i = 0; i < STEP_LIMIT && Step(unit, dx, dy, 0); ++i) {
        }
        u.aiOrdered = 1;
        return;
    }
    // The pair rules fetch a partner that walks: one already aboard has been fetched.
    if (P.carrier >= 0) return;
    const int A = TargetUnit(p) ? UnitDistance(P.target, p) : 999;
    const bool infantryP = Category(p) == UNIT_CATEGORY_INFANTRY;
    // Boarding needs both on one hex, the nearest enemy at 16 or more, both targets at 9 or more
    // and no points used by either. If any of these fails, the block only brings the pair together
    // and returns.
    if (!(l == 0 && h >= 16 && A >= 9 && t >= 9 && u.movePointsUsed == 0 &&
          P.movePointsUsed == 0)) {
        // When the partner is infantry, its objective decides for the pair; F and G are then the
        // partner's and the unit's distances to that same hex.
        const int k = ChooseUnitObjective(infantryP ? p : unit);
        if (k > 98) return;
        const int F = HexDistance(gLoc[pAt].x, gLoc[pAt].y, gScenario.vhX[k], gScenario.vhY[k]);
        const int G = HexDistance(gLoc[unit].x, gLoc[unit].y, gScenario.vhX[k], gScenario.vhY[k]);
        // A vehicle level with its partner or ahead of it is marked as ordered without moving, so
        // the partner can catch up. This applies in about the first half of the game.
        if ((cat == UNIT_CATEGORY_ARMOUR || cat == UNIT_CATEGORY_CARRIER) && F >= G &&
            ExtendedFraction(0.5) * L > gScenario.turn && cls != 60) {
            u.aiOrdered = 1;
            return;
        }
        // Infantry goes back to a partner at least two hexes closer to the objective: F = 5 and G
        // = 7 qualifies, F = 5 and G = 6 does not. Class 60 goes whatever the distances.
        if ((cat == UNIT_CATEGORY_INFANTRY && F + 1 < G && u.movePointsUsed == 0) || cls == 60) {
            gUnit[p].aiOrdered = 1;
            char text[64];
            std::snprintf(text, sizeof text, "%.15s moving towards %.15s", u.name, P.name);
            ShowComputerMoveText(unit, 16, 12, text);
            for (int i = 0; i < STEP_LIMIT && Step(unit, gLoc[pAt].x, gLoc[pAt].y, 0); ++i) {
            }
        }
        return;
    }
    // Boarding is done in the carrier's own call; a call for the infantry half of the pair does
    // nothing at this point.
    if (infantryP && !NeverBoards(P.unitClass) && P.noAutoLoad == 0 && IsCarrierClass(cls))
        Board(unit, p);
}

// Returns the nearest unit that fits aboard and is free to be fetched, or -1. Equal distances keep
// the one found first.
int16_t FindPassengerForCarrier(int16_t c, int16_t f) {
    if (!UnitIndexValid(c)) return -1;
    int16_t best = -1;
    int least = 999;
    // The first round looks only within formation f, the second at everyone. The best distance
    // carries over, so an outsider wins only if strictly nearer: a formation mate at 6 loses to an
    // outsider at 5 but keeps its place against one at 6.
    for (int round = 0; round < 2; ++round)
        for (int16_t j = 0; j < LastUnit(); ++j) {
            const UnitRec& u = gUnit[j];
            if (round == 0 && u.formation != f) continue;
            if (!u.inUse || u.side != gUnit[c].side || u.offMap || u.unitClass == 55 ||
                u.unitClass == 54)
                continue;
            if (!FormationIndexValid(u.formation) || gForm[u.formation].reactionTurn != 0) continue;
            const int cat = Category(j);
            if (Carries(j) || (cat != UNIT_CATEGORY_INFANTRY && cat != UNIT_CATEGORY_SUPPORT) ||
                !Steady(j) || u.carrier >= 0)
                continue;
            const int d = HexDistance(gLoc[j].x, gLoc[j].y, gLoc[c].x, gLoc[c].y);
            // What is already aboard counts against the capacity, so a carrier with room left can
            // still be offered a passenger.
            if (d >= 20 || GetCarryCapacity(c) < GetCarriedLoad(c) + GetLoadSize(j)) continue;
            if (NearestEnemyDistance(j) <= 19) continue;
            if (d < least) {
                least = d;
                best = j;
            }
        }
    return best;
}

// Sends empty carriers and soft vehicles to fetch passengers while the enemy is more than 19 away.
// Unlike AiMoveUnit it needs no aiUnit link, as FindPassengerForCarrier chooses afresh for each
// vehicle.
void LoadOntoTransport(int side, int mission) {
    if (mission > MISSION_DELAY) return;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        RefreshComputerTurnView(i, side, mission);
        const int n = NearestEnemyDistance(i);
        UnitRec& u = gUnit[i];
        const int f = u.formation;
        if (!u.inUse || !FormationIndexValid(f) || gFormCon[f] != CONTROL_COMPUTER ||
            u.side != gCurrentSide || u.offMap || gLoc[i].x < 0 || Carries(i))
            continue;
        // Up to the Advance mission any formation may load; beyond that only one whose
        // reactionTurn is 0.
        if (!(mission <= MISSION_ADVANCE || gForm[f].reactionTurn == 0)) continue;
        const int cat = Category(i);
        if (n <= 19 || u.noAutoLoad != 0 || u.speed == 0 || u.reinfTurn != 0 ||
            (cat != UNIT_CATEGORY_CARRIER && cat != UNIT_CATEGORY_SOFT) || u.carrier >= 0)
            continue;
        const int16_t p = FindPassengerForCarrier(i, static_cast<int16_t>(f));
        if (p < 0) continue;
        bool load = false;
        for (int k = 0; k < STEP_LIMIT; ++k) {
            const bool ok = Step(i, gLoc[p].x, gLoc[p].y, 1);
            // Arrival is tested before the step's result, so a vehicle that already shares the
            // passenger's hex can load even if the step was refused.
            if (gLoc[i].x == gLoc[p].x && gLoc[i].y == gLoc[p].y) {
                // Both are tested again here because the vehicle's status can change during the
                // drive.
                load = Steady(i) && Steady(p);
                u.aiOrdered = 1;
                break;
            }
            if (!ok || u.status >= UNIT_STATUS_ABANDONED || u.movePointsUsed >= u.speed) break;
        }
        if (load) Board(i, p);
    }
}

// Pulls an empty vehicle back toward its home edge when an enemy is near. AiMoveUnit calls it with
// withdraw set right after unloading, which shortens the drive and allows reversing under smoke.
void AiUseTransport(int16_t unit, bool withdraw) {
    if (!UnitIndexValid(unit)) return;
    UnitRec& u = gUnit[unit];
    if (u.status >= UNIT_STATUS_ABANDONED || !IsComputerControlledSide(u.side) || u.speed == 0 ||
        u.dugIn)
        return;
    int limit = STEP_LIMIT;
    const int cat = Category(unit), cls = u.unitClass;
    if (cat != UNIT_CATEGORY_CARRIER && cat != UNIT_CATEGORY_SOFT &&
        !((cls == 32 || cls == 11) && Carries(unit)))
        return;
    const bool holding = gScenario.mission[u.side & 1] >= MISSION_DELAY;
    if (gScenario.turn > ExtendedFraction(0.76) * gScenario.turnLimit || u.offMap ||
        gLoc[unit].x < 0 || u.reinfTurn || u.dugIn)
        return;
    // A holding side moves only on a roll of 15 or less; an attacking side draws nothing here.
    if (holding && R(99) > 15) return;
    bool armed = false;
    for (int s = 0; s < 4; ++s) armed = armed || u.weapon[s] >= 0;
    // Neither result is used, but the draw advances the random sequence. Removing it would change
    // the later rolls of a run from the same seed.
    if (armed) {
        NearestEnemyDistance(unit);
        R(5);
    }
    // A vehicle that is not a soft target makes at most 3 steps when holding and 6 otherwise; a
    // soft one may use the full limit unless it is withdrawing.
    if (!IsSoftTarget(unit)) limit = holding ? 3 : 6;
    if (u.movePointsUsed >= u.speed || Carries(unit)) return;
    if (withdraw) limit = holding ? 3 : 6;
    // The preference and gEvading are changed for the moves below and put back at the end. A
    // return added in between would leave both altered for the rest of the game.
    const int16_t animation = gPref[PREF_ANIMATION];
    gPref[PREF_ANIMATION] = 1;
    gEvading = 1;
    const int row = std::clamp(gLoc[unit].y + R(3) - R(3), 2, gMaxY - 2);
    const int col = HomeEdge(unit) == 0 ? 2 : gMaxX - 2;
    int16_t nearest = -1;
    const int w = FindNearestEnemyUnit(unit, &nearest);
    // Reversing needs an enemy closer than 6 and more than 8 movement points left. A close enemy
    // with fewer points left leads to the ordinary drive below, and at 21 or more the vehicle
    // stays put.
    if (withdraw && w < 6 && u.speed - u.movePointsUsed > 8) {
        if (R(99) > 70) FireSmokeDischargers(unit);
        ReverseUnit(unit, u.side, 0);
        UpdateUnitSpotting(unit, 1, 0);
    } else if (w < 21) {
        for (int n = 0; n < limit; ++n) {
            const bool ok = Step(unit, col, row, 1);
            UpdateUnitSpotting(unit, 1, 0);
            if (!ok || u.status >= UNIT_STATUS_ABANDONED || u.movePointsUsed >= u.speed) break;
        }
        // After driving toward its own edge the unit is turned back to the enemy's, unless it was
        // shaken on the way.
        if (Steady(unit)) FaceEnemyEdge(unit);
    }
    gPref[PREF_ANIMATION] = animation;
    gEvading = 0;
}

// Returns the barge the unit should make for, or 0 when there is none or a boarding was tried in
// this call.
int16_t AiLoadOntoBarge(int16_t unit) {
    if (!UnitIndexValid(unit)) return 0;
    UnitRec& u = gUnit[unit];
    const int16_t b = u.aiBargeLink;
    // The old link is dropped once its barge is no longer a steady, movable and empty landing
    // barge.
    if (b > 0 && (!UnitIndexValid(b) || gUnit[b].unitClass != UNIT_CLASS_LANDING_BARGE ||
                  !Steady(b) || (gUnit[b].waterSpeed == 0 && gUnit[b].speed == 0) || Carries(b)))
        u.aiBargeLink = 0;
    int16_t result = 0;
    int best = 999;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        const UnitRec& c = gUnit[i];
        if (!c.inUse || c.side != u.side || c.status >= UNIT_STATUS_ROUTED) continue;
        if (!(c.unitClass == UNIT_CLASS_LANDING_BARGE ||
              (c.unitClass == UNIT_CLASS_BARGE_CARRIER && c.carriesBoat == 1)))
            continue;
        int d = UnitDistance(unit, i);
        // The linked barge counts as no farther than 2, which favours the earlier choice. It
        // cannot cause a boarding by itself, since that needs a distance below 2.
        if (i == u.aiBargeLink) d = std::min(d, 2);
        // The surcharge makes a boat-carrying vehicle a distant second choice and also keeps it
        // out of the boarding case below.
        if (c.unitClass == UNIT_CLASS_BARGE_CARRIER) d += 25;
        if (!Carries(i) && d < 2) {
            // The caller tests whether the unit is carried; only a boarding is announced.
            const bool boarded = TryLoadIntoCarrier(i, unit) >= 0;
            u.aiBoardedBarge = 1;
            if (boarded && gControlMode == CONTROL_BOTH_COMPUTER) {
                char text[64];
                std::snprintf(text, sizeof text, "%.15s loads onto BARGE !!!", u.name);
                ShowComputerMoveText(-1, 8, 8, text);
            }
            return 0;
        }
        // aiBargeState grows with each unit that picks the barge and spreads the units out: a
        // barge at 4 already picked three times scores 7 and loses to an unpicked one at 6.
        if (d + c.aiBargeState < best) {
            best = d + c.aiBargeState;
            result = i;
        }
    }
    // The count rises only when the choice changes, so a unit keeping its barge from call to call
    // is not counted again.
    if (result > 0 && result != u.aiBargeLink) {
        gUnit[result].aiBargeState =
            static_cast<uint8_t>(std::min(255, gUnit[result].aiBargeState + 1));
        u.aiBargeLink = result;
    }
    return result;
}

// A laden helicopter flies to a hex near the side's objective and unloads there; an empty one
// flies back toward its home edge.
void AiMoveTransportHelicopter(int16_t unit) {
    if (!UnitIndexValid(unit)) return;
    UnitRec& u = gUnit[unit];
    const int side = gLoc[unit].side & 1;
    if (!IsComputerControlledSide(side)) return;
    if (gAiObjectiveX[side] < 1 || gAiObjectiveY[side] < 1) ChooseSideObjectiveHex(side);
    int dx, dy;
    if (!Carries(unit)) {
        dx = HomeEdge(unit) == 0 ? 5 : gMaxX - 5;
        dy = R(gMaxY - 10) + 5;
    } else {
        dx = dy = 5;
        // Draws hexes around the objective until one is free of trees, water and buildings. If all
        // 50 fail, the last one drawn is used and UnloadUnit may refuse the landing.
        for (int k = 0; k < HELI_LANDING_DRAWS; ++k) {
            dx = std::min(std::max(gAiObjectiveX[side] + R(6) - R(6), 5), gMaxX - 5);
            dy = std::min(std::max(gAiObjectiveY[side] + R(6) - R(6), 5), gMaxY - 5);
            if (!(HexAt(dx, dy)->flags &
                  (HEX_TREES | HEX_STREAM | HEX_WATER | HEX_STONE_BUILDING | HEX_WOOD_BUILDING)))
                break;
        }
    }
    for (int i = 0; i < STEP_LIMIT && Step(unit, dx, dy, 1); ++i) {
    }
    if (Carries(unit) && HexDistance(gLoc[unit].x, gLoc[unit].y, static_cast<int16_t>(dx),
                                     static_cast<int16_t>(dy)) < 3) {
        const int16_t r = UnloadUnit(unit, 1, 0, 0, 0);
        // Evasive action follows only if the load really left; otherwise the helicopter stays and
        // can try again in a later call.
        if (r != UNLOAD_REFUSED_NO_LANDING && !Carries(unit)) {
            if (u.damage == 0 && !IsArmedHelicopter(unit)) u.damage = 1;
            TakeEvasiveAction(unit);
        }
    }
}

// One weapon is enough: it needs a warhead above 1 and either an HE kill above 12 or one of the
// three ATGM classes. HE 13 with warhead 2 passes, while warhead 1 fails whatever the rest.
bool IsArmedHelicopter(int16_t unit) {
    if (!UnitIndexValid(unit)) return false;
    const UnitRec& u = gUnit[unit];
    if (u.unitClass != 53 && u.unitClass != 204) return false;
    for (int s = 0; s < 4; ++s) {
        const WeaponRec* w = WeaponAt(u.weapon[s]);
        if (!w) continue;
        const bool strong = w->kill[AMMO_HE] > 12 || w->weaponClass == WEAPON_CLASS_ATGM ||
                            w->weaponClass == WEAPON_CLASS_TA_ATGM ||
                            w->weaponClass == WEAPON_CLASS_DC_ATGM;
        if (strong && w->warhead > 1) return true;
    }
    return false;
}

namespace {

// Applied to the unit looking and to each candidate alike, so neither half of a new pair is
// airborne, laden or of a listed class.
bool PairsAtAll(int16_t i) {
    const UnitRec& u = gUnit[i];
    const int cat = Category(i);
    if (cat != UNIT_CATEGORY_CARRIER && cat != UNIT_CATEGORY_INFANTRY) return false;
    if (gWideRiver == 1 && cat == UNIT_CATEGORY_CARRIER && u.carriesBoat == 0) return false;
    if (MoveType(i) == MOVE_AIR || u.airborne) return false;
    if (Is(u.unitClass, {49, 187, 188, 21, 22, 38, 128, 130, 133, 137, 181, 245})) return false;
    return !Carries(i);
}

// A vehicle looking may be Ready or Pinned and wants a Ready partner; a foot unit looking must be
// Ready and takes a Ready or Pinned partner.
int OwnStatusLimit(int16_t looker) {
    return MoveType(looker) > MOVE_FOOT ? UNIT_STATUS_PINNED : UNIT_STATUS_READY;
}

// Mirrors OwnStatusLimit, so a pair is judged the same from either side: the foot unit must be
// Ready, the vehicle may be Pinned.
int PartnerStatusLimit(int16_t looker) {
    return MoveType(looker) > MOVE_FOOT ? UNIT_STATUS_READY : UNIT_STATUS_PINNED;
}

} // namespace

// Links carriers and infantry through aiUnit, which AiMoveUnit reads. Units choose in index order
// and take the nearest free partner, so an earlier unit can take one that a later unit stands
// closer to.
void PairCarriersWithInfantry(int side) {
    if (side < 0 || side > 1 || gScenario.mission[side] > MISSION_ADVANCE ||
        !IsComputerControlledSide(side))
        return;
    for (int16_t i = 0; i < LastUnit(); ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || !PairsAtAll(i)) continue;
        if (u.status > OwnStatusLimit(i)) continue;
        const bool vehicle = MoveType(i) > MOVE_FOOT;
        const int want = vehicle ? UNIT_CATEGORY_INFANTRY : UNIT_CATEGORY_CARRIER;
        const int16_t p = u.aiUnit;
        // An existing partner is kept while it is in use, fit enough and able to move, even if a
        // nearer one has become free.
        if (p >= 0 && p < MAX_UNITS && gUnit[p].inUse && gUnit[p].status <= PartnerStatusLimit(i) &&
            gUnit[p].speed > 0)
            continue;
        u.aiUnit = -1;
        int16_t best = -1;
        int least = 999;
        for (int16_t j = 0; j < LastUnit(); ++j) {
            const UnitRec& c = gUnit[j];
            if (j == i || !c.inUse || c.side != side || Category(j) != want || c.aiUnit >= 0 ||
                !PairsAtAll(j) || c.status > PartnerStatusLimit(i))
                continue;
            const int d = UnitDistance(i, j);
            if (d < least) {
                least = d;
                best = j;
            }
        }
        if (best >= 0) {
            // The link is written on both sides, so the partner is passed over as taken when later
            // units search.
            u.aiUnit = best;
            gUnit[best].aiUnit = i;
        }
    }
}
