// Missile defences (see missile_defences.h).
#include "combat/missile_defences.h"

#include <algorithm>

#include "combat/best_hit_chance.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/message_pause.h"
#include "combat/smoke_dischargers.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/unit_classes.h"
#include "shell/animate_shot.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/random.h"
#include "shell/waits.h"

// Cuts a missile's hit chance by what its target can do against it. ApplyMissileDefences is the
// entry for a shot and passes the chance h through the stages in order: close-in defence, then the
// limits and ECM against a SAM, then the evasive manoeuvre. The stages share two pieces of state.
// The target's ew decides which defence it has and is spent by CloseInDefence, and the firer's
// hidden flag raises or lowers several rolls and may be cleared by the SAM stage before
// ManoeuvreScore reads it.
constexpr int16_t CIWS_SOUND = 23;
constexpr int16_t CIWS_SPRITE = 6415;

// The format must suit the argument that is passed on: a string placeholder when name is given, an
// integer one or none otherwise. With a name, value is dropped.
static void Tell(int wait, const char* format, int value = 0, const char* name = nullptr) {
    if (name)
        AddCombatLine(16, 16, format, name);
    else
        AddCombatLine(16, 16, format, value);
    DelayMs(static_cast<uint32_t>(wait));
}

// The facing is kept twice, as a hex direction in gLoc and as a bearing in gUnit, so both have to
// change together.
static void TurnTurretToward(int16_t u, int16_t threat) {
    gLoc[u].turretFacing =
        HexDirectionTo(nullptr, gLoc[u].x, gLoc[u].y, gLoc[threat].x, gLoc[threat].y);
    gUnit[u].turretAngle = NormalizeBearing(static_cast<int16_t>(
        HexBearing(gLoc[u].x, gLoc[u].y, gLoc[threat].x, gLoc[threat].y) + 17));
    ScrollViewToCursor();
}

int16_t FaceThreatAndFireSmoke(int16_t u, int16_t threat) {
    if (u < 0 || u >= MAX_UNITS || threat < 0 || threat >= MAX_UNITS) return u;
    TurnTurretToward(u, threat);
    // The active protection's smoke uses no discharger of the vehicle's own.
    UnitRec& unit = gUnit[u];
    const auto kept = unit.smokeDischargers;
    // A vehicle with none left is lent one for this call. Putting kept back afterwards means the
    // call neither spends nor adds a discharger.
    if (kept == 0) unit.smokeDischargers = 1;
    FireSmokeDischargers(u);
    unit.smokeDischargers = kept;
    return u;
}

void TurnTurretAndShowLaunch(int16_t u, int16_t threat) {
    if (u < 0 || u >= MAX_UNITS || threat < 0 || threat >= MAX_UNITS) return;
    TurnTurretToward(u, threat);
    int16_t x = gLoc[u].x, y = gLoc[u].y;
    // The step follows the new facing, so the turret has to be turned first. The shot is then
    // drawn with this neighbouring hex as both its start and its end.
    StepHexInDirection(gLoc[u].turretFacing, 1, gLoc[u].x, gLoc[u].y, &x, &y);
    gImpactSound = CIWS_SOUND;
    AnimateShot(x, y, x, y, 1, CIWS_SPRITE, -1);
}

// This list differs from guided in ApplyMissileDefences: a PGM can be met by the close-in defence
// but not evaded, and a SAM the other way round.
static bool IsMissileClass(uint8_t c) {
    return c == WEAPON_CLASS_ATGM || c == WEAPON_CLASS_PGM || c == WEAPON_CLASS_TA_ATGM ||
           c == WEAPON_CLASS_DC_ATGM;
}

// The close-in weapon system or active protection meets the missile: the hit chance after it.
static int CloseInDefence(int16_t f, int16_t t, int h) {
    UnitRec& u = gUnit[t];
    const bool firerSeen = !gLoc[f].hidden;
    // Failing this roll means no engagement, and no charge is spent. A seen firer's missile is
    // stopped in 90% x 80% = 72% of cases; a hidden firer's, without the bonus below, in 70% x 60%
    // = 42%.
    if (RandomBelow(100) >= (firerSeen ? 90 : 70)) return h;
    const bool active = u.ew >= 3;
    // The bonus of 20 is given once, even when both reasons hold, so defeat is 60 or 80.
    const int defeat = 60 + (firerSeen || (active && gUnit[f].vision < 40) ? 20 : 0);
    const bool defeated = RandomBelow(100) < defeat;
    if (defeated) {
        h = 0;
        if (active) {
            Tell(500, "VIRSS defeats Missile");
            FaceThreatAndFireSmoke(t, f);
        } else {
            TurnTurretAndShowLaunch(t, f);
            Tell(500, "Close In Weapon System defeats Missile");
        }
    } else {
        Tell(500, active ? "VIRSS fails to defeat Missile"
                         : "Close In Weapon System fails to defeat Missile");
    }
    --u.ew;
    // An engagement costs a charge whether it succeeds or not. Active protection counts 4, 3, 0;
    // if it stopped at 2 it would read as a close-in weapon with two shots left.
    if (u.ew == 2) u.ew = 0;
    return h;
}

static int DefensiveEcm(int16_t f, int16_t t, int h) {
    const int te = gUnit[t].ew, fe = gUnit[f].ew;
    // Each side adds a roll of 0 up to its own ew to that ew. With te 4, fe 1 and rolls of 3 and
    // 0, e is 3 + 4 - 0 - 1 = 6; a chance of 60 then drops by 18 to 42, and by the 0.666 factor to
    // 27.
    const int e = RandomBelow(static_cast<int16_t>(te + 1)) + te -
                  RandomBelow(static_cast<int16_t>(fe + 1)) - fe;
    // Chances of 5 or less leave here, so the floor of 5 below cannot raise one.
    if (e <= 0 || h <= 5) return h;
    h -= 3 * e;
    if (e > 8)
        h /= 2;
    else if (e >= 6)
        h = TruncatedProduct(h, 0.666);
    h = std::max(h, 5);
    Tell(1000, "Targets defensive ECM lowers accuracy to %d%%", h);
    return h;
}

static bool FirerCoverAllowsManoeuvre(int16_t f, int16_t t) {
    if (!HexOnMap(gLoc[f].x, gLoc[f].y)) return false;
    const uint32_t fl = HexAt(gLoc[f].x, gLoc[f].y)->flags;
    return (fl & HEX_TREES) &&
           !(fl & (HEX_ROUGH | HEX_STONE_BUILDING | HEX_WOOD_BUILDING | HEX_HEDGEROW)) &&
           GetUnitHeight(t) <= GetUnitHeight(f);
}

// The evasive manoeuvre's score K (0..280); the manoeuvre comes off when RandomBelow(300) < K.
static int ManoeuvreScore(int16_t f, int16_t t, bool sam, int range) {
    const UnitRec& u = gUnit[t];
    const int xp = u.experience;
    // With range 40 and experience 60 this gives 40 + (1 to 30) + 30, so 71 to 100, and 106 to 150
    // after the factor for a seen firer. Each later product truncates, so the order of the steps
    // affects the result.
    int K = range + RandomOneToN(static_cast<int16_t>(xp / 2)) + xp / 2;
    const bool firerSeen = !gLoc[f].hidden;
    if (firerSeen) K = TruncatedProduct(K, 1.5);
    if (sam) K += 25;
    if (u.status == UNIT_STATUS_PINNED)
        K = TruncatedProduct(K, 0.4);
    else if (u.suppression > 9)
        K = TruncatedProduct(K, 0.8);
    if (u.damage > 1) {
        K = TruncatedProduct(K, 0.75);
        if (u.damage >= 3) K = TruncatedProduct(K, 0.75);
        if (RandomBelow(99) < xp) K = TruncatedProduct(K, 0.25);
        K -= 5 * u.damage;
    }
    if (!u.airborne && !FirerCoverAllowsManoeuvre(f, t)) K = TruncatedProduct(K, 0.75);
    if (HexOnMap(gLoc[f].x, gLoc[f].y)) {
        const uint32_t fl = HexAt(gLoc[f].x, gLoc[f].y)->flags;
        // Zero is not final here: later additions and the floors of 15 and 3 can lift the score
        // again.
        if ((fl & (HEX_WATER | HEX_STONE_BRIDGE)) || ((fl & HEX_WOOD_BRIDGE) && !u.airborne)) K = 0;
    }
    if (range <= 20) K = TruncatedProduct(K, 0.666);
    if (range > 60 && !sam) K += 10;
    if (range > 99) K += 5;
    K = std::min(K, 250);
    if (u.airborne) {
        K = std::max(K, 15);
        if (sam && range > 30) K += RandomOneToN(3) * u.ew;
        if (sam && range <= 20) K = TruncatedProduct(K, 0.6666);
    }
    K = std::max(K, 3);
    if (u.airborne && sam && gStandoffAttack && K < 50 && RandomBelow(99) > 75 && firerSeen) K = 50;
    if (InClassSet(u.unitClass, {60, 61, 62})) K = TruncatedProduct(K, 0.666);
    // This stands after the floor of 3 so that it can undercut it. The clamp turns -1 into 0,
    // which no roll falls below; just the class 214 step against a SAM can still lift it.
    if (u.unitClass == 0 || u.speed == 0) K = -1;
    if (u.unitClass == 214 && sam) {
        K += RandomOneToN(2) * u.ew + 25;
        if (RandomBelow(99) < xp) K += 50;
        if (gStandoffAttack) K += 15;
    }
    K = std::clamp(K, 0, 280);
    // One time in 50 a good score falls to 5, which leaves 5 chances in 300.
    if (RandomOneToN(50) == 23 && K > 5) K = 5;
    return K;
}

int ApplyMissileDefences(int16_t f, int16_t t, uint8_t c, int range, int h) {
    if (f < 0 || f >= MAX_UNITS || t < 0 || t >= MAX_UNITS) return h;
    UnitRec& u = gUnit[t];
    const bool sam = c == WEAPON_CLASS_SAM;
    if (IsMissileClass(c) && !u.airborne && u.ew >= 1 && u.ew <= 4 &&
        !IsAntiAircraftFirerClass(u.unitClass))
        h = CloseInDefence(f, t, h);
    if (sam) {
        if (u.heliAltitude < 2) h = TruncatedProduct(h, 0.75);
        h = std::clamp(h, 5, 80);
        // In a standoff attack class 214 reveals the firer without fail and others do so 85% of
        // the time. Otherwise the odds are 75% for class 214 and ew in 20 for the rest.
        const bool reveal = gStandoffAttack      ? (RandomBelow(100) < 85 || u.unitClass == 214)
                            : u.unitClass == 214 ? RandomBelow(100) < 75
                                                 : RandomBelow(20) < u.ew;
        // Clearing the flag before ManoeuvreScore runs gives the target the 1.5 factor for a seen
        // firer against this same missile.
        if (reveal) gLoc[f].hidden = 0;
        const bool flying = u.airborne || gUnitClassMoveType[u.unitClass] == MOVE_AIR;
        if (flying && u.ew > 0 && RandomBelow(100) <= 85) h = DefensiveEcm(f, t, h);
    }
    const bool guided =
        sam || c == WEAPON_CLASS_ATGM || c == WEAPON_CLASS_TA_ATGM || c == WEAPON_CLASS_DC_ATGM;
    const bool canManoeuvre = (u.status == UNIT_STATUS_READY || u.status == UNIT_STATUS_PINNED) &&
                              ((u.speed > 0 && !u.dugIn) || u.airborne);
    if (guided && canManoeuvre) {
        const int K = ManoeuvreScore(f, t, sam, range);
        // A score of 150 is an even chance. On success a hit chance of 40 becomes 30, and 15 if
        // the experience roll succeeds too.
        if (RandomBelow(300) < K) {
            Tell(1000, "%.15s evading missile", 0, u.name);
            h = TruncatedProduct(h, 0.75);
            if (RandomBelow(150) < u.experience) h /= 2;
            h = std::max(h, 1);
            Tell(1000, "Defensive manoeuvre lowers missile accuracy to %d%%", h);
        }
    }
    return h;
}
