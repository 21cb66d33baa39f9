// Damage to the ground itself: bridges blown by explosions (every unit on a fallen bridge is
// lost), craters and ruins growing through their stages, and the losses in collapsing buildings
// (see map_effects.h).
#include "battle/map_effects.h"
#include "battle/movement.h"
#include "battle/unit_queries.h"
#include "combat/destroy_unit.h"
#include "combat/indirect_fire.h"
#include "combat/message_pause.h"
#include "gamedata/game_state.h"
#include "gamedata/map_access.h"
#include "gamedata/type_cache.h"
#include "gamedata/unit_classes.h"
#include "maps/ground_types.h"
#include "shell/animate_shot.h"
#include "shell/effect_object_index.h"
#include "shell/feature_tiles.h"
#include "shell/hex_geometry.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/object_location.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/random.h"
#include "shell/text_output.h"

// Turns explosions into lasting changes of the map. ApplyShellToTerrain takes a shell's weapon and
// decides between fire, smoke, a structural blast and the collapse of a building;
// DestroyHexStructure handles the blast, first trying the bridge and otherwise leaving a crater or
// ruin mark. A collapse uses that same path for its rubble, then costs foot units men and may
// bring down buildings in the next hexes through SpreadFire. The marks are gLoc records whose side
// field holds the growth stage and whose turretFacing holds the kind, so they must not be read as
// units.
constexpr int16_t COLLAPSE_SOUND = 47;
constexpr int16_t RAIL_BRIDGE_TILE_OFFSET = 33 * TILES_PER_FILE;
constexpr int16_t BROKEN_BRIDGE_FRAMES = 6;
constexpr int16_t BROKEN_STONE_END_FRAMES = 8;
constexpr int16_t RUIN_STONE_PICTURE = 1460;
constexpr int16_t RUIN_WOOD_PICTURE = 1452;

// Picture bases by crater kind and stage; + 188 for kinds 0..3 and + 158 for the rubble kinds.
constexpr int16_t kCraterTable[6][6] = {
    {1220, 1221, 1222, 1223, 1224, 1225}, // small crater
    {1212, 1213, 1231, 1214, 1215, 1232}, // large crater
    {1226, 1227, 1228, 1226, 1227, 1228}, // small crater
    {1216, 1217, 1229, 1218, 1219, 1230}, // large crater
    {1290, 1291, 1293, 1290, 1292, 1294}, // wooden building rubble
    {1298, 1299, 1301, 1298, 1300, 1302}, // stone building rubble
};

static bool EditorRuns() {
    return gMapFlags[MAPFLAG_SCENARIO] != 0;
}

// The result is the highest roll that still fails: strength 9 gives 80 - 30 = 50, so rolls 51 to
// 99 succeed, 49 in 100.
static int BlastFailThreshold(int strength) {
    if (strength <= 6) return 80;
    if (strength <= 11) return 80 - (strength - 6) * 10;
    if (strength <= 23) return 20;
    if (strength <= 47) return 10;
    return 1;
}

// Bridge tiles strictly between pieces first and last move on by frames, in both layers; the
// railway and tramline bridges use the same pieces 33 shape files further on.
static void BreakBridgeTiles(int index, int16_t first, int16_t last, int16_t frames) {
    const int16_t lo = MapObjectIconId(first), hi = MapObjectIconId(last);
    for (uint16_t* layer : {&gRoad[index], &gPaved[index]}) {
        const int tile = *layer;
        if (*layer == TILE_NONE) continue;
        if ((tile > lo && tile < hi) ||
            (tile > lo + RAIL_BRIDGE_TILE_OFFSET && tile < hi + RAIL_BRIDGE_TILE_OFFSET))
            *layer = static_cast<uint16_t>(tile + frames);
    }
}

// What is left of a hex whose bridge fell: its water only.
static void KeepOnlyWater(HexRec& hex, int index, bool freezingGroundToo) {
    // Assigning one flag drops all the others, road and bridge included; the order of the tests
    // decides which kind of water is kept.
    const uint32_t f = hex.flags;
    if (gTerId[index] == GROUND_OPEN_WATER)
        hex.flags = HEX_WATER;
    else if (f & HEX_STREAM)
        hex.flags = HEX_STREAM;
    else if (f & HEX_SWAMP)
        hex.flags = HEX_SWAMP;
    else if (f & HEX_WATER)
        hex.flags = HEX_WATER;
    else if (freezingGroundToo && gTerId[index] == GROUND_THICK_ICE)
        hex.flags = 0;
}

static void AnnounceLoss(const char* name) {
    const TextStateRec saved = SaveTextState();
    ClearMessagePane();
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(14, 4, "%.15s Destroyed ****", name);
    PumpAndPresent();
    RestoreTextState(saved, TEXT_STATE_INK);
    PauseForMessage();
}

// Every live unit on the fallen bridge is lost; each one destroyed leaves the hex, so the walk
// ends within the unit count.
static void DestroyUnitsOnBridge(int16_t x, int16_t y) {
    const bool shown = !EditorRuns() && gScenario.turn >= 1;
    if (shown) {
        gCursorX = x;
        gCursorY = y;
        ScrollViewToCursor();
        gImpactSound = COLLAPSE_SOUND;
        AnimateShot(x, y, x, y, 1, 1500, -1);
    }
    for (int guard = 0; guard < MAX_UNITS; ++guard) {
        const int16_t u = FindLiveUnitAtHex(x, y);
        if (u < 0) break;
        RemoveObjectFromMap(u);
        DestroyUnit(u, 1, -1);
        if (shown) AnnounceLoss(gUnit[u].name);
    }
    // The saved move may belong to a unit just destroyed, so it can no longer be taken back.
    gUndoUnit = -1;
    if (shown) PauseForMessage();
}

static bool BlowBridge(int16_t x, int16_t y, int16_t strength) {
    const int index = HexIndex(x, y);
    HexRec& hex = gBlock[index];
    const bool editor = EditorRuns();
    // A wooden bridge falls 4 times in 10, a stone one 2 in 10 and only above strength 7; in the
    // editor the dice are not rolled.
    if ((hex.flags & HEX_WOOD_BRIDGE) && (editor || RandomBelow(10) < 4)) {
        BreakBridgeTiles(index, 973, 977, BROKEN_BRIDGE_FRAMES);
        KeepOnlyWater(hex, index, true);
        return true;
    }
    if (strength > 7 && (hex.flags & HEX_STONE_BRIDGE) && (editor || RandomBelow(10) < 2)) {
        BreakBridgeTiles(index, 1025, 1029, BROKEN_BRIDGE_FRAMES);
        BreakBridgeTiles(index, 1029, 1032, BROKEN_STONE_END_FRAMES);
        KeepOnlyWater(hex, index, false);
        return true;
    }
    return false;
}

static int16_t EffectObjectAt(int16_t x, int16_t y) {
    bool onHex = false;
    const int16_t free = FindEffectObjectSlot(x, y, &onHex);
    // An existing mark is reused, so its kind and stage carry over to the next hit.
    if (onHex) return free;
    if (free >= 0) {
        // -1 in both fields tells MarkCrater that this mark has no stage or kind yet.
        gLoc[free].side = -1;
        gLoc[free].turretFacing = -1;
        SetObjectLocation(free, x, y);
    }
    return free;
}

static void MarkCrater(int16_t x, int16_t y, int16_t strength) {
    HexRec& hex = *HexAt(x, y);
    if (hex.flags & (HEX_WATER | HEX_STREAM)) return;
    const int16_t mark = EffectObjectAt(x, y);
    if (mark < 0) return;
    MapObjectRec& o = gLoc[mark];
    int kind = o.turretFacing;
    if (kind < 0 || kind > 5) {
        // The kind is chosen once, on the first hit. Small craters come from strength below 9 or
        // from cover in the hex, and a building replaces them with its rubble, stone before wood.
        if (strength < 9 || (hex.flags & (HEX_TREES | HEX_STONE_BUILDING | HEX_WOOD_BUILDING))) {
            kind = RandomBelow(2) == 0 ? 2 : 0;
            if (hex.flags & HEX_STONE_BUILDING)
                kind = 5;
            else if (hex.flags & HEX_WOOD_BUILDING)
                kind = 4;
        } else {
            kind = RandomBelow(2) == 0 ? 3 : 1;
        }
    }
    int stage = o.side;
    if (stage > 5 || strength == 99) stage = 5;
    if (stage < 0) stage = 0;
    // Half of the new marks start at 3, which gives two picture series, 0 to 2 and 3 to 5. A
    // crater of kind 0 that starts at 3 shows 1223 + 188 = 1411, then 1412, and from the third hit
    // on 1413.
    if (stage == 0 && RandomBelow(2) == 0) stage = 3;
    o.sprite = static_cast<int16_t>(kCraterTable[kind][stage] + (kind < 4 ? 188 : 158));
    o.hullFacing = 5;
    o.turretSprite = -1;
    o.turretFacing = static_cast<int16_t>(kind);
    o.hidden = 0;
    hex.flags |= HEX_HOLE;
    o.side = static_cast<int16_t>(stage == 2 || stage == 5 ? stage : stage + 1);
    // A finished ruin takes one of four pictures for its building type in 73 of 99 cases.
    if ((stage == 2 || stage == 5) && kind == 5 && RandomBelow(99) > 25)
        o.sprite = static_cast<int16_t>(RUIN_STONE_PICTURE + RandomBelow(4));
    else if ((stage == 2 || stage == 5) && kind == 4 && RandomBelow(99) > 25)
        o.sprite = static_cast<int16_t>(RUIN_WOOD_PICTURE + RandomBelow(4));
}

void DestroyHexStructure(int16_t x, int16_t y, int16_t strength) {
    // -1 only marks the ground: it skips the strength limit, the roll and the bridge test.
    if (strength == -1) {
        if (HexOnMap(x, y)) MarkCrater(x, y, strength);
        return;
    }
    if (strength < 6 || IsHexOnMapBorder(x, y)) return;
    if (!EditorRuns() && RandomBelow(100) <= BlastFailThreshold(strength)) return;
    if (BlowBridge(x, y, strength)) {
        DestroyUnitsOnBridge(x, y);
        return;
    }
    MarkCrater(x, y, strength);
}

void BuildingCollapseCasualties(int16_t x, int16_t y, int16_t maxLosses) {
    if (IsHexOnMapBorder(x, y)) return;
    const int count = gUnitCount < MAX_UNITS ? gUnitCount : MAX_UNITS;
    for (int i = 0; i < count; ++i) {
        UnitRec& u = gUnit[i];
        if (!u.inUse || gLoc[i].x != x || gLoc[i].y != y || u.men == 0 ||
            gUnitClassMoveType[u.unitClass] != MOVE_FOOT)
            continue;
        // With maxLosses 3 the roll is 0 to 3; a unit of 2 men that rolls 3 loses 1.
        const int k = RandomBelow(static_cast<int16_t>(maxLosses + 1));
        LoseMen(static_cast<int16_t>(i), k < u.men ? k : u.men - 1); // never the last man
    }
}

// Codes passed in place of a weapon number; they lie above the table limit, so class and warhead
// are set by hand for them.
constexpr int16_t BIG_DEMOLITION = 999, MEDIUM_DEMOLITION = 888;
constexpr int16_t FIRST_NO_TERRAIN_WEAPON = 500;
constexpr uint8_t WEAPON_CLASS_NO_TERRAIN = 12;
constexpr uint8_t WEAPON_CLASS_BLAST = 11;
constexpr int16_t FIRE_FIRST_FRAME = 20;

static bool IsIncendiaryClass(uint8_t weaponClass) {
    return weaponClass == 8 || weaponClass == 9 || weaponClass == 18;
}

static void SetBurning(int16_t x, int16_t y, int frames) {
    const int i = HexIndex(x, y);
    gBlock[i].smoke = HEX_SMOKE_BURNING;
    // Fire pictures follow the 20 smoke pictures on the same base: a frames value of 10 picks from
    // 20 to 29, and 36 from 20 to 55.
    gSmoke[i] = static_cast<int16_t>(32 * TILES_PER_FILE + FIRE_FIRST_FRAME + RandomBelow(frames));
    gSmokeLayerOn = 1;
}

// A building whose picture lies in the paved layer with no road tile over it falls in: smoke,
// its ruin, the rubble tile, losses to the men inside, rough ground.
static bool CollapseBuilding(int16_t x, int16_t y, uint32_t building, int16_t smoke,
                             int16_t strength) {
    const int i = HexIndex(x, y);
    if (!(gBlock[i].flags & building) || gPaved[i] == TILE_NONE || gRoad[i] != TILE_NONE)
        return false;
    AddSmokeToHex(x, y, smoke);
    // Must come before the building flag is cleared below, because MarkCrater reads it to choose
    // rubble instead of a plain crater.
    DestroyHexStructure(x, y, strength);
    // With a road tile now present, the test at the top refuses a second collapse of this hex.
    gRoad[i] = gPaved[i];
    BuildingCollapseCasualties(x, y, 3);
    gBlock[i].flags = (gBlock[i].flags & ~building) | HEX_ROUGH;
    gCursorX = x;
    gCursorY = y;
    ScrollViewToCursor();
    gImpactSound = COLLAPSE_SOUND;
    AnimateShot(x, y, x, y, 1, 1500, -1);
    return true;
}

void ApplyShellToTerrain(int16_t x, int16_t y, int16_t weapon, int16_t blastStructures) {
    if (IsHexOnMapBorder(x, y) || gIndirectFire) return;
    const int resistance = 150 + (gSeason == 2 ? 100 : 0) + (gClimate == 3 ? 30 : 0);
    uint8_t weaponClass;
    int warhead;
    bool demolition = false;
    if (weapon == BIG_DEMOLITION) {
        DestroyHexStructure(x, y, 50);
        weaponClass = 9;
        warhead = 50;
    } else if (weapon == MEDIUM_DEMOLITION) {
        DestroyHexStructure(x, y, 30);
        weaponClass = WEAPON_CLASS_BLAST;
        warhead = 30;
    } else {
        const WeaponRec* w =
            weapon >= 0 && weapon < FIRST_NO_TERRAIN_WEAPON ? WeaponAt(weapon) : nullptr;
        if (!w || w->weaponClass == WEAPON_CLASS_NO_TERRAIN) return;
        weaponClass = w->weaponClass;
        warhead = w->warhead;
        demolition = weaponClass == WEAPON_CLASS_BLAST && warhead > 5 && w->range < 2 &&
                     w->kill[AMMO_HE] > 9;
    }
    const uint32_t f = HexAt(x, y)->flags;
    if (IsIncendiaryClass(weaponClass)) {
        int h = warhead <= 12 ? 10 : (warhead <= 40 ? 30 : 60);
        if (f & HEX_STONE_BUILDING) h += 5;
        if (f & HEX_WOOD_BUILDING) h += 10;
        if (f & HEX_TREES) h += 10;
        // Warhead 30 against a wooden building among trees gives 30 + 10 + 10 = 50, so it burns 51
        // times in 100; otherwise it only smokes.
        if (RandomBelow(100) <= h)
            SetBurning(x, y, 10);
        else
            AddSmokeToHex(x, y, 15);
        gSmokeLayerOn = 1;
        return;
    }
    if (blastStructures == 1 || demolition)
        DestroyHexStructure(x, y, static_cast<int16_t>(warhead));
    // Road hexes stop here for weapon numbers above 0, without fire or collapse.
    if ((f & (HEX_ROAD | HEX_PAVED_ROAD)) && weapon > 0) return;
    if (warhead < 2) return;
    // At resistance 150 a warhead of 30 ignites trees or a wooden building 1 time in 5 and a stone
    // one 30 times in 190. Fire ends the shot, so the collapse rolls below are reached only when
    // nothing caught fire.
    if (((f & HEX_STONE_BUILDING) &&
         RandomBelow(static_cast<int16_t>(resistance + 40)) < warhead) ||
        ((f & HEX_TREES) && RandomBelow(static_cast<int16_t>(resistance)) < warhead) ||
        ((f & HEX_WOOD_BUILDING) && RandomBelow(static_cast<int16_t>(resistance)) < warhead)) {
        SetBurning(x, y, 36);
        return;
    }
    if (warhead < 5 || weaponClass == 8 || weaponClass == 9) return;
    bool collapsed = false;
    // Season and climate play no part here: warhead 30 passes the roll for stone 1 time in 5 and
    // for wood 1 in 3.
    if ((f & HEX_STONE_BUILDING) && RandomBelow(150) < warhead)
        collapsed = CollapseBuilding(x, y, HEX_STONE_BUILDING, 40, 99);
    else if ((f & HEX_WOOD_BUILDING) && RandomBelow(90) < warhead)
        collapsed = CollapseBuilding(x, y, HEX_WOOD_BUILDING, 20, 99);
    if (!collapsed) return;
    PauseForMessage();
    SpreadFire(x, y, weapon);
}

void SpreadFire(int16_t x, int16_t y, int16_t weapon) {
    int warhead = weapon == BIG_DEMOLITION ? 50 : (weapon == MEDIUM_DEMOLITION ? 30 : 0);
    if (const WeaponRec* w =
            weapon >= 0 && weapon < FIRST_NO_TERRAIN_WEAPON ? WeaponAt(weapon) : nullptr)
        warhead = w->warhead;
    if (warhead < 5) return;
    // Each neighbour is hit with a chance of warhead in 100, and a collapse there does not spread
    // further, since CollapseBuilding does not call back.
    for (int16_t d = 0; d < 6; ++d) {
        int16_t nx, ny;
        StepHexInDirection(d, 1, x, y, &nx, &ny);
        if (IsHexOnMapBorder(nx, ny) || RandomBelow(100) >= warhead) continue;
        const uint32_t f = gBlock[HexIndex(nx, ny)].flags;
        // A neighbour with no building fails CollapseBuilding's first test; -1 leaves a rubble
        // mark without a blast roll.
        CollapseBuilding(nx, ny, (f & HEX_STONE_BUILDING) ? HEX_STONE_BUILDING : HEX_WOOD_BUILDING,
                         40, -1);
    }
}
