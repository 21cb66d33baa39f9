// The soft-target shot and the choice of ammunition (see soft_target_shot.h). Products with a
// fraction are truncated toward zero at once, as the rules state them.
#include "combat/soft_target_shot.h"

#include <algorithm>

#include "battle/map_effects.h"
#include "battle/update_morale_state.h"
#include "combat/armour_hit.h"
#include "combat/bombardment.h"
#include "combat/can_weapon_engage.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/experience.h"
#include "combat/fire_order.h"
#include "combat/hard_target_shot.h"
#include "combat/hit_chance.h"
#include "combat/indirect_fire.h"
#include "combat/message_pause.h"
#include "combat/raise_op_fire_ranges.h"
#include "combat/record_shots_fired.h"
#include "combat/resolve_burst_at_hex.h"
#include "combat/resolve_he_effect.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "shell/animate_shot.h"
#include "shell/armour_angles.h"
#include "shell/fractions.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/text_output.h"

// Carries one slot's shot from the choice of round to its casualties. ChooseAmmoForTarget scores
// the kinds the slot still holds, and FireAtSoftTarget takes the answer, spends the round and
// builds up the kill K, the warhead wh and the hit chance c. Rolls against c give hits h and
// suppression points m, which feed the morale checks, ResolveHeEffect and finally
// ResolveBurstAtHex. The globals gSlotRoundSpent and gFireDone let repeated calls share one spent
// round and one set of first-shot records; nothing here clears them.
constexpr int16_t LAUNCH_SOUND = 25;

void ClampToOwnMapEdge(int16_t unit, int16_t* x, int16_t* y) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return;
    // As unsigned, -1 becomes 65535, so one compare catches a column off either side. The row is
    // not tested, and a firer on the map keeps its position.
    if (static_cast<uint16_t>(*x) < static_cast<uint16_t>(gMaxX)) return;
    *y = static_cast<int16_t>(gMaxY / 2);
    *x = static_cast<int16_t>(gScenario.homeEdge[gUnit[unit].side & 1] ? gMaxX - 1 : 1);
}

int16_t ChooseAmmoForTarget(int16_t u, int16_t s, int16_t t, uint8_t* good, int16_t location) {
    // Cleared before any return, so the early answers below, HE at a soft target among them, leave
    // it 0.
    if (good) *good = 0;
    if (u < 0 || u >= MAX_UNITS || s < 0 || s >= WEAPON_SLOTS) return AMMO_NONE;
    const UnitRec& f = gUnit[u];
    const uint8_t* rounds = f.ammo[s];
    // With no valid target unit only HE is offered.
    if (t < 0 || t >= gUnitCount || t >= MAX_UNITS) return rounds[AMMO_HE] ? AMMO_HE : AMMO_NONE;
    const int wi = f.weapon[s];
    if (!IsWeaponIndex(wi)) return AMMO_NONE;
    const WeaponRec& w = gWeaponCache[wi];
    const UnitRec& target = gUnit[t];
    int16_t level = 0;
    const int16_t aspect = TargetHitAspect(t, u, &level, 0);
    // Five aspects to a level: level 1 with aspect 3 is slot 8, the index into the hit slot
    // tables.
    const int slot = std::clamp(level * 5 + std::clamp<int>(aspect, 0, 4), 0, 14);
    if (w.weaponClass == WEAPON_CLASS_HESH && target.unitClass == 0 && rounds[AMMO_HEAT])
        return AMMO_HEAT;
    if (w.weaponClass == WEAPON_CLASS_SAM && !target.airborne && w.pen[AMMO_HEAT] == 0)
        return AMMO_NONE;
    // HE is taken whenever the slot has it. Without it, guns, infantry and support get HEAT from
    // slot 0 only, or AP marked as HEAT; whatever matches neither falls through to the scoring.
    if (IsSoftTarget(t)) {
        if (rounds[AMMO_HE]) return AMMO_HE;
        const uint8_t cat = gUnitClassCategory[target.unitClass];
        if ((cat == UNIT_CATEGORY_GUN || cat == UNIT_CATEGORY_INFANTRY ||
             cat == UNIT_CATEGORY_SUPPORT) &&
            CanWeaponEngage(u, t, s)) {
            if (s == 0 && rounds[AMMO_HEAT]) return AMMO_HEAT;
            if (rounds[AMMO_AP] && w.pen[AMMO_AP] == AP_PEN_IS_HEAT) return AMMO_AP;
        }
    }
    const int16_t d = static_cast<int16_t>(UnitDistance(u, t));
    // The first kind with rounds is the fallback for when no kind gets a score, as with AP alone
    // against an unarmoured target.
    int answer = AMMO_NONE;
    int e[4] = {-1, -1, -1, -1};
    for (int i = AMMO_HE; i <= AMMO_HEAT; ++i) {
        if (rounds[i] == 0) continue;
        if (answer == AMMO_NONE) answer = i;
        e[i] = GetExpectedPenetration(static_cast<int16_t>(wi), d, static_cast<int16_t>(i));
    }
    int score[4] = {-1, -1, -1, -1};
    const bool armoured =
        target.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE] > 0 && target.leavesWreck && !target.airborne;
    for (int i = 0; i < 4; ++i) {
        if (e[i] < 0) continue;
        if (armoured) {
            // A round whose penetration is the AP_PEN_IS_HEAT marker is measured against the HEAT
            // armour column.
            const int column = w.pen[i] == AP_PEN_IS_HEAT ? AMMO_HEAT : i;
            int a;
            // With no location given, the aspect picks the plate and its slope counts; a given
            // location is read as bare thickness.
            if (location < 0) {
                const int row = gHitSlotArmourRow[slot];
                const int plate = gHitSlotLocation[slot];
                a = SlopedArmourThickness(target.armour[row][column],
                                          plate < 6 ? static_cast<int16_t>(target.slope[plate])
                                                    : int16_t{0});
            } else {
                a = target.armour[std::clamp<int>(location, 0, 8)][column];
            }
            // Penetration as a percentage of armour: 30 against 19 gives 3000 / 20 = 150. The
            // added 1 avoids a division by zero and means that 100 is reached only when
            // penetration exceeds the armour.
            score[i] = e[i] * 100 / (a + 1);
        } else if (i == AMMO_HE) {
            score[i] = 200;
        } else if (i == AMMO_HEAT) {
            score[i] = 100;
        }
    }
    int best = -1;
    // Only a strictly higher score replaces the best, so a tie stays with the lower index.
    for (int i = 0; i < 4; ++i)
        if (score[i] > -1 && (best < 0 || score[i] > score[best])) best = i;
    if (best >= 0) answer = best;
    const int x = RandomBelow(5) + 135;
    const int front = target.armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP];
    // Sabot gives way to AP that scores twice the armour, or failing that to HEAT at three times.
    if (answer == AMMO_SABOT && score[AMMO_AP] >= 200) answer = AMMO_AP;
    if (answer == AMMO_SABOT && score[AMMO_HEAT] >= 300) {
        // HEAT gives way to the better of AP and sabot once either reaches x, 135 to 139, but only
        // if the front hull also beats a roll of 6 to 8.
        answer = AMMO_HEAT;
    } else if (answer == AMMO_HEAT && (score[AMMO_AP] >= x || score[AMMO_SABOT] >= x)) {
        if (RandomBelow(3) + 6 < front)
            answer = score[AMMO_AP] < score[AMMO_SABOT] ? AMMO_SABOT : AMMO_AP;
    } else if (front > 0 && front < RandomBelow(6) + 6 &&
               score[AMMO_HEAT] >= RandomBelow(15) + 100 && rounds[AMMO_HEAT]) {
        // On a thin front AP still stands in earlier years: the limit varies from 71 to 75, and
        // the armour must be below a roll of 5 to 7.
        const bool keepAp = answer == AMMO_AP &&
                            gScenario.year < 73 + RandomBelow(3) - RandomBelow(3) &&
                            front < RandomBelow(3) + 5;
        if (!keepAp) answer = AMMO_HEAT;
    }
    if (answer != AMMO_NONE && rounds[answer] == 0) answer = AMMO_NONE;
    // This speaks for the best score, even where the swaps above have moved the answer to another
    // kind.
    if (good && best >= 0 && score[best] >= 100) *good = 1;
    return static_cast<int16_t>(answer);
}

void FireAtSoftTarget(int16_t u, int16_t s, int16_t t) {
    if (u < 0 || u >= 1000 || t < 0 || t >= 1000 || s < 0 || s >= WEAPON_SLOTS ||
        !IsWeaponIndex(gUnit[u].weapon[s]) || gUnit[t].reinfTurn != 0) {
        ShowCombatMessage(16, 16, "BAD TARGET");
        return;
    }
    UnitRec& f = gUnit[u];
    UnitRec& target = gUnit[t];
    // Aircraft in flight are handed over before anything is spent or recorded here.
    if (target.airborne && target.landingState != 1) {
        FireAtHardTarget(u, s, t);
        return;
    }
    const int16_t wi = f.weapon[s];
    const WeaponRec& w = gWeaponCache[wi];
    const uint8_t cls = w.weaponClass;
    int k = ChooseAmmoForTarget(u, s, t, nullptr, -1);
    // Other kinds go on only against vehicles, fixed-wing ones excepted unless of class 215, or as
    // AP marked as HEAT. A refusal here comes before the round is spent, so it costs nothing.
    if (k != AMMO_HE && k != AMMO_HEAT) {
        bool fire;
        if (target.isVehicle)
            fire = !IsFixedWingClass(target.unitClass) || target.unitClass == 215;
        else
            fire = k == AMMO_AP && w.pen[AMMO_AP] == AP_PEN_IS_HEAT && CanWeaponEngage(u, t, s);
        if (!fire) return;
    }
    gShotAmmoKind = static_cast<uint8_t>(k);
    // Only the first call while the flag is clear pays for a round.
    if (!gSlotRoundSpent) {
        SpendAmmoRound(u, s, static_cast<int16_t>(k));
        gSlotRoundSpent = 1;
    }
    RecordShotsFired(u, s, 1, 1);
    if (target.suppression == 0) UpdateMoraleState(t, 1);
    AddUnitStressLight(u);
    int wh = w.warhead;
    // A kill value of 10 stays 10 for HE and becomes 6 for HEAT, or 9 from a HESH weapon; AP
    // marked as HEAT also gives 6, and the rest get 1.
    int K;
    if (k == AMMO_HE)
        K = w.kill[AMMO_HE];
    else if (k == AMMO_HEAT)
        K = cls == WEAPON_CLASS_HESH ? w.kill[AMMO_HE] - 1
                                     : TruncatedProduct(w.kill[AMMO_HE], 0.666);
    else if (k == AMMO_AP && w.pen[AMMO_AP] == AP_PEN_IS_HEAT)
        K = TruncatedProduct(w.kill[AMMO_HE], 0.666);
    else
        K = 1;
    K = std::max(K, 1);
    int n = 1;
    // The launch shakes the target before any hit is rolled, so even a miss has this effect.
    if ((gUnitClassMoveType[f.unitClass] == MOVE_AIR && wh >= 4 && w.range >= 5) ||
        IsGuidedWeaponClass(cls)) {
        PlayRecordedSound(LAUNCH_SOUND);
        CheckMoraleAfterHit(t, 2);
    }
    if (IsRocketLauncherClass(f.unitClass)) {
        UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(2) + 5));
        if (!target.dugIn) {
            CheckMoraleAfterHit(t, 3);
            CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(2) + 5));
        }
    }
    // The AP count serves as the number of rolls and also multiplies the kill value: K 4 with a
    // count of 6 gives K 24 and six rolls.
    if (IsStrafingClass(f.unitClass) && f.ammo[s][AMMO_AP] > 1) {
        K *= f.ammo[s][AMMO_AP];
        n = f.ammo[s][AMMO_AP];
    }
    K = std::min(K, 250);
    // The weapon line.
    {
        // Pane, background and ink are shared globals, so they are saved here and put back after
        // the line is printed.
        const TextStateRec saved = SaveTextState();
        WipePaneRecorded(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_ALERT);
        gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
        gTextBackColour = -1;
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_GREY_1;
        PrintTextAt(8, 1,
                    w.range < 2 ? "using %.15s ::::::::::::::::::::::::::"
                                : "firing %.15s :::::::::::::::::::::::::",
                    w.name);
        PumpAndPresent();
        RestoreTextState(saved);
        ShortPauseForMessage();
    }
    // These are copies: a wild shot moves the aim point and the drawing moves the start, while the
    // units stay where they are.
    int16_t fx = gLoc[u].x, fy = gLoc[u].y, ax = gLoc[t].x, ay = gLoc[t].y;
    bool first = false;
    // Done once per fire action. The first flag also makes the shot below animate when the
    // animation level is 0.
    if (!gFireDone) {
        if (f.rangingShots < 254) f.rangingShots = static_cast<uint8_t>(f.rangingShots + 1);
        RecordShotsFired(u, -1, 1, 1);
        gFireDone = 1;
        first = true;
    }
    const int R = GetHexRange(fx, fy, ax, ay);
    // Holds the range plus one, limited to 255 to fit a byte: a shot from 7 hexes raises it to 8.
    if (R >= target.fireRange) target.fireRange = static_cast<uint8_t>(std::min(255, R + 1));
    RaiseOpFireRangesWhenFiredOn(t, u, static_cast<int16_t>(R), wi);
    // A warhead of 7 becomes 10 at close range, which also changes the later bonuses, the picture,
    // the smoke and the HE effect.
    if (R < 4 && wh > 5) wh = wh * 3 / 2;
    int c = ComputeHitChance(u, wi, t, static_cast<int16_t>(R), s);
    if (IsAtgmWeaponClass(cls) || cls == WEAPON_CLASS_PGM) {
        c += 30;
        // The year bonuses add up: a PGM after 99 has 30 + 20 + 10 = 60 before the vehicle bonus.
        if (cls == WEAPON_CLASS_PGM) {
            if (gScenario.year > 79) c += 20;
            if (gScenario.year > 99) c += 10;
        }
        if (target.isVehicle && R > 2 * w.minRange) c += 25;
    } else if (cls == WEAPON_CLASS_ARM) {
        // Electronic warfare on both sides counts: target 4 and firer 3 give 50 - 12 + 6 = 44.
        c += 50 - 3 * target.ew + 2 * f.ew;
    }
    if (cls == WEAPON_CLASS_18) {
        if (R < 2 || gBombardmentShot) {
            c = std::min(c + 50, 90);
            K = TruncatedProduct(K, 1.5);
        }
        // Indirect fire by any weapon class other than WEAPON_CLASS_18 takes this branch too, and
        // gets the bonus at whatever range.
        UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(10) + 15));
    } else if (IsFlameWeaponClass(cls) || gIndirectFire) {
        if (R < 2 || gIndirectFire) {
            K = TruncatedProduct(K, 1.3);
            c += 30;
        }
        UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(12) + 8));
    }
    if (IsRocketLauncherClass(f.unitClass)) {
        // Being dug in blunts rockets: K 20 becomes 25 here but 50 in the open, and the hit bonus
        // is 5 instead of 20.
        if (target.dugIn) {
            c += 5;
            UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(4) + wh / 4 + 4));
            K = TruncatedProduct(K, 1.25);
        } else {
            K = TruncatedProduct(K, 2.5);
            c += 20;
            UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(6) + wh / 2 + 8));
        }
    }
    // This limit comes before the situational modifiers, so only those can lift the chance above
    // 90.
    c = std::min(c, 90);
    bool panicked = false;
    const bool ready = f.status == UNIT_STATUS_READY;
    const int moved = f.hexesMoved;
    const bool hidden = gLoc[u].hidden != 0;
    // Nerve test at close quarters. The sum is held to 195 against a roll of 0 to 200, so even the
    // best firer panics on 196 to 200.
    if (R < 2) {
        int v = f.morale + f.experience;
        if (!ready) v = TruncatedProduct(v, 0.75);
        v = std::min(v, 195);
        if (v < RandomBelow(201) && target.status == UNIT_STATUS_READY && target.unitClass != 0) {
            panicked = true;
            UpdateMoraleState(u, static_cast<int16_t>(RandomBelow(2) + 1));
            RecordShotsFired(u, -1, 1, 0);
            if (RandomOneToN(4) == 1) gFirerPanicStop = 1;
        }
    }
    // A firer within one hex that fails this experience roll gets a second roll in the next
    // branch, for a much smaller bonus.
    if (R < 2 && RandomBelow(100) < f.experience && !panicked) {
        c += ready ? RandomBelow(5) + RandomBelow(static_cast<int16_t>(wh)) + 15
                   : RandomBelow(3) + 5;
        if (R < 1) c += 10;
        if (moved) c -= 10;
    } else if (R < 4 && RandomBelow(100) < f.experience && !panicked) {
        c += RandomBelow(2) + 1;
        if (cls == WEAPON_CLASS_SMALL_ARMS && w.range > 1)
            c += (R < 3 && w.range < 5 && w.kill[k < 4 ? k : 0] > 2) ? 4 : 2;
    }
    const uint8_t tcat = gUnitClassCategory[target.unitClass];
    if ((tcat == UNIT_CATEGORY_INFANTRY || tcat == UNIT_CATEGORY_SUPPORT) && target.hexesMoved) {
        c += target.hexesMoved;
        if (R < 8) c += 1;
    }
    if ((target.isVehicle || IsLargeSoftClass(target.unitClass)) && R <= 6 && ready)
        c += target.size + 1;
    if (!moved && ready && R < 10 && !panicked) {
        c += 1;
        if (hidden) c += RandomOneToN(3) + 2;
    }
    // Comes on top of the bonus just above: a ready, hidden firer that has not moved gains 29 to
    // 36 in all at this range.
    if (R <= 3 && !moved && hidden && !panicked) {
        c += RandomBelow(6) + 25;
        K += RandomOneToN(3) + RandomBelow(static_cast<int16_t>(wh));
    }
    // The firer's own movement drives this. With warhead 6 and 4 hexes moved it needs a range
    // below 18 and succeeds 6 times in 10 times 4 in 10, or 24 in 100; K then grows by 6, 12 or
    // 18.
    if (R < 2 * wh - moved + 10 && wh > 3 && !target.airborne && !panicked &&
        RandomBelow(10) < wh && RandomBelow(10) < moved) {
        K += RandomOneToN(3) * wh;
        UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(6) + wh + 4));
    }
    if (panicked && R < 2) c = std::max(c / 2, 5);
    if ((f.dugIn || target.unitClass == 0) && !panicked && ready && !target.airborne)
        c += RandomOneToN(4) + RandomBelow(2);
    // Entrenched foot troops are harder to hit beyond 3 hexes, except for machine guns and
    // snipers.
    if (R > 3 && target.dugIn &&
        (tcat == UNIT_CATEGORY_INFANTRY || tcat == UNIT_CATEGORY_SUPPORT) &&
        !IsMachineGunClass(f.unitClass) && !IsSniperClass(f.unitClass))
        c = TruncatedProduct(c, 0.6);
    if (!ready) c = TruncatedProduct(c, 0.8);
    c = std::clamp(c, 1, 99);
    {
        const TextStateRec saved = SaveTextState();
        gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
        gTextBackColour = -1;
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_GREY_1;
        if (panicked)
            PrintTextAt(320, 1, "Hit Chance %d%% * - Firer Panicked ", c);
        else
            PrintTextAt(320, 1, "Hit Chance %d%%   ", c);
        PumpAndPresent();
        RestoreTextState(saved);
    }
    gShotRange = static_cast<int16_t>(IsStrafingClass(f.unitClass) ? 99 : R);
    // Small arms roll by headcount less range: 12 men give 7, and at range 4 that leaves 3. At
    // least one roll remains, and experience may add another.
    if (cls == WEAPON_CLASS_SMALL_ARMS && s == 0 && !target.airborne) {
        n = TruncatedProduct(f.men, 0.6);
        if (R > 2) n -= R;
        if (R > 6) n -= 1;
        n = std::max(n, 1);
        if (RandomBelow(100) < f.experience) n += 1;
    }
    int h = 0, m = 0;
    for (int i = 0; i < n; ++i) {
        // With a chance of 40, rolls of 0 to 40 hit, 41 to 45 are near misses worth 2 suppression
        // points, and 46 to 60 are worth 1.
        const int d = RandomBelow(100);
        if (d <= c) {
            ++h;
            m += 2;
        } else if (d <= c + 20) {
            m += d <= c + 5 ? 2 : 1;
            if (((cls == 2 || cls == 3 || cls == 5) && w.warhead == 1) || cls == WEAPON_CLASS_AAA)
                m += 1;
        }
    }
    bool wild = false;
    if (h == 0) {
        const int a = std::max<int>(0, GetRangeAccuracy(wi, static_cast<int16_t>(R)));
        // The poorer the accuracy, the likelier a miss goes astray: accuracy 50 scatters on 51 to
        // 249. The picture, smoke, terrain effect and burst then all follow the new hex.
        if (a < RandomBelow(250) && R > 4) {
            int16_t nx = ax, ny = ay;
            ScatterHex(1, ax, ay, &nx, &ny);
            ax = nx;
            ay = ny;
            wild = true;
        }
    }
    const int16_t picture = cls == WEAPON_CLASS_18    ? 6400
                            : IsFlameWeaponClass(cls) ? 1574
                            : wh > 7                  ? 1526
                            : wh >= 5                 ? 1548
                            : wh >= 2                 ? 1513
                                                      : 1561;
    if (!gIndirectFire && (first || gPref[PREF_ANIM_LEVEL] >= 1)) {
        ClampToOwnMapEdge(u, &fx, &fy);
        AnimateShot(fx, fy, ax, ay, 1, picture, -1);
    }
    if (wh > 3 || RandomBelow(3) == 1) AddSmokeToHex(ax, ay, static_cast<int16_t>(wh));
    if (k == AMMO_HE)
        ApplyShellToTerrain(
            ax, ay, wi, f.target == TARGET_CLUSTER_BOMBARD || f.target == TARGET_BOMBARD ? 1 : 0);
    // Near misses count here, so a shot with no hit can still suppress.
    if (IsSoftTarget(t) && m > 0) {
        UpdateMoraleState(t, 1);
        CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(2) + m));
        if (hidden) CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(2) + 1));
    }
    if (hidden) {
        if (R < 3) CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(2) + 1));
        CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(2) + 1));
    }
    if (IsStrafingClass(target.unitClass)) {
        CheckMoraleAfterHit(t, static_cast<int16_t>(RandomOneToN(6) + 2));
        gShotRange = 99;
    }
    // Minelets stop after their morale effect, with neither direct casualties nor a burst.
    if (cls == WEAPON_CLASS_MINELETS) return;
    if (h > 0 && !wild) {
        UpdateMoraleState(t, static_cast<int16_t>(h + 2));
        ResolveHeEffect(t, static_cast<int16_t>(K), static_cast<int16_t>(wh),
                        static_cast<int16_t>(h * 100), u);
        AddUnitStress(u);
    }
    // The count is read after the HE effect, so a target just emptied of men steadies a suppressed
    // firer.
    if (target.men == 0 && f.suppression > 1) UpdateMoraleState(u, -1);
    // With no hit the burst is aimed at the hex instead of the unit. It comes last, after the
    // direct effect on the target.
    ResolveBurstAtHex(ax, ay, wild || h == 0 ? TARGET_HEX : t, u, wi, static_cast<int16_t>(k));
}
