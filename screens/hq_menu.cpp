// The HQ menu (see hq_menu.h).
#include "screens/hq_menu.h"

#include <cstdio>
#include <cstring>

#include "frontend/force_value.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/deployment_screen.h"
#include "screens/formation_roster.h"
#include "screens/hq_menu_company.h"
#include "screens/hq_menu_units.h"
#include "screens/hq_menu_waypoints.h"
#include "screens/map_screen_state.h"
#include "screens/unit_status_label.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/prompts.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

// Runs a modal loop that draws one page of formation rows, unit buttons and an information panel,
// then turns the button id it polls into a change of shared game state. Draw rebuilds the whole
// page from the globals; Command decodes the id, may move the current formation or the page start,
// and its result decides whether the loop draws again. gHqMenuUnit is the second result beside the
// returned formation: it is cleared on opening, set by the leader and unit buttons, and still
// holds the last pick after closing. The panel code also works outside the loop, since it touches
// only the text state.
int16_t gHqMenuUnit = -1;

namespace {

ButtonMenuRec gHqMenu;

// Copies the fixed-width table entry into a static buffer and ends it there, so an entry that
// fills all its bytes still prints correctly. The next call overwrites the text, so use it first.
// A nation or rank outside the table gives an empty string.
const char* RankName(const LeaderRec& l) {
    static char text[RANK_NAME_BYTES + 1];
    if (l.nation >= RANK_NATIONS || l.rank >= RANK_COUNT) return "";
    std::memcpy(text, gRankNames[l.nation][l.rank], RANK_NAME_BYTES);
    text[RANK_NAME_BYTES] = 0;
    return text;
}

// Follows unit to leader index to record, checking the range at both steps, so callers may pass -1
// for a missing HQ and need only test for null.
const LeaderRec* LeaderOfUnit(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return nullptr;
    const int16_t l = gUnit[unit].leader;
    return l >= 0 && l < MAX_LEADERS ? &gLeader[l] : nullptr;
}

bool IsOffMapOrAirClass(uint8_t unitClass) {
    static constexpr uint8_t kClasses[] = {10, 44, 155, 156, 223};
    for (uint8_t c : kClasses)
        if (unitClass == c) return true;
    return false;
}

// A formation gets a row only if its HQ unit is in use and its status is no higher than routed, so
// a formation with a lost HQ disappears from the rows although its record is still in use.
bool HasRow(int16_t f, int side) {
    const FormationRec& form = gForm[f];
    if (!form.inUse || form.side != side || form.hqUnit < 0 || form.hqUnit >= gUnitCount)
        return false;
    const UnitRec& hq = gUnit[form.hqUnit];
    return hq.inUse && hq.status <= UNIT_STATUS_ROUTED;
}

struct CommandButtonRec {
    int16_t id;
    int x, y;
    const char* caption;
    const char* help;
};

constexpr CommandButtonRec kCommands[] = {
    {HQ_ID_REACTION, 268, 400, "REACTION", "Set the AI defenders Reaction Turn\n"},
    {HQ_ID_FIX_CMD, 268, 380, "FIX CMD", "fix cmd level ID (old scenarios)"},
    {HQ_ID_COMPANY, 268, 340, "Show Company Details", "Show this company's organisational detail"},
    {HQ_ID_FORMATION_IDS, 268, 360, "Show/Hide Formation IDs",
     "Show or hide the organisational detail labels on the troops"},
    {HQ_ID_FIX_LEADER, 268, 380, "Fix Formation Leader",
     "If the formation leader is currently not unit 0 of the platoon - make it so"},
};

// The two scenario commands need the scenario flag to be exactly 1, and the leader fix is offered
// only on turn 0. Commands not named here are shown in each case.
bool CommandShown(int16_t id) {
    if (id == HQ_ID_REACTION || id == HQ_ID_FIX_CMD) return gMapFlags[MAPFLAG_SCENARIO] == 1;
    if (id == HQ_ID_FIX_LEADER) return gScenario.turn == 0;
    return true;
}

// Each button id is a base plus the formation index, which Command subtracts again: formation 12
// gets 1012 for way-points and 4012 for its leader.
void FormationRow(int16_t f, int row) {
    // Row 0 starts at y 40 and row 3 at y 100; the letter and the leader text sit 6 and 3 pixels
    // lower to line up with the pictures.
    const int y = 20 * row + 40;
    const bool fixed = IsOffMapOrAirFormation(f);
    const bool computer = gFormCon[f] != CONTROL_HUMAN;
    // The id names the action, while the picture and hotkey follow the present state: a
    // computer-run formation 12 gets id 3012, which hands it to the human.
    const int16_t control = computer ? HQ_ID_TO_HUMAN + f : HQ_ID_TO_COMPUTER + f;
    AddPictureButtonHotkey(&gHqMenu, HQ_ID_WAYPOINTS + f, 35, y, gScreenShapes, 510, 'w', "%s", "");
    AddPictureButtonHotkey(&gHqMenu, control, 57, y, gScreenShapes, computer ? 520 : 515,
                           computer ? 'c' : 'h', "%s", "");
    SetButtonHelp(HQ_ID_WAYPOINTS + f, "%s", fixed ? "not available" : "Set Movement Way-Points");
    SetButtonHelp(control, "%s",
                  fixed      ? "not available"
                  : computer ? "Toggle to Human Control\n"
                             : "Toggle to Computer Control\n");
    static const struct {
        const char* format;
        uint8_t colour;
    } kLabels[] = {{"%s>", 118},
                   {"%s>     Company HQ", PALETTE_ALERT},
                   {"%s>     Batallion HQ", 243},
                   {"%s>     Battle Group HQ", PALETTE_FRAME}};
    const uint8_t level = gForm[f].commandLevel;
    // Levels above 3 have no entry in kLabels, so both uses of the table test the level first and
    // fall back to the plain label.
    SetTextInk(level < 4 ? kLabels[level].colour : PALETTE_HEADING);
    PrintTextAt(80, 20 * row + 46, level < 4 ? kLabels[level].format : "%s>",
                GetFormationLetter(f));
    const LeaderRec* l = LeaderOfUnit(gForm[f].hqUnit);
    AddMenuTextAt(HQ_ID_LEADER + f, 96, 20 * row + 43, &gHqMenu, " %s %.15s", l ? RankName(*l) : "",
                  l ? l->name : "");
    SetButtonHelp(HQ_ID_LEADER + f, "%s", fixed ? "not available" : "");
}

// Rebuilds the page from nothing, so any change of state becomes visible just by calling it again.
// The caller keeps page between calls, which is how the page start survives a redraw.
void Draw(int16_t current, int side, HqUnitPageRec* page) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    gCurrentFormation = gSelectedFormation = current;
    StopPaletteCycling();
    ActivateMenu(&gHqMenu);
    ClearButtonHelp();
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    // Opened before the background is drawn: a click that arrives while the frame is being
    // presented belongs to this page's buttons and is not dropped by the opening.
    OpenMenu(&gHqMenu, 0, 0, -1, "");
    DrawBackgroundShape("BIGLCD2.SHP");
    // battle.shp is loaded while the unit page and EXIT are laid out, newbut.shp while the rows
    // and command buttons are. Moving a button between these groups changes which file is loaded
    // when it is added.
    LoadButtonShapes("battle.shp");
    BuildFormationRoster(side);
    // Must come before the row loop, which reads page->shown to decide which formations belong to
    // this page.
    LayOutHqUnitPage(&gHqMenu, side, page);
    LoadButtonShapes("newbut.shp");
    int row = 0;
    // The row number advances only for a formation that is drawn, so skipped ones leave no gap.
    for (int16_t f = 0; f < MAX_FORMATIONS && row < HQ_PAGE_FORMATIONS; ++f)
        if (page->shown[f] && HasRow(f, side)) FormationRow(f, row++);
    // The cursor on the formation's HQ: where the menu leaves it for the map screen.
    const int16_t hq = gForm[current].hqUnit;
    // A negative x means there is no place to point at, so the cursor then stays where it was.
    if (hq >= 0 && hq < MAX_UNITS && gLoc[hq].x >= 0) {
        gCursorX = gLoc[hq].x;
        gCursorY = gLoc[hq].y;
    }
    DrawFormationInfo(current, -1);
    for (const CommandButtonRec& c : kCommands) {
        if (!CommandShown(c.id)) continue;
        AddPictureButton(&gHqMenu, c.id, c.x, c.y, gMenuButtonShapes, 40, "%s", c.caption);
        SetButtonHelp(c.id, "%s", c.help);
    }
    if (gScenario.turn == 0) {
        SetTextInk(PALETTE_HEADING_2);
        PrintTextAt(125, 445, "Formations : %d", CountSideFormations(side));
        PrintTextAt(225, 445, "Units : %d", CountSideUnits(side));
        PrintTextAt(299, 445, "FORCE VALUE %d", SumSideUnitCost(side, 0));
    }
    LoadButtonShapes("battle.shp");
    AddPictureButton(&gHqMenu, HQ_ID_EXIT, 299, 420, gScreenShapes, 5, "%s", "EXIT");
    SetButtonHelp(HQ_ID_EXIT, "%s", "Quit the HQ Menu\n");
    ResetTextColours();
    // Presented last, once all buttons and text are in place.
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// One command of the menu; true when the menu is to be drawn again.
bool Command(int16_t id, int16_t* current, int side, HqUnitPageRec* page) {
    // Tests whether id lies in one band of formation ids and, if so, makes that formation current:
    // 2012 against 2000 gives 12. The move happens before the caller's own checks, so a refused
    // button still changes the current formation. The bases are 1000 apart, so the bands stay
    // separate only while MAX_FORMATIONS is at most 1000.
    auto band = [&](int16_t first) {
        if (id < first || id >= first + MAX_FORMATIONS) return false;
        *current = static_cast<int16_t>(id - first);
        return true;
    };
    if (band(HQ_ID_WAYPOINTS)) {
        if (IsOffMapOrAirFormation(*current)) return false;
        // The way-points screen runs with the hex readout of the status line on; it goes off again
        // for this menu.
        gMapInfoLine = 1;
        RunWaypointsScreen(*current);
        gMapInfoLine = 0;
    } else if (band(HQ_ID_TO_COMPUTER)) {
        if (IsOffMapOrAirFormation(*current)) return false;
        gFormCon[*current] = CONTROL_COMPUTER;
    } else if (band(HQ_ID_TO_HUMAN)) {
        if (IsOffMapOrAirFormation(*current)) return false;
        gFormCon[*current] = CONTROL_HUMAN;
    } else if (band(HQ_ID_LEADER)) {
        // For an off-map or air formation the panel still moves to it, but no unit is picked and
        // an earlier pick stands.
        if (!IsOffMapOrAirFormation(*current)) gHqMenuUnit = gForm[*current].hqUnit;
    } else if (id >= HQ_ID_UNIT && id < HQ_ID_UNIT + MAX_UNITS) {
        const int16_t u = static_cast<int16_t>(id - HQ_ID_UNIT);
        // Rejects a unit without a valid formation before *current is set, because Draw indexes
        // gForm with that value unchecked.
        if (gUnit[u].formation < 0 || gUnit[u].formation >= MAX_FORMATIONS) return false;
        *current = gUnit[u].formation;
        if (!IsOffMapOrAirClass(gUnit[u].unitClass)) gHqMenuUnit = u;
    } else if (id == HQ_ID_COMPANY) {
        ClearMouseClicks();
        ClearActiveMenus();
        gMapInfoLine = 1;
        RunCompanyStructureScreen(*current, static_cast<int16_t>(side));
    } else if (id == HQ_ID_FORMATION_IDS) {
        gShowUnitLabels = gShowUnitLabels ? 0 : 1;
        return false;
    } else if (id == HQ_ID_FIRST_PAGE) {
        page->start = 0;
    } else if (id == HQ_ID_NEXT_PAGE) {
        // A negative next means no further page, so the command then redraws the same one.
        if (page->next >= 0) page->start = page->next;
    } else if (id == HQ_ID_FIX_LEADER) {
        FixFormationLeader(*current);
    } else if (id == HQ_ID_REACTION || id == HQ_ID_FIX_CMD) {
        const int16_t answer =
            PromptNumber(PANE_SLOT_MESSAGE,
                         id == HQ_ID_REACTION
                             ? "Enter AI Reaction Turn (99=AI decides, 98=AI will never react) : "
                             : "Enter correct level (0=Plt 1=Co 3=BGHQ) :");
        // The reaction turn keeps only the low byte of the answer: 99 stays 99, 256 becomes 0 and
        // -1 becomes 255. The level accepts 1 and 3; anything else, 2 included, is stored as 0.
        if (id == HQ_ID_REACTION)
            gForm[*current].reactionTurn = static_cast<uint8_t>(answer & 0xFF);
        else
            gForm[*current].commandLevel =
                static_cast<uint8_t>(answer == 1 || answer == 3 ? answer : 0);
    }
    return true;
}

// The panel's list of the platoons and companies an HQ commands, from the formation first on;
// the formation at which it was cut for want of room, or -1.
int16_t CommandsList(int16_t f, int16_t first) {
    const FormationRec& form = gForm[f];
    // A formation without an HQ unit is taken for unit 0's: it lists what unit 0 commands.
    const int16_t hq = form.hqUnit >= 0 ? form.hqUnit : 0;
    PrintTextAtCursor("Commands:\n");
    for (int16_t g = first > 0 ? first : 0; g < MAX_FORMATIONS; ++g) {
        const FormationRec& sub = gForm[g];
        // higherHq holds a unit index, not a formation index, so it is compared with the HQ unit.
        // Levels of 2 and above are left out.
        if (!sub.inUse || sub.side != form.side || sub.higherHq != hq || sub.commandLevel >= 2)
            continue;
        // The formation that meets the limit is still printed and then returned, so passing it
        // back as first shows it again at the top of the next part.
        if (gTextCursorY >= 317) {
            PrintTextAtCursor("%s - %.15s \n", GetFormationLetter(g), sub.name);
            PrintTextAtCursor("(+ more not listed)\n");
            return g;
        }
        PrintTextAtCursor("%s - %.15s\n", GetFormationLetter(g), sub.name);
    }
    return -1;
}

// The panel's line of the company a platoon answers to, with its HQ unit and leader.
void CommandedBy(int16_t f) {
    // Goes through the higher HQ unit to the formation that unit belongs to. A missing link prints
    // nothing.
    const int16_t higher = gForm[f].higherHq;
    if (higher < 0 || higher >= MAX_UNITS) return;
    const int16_t g = gUnit[higher].formation;
    if (g < 0 || g >= MAX_FORMATIONS) return;
    PrintTextAtCursor("Commanded by %s Company\n", GetFormationLetter(g));
    PrintTextAtCursor("%.15s\n", gForm[g].name);
    // A dead leader ends the text here, before the HQ unit and its leader are named.
    if (gForm[g].leaderUnit == -1) {
        SetTextInk(PALETTE_FRAME);
        PrintTextAtCursor("<<LEADER IS DEAD!>>\n");
        return;
    }
    PrintTextAtCursor("%s%d %.15s \n", GetFormationLetter(g), gUnit[higher].formSlot,
                      gUnit[higher].name);
    if (const LeaderRec* l = LeaderOfUnit(higher))
        PrintTextAtCursor("%s %.15s\n", RankName(*l), l->name);
}

} // namespace

// Has its own static buffer, apart from RankName's, so the rank can be formatted into it. The size
// covers the rank, a space, 15 name characters and the terminator. Print or copy the result before
// calling again.
const char* LeaderTitle(int16_t unit) {
    const LeaderRec* l = LeaderOfUnit(unit);
    if (!l) return nullptr;
    static char text[RANK_NAME_BYTES + 20];
    std::snprintf(text, sizeof text, "%s %.15s", RankName(*l), l->name);
    return text;
}

bool IsOffMapOrAirFormation(int16_t f) {
    if (f < 0 || f >= MAX_FORMATIONS) return false;
    const int16_t hq = gForm[f].hqUnit;
    return hq >= 0 && hq < MAX_UNITS && IsOffMapOrAirClass(gUnit[hq].unitClass);
}

// Changes nothing when the HQ unit is already in slot 0 or no other slot-0 unit has men. If unit
// 40 is HQ in slot 2 and unit 38 holds slot 0 with men, they swap leader indices and hqUnit
// becomes 38. The commander found through hqUnit is therefore the same person before and after.
void FixFormationLeader(int16_t f) {
    if (f < 0 || f >= MAX_FORMATIONS) return;
    const int16_t hq = gForm[f].hqUnit;
    if (hq < 0 || hq >= MAX_UNITS || gUnit[hq].formSlot == 0) return;
    for (int16_t u = 0; u < MAX_UNITS; ++u) {
        UnitRec& unit = gUnit[u];
        if (u == hq || unit.formation != f || unit.men == 0 || unit.formSlot != 0) continue;
        const int16_t leader = unit.leader; // packed records: no references into them
        unit.leader = gUnit[hq].leader;
        gUnit[hq].leader = leader;
        gForm[f].hqUnit = u;
        return;
    }
}

int16_t DrawFormationInfo(int16_t f, int16_t firstCommand) {
    if (f < 0 || f >= MAX_FORMATIONS) return -1;
    const FormationRec& form = gForm[f];
    // The margin is shared by all text output. It is moved to the panel's left edge so that each
    // newline returns there, and put back before returning.
    const int16_t margin = gTextLeftMargin;
    gTextLeftMargin = 275;
    SetTextCursor(275, 36);
    SetTextInk(PALETTE_ALERT);
    PrintTextAtCursor(form.commandLevel == 1   ? "FORMATION %s (Company HQ)\n"
                      : form.commandLevel == 3 ? "FORMATION %s (Battle Group HQ)\n"
                                               : "FORMATION %s (Platoon)\n",
                      GetFormationLetter(f));
    SetTextInk(PALETTE_HEADING);
    PrintTextAtCursor("%.15s\n", form.name);
    SetTextInk(PALETTE_HEADING_2);
    PrintTextAtCursor("%s Controlled\n\n", gFormCon[f] ? "Computer" : "Human");
    // leaderUnit only tells whether the leader is alive; the record shown comes from the HQ unit.
    // Either one missing counts as dead.
    const LeaderRec* l = form.leaderUnit >= 0 ? LeaderOfUnit(form.hqUnit) : nullptr;
    if (!l) {
        SetTextInk(PALETTE_FRAME);
        PrintTextAtCursor("<<Leader Dead!>>\n\n");
    } else {
        SetTextInk(242);
        PrintTextAtCursor("Leader   %s %.15s\n\n", RankName(*l), l->name);
        SetTextInk(67);
        static const char* const kLinks[] = {"None", "Radio", "Contact"};
        // Only the last decimal digit counts, capped at 2: 11 gives Radio, 17 gives Contact, 10
        // gives None. A negative value also gives None, which keeps the index inside kLinks.
        const int link =
            form.radioContact < 0 ? 0 : (form.radioContact % 10 > 2 ? 2 : form.radioContact % 10);
        PrintTextAtCursor("CHQ Link  %s\n", kLinks[link]);
        // Shows the rally points left, not the leader's full rating.
        PrintTextAtCursor("Rally     %3d\n", l->rally - l->rallyUsed);
        PrintTextAtCursor("Infantry  %3d\n", l->infCommand);
        PrintTextAtCursor("Artillery %3d\n", l->artCommand);
        PrintTextAtCursor("Armour    %3d\n\n", l->armCommand);
    }
    SetTextInk(PALETTE_FRAME);
    PrintTextAtCursor("UNITS\n\n");
    SetTextInk(PALETTE_HEADING_2);
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.formation != f) continue;
        PrintTextAtCursor("%s%d>  %-15.15s %s\n", GetFormationLetter(f), unit.formSlot, unit.name,
                          GetUnitStatusLabel(u, 1));
    }
    int16_t cut = -1;
    // Company and battle group HQs list what they command; all other levels show whom they answer
    // to and leave cut at -1.
    if (form.commandLevel == 1 || form.commandLevel == 3)
        cut = CommandsList(f, firstCommand);
    else
        CommandedBy(f);
    gTextLeftMargin = margin;
    ResetTextColours();
    return cut;
}

// With a bad formation or no full-screen pane it opens nothing and picks the side's first unit
// instead. If the side has no unit, gHqMenuUnit stays negative and 0 is returned.
int16_t RunHqMenu(int16_t formation) {
    gHqMenuUnit = -1;
    const int side = gCurrentSide == 1 ? 1 : 0;
    if (formation < 0 || formation >= MAX_FORMATIONS || !gPanes[PANE_SLOT_FULL]) {
        gHqMenuUnit = FindFirstUnitOfSide(side);
        return gHqMenuUnit >= 0 ? gUnit[gHqMenuUnit].formation : 0;
    }
    ClearActiveMenus();
    gMapInfoLine = 0; // the status line reads out no hex while the menu is up
    ClearButtonHelp();
    int16_t current = formation;
    HqUnitPageRec page{};
    bool redraw = true;
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) Draw(current, side, &page);
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == HQ_ID_EXIT || id == MENU_ESCAPE) break;
        // Only a positive id reaches Command. The redraw it asks for waits until the next pass,
        // ahead of the next poll.
        redraw = id > 0 && Command(id, &current, side, &page);
        PresentScreen();
    }
    ResetTextColours();
    // Undoes the setup: the hex readout comes back on, the menu is closed, and waiting clicks are
    // dropped so that they do not reach the screen that opened this one.
    gMapInfoLine = 1;
    CloseMenu(&gHqMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    return current;
}
