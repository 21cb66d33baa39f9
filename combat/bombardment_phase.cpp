// The bombardment phase (see bombardment_phase.h). Each unit of the side is visited once in index
// order: its programme may set this turn's mission, a due strike aircraft flies, and a due mission
// fires its volleys. With fast artillery the volleys run without waits or drawing and their
// impacts are played together afterwards.
#include "combat/bombardment_phase.h"

#include "combat/air_strikes.h"
#include "combat/artillery_classes.h"
#include "combat/bombardment.h"
#include "combat/combat_message.h"
#include "combat/fire_order.h"
#include "combat/weapon_classes.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "platform/vfx/vfx.h"
#include "shell/animate_shot.h"
#include "shell/animation.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/sound.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Set for the whole of RunBombardmentPhase and cleared at its end, so code called from the phase
// can tell its fire from ordinary orders.
uint8_t gOffTurnBombardment = 0;

static bool SideIsComputer(int side) {
    return gControlMode == side || gControlMode == CONTROL_BOTH_COMPUTER;
}

// TARGET_HEX is not among these, so an order against a plain hex is not fired by this phase.
static bool IsMissionTarget(int t) {
    return t == TARGET_BOMBARD || t == TARGET_SMOKE || t == TARGET_CLUSTER_BOMBARD;
}

static void EndMission(UnitRec& u) {
    u.target = -1;
    u.rangingShots = 0;
}

static void ClearFullPane() {
    if (gPanes[PANE_SLOT_FULL]) VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
}

// The programme's entry of this turn sets the mission; the programme stays on while a later
// entry has a kind. Computer sides drop their programmes as the battle goes on.
static void TakeProgrammeEntry(int16_t unit, int side) {
    UnitRec& u = gUnit[unit];
    // The first byte switches the programme on. Each turn's entry holds x, y and a kind, in that
    // order.
    uint8_t* p = gExtraBlock.artilleryProgramme[unit];
    if (!p[0]) return;
    const int turn = gScenario.turn;
    const bool computer = SideIsComputer(side);
    // Damage ends an aircraft's programme on either side. For a computer side, aircraft stop from
    // turn 7 and all other units by turn 9.
    if ((u.airborne && u.damage > 0) || (u.airborne && turn > 6 && computer) ||
        (!u.offMap && computer && RandomBelow(5) + 10 < turn) || (computer && turn > 8)) {
        p[0] = 0;
        return;
    }
    if (turn <= PROGRAMME_LAST_TURN) {
        const uint8_t* e = p + ProgrammeEntryOffset(turn);
        int target = -1;
        if (e[2] == PROGRAMME_KIND_BOMBARD) target = TARGET_BOMBARD;
        if (e[2] == PROGRAMME_KIND_SMOKE) target = u.smokeAmmo > 0 ? TARGET_SMOKE : TARGET_BOMBARD;
        if (e[2] == PROGRAMME_KIND_CLUSTER) target = TARGET_CLUSTER_BOMBARD;
        // An entry off the map (a damaged or foreign file) fires nothing.
        if (target != -1 && e[0] < gMaxX && e[1] < gMaxY) {
            u.target = static_cast<int16_t>(target);
            u.missionX = e[0];
            u.missionY = e[1];
            // Together with the cleared ranging count this makes the mission due in this same
            // phase and lets it start as a new one.
            u.missionDelay = 0;
            u.rangingShots = 0;
            // Must equal PROGRAMMED_TARGET in bombardment.cpp, which treats the hex as registered
            // when it finds this mark. The phase clears the mark on each unit first, so it holds
            // only for an entry taken this turn.
            u.bombardMark = 172;
        }
    }
    bool later = false;
    for (int t = turn + 1; t <= PROGRAMME_LAST_TURN; ++t)
        if (p[ProgrammeEntryOffset(t) + 2] != PROGRAMME_KIND_NONE) later = true;
    if (turn >= PROGRAMME_LAST_TURN || !later) p[0] = 0;
}

static void FlyDueStrike(int16_t unit) {
    UnitRec& u = gUnit[unit];
    // A delay of 6 or more means the strike is not due yet; a shorter one is dropped and the
    // aircraft flies now.
    if (u.target != TARGET_BOMBARD || !IsStrikeAircraftClass(u.unitClass) || u.missionDelay >= 6)
        return;
    u.missionDelay = 0;
    gAirLandingActive = 1;
    if (IsAirFirerClass(u.unitClass)) FlyDiveAttack(unit);
    if (IsBombRunClass(u.unitClass)) FlyBombRun(unit);
    if (u.unitClass == GUNSHIP_CLASS) FlyGunshipRun(unit);
    gAirLandingActive = 0;
}

static bool HasMissionRounds(const UnitRec& u) {
    if (u.target == TARGET_SMOKE) return u.smokeAmmo > 0;
    // The same choice as in ResolveBombardmentMission: cluster missions draw on the AP count,
    // others on HE. Small arms do not count, so a unit left with nothing else has no rounds for a
    // mission.
    const int kind = u.target == TARGET_CLUSTER_BOMBARD ? AMMO_AP : AMMO_HE;
    for (int s = 0; s < 4; ++s) {
        const int16_t w = u.weapon[s];
        if (w < 0 || w >= WEAPON_CACHE_SIZE || u.ammo[s][kind] == 0) continue;
        if (gWeaponCache[w].weaponClass != WEAPON_CLASS_SMALL_ARMS) return true;
    }
    return false;
}

// The sound heard and the one recorded may differ: a class-43 unit of nation 38 plays 232 but
// records 25.
static void PlaySoundRecorded(int16_t sound, int16_t recorded, uint32_t waitMs) {
    PlaySoundEffect(sound);
    RecordEvent(REC_EVENT_SOUND, static_cast<int32_t>(recorded));
    DelayMs(waitMs);
}

static void AnnounceMission(int16_t unit, int side) {
    const UnitRec& u = gUnit[unit];
    ClearMessagePane();
    AddCombatLineInk(PALETTE_TEXT, 18, 14, "%.15s bombardment >>>>>>", u.name);
    if (IsMortarFirerClass(u.unitClass)) {
        PlaySoundRecorded(21, 21, 250);
        PlaySoundRecorded(21, 21, 250);
        PlaySoundRecorded(71, 71, 500);
    } else if (IsBombardRocketClass(u.unitClass)) {
        const bool katyusha = u.unitClass == 43 && gScenario.nation[side] == 38;
        PlaySoundRecorded(katyusha ? 232 : 25, 25, 500);
    } else {
        PlaySoundRecorded(71, 71, 500);
    }
}

// The impacts a fast mission held back, all at once with one sound.
static void PlayHeldImpacts(bool smoke) {
    FreeAllAnimations();
    gImpactSound = 0;
    // Matches QueueImpact, whose count stops at 49.
    const int n =
        gImpactQueueCount < IMPACT_QUEUE_SIZE - 1 ? gImpactQueueCount : IMPACT_QUEUE_SIZE - 1;
    for (int i = 0; i < n; ++i) {
        const ImpactRec& m = gImpactQueue[i];
        int sx = 0, sy = 0;
        HexCentreToScreen(m.x - gViewX, m.y - gViewY, &sx, &sy);
        // All the effects are started before any frame runs, so the impacts burst together; the
        // loop further down then runs until none is pending.
        PlayEffectAtHex(sx, sy, m.picture, m.count, m.spread, 0);
    }
    if (n > 0) {
        PlaySoundEffect(gImpactSound);
    } else if (smoke) {
        gImpactSound = 2;
        PlaySoundEffect(2);
        gImpactSound = 0;
    }
    ResetAnimationClock();
    ResumeAnimations();
    while (AnimationsPending()) RunAnimationFrames();
    if (n > 0 || smoke) ScrollViewToCursor();
    DelayMs(1000);
}

static void FireDueMission(int16_t unit, int side) {
    UnitRec& u = gUnit[unit];
    if (!IsMissionTarget(u.target) || u.status > UNIT_STATUS_PINNED || u.missionDelay >= 6) return;
    int d = u.missionDelay;
    u.missionDelay = 0;
    const int v = GetBombardVolleys(unit);
    // What is left of the delay uses up the first volleys: a delay of 2 with 6 volleys fires 4 of
    // them. A delay as long as the whole mission still leaves the last volley.
    if (d >= v) d = v - 1;
    if (gScreenWidth == 640)
        DrawActionIcon(PANE_SLOT_FULL, 0, 0);
    else
        ClearFullPane();
    CentreViewOnHex(u.missionX, u.missionY, 0, gViewSide);
    DrawOverviewMap(gViewSide, 0);
    PumpAndPresentPane(PANE_SLOT_FULL);
    gTextBackColour = -1;
    const int16_t w = u.weapon[0];
    if (w < 0 || w >= WEAPON_CACHE_SIZE) return;
    const bool smoke = u.target == TARGET_SMOKE;
    const bool inReach =
        u.offMap ||
        gWeaponCache[w].range >= HexDistance(gLoc[unit].x, gLoc[unit].y, u.missionX, u.missionY);
    // The first test is the one ResolveBombardmentMission makes, so an outworn mission ends here
    // before anything is announced. Smoke stops sooner, once five ranging shells have been
    // counted. Off-map units are not held to their weapon's range.
    if (u.rangingShots > v || !inReach || !HasMissionRounds(u) || (smoke && u.rangingShots > 4)) {
        EndMission(u);
        return;
    }
    const bool fast = gPref[PREF_FAST_ART] != 0;
    if (!fast) AnnounceMission(unit, side);
    // Has to come before the first volley, or impacts of an earlier unit would be played again
    // with this one's.
    gImpactQueueCount = 0;
    const uint8_t waits = gWaitsEnabled;
    if (fast) {
        CentreViewOnHex(u.missionX, u.missionY, 1, gViewSide);
        gWaitsEnabled = 0;
    }
    for (int k = d; k < v; ++k) {
        // A volley can end the mission by setting the target to -1, for example when the
        // ammunition runs out, so this is tested before each shot.
        if (u.target < 0) break;
        FireUnitAtTarget(unit, v);
    }
    gWaitsEnabled = waits;
    if (fast && gPref[PREF_ANIMATION]) PlayHeldImpacts(smoke);
}

void RunBombardmentPhase(int side) {
    gOffTurnBombardment = 1;
    // Fast artillery runs the phase without the player's delay setting; the saved value must go
    // back at the end, since this is the preference itself.
    const int16_t savedDelay = gPref[PREF_DELAY];
    gFireDone = 0;
    if (gPref[PREF_FAST_ART]) gPref[PREF_DELAY] = 0;
    ComputeScreenLayout(1);
    ClearFullPane();
    for (int16_t i = 0; i < gUnitCount; ++i) {
        UnitRec& u = gUnit[i];
        // Done before the side is tested, so the marks of both sides are cleared.
        u.bombardMark = 0;
        if (!u.inUse || u.side != side || u.unitClass == LIGHT_AIRCRAFT_CLASS) continue;
        TakeProgrammeEntry(i, side);
        FlyDueStrike(i);
        // Comes after the programme and the strike, because either may have changed the target or
        // used up rounds. Air-landing classes keep a mission without rounds.
        if (IsMissionTarget(u.target) && !HasMissionRounds(u) && !IsAirLandingClass(u.unitClass))
            EndMission(u);
        FireDueMission(i, side);
        if (u.target > 1000 && (u.missionX > gMaxX - 1 || u.missionY > gMaxY - 1)) u.target = -1;
    }
    gPref[PREF_DELAY] = savedDelay;
    gOffTurnBombardment = 0;
}
