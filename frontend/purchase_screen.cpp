// The purchase screen (see purchase_screen.h): the side's points and force value, the templates
// of the chosen class group on pages of 25, the unit list with its delete buttons and the side
// buttons. A template button opens the formation screen (formation_purchase_screen.cpp).
#include "frontend/purchase_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "frontend/battle_header.h"
#include "frontend/encyclopaedia.h"
#include "frontend/force_value.h"
#include "frontend/formation_purchase_screen.h"
#include "frontend/formation_templates.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_class_sets.h"
#include "frontend/template_listing.h"
#include "frontend/type_panel_state.h"
#include "frontend/unit_cost.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_names.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/deployment_screen.h"
#include "shell/button_menus.h"
#include "shell/fractions.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/status_line.h"
#include "shell/text_output.h"
#include "shell/waits.h"

namespace {

// Runs one side's purchase as a loop: BuildScreen draws the whole page from the current state,
// PollMenus yields a button id, HandleButton acts on it and the page is built again. What the
// visit remembers sits in one PurchaseScreenRec, while the budget lives in the globals gAllowed
// and gSpent, which buying, deleting and repair points change. The unit list panel also serves
// other screens, so SetUnitListPanelScreen has to name the menu and picture before
// ShowUnitListPanel runs, and gCurrentSide must hold the side. ListStartAfterDelete has to be
// asked before DeleteLastFormation frees the units it looks at.
constexpr int16_t ID_EXIT = MENU_ESCAPE;
constexpr int16_t ID_DONE = 999;
constexpr int16_t ID_GROUP_FIRST = 1001; // 1001 ARMOUR .. 1004 MISC by GROUP_*
constexpr int16_t ID_ALLIES = 7000;
constexpr int16_t ID_MINES = 2001;
constexpr int16_t ID_VIEW_MAP = 104;
constexpr int16_t ID_SUPPORT = 106;
constexpr int16_t ID_MISSION = 101;
constexpr int16_t ID_MAX_POINTS = 103;
constexpr int16_t ID_REPAIR = 105;
constexpr int16_t ID_ENCYCLOPAEDIA = 102;
constexpr int16_t ID_TEMPLATE_FIRST = 2; // 2..26 the page's templates
constexpr int16_t ID_NEXT_PAGE = 8001;
constexpr int16_t ID_PREVIOUS_PAGE = 8002;
// HandleButton tests the unit range before the ids from 6000 on, so MAX_UNITS must not exceed 1000
// or the paging buttons would be taken for units.
constexpr int16_t ID_UNIT_FIRST = 5000; // 5000 + unit
constexpr int16_t ID_UNITS_PREVIOUS = 6000;
constexpr int16_t ID_UNITS_NEXT = 6001;
constexpr int16_t ID_UNITS_FIRST = 6002;

constexpr int TEMPLATES_PER_PAGE = 25;
// Depth of the memory behind the list's Previous button. Further pages can still be opened, but
// PushPage no longer records where they were left.
constexpr int PAGE_STACK = 20;
// Price of one press, which adds 5 to gMineBuy.
constexpr int MINE_BUY_POINTS = 10;
constexpr int FORMATION_CAP = 200;

struct GroupButtonRec {
    const char* caption;
    int16_t x, y;
    const char* help;
};
// The order is the GROUP_* order: entry g gets id 1001 + g and stands for group g + 1, so INFANTRY
// at index 2 has id 1003 and sets group 3.
constexpr GroupButtonRec kGroups[4] = {
    {"ARMOUR", 341, 169, "Select Armoured Units"},
    {"ARTILLERY", 242, 198, "Select Gun and Artillery Units"},
    {"INFANTRY", 242, 169, "Select Infantry Type Units"},
    {"MISC", 341, 198, "Select Miscellaneous Units"},
};

// Captions and help lines share one index, gSupportMode 0..2, and must stay in step.
const char* const kSupportCaption[3] = {"Arty - Under Command", "Arty - Direct Support",
                                        "Arty - General Support"};
const char* const kSupportHelp[3] = {"Artillery is Under Command - press to change",
                                     "Artillery in Direct Support - press to change",
                                     "Artillery in General Support - press to change"};

ButtonMenuRec gPurchaseMenu;
// The unit list panel of the screen that shows it: the menu its buttons go to, its picture and
// whether its buttons have help lines.
ButtonMenuRec* gListMenu = &gPurchaseMenu;
const char* gListPanelPicture = "BIGLCD2.SHP";
bool gListWithoutHelp = false;

// A message in a pane of its own for a moment (none when no pane slot is free).
void ShowPaneMessage(const char* first, const char* second, uint32_t ms) {
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    const int slot = AllocPaneSlot(200 + dx, 200 + dy, 500 + dx, 230 + dy);
    if (slot < 0) return;
    // Saved before the pane, colours and ink are switched, so the caller goes on printing where it
    // was. It is put back before the slot is freed, as the slot may then go to another user.
    const TextStateRec saved = SaveTextState();
    VfxWipePane(gPanes[slot], PALETTE_PROMPT_BACK);
    gCurrentTextPane = slot;
    gTextBackColour = -1;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
    PrintTextAt(8, 8, "%s", first);
    if (second) PrintTextAt(8, 18, "%s", second);
    PresentScreen();
    DelayMsOrKey(ms);
    RestoreTextState(saved);
    FreePaneSlot(slot);
}

void ShowTimedMessage(const char* text) {
    ShowPaneMessage(text, nullptr, 1000);
}

// The question on the top line; true on "y".
bool AskYesNo(const char* question) {
    const TextStateRec saved = SaveTextState();
    VfxWipePane(gPanes[PANE_SLOT_TEXT_WINDOW], PALETTE_BLACK);
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(16, 2, "%s", question);
    PresentScreen();
    // An earlier key must not answer the question. Whatever leaves gLastKey other than y or Y
    // counts as no, and the key is cleared again below so that the screen behind does not act on
    // it.
    gLastKey = 0;
    WaitForKeyOrClick();
    const bool yes = gLastKey == 'y' || gLastKey == 'Y';
    gLastKey = 0;
    RestoreTextState(saved);
    return yes;
}

// State of one visit that outlives the rebuilds. BuildScreen refreshes count, templates and
// lastUnit and corrects page and firstUnit when they no longer fit; HandleButton changes the rest.
struct PurchaseScreenRec {
    int side = 0;
    int group = GROUP_ARMOUR;
    int page = 0;
    // First unit on the list page; -1 makes BuildScreen look up the side's first unit.
    int16_t firstUnit = -1;
    int16_t lastUnit = -1;
    // First units of the list pages left with Next, the newest at stackDepth - 1.
    int16_t pageStack[PAGE_STACK] = {};
    int stackDepth = 0;
    // Balance when the screen opened; the Max Points button depends on it.
    int32_t pointsAtEntry = 0;
    // Template numbers of the chosen group; entries from count on are stale.
    int16_t templates[OOB_TEMPLATES] = {};
    int count = 0;
};

// Deleting a formation raises this in one of two ways: gSpent falls, or gAllowed grows for a core
// formation once battles have been fought.
int32_t PointsLeft() {
    return gAllowed - gSpent;
}

// Compares balances, not purchases: buying and then deleting for the same sum brings the button
// back. Pressing it normally changes gAllowed and so ends the offer.
bool MaxPointsOffered(const PurchaseScreenRec& s) {
    return gCamp == 0 && s.side == 0 && PointsLeft() == s.pointsAtEntry;
}

bool RepairOffered() {
    if (gCamp == 0 || gScenario.battlesFought == 0 || gExpandCore || gMoney <= 999) return false;
    const int mission = gScenario.mission[0];
    // Each limit lies 750, one press, below a ceiling of 26000, 32500 or 65000. For a defence
    // 25249 still qualifies and becomes 25999, while at 25250 the offer ends, so a press cannot
    // pass the ceiling.
    const int limit = mission == MISSION_DEFEND ? 25250 : mission == MISSION_DELAY ? 31750 : 64250;
    return gAllowed < limit;
}

static constexpr int POINTS_LINE_Y = 126;

void PrintTexts(const PurchaseScreenRec& s) {
    const int side = s.side;
    // The points line sits a line above the experience line, which it would cover at 135.
    SetTextInk(PALETTE_ALERT);
    if (gCamp > 1)
        PrintTextAt(340, POINTS_LINE_Y, " %s  SUPPORT POINTS %d    \n",
                    NationName(gScenario.nation[side]), PointsLeft());
    else
        PrintTextAt(340, POINTS_LINE_Y, " %s  POINTS %d     \n", NationName(gScenario.nation[side]),
                    PointsLeft());
    SetTextInk(PALETTE_TEXT);
    PrintTextAt(260, 149, "FORCE VALUE %d", SumSideUnitCost(side, 0));
    int32_t vp = 0;
    // Only the yes or no matters here, for the ink; the points themselves go into the support
    // button's help line and, on leaving, into gScenario.
    SetTextInk(ComputeArtilleryOverloadVp(side, &vp) ? PALETTE_ALERT : PALETTE_HEADING_2);
    PrintTextAt(370, 149, "Artillery%% %d", GetSideArtilleryPercent(side));
    SetTextInk(PALETTE_TEXT);
    PrintTextAt(260, 139, "Base Experience: %d Morale: %d", GetNationExperience(side),
                GetNationMorale(side));
    PrintTextAt(65, 40, "SELECT FORMATION");
    if (gCamp == 1) {
        const int units = CountSideUnits(side);
        // The same 200 that HandleButton applies to template buttons when gCamp is 1. From 200
        // units on the other text is printed, so the remainder shown stays above zero.
        if (units < 200) {
            SetTextInk(PALETTE_HEADING_2);
            PrintTextAt(240, 34, "Max Core Troops ~= %d [%d remain]", 200, 200 - units);
        } else {
            SetTextInk(PALETTE_ALERT);
            PrintTextAt(240, 34, "Max Core Troops ~= %d - limit reached", 200);
        }
        SetTextInk(PALETTE_TEXT);
    }
    const char* labels[4] = {"Units", "Formations", "Mines/DT/Trench/BW", "Remaining Air Strikes"};
    const int values[4] = {CountSideUnits(side), CountSideFormations(side), gMineBuy,
                           gAirControl[side]};
    for (int i = 0; i < 4; ++i) {
        PrintTextAt(275, 401 + 10 * i, "%s", labels[i]);
        PrintTextAt(389, 401 + 10 * i, "%d", values[i]);
    }
    // Rounds up: 25 templates give one page, 26 give (26 + 24) / 25 = 2. An empty group gives 0,
    // which is printed as 1.
    const int pages = (s.count + TEMPLATES_PER_PAGE - 1) / TEMPLATES_PER_PAGE;
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(100, 405, "Page %d of %d\n", s.page + 1, pages < 1 ? 1 : pages);
    SetTextInk(PALETTE_TEXT);
}

void AddButton(int id, int x, int y, int frame, const char* caption, const char* help) {
    // The caption goes through "%s", so a percent sign in it is not read as a format. A null help
    // leaves the line to the caller, for help texts with numbers in them.
    AddPictureButton(&gPurchaseMenu, id, x, y, gScreenShapes, frame, "%s", caption);
    if (help) SetButtonHelp(id, "%s", help);
}

void AddTemplateButtons(const PurchaseScreenRec& s) {
    for (int row = 0; row < TEMPLATES_PER_PAGE; ++row) {
        // Row and page together give the list index: row 3 of page 2 is 2 * 25 + 3 = 53.
        // HandleButton reverses this from the id, so both must use the same page size.
        const int i = s.page * TEMPLATES_PER_PAGE + row;
        if (i >= s.count) break;
        const int t = s.templates[i];
        const int id = ID_TEMPLATE_FIRST + row;
        const TemplateFieldsRec f = ReadTemplate(t);
        char caption[40];
        if (QvrShowIDNos)
            std::snprintf(caption, sizeof caption, "%d - %.15s", t, f.name);
        else
            std::snprintf(caption, sizeof caption, "%.15s", f.name);
        // The type shown for the template is its lead entry. When that type is not available to
        // the side, the lead type found by GetTemplateLeadType takes its place, unless that gives
        // none; then the original entry stays.
        int16_t lead = TemplateLeadEntry(t);
        if (!gTypeAvailable[lead]) {
            const int16_t best = GetTemplateLeadType(t);
            if (best > 0) lead = best;
        }
        AddButton(id, 52, 55 + 14 * row, 40, caption, nullptr);
        SetButtonHelp(id, "%.15s", TypeName(lead));
        // Indexed by button id, not by row. OpenPurchasePage zeroes both tables, so a row left
        // unused on a short page keeps no type from the page before.
        gButtonTypeIndex[id] = lead;
        gButtonTypePicture[id] = static_cast<uint16_t>(TypePicture(lead));
    }
}

void BuildScreen(PurchaseScreenRec& s) {
    const int side = s.side;
    // The nation's file has to be resident before the type table and the template list are made.
    // ALLIES may have changed the nation since the last build, so this runs again for each one.
    LoadOobFile(gScenario.nation[side]);
    BuildAvailableTypeTable(side);
    s.count = ListPurchaseTemplates(side, s.group, s.templates);
    // A smaller group or another nation can leave the page past the end: with 50 templates, page 2
    // would start at 50 and falls back to 0.
    if (s.page * TEMPLATES_PER_PAGE >= s.count) s.page = 0;
    // The page's first unit may have been freed since the last build, or its slot may now belong
    // to the other side.
    if (s.firstUnit < 0 || !gUnit[s.firstUnit].inUse || gUnit[s.firstUnit].side != side)
        s.firstUnit = FindFirstUnitOfSide(side);

    // Empties the menu, the help lines and the hover types, so it must run before the first button
    // is added.
    OpenPurchasePage(&gPurchaseMenu);
    gCurrentSide = static_cast<int16_t>(side);
    SetUnitListPanelScreen(&gPurchaseMenu, "BIGLCD2.SHP", false);
    // Reads gCurrentSide and the three list settings, hence the two lines above. It also draws the
    // panel picture, so the texts and buttons come after it. The unit it returns is where Next and
    // the deletion logic continue.
    s.lastUnit = ShowUnitListPanel(1, s.firstUnit, 1, 1, -1);
    if (!LoadButtonShapes("batbut.shp")) ShowMissingScreenFile("batbut.shp", 0);
    PrintTexts(s);

    // Esc shares this id, so leaving out the button is not enough; HandleButton tests the flag
    // again.
    if (!gPurchaseNoExit)
        AddButton(ID_EXIT, 292, 365, 5, "EXIT",
                  "Exit back to opening menu. CAUTION!! This cancels any purchasing!");
    for (int g = 0; g < 4; ++g)
        AddButton(ID_GROUP_FIRST + g, kGroups[g].x, kGroups[g].y, 5, kGroups[g].caption,
                  kGroups[g].help);
    SetButtonState(&gPurchaseMenu, ID_GROUP_FIRST + s.group - 1, BUTTON_PRESSED);
    if (gCamp != 1)
        AddButton(ID_ALLIES, 242, 225, 5, "ALLIES", "Choose units from a different nation");
    AddButton(ID_DONE, 341, 225, 5, "DONE", "End Unit Selection and begin your deployment");
    if (gScenario.mission[side] == MISSION_DEFEND && gCamp != 1 && PointsLeft() >= MINE_BUY_POINTS)
        AddButton(ID_MINES, 258, 279, 40, "Mines/DT/Trenches/BW x5",
                  "Spend 10 to Purchase 5 Mines/Dragon Teeth/Barbed Wire or Trenches");
    if (gCamp != 1) {
        AddButton(ID_VIEW_MAP, 258, 294, 40, "View map", "Go view the map");
        int32_t vp = 0;
        // gSupportMode is a global, so it is brought into 0..2 before it indexes the caption
        // tables.
        const int mode = gSupportMode >= 0 && gSupportMode <= 2 ? gSupportMode : 0;
        AddButton(ID_SUPPORT, 258, 259, 40, kSupportCaption[mode], nullptr);
        if (ComputeArtilleryOverloadVp(side, &vp))
            SetButtonHelp(ID_SUPPORT, "%s (VP to Enemy: %d)%s", kSupportHelp[mode], vp,
                          mode ? " " : "");
        else
            SetButtonHelp(ID_SUPPORT, "%s", kSupportHelp[mode]);
        AddButton(ID_MISSION, 258, 324, 40, "Mission", "Show Mission Data");
    }
    AddButton(ID_ENCYCLOPAEDIA, 258, 309, 40, "Encyclopaedia", "View Weapons Encyclopaedia");
    // The two buttons share one place. They cannot both apply, as the first needs gCamp to be 0
    // and the second needs it not to be.
    if (MaxPointsOffered(s)) {
        AddButton(ID_MAX_POINTS, 258, 339, 40, "Max Points", "Set Purchase Points to Maximum");
    } else if (RepairOffered()) {
        AddButton(ID_REPAIR, 258, 339, 40, "Use Repair Points", nullptr);
        SetButtonHelp(ID_REPAIR,
                      "Spend 1000 Campaign Repair Points (%d remain) to gain 750 Build Points "
                      "for support troops now",
                      gMoney);
    }
    AddTemplateButtons(s);
    if (s.count > TEMPLATES_PER_PAGE || s.page > 0) {
        AddButton(ID_NEXT_PAGE, 52, 418, 40, "Next Formations Page", nullptr);
        if (s.count > TEMPLATES_PER_PAGE)
            AddButton(ID_PREVIOUS_PAGE, 52, 432, 40, "Previous Formations Page", nullptr);
    }
    gTypePanelMode = 1;
    gTypePanelInfo = 0;
    ResetTextColours();
    PresentScreen();
}

void PushPage(PurchaseScreenRec& s, int16_t next) {
    // With no next unit the page stays. With a full stack the page still moves on, but where it
    // came from is lost: after 20 stored pages, Next from page 21 to 22 is not recorded and
    // Previous goes from 22 to 20.
    if (next < 0) return;
    if (s.stackDepth < PAGE_STACK) s.pageStack[s.stackDepth++] = s.firstUnit;
    s.firstUnit = next;
}

void PopPage(PurchaseScreenRec& s) {
    // A stored unit may have been deleted in the meantime. It is not checked here, because
    // BuildScreen replaces an unusable first unit by the side's first.
    s.firstUnit = s.stackDepth > 0 ? s.pageStack[--s.stackDepth] : FindFirstUnitOfSide(s.side);
}

// Acts on a chosen button; true when the screen closes, with *result its answer.
bool HandleButton(PurchaseScreenRec& s, int id, bool* result) {
    // Works on state alone; the caller's BuildScreen shows the outcome. *result is written just on
    // the two paths that return true.
    const int side = s.side;
    const int pages = (s.count + TEMPLATES_PER_PAGE - 1) / TEMPLATES_PER_PAGE;
    if (id == ID_EXIT) {
        if (gPurchaseNoExit) return false;
        *result = false;
        return true;
    }
    if (id == ID_DONE) {
        *result = true;
        return true;
    }
    if (id >= ID_GROUP_FIRST && id < ID_GROUP_FIRST + 4) {
        s.group = id - ID_GROUP_FIRST + 1;
        s.page = 0;
    } else if (id == ID_ALLIES) {
        PickAlliedNation(side);
        s.page = 0;
    } else if (id == ID_MINES) {
        if (PointsLeft() >= MINE_BUY_POINTS) {
            gMineBuy = static_cast<int16_t>(gMineBuy + 5);
            gSpent += MINE_BUY_POINTS;
        }
    } else if (id == ID_VIEW_MAP) {
        gMapViewEditable =
            side == 0 && gScenario.turn == 0 && gCampNum != 3 && !gMapFlags[MAPFLAG_SCENARIO];
        // Another screen takes over: the type panel goes off and the menu is closed first.
        // gCurrentSide is set again afterwards because the unit list reads it.
        gTypePanelMode = 0;
        CloseMenu(&gPurchaseMenu);
        RunDeploymentScreen(2); // the map view
        gCurrentSide = static_cast<int16_t>(side);
    } else if (id == ID_SUPPORT) {
        // Steps 0, 1, 2 and back to 0.
        gSupportMode = static_cast<int16_t>((gSupportMode + 1) % 3);
        s.page = 0;
    } else if (id == ID_ENCYCLOPAEDIA) {
        gTypePanelMode = 0;
        CloseMenu(&gPurchaseMenu);
        RunEncyclopaedia();
        LoadOobFile(gScenario.nation[side]); // the encyclopaedia's nation was resident
        gTypePanelMode = 1;
    } else if (id == ID_MISSION) {
        CloseMenu(&gPurchaseMenu);
        PrintBattleHeader(side);
    } else if (id == ID_MAX_POINTS) {
        // The condition is tested again at the press. A defending side 0 gets 26000 points, any
        // other mission 65000.
        if (MaxPointsOffered(s)) gAllowed = gScenario.mission[0] == MISSION_DEFEND ? 26000 : 65000;
    } else if (id == ID_REPAIR) {
        if (RepairOffered() && gMoney >= 1000) {
            gMoney -= 1000;
            gAllowed += 750;
            // In this campaign each side has its own money, loaded into gMoney when the screen
            // opens; without the copy the side would have its 1000 back on the next visit.
            if (gCampNum == 5) gMoney2[side] = gMoney;
        }
    } else if (id >= ID_TEMPLATE_FIRST && id < ID_TEMPLATE_FIRST + TEMPLATES_PER_PAGE) {
        // Id 2 on page 1 is template 25 of the list. A press beyond the list, or with the side at
        // its formation or unit cap, does nothing; the unit cap is 200 when gCamp is 1 and 500
        // otherwise.
        const int i = s.page * TEMPLATES_PER_PAGE + id - ID_TEMPLATE_FIRST;
        if (i < s.count && CountSideFormations(side) < FORMATION_CAP &&
            CountSideUnits(side) < (gCamp == 1 ? 200 : 500)) {
            CloseMenu(&gPurchaseMenu);
            RunFormationPurchaseList(side, s.templates[i]);
        }
    } else if (id == ID_NEXT_PAGE) {
        // Both directions wrap: Next on the last page shows the first, and Previous on the first
        // shows the last.
        s.page = s.page + 1 >= pages ? 0 : s.page + 1;
    } else if (id == ID_PREVIOUS_PAGE) {
        s.page = s.page == 0 ? (pages > 0 ? pages - 1 : 0) : s.page - 1;
    } else if (id >= ID_UNIT_FIRST && id < ID_UNIT_FIRST + MAX_UNITS) {
        const int16_t u = static_cast<int16_t>(id - ID_UNIT_FIRST);
        // Worked out before the deletion, since it reads the formations of units that are about to
        // be freed and gives -1 once one of them is out of use.
        const int16_t start = ListStartAfterDelete(s.firstUnit, s.lastUnit, u);
        DeleteLastFormation(u);
        if (start < 0)
            PopPage(s);
        else
            s.firstUnit = start;
    } else if (id == ID_UNITS_PREVIOUS) {
        PopPage(s);
    } else if (id == ID_UNITS_NEXT) {
        // Goes on from the last unit the panel drew, so the pages neither overlap nor skip a unit.
        PushPage(s, FindNextUnitOfSide(side, s.lastUnit, 1));
    } else if (id == ID_UNITS_FIRST) {
        s.stackDepth = 0;
        s.firstUnit = FindFirstUnitOfSide(side);
    } else {
        return false;
    }
    return false;
}

} // namespace

bool RunPurchaseScreen(int side) {
    if (side < 0 || side > 1) return false;
    // Static, so the record outlives the call and is cleared by hand on entry; two purchases
    // cannot be open inside each other.
    static PurchaseScreenRec s;
    s = PurchaseScreenRec{};
    s.side = side;
    // A human purchase never carries the computer's buy tag into its units.
    gAiBuyTag = 0;
    gSupportMode = 0;
    gScenario.artilleryVp[side] = 0;
    gCurrentSide = static_cast<int16_t>(side);
    if (gExpandCore) gAirControl[side] = 99;
    // Taken before the first build, which already compares it with the points left for Max Points.
    s.pointsAtEntry = PointsLeft();
    if (gCampNum == 5) gMoney = gMoney2[side];
    // ALLIES writes another nation into gScenario. The side's own is put back on leaving, so
    // bought allied units do not change whose side it is.
    const uint8_t nationAtEntry = gScenario.nation[side];
    gMapFlags[MAPFLAG_SIDE0_BROKEN] = gMapFlags[MAPFLAG_SIDE1_BROKEN] = 0;
    SetCursorKind(CURSOR_ARROW);

    bool result = false;
    BuildScreen(s);
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        // The status line pumps messages: a click it lets in belongs to the screen as it is,
        // so it runs only while no button was chosen.
        if (id <= 0) {
            UpdateStatusLine(0, 0);
        } else {
            // A closing button skips the rebuild; the page is about to be taken down.
            if (HandleButton(s, id, &result)) break;
            BuildScreen(s);
        }
        PresentScreen();
    }

    gTypePanelMode = 0;
    SetCursorKind(CURSOR_HOURGLASS);
    CloseMenu(&gPurchaseMenu);
    ClearButtonHelp();
    // Clicks and keys still waiting are dropped so that they do not act on the screen that
    // follows.
    ClearMouseClicks();
    gPendingClick = 0;
    gLastKey = 0;
    // EXIT also ends the campaign state by setting gCamp to 0, so callers must not rely on gCamp
    // after a false return.
    if (!result) {
        gCamp = 0;
        DrawBackground(PALETTE_BLACK);
    }
    gScenario.nation[side] = nationAtEntry;
    gCapturedMode = 0;
    gSupportModeOn = 0;
    int32_t vp = 0;
    // Leaves vp at 0 when the share is within the limit, so the store below also replaces an
    // earlier visit's points.
    ComputeArtilleryOverloadVp(side, &vp);
    gScenario.artilleryVp[side] = vp;
    return result;
}

// Walks the side's units from first, one line each, until the column is full or the walk comes
// round. Units become buttons on gListMenu or plain text, and the return value tells the caller
// where the next page has to continue.
int16_t ShowUnitListPanel(int draw, int16_t first, int withButtons, int withPaging, int marked) {
    const int side = gCurrentSide;
    if (draw) DrawBackgroundShape(gListPanelPicture);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    SetTextInk(PALETTE_HEADING);
    PrintTextAt(474, 35, "UNIT LIST  Cost %u\n", static_cast<unsigned>(gSpent));
    SetTextInk(PALETTE_TEXT);
    const uint8_t* font = gFont2 ? gFont2 : gTextFont;
    SetTextFont(font);
    const int16_t sideFirst = FindFirstUnitOfSide(side);
    // An unusable start, a unit of the other side included, falls back to the side's first unit
    // instead of giving an empty list.
    if (first < 0 || first >= MAX_UNITS || !gUnit[first].inUse || gUnit[first].side != side)
        first = sideFirst;
    int16_t last = -1;
    int y = 47;
    int16_t formation = -1;
    bool more = false;
    // The units' buttons are plain captions a line apart, so each line stays readable and can be
    // clicked: with a text button's bevel each would cover half of the one above it.
    const ButtonStyleRec style = gButtonStyle;
    gButtonStyle = {1, 0, 0, 0, 0, 0, nullptr};
    // At least 7 pixels a line, even with a smaller font.
    const int pitch = std::max(7, static_cast<int>(FontHeight(font)));
    for (int16_t u = first; u >= 0;) {
        const UnitRec& unit = gUnit[u];
        // A gap of 3 pixels parts the formations; the starting value -1 keeps it from appearing
        // above the first line.
        if (formation >= 0 && unit.formation != formation) y += 3;
        // Tested before the unit is drawn, so last stays at the unit above and more asks for a
        // Next button. With a pitch of 7 and no gaps 55 units fit, the last at 47 + 54 * 7 = 425.
        if (y > 430) {
            more = true;
            break;
        }
        formation = unit.formation;
        char letter[8];
        std::snprintf(letter, sizeof letter, "%s%s", GetFormationLetter(unit.formation),
                      gCamp && unit.unloadMark ? "c" : "");
        // A printed line marks every unit that is no campaign core unit; a button only a support
        // unit of a campaign.
        const bool printed = !withButtons || (marked < 0 && unit.formation == 0);
        const bool support = !unit.core && (printed || gCamp != 0);
        char label[48];
        if (support)
            std::snprintf(label, sizeof label, "%ss> %.15s", letter, unit.name);
        else
            std::snprintf(label, sizeof label, "%s>  %.15s", letter, unit.name);
        if (printed) {
            PrintTextAt(478, y, "%s\n", label);
        } else {
            const int id = ID_UNIT_FIRST + u;
            AddMenuTextAt(id, 478, y, gListMenu, "%s", label);
            if (u == marked) SetButtonState(gListMenu, id, BUTTON_PRESSED);
            if (!gListWithoutHelp) {
                if (marked < 0)
                    SetButtonHelp(id, "Delete formation %s", GetFormationLetter(unit.formation));
                else
                    SetButtonHelp(id, "Select this unit %s", unit.name);
            }
        }
        last = u;
        y += pitch;
        const int16_t next = FindNextUnitOfSide(side, u, 1);
        // The search can come round to the start, so meeting the first unit again, or the same
        // unit when the side has just one, ends the walk.
        if (next == first || next == u) break;
        u = next;
    }
    gButtonStyle = style;
    if (withPaging && withButtons) {
        // Next and First Unit share a place: Next while units remain, First Unit on the last page.
        // A list that fits on one page gets neither, nor Previous.
        const bool previous = first != sideFirst;
        if (previous) {
            AddMenuTextAt(ID_UNITS_PREVIOUS, 550, 440, gListMenu, "Previous");
            SetButtonHelp(ID_UNITS_PREVIOUS, "Previous units");
        }
        if (more) {
            AddMenuTextAt(ID_UNITS_NEXT, 460, 440, gListMenu, "Next");
            SetButtonHelp(ID_UNITS_NEXT, "Next units");
        } else if (previous) {
            AddMenuTextAt(ID_UNITS_FIRST, 460, 440, gListMenu, "First Unit");
            SetButtonHelp(ID_UNITS_FIRST, "Go to first unit");
        }
    }
    RestoreTextState(saved);
    return last;
}

// Removes the whole formation the given unit belongs to. The refusals come first and return with
// nothing changed; after that units are freed, the price is given back and the command links are
// mended.
void DeleteLastFormation(int16_t unit) {
    try {
        if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse) return;
        const int16_t f = gUnit[unit].formation;
        const int side = gUnit[unit].side;
        if (f <= 0 || f >= MAX_FORMATIONS || side > 1) return;
        if (!gMapFlags[MAPFLAG_SCENARIO] && gUnit[unit].auxStatus > 0) {
            ShowTimedMessage("You cannot delete an auxiliary troop formation!");
            return;
        }
        // The formation of the side's first unit is its headquarters and stays; the press is
        // ignored without a message.
        const int16_t hq = FindFirstUnitOfSide(side);
        if (hq >= 0 && gUnit[hq].formation == f) return;
        // One marked or core unit is enough to make the whole formation count as core.
        bool core = false;
        for (int i = 0; i < MAX_UNITS; ++i)
            if (gUnit[i].inUse && gUnit[i].side == side && gUnit[i].formation == f &&
                (gUnit[i].unloadMark || gUnit[i].core))
                core = true;
        bool refund = false;
        if (core) {
            // A user campaign's FIXED core is not kept yet: every core counts as not fixed.
            const bool mayAsk = gRebuildActive || gScenario.battlesFought == 0;
            if (!mayAsk) {
                ShowTimedMessage("You cannot delete an existing core formation!");
                return;
            }
            if (!AskYesNo("Delete existing core formation? Y/N")) return;
            // Decides which total the price goes back to: after the first battle a core formation
            // raises gAllowed, in the other cases gSpent falls.
            refund = gScenario.battlesFought > 0;
        }
        const FormationRec& form = gForm[f];
        // Settled before the units are freed, because the test below reads the headquarters unit's
        // class and movement.
        bool airStrike = TemplateHasAirStrikeUnit(form.formTemplate, false);
        const int16_t fhq = form.hqUnit;
        if (fhq >= 0 && fhq < MAX_UNITS && gUnit[fhq].moveClass == MOVE_AIR &&
            IsAirStrikeClass(gUnit[fhq].unitClass))
            airStrike = true;
        for (int i = 0; i < MAX_UNITS; ++i) {
            UnitRec& u = gUnit[i];
            if (!u.inUse || u.side != side || u.formation != f) continue;
            if (refund) {
                // Losses reduce the refund: a unit of cost 120 with damage 30 gives back 90, and
                // one damaged beyond its cost gives nothing.
                const int back = u.cost - u.damage;
                gAllowed += back > 0 ? back : 0;
            } else {
                gSpent -= u.cost;
                if (gSpent < 0) gSpent = 0;
            }
            FreeUnit(static_cast<int16_t>(i));
        }
        // One strike comes back for the formation, however many aircraft it had; the count stops
        // at 255.
        if (airStrike && gAirControl[side] < 255) ++gAirControl[side];
        // Formations that reported to the deleted headquarters are moved up to its own superior.
        // This has to precede ClearFormation, as the superior is read from the record being
        // cleared.
        for (int g = 0; g < MAX_FORMATIONS; ++g)
            if (gForm[g].inUse && gForm[g].side == side && g != f && gForm[g].higherHq == fhq)
                gForm[g].higherHq = gForm[f].higherHq;
        ClearFormation(f);
    } catch (...) {
        std::fprintf(stderr, "Crash detected in DeleteLastFormation with index %d \n", unit);
    }
}

int16_t ListStartAfterDelete(int16_t first, int16_t last, int16_t deleted) {
    auto valid = [](int16_t u) { return u >= 0 && u < MAX_UNITS && gUnit[u].inUse; };
    // All three units must still be in use, so the call belongs before the deletion; otherwise the
    // answer is to go back a page.
    if (!valid(first) || !valid(last) || !valid(deleted)) return -1;
    const int16_t df = gUnit[deleted].formation;
    const int16_t ff = gUnit[first].formation, lf = gUnit[last].formation;
    if (ff == df && lf == df) return -1; // the page showed only the deleted formation
    if (ff >= 0 && ff < MAX_FORMATIONS && lf >= 0 && lf < MAX_FORMATIONS &&
        gForm[ff].number >= gForm[lf].number && ff != lf)
        return -1;
    // A page that starts in another formation keeps its start. With a page from formation 3 to 6,
    // deleting 5 changes nothing here, while deleting 3 moves the start to the first unit found
    // outside 3.
    if (first != deleted && ff != df) return first;
    // The page started in the deleted formation: it starts at the first unit after it.
    int16_t u = first;
    // The guard limits the walk to MAX_UNITS steps in case the search never leaves the formation.
    for (int guard = 0; valid(u) && gUnit[u].formation == df && guard < MAX_UNITS; ++guard) {
        const int16_t next = FindNextUnitOfSide(gUnit[u].side, u, 0);
        if (next < 0 || next == u) return -1;
        u = next;
    }
    return valid(u) && gUnit[u].formation != df ? u : -1;
}

void ShowNoUnitsMessage() {
    ShowPaneMessage("No units are available for this formation at this date!",
                    "           - Contact The OOB designer", 2000);
}

void OpenPurchasePage(ButtonMenuRec* menu) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    DrawBackground(PALETTE_BLACK);
    CloseMenu(menu);
    ClearActiveMenus();
    ClearButtonHelp();
    // Button ids are used again from page to page, so a type left here would show up for a
    // different button.
    std::memset(gButtonTypePicture, 0, sizeof gButtonTypePicture);
    std::memset(gButtonTypeIndex, 0, sizeof gButtonTypeIndex);
    ActivateMenu(menu);
    // The menu takes the current pane: the full screen's, so its buttons are drawn on it.
    gCurrentTextPane = PANE_SLOT_FULL;
    OpenMenu(menu, 0, 0, -1, "");
    gTextBackColour = -1;
    SetTextFont(gTextFont);
}

// The menu and picture pointers are kept as they are, so both must outlive the panel's use. The
// setting holds until the next call, which is why BuildScreen makes it each time.
void SetUnitListPanelScreen(ButtonMenuRec* menu, const char* picture, bool withoutHelp) {
    gListMenu = menu;
    gListPanelPicture = picture;
    gListWithoutHelp = withoutHelp;
}

// The share of artillery a mission allows before the opponent is paid for the excess: none for
// an assault, more for an advance against a defence than in a meeting of two advances.
bool ComputeArtilleryOverloadVp(int side, int32_t* points) {
    // Zeroed before the early returns, so false goes with 0 points; points may be null when the
    // yes or no is enough.
    if (points) *points = 0;
    if (gRebuildActive || side < 0 || side > 1) return false;
    const int32_t p = GetSideArtilleryPercent(side);
    const int64_t a = SumSideArtilleryCost(side);
    const int64_t t = SumSideUnitCost(side, 0);
    int limit = 15;
    double share = 0.15;
    // An assault is not charged, whatever its share of artillery.
    if (gScenario.mission[side] == MISSION_ASSAULT) return false;
    if (gScenario.mission[side] == MISSION_ADVANCE) {
        const bool meeting = gScenario.mission[1 - side] == MISSION_ADVANCE;
        limit = meeting ? 20 : 30;
        share = meeting ? 0.2 : 0.3;
    }
    // Compares whole percents, and a share equal to the limit is still allowed.
    if (p <= limit) return false;
    // Half of the cost above the allowance goes to the opponent. In a meeting of two advances with
    // 10000 in all and 3000 of artillery, 30 is over 20, the allowance is 2000 and half of the
    // remaining 1000 gives 500 points.
    const int64_t allowance = TruncatedProduct(t, share);
    if (points) *points = static_cast<int32_t>(TruncatedProduct(a - allowance, 0.5));
    return true;
}
