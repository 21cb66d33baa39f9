// The shell of a bombardment mission (see bombardment.h): where one shell falls and how it is
// shown. Its effect on the units of the impact hex is in bombardment_hex_effect.cpp.
#include "combat/bombardment.h"

#include <algorithm>

#include "ai/computer_turn_keys.h"
#include "battle/map_effects.h"
#include "battle/unit_queries.h"
#include "combat/armour_hit.h"
#include "combat/artillery_classes.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/experience.h"
#include "combat/fire_order.h"
#include "combat/fire_smoke.h"
#include "combat/indirect_fire.h"
#include "combat/message_pause.h"
#include "combat/record_shots_fired.h"
#include "combat/resolve_burst_at_hex.h"
#include "combat/scattered_mines.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "shell/animate_shot.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// 1 while a bombardment shell is resolved.
uint8_t gBombardmentShot = 0;
// ResolveBombardmentMission compares each new landing hex with this pair and writes it again after
// the border clamp, so what is remembered is where the shell really fell and not where it was
// aimed.
int16_t gLastBombardX = -1, gLastBombardY = -1;
ImpactRec gImpactQueue[IMPACT_QUEUE_SIZE];
int16_t gImpactQueueCount = 0;

constexpr int16_t LAUNCH_SOUND = 25;
// Takes the place of a spotting range when there is no spotter, so one test against it covers both
// a missing spotter and a spotter without a line of sight.
constexpr int16_t SPOTTING_NONE = 999;
constexpr uint8_t PROGRAMMED_TARGET = 172;
constexpr int16_t MORTAR_IMPACT = 6415; // the indirect shell's burst
constexpr int MAX_VOLLEYS = 20;         // a rate of fire from a foreign file is held here

// The class-50 default is written back into the unit record, so the call changes the unit. The
// mortar bonus comes after the cap and applies from a rate of 5: 5 gives 6 volleys, 4 stays 4.
// Class 211 fires about half its rate, held to 1 to 3, so a rate of 9 gives (9 + 1) / 2 = 5, cut
// to 3.
int16_t GetBombardVolleys(int16_t u) {
    if (u < 0 || u >= MAX_UNITS) return 0;
    UnitRec& f = gUnit[u];
    const uint8_t c = f.unitClass;
    if (c == 50 && f.rateOfFire == 0) f.rateOfFire = 9;
    const int r = std::min<int>(f.rateOfFire, MAX_VOLLEYS);
    int v = r;
    if (IsMortarFirerClass(c) && !IsSalvoRocketClass(c) && r >= 5) v = r + 1;
    if (c == 210) v = 1;
    if (c == 211) v = std::clamp((r + 1) / 2, 1, 3);
    return static_cast<int16_t>(v);
}

bool IsPreRegisteredTarget(int16_t side, int16_t x, int16_t y) {
    if (side < 0 || side > 1) return false;
    for (const TargetPointRec& p : gPri[side])
        if (p.used == 1 && p.x == x && p.y == y) return true;
    return false;
}

void QueueImpact(int16_t x, int16_t y, int16_t picture, uint8_t count, uint8_t spread) {
    // With 48 entries the new one goes to index 48 and the count becomes 49. The next goes to
    // index 49 and the count stays there. PlayHeldImpacts draws no more than the first 49, so
    // whatever lands in the last entry is not shown.
    const int i = std::clamp<int>(gImpactQueueCount, 0, IMPACT_QUEUE_SIZE - 1);
    gImpactQueue[i] = {x, y, picture, count, spread};
    if (gImpactQueueCount < IMPACT_QUEUE_SIZE - 1) gImpactQueueCount = static_cast<int16_t>(i + 1);
}

// A spotter that is not an in-use unit of the firer's side counts as none.
static int16_t ValidSpotter(int16_t u) {
    // The result can be the firer itself, when it is its own mission caller. The accuracy rules
    // test s != u to tell that case from a separate observer.
    const int16_t s = gUnit[u].missionCaller;
    if (s < 0 || s >= MAX_UNITS || s >= gUnitCount) return -1;
    if (!gUnit[s].inUse || gUnit[s].side != gUnit[u].side) return -1;
    return s;
}

// An absent spotter (-1) counts as experience 0, so the rolls against it need no case of their
// own.
static int Experience(int16_t unit) {
    return unit >= 0 && unit < MAX_UNITS ? gUnit[unit].experience : 0;
}

// Drifted shells and moved missions stay one hex inside the map border on both coordinates.
static void PullInsideBorder(int16_t* x, int16_t* y) {
    *x = static_cast<int16_t>(std::clamp<int>(*x, 1, std::max(1, gMaxX - 2)));
    *y = static_cast<int16_t>(std::clamp<int>(*y, 1, std::max(1, gMaxY - 2)));
}

static void EndMission(UnitRec& f) {
    f.target = -1;
    // A count of zero marks the next mission as not yet ranged, which brings back the wide scatter
    // of a first shell.
    f.rangingShots = 0;
}

static void ShowMissionMessage(const char* format, const char* name) {
    ClearMessagePane();
    AddCombatLineInk(PALETTE_TEXT, 16, 12, format, name);
}

// How far the first shell of an area-fire order strays, by distance and sight.
static int AreaFireAccuracy(int dist, bool blind, int experience, bool* registered) {
    int a = 0;
    if (dist <= 3) {
        *registered = true;
    } else if (dist <= 15) {
        a = (RandomBelow(99) > 76 || blind) ? 2 : 1;
    } else {
        // Beyond 15 hexes the steps add up: at 35 hexes and blind it is 2 + 1 + 1 + 1 = 5. At 25
        // hexes with the target in sight and a bad roll it is 4, which the limit for seen targets
        // under 30 hexes brings back to 2.
        a = 2;
        if (dist > 19) ++a;
        if (dist > 30) ++a;
        if (blind || RandomBelow(99) >= 50) ++a;
    }
    a = std::min(a, 5);
    if (!blind && a > 2 && dist < 30) a = 2;
    // The roll is out of 200, so experience counts for about half its value as a percentage: 80
    // gives some 40 percent. Success puts the shell on the ordered hex.
    if (RandomBelow(200) < experience && a > 0) {
        a = 0;
        *registered = true;
    }
    return a;
}

// The weapon class is tested before the warhead, so flame and class 18 keep their own picture at
// any strength. For the rest the upper bounds are exclusive: warhead 4 gives 1513, 5 gives 1548
// and 8 gives 1526.
static int16_t ImpactPicture(int wc, int e) {
    if (wc == WEAPON_CLASS_18) return 6400;
    if (IsFlameWeaponClass(static_cast<uint8_t>(wc))) return 1574;
    if (e < 2) return 1561;
    if (e < 5) return 1513;
    if (e < 8) return 1548;
    return 1526;
}

// Works in stages whose order matters: the accuracy class a is settled from spotter, registration
// and distance, then turned into a landing hex, and only then is the shell shown and its effect
// applied. gFireDone tells the first shell of a firing (0) from those that follow (1); the first
// is the one that raises rangingShots.
void ResolveBombardmentMission(int16_t u, int16_t slot, int16_t x, int16_t y) {
    HandleComputerTurnKeys();
    if (u < 0 || u >= MAX_UNITS || u >= gUnitCount || slot < 0 || slot >= WEAPON_SLOTS) return;
    UnitRec& f = gUnit[u];
    // x and y are moved by scatter further down; these keep the ordered hex, from which an
    // area-fire order starts afresh.
    const int16_t ox = x, oy = y;
    // HEAT stands in for HE only in slot 0, against a plain hex target, when the HE is gone and
    // more than 4 HEAT rounds are left.
    int k = AMMO_HE;
    if (f.target == TARGET_CLUSTER_BOMBARD)
        k = AMMO_AP;
    else if (slot == 0 && f.ammo[0][AMMO_HE] == 0 && f.target == TARGET_HEX &&
             f.ammo[0][AMMO_HEAT] > 4)
        k = AMMO_HEAT;
    // The mission is left standing, so a unit that recovers can take it up again.
    if (f.status == UNIT_STATUS_RETREATING || f.status == UNIT_STATUS_ROUTED) return;
    const int V = GetBombardVolleys(u);
    if (f.rangingShots > V && slot == 0 && !gIndirectFire) {
        EndMission(f);
        return;
    }
    // Running dry ends the mission only for slot 0 before any shell of this firing. After a first
    // shell, or for a secondary slot, the call just returns and the mission stays.
    if (f.ammo[slot][k] == 0 && !gIndirectFire) {
        if (gFireDone == 1 || slot != 0) return;
        EndMission(f);
        return;
    }
    const int16_t w = f.weapon[slot];
    if (!IsWeaponIndex(w)) return;
    const WeaponRec& wr = gWeaponCache[w];
    const int e = wr.warhead, wc = wr.weaponClass;
    const int16_t savedFastArt = gPref[PREF_FAST_ART];
    // Shots at a plain hex are shown at once, not queued, so the preference is switched off until
    // the end of the function. A return added between here and there would have to restore it and
    // clear gBombardmentShot.
    if (f.target == TARGET_HEX) gPref[PREF_FAST_ART] = 0;
    gBombardmentShot = 1;
    const bool striker = IsStrikeAircraftClass(f.unitClass);
    const bool rockets = IsBombardRocketClass(f.unitClass);
    // Launch sound.
    if ((e > 3 && wr.range > 4 && gUnitClassMoveType[f.unitClass] == MOVE_AIR) ||
        IsGuidedWeaponClass(static_cast<uint8_t>(wc))) {
        PlayRecordedSound(LAUNCH_SOUND);
    }
    // The spotter and what it sees.
    int16_t s = ValidSpotter(u);
    // The spotter is struck from the firer's record, so later shells of the mission go without it
    // too, even if it recovers.
    if (s >= 0 && gUnit[s].status > UNIT_STATUS_PINNED) {
        f.missionCaller = -1;
        s = -1;
    }
    const int16_t sr = s >= 0
                           ? GetSpottingRange(s, static_cast<int16_t>(-x), static_cast<int16_t>(-y))
                           : SPOTTING_NONE;
    const int sExp = Experience(s);
    const int turn = gScenario.turn;
    // Accuracy class: the random hex steps a shell strays.
    int a = 2;
    // A missing spotter (-1) also differs from u, so an unspotted first shell falls in this case.
    // From the third ranging shell on the class stays at 2, except for rockets, which keep 4.
    if (s != u && f.rangingShots == 0 && turn > 0)
        a = 4;
    else if (rockets)
        a = 4;
    else if (f.rangingShots < 3 && turn > 0)
        a = (s < 0 || RandomBelow(100) > f.experience || RandomBelow(100) > sExp) ? 3 : 2;
    // The observer's error.
    if (s >= 0 && s != u && f.rangingShots == 0 && RandomBelow(99) > sExp) {
        // When the observer fails its roll the firer takes stress, but the observer's leader may
        // learn from it: the artillery skill rises by one if a roll beats its present value, so a
        // leader at 80 or more gains nothing here.
        AddUnitStressLight(u);
        const int16_t L = gUnit[s].leader;
        if (L >= 0 && L < MAX_LEADERS && RandomBelow(80) > gLeader[L].artCommand)
            gLeader[L].artCommand = static_cast<uint8_t>(std::min(255, gLeader[L].artCommand + 1));
    }
    // p marks a target whose position is known: a registered point, visible units there with a
    // good observer roll, or a mission set by this turn's programme. At this point a is 2 or more,
    // so setting it to 2 can only tighten the fall.
    bool p = IsPreRegisteredTarget(gLoc[u].side, x, y);
    if (s >= 0 && CountVisibleUnitsAtHex(x, y) > 0 && RandomBelow(200) <= sExp) p = true;
    if (f.bombardMark == PROGRAMMED_TARGET) p = true;
    if (p) a = 2;
    if (InClassSet(f.unitClass, {9, 21, 39, 184})) a -= 1;
    if (striker) a = 0;
    // Observation: lasers and range finders.
    bool laser = false;
    if (sr < SPOTTING_NONE && s >= 0 && s != u && IsObserverClass(gUnit[s].unitClass)) {
        if (gUnit[s].ew == 15) {
            laser = true;
            a = 1;
        }
        // The range finder works out to twice its value. With 20, a hex 39 away allows class 1, or
        // 0 together with a laser, while one 40 away gets no more than the limit of 2.
        if (gUnit[s].rangeFinder >= 20) {
            a = std::min(a, 2);
            if (HexDistance(gLoc[s].x, gLoc[s].y, x, y) < 2 * gUnit[s].rangeFinder) {
                a = std::min(a, 1);
                if (laser) a = 0;
            }
        }
    } else if (s >= 0 && IsObserverClass(gUnit[s].unitClass) && gUnit[s].ew == 15) {
        laser = true;
        a = std::min(a, 2);
    }
    if (laser && p) a = 1;
    // The unobserved first volley may move the mission itself.
    if (sr >= SPOTTING_NONE && slot == 0 && f.rangingShots == 0 && !striker) {
        ShowMissionMessage(s < 0 ? "%.15s has no spotter\n" : "%.15s spotter has no LOS\n", f.name);
        DelayMs(1000);
        PauseForMessage();
        // Both the firer and the spotter have to fail before the drift grows; one good roll keeps
        // the class worked out above.
        if (RandomBelow(100) > f.experience && RandomBelow(100) > sExp) {
            if (!p)
                a = laser ? (RandomBelow(99) > 70 ? 3 : 4) : 6;
            else
                a = laser ? (RandomBelow(99) > 70 ? 2 : 3) : 4;
        }
        ScatterHex(static_cast<int16_t>(a), x, y, &x, &y);
        PullInsideBorder(&x, &y);
        // The drifted hex replaces the mission's own, so later shells fall around the wrong place
        // as well. The clamp has to come first, since a negative coordinate would wrap in these
        // bytes.
        f.missionX = static_cast<uint8_t>(x);
        f.missionY = static_cast<uint8_t>(y);
        gLastSmokeX = x;
        gLastSmokeY = y;
        // The error is now part of the mission hex; keeping the large class would apply it a
        // second time.
        a = 1;
    }
    // The flag is not cleared in this function. From here on it makes these shells skip the flight
    // and burst as indirect fire.
    if (wc == WEAPON_CLASS_MINELETS || wc == WEAPON_CLASS_BOMBLETS) gIndirectFire = 1;
    // The firer's position and distance.
    int16_t fx = 0, fy = 0;
    // An off-map firer keeps this value, which rules out the point-blank case below and skips the
    // corrections for the firer's own sight.
    int dist = 99;
    if (!f.offMap) {
        fx = gLoc[u].x;
        fy = gLoc[u].y;
        // An aircraft with a weapon range below 2 bombs from overhead: its marker moves one hex
        // ahead, and the target hex becomes the origin of the shot. The distance is then measured
        // from that hex to itself, and no firing smoke is laid.
        if (IsStrikerClass(f.unitClass) && wr.range < 2 && !gIndirectFire && !gFireDone) {
            int16_t nx = fx, ny = fy;
            StepHexInDirection(gLoc[u].hullFacing, 1, fx, fy, &nx, &ny);
            ClearMessagePane();
            AddCombatLineInk(PALETTE_TEXT, 16, 12, "BOMBING AREA");
            PumpAndPresentPane(PANE_SLOT_MESSAGE);
            DelayMs(500);
            MoveUnitMarker(u, nx, ny);
            f.target = TARGET_HEX;
            ScrollViewToCursor();
            fx = x;
            fy = y;
            a = 0;
        }
        dist = GetHexRange(x, y, fx, fy);
        if (GetSpottingRange(u, static_cast<int16_t>(-x), static_cast<int16_t>(-y)) <
                SPOTTING_NONE ||
            dist < 6) {
            if (dist <= 3)
                a = 0;
            else if (a >= 2)
                a -= 1;
        }
        // Puts some error back into the best classes. Against a plain hex most draws give 1.
        // Otherwise distance decides: at 30 hexes the first roll passes for draws below 20 out of
        // 40, and a second roll must pass too. Classes of 2 and more are left alone.
        if (f.target == TARGET_HEX && a < 2 && RandomBelow(99) < 86)
            a = 1;
        else if (a < 2 && RandomBelow(40) < dist - 10 && RandomBelow(99) < 86 && dist > 2)
            a = 1;
        else if (a < 2)
            a = 0;
        if (fx != x || fy != y) AddSmokeToHex(fx, fy, static_cast<int16_t>(e));
    } else {
        fy = y;
        // Places the origin on the target's row, halfway to the firer's home edge: for x = 20 on a
        // map 60 wide that is 10 on one side and 40 on the other.
        fx = static_cast<int16_t>(gScenario.homeEdge[gLoc[u].side & 1] == 0 ? x / 2
                                                                            : (x + gMaxX) / 2);
    }
    // Where the shell lands.
    bool shown = false;
    // Read only now because an unobserved first volley may have just rewritten them; the scatter
    // below is centred here and not on x and y.
    const int16_t mx = f.missionX, my = f.missionY;
    if (IsFlameWeaponClass(static_cast<uint8_t>(wc)) || dist < 2) {
        // Makes the shell count as a first one again, so it raises rangingShots and is shown.
        gFireDone = 0;
        gLastSmokeX = x;
        gLastSmokeY = y;
        fx = gLoc[u].x;
        fy = gLoc[u].y;
        shown = true;
    } else if (dist > 1 && a > 0 && !gFireDone && f.rangingShots == 0) {
        ScatterHex(static_cast<int16_t>(a), mx, my, &x, &y);
    } else if (!striker && (gFireDone == 1 || a > 0)) {
        // Later shells spread by the difference of two draws, which favours the middle: r = 3
        // gives -2 to 2 on each axis, with 0 in 3 of 9 cases. When the ranging count is a multiple
        // of 3 the spread is one narrower, and r = 1 leaves no offset at all.
        int r = (RandomBelow(99) > 66 || f.unitClass == 211) ? 3 : 2;
        if (InClassSet(f.unitClass, {31, 43, 137, 151, 210, 236, 245}))
            r = 4;
        else if (f.rangingShots % 3 == 0)
            r -= 1;
        if (s < 0 && RandomOneToN(3) == 1) r += 1;
        const int dy = RandomBelow(static_cast<int16_t>(r)) - RandomBelow(static_cast<int16_t>(r));
        const int dx = RandomBelow(static_cast<int16_t>(r)) - RandomBelow(static_cast<int16_t>(r));
        y = static_cast<int16_t>(my + dy);
        x = static_cast<int16_t>(mx + dx);
    }
    // One shell in five falls on the mission hex itself, whatever the scatter gave, unless the
    // firer uses rockets or the class is 4 or worse.
    if (a < 4 && RandomOneToN(5) == 1 && !rockets) {
        x = mx;
        y = my;
    }
    // An area-fire order falls by the firer's own sight.
    uint8_t blind = 0;
    // Drops the hex and accuracy class worked out so far and starts again from the ordered hex,
    // judged by what the firer itself can see.
    if (gAreaFireOrder) {
        fx = gLoc[u].x;
        fy = gLoc[u].y;
        x = ox;
        y = oy;
        f.missionX = static_cast<uint8_t>(std::clamp<int>(ox, 0, 255));
        f.missionY = static_cast<uint8_t>(std::clamp<int>(oy, 0, 255));
        dist = GetHexRange(ox, oy, fx, fy);
        blind = GetSpottingRange(u, static_cast<int16_t>(-ox), static_cast<int16_t>(-oy)) >=
                        SPOTTING_NONE
                    ? 1
                    : 0;
        a = AreaFireAccuracy(dist, blind != 0, f.experience, &p);
        if (a > 0) ScatterHex(static_cast<int16_t>(a), ox, oy, &x, &y);
        if (!blind) p = false;
    }
    // No shell twice on one hex.
    if (!striker && !p && (f.target == TARGET_BOMBARD || f.target == TARGET_CLUSTER_BOMBARD) &&
        x == gLastBombardX && y == gLastBombardY)
        StepHexInDirection(RandomBelow(6), 1, x, y, &x, &y);
    // Runs after the last step that can move the shell, so everything below works on a hex inside
    // the border.
    PullInsideBorder(&x, &y);
    gLastBombardX = x;
    gLastBombardY = y;
    // The line of text.
    {
        const TextStateRec saved = SaveTextState();
        gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
        WipePaneRecorded(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_ALERT);
        gTextBackColour = -1;
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_GREY_1;
        const bool bombardment =
            gUnitClassCategory[f.unitClass] != UNIT_CATEGORY_INFANTRY && !striker && dist > 4;
        PrintTextAt(4, 1, bombardment ? "%.15s firing BOMBARDMENT\n" : "%.15s attacking hex\n",
                    f.name);
        PumpAndPresent();
        RestoreTextState(saved);
    }
    const int16_t pic = ImpactPicture(wc, e);
    // The shell's flight and impact.
    if (gPref[PREF_ANIM_LEVEL] < 2 && !striker) {
        fx = x;
        fy = y;
    } else if (gIndirectFire || (striker && dist < 2)) {
        fx = x;
        fy = y;
    }
    RecordShotsFired(u, slot, 1, 1);
    if (RandomBelow(100) == 20 && !f.offMap) gLoc[u].hidden = 0;
    if (!gFireDone) {
        // Stops at 254 so the byte cannot wrap to 0, which would make an old mission look like a
        // new one.
        if (f.rangingShots < 254) f.rangingShots = static_cast<uint8_t>(f.rangingShots + 1);
        gFireDone = 1;
        shown = true;
    }
    // A shell is shown in one of three ways: flown across the map, held in the queue for a fast
    // phase, or played as a burst on the spot for indirect fire. Airborne firers are not queued,
    // whatever the preference.
    const bool flown = !gIndirectFire && (shown || gPref[PREF_ANIM_LEVEL] > 0) &&
                       (gPref[PREF_FAST_ART] == 0 || f.airborne);
    if (flown) {
        if (!f.airborne) gImpactSound = 0;
        AnimateShot(fx, fy, x, y, 1, pic, -1);
    } else if (gPref[PREF_FAST_ART] && !f.airborne && !gIndirectFire) {
        QueueImpact(x, y, pic, 1, 0);
    } else if (gIndirectFire) {
        const bool spread =
            wc == WEAPON_CLASS_BOMBLETS || (wc == WEAPON_CLASS_MINELETS && f.unitClass != 211);
        const uint8_t count = spread ? 6 : 1, across = spread ? 2 : 0;
        if (gPref[PREF_FAST_ART] == 0 || f.airborne) {
            int sx = 0, sy = 0;
            HexCentreToScreen(x - gViewX, y - gViewY, &sx, &sy);
            PlayEffectAtHex(sx, sy, MORTAR_IMPACT, count, across, 1);
        } else {
            QueueImpact(x, y, MORTAR_IMPACT, count, across);
        }
    }
    // The ground: smoke, craters, ruins.
    if (RandomBelow(3) < 2) AddSmokeToHex(x, y, static_cast<int16_t>(e));
    const bool blast =
        f.target == TARGET_CLUSTER_BOMBARD || f.target == TARGET_BOMBARD ||
        (f.target == TARGET_HEX && wr.range < 4 && e >= 10 && IsEngineerClass(u) && dist <= 3);
    // The ground is changed before the units are hit, so the cover flags read in SoftUnitEffect
    // are those this shell left behind.
    ApplyShellToTerrain(x, y, w, blast ? 1 : 0);
    if (flown) ScrollViewToCursor();
    // Several shells can share one round: the flag lets only the first of them draw ammunition
    // from the slot. Bomblets, minelets and cluster missions are not charged here.
    if (!gSlotRoundSpent && wc != WEAPON_CLASS_BOMBLETS && wc != WEAPON_CLASS_MINELETS &&
        f.target != TARGET_CLUSTER_BOMBARD) {
        SpendAmmoRound(u, slot, static_cast<int16_t>(k));
        gSlotRoundSpent = 1;
    }
    const int16_t kill = static_cast<int16_t>(std::max<int>(1, wr.kill[k]));
    gShotRange = RANGE_FROM_ABOVE;
    ResolveBurstAtHex(x, y, -1, u, w, static_cast<int16_t>(k));
    // The units in the impact hex (around it for bomblets).
    if (wc == WEAPON_CLASS_BOMBLETS) {
        // Bomblets act on the six neighbouring hexes and not on the impact hex itself.
        for (int16_t d = 0; d < 6; ++d) {
            int16_t nx = x, ny = y;
            StepHexInDirection(d, 1, x, y, &nx, &ny);
            ApplyBombardmentToHex(u, slot, nx, ny, kill, w, static_cast<int16_t>(e),
                                  static_cast<int16_t>(wc), blind, f.unitClass,
                                  static_cast<int16_t>(k));
        }
    } else {
        ApplyBombardmentToHex(u, slot, x, y, kill, w, static_cast<int16_t>(e),
                              static_cast<int16_t>(wc), blind, f.unitClass,
                              static_cast<int16_t>(k));
    }
    if (gIndirectFire && wc == WEAPON_CLASS_MINELETS) {
        AddScatteredMines(x, y);
        // Class 210 mines seven hexes, the impact and its neighbours, with the single volley
        // GetBombardVolleys allows it.
        if (f.unitClass == 210) {
            for (int16_t d = 0; d < 6; ++d) {
                int16_t nx = x, ny = y;
                StepHexInDirection(d, 1, x, y, &nx, &ny);
                AddScatteredMines(nx, ny);
            }
        }
    }
    gPref[PREF_FAST_ART] = savedFastArt;
    gBombardmentShot = 0;
}
