// Minefields and demolition charges met by moving units (see map_effects.h). Mines and wire only
// take effect while the MINES preference is on; a hovercraft is never harmed.
#include "ai/ai_react_bombard_hex.h"
#include "battle/bail_out_crew.h"
#include "battle/map_effects.h"
#include "battle/move_hazards.h"
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "battle/update_morale_state.h"
#include "combat/destroy_unit.h"
#include "combat/detonate_explosives.h"
#include "combat/message_pause.h"
#include "combat/shock_nearby_friendly_units.h"
#include "combat/update_unit_figure_icon.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/preferences.h"
#include "gamedata/transport_loading.h"
#include "gamedata/unit_classes.h"
#include "platform/vfx/vfx.h"
#include "shell/animate_shot.h"
#include "shell/fractions.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/sound.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"
#include "shell/waits.h"

// Resolves mines and demolition charges for a unit in a hex and lets a side's units clear mines,
// dragon's teeth and wire. A mine object's turretFacing is not a direction but the number of mines
// left, and wire shares the same object range with values above 1000. The planes gMine,
// gMineDetect, gWire and gDragon mark the same obstacles by hex, so plane and object have to be
// cleared together. EnterMinefield rolls for a hit and passes it to the vehicle or foot routine.
// EngineersClear works on the same counts and can call EnterMinefield when a mine clearing attempt
// achieves nothing.
constexpr int16_t MINE_SOUND = 24;
constexpr int16_t MINE_DETECTED_SOUND = 1;
constexpr int16_t MINE_KILL_SOUND = 72;
constexpr int16_t MINE_EXPLOSION_PICTURE = 1548;
constexpr int16_t MINEFIELD_PICTURE = 1426;
constexpr int16_t MINE_WRECK_PICTURE = 1467;
constexpr int MINE_RESISTANT_ARMOUR = 7;

// Returns the first object of the shared range on the hex, be it mines or wire, so the caller has
// to rule out wire by itself. ObstacleObject makes that distinction by the count.
static int16_t ObstacleObjectAt(int16_t x, int16_t y) {
    for (int16_t i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i)
        if (gLoc[i].x == x && gLoc[i].y == y) return i;
    return -1;
}

static int ViewSideForMessages() {
    return ComputerIsPhasing() ? 2 : gViewSide;
}

// The format takes one argument: the name when there is one, else the number. A format with %d
// therefore needs a null name, as FootOnMine passes. The text state is saved before the alert ink
// is set and restored before the pause.
static void MineMessage(int16_t x, int16_t y, const char* format, const char* name, int value) {
    CentreViewOnHex(x, y, 1, ViewSideForMessages());
    const TextStateRec saved = SaveTextState();
    ClearMessagePane();
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    if (name)
        PrintTextAt(18, 14, format, name);
    else
        PrintTextAt(18, 14, format, value);
    PumpAndPresent();
    RestoreTextState(saved, TEXT_STATE_INK);
    PauseForMessage();
}

// The first passenger of a vehicle that hit a mine, put out first, loses men.
static void HurtFirstPassenger(int16_t vehicle, bool resistant) {
    // The link is read before UnloadUnit, because the losses and the pinning below still need the
    // passenger's index once it is off the vehicle.
    const int16_t first = gUnit[vehicle].loadLink;
    if (first < 0 || first >= MAX_UNITS) return;
    UnloadUnit(vehicle, 0, 25, 10, -1);
    UnitRec& p = gUnit[first];
    // In a resistant vehicle the passenger is hurt only on a roll of 33 or less, and then by a
    // draw from RandomBelow(3). Otherwise the loss is drawn from RandomBelow(10) without a first
    // roll.
    LoseMen(first, resistant ? (RandomBelow(99) <= 33 ? RandomBelow(3) : 0) : RandomBelow(10));
    p.status = UNIT_STATUS_PINNED;
    p.movePointsUsed = 99;
    UpdateUnitFigureIcon(first);
}

static void VehicleOnMine(int16_t unit, int16_t x, int16_t y) {
    UnitRec& u = gUnit[unit];
    const bool resistant = UnitClassHas(u.unitClass, CLASS_FLAG_MINE_RESISTANT);
    // r is the roll the vehicle withstands: the larger of its side hull AP armour and its size, or
    // 7 for a resistant class whatever the other two are. With armour 3 and size 5, r is 5, and a
    // roll of 6 or more destroys the vehicle.
    int r = u.armour[ARMOUR_ROW_SIDE_HULL][AMMO_AP] > u.size
                ? u.armour[ARMOUR_ROW_SIDE_HULL][AMMO_AP]
                : u.size;
    if (resistant) r = MINE_RESISTANT_ARMOUR;
    HurtFirstPassenger(unit, resistant);
    if (RandomBelow(9) > r) {
        // The crew gets its chance to bail out before DestroyUnit changes the unit. The higher the
        // experience, the likelier the escape.
        if (RandomBelow(110) < u.experience) BailOutCrew(unit, 1, 99);
        DestroyUnit(unit, 1, -1);
        // The wreck is a separate map object, found at a fixed offset from the unit's own index.
        // It is placed on the mined hex.
        MapObjectRec& wreck = gLoc[unit + WRECK_OBJECT_OFFSET];
        wreck.sprite = static_cast<int16_t>(MINE_WRECK_PICTURE + RandomBelow(3));
        wreck.turretSprite = static_cast<int16_t>(MINE_WRECK_PICTURE + RandomBelow(3));
        wreck.hullFacing = wreck.turretFacing = 5;
        wreck.hidden = 0;
        wreck.side = 2;
        SetObjectLocation(static_cast<int16_t>(unit + WRECK_OBJECT_OFFSET), x, y);
        // Set directly, since AddSmokeToHex holds its sum at 100 and could not reach the burning
        // value of 101.
        HexAt(x, y)->smoke = HEX_SMOKE_BURNING;
        MineMessage(x, y, "%.15s DESTROYED by MINE", u.name, 0);
        PlaySoundEffect(MINE_KILL_SOUND);
        ShockNearbyFriendlyUnits(unit);
        return;
    }
    // A vehicle that survives loses both speeds. Morale recovery reads that pair of zeros as
    // immobile: it adds suppression for some move types and makes the crew bail out once the unit
    // retreats or routs.
    u.speed = u.waterSpeed = 0;
    UpdateMoraleState(unit, 10);
    u.damage = static_cast<int16_t>(u.damage + 1);
    gLoc[unit].hidden = 0;
    PlaceWreckMarker(unit, IMMOBILISED_PICTURE);
    MineMessage(x, y, "%.15s IMMOBILISED by MINE", u.name, 0);
}

static void FootOnMine(int16_t unit, int16_t x, int16_t y) {
    UnitRec& u = gUnit[unit];
    // A passenger on a motorcycle is put off before the losses are taken, so they are charged to
    // the motorcycle unit itself.
    if (UnitClassHas(u.unitClass, CLASS_FLAG_MOTORCYCLE) && u.loadLink >= 0)
        UnloadUnit(unit, 0, 25, 10, -1);
    const int t = LoseMen(unit, RandomBelow(2) + 1);
    u.status = UNIT_STATUS_PINNED;
    u.movePointsUsed = 99;
    // The unit is already pinned with its movement spent at this point, so a mine that costs no
    // men still stops it.
    if (t <= 0) return;
    UpdateUnitFigureIcon(unit);
    MineMessage(x, y, t == 1 ? " %d CASUALTY in MINEFIELD" : " %d CASUALTIES in MINEFIELD", nullptr,
                t);
    // Morale suffers by the losses, for example 6 for two men. The update runs before the test for
    // an empty unit, which is then destroyed and taken off the map without a wreck.
    UpdateMoraleState(unit, static_cast<int16_t>(3 * t));
    if (u.men == 0) {
        DestroyUnit(unit, 1, -1);
        RemoveObjectFromMap(unit);
    }
}

// Decides what a mined hex does to a unit. Units past routed, border hexes and games with mines
// switched off are left alone. After that comes one roll against a hit number h: a roll above h
// spares the unit and may let engineers find the field, any other roll sets off a mine.
void EnterMinefield(int16_t x, int16_t y, int16_t unit) {
    if (unit < 0 || unit >= gUnitCount || unit >= MAX_UNITS) return;
    UnitRec& u = gUnit[unit];
    if (u.status > UNIT_STATUS_ROUTED || !gPref[PREF_MINES] || IsHexOnMapBorder(x, y)) return;
    const int16_t field = ObstacleObjectAt(x, y);
    // With no object there, or with wire on the hex, the mine marks are dropped, so a wired hex
    // never acts as a minefield.
    if (field < 0 || GetHexPlane(gWire, x, y)) {
        SetHexPlane(gMine, x, y, 0);
        SetHexPlane(gMineDetect, x, y, 0);
        return;
    }
    gUndoUnit = -1;
    const bool known = GetHexPlane(gMineDetect, x, y) == 1;
    int n = gLoc[field].turretFacing;
    // Mines, hexes moved and, in an unknown field after more than one hex, men add up. With 20
    // mines, 3 hexes and 10 men, h is 33 in an unknown field. In a known field the men do not
    // count and 5 comes off, giving 18.
    int h = n + u.hexesMoved;
    if (!known && u.hexesMoved > 1) h += u.men;
    if (u.unitClass == UNIT_CLASS_HOVERCRAFT) return;
    const bool clearer = u.unitClass == UNIT_CLASS_MINECLEAR_TANK ||
                         u.unitClass == UNIT_CLASS_ENGINEER_TANK ||
                         gUnitClassCategory[u.unitClass] == UNIT_CATEGORY_INFANTRY;
    // The division comes before the 5 is taken off. Infantry that has not yet spent movement in a
    // known field goes from 23 to 2, then below zero, and is raised to 1. This branch goes first,
    // so engineers who qualify get the tenth and not the fifth.
    if (u.movePointsUsed == 0 && clearer && known)
        h /= 10;
    else if (IsEngineerClassNumber(u.unitClass))
        h /= 5;
    if (known) {
        h -= 5;
        if (h > 30) h = 30;
    }
    if (h < 1) h = 1;
    if (RandomBelow(50) > h) {
        // Other units pass without learning anything. Engineers uncover the field, and if it was
        // unknown they mark it as detected and use up their movement.
        if (!IsEngineerClassNumber(u.unitClass)) return;
        gLoc[field].hidden = 0;
        if (known) return;
        u.movePointsUsed = u.speed;
        PlaySoundEffect(MINE_DETECTED_SOUND);
        SetHexPlane(gMineDetect, x, y, 1);
        const TextStateRec saved = SaveTextState();
        ClearMessagePane();
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
        PrintTextAt(12, 14, "%.15s detects MINEFIELD", u.name);
        CentreViewOnHex(x, y, 1, ViewSideForMessages());
        PumpAndPresent();
        RestoreTextState(saved, TEXT_STATE_INK);
        PauseForMessage();
        return;
    }
    SetHexPlane(gMineDetect, x, y, 1);
    ClearMessagePane();
    // A hit uses up one mine. The fewer remain, the likelier the whole field disappears, and at 0
    // it is bound to, so no empty field stays on the map.
    n = n > 0 ? n - 1 : 0;
    gLoc[field].turretFacing = static_cast<int16_t>(n);
    if (RandomBelow(5) >= n) {
        SetHexPlane(gMine, x, y, 0);
        SetHexPlane(gMineDetect, x, y, 0);
        RemoveObjectFromMap(field);
    } else {
        gLoc[field].hidden = 0;
        // One picture for each ten mines, held at the fourth: 25 left gives 1428, and 30 or more
        // gives 1429.
        gLoc[field].sprite = static_cast<int16_t>(MINEFIELD_PICTURE + (n / 10 < 3 ? n / 10 : 3));
    }
    CentreViewOnHex(x, y, 1, ViewSideForMessages());
    gImpactSound = MINE_SOUND;
    AnimateShot(x, y, x, y, 1, MINE_EXPLOSION_PICTURE, -1);
    // Motorcycles have a move type above foot but take losses in men as foot units do.
    if (gUnitClassMoveType[u.unitClass] > MOVE_FOOT &&
        !UnitClassHas(u.unitClass, CLASS_FLAG_MOTORCYCLE))
        VehicleOnMine(unit, x, y);
    else
        FootOnMine(unit, x, y);
}

// Checks every unit of the list as a possible enemy charge on this hex. More than one may go off
// in a call, and the loop ends as soon as the moving unit itself is abandoned or worse.
int16_t TriggerDemolitions(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    UnitRec& m = gUnit[unit];
    const int16_t x = gLoc[unit].x, y = gLoc[unit].y;
    if (IsHexOnMapBorder(x, y)) return 0;
    int16_t result = 0;
    const int count = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    for (int16_t d = 0; d < count && m.status < UNIT_STATUS_ABANDONED; ++d) {
        const UnitRec& c = gUnit[d];
        if (c.unitClass != UNIT_CLASS_DEMOLITION || !c.inUse || c.status >= UNIT_STATUS_ABANDONED ||
            c.side == m.side || c.reinfTurn != 0 || c.offMapSupport || gLoc[d].x != x ||
            gLoc[d].y != y)
            continue;
        // Three hexes moved give 88 against a hidden charge and 44 against a visible one. An
        // engineer who moved one hex has 76 halved to 38, or just 2 when ready. The limits of 2
        // and 95 apply last, so neither outcome is certain.
        int chance = 70 + 6 * m.hexesMoved;
        if (!gLoc[d].hidden) chance /= 2;
        if (IsEngineerClassNumber(m.unitClass)) {
            if (m.hexesMoved < 2) {
                chance = TruncatedProduct(chance, 0.5);
                if (m.status == UNIT_STATUS_READY) chance = 2;
            } else {
                chance = TruncatedProduct(chance, 0.8);
            }
        }
        chance = chance > 95 ? 95 : (chance < 2 ? 2 : chance);
        // DetonateExplosives is called only after a successful roll. If it returns 0, nothing is
        // reported and the next charge is tried.
        if (RandomBelow(100) >= chance || !DetonateExplosives(d)) continue;
        CentreViewOnHex(x, y, 1, ViewSideForMessages());
        const TextStateRec saved = SaveTextState();
        ClearMessagePane();
        gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
        PrintTextAt(18, 4, "%.15s TRIGGERS A DEMOLITION!", m.name);
        PumpAndPresent();
        RestoreTextState(saved, TEXT_STATE_INK);
        PauseForMessage();
        AiReactBombardHex(x, y, 75, gCurrentSide);
        result = 1;
    }
    return result;
}

// The engineers at the end of turn. Each kind of obstacle has its own hex test, its workers, its
// effort, its object and its removal; the walk over the side's units is shared.
enum ObstacleKind { OBSTACLE_MINES, OBSTACLE_TEETH, OBSTACLE_WIRE };

// Mines count only once detected, so nobody clears a field that has not been found. The map test
// comes first because the caller may have stepped over the edge.
static bool HexHoldsObstacle(ObstacleKind kind, int16_t x, int16_t y) {
    if (!HexOnMap(x, y)) return false;
    switch (kind) {
    case OBSTACLE_MINES:
        return GetHexPlane(gMineDetect, x, y) == 1 && !IsHexOnMapBorder(x, y);
    case OBSTACLE_TEETH:
        return GetHexPlane(gDragon, x, y) == 1;
    case OBSTACLE_WIRE:
        return GetHexPlane(gWire, x, y) == 1;
    }
    return false;
}

static bool MayWork(ObstacleKind kind, const UnitRec& u) {
    const bool infantry = gUnitClassCategory[u.unitClass] == UNIT_CATEGORY_INFANTRY;
    switch (kind) {
    case OBSTACLE_MINES:
        return u.unitClass == UNIT_CLASS_MINECLEAR_TANK ||
               u.unitClass == UNIT_CLASS_ENGINEER_TANK || infantry;
    case OBSTACLE_TEETH:
        return IsEngineerClassNumber(u.unitClass);
    case OBSTACLE_WIRE:
        return IsEngineerClassNumber(u.unitClass) || infantry;
    }
    return false;
}

// Base effort is men times experience over 10, so 10 men at 60 give 60. Against mines engineers
// raise that to 240, while the two tank classes have fixed values whatever their crew. Against
// wire engineers get 100 and other infantry 30, with a possible 20 more for experience.
static int Effort(ObstacleKind kind, const UnitRec& u) {
    int e = u.men * u.experience / 10;
    const bool engineer = IsEngineerClassNumber(u.unitClass);
    switch (kind) {
    case OBSTACLE_MINES:
        if (u.unitClass == UNIT_CLASS_MINECLEAR_TANK)
            e = 250;
        else if (u.unitClass == UNIT_CLASS_ENGINEER_TANK)
            e = 150;
        else if (engineer)
            e *= 4;
        break;
    case OBSTACLE_TEETH:
        if (u.unitClass == UNIT_CLASS_ENGINEER_TANK)
            e = 300;
        else if (u.unitClass == UNIT_CLASS_MINECLEAR_TANK)
            e = 100;
        break;
    case OBSTACLE_WIRE:
        if (u.unitClass == UNIT_CLASS_ENGINEER_TANK)
            e += 85;
        else if (u.unitClass == UNIT_CLASS_MINECLEAR_TANK)
            e += 60;
        else if (engineer)
            e += 40;
        else
            e /= 2;
        if (RandomBelow(80) < u.experience) e += 20;
        break;
    }
    // Wire work tolerates one hex of movement, the other kinds none. Having moved and not being
    // ready halve the effort once, not twice.
    const bool moved = kind == OBSTACLE_WIRE ? u.hexesMoved > 1 : u.hexesMoved > 0;
    if (moved || u.status != UNIT_STATUS_READY) e /= 2;
    if (kind == OBSTACLE_WIRE && e < 1) e = 1;
    return e;
}

static int16_t ObstacleObject(ObstacleKind kind, int16_t x, int16_t y) {
    if (kind == OBSTACLE_TEETH) {
        for (int16_t i = LOC_DRAGONS_TEETH_FIRST; i <= LOC_DRAGONS_TEETH_LAST; ++i)
            if (gLoc[i].x == x && gLoc[i].y == y) return i;
        return -1;
    }
    // The count tells the two kinds apart: above 1000 the object is wire, otherwise mines. Without
    // this test a mine worker could reduce a wire object on the same hex.
    for (int16_t i = LOC_MINE_FIRST; i <= LOC_MINE_LAST; ++i)
        if (gLoc[i].x == x && gLoc[i].y == y &&
            (kind == OBSTACLE_WIRE) == (gLoc[i].turretFacing > 1000))
            return i;
    return -1;
}

constexpr int16_t TEETH_PICTURE = 1421, TEETH_MANY_PICTURE = 1423;

// Removes what the effort clears; returns the count cleared and whether the obstacle is gone.
static int ClearObstacle(ObstacleKind kind, const UnitRec& u, int effort, int16_t object, int16_t x,
                         int16_t y, bool* gone) {
    MapObjectRec& o = gLoc[object];
    int cleared = 0;
    *gone = false;
    if (kind == OBSTACLE_WIRE) {
        // Wire gets a single attempt per unit and call, unlike the repeated attempts for mines and
        // teeth below.
        if (RandomBelow(static_cast<int16_t>(effort + 1)) <= RandomBelow(50)) return 0;
        int k = 1;
        bool tankRoll = false;
        if (u.unitClass == UNIT_CLASS_ENGINEER_TANK && RandomBelow(99) > 25) {
            ++k;
            tankRoll = true;
            if (RandomBelow(99) < u.experience) ++k;
        } else if (u.unitClass == UNIT_CLASS_MINECLEAR_TANK && RandomBelow(99) > 50) {
            ++k;
            tankRoll = true;
        }
        // The engineer bonus applies only when no tank bonus was won, which limits an engineer
        // tank to three strands and other engineers to two.
        if (!tankRoll && IsEngineerClassNumber(u.unitClass) && RandomBelow(99) < u.experience / 2)
            ++k;
        o.turretFacing = static_cast<int16_t>(o.turretFacing - k);
        // Strands are counted from 1000. From 1003, clearing two leaves 1001 and the wire stands;
        // one more gives 1000 and it goes. The count then becomes -1, so the freed object no
        // longer passes for wire.
        if (o.turretFacing < 1001) {
            SetHexPlane(gWire, x, y, 0);
            o.turretFacing = -1;
            RemoveObjectFromMap(object);
            *gone = true;
        }
        return k;
    }
    // Each pass, successful or not, halves the effort, so 60 allows six tries at 60, 30, 15, 7, 3
    // and 1, each less likely to work. An effort of 0 allows none.
    for (int e = effort; e > 0 && !*gone; e /= 2) {
        const bool works = RandomBelow(static_cast<int16_t>(e + 1)) > RandomBelow(50) &&
                           (kind != OBSTACLE_MINES || RandomBelow(80) < u.morale) &&
                           RandomBelow(100) > u.suppression;
        if (!works) continue;
        ++cleared;
        o.turretFacing = static_cast<int16_t>(o.turretFacing > 0 ? o.turretFacing - 1 : 0);
        const int left = o.turretFacing;
        if (kind == OBSTACLE_MINES) {
            o.sprite = static_cast<int16_t>(MINEFIELD_PICTURE + (left / 10 < 3 ? left / 10 : 3));
            if (RandomBelow(10) >= left) {
                SetHexPlane(gMine, x, y, 0);
                SetHexPlane(gMineDetect, x, y, 0);
                RemoveObjectFromMap(object);
                *gone = true;
            }
        } else {
            o.sprite = static_cast<int16_t>((left < 10 ? TEETH_PICTURE : TEETH_MANY_PICTURE) +
                                            RandomBelow(2));
            // Teeth do not have to be cleared to the last: with 4 or fewer left the obstacle
            // always goes, and with a few more it depends on the roll.
            if (left < RandomBelow(5) + 5) {
                SetHexPlane(gDragon, x, y, 0);
                RemoveObjectFromMap(object);
                *gone = true;
            }
        }
    }
    return cleared;
}

// The caller skips units that cleared nothing, so the last branch of each kind means exactly one.
// The remaining count is shown only for mines that still stand.
static void ReportClearing(ObstacleKind kind, const UnitRec& u, int cleared, bool gone, int left) {
    switch (kind) {
    case OBSTACLE_MINES:
        if (gone)
            PrintTextAt(18, 4, "%.15s CLEARS A PATH THROUGH THE MINES", u.name);
        else if (cleared > 1)
            PrintTextAt(18, 4, "%.15s CLEARS %d MINES (%d)", u.name, cleared, left);
        else
            PrintTextAt(18, 4, "%.15s CLEARS 1 MINE (%d)", u.name, left);
        break;
    case OBSTACLE_TEETH:
        if (cleared > 1)
            PrintTextAt(18, 4, "%.15s CLEARS %d DRAGON TEETH", u.name, cleared);
        else
            PrintTextAt(18, 4, "%.15s CLEARS 1 DRAGONS TOOTH", u.name);
        break;
    case OBSTACLE_WIRE:
        if (gone)
            PrintTextAt(18, 4, "%.15s CLEARS A PATH THROUGH THE WIRE", u.name);
        else if (cleared > 1)
            PrintTextAt(18, 4, "%.15s CLEARS %d STRANDS OF WIRE", u.name, cleared);
        else
            PrintTextAt(18, 4, "%.15s CLEARS 1 STRAND OF WIRE", u.name);
        break;
    }
}

// Walks the side's units in index order and lets each work on one hex. A later unit finds the
// obstacle as an earlier one left it, so a field already removed is skipped.
static void EngineersClear(ObstacleKind kind, int16_t side) {
    if (gScreenWidth == 640)
        DrawActionIcon(PANE_SLOT_FULL, 0, 0);
    else if (gPanes[PANE_SLOT_FULL])
        VfxWipePane(gPanes[PANE_SLOT_FULL], PALETTE_BLACK);
    gTextBackColour = -1;
    gCurrentTextPane = PANE_SLOT_MESSAGE;
    const int count = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    for (int16_t i = 0; i < count; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side) continue;
        int16_t x = gLoc[i].x, y = gLoc[i].y;
        // Engineers not standing on an obstacle of this kind work on the hex their hull faces.
        // Other workers can clear only the hex they are in.
        if (IsEngineerClassNumber(u.unitClass) && !HexHoldsObstacle(kind, x, y))
            StepHexInDirection(WrapDirection(gLoc[i].hullFacing), 1, x, y, &x, &y);
        if (gLoc[i].side != side || u.status > UNIT_STATUS_PINNED ||
            !HexHoldsObstacle(kind, x, y) || !MayWork(kind, u))
            continue;
        const int effort = Effort(kind, u);
        const int16_t object = ObstacleObject(kind, x, y);
        if (object < 0) continue;
        bool gone = false;
        const int cleared = ClearObstacle(kind, u, effort, object, x, y, &gone);
        // A failed attempt on mines can set one off, more often in a dense field and with little
        // experience. The worker is treated as having entered the hex, even if it works from the
        // one beside it.
        if (kind == OBSTACLE_MINES && cleared == 0 &&
            RandomBelow(200) < gLoc[object].turretFacing && RandomBelow(100) > u.experience)
            EnterMinefield(x, y, i);
        CentreViewOnHex(x, y, 0, ViewSideForMessages());
        if (kind != OBSTACLE_WIRE || cleared > 0) ClearMessagePane();
        if (cleared == 0) continue;
        gUndoUnit = -1;
        ReportClearing(kind, u, cleared, gone, gLoc[object].turretFacing);
        AiReactBombardHex(x, y, 75, gCurrentSide);
        if (kind == OBSTACLE_WIRE)
            PumpAndPresent();
        else
            PumpAndPresentPane(PANE_SLOT_FULL);
        if (kind != OBSTACLE_TEETH) DelayMs(2000);
        PauseForMessage();
        if (kind != OBSTACLE_WIRE) ClearMessagePane();
    }
}

void ClearMines(int16_t side) {
    EngineersClear(OBSTACLE_MINES, side);
}

void ClearDragonTeeth(int16_t side) {
    EngineersClear(OBSTACLE_TEETH, side);
}

void ClearWire(int16_t side) {
    EngineersClear(OBSTACLE_WIRE, side);
}
