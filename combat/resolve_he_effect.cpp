// The HE effect on one unit (see resolve_he_effect.h).
#include "combat/resolve_he_effect.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "battle/carrier_hit_casualties.h"
#include "battle/move_cost.h"
#include "battle/movement.h"
#include "battle/update_morale_state.h"
#include "combat/close_assault.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/destroy_unit.h"
#include "combat/fire_order.h"
#include "combat/message_pause.h"
#include "combat/reaction_fire.h"
#include "combat/record_shots_fired.h"
#include "combat/shock_nearby_friendly_units.h"
#include "combat/spotting_range.h"
#include "combat/update_unit_figure_icon.h"
#include "combat/wreck_markers.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/waits.h"

// Turns one HE burst into losses for a single unit, then into its reaction. ResolveHeEffect is the
// driver: RollCasualties gives a base loss, the driver adjusts it for range, classes and close
// combat, and the unit is then destroyed or loses men through LoseMen. A survivor may give way in
// the direction PullBackUnit picks, a vehicle may be immobilised, and foot troops may drop or take
// cover. State passes through the shared unit and location tables, and gMoveInterrupted and
// gFirerPanicStop are raised when the target's reaction breaks up the action. The order matters,
// since later steps read the men, damage, suppression and hexesMoved left by earlier ones.
constexpr int16_t DISMOUNT_TAG = 13;
constexpr int16_t EXPLOSION_SOUND = 4;
// Terrain that earns the take-cover bonus at the end of ResolveHeEffect. RollCasualties weighs its
// own, different set of flags, so a change here leaves the casualty odds alone.
constexpr uint32_t kCoverFlags = HEX_HOLE | HEX_TREES | HEX_FIELD | HEX_STONE_BUILDING | HEX_ROUGH |
                                 HEX_IMPASSABLE | HEX_HEDGEROW | HEX_TRENCH | HEX_SNOWDRIFT |
                                 HEX_SOFT_SAND | HEX_SWAMP | HEX_WOOD_BUILDING | HEX_VOLCANIC_SAND;

// A position off the map yields 0, so callers treat it as ground with no features and need no
// bounds check of their own.
static uint32_t FlagsAt(int16_t x, int16_t y) {
    return HexOnMap(x, y) ? HexAt(x, y)->flags : 0;
}

static bool Hidden(int16_t unit) {
    return gLoc[unit].hidden != 0;
}

// Counts by status and ignores hiding, so PullBackUnit is also put off by enemies that are still
// concealed. Aircraft and crews count here, unlike in ClosesHex.
int16_t CountSteadyEnemiesInHex(int16_t x, int16_t y, int16_t side) {
    int16_t n = 0;
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (u.inUse && u.status <= UNIT_STATUS_PINNED && u.side != side && gLoc[i].x == x &&
            gLoc[i].y == y)
            ++n;
    }
    return n;
}

// The reverse choice to CountSteadyEnemiesInHex: a hidden unit is left out, but a retreating or
// routed one still counts.
int16_t CountVisibleEnemiesInHex(int16_t x, int16_t y, int16_t side) {
    int16_t n = 0;
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i)
        if (gUnit[i].inUse && !gLoc[i].hidden && gUnit[i].side != side && gLoc[i].x == x &&
            gLoc[i].y == y)
            ++n;
    return n;
}

// An enemy that closes a neighbour hex: in use, Ready or Pinned, on the ground, no crew.
static bool ClosesHex(int16_t i, int16_t side, int16_t x, int16_t y) {
    const UnitRec& u = gUnit[i];
    return u.inUse && u.side != side && u.status <= UNIT_STATUS_PINNED && !u.airborne &&
           u.unitClass != UNIT_CLASS_CREW && gLoc[i].x == x && gLoc[i].y == y;
}

// Aims at column 160 or 0 on the unit's own row, so the answer is a direction along the row,
// whatever the terrain between.
static int16_t HomeDirection(int16_t unit) {
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    const int16_t edge = gScenario.homeEdge[gUnit[unit].side] ? 160 : 0;
    return HexDirectionTo(nullptr, x, y, edge, y);
}

// Returns a score of 0 to 21, or -2 when the direction is refused. It draws random numbers for
// mined and wired hexes, so two calls with the same arguments can differ.
int16_t RatePullBackDirection(int16_t unit, int16_t dir) {
    const UnitRec& u = gUnit[unit];
    const int16_t home = HomeDirection(unit);
    // Home scores the full 21 and each sixth of a turn away from it costs 3, so the direction
    // opposite home starts at 12.
    int score = 21 - 3 * std::abs(SignedAngleDelta(home, dir, 6));
    int16_t nx = 0, ny = 0;
    StepHexInDirection(dir, 1, gLoc[unit].x, gLoc[unit].y, &nx, &ny);
    if (!HexOnMap(nx, ny) || IsHexOnMapBorder(nx, ny)) return -2;
    // Ground obstacles and neighbours do not matter to a unit in the air. Mines and wire each
    // refuse the hex about one time in three, while a gDragon hex stops vehicles outright.
    if (!u.airborne) {
        if (GetHexPlane(gMineDetect, nx, ny) && RandomBelow(99) > 66) return -2;
        if (GetHexPlane(gDragon, nx, ny) && u.isVehicle) return -2;
        if (GetHexPlane(gWire, nx, ny) && RandomBelow(99) > 66) return -2;
        // This looks round the hex the unit stands in now, so the deduction is the same whichever
        // dir is being rated. One steady enemy costs a non-vehicle 30, more than the top score of
        // 21, and so ends in -2; a vehicle loses 5 and can still score.
        for (int16_t d = 0; d < 6; ++d) {
            int16_t ax = 0, ay = 0;
            StepHexInDirection(d, 1, gLoc[unit].x, gLoc[unit].y, &ax, &ay);
            if (!HexOnMap(ax, ay) || IsHexOnMapBorder(ax, ay)) continue;
            for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i) {
                const UnitRec& o = gUnit[i];
                if (!o.inUse || o.status > UNIT_STATUS_PINNED || gLoc[i].x != ax || gLoc[i].y != ay)
                    continue;
                if (o.side != u.side)
                    score -= u.isVehicle ? 5 : 30;
                else if (!u.isVehicle)
                    score -= 2;
            }
        }
    }
    const int16_t f = gCurrentFirer;
    if (f >= 0 && f < MAX_UNITS && gUnit[f].side != u.side) {
        const int d = HexDistance(gLoc[unit].x, gLoc[unit].y, gLoc[f].x, gLoc[f].y);
        if (d < 5 && d <= UnitDistance(f, unit)) return -2;
    }
    return static_cast<int16_t>(score < 0 ? -2 : score);
}

// Picks a direction from 0 to 5, or PULL_BACK_NONE when the unit is hemmed in or fails its morale
// rolls. It moves nothing itself; ResolveHeEffect makes the move and must allow for its failing.
int16_t PullBackUnit(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return PULL_BACK_NONE;
    const UnitRec& u = gUnit[unit];
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    const int16_t home = HomeDirection(unit);
    const int16_t away = home == 0 ? 3 : 0;
    int best = -1, result = home;
    for (int16_t d = 0; d < 6; ++d) {
        int16_t nx = 0, ny = 0;
        StepHexInDirection(d, 1, x, y, &nx, &ny);
        // Within five columns of either side edge, the home direction gets 999 and beats every
        // other score, even where the next hex is off the map.
        const bool nearEdge = nx <= 5 || nx >= gMaxX - 5;
        int score;
        if (!HexOnMap(nx, ny) || IsHexOnMapBorder(nx, ny)) {
            score = d == home && nearEdge ? 999 : -3;
        } else {
            // Each steady enemy in the hex takes off 60. RatePullBackDirection gives at most 21,
            // so a single one rules out a hex rated that way.
            const int p = 60 * CountSteadyEnemiesInHex(nx, ny, u.side);
            if (GetHexMoveCost(nx, ny, unit, 1) != 19999)
                score = RatePullBackDirection(unit, d);
            else
                score = u.moveClass == MOVE_FOOT ? 99 : -2;
            score -= p;
            if (d == home && nearEdge) score = 999;
        }
        // The strict comparison lets the lowest-numbered direction win a tie. If no direction
        // scores 0 or more, result keeps its starting value, home.
        if (score > -1 && score > best) {
            best = score;
            result = d;
        }
    }
    // The direction straight away from home is not accepted even as the best score; home replaces
    // it.
    if (result == away) result = home;
    if (x + (y & 1) <= 5 || x + (y & 1) >= gMaxX - 5) result = home;
    int closed = 0, firstOpen = -1;
    for (int16_t d = 0; d < 6; ++d) {
        int16_t nx = 0, ny = 0;
        StepHexInDirection(d, 1, x, y, &nx, &ny);
        bool shut = false;
        for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS && !shut; ++i)
            shut = ClosesHex(i, u.side, nx, ny);
        if (shut)
            ++closed;
        else if (firstOpen < 0)
            firstOpen = d;
    }
    // The threshold is drawn from 2 to 4, so three closed neighbours count as surrounded when the
    // draw gives 2 or 3. A unit that then passes its morale roll slips out by the first open side.
    // With all six closed there is no such side, and the function returns before firstOpen, still
    // -1, could be used.
    if (closed >= RandomBelow(3) + 2 || closed == 6) {
        if (RandomBelow(120) > u.morale || closed == 6) return PULL_BACK_NONE;
        result = firstOpen;
    }
    int engaged = 0;
    for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i)
        if (ClosesHex(i, u.side, x, y)) ++engaged;
    if (engaged > 0) {
        // Each enemy sharing the hex lowers the chance to break contact by 5, and the chance is
        // held to 90: morale 80 with two enemies gives a limit of 70. A unit already retreating or
        // worse must also pass a second roll, which holds it about two times in three.
        if (RandomBelow(100) > std::min(90, u.morale - engaged * 5)) return PULL_BACK_NONE;
        if (RandomBelow(99) > 33 && u.status >= UNIT_STATUS_RETREATING) return PULL_BACK_NONE;
    }
    return static_cast<int16_t>(result);
}

// Returns the men lost, from 0 to u.men, without removing them; the caller does that. It can still
// change the unit, because a seasoned one may go to ground here and have hexesMoved and hasFired
// cleared, which later steps then read.
int16_t RollCasualties(int16_t unit, int16_t warhead, int16_t kill, int16_t strength) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return 0;
    UnitRec& u = gUnit[unit];
    // Every full 100 of strength is one sure casualty before saves, so 350 gives 3.
    int cas = strength / 100;
    int tough = gPref[u.side ? PREF_INF_TOUGH1 : PREF_INF_TOUGH0];
    // Keeps the division for k below from dividing by zero when the preference is 0.
    if (tough < 1) tough = 1;
    if (warhead < 3 || (u.hexesMoved == 0 && !u.isVehicle) || u.dugIn) {
        // The saving roll: toughness x experience / 100, held in 0..90.
        const int save = std::clamp(tough * u.experience / 100, 0, 90);
        int saved = 0;
        // Counting from 1 leaves the first casualty without a save. With 3 casualties there are
        // two saving rolls, so between 1 and 3 remain.
        for (int i = 1; i < cas; ++i)
            if (RandomBelow(100) < save) ++saved;
        cas -= saved;
    }
    // Kill power scaled by toughness: kill 20 against toughness 50 gives 40, against 200 gives 10.
    // The clamp to 0 comes before the cast, as a negative value would turn into a huge unsigned
    // one.
    const int k = static_cast<int>(static_cast<unsigned>(std::max(0, kill * 100)) /
                                   static_cast<unsigned>(tough));
    const uint32_t flags = FlagsAt(gLoc[unit].x, gLoc[unit].y);
    int c = 0;
    if (u.dugIn || (flags & (HEX_STONE_BUILDING | HEX_ROUGH))) {
        c = 80;
    } else {
        // A vehicle of the unit's own side in the same hex shelters like trees. The unit itself is
        // not skipped, so a vehicle in the open gets this 40 too.
        bool ownVehicle = false;
        for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS && !ownVehicle; ++i)
            ownVehicle = gUnit[i].inUse && gUnit[i].isVehicle && gUnit[i].side == u.side &&
                         gLoc[i].x == gLoc[unit].x && gLoc[i].y == gLoc[unit].y;
        if ((flags & (HEX_TREES | HEX_WOOD_BUILDING | HEX_STREAM)) || ownVehicle) c = 40;
    }
    if (u.hasFired) c /= 2;
    if (flags & HEX_TRENCH) c += 20;
    // The warhead wears cover down by 1, 3, 6, 10 and so on. A unit in trees that has fired has 40
    // / 2 = 20, and warhead 4 leaves 10.
    c -= warhead * (warhead + 1) / 2;
    if (c < 0) c = 0;
    // Hit chance out of 1200 for a unit that is not moving. With k 20 and c 0 it is 20 * 30 * 25 /
    // 200 = 75. Once c reaches 30 the result is zero or negative and no roll can hit, so good
    // cover leaves just the casualties from strength.
    auto stillChance = [&]() {
        int ch = k * (30 - c) * 25 / 200;
        ch = std::min(ch,
                      (u.dugIn || (flags & (HEX_ROUGH | HEX_IMPASSABLE | HEX_TRENCH))) ? 500 : 750);
        if (u.experience > 85) ch = std::min(ch, 625);
        if (flags & HEX_STONE_BUILDING) ch = std::min(ch, 200);
        return ch;
    };
    int chance;
    // Experience above 80 gives a chance to drop before the rolls, which moves the unit to the
    // lower standing chance. The value c is already fixed, so clearing hasFired does not restore
    // the halved cover in this call.
    if (u.experience > 80 && RandomBelow(100) < u.experience - 60 && u.leavesWreck == 0) {
        u.hexesMoved = 0;
        u.hasFired = 0;
    }
    if (u.hexesMoved == 0)
        chance = stillChance();
    else if (u.hexesMoved == 1)
        chance = std::min(800, k * (100 - c) * 60 / 200);
    else
        chance = std::min(900, k * (100 - c) * 90 / 200);
    // One roll for each two points of k, but no more than the men still unhurt. If cas already
    // exceeds u.men the count is negative, the loop is skipped and the final clamp brings cas
    // down.
    const int rolls = std::min(u.men - cas, k / 2);
    for (int i = 0; i < rolls; ++i) {
        if (RandomBelow(1200) >= chance) continue;
        ++cas;
        if (u.leavesWreck == 0 && RandomBelow(100) < u.experience / 2) {
            u.hexesMoved = 0;
            u.hasFired = 0;
        }
        // Against a warhead below 3, the first man hit sends the rest down: the remaining rolls
        // use the standing chance even if the unit was caught moving.
        if (warhead < 3) chance = stillChance();
    }
    return static_cast<int16_t>(std::clamp(cas, 0, static_cast<int>(u.men)));
}

// Needs cas below u.men, or the byte count of men would wrap. ResolveHeEffect ensures this by
// sending larger losses to the destroyed branch first.
static void LoseMen(UnitRec& u, int16_t unit, int cas) {
    u.men = static_cast<uint8_t>(u.men - cas);
    u.damage = static_cast<int16_t>(u.damage + cas);
    u.casualties = static_cast<uint8_t>(std::min(255, u.casualties + cas));
    RecordShotsFired(unit, -1, static_cast<int16_t>(cas / 2), 0);
    u.rangingShots = 0;
    if (u.landingState != 1) UpdateUnitFigureIcon(unit);
}

// Step 14: the tests by which the unit gives way.
static bool GivesWay(const UnitRec& u, int cas, int dist) {
    // Runs after LoseMen, so men is what is left and damage includes this burst. A unit of 10 that
    // is down to 4 has damage 6 and passes the first test if its suppression exceeds a fifth of
    // its morale.
    if (cas > 0 && u.damage >= u.men && u.suppression > u.morale / 5) return true;
    if (cas > 0 && cas >= u.men && u.suppression > u.morale / 6) return true;
    if (u.suppression >= 75 && RandomBelow(110) > std::max<int>(u.morale, 100)) return true;
    // One casualty gives 4 chances in 12 within distance 15, two give 8 in 12 within 25, and three
    // or more are certain to break the unit inside their range.
    if (RandomBelow(12) < cas * 4 && dist < cas * 10 + 5) return true;
    if (cas > 0 && u.hexesMoved >= 1 && RandomBelow(99) < 20 && dist < 99) return true;
    if (u.damage >= 3 && cas >= 2 && u.suppression >= 33 && RandomBelow(99) < 66) return true;
    // The last resort lets about one unit in twelve break even with no losses, which can happen
    // when suppression above 75 brought it here.
    return RandomBelow(12) == 1;
}

void ResolveHeEffect(int16_t unit, int16_t kill, int16_t warhead, int16_t strength, int16_t firer) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    const bool firerOk = firer >= 0 && firer < MAX_UNITS;
    // Without a valid firer the unit's own hex stands in, so dist becomes 0 and the close-range
    // tests further down apply.
    const int16_t fx = firerOk ? gLoc[firer].x : gLoc[unit].x;
    const int16_t fy = firerOk ? gLoc[firer].y : gLoc[unit].y;
    const int dist = IntegerDistance(gLoc[unit].x, gLoc[unit].y, fx, fy);
    bool indirect = firerOk && gUnit[firer].target == TARGET_BOMBARD;
    const uint32_t flags = FlagsAt(gLoc[unit].x, gLoc[unit].y);
    // Riders with no shelter get off about two times in three, before any loss is worked out. The
    // unloading is handed the burst's values, and the men count is checked again straight after
    // it.
    if (u.loadLink >= 0 && !(flags & HEX_WATER) && !u.sheltersPassengers && !u.airborne &&
        RandomBelow(99) > 30)
        UnloadUnit(unit, 0, kill, static_cast<int16_t>(warhead * 2), firer);
    if (u.men == 0) return;
    // Hard targets take no casualties from this function, just one or two morale checks, the
    // second at distance 2 or less.
    if (!IsSoftTarget(unit)) {
        if (u.suppression == 0 || u.status == UNIT_STATUS_READY) CheckMoraleAfterHit(unit, 10);
        if (dist <= 2) CheckMoraleAfterHit(unit, 10);
        return;
    }
    UpdateMoraleState(unit, 1);
    // Taken after the first morale update, so the later test for a rise of 6 measures what the
    // rest of this burst added.
    const int s0 = u.suppression;
    int cas = RollCasualties(unit, warhead, kill, strength);
    // A dismounting unit is handled as under indirect fire from here on, which skips the range and
    // melee adjustments and the pull-back move. Its extra losses start with men % 3, so 8 men add
    // 2.
    if (u.unloadMark == DISMOUNT_TAG) {
        indirect = true;
        if (u.men >= 3) cas += u.men % 3;
        if (RandomBelow(u.experience) < 15) cas += RandomBelow(static_cast<int16_t>(kill + 1));
    }
    if (u.isVehicle && !u.airborne && u.men >= 1 && cas == 0) {
        if (!indirect && strength >= 50 && RandomBelow(100) > 50) cas = 1;
        if (indirect && !u.dugIn && RandomBelow(100) > 80) cas = 1;
    }
    const uint8_t cat = gUnitClassCategory[u.unitClass];
    if (!indirect && cas > 0 && cat != UNIT_CATEGORY_SUPPORT && cat != UNIT_CATEGORY_GUN) {
        if (dist > 3) {
            // Each casualty has one chance in three of being dropped beyond distance 3. The bound
            // is cas itself, so a drop also shortens the loop: 3 casualties with a drop on the
            // first roll get just one more roll.
            for (int i = 0; i < cas; ++i)
                if (RandomOneToN(3) == 1) --cas;
            if (dist > 6 && cas >= 2) {
                if (firerOk &&
                    (IsMachineGunClass(gUnit[firer].unitClass) ||
                     IsSniperClass(gUnit[firer].unitClass) || gUnit[firer].unitClass == 7))
                    UpdateMoraleState(unit, RandomOneToN(2));
                else if (RandomOneToN(2) == 1)
                    --cas;
            }
        }
        // A sniper hit by direct fire shrugs off the loss two times in three. Another sniper
        // firing is the exception: the casualties stand and the morale update gets a further 5 to
        // 12.
        if (IsSniperClass(u.unitClass) && RandomOneToN(3) != 1) {
            if (firerOk && IsSniperClass(gUnit[firer].unitClass))
                UpdateMoraleState(unit, static_cast<int16_t>(RandomOneToN(8) + 4));
            else
                cas = 0;
        } else if (dist == 0 && firerOk &&
                   gUnitClassCategory[gUnit[firer].unitClass] == UNIT_CATEGORY_INFANTRY) {
            // Remembered so that the message reports the melee extras alone. The class and nation
            // tests can each add one man, so at most 2 come from here.
            const int before = cas;
            const uint8_t fc = gUnit[firer].unitClass;
            if (InClassSet(fc, {75,  79,  83,  84,  85,  86,  87,  88,  96,  98,  99,  100,
                                101, 111, 117, 141, 142, 145, 146, 229, 244, 246, 247, 250}))
                ++cas;
            if (fc == 118 && RandomOneToN(3) == 1) ++cas;
            const int nation = gScenario.nation[gUnit[firer].side];
            bool won = false;
            if (nation == 5 || nation == 15)
                won = RandomOneToN(4) == 1;
            else if (nation == 12 || nation == 34)
                won = RandomOneToN(10) == 1;
            else if (InClassSet(nation, {7, 11, 13, 18, 30, 44, 65}))
                won = RandomOneToN(6) == 1;
            if (won)
                ++cas;
            else if (RandomOneToN(8) == 1)
                ++cas;
            if (cas > before) {
                ShowCombatMessage(18, 4, "%.15s cause %d casualties to %.15s in melee",
                                  gUnit[firer].name, cas - before, u.name);
                DelayMs(1000);
            }
        }
        if (cas < 0) cas = 0;
    }
    if (cas > 0) {
        if (cat == UNIT_CATEGORY_GUN || cat == UNIT_CATEGORY_SUPPORT) {
            if (RandomOneToN(3) == 1) {
                ++cas;
                if (RandomOneToN(3) == 1) ++cas;
                if (RandomOneToN(3) == 1) ++cas;
            }
        }
        // Crowded units suffer more. With 20 men the roll must exceed 50, roughly an even chance,
        // and every further man improves the odds by one point.
        if ((cat == UNIT_CATEGORY_INFANTRY || cat == UNIT_CATEGORY_GUN ||
             cat == UNIT_CATEGORY_SUPPORT) &&
            u.men > 13 && RandomBelow(99) > 70 - u.men) {
            ++cas;
            if (RandomBelow(99) > 66) ++cas;
        }
        if (u.unloadMark == DISMOUNT_TAG && u.men > 3) {
            if (RandomBelow(99) > 66) ++cas;
            if (RandomBelow(99) > 66) ++cas;
        }
    }
    // The calls add up: 3 casualties at distance 1 pass 6, 6 and 3, or 15 in all, while a single
    // casualty passes 2.
    UpdateMoraleState(unit, static_cast<int16_t>(cas * 2));
    if (cas > 1) {
        UpdateMoraleState(unit, static_cast<int16_t>(cas * 2));
        if (dist < 2) UpdateMoraleState(unit, static_cast<int16_t>(cas));
    }
    bool gaveWay = false;
    // The extras above may have pushed cas past u.men, so the test is for at least, not equal. A
    // unit with leavesWreck set can also go at once: at strength 100 or more, warhead 4 gives a 32
    // percent chance.
    const bool destroyed =
        cas >= u.men || (u.leavesWreck == 1 && strength >= 100 && RandomBelow(100) < warhead * 8);
    if (destroyed) {
        CarrierHitCasualties(unit, 50);
        if (!Hidden(unit)) AddCombatLine(300, 24, " %.15s DESTROYED    ", u.name);
        const uint8_t moveType = gUnitClassMoveType[u.unitClass];
        if (moveType != MOVE_FOOT && moveType != MOVE_BOAT && !IsMotorcycleClass(u.unitClass)) {
            PlaceWreckFireMarker(unit, WRECK_BURNING, 3);
            ScrollViewToCursor();
            PlayRecordedSound(EXPLOSION_SOUND);
            DelayMs(500);
        } else {
            gLoc[unit].turretSprite = -1;
        }
        DestroyUnit(unit, 1, firer);
        if (cat == UNIT_CATEGORY_INFANTRY || cat == UNIT_CATEGORY_SUPPORT ||
            moveType == MOVE_BOAT || IsMotorcycleClass(u.unitClass))
            RemoveObjectFromMap(unit);
        ShockNearbyFriendlyUnits(unit);
    } else if (cas > 0 || u.suppression > 75) {
        if (cas > 0) {
            LoseMen(u, unit, cas);
            ScrollViewToCursor();
            if (!Hidden(unit)) {
                if (cas > 1)
                    AddCombatLine(300, 24, " %d men are CASUALTIES  (%d)   ", cas, u.damage);
                else
                    AddCombatLine(300, 24, " %d CASUALTY  (%d)    ", cas, u.damage);
            }
        }
        // Chosen after the losses are taken. Guns get a direction too, but are marked unable and
        // so stay where they are.
        const int16_t pb = PullBackUnit(unit);
        bool unable = pb == PULL_BACK_NONE || cat == UNIT_CATEGORY_GUN;
        if (gUnitClassMoveType[u.unitClass] != MOVE_AIR && u.landingState != 1 &&
            GivesWay(u, cas, dist)) {
            // A dug-in unit holds its ground unless the fire comes from distance 1 or less, though
            // the surrender check below still runs for it.
            if (!(u.dugIn && dist > 1)) {
                gaveWay = true;
                RecordShotsFired(unit, -1, 1, 0);
                const bool firerAir =
                    gCurrentFirer >= 0 && gCurrentFirer < MAX_UNITS &&
                    gUnitClassMoveType[gUnit[gCurrentFirer].unitClass] == MOVE_AIR;
                if (!unable && !firerAir && !indirect &&
                    (cat == UNIT_CATEGORY_INFANTRY || cat == UNIT_CATEGORY_SUPPORT)) {
                    gLoc[unit].hullFacing = pb;
                    u.hullAngle = HexDirectionDegrees(pb);
                    u.movePointsUsed = 0;
                    // Losses weigh 8 points each: morale 60 with 3 casualties leaves a limit of
                    // 36. About one in five of the units that fail goes straight on to a rout.
                    if (u.status <= UNIT_STATUS_PINNED && RandomBelow(100) > u.morale - cas * 8) {
                        u.status = UNIT_STATUS_RETREATING;
                        UpdateMoraleState(unit, static_cast<int16_t>(RandomBelow(6) + cas * 6 + 2));
                        if (RandomBelow(99) > 80) {
                            u.status = UNIT_STATUS_ROUTED;
                            UpdateMoraleState(unit, 99);
                        }
                    }
                    int16_t nx = 0, ny = 0;
                    StepHexInDirection(pb, 1, gLoc[unit].x, gLoc[unit].y, &nx, &ny);
                    // Success also requires that the unit really stands in the new hex. Otherwise
                    // it is marked unable, and CheckSurrenderOrDisperse is told that it had no way
                    // out.
                    if (MoveUnitOneHex(nx, ny, unit, 1, 0, 1, 0) && gLoc[unit].x == nx &&
                        gLoc[unit].y == ny) {
                        gMoveInterrupted = 1;
                        if (!Hidden(unit)) ScrollViewToCursor();
                        u.hexesMoved = 0;
                        u.lastMoveDir = static_cast<uint8_t>(pb);
                        gFirerPanicStop = 1;
                        if (!Hidden(unit)) {
                            ShowCombatMessage(18, 4, "%.15s PULLING BACK !!!", u.name);
                            PauseForMessage();
                        }
                    } else {
                        unable = true;
                    }
                }
            }
            if (u.status < UNIT_STATUS_DESTROYED) CheckSurrenderOrDisperse(unit, firer, unable);
        }
    }
    // The steps above may have destroyed the unit or taken it out of use, and nothing below may
    // act on such a record.
    if (u.status >= UNIT_STATUS_DESTROYED || !u.inUse) return;
    // Step 16: immobilised.
    if (u.isVehicle && u.speed > 0 && !u.airborne && u.men > 0) {
        // One casualty with damage 3 gives 3 + 5 + 10 = 18 percent. With no loss and little damage
        // the chance is 3, and a further roll then spares about a third of those hit.
        const int chance = 3 + cas * 5 + (u.damage > 2 ? 10 : 0);
        if (RandomBelow(100) < chance && gUnitClassMoveType[u.unitClass] != MOVE_BARGE &&
            !IsMotorcycleClass(u.unitClass) && FlagsAt(gLoc[unit].x, gLoc[unit].y) != HEX_WATER &&
            !u.dugIn && !(chance < 5 && RandomBelow(99) > 66)) {
            u.speed = u.waterSpeed = 0;
            CheckMoraleAfterHit(unit, 25);
            if (u.status <= UNIT_STATUS_PINNED)
                u.status = UNIT_STATUS_PINNED;
            else
                CarrierHitCasualties(unit, 20);
            PlaceWreckFireMarker(unit, WRECK_SMOKE, 0);
            if (!Hidden(unit)) {
                ScrollViewToCursor();
                ShowCombatMessage(18, 14, "%.15s IMMOBILISED", u.name);
                DelayMs(500);
                PauseForMessage();
            }
        }
    }
    // Step 17: hitting the deck, recovery and cover.
    if ((cat != UNIT_CATEGORY_INFANTRY && cat != UNIT_CATEGORY_SUPPORT) ||
        !(u.suppression - s0 >= 6 || cas > 0 || u.hexesMoved > 0))
        return;
    if (u.men == 0 || u.landingState == 1 || u.status >= UNIT_STATUS_ROUTED ||
        InClassSet(u.unitClass, {0, 3, 49, 150, 182, 187, 188}))
        return;
    // Experience 70 gives a limit of 42, and from 84 upward it stays at 50. Two rolls must
    // succeed, 2 in 5 and then 42 in 120, so about 14 percent of such units drop.
    const int limit = std::min(50, TruncatedProduct(u.experience, 0.6));
    if (RandomOneToN(5) < 4 || dist >= 30 || RandomBelow(120) >= limit) return;
    if (!Hidden(unit)) {
        ShowCombatMessage(18, 4, "%.15s hits the deck", u.name);
        PauseForMessage();
    }
    u.movePointsUsed = static_cast<uint8_t>(std::min(255, u.movePointsUsed + 2));
    u.hexesMoved = 0;
    if ((RandomOneToN(2) == 1 || RandomBelow(120) < limit) && !indirect) {
        gFirerPanicStop = 1;
        gMoveInterrupted = 1;
        // Up to 3 points come off, so the floor of 4 keeps the byte from wrapping. The morale
        // update with 0 follows each direct write to suppression, to bring the unit's state into
        // line with it.
        if (u.suppression >= 4 && dist < 99 && RandomBelow(99) < 33) {
            u.suppression = static_cast<uint8_t>(u.suppression - (RandomBelow(3) + 1));
            UpdateMoraleState(unit, 0);
        }
    }
    // Enemies in the hex where the unit now stands may react to it. With none there, morale 80
    // gives 20 chances in 200 of shedding a fifth of the suppression; a unit that held gets 40 in
    // 200 for a tenth.
    if (gaveWay && !indirect) {
        bool enemyHere = false;
        for (int16_t i = 0; i < gUnitCount && i < MAX_UNITS; ++i)
            if (ClosesHex(i, u.side, gLoc[unit].x, gLoc[unit].y)) {
                enemyHere = true;
                DecideReactionFire(i, unit);
            }
        if (!enemyHere && RandomBelow(200) < u.morale / 4) {
            u.suppression = static_cast<uint8_t>(TruncatedProduct(u.suppression, 0.8));
            UpdateMoraleState(unit, 0);
        }
    } else if (RandomBelow(200) < u.morale / 2 && !indirect) {
        u.suppression = static_cast<uint8_t>(TruncatedProduct(u.suppression, 0.9));
        UpdateMoraleState(unit, 0);
    }
    int bonus = 0;
    if (FlagsAt(gLoc[unit].x, gLoc[unit].y) & kCoverFlags) {
        bonus = 5;
        if (firerOk && gUnitClassCategory[gUnit[firer].unitClass] != UNIT_CATEGORY_INFANTRY &&
            gUnit[firer].status != UNIT_STATUS_READY)
            bonus += 5;
    }
    if (IsSniperClass(u.unitClass) && !indirect && RandomOneToN(3) != 1) bonus += 25;
    if (IsMountedClass(u.unitClass)) bonus = TruncatedProduct(bonus, 0.15);
    // Experience 80 with a bonus of 10 needs a roll below 50 out of 200. For mounted classes the
    // bonus has been cut to 15 percent, so 10 becomes 1. A hidden unit skips the whole step,
    // including the drop in suppression.
    if (RandomOneToN(200) < u.experience / 2 + bonus && !Hidden(unit)) {
        ShowCombatMessage(18, 5, "%.15s takes cover", u.name);
        PauseForMessage();
        ResetAfterTakeCover(unit, 1);
        if (!indirect) {
            gFirerPanicStop = 1;
            gMoveInterrupted = 1;
            u.suppression = static_cast<uint8_t>(TruncatedProduct(u.suppression, 0.75));
            UpdateMoraleState(unit, 0);
        }
    }
}
