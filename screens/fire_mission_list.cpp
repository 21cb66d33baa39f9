// Target points and the fire-mission list (see fire_mission_list.h).
#include "screens/fire_mission_list.h"

#include <cstdio>
#include <cstring>

#include "combat/artillery_classes.h"
#include "combat/artillery_delay.h"
#include "combat/spotting_range.h"
#include "combat/weapon_classes.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/vfx/vfx.h"
#include "screens/mission_markers.h"
#include "shell/button_menus.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/text_output.h"

// Keeps a side's target points and builds the sidebar list of off-board units that can fire a
// mission. RunFireMissionList first has BuildEligibility fill the three gCan arrays, indexed by
// unit, and then lists a unit when one of its flags is set. AddMissionLine turns those flags into
// button states and afterwards clears them for a unit that is already firing or cannot reach the
// target. Button ids are a MISSION_CMD base plus the unit index, or plus a direction for the air
// zones.
uint8_t gCanBombard[1000];
uint8_t gCanSmoke[1000];
uint8_t gCanCluster[1000];
// Directions 1 to 3 run down the right edge and 7, 6, 5 down the left, so the defaults enter at
// the middle right and leave at the middle left.
uint8_t gAirEntryDir = 2;
uint8_t gAirExitDir = 6;
// Index of the programme turn that ProgrammeTarget reads; it is clamped there to 0 to 47, not
// here.
int16_t gPlannedBombardTurn = 0;

static bool EditingScenario() {
    return gMapFlags[MAPFLAG_SCENARIO] == 1;
}

// Starts from a base set by the mission and adds points for each observer unit of the side. With
// differing missions, mission 1 starts at 3; two plain observers in year 75 add 2 each, giving 7
// before the cap. With equal missions the base is 1 and the flat point per observer is dropped.
int16_t GetMaxTargetPoints(int16_t side) {
    if (side < 0 || side > 1) return 0;
    if (EditingScenario()) return MAX_TARGET_POINTS;
    const bool same = gScenario.mission[0] == gScenario.mission[1];
    int n = 1;
    if (!same) {
        static constexpr int kByMission[] = {5, 3, 2, 4};
        const int m = gScenario.mission[side];
        n = m < 4 ? kByMission[m] : 0;
    }
    for (int i = 0; i < MAX_UNITS; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || u.side != side || !IsObserverClass(u.unitClass)) continue;
        if (!same) n += 1;
        if (gScenario.year >= 70) n += 1;
        if (u.ew == 15) n += 2;
        if (u.rangeFinder >= 20) n += 1;
    }
    return static_cast<int16_t>(n > MAX_TARGET_POINTS ? MAX_TARGET_POINTS : n);
}

void ToggleTargetPoint(int16_t side) {
    const int n = GetMaxTargetPoints(side);
    // The limit is 0 for a side other than 0 or 1, so this test also guards the index into gPri.
    if (n > 0) {
        TargetPointRec* points = gPri[side];
        int at = -1, free = -1;
        for (int k = 0; k < n; ++k) {
            if (points[k].used == 1 && points[k].x == gCursorX && points[k].y == gCursorY) {
                at = k;
                break;
            }
            // The first free slot is only remembered, because the cursor's hex may still turn up
            // in a later slot and must then be removed, not added twice. With no match and no free
            // slot nothing changes.
            if (points[k].used != 1 && free < 0) free = k;
        }
        if (at >= 0) {
            points[at].used = 0;
        } else if (free >= 0) {
            points[free].used = 1;
            points[free].x = gCursorX;
            points[free].y = gCursorY;
        }
    }
    PlaceMissionMarkers();
}

// Formation letter B, slot 3 and name Battery give "B3> Battery". The name is cut at 15 characters
// and the whole text at size.
void FormatUnitTag(char* out, int size, int16_t unit) {
    const UnitRec& u = gUnit[unit];
    std::snprintf(out, static_cast<size_t>(size), "%s%d> %.15s", GetFormationLetter(u.formation),
                  u.formSlot, u.name);
}

// VfxShapeSize packs the width in the high 16 bits and the height in the low 16: 0x0028000D is 40
// wide and 13 high. Without shapes both helpers return 0.
static int FrameWidth(const uint8_t* shapes, int frame) {
    return shapes ? VfxShapeSize(shapes, frame) >> 16 : 0;
}

static int FrameHeight(const uint8_t* shapes, int frame) {
    return shapes ? VfxShapeSize(shapes, frame) & 0xFFFF : 0;
}

int MissionRowHeight() {
    const int h = FrameHeight(gMenuButtonShapes, 40);
    // The fallback keeps rows apart when the shapes are not loaded; a height of 0 would stack
    // every row at the same y.
    return h > 0 ? h : 13;
}

// A weapon class that can fire a bombardment.
static bool BombardWeaponClass(uint8_t wc) {
    // A class that is not listed here counts as able to bombard, so a new one that cannot must be
    // added.
    static constexpr uint8_t kNot[] = {WEAPON_CLASS_SMALL_ARMS, WEAPON_CLASS_2,
                                       WEAPON_CLASS_AAA,        WEAPON_CLASS_5,
                                       WEAPON_CLASS_SAM,        WEAPON_CLASS_ATGM,
                                       WEAPON_CLASS_MINELETS,   WEAPON_CLASS_AUTOCANNON,
                                       WEAPON_CLASS_TA_ATGM,    WEAPON_CLASS_DC_ATGM};
    for (uint8_t c : kNot)
        if (c == wc) return false;
    return true;
}

// True while the side may not plot yet, which makes BuildEligibility withdraw all flags from its
// off-board units. From turn 2 on, and in the editor, it is false.
static bool BeforePlottingAllowed(int side) {
    const int m = gScenario.mission[side];
    return !EditingScenario() && gScenario.turn < 2 &&
           (gScenario.mission[0] == gScenario.mission[1] || m == MISSION_DELAY ||
            m == MISSION_DEFEND);
}

// Works by granting and then withdrawing: the arrays are cleared, ammunition and weapons set
// flags, and the later conditions take them away again. The withdrawals must stay after the weapon
// loop, or a slot could set a flag back.
static void BuildEligibility(int side) {
    std::memset(gCanBombard, 0, sizeof gCanBombard);
    std::memset(gCanSmoke, 0, sizeof gCanSmoke);
    std::memset(gCanCluster, 0, sizeof gCanCluster);
    const int turn = gScenario.turn;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const UnitRec& u = gUnit[i];
        // A unit skipped here keeps the zeros from the memset and so does not appear in the list.
        if (!u.inUse || !u.offBoard || u.side != side || u.hexesMoved || u.carrier >= 0 ||
            u.status >= 2 || u.reinfTurn)
            continue;
        if (!u.airborne && u.smokeAmmo > 0) gCanSmoke[i] = 1;
        for (int s = 0; s < 4; ++s) {
            const int16_t w = u.weapon[s];
            // A weapon-cache index: 0 is the first weapon cached, -1 none.
            if (w < 0 || w >= WEAPON_CACHE_SIZE) continue;
            const uint8_t wc = gWeaponCache[w].weaponClass;
            // One slot with HE in a suitable weapon is enough. An airborne unit must also be
            // undamaged, and it gets neither smoke nor cluster.
            if ((!u.airborne || u.damage == 0) && u.ammo[s][AMMO_HE] > 0 && BombardWeaponClass(wc))
                gCanBombard[i] = 1;
            // Cluster fire is judged by the slot's AP stock. Minelets are further limited to unit
            // classes 210 and 211, and outside the editor to turn 3 or later.
            if (!u.airborne && u.ammo[s][AMMO_AP] > 0 && wc != WEAPON_CLASS_SMALL_ARMS) {
                if (wc == WEAPON_CLASS_MINELETS)
                    gCanCluster[i] = (turn >= 3 || EditingScenario()) &&
                                     (u.unitClass == 210 || u.unitClass == 211);
                else
                    gCanCluster[i] = 1;
            }
        }
        // The chqLink is not required on turn 0 or in the editor.
        const bool noContact = !EditingScenario() && u.chqLink == 0 && turn > 0;
        // On turn 0 a programmed unit stays listed so that its programme can be shown; from turn 1
        // on it takes no orders from this list.
        const bool programmed = turn > 0 && gExtraBlock.artilleryProgramme[i][0];
        const bool strandedOffMap = gLoc[i].x < 0 && gLoc[i].y < 0 && u.offMapSupport == 0;
        if (noContact || programmed || strandedOffMap)
            gCanBombard[i] = gCanSmoke[i] = gCanCluster[i] = 0;
    }
    if (BeforePlottingAllowed(side))
        for (int16_t i = 0; i < gUnitCount; ++i)
            if (gUnit[i].side == side && gUnit[i].offBoard)
                gCanBombard[i] = gCanSmoke[i] = gCanCluster[i] = 0;
}

// Turns the programme's code for the planned turn into a target value, or -1 when that turn holds
// no mission. The block has 2 leading bytes and then 20 bytes a turn, with the code at offset 2 of
// each: turn 3 reads byte 2 + 60 + 2 = 64.
static int16_t ProgrammeTarget(int16_t unit) {
    const uint8_t* p = gExtraBlock.artilleryProgramme[unit];
    const int turn =
        gPlannedBombardTurn < 0 ? 0 : (gPlannedBombardTurn > 47 ? 47 : gPlannedBombardTurn);
    switch (p[2 + 20 * turn + 2]) {
    case 1:
        return TARGET_BOMBARD;
    case 2:
        // A smoke order becomes a bombardment once the smoke is used up.
        return gUnit[unit].smokeAmmo > 0 ? TARGET_SMOKE : TARGET_BOMBARD;
    case 3:
        return TARGET_CLUSTER_BOMBARD;
    default:
        return -1;
    }
}

// Whether the unit can fire at the target hex from where it stands.
static bool CanTargetHex(int16_t i, int tx, int ty) {
    const UnitRec& u = gUnit[i];
    // For these classes range does not matter at all; only damage rules them out.
    if (InClassSet(u.unitClass, {44, 62, 215, 223, 253})) return u.damage == 0;
    const int16_t w = u.weapon[0];
    const int range = w >= 0 && w < WEAPON_CACHE_SIZE ? gWeaponCache[w].range : 0;
    // A range of 200 or more is treated as 1000.
    const int reach = range > 199 ? 1000 : range;
    // Such a unit is exempt from the maximum range, and its minimum falls to 0, or to 2 for a
    // mortar.
    const bool fromOffMap = u.offMapSupport == 1 && u.offMap && u.reinfTurn == 0;
    const int d =
        GetHexRange(gLoc[i].x, gLoc[i].y, static_cast<int16_t>(tx), static_cast<int16_t>(ty));
    if (d > reach && !fromOffMap) return false;
    int least;
    if (IsMortarFirerClass(u.unitClass)) {
        least = fromOffMap ? 0 : (w >= 0 && w < WEAPON_CACHE_SIZE ? gWeaponCache[w].minRange : 0);
        if (least < 2) least = 2;
    } else {
        // The minimum is a fifth of the range, held between 5 and 20: range 20 gives 5, range 60
        // gives 12 and range 150 gives 20.
        least = fromOffMap ? 0 : (range / 5 < 5 ? 5 : (range / 5 > 20 ? 20 : range / 5));
    }
    return d >= least;
}

// Moves x on by the frame's width, so successive calls set buttons side by side and the caller
// ends with the x just past the last one.
static void AddRowButton(ButtonMenuRec* menu, int* x, int y, int id, const uint8_t* shapes,
                         int frame) {
    AddPictureButton(menu, id, *x, y, shapes, frame, "%s", "");
    *x += FrameWidth(shapes, frame);
}

// The paging buttons follow the rows. With 10 rows of height 13, "First page" is at y 160 and
// "Next page" at 173; the latter keeps its place even when the former is absent.
void AddMissionPaging(ButtonMenuRec* menu, int shown, bool firstPage, bool more) {
    const int h = MissionRowHeight();
    if (firstPage) {
        AddPictureButton(menu, MISSION_CMD_FIRST_PAGE, 14, 30 + shown * h, gMenuButtonShapes, 40,
                         "%s", "First page");
        SetButtonHelp(MISSION_CMD_FIRST_PAGE, "Show the first page of units");
    }
    if (more) {
        AddPictureButton(menu, MISSION_CMD_NEXT_PAGE, 14, 30 + (shown + 1) * h, gMenuButtonShapes,
                         40, "%s", "Next page");
        SetButtonHelp(MISSION_CMD_NEXT_PAGE, "Show the next page of units");
    }
}

// The delay is counted in sixths, so the digit after the point runs from 0 to 5: 15 prints as 2.3.
// The text state is saved because switching the pane would otherwise affect later printing.
void PrintMissionDelay(int x, int y, int delay) {
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    PrintTextAt(x, y, "%d.%d", delay / 6, delay % 6);
    RestoreTextState(saved);
}

// Builds one row for unit u, measured against the mission hex of ref. The delay shown is the
// stored one if u already has a mission, otherwise an estimate for firing with ref.
static void AddMissionLine(ButtonMenuRec* menu, int16_t u, int16_t ref, int row, int shiftUnit) {
    UnitRec& r = gUnit[u];
    const int y = 30 + row * MissionRowHeight();
    char tag[64];
    FormatUnitTag(tag, sizeof tag, u);
    char caption[80];
    const char* grade = r.fireSupportGrade == 1 ? "D/S: " : r.fireSupportGrade == 2 ? "G/S: " : "";
    std::snprintf(caption, sizeof caption, "%s%s", grade, tag);
    char padded[20];
    // Padding and cutting to 19 characters gives the captions equal length, so a grade prefix of 5
    // leaves 14 for the tag.
    std::snprintf(padded, sizeof padded, "%-19.19s", caption);
    int x = 14;
    AddPictureButton(menu, MISSION_CMD_GOTO + u, x, y, gMenuButtonShapes, 40, "%s", padded);
    x += FrameWidth(gMenuButtonShapes, 40);
    SetButtonHelp(MISSION_CMD_GOTO + u, "Goto target hex of %.15s", r.name);
    if (r.missionX == gCursorX && r.missionY == gCursorY)
        SetButtonState(menu, MISSION_CMD_GOTO + u, BUTTON_PRESSED);
    AddRowButton(menu, &x, y, MISSION_CMD_INFO + u, gScreenShapes, 505);
    SetButtonHelp(MISSION_CMD_INFO + u, "Show data for %.15s", r.name);
    AddRowButton(menu, &x, y, MISSION_CMD_BOMBARD + u, gScreenShapes, 525);
    SetButtonHelp(MISSION_CMD_BOMBARD + u, "%s bombard the target hex", tag);
    if (!gCanBombard[u]) SetButtonState(menu, MISSION_CMD_BOMBARD + u, BUTTON_LABEL);
    AddRowButton(menu, &x, y, MISSION_CMD_SMOKE + u, gScreenShapes, 530);
    SetButtonHelp(MISSION_CMD_SMOKE + u, "%s fire smoke at the target hex", tag);
    if (!gCanSmoke[u]) SetButtonState(menu, MISSION_CMD_SMOKE + u, BUTTON_LABEL);
    AddRowButton(menu, &x, y, MISSION_CMD_CANCEL + u, gScreenShapes, 535);
    SetButtonHelp(MISSION_CMD_CANCEL + u, "%s Cancel bombard or smoke mission", tag);
    AddRowButton(menu, &x, y, MISSION_CMD_SHIFT + u, gMenuButtonShapes3, 10);
    if (u == shiftUnit) {
        SetButtonHelp(MISSION_CMD_SHIFT + u, "%s press to cancel shift fire mission", tag);
        SetButtonState(menu, MISSION_CMD_SHIFT + u, BUTTON_PRESSED);
    } else {
        SetButtonHelp(MISSION_CMD_SHIFT + u, "%s press to shift the fire mission", tag);
    }
    AddRowButton(menu, &x, y, MISSION_CMD_CLUSTER + u, gMenuButtonShapes3, 15);
    SetButtonHelp(MISSION_CMD_CLUSTER + u, "%s Bombard target hex with Cluster munitions", tag);
    if (!gCanCluster[u]) SetButtonState(menu, MISSION_CMD_CLUSTER + u, BUTTON_LABEL);
    int delay = 0;
    bool blocked = false;
    // A unit with a mission shows it as the pressed button, and its reach is not tested again.
    if (r.target == TARGET_SMOKE || r.target == TARGET_BOMBARD ||
        r.target == TARGET_CLUSTER_BOMBARD) {
        const int id = r.target == TARGET_SMOKE     ? MISSION_CMD_SMOKE
                       : r.target == TARGET_BOMBARD ? MISSION_CMD_BOMBARD
                                                    : MISSION_CMD_CLUSTER;
        SetButtonState(menu, id + u, BUTTON_PRESSED);
        delay = r.missionDelay;
        blocked = true;
    } else {
        delay = GetArtilleryResponseDelay(u, ref, 0);
        if (!CanTargetHex(u, gUnit[ref].missionX, gUnit[ref].missionY)) {
            // An unreachable target is shown through the cancel button, pressed and with its help
            // text replaced.
            SetButtonState(menu, MISSION_CMD_CANCEL + u, BUTTON_PRESSED);
            SetButtonHelp(MISSION_CMD_CANCEL + u, "%.15s Can not target this hex", r.name);
            blocked = true;
        }
    }
    PrintMissionDelay(x + 3, y + 3, delay);
    // This must come after the button states above, which read the same flags. Afterwards the
    // arrays no longer offer a unit that is busy or out of reach, although its row stays.
    if (blocked) gCanBombard[u] = gCanSmoke[u] = gCanCluster[u] = 0;
}

void AddAirZoneButtons(ButtonMenuRec* menu) {
    // The exit frames are the entry frames moved round by four directions: entry 1 and exit 5 both
    // use frame 35. Directions 0 and 4 have no button, and their zeros are not read.
    static constexpr int kEntryFrame[8] = {0, 35, 30, 40, 0, 45, 20, 25};
    static constexpr int kExitFrame[8] = {0, 45, 20, 25, 0, 35, 30, 40};
    const LayoutRectRec& r = gLayoutRects[6];
    const int left = gPaneRects[PANE_SLOT_SIDEBAR].x0;
    const int ym = (r.y0 + r.y1) / 2;
    const int entryW = FrameWidth(gMenuButtonShapes3, 0);
    const int exitW = FrameWidth(gMenuButtonShapes3, 5);
    for (int k : {1, 2, 3, 5, 6, 7}) {
        const bool right = k <= 3;
        const int x = right ? r.x1 : r.x0;
        const int y = (k == 1 || k == 7) ? r.y0 : (k == 2 || k == 6) ? ym - 7 : r.y1 - 15;
        // The rectangle is in screen coordinates; subtracting left makes the positions relative to
        // the sidebar. The exit button goes on the inner side of the entry button, touching it
        // when both frames are equally wide.
        const int ex = (right ? x - entryW : x) - left;
        const int xx = (right ? x - 2 * exitW : x + exitW) - left;
        AddPictureButton(menu, MISSION_CMD_ENTRY_ZONE + k, ex, y, gMenuButtonShapes3,
                         kEntryFrame[k], "%s", "");
        AddPictureButton(menu, MISSION_CMD_EXIT_ZONE + k, xx, y, gMenuButtonShapes3, kExitFrame[k],
                         "%s", "");
        if (gAirEntryDir == k) {
            SetButtonState(menu, MISSION_CMD_ENTRY_ZONE + k, BUTTON_PRESSED);
            SetButtonHelp(MISSION_CMD_ENTRY_ZONE + k, "Current air entry zone");
        } else {
            SetButtonHelp(MISSION_CMD_ENTRY_ZONE + k, "Choose this to be the air entry zone");
        }
        if (gAirExitDir == k) {
            SetButtonState(menu, MISSION_CMD_EXIT_ZONE + k, BUTTON_PRESSED);
            SetButtonHelp(MISSION_CMD_EXIT_ZONE + k, "Current air exit zone");
        } else {
            SetButtonHelp(MISSION_CMD_EXIT_ZONE + k, "Choose this to be the air exit zone");
        }
    }
}

// Returns the number of rows on this page, or 0 for an invalid unit. With a null menu it adds no
// buttons but still fills the flags, updates targets and counts.
int16_t RunFireMissionList(ButtonMenuRec* menu, int16_t unit, bool airZones, int16_t shiftUnit,
                           int16_t pageStart) {
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    const int side = gLoc[unit].side == 1 ? 1 : 0;
    BuildEligibility(side);
    int counted = 0, shown = 0;
    bool more = false;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        if (!gCanBombard[i] && !gCanSmoke[i] && !gCanCluster[i]) continue;
        UnitRec& u = gUnit[i];
        // Once the ranging shots reach the rate of fire the mission ends. This precedes the
        // programme step, which may then set a new target.
        if (u.rangingShots >= u.rateOfFire) {
            u.target = -1;
            u.rangingShots = 0;
        }
        if (gScenario.turn == 0 && !IsAirLandingClass(u.unitClass) &&
            u.unitClass != LIGHT_AIRCRAFT_CLASS && gExtraBlock.artilleryProgramme[i][0])
            u.target = ProgrammeTarget(i);
        ++counted;
        // pageStart counts eligible units, not unit indices: 10 skips the first ten that qualify.
        // Targets are updated before this test, so units on other pages are brought up to date
        // too.
        if (counted <= pageStart) continue;
        if (shown >= MISSION_LIST_ROWS) {
            more = true;
            // The loop runs on past a full page so that the remaining units still get their target
            // updates.
            continue;
        }
        if (menu) AddMissionLine(menu, i, unit, shown, shiftUnit);
        ++shown;
    }
    if (menu) {
        AddMissionPaging(menu, shown, pageStart != 0, more);
        if (airZones) AddAirZoneButtons(menu);
    }
    gButtonStyle.on = 0;
    return static_cast<int16_t>(shown);
}
