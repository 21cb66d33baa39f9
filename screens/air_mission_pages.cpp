// The air mission pages (see air_mission_pages.h). Both pages share one builder; they differ in the
// units listed, the pick and cancel pictures and the help lines.
#include "screens/air_mission_pages.h"

#include <cstdio>
#include <cstring>

#include "combat/artillery_classes.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "platform/vfx/vfx.h"
#include "screens/fire_mission_list.h"
#include "shell/button_menus.h"
#include "shell/map_view.h"
#include "shell/pane_slots.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"

namespace {
// Builds a page of air missions in three stages: it marks the units that may be given one, walks
// the marks to pick the rows of the requested page, and adds a line of buttons for each row. The
// marks live in the shared arrays gCanBombard, gCanSmoke and gCanCluster, so building a page
// changes state that outlasts the call, and they must be rebuilt before the rows are counted. A
// PageRec carries what differs between the two pages, and both public functions only choose one.
// Without a menu the same walk just counts rows.
struct PageRec {
    bool landing;
    int pickFrame;
    const char* gotoHelp;
    const char* pickHelp;
    const char* cancelHelp;
};
} // namespace

// The goto text is filled with the unit's name, cut to 15 characters, and the other two with its
// formatted tag. Each text must keep exactly one string placeholder.
constexpr PageRec kLandingPage = {true, 916, "Goto Landing Zone hex of %.15s",
                                  "%s pick a Landing Zone", "%s Cancel this Landing Zone"};
constexpr PageRec kObservationPage = {false, 921, "Goto Observation Area of %.15s",
                                      "%s pick an area to Observe",
                                      "%s Cancel this Observation Pass"};

static bool Listed(const PageRec& page, const UnitRec& u, int side) {
    // The carrier test belongs to the observation branch alone: a light aircraft with a carrier
    // index of 0 or more is left out there, while the landing page does not look at the carrier.
    const bool cls = page.landing ? IsAirLandingClass(u.unitClass)
                                  : u.unitClass == LIGHT_AIRCRAFT_CLASS && u.carrier < 0;
    return u.inUse && cls && u.side == side && u.status <= UNIT_STATUS_PINNED && u.reinfTurn == 0 &&
           u.damage == 0;
}

// Before turn 2 a delaying or defending side, or a meeting engagement, orders no air missions.
static bool FirstTurnsBar(int side) {
    const int m = gScenario.mission[side];
    return gMapFlags[MAPFLAG_SCENARIO] == 0 && gScenario.turn < 2 &&
           (m == MISSION_DELAY || m == MISSION_DEFEND ||
            gScenario.mission[0] == gScenario.mission[1]);
}

static void BuildPageFlags(const PageRec& page, int side) {
    // The observation page leaves the smoke and cluster marks as it found them, apart from units
    // without a chqLink. They may be left from an earlier page, which is why BuildPage tests
    // gCanBombard alone for that page.
    if (page.landing) {
        std::memset(gCanSmoke, 0, sizeof gCanSmoke);
        std::memset(gCanCluster, 0, sizeof gCanCluster);
    }
    std::memset(gCanBombard, 0, sizeof gCanBombard);
    // When the side is barred no unit is marked, so the page comes out with no rows rather than
    // failing.
    const bool bar = FirstTurnsBar(side);
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const UnitRec& u = gUnit[i];
        if (Listed(page, u, side) && !bar) gCanBombard[i] = 1;
        // Runs after the marking so that it overrides it: a unit whose chqLink is 0 loses all
        // three marks, whichever side it is on.
        if (u.chqLink == 0) gCanBombard[i] = gCanSmoke[i] = gCanCluster[i] = 0;
    }
}

static int FrameWidth(const uint8_t* shapes, int frame) {
    // The width is in the upper 16 bits of the packed size: 0x00200010 gives 32. Missing shapes
    // count as 0 wide, so the next button starts at the same x.
    return shapes ? VfxShapeSize(shapes, frame) >> 16 : 0;
}

static void AddLine(const PageRec& page, ButtonMenuRec* menu, int16_t u, int row,
                    int16_t shiftUnit) {
    UnitRec& r = gUnit[u];
    const int y = 30 + row * MissionRowHeight();
    char tag[64];
    FormatUnitTag(tag, sizeof tag, u);
    char padded[64];
    // Padding the tag to 19 characters gives the goto buttons labels of equal length; a longer tag
    // is not cut here.
    std::snprintf(padded, sizeof padded, "%-19s", tag);
    int x = 14;
    const struct {
        int id;
        const uint8_t* shapes;
        int frame;
    } buttons[] = {{MISSION_CMD_GOTO, gMenuButtonShapes, 40},
                   {MISSION_CMD_INFO, gScreenShapes, 505},
                   {MISSION_CMD_BOMBARD, gScreenShapes, page.pickFrame},
                   {MISSION_CMD_CANCEL, gScreenShapes, 535},
                   {MISSION_CMD_SHIFT, gMenuButtonShapes3, 10}};
    for (const auto& b : buttons) {
        // A button's id is its command plus the unit index, so the help and state calls below can
        // address it without keeping a handle. The command values must lie further apart than the
        // highest unit index, or ids would collide.
        AddPictureButton(menu, b.id + u, x, y, b.shapes, b.frame, "%s",
                         b.id == MISSION_CMD_GOTO ? padded : "");
        x += FrameWidth(b.shapes, b.frame);
    }
    SetButtonHelp(MISSION_CMD_GOTO + u, page.gotoHelp, r.name);
    SetButtonHelp(MISSION_CMD_INFO + u, "Show information about %.15s", r.name);
    SetButtonHelp(MISSION_CMD_BOMBARD + u, page.pickHelp, tag);
    SetButtonHelp(MISSION_CMD_CANCEL + u, page.cancelHelp, tag);
    SetButtonHelp(MISSION_CMD_SHIFT + u,
                  u == shiftUnit ? "%s press to cancel shift fire mission"
                                 : "%s press to shift the fire mission",
                  tag);
    // Marks the lines whose mission hex is the one under the cursor.
    if (r.missionX == gCursorX && r.missionY == gCursorY) {
        SetButtonState(menu, MISSION_CMD_GOTO + u, BUTTON_PRESSED);
        SetButtonEnabled(menu, MISSION_CMD_GOTO + u, 1);
        RedrawButton(menu, MISSION_CMD_GOTO + u, 0);
    }
    if (!gCanBombard[u]) SetButtonState(menu, MISSION_CMD_BOMBARD + u, BUTTON_LABEL);
    if (r.target == TARGET_SMOKE || r.target == TARGET_BOMBARD ||
        r.target == TARGET_CLUSTER_BOMBARD) {
        const int id = r.target == TARGET_SMOKE     ? MISSION_CMD_SMOKE
                       : r.target == TARGET_BOMBARD ? MISSION_CMD_BOMBARD
                                                    : MISSION_CMD_CLUSTER;
        SetButtonState(menu, id + u, BUTTON_PRESSED);
        // The unit already has a mission, so its marks are withdrawn. BuildPage has tested this
        // unit by now, so the row count is unaffected. Units skipped by paging, or counted without
        // a menu, keep their marks.
        gCanBombard[u] = gCanSmoke[u] = 0;
    }
    // By now x has moved past the last button, so the delay is printed to the right of the row.
    PrintMissionDelay(x + 3, y + 3, r.missionDelay);
    if (u == shiftUnit) SetButtonState(menu, MISSION_CMD_SHIFT + u, BUTTON_PRESSED);
}

static int16_t BuildPage(const PageRec& page, ButtonMenuRec* menu, int16_t unit, bool showZones,
                         int16_t shiftUnit, int16_t firstIndex) {
    // An invalid unit returns before any mark or button style is touched.
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    const int side = gLoc[unit].side == 1 ? 1 : 0;
    BuildPageFlags(page, side);
    int counted = 0, rows = 0;
    bool more = false;
    for (int16_t i = 0; i < gUnitCount; ++i) {
        const bool flagged =
            page.landing ? (gCanBombard[i] || gCanSmoke[i] || gCanCluster[i]) : gCanBombard[i] != 0;
        if (!flagged) continue;
        ++counted;
        // firstIndex counts marked units, not unit numbers: with 10, the first ten marked units
        // are skipped and the eleventh becomes row 0.
        if (counted <= firstIndex) continue;
        // The list is full, yet another marked unit has turned up, so a further page exists.
        // Testing here rather than after the last row keeps an exactly full page from offering an
        // empty one.
        if (rows >= MISSION_LIST_ROWS) {
            more = true;
            break;
        }
        if (menu) AddLine(page, menu, i, rows, shiftUnit);
        ++rows;
    }
    if (menu) {
        AddMissionPaging(menu, rows, firstIndex != 0, more);
        if (showZones) AddAirZoneButtons(menu);
    }
    gButtonStyle.on = 0;
    return static_cast<int16_t>(rows);
}

// Returns the number of rows on this page, not the total of units that could be listed; a null
// menu gives the same number without adding buttons.
int16_t ChooseLandingZone(ButtonMenuRec* menu, int16_t unit, bool showZones, int16_t shiftUnit,
                          int16_t firstIndex) {
    return BuildPage(kLandingPage, menu, unit, showZones, shiftUnit, firstIndex);
}

int16_t ChooseObservationArea(ButtonMenuRec* menu, int16_t unit, bool showZones, int16_t shiftUnit,
                              int16_t firstIndex) {
    return BuildPage(kObservationPage, menu, unit, showZones, shiftUnit, firstIndex);
}
