// Morale state, rally and taking cover (see update_morale_state.h).
#include "battle/update_morale_state.h"

#include <cstdio>

#include "combat/combat_classes.h"
#include "combat/message_pause.h"
#include "combat/spotting_range.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "shell/fractions.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"

// Mounted troops do not lose their move when pinned.
static bool IsMountedForPin(uint8_t c) {
    return IsMountedClass(c) || c == 150;
}

uint8_t MoraleStatusFor(int s, int m) {
    // The limits rise with morale and are tested from the worst state down. At morale 70 the
    // integer divisions give 35, 22 and 7, so suppression 8 pins, 23 makes the unit retreat and 36
    // routs it.
    if (s > (5 * m + 5) / 10) return UNIT_STATUS_ROUTED;
    if (s > (3 * m + 10) / 10) return UNIT_STATUS_RETREATING;
    if (s > (m + 5) / 10) return UNIT_STATUS_PINNED;
    return UNIT_STATUS_READY;
}

void UpdateMoraleState(int16_t unit, int16_t delta) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    if (u.unitClass == UNIT_CLASS_DEMOLITION || u.status >= UNIT_STATUS_ABANDONED ||
        u.reinfTurn > 0)
        return;
    const bool had = u.suppression > 0;
    const int m = u.morale;
    // For these classes suppression is only a 0 or 1 mark: delta is ignored and the status is left
    // alone.
    if (IsMoraleFreeAircraftClass(u.unitClass)) {
        u.suppression = had ? 1 : 0;
        return;
    }
    int d = delta;
    // Better morale makes halving likelier. Only deltas of 2 to 98 qualify, so the negative deltas
    // of a rally count in full. The random number is drawn first, whatever the delta, so
    // reordering the tests would change the sequence of later draws.
    if (RandomBelow(300) < m && d >= 2 && d <= 98 && u.status <= UNIT_STATUS_RETREATING) d /= 2;
    // This can follow the halving above: a delta of 6 becomes 3 there and 1 here.
    if (u.status == UNIT_STATUS_PINNED && (d == 2 || d == 3) && RandomBelow(100) <= m) d /= 2;
    int s = u.suppression + d;
    // A unit that was suppressed keeps at least 1, so a negative delta lowers its suppression but
    // never clears it here.
    if (s <= 0) s = had ? 1 : 0;
    if (s > 99) s = 99;
    // Class 47 stays Ready at any suppression, though the suppression itself is still stored
    // below.
    uint8_t status = u.unitClass == 47 ? UNIT_STATUS_READY : MoraleStatusFor(s, m);
    if (status == UNIT_STATUS_PINNED && !u.isVehicle && !u.airborne &&
        !IsMountedForPin(u.unitClass))
        u.hexesMoved = 0;
    // With the morale preference off the status is held at Ready, while suppression goes on being
    // counted.
    if (gPref[PREF_MORALE] == 0) {
        status = UNIT_STATUS_READY;
        u.routMark = 0;
    }
    u.status = status;
    u.suppression = static_cast<uint8_t>(s);
}

void CheckMoraleAfterHit(int16_t unit, int16_t delta) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return;
    if (gUnit[unit].status != UNIT_STATUS_READY || gUnit[unit].reinfTurn != 0) return;
    UpdateMoraleState(unit, delta);
}

// A combat message in the message pane: alert ink, presented, the pause, ordinary ink again.
static void ShowRallyLines(const char* first, const char* second) {
    ClearMessagePane();
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(18, 4, "%s", first);
    if (second) PrintTextAt(18, 14, "%s", second);
    PumpAndPresent();
}

static const char* RankName(const LeaderRec& l) {
    // The buffer is shared by all calls, so the name must be used or copied before the next call.
    // TryRally copies it into its own text at once.
    static char buffer[RANK_NAME_BYTES + 1];
    const int nation = l.nation < RANK_NATIONS ? l.nation : 0;
    const int rank = l.rank < RANK_COUNT ? l.rank : 0;
    for (int i = 0; i < RANK_NAME_BYTES; ++i) buffer[i] = gRankNames[nation][rank][i];
    buffer[RANK_NAME_BYTES] = 0;
    return buffer;
}

bool TryRally(int16_t unit, uint8_t showMessages) {
    if (unit < 0 || unit >= MAX_UNITS) return false;
    UnitRec& u = gUnit[unit];
    if (!u.inUse || u.status >= UNIT_STATUS_ABANDONED) return false;
    if (showMessages && u.suppression < RALLY_MIN_SUPPRESSION) {
        const TextStateRec saved = SaveTextState();
        ClearMessagePane();
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
        PrintTextAt(8, 4, "May Not Rally if Suppression is Less than %d", RALLY_MIN_SUPPRESSION);
        PumpAndPresent();
        PauseForMessage();
        RestoreTextState(saved, TEXT_STATE_INK);
        return false;
    }
    const FormationRec* form = FormationIndexValid(u.formation) ? &gForm[u.formation] : nullptr;
    struct Attempt {
        int16_t leader, from;
        bool formationLeader;
    };
    // The order of trial is the formation's leader, the leader at the higher headquarters, then
    // the unit's own. The first success ends the loop, and entries left at -1 are skipped.
    Attempt tries[3] = {{-1, -1, true}, {-1, -1, false}, {u.leader, unit, false}};
    if (form) {
        tries[0] = {form->leaderUnit, form->hqUnit, true};
        if (UnitIndexValid(form->higherHq))
            tries[1] = {gUnit[form->higherHq].leader, form->higherHq, false};
    }
    const int rout = gPref[u.side ? PREF_ROUT1 : PREF_ROUT0];
    bool shown = false;
    for (const Attempt& a : tries) {
        if (a.leader < 0 || a.leader >= MAX_LEADERS || !UnitIndexValid(a.from)) continue;
        LeaderRec& l = gLeader[a.leader];
        // With rally 60, 2 already used and a rout preference of 100 the chance starts at 58.
        // Damage 3 takes off 9, leaving 49, and a retreating unit then has 39.
        int chance = (l.rally - l.rallyUsed) * rout / 100;
        const UnitRec& from = gUnit[a.from];
        // A leader elsewhere must be under 6 hexes away, with a unit in use and no worse than
        // Pinned. A leader in the unit itself skips these tests, so a routed unit can still rally
        // through its own.
        if (a.from != unit &&
            (UnitDistance(a.from, unit) >= 6 || !from.inUse || from.status > UNIT_STATUS_PINNED))
            continue;
        if (a.formationLeader && u.chqLink != CHQ_IN_CONTACT) continue;
        if (chance <= 0) continue;
        chance -= 3 * u.damage;
        if (u.status == UNIT_STATUS_ROUTED) chance /= 2;
        if (u.status == UNIT_STATUS_RETREATING) chance = TruncatedProduct(chance, 0.8);
        if (u.damage >= u.men) chance = TruncatedProduct(chance, 0.7);
        // The penalties never shut out a leader who has some rally left, because those with none
        // were skipped above.
        if (chance < 1) chance = 1;
        const bool success = RandomBelow(100) < chance;
        if (success) {
            l.rallyUsed = static_cast<uint8_t>(l.rallyUsed + 2);
            // Suppression 9 gives a delta of -5 and 8 gives -4, so both end at 4.
            // UpdateMoraleState then derives the new status from that.
            UpdateMoraleState(unit, static_cast<int16_t>(-(u.suppression + 1) / 2));
        } else {
            // A failure uses up the leader's whole rally, so his chance stays 0 for every unit
            // until rallyUsed is cleared.
            l.rallyUsed = l.rally;
        }
        if (u.side != gControlMode && showMessages) {
            const TextStateRec saved = SaveTextState();
            char who[40];
            std::snprintf(who, sizeof who, "%s %.15s", RankName(l), l.name);
            ShowRallyLines(who, success ? "reduces suppression" : "Rally Attempt Fails ");
            if (gControlMode != CONTROL_BOTH_COMPUTER) PauseForMessage();
            RestoreTextState(saved, TEXT_STATE_INK);
            if (success) shown = true;
        }
        if (success) break;
    }
    if (u.status <= UNIT_STATUS_PINNED && u.routMark == 223) u.routMark = 0;
    return shown;
}

void ResetAfterTakeCover(int16_t unit, uint8_t hide) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    u.missionX = u.missionY = 0;
    u.missionCaller = -1;
    u.rangingShots = 0;
    u.target = -1;
    // The points are taken only when at least 2 remain, so this step cannot push the points used
    // above the unit's speed.
    if (u.speed - u.movePointsUsed >= 2)
        u.movePointsUsed = static_cast<uint8_t>(u.movePointsUsed + 2);
    if (!hide) return;
    gLoc[unit].hidden = 1;
    // The whole table is scanned, on both sides, because a target is stored as a unit index and
    // any unit may hold this one.
    for (int i = 0; i < MAX_UNITS; ++i)
        if (gUnit[i].target == unit) {
            gUnit[i].target = -1;
            gUnit[i].rangingShots = 0;
        }
}

void OrderTakeCover(int16_t unit, uint8_t free) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    if (u.status > UNIT_STATUS_PINNED || u.isVehicle) return;
    // Asks for the same 2 points that ResetAfterTakeCover spends. A free order passes without
    // them, but still spends them when the unit has them.
    const bool able = free || u.speed - u.movePointsUsed > 1;
    const TextStateRec saved = SaveTextState();
    ClearMessagePane();
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(18, 5, able ? "%.15s takes cover" : "%.15s has insufficient MP", u.name);
    PumpAndPresent();
    PauseForMessage();
    RestoreTextState(saved, TEXT_STATE_INK);
    if (!able) return;
    int chance = 15;
    const uint32_t flags =
        HexOnMap(gLoc[unit].x, gLoc[unit].y) ? HexAt(gLoc[unit].x, gLoc[unit].y)->flags : 0;
    constexpr uint32_t kCover = HEX_HOLE | HEX_TREES | HEX_FIELD | HEX_STONE_BUILDING | HEX_ROUGH |
                                HEX_IMPASSABLE | HEX_HEDGEROW | HEX_TRENCH | HEX_SNOWDRIFT |
                                HEX_SOFT_SAND | HEX_SWAMP | HEX_WOOD_BUILDING | HEX_VOLCANIC_SAND;
    constexpr uint32_t kThick =
        HEX_TREES | HEX_STONE_BUILDING | HEX_ROUGH | HEX_HEDGEROW | HEX_SWAMP | HEX_WOOD_BUILDING;
    if (flags & kCover) {
        chance = 30;
        if ((flags & kThick) && RandomBelow(99) > 50) chance = 40;
    }
    // The sniper bonus is added before the halvings below, so they cut it too. A pinned unit that
    // is still in view loses half its chance.
    if (IsSniperClass(u.unitClass) && RandomOneToN(3) != 1) chance += 25;
    if (IsMountedClass(u.unitClass)) chance /= 2;
    if (u.status == UNIT_STATUS_PINNED && !gLoc[unit].hidden) chance /= 2;
    // Experience 70 with a chance of 30 gives 65, so a roll of 1 to 64 out of 200 hides the unit.
    // On a failed roll the fire orders are dropped and the points spent all the same.
    ResetAfterTakeCover(unit, RandomOneToN(200) < chance + u.experience / 2 ? 1 : 0);
}
