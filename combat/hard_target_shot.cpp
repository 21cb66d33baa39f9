// The hard or air target shot (see hard_target_shot.h).
#include "combat/hard_target_shot.h"

#include <algorithm>

#include "battle/map_effects.h"
#include "battle/movement.h"
#include "battle/update_morale_state.h"
#include "combat/apply_unit_casualties.h"
#include "combat/armour_hit.h"
#include "combat/best_hit_chance.h"
#include "combat/bombardment.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/destroy_unit.h"
#include "combat/experience.h"
#include "combat/fire_order.h"
#include "combat/hit_chance.h"
#include "combat/indirect_fire.h"
#include "combat/message_pause.h"
#include "combat/missile_defences.h"
#include "combat/raise_op_fire_ranges.h"
#include "combat/record_shots_fired.h"
#include "combat/resolve_burst_at_hex.h"
#include "combat/shock_nearby_friendly_units.h"
#include "combat/soft_target_shot.h"
#include "combat/spotting.h"
#include "combat/spotting_range.h"
#include "combat/turn_to_face_attacker.h"
#include "combat/weapon_classes.h"
#include "combat/weapon_slots.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "shell/animate_shot.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Resolves one shot at an armoured or flying target, from the choice of round to the burst on the
// ground. FireAtHardTarget settles the ammunition, builds up the hit chance and rolls; a hit on a
// unit in the air goes to DamageAirUnit and ends there, while other hits go to the armour rules
// and then, like misses, on to terrain and burst. Helicopters may leave through MaybeBreakOff and
// TakeEvasiveAction, with gEvading guarding against nesting. The order's flags gFireDone and
// gSlotRoundSpent are set here but not cleared, so the caller must reset them between orders and
// slots.
constexpr int16_t LAUNCH_SOUND = 25;
constexpr int16_t EXPLOSION_SOUND = 4;

uint8_t gEvading = 0;

// A non-null text is printed through a string format and value is ignored; with null the format
// must take an integer.
static void HeaderLine(int x, const char* format, const char* text, int value) {
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_GREY_1;
    if (text)
        PrintTextAt(x, 1, format, text);
    else
        PrintTextAt(x, 1, format, value);
    PumpAndPresent();
    RestoreTextState(saved);
}

// Fixed-wing aircraft are refused, and so is any evasion during a launch reaction. The unit moves
// with its spent points set to 0, and afterwards 3 points are charged on top of the earlier
// figure, held at 255 because the field is one byte.
void TakeEvasiveAction(int16_t u) {
    if (u < 0 || u >= MAX_UNITS || IsFixedWingClass(gUnit[u].unitClass) || gLaunchReaction) return;
    UnitRec& r = gUnit[u];
    const uint8_t saved = r.movePointsUsed;
    r.movePointsUsed = 0;
    if (!gLoc[u].hidden) AddCombatLine(16, 16, "%.15s TAKES EVASIVE ACTION !!!", r.name);
    const int16_t savedAnimation = gPref[PREF_ANIMATION];
    gPref[PREF_ANIMATION] = 1;
    // While this is 1 MaybeBreakOff returns at once, so a hit taken during the steps cannot start
    // a second evasion.
    gEvading = 1;
    const int16_t gx = static_cast<int16_t>(gScenario.homeEdge[r.side & 1] ? gMaxX - 5 : 5);
    // The goal row falls within 2..gMaxY - 3, clear of the map's top and bottom rows.
    const int16_t gy = static_cast<int16_t>(RandomBelow(static_cast<int16_t>(gMaxY - 4)) + 2);
    r.heliAltitude = HELI_LOW;
    UpdateHelicopterHeight(u, 0);
    for (int steps = 1;; ++steps) {
        const uint8_t moved = MoveUnitOneHex(gx, gy, u, 1, 0, 1, 0);
        gCursorX = gLoc[u].x;
        gCursorY = gLoc[u].y;
        ScrollViewToCursorTight();
        // The limit is drawn anew after each step: step 1 never ends the loop, step 2 ends it one
        // time in three, step 3 two in three, and step 4 always. A failed move or a lost unit ends
        // it sooner, without a draw.
        if (!moved || r.status >= UNIT_STATUS_ABANDONED || steps >= RandomBelow(3) + 2) break;
    }
    // A unit abandoned or worse during the move must keep that status, so only a survivor is set
    // back to ready.
    if (r.status < UNIT_STATUS_ABANDONED) {
        r.suppression = 1;
        r.status = UNIT_STATUS_READY;
        UpdateMoraleState(u, 1);
    }
    r.movePointsUsed = static_cast<uint8_t>(std::min(255, saved + 3));
    gPref[PREF_ANIMATION] = savedAnimation;
    gEvading = 0;
}

// Rolls raw damage from warhead and round, then wears it down by armour, range and chance before
// adding it to the unit's total. It does not destroy the unit; FireAtHardTarget compares the total
// with the front hull's HE armour afterwards. An invalid firer is allowed: the weapon is named
// instead, and the rules that need a firer are skipped.
void DamageAirUnit(int16_t t, int16_t weapon, int16_t f, int16_t slot, int16_t k) {
    if (t < 0 || t >= MAX_UNITS || !IsWeaponIndex(weapon)) return;
    UnitRec& u = gUnit[t];
    const WeaponRec& wr = gWeaponCache[weapon];
    const bool firerOk = f >= 0 && f < MAX_UNITS;
    if (k < 0 || k >= AMMO_KINDS) k = AMMO_HE;
    if (!gLoc[t].hidden)
        AddCombatLine(12, 4, "%.15s hit by %.15s", u.name, firerOk ? gUnit[f].name : wr.name);
    PauseForMessage();
    DelayMs(500);
    const int w = wr.warhead;
    const int a = u.armour[ARMOUR_ROW_SIDE_HULL][AMMO_HE];
    const bool sam = wr.weaponClass == WEAPON_CLASS_SAM;
    // With a round other than HE, warhead 3 gives 4 to 21.
    int d = k == AMMO_HE ? RandomIndex(w) + RandomBelow(wr.kill[AMMO_HE]) + 1
                         : RandomBelow(static_cast<int16_t>(6 * w)) + 4;
    if (sam && firerOk && InClassSet(gUnit[f].unitClass, {22, 29, 128, 181}) && k == AMMO_HE &&
        !gStandoffAttack)
        d += 2;
    // Warhead 4 passes on draws 0 to 4 of 45, one time in nine, and the damage is then multiplied
    // by 2, 3 or 4.
    if (RandomBelow(45) <= w) d *= RandomBelow(3) + 2;
    if (RandomOneToN(5) == w) d += 1;
    if (k == AMMO_HEAT) d += 3;
    // A foot firer's warhead 1 weapon in slot 0 discards the roll so far and does 1 up to its
    // number of men.
    if (firerOk && slot == 0 && w == 1 && !sam && !gUnit[f].leavesWreck && !gUnit[f].isVehicle)
        d = RandomOneToN(gUnit[f].men);
    if (d < 1) return;
    // Morale is struck before armour is counted, so a hit that the armour stops still shakes the
    // unit.
    UpdateMoraleState(t, static_cast<int16_t>(RandomOneToN(static_cast<int16_t>(d))));
    if (a > 0) {
        d -= RandomBelow(static_cast<int16_t>(a)) + 1;
        // The draw runs from 0 to the warhead: with warhead 2 against armour 2, two HE hits in
        // three lose 2 more points.
        if (k == AMMO_HE && RandomBelow(static_cast<int16_t>(w + 1)) < a) d -= a;
    }
    if (d > 0) {
        // A quarter of the stronger hits shrink to 1..3, and below, a quarter of the stopped ones
        // still do 1.
        if (RandomBelow(100) < 25 && d > 2) d = RandomBelow(3) + 1;
    } else if (RandomBelow(100) < 25) {
        d = 1;
    }
    // This touches only warheads 0 to 2; warhead 1 loses 1 to 3 points half the time.
    if (RandomBelow(4) > w && d > 0) d -= RandomBelow(3) + 1;
    // Past 55% of its range a weapon other than a SAM keeps about two thirds, rounded down: at
    // range 40 this starts at 23 hexes, and 6 points become 3.
    if (!sam && d > 0 && firerOk &&
        HexDistance(gLoc[f].x, gLoc[f].y, gLoc[t].x, gLoc[t].y) > ExtendedFraction(0.55) * wr.range)
        d = TruncatedProduct(d, 0.666);
    // Every point of armour makes a further pass, taking off up to 2 points and sometimes cutting
    // what is left to 1.
    for (int i = 0; i < a; ++i) {
        if (RandomIndex(99) > 10) --d;
        if (RandomIndex(99) > 50) --d;
        if (RandomBelow(99) < 20 && d > 1) d = 1;
    }
    if (d < 1) return;
    u.damage = static_cast<int16_t>(u.damage + d);
    if (!gLoc[t].hidden) ShowCombatMessage(12, 4, "%.15s damaged (%d)", u.name, u.damage);
    PauseForMessage();
    DelayMs(1000);
}

// Wider than the flying test in FireAtHardTarget, which needs both conditions: a landed aircraft
// still takes air damage, not an armour hit.
static bool IsInAir(const UnitRec& u) {
    return u.airborne || gUnitClassMoveType[u.unitClass] == MOVE_AIR;
}

// A helicopter hit or shot at may break off.
static void MaybeBreakOff(int16_t t) {
    // Each test draws its own number, so the chances add up: about half for most classes, two
    // thirds for class 53 and six in ten for class 205.
    const uint8_t c = gUnit[t].unitClass;
    if (!IsHelicopterClass(c) || gEvading) return;
    if ((c == 53 && RandomBelow(99) >= 66) || (c == 205 && RandomBelow(99) >= 80) ||
        RandomBelow(99) >= 50)
        TakeEvasiveAction(t);
}

// The round is fixed before the hit chance, because ComputeHitChance reads gShotAmmoKind. Returns
// before the round is charged leave gFireDone as it was, so such a call does not count as a shot.
void FireAtHardTarget(int16_t f, int16_t s, int16_t t) {
    if (f < 0 || f >= 1000 || t < 0 || t >= 1000 || s < 0 || s >= WEAPON_SLOTS) return;
    UnitRec& u = gUnit[f];
    UnitRec& target = gUnit[t];
    if (target.reinfTurn > 0) return;
    int k = gShotAmmoKind;
    // Only a shot at the ordered target picks its own round; any other, such as one under a pseudo
    // target, uses the kind already in gShotAmmoKind.
    if (u.target == t) {
        k = ChooseAmmoForTarget(f, s, t, nullptr, -1);
        gShotAmmoKind = static_cast<uint8_t>(k);
    }
    if (k == AMMO_NONE) return;
    const int wi = u.weapon[s];
    if (!IsWeaponIndex(wi)) return;
    const WeaponRec& w = gWeaponCache[wi];
    const bool flying = target.airborne && gUnitClassMoveType[target.unitClass] == MOVE_AIR;
    if (flying) {
        // An anti-tank missile takes HEAT from slot 0, else AP, else HE. Other weapons keep the
        // chosen round only against a helicopter and while they have it, and otherwise fall back
        // to HE.
        if (IsAtgmWeaponClass(w.weaponClass))
            k = s == 0 && GetSlotAmmoTotal(f, 0, AMMO_HEAT) ? AMMO_HEAT
                : GetSlotAmmoTotal(f, s, AMMO_AP)           ? AMMO_AP
                                                            : AMMO_HE;
        else if (!(IsHelicopterClass(target.unitClass) &&
                   GetSlotAmmoTotal(f, s, static_cast<int16_t>(k)) > 0))
            k = AMMO_HE;
        // An aircraft already damaged up to its limit is not shot at again, and no round is spent
        // on it.
        if (IsFixedWingClass(target.unitClass) &&
            target.damage >= target.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE]) {
            gMoveInterrupted = 1;
            return;
        }
        gShotAmmoKind = static_cast<uint8_t>(k);
    }
    if (k < 0 || k >= AMMO_KINDS || GetSlotAmmoTotal(f, s, static_cast<int16_t>(k)) == 0) return;
    // The flag makes repeated shots of a slot share one charged round.
    if (!gSlotRoundSpent) {
        SpendAmmoRound(f, s, static_cast<int16_t>(k));
        gSlotRoundSpent = 1;
    }
    const int wh = w.warhead;
    int kill = w.kill[k];
    if ((wh > 3 && w.range > 4 && gUnitClassMoveType[u.unitClass] == MOVE_AIR) ||
        IsGuidedWeaponClass(w.weaponClass)) {
        PlayRecordedSound(LAUNCH_SOUND);
        if (target.status == UNIT_STATUS_READY)
            CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(2) + 5));
    }
    // Rockets and heavy bombers shake the target.
    const bool rockets = InClassSet(u.unitClass, {137, 151, 236, 245});
    if ((rockets || u.unitClass == 44 || u.unitClass == 223) &&
        target.status == UNIT_STATUS_READY) {
        UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(2) + 2));
        if (!target.dugIn) {
            CheckMoraleAfterHit(t, 2);
            if (rockets) CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(2) + 2));
        }
        AddUnitStressLight(f);
    }
    // A bombing run: the aircraft moves one hex ahead before its first bomb.
    const bool bombingRun = IsStrikerClass(u.unitClass) && w.range < 2 && !gFireDone;
    if (bombingRun) {
        int16_t nx = gLoc[f].x, ny = gLoc[f].y;
        StepHexInDirection(gLoc[f].hullFacing, 1, gLoc[f].x, gLoc[f].y, &nx, &ny);
        if (HexOnMap(nx, ny)) MoveUnitMarker(f, nx, ny);
        ScrollViewToCursor();
        AddCombatLine(18, 4, "BOMBING %.15s", target.name);
    }
    RecordShotsFired(f, s, 1, 1);
    // Kept for the animation test further down, since the flag itself is set just after.
    const bool firstShot = !gFireDone;
    if (!gFireDone) {
        if (u.rangingShots < 254) u.rangingShots = static_cast<uint8_t>(u.rangingShots + 1);
        gFireDone = 1;
    }
    if (gUnitClassMoveType[target.unitClass] == MOVE_AIR) gLoc[t].hidden = 0;
    const int R = GetHexRange(gLoc[f].x, gLoc[f].y, gLoc[t].x, gLoc[t].y);
    int h = ComputeHitChance(f, static_cast<int16_t>(wi), t, static_cast<int16_t>(R), s);
    // The target's own fire range is opened to one hex beyond the firer, so a shot from 12 hexes
    // raises a smaller setting to 13.
    if (R >= target.fireRange) target.fireRange = static_cast<uint8_t>(std::min(255, R + 1));
    RaiseOpFireRangesWhenFiredOn(t, f, static_cast<int16_t>(R), static_cast<int16_t>(wi));
    if (w.weaponClass == WEAPON_CLASS_18) {
        if (R < 1 || gBombardmentShot) h = std::min(h + 50, 90);
        UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(8) + 8));
    } else if (IsFlameWeaponClass(w.weaponClass) || gIndirectFire) {
        if (R < 3 || gIndirectFire) h = std::min(TruncatedProduct(h, 1.2), 90);
        UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(4) + 4));
    }
    // Close in, a passed experience roll adds 30 to 49 for a ready firer and 10 to 24 for any
    // other; sharing the hex adds 10 and having moved costs 10.
    if (R < 2) {
        if (RandomBelow(100) < u.experience)
            h += u.status == UNIT_STATUS_READY ? RandomBelow(20) + 30 : RandomBelow(15) + 10;
        if (R == 0) h += 10;
        if (u.hexesMoved) h -= 10;
    }
    if (bombingRun) h += 20;
    h = std::min(h, 99);
    // The target must pass both rolls, experience and electronic warfare, to cut the chance to a
    // tenth.
    if (w.weaponClass == WEAPON_CLASS_ARM && RandomBelow(120) < target.experience &&
        RandomBelow(u.ew) < target.ew) {
        h /= 10;
        target.shotsThisTurn = 9;
        AddCombatLine(16, 16, "%.15s RADAR shuts down", target.name);
        DelayMs(1000);
    }
    gShotRange = static_cast<int16_t>(R);
    if (u.unitClass == 44 || u.unitClass == 223) {
        // The false range of 99 defeats the distance rolls for breaking off below, which reach 19
        // at most.
        gShotRange = 99;
        if (target.status == UNIT_STATUS_READY)
            CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(6) + 1));
    }
    // Strafing passes.
    const int extra =
        IsStrafingClass(u.unitClass) && u.ammo[s][AMMO_AP] > 1 ? u.ammo[s][AMMO_AP] : 0;
    // The rounds are counted after the charge above. With 4 AP left the chance later gains 12
    // points and a hit gets up to 3 further armour passes.
    kill += extra;
    {
        const TextStateRec saved = SaveTextState();
        WipePaneRecorded(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_ALERT);
        RestoreTextState(saved);
    }
    HeaderLine(8,
               w.range > 1 ? "firing %.15s :::::::::::::::::::::::::"
                           : "using %.15s ::::::::::::::::::::::::::",
               w.name, 0);
    // The strafing bonus is added after the missile defences, so they do not reduce it.
    h = ApplyMissileDefences(f, t, w.weaponClass, R, h);
    h += 3 * extra;
    if (flying && (w.weaponClass == WEAPON_CLASS_AAA || w.weaponClass == WEAPON_CLASS_AUTOCANNON)) {
        // With radar only the last 15% of the range costs accuracy. Without it the cuts multiply:
        // warhead 1, fire control 2 and range 20 at 13 hexes fail both the 12 and the 10 hex
        // limits, so 60 falls to 45 and then 33.
        if (u.fireControl > 99) {
            if (R > ExtendedFraction(0.85) * w.range) h = TruncatedProduct(h, 0.75);
        } else {
            const int fc = IsAntiAircraftFirerClass(u.unitClass) ? u.fireControl : 0;
            if (!IsAntiAircraftFirerClass(u.unitClass) && R > 5 && target.hexesMoved > 2)
                h = TruncatedProduct(h, 0.75);
            if (wh < 2 && R > 3 * fc + 6) h = TruncatedProduct(h, 0.75);
            if (R > w.range / 2) h = TruncatedProduct(h, 0.75);
            if (wh < 2 && R > 2 && h > 10 && target.hexesMoved > 20) h = 10;
        }
    }
    h = std::clamp(h, 1, 95);
    HeaderLine(320, "Hit Chance %d%%   ", nullptr, h);
    DelayMs(250);
    // The draw is 0 to 99 and equality hits, so a chance of 50 succeeds on 51 numbers. At 10 or
    // less, about half of the hits are turned into misses by the 101.
    int r = RandomBelow(100);
    if (r <= h && h <= 10 && RandomBelow(100) > 50) r = 101;
    int16_t ax = gLoc[t].x, ay = gLoc[t].y;
    const bool hit = r <= h;
    // Only beyond 4 hexes does a miss drift one hex: always at an air target, otherwise only when
    // the chance is 3 or less.
    if (!hit && ((RandomBelow(5) > h && R > 4) ||
                 (R > 4 && gUnitClassMoveType[target.unitClass] == MOVE_AIR))) {
        int16_t nx = ax, ny = ay;
        ScatterHex(1, ax, ay, &nx, &ny);
        ax = nx;
        ay = ny;
    }
    const uint8_t wc = w.weaponClass;
    const int16_t picture = wc == WEAPON_CLASS_18    ? 6400
                            : IsFlameWeaponClass(wc) ? 1574
                            : wh < 2                 ? 1561
                            : wh < 5                 ? 1513
                            : wh < 8                 ? 1548
                                                     : 1526;
    if (!gIndirectFire && (firstShot || gPref[PREF_ANIM_LEVEL] > 0))
        AnimateShot(gLoc[f].x, gLoc[f].y, ax, ay, 1, picture, -1);
    if (target.suppression == 0) UpdateMoraleState(t, 1);
    if (hit && IsInAir(target)) {
        gLoc[t].hidden = 0;
        DamageAirUnit(t, static_cast<int16_t>(wi), f, s, static_cast<int16_t>(k));
        AddUnitStress(f);
        if (target.damage >= target.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE]) {
            if (IsFixedWingClass(target.unitClass)) {
                ApplyUnitCasualties(f, t);
            } else {
                // The position is copied first because the unit is taken off the map before the
                // end of this branch.
                const int16_t x = gLoc[t].x, y = gLoc[t].y;
                gImpactSound = 0;
                AnimateShot(x, y, x, y, 1, 1526, -1);
                if (HexOnMap(x, y)) ApplyShellToTerrain(x, y, 999, 1);
                gCursorX = x;
                gCursorY = y;
                ScrollViewToCursor();
                PlayRecordedSound(EXPLOSION_SOUND);
                if (!gLoc[t].hidden) AddCombatLine(18, 24, "%.15s SHOT DOWN", target.name);
                RemoveObjectFromMap(t);
                DestroyUnit(t, 1, f);
                target.missionX = 0;
                target.target = -1;
            }
        } else if (RandomBelow(15) + 5 > gShotRange &&
                   (target.damage > 0 || w.weaponClass == WEAPON_CLASS_SAM)) {
            MaybeBreakOff(t);
        }
        return;
    }
    if (hit) {
        // Exposed passengers are put out before the carrier's armour hit is resolved, about two
        // times in three, but not on a plain water hex.
        if (target.loadLink >= 0 && !target.sheltersPassengers &&
            !(HexOnMap(ax, ay) && HexAt(ax, ay)->flags == HEX_WATER) && RandomBelow(99) > 30)
            UnloadUnit(t, 0, static_cast<int16_t>(kill), static_cast<int16_t>(2 * wh), f);
        ResolveArmourHit(t, static_cast<int16_t>(wi), static_cast<int16_t>(R),
                         static_cast<int16_t>(k), f, static_cast<int16_t>(r));
        // Each further pass strikes 59 times in 100 and stops counting once the vehicle is
        // abandoned or worse.
        for (int pass = 1; pass < extra; ++pass)
            if (RandomBelow(100) > 40 && target.status < UNIT_STATUS_ABANDONED)
                ResolveArmourHit(t, static_cast<int16_t>(wi), static_cast<int16_t>(R),
                                 static_cast<int16_t>(k), f, static_cast<int16_t>(r));
        AddUnitStress(f);
    } else {
        AddCombatLine(12, 14, "Miss");
        PauseForMessage();
    }
    // Hits in the air have already returned, so this is a near miss frightening the target.
    if (target.airborne && target.status < UNIT_STATUS_DESTROYED &&
        (RandomBelow(6) + 3 > gShotRange || target.damage > 0 ||
         w.weaponClass == WEAPON_CLASS_SAM || (RandomBelow(50) < h && RandomBelow(5) + 6 < h)))
        MaybeBreakOff(t);
    // A hit vehicle may swing round to face a shot that could hurt it.
    const int front = target.armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP];
    // Pseudo targets are excluded, so only aimed fire turns the vehicle. Warhead 4, for one,
    // counts under 40 hexes.
    if (u.target < TARGET_BOMBARD &&
        ((wh == 3 && R < 20) || (wh > 3 && R < 10 * wh) || k == AMMO_SABOT || k == AMMO_HEAT ||
         InClassSet(w.weaponClass, {12, 13, 17, 20, 21}) || (front < 5 && R < 40 && wh > 1)))
        TurnToFaceAttacker(t, f);
    // A shot at a helicopter above the ground leaves no mark on the terrain and no burst.
    if (target.airborne && target.heliAltitude > 0) return;
    if (k == AMMO_HE && HexOnMap(ax, ay))
        ApplyShellToTerrain(ax, ay, static_cast<int16_t>(wi),
                            u.target == TARGET_BOMBARD || u.target == TARGET_CLUSTER_BOMBARD);
    // A miss passes TARGET_HEX, so the burst is resolved at the hex, which may be the drifted one,
    // and not at the target.
    ResolveBurstAtHex(ax, ay, hit ? t : TARGET_HEX, f, static_cast<int16_t>(wi),
                      static_cast<int16_t>(k));
}
