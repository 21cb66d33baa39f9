// The hard or air target shot (see hard_target_shot.h).
#include "combat/hard_target_shot.h"

#include <algorithm>

#include "battle/map_effects.h"
#include "battle/movement.h"
#include "battle/update_morale_state.h"
#include "combat/armour_hit.h"
#include "combat/bombardment.h"
#include "combat/combat_classes.h"
#include "combat/combat_message.h"
#include "combat/destroy_unit.h"
#include "combat/fire_order.h"
#include "combat/hit_chance.h"
#include "combat/indirect_fire.h"
#include "combat/message_pause.h"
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
#include "gamedata/preferences.h"
#include "gamedata/unit_classes.h"
#include "shell/animate_shot.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/recorder.h"
#include "shell/sound.h"
#include "shell/text_output.h"
#include "shell/waits.h"

constexpr int16_t LAUNCH_SOUND = 25;
constexpr int16_t EXPLOSION_SOUND = 4;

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

void TakeEvasiveAction(int16_t u) {
    if (u < 0 || u >= MAX_UNITS || !IsHelicopterClass(gUnit[u].unitClass)) return;
    UnitRec& r = gUnit[u];
    const uint8_t saved = r.movePointsUsed;
    const int16_t gx = static_cast<int16_t>(gScenario.homeEdge[gLoc[u].side & 1] ? gMaxX - 5 : 5);
    const int16_t gy = static_cast<int16_t>(RandomBelow(static_cast<int16_t>(gMaxY - 4)) + 2);
    r.heliAltitude = HELI_LOW;
    UpdateHelicopterHeight(u, 0);
    for (int steps = 0; steps < 6; ++steps) {
        if (!MoveUnitOneHex(gx, gy, u, 1, 0, 1, 0) || r.status >= UNIT_STATUS_ABANDONED) break;
        if (steps + 1 >= RandomBelow(3) + 2) break;
    }
    if (r.status < UNIT_STATUS_ABANDONED) {
        r.suppression = 1;
        r.status = UNIT_STATUS_READY;
        UpdateMoraleState(u, 1);
    }
    r.movePointsUsed = static_cast<uint8_t>(std::min(255, saved + 3));
}

void DamageAirUnit(int16_t t, int16_t weapon, int16_t f, int16_t slot, int16_t ammo) {
    if (t < 0 || t >= MAX_UNITS || !IsWeaponIndex(weapon)) return;
    UnitRec& u = gUnit[t];
    const WeaponRec& w = gWeaponCache[weapon];
    int damage = std::max<int>(1, w.kill[ammo >= 0 && ammo < 4 ? ammo : 0] / 4 + w.warhead / 2);
    if (f >= 0 && f < MAX_UNITS && slot == 0 && w.weaponClass == WEAPON_CLASS_SMALL_ARMS)
        damage = RandomOneToN(std::max<int16_t>(1, gUnit[f].men));
    u.damage = static_cast<int16_t>(u.damage + damage);
    const int durability = u.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE];
    if (!gLoc[t].hidden) AddCombatLine(18, 14, "%.15s hit: damage %d", u.name, u.damage);
    if (u.damage >= durability) {
        if (!gLoc[t].hidden) AddCombatLine(18, 24, "%.15s SHOT DOWN", u.name);
        PlaySoundEffect(EXPLOSION_SOUND);
        ShockNearbyFriendlyUnits(t);
        DestroyUnit(t, 1, f);
    } else {
        UpdateMoraleState(t, static_cast<int16_t>(damage * 3));
        if (IsHelicopterClass(u.unitClass)) TakeEvasiveAction(t);
    }
    PauseForMessage();
}

void FireAtHardTarget(int16_t f, int16_t s, int16_t t) {
    if (f < 0 || f >= 1000 || t < 0 || t >= 1000 || s < 0 || s >= WEAPON_SLOTS) return;
    UnitRec& u = gUnit[f];
    UnitRec& target = gUnit[t];
    if (target.reinfTurn > 0) return;
    int k = gShotAmmoKind;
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
        if (IsAtgmWeaponClass(w.weaponClass))
            k = s == 0 && GetSlotAmmoTotal(f, 0, AMMO_HEAT) ? AMMO_HEAT
                : GetSlotAmmoTotal(f, s, AMMO_AP)           ? AMMO_AP
                                                            : AMMO_HE;
        else if (!(IsHelicopterClass(target.unitClass) &&
                   GetSlotAmmoTotal(f, s, static_cast<int16_t>(k)) > 0))
            k = AMMO_HE;
        if (IsFixedWingClass(target.unitClass) &&
            target.damage >= target.armour[ARMOUR_ROW_FRONT_HULL][AMMO_HE]) {
            gMoveInterrupted = 1;
            return;
        }
        gShotAmmoKind = static_cast<uint8_t>(k);
    }
    if (GetSlotAmmoTotal(f, s, static_cast<int16_t>(k)) == 0) return;
    if (!gSlotRoundSpent) {
        SpendAmmoRound(f, s, static_cast<int16_t>(k));
        gSlotRoundSpent = 1;
    }
    const int wh = w.warhead;
    if ((wh > 3 && w.range > 4 && gUnitClassMoveType[u.unitClass] == MOVE_AIR) ||
        IsGuidedWeaponClass(w.weaponClass)) {
        PlaySoundEffect(LAUNCH_SOUND);
        if (target.status == UNIT_STATUS_READY)
            CheckMoraleAfterHit(t, static_cast<int16_t>(RandomBelow(2) + 5));
    }
    RecordShotsFired(f, s, 1, 1);
    if (!gFireDone) {
        if (u.rangingShots < 254) u.rangingShots = static_cast<uint8_t>(u.rangingShots + 1);
        gFireDone = 1;
    }
    if (gUnitClassMoveType[target.unitClass] == MOVE_AIR) gLoc[t].hidden = 0;
    const int R = GetHexRange(gLoc[f].x, gLoc[f].y, gLoc[t].x, gLoc[t].y);
    int h = ComputeHitChance(f, static_cast<int16_t>(wi), t, static_cast<int16_t>(R), s);
    if (R >= target.fireRange) target.fireRange = static_cast<uint8_t>(std::min(255, R + 1));
    if (w.weaponClass == WEAPON_CLASS_18) {
        if (R < 1 || gBombardmentShot) h = std::min(h + 50, 90);
        UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(8) + 8));
    } else if (IsFlameWeaponClass(w.weaponClass) || gIndirectFire) {
        if (R < 3 || gIndirectFire) h = std::min(static_cast<int>(h * 1.2), 90);
        UpdateMoraleState(t, static_cast<int16_t>(RandomBelow(4) + 4));
    }
    if (R < 2) {
        if (RandomBelow(100) < u.experience)
            h += u.status == UNIT_STATUS_READY ? RandomBelow(20) + 30 : RandomBelow(15) + 10;
        if (R == 0) h += 10;
        if (u.hexesMoved) h -= 10;
        h = std::min(h, 99);
    }
    gShotRange = static_cast<int16_t>((u.unitClass == 44 || u.unitClass == 223) ? 99 : R);
    {
        const TextStateRec saved = SaveTextState();
        WipePaneRecorded(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_ALERT);
        RestoreTextState(saved);
    }
    HeaderLine(8,
               w.range > 1 ? "firing %.15s :::::::::::::::::::::::::"
                           : "using %.15s ::::::::::::::::::::::::::",
               w.name, 0);
    if (w.weaponClass == WEAPON_CLASS_SAM) {
        if (target.heliAltitude < 2) h = static_cast<int>(h * 0.75);
        h = std::clamp(h, 5, 80);
    }
    if (flying && (w.weaponClass == WEAPON_CLASS_AAA || w.weaponClass == WEAPON_CLASS_AUTOCANNON)) {
        if (u.fireControl > 99) {
            if (R > w.range * 0.85) h = static_cast<int>(h * 0.75);
        } else {
            const int fc = IsAntiAircraftFirerClass(u.unitClass) ? u.fireControl : 0;
            if (!IsAntiAircraftFirerClass(u.unitClass) && R > 5 && target.hexesMoved > 2)
                h = static_cast<int>(h * 0.75);
            if (wh < 2 && R > 3 * fc + 6) h = static_cast<int>(h * 0.75);
            if (R > w.range / 2) h = static_cast<int>(h * 0.75);
            if (wh < 2 && R > 2 && h > 10 && target.hexesMoved > 20) h = 10;
        }
    }
    h = std::clamp(h, 1, 95);
    HeaderLine(320, "Hit Chance %d%%   ", nullptr, h);
    DelayMs(250);
    int r = RandomBelow(100);
    if (r <= h && h <= 10 && RandomBelow(100) > 50) r = 101;
    int16_t ax = gLoc[t].x, ay = gLoc[t].y;
    const bool hit = r <= h;
    if (!hit && ((RandomBelow(5) > h && R > 4) ||
                 (R > 4 && gUnitClassMoveType[target.unitClass] == MOVE_AIR))) {
        int16_t nx = ax, ny = ay;
        ScatterHex(1, ax, ay, &nx, &ny);
        ax = nx;
        ay = ny;
    }
    const int16_t picture = wh > 7 ? 1526 : wh >= 5 ? 1548 : wh >= 2 ? 1513 : 1561;
    AnimateShot(gLoc[f].x, gLoc[f].y, ax, ay, 1, picture, -1);
    if (hit) {
        if (flying)
            DamageAirUnit(t, static_cast<int16_t>(wi), f, s, static_cast<int16_t>(k));
        else
            ResolveArmourHit(t, static_cast<int16_t>(wi), static_cast<int16_t>(R),
                             static_cast<int16_t>(k), f, static_cast<int16_t>(r));
    } else {
        AddCombatLine(12, 14, "Miss");
        PauseForMessage();
    }
    // A hit vehicle may swing round to face a shot that could hurt it.
    const int front = target.armour[ARMOUR_ROW_FRONT_HULL][AMMO_AP];
    if (u.target < TARGET_BOMBARD &&
        ((wh == 3 && R < 20) || (wh > 3 && R < 10 * wh) || k == AMMO_SABOT || k == AMMO_HEAT ||
         InClassSet(w.weaponClass, {12, 13, 17, 20, 21}) || (front < 5 && R < 40 && wh > 1)))
        TurnToFaceAttacker(t, f);
    ResolveBurstAtHex(ax, ay, hit ? t : TARGET_HEX, f, static_cast<int16_t>(wi),
                      static_cast<int16_t>(k));
}
