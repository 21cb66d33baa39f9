// The company structure and cross-attachment screens (see hq_menu_company.h). Both list
// formations as paged text buttons 100.. from 20 pixels below their heading, 15 pixels apart; a
// button that would end below y 375 closes the page, and "Next Page" starts after the formation
// that closed it. A list that shows nothing from a later start begins again from the first.
#include "screens/hq_menu_company.h"

#include <cstdio>

#include "combat/message_pause.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/hq_menu.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

// Shows a company with its platoons in one modal screen and opens a second from it that moves a
// platoon to another company. Both use this one menu record and the same list code: drawing fills
// a page with the formations shown, and ListCommand uses that page to turn a button id back into a
// formation. The only game data changed is the platoon's higherHq, which is also what the
// structure screen selects platoons by, so a move is visible on its next draw. The second screen
// closes the shared menu as it leaves, so the first must draw again afterwards.
ButtonMenuRec gCompanyMenu;
constexpr int LINE = 10, LIST_STEP = 15, LIST_BOTTOM = 375;

bool ValidUnit(int16_t u) {
    return u >= 0 && u < MAX_UNITS;
}

bool ValidFormation(int16_t f) {
    return f >= 0 && f < MAX_FORMATIONS;
}

// An empty result marks a core unit, and UnitLines relies on that to choose its label format. The
// index is not checked here, so callers must pass a valid one.
const char* Suffix(int16_t u) {
    const UnitRec& unit = gUnit[u];
    if (unit.core == 1) return "";
    return unit.auxStatus ? "x" : "s";
}

// Includes the range check, so a formation without an HQ unit, index -1, counts as not core.
bool IsCore(int16_t u) {
    return ValidUnit(u) && gUnit[u].core == 1;
}

// Both draw functions start here, because it selects the pane that text goes to and activates the
// menu that buttons are added to. Nothing may be printed or added before it.
void OpenPage(const char* title, int x, int y) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(&gCompanyMenu);
    ClearButtonHelp();
    LoadButtonShapes("battle.shp");
    DrawBackgroundShape("BIGLCD2.SHP");
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gCompanyMenu, 110, 330, -1, "");
    SetTextInk(PALETTE_ALERT);
    PrintTextAt(x, y, "%s", title);
}

// Prints at the text cursor, so callers place that first. It leaves the heading ink set, and a
// missing HQ unit prints nothing at all.
void PrintHqUnit(int16_t u, const char* tail) {
    if (!ValidUnit(u)) return;
    const UnitRec& unit = gUnit[u];
    SetTextInk(PALETTE_HEADING);
    PrintTextAtCursor("Unit: %s%d%s %.15s %s", GetFormationLetter(unit.formation), unit.formSlot,
                      Suffix(u), unit.name, tail);
}

// A paged list of formations as buttons; the formation that closed the page, or -1.
struct ListPageRec {
    // Only start carries over from one draw to the next; ListFormations works out the other fields
    // afresh each time.
    int16_t start;
    int16_t closedBy;
    // Entry i is the formation behind button id 100 + i.
    int16_t shown[COMPANY_LIST_ROWS];
    int count;
};

// The paging is common to both screens; accept decides which formations belong in the list and
// caption adds the button for one of them.
template <typename Accept, typename Caption>
void ListFormations(ListPageRec& page, int y, int16_t selected, Accept accept, Caption caption) {
    // The second pass serves a later page that has become empty, for instance when its last
    // platoon was just moved away: start goes back to 0 and the list is built again. If it is
    // still empty then, start is already 0 and the loop ends.
    for (int pass = 0; pass < 2; ++pass) {
        page.count = 0;
        page.closedBy = -1;
        int row = y;
        // The row limit protects the shown array. With the lists starting at y 85 or lower on the
        // screen, the bottom limit is reached first.
        for (int16_t f = page.start; f < MAX_FORMATIONS && page.count < COMPANY_LIST_ROWS; ++f) {
            if (!gForm[f].inUse || !accept(f)) continue;
            // A list from y 85 holds 19 buttons: the last starts at 355 and ends at 370, while the
            // next would end at 385. The formation that did not fit becomes the start of the next
            // page.
            if (row + LIST_STEP > LIST_BOTTOM) {
                page.closedBy = f;
                break;
            }
            // Ids count positions on the page, not formations, so that they stay within the 30
            // reserved ids whatever the formation index is.
            const int16_t id = static_cast<int16_t>(COMPANY_ID_PLATOON + page.count);
            caption(id, row, f);
            // Comes after caption, since the button must exist before its state can be set.
            if (f == selected) SetButtonState(&gCompanyMenu, id, BUTTON_PRESSED);
            page.shown[page.count++] = f;
            row += LIST_STEP;
        }
        if (page.count > 0 || page.start == 0) return;
        page.start = 0;
    }
}

void PagingButtons(const ListPageRec& page, int y) {
    // A list that fits on one page gets no paging buttons. The last of several pages keeps both,
    // and Next Page then leads back to the first.
    if (page.closedBy < 0 && page.start == 0) return;
    AddMenuTextAt(COMPANY_ID_FIRST, 24, y, &gCompanyMenu, "%s", "First Page");
    AddMenuTextAt(COMPANY_ID_NEXT, 124, y, &gCompanyMenu, "%s", "Next Page");
}

// One line per in-use unit of the formation from y: label, name, status and leader.
int UnitLines(int16_t f, int y, int xLabel, int xName, int xStatus, int xLeader, int16_t hq,
              const char* coreLabel) {
    // Returns the y just below the last line, which lets the caller place its list under a
    // formation of any size.
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.formation != f) continue;
        SetTextInk(u == hq ? PALETTE_HEADING : 40);
        const char* suffix = Suffix(u);
        // Both formats receive the same three arguments, so coreLabel must take a string, a number
        // and a string in that order, even though the suffix is empty for a core unit.
        PrintTextAt(xLabel, y, suffix[0] ? "%s%d%s>" : coreLabel, GetFormationLetter(f),
                    unit.formSlot, suffix);
        PrintTextAt(xName, y, "%-15.15s ", unit.name);
        // Units beyond routed get the frame colour and no leader text. For the others, a nonzero
        // status turns both the status and the leader to the alert colour.
        if (unit.status <= UNIT_STATUS_ROUTED) {
            if (unit.status != 0) SetTextInk(PALETTE_ALERT);
            PrintTextAt(xStatus, y, "%s", FormatUnitStatus(u, 0));
            if (const char* leader = LeaderTitle(u)) PrintTextAt(xLeader, y, "%s", leader);
        } else {
            SetTextInk(PALETTE_FRAME);
            PrintTextAt(xStatus, y, "%s", FormatUnitStatus(u, 0));
        }
        y += LINE;
    }
    return y;
}

// Draws the company on top, its platoons down the left and the selected platoon on the right. It
// may also set *selected, so the caller's choice can change through drawing.
void DrawCompany(int16_t company, int16_t side, ListPageRec& page, int16_t* selected) {
    const FormationRec& c = gForm[company];
    const int16_t hq = c.hqUnit;
    char title[80];
    std::snprintf(title, sizeof title,
                  c.commandLevel == 3 ? "STRUCTURE OF BATTLE GROUP HQ (%s COMPANY)"
                                      : "STRUCTURE OF %s COMPANY",
                  GetFormationLetter(company));
    OpenPage(title, 50, 37);
    if (IsCore(hq)) PrintTextAt(400, 37, "CORE");
    SetTextInk(PALETTE_HEADING_2);
    PrintTextAt(50, 55, "Company Name : %.15s\n", c.name);
    // The title text lives in a static buffer that UnitLines overwrites for its own leaders, so it
    // is printed before the unit lines are drawn. A negative leaderUnit shows the commander as
    // dead without looking at the HQ unit.
    const char* leader = c.leaderUnit >= 0 ? LeaderTitle(hq) : nullptr;
    if (leader) {
        PrintTextAt(250, 55, "Commander : %s\n", leader);
    } else {
        SetTextInk(PALETTE_FRAME);
        PrintTextAt(250, 55, "Commander : DEAD!\n");
    }
    SetTextCursor(460, 55);
    PrintHqUnit(hq, "\n");
    SetTextInk(PALETTE_HEADING_2);
    PrintTextAt(50, 66, "HQ Platoon\n");
    // With three units in the HQ platoon the lines start at y 76 and end at 106, so the platoon
    // list begins at 126.
    const int y = UnitLines(company, 66 + LINE, 50, 80, 180, 280, hq, "%s%d%s>");
    ListFormations(
        page, y + 20, *selected,
        [&](int16_t f) {
            // The test of hq matters for a company without an HQ unit: -1 would otherwise match
            // each platoon whose higherHq is -1 too.
            return gForm[f].side == side && gForm[f].higherHq == hq && hq >= 0 &&
                   gForm[f].commandLevel == 0;
        },
        [&](int16_t id, int row, int16_t f) {
            AddMenuTextAt(id, 24, row, &gCompanyMenu, " %s Platoon - %.15s", GetFormationLetter(f),
                          gForm[f].name);
            SetButtonHelp(id, "Show details of %s platoon", GetFormationLetter(f));
        });
    // With nothing selected, as on opening or after paging, the first row is taken. Its button is
    // pressed here because ListFormations ran before the choice was made.
    if (*selected < 0 && page.count > 0) {
        *selected = page.shown[0];
        SetButtonState(&gCompanyMenu, COMPANY_ID_PLATOON, BUTTON_PRESSED);
    }
    AddMenuTextAt(COMPANY_ID_EXIT, 85, 420, &gCompanyMenu, "%s", "EXIT");
    SetButtonHelp(COMPANY_ID_EXIT, "%s", "Exit this screen [Esc]");
    PagingButtons(page, 400);
    SetButtonHelp(COMPANY_ID_FIRST, "%s", "Move to first page of platoons listing");
    SetButtonHelp(COMPANY_ID_NEXT, "%s", "Move to next page of platoons listing");
    if (*selected >= 0) {
        const int16_t p = *selected;
        const int16_t phq = gForm[p].hqUnit;
        // Moving platoons is offered only on turn 0 or with the scenario flag at 1; later the
        // screen just informs.
        if (gScenario.turn == 0 || gMapFlags[MAPFLAG_SCENARIO] == 1) {
            AddMenuTextAt(COMPANY_ID_ATTACH, 350, 435, &gCompanyMenu, "%s", "Cross-Attach Platoon");
            SetButtonHelp(COMPANY_ID_ATTACH, "%s",
                          "Place this platoon under a different Company Commander");
        }
        SetTextInk(PALETTE_ALERT);
        PrintTextAt(290, 157, IsCore(phq) ? "%s Platoon - %.15s CORE" : "%s Platoon - %.15s",
                    GetFormationLetter(p), gForm[p].name);
        const char* plLeader = gForm[p].leaderUnit >= 0 ? LeaderTitle(phq) : nullptr;
        if (plLeader) {
            SetTextInk(PALETTE_HEADING_2);
            PrintTextAt(290, 170, "Commander : %s", plLeader);
        } else {
            SetTextInk(PALETTE_FRAME);
            PrintTextAt(290, 170, "Commander is Dead!");
        }
        SetTextCursor(450, 170);
        PrintHqUnit(phq, "\n\n");
        UnitLines(p, 170 + 2 * LINE, 270, 300, 400, 490, phq, "%s%d%s > ");
    }
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// The list here holds companies instead of platoons, and the selected one is the proposed new
// commander. Nothing is assigned while drawing.
void DrawCrossAttach(int16_t platoon, int16_t platoonHq, int16_t company, int16_t side,
                     ListPageRec& page, int16_t* selected) {
    const bool core = IsCore(platoonHq);
    char title[80];
    std::snprintf(title, sizeof title,
                  core ? "Cross Attaching Core Platoon %s" : "Cross Attaching Support Platoon %s",
                  GetFormationLetter(platoon));
    OpenPage(title, 50, 37);
    SetTextInk(PALETTE_HEADING_2);
    PrintTextAt(50, 55, "Platoon Name : %.15s\n", gForm[platoon].name);
    if (const char* leader = LeaderTitle(platoonHq))
        PrintTextAt(250, 55, "Commander : %s\n", leader);
    SetTextCursor(460, 55);
    PrintHqUnit(platoonHq, "\n");
    ListFormations(
        page, 55 + LINE + 20, *selected,
        [&](int16_t f) {
            // Leaves out the present company, the other side and plain platoons. A core platoon
            // may go only to a company whose HQ unit is core, while a support platoon may go to
            // either kind.
            return f != company && gForm[f].side == side && gForm[f].commandLevel != 0 &&
                   (!core || IsCore(gForm[f].hqUnit));
        },
        [&](int16_t id, int row, int16_t f) {
            AddMenuTextAt(id, 24, row, &gCompanyMenu, " %s Co - %.15s", GetFormationLetter(f),
                          gForm[f].name);
            SetButtonHelp(id, "Place under Command of %s Company HQ", GetFormationLetter(f));
        });
    if (*selected < 0 && page.count > 0) {
        *selected = page.shown[0];
        SetButtonState(&gCompanyMenu, COMPANY_ID_PLATOON, BUTTON_PRESSED);
    }
    AddMenuTextAt(COMPANY_ID_EXIT, 85, 420, &gCompanyMenu, "%s", "CANCEL");
    SetButtonHelp(COMPANY_ID_EXIT, "%s", "Exit this screen [Esc]");
    PagingButtons(page, 400);
    if (*selected >= 0) {
        const int16_t c = *selected;
        // Uses the same id as the structure screen's attach button; there it opens this screen,
        // here it carries out the assignment.
        AddMenuTextAt(COMPANY_ID_ATTACH, 350, 435, &gCompanyMenu, "%s", "Assign to this CHQ");
        SetButtonHelp(COMPANY_ID_ATTACH, "%s", "Assign this platoon to this Company");
        SetTextInk(PALETTE_ALERT);
        PrintTextAt(290, 157,
                    IsCore(gForm[c].hqUnit) ? "%s Co - %.15s CORE \n" : "%s Co - %.15s \n",
                    GetFormationLetter(c), gForm[c].name);
        if (const char* leader = LeaderTitle(gForm[c].hqUnit)) {
            SetTextInk(PALETTE_HEADING_2);
            PrintTextAt(290, 170, "Commander : %s\n", leader);
        }
    }
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
}

// The commands both screens share: select a row, page, leave. True when the command was one.
bool ListCommand(int16_t id, ListPageRec& page, int16_t* selected) {
    // The bound is the count from the last draw, so an id past the rows on display is not taken
    // for one. Id 103 selects shown[3].
    if (id >= COMPANY_ID_PLATOON && id < COMPANY_ID_PLATOON + page.count) {
        *selected = page.shown[id - COMPANY_ID_PLATOON];
        return true;
    }
    if (id == COMPANY_ID_FIRST) {
        page.start = 0;
        *selected = -1;
        return true;
    }
    if (id == COMPANY_ID_NEXT) {
        // Without a closing formation this was the last page, so the list wraps to the first.
        // Clearing the selection lets the next draw take the top row of the new page.
        page.start = page.closedBy >= 0 ? page.closedBy : 0;
        *selected = -1;
        return true;
    }
    return false;
}

// Both screens end here. Since they share one menu record, leaving the inner screen also closes
// the menu of the outer one.
void Leave() {
    ResetTextColours();
    CloseMenu(&gCompanyMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}

} // namespace

// A platoon whose higherHq is unit 12 belongs to whichever formation unit 12 is in. A missing HQ
// unit, or one without a valid formation, gives -1.
int16_t CompanyOfFormation(int16_t f) {
    if (!ValidFormation(f)) return -1;
    const FormationRec& form = gForm[f];
    if (form.commandLevel == 1 || form.commandLevel == 3) return f;
    if (!ValidUnit(form.higherHq)) return -1;
    const int16_t c = gUnit[form.higherHq].formation;
    return ValidFormation(c) ? c : -1;
}

// The company is worked out once and stays fixed for the visit. When there is none, the function
// returns before it touches any menu.
void RunCompanyStructureScreen(int16_t formation, int16_t side) {
    const int16_t company = CompanyOfFormation(formation);
    if (company < 0 || !gPanes[PANE_SLOT_FULL]) return;
    ClearActiveMenus();
    ListPageRec page{};
    int16_t selected = -1;
    bool redraw = true;
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) DrawCompany(company, side, page, &selected);
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == COMPANY_ID_EXIT || id == MENU_ESCAPE) break;
        if (ListCommand(id, page, &selected)) {
            redraw = true;
        } else if (id == COMPANY_ID_ATTACH && selected >= 0) {
            // After an assignment the platoon is no longer in this company's list, so its
            // selection is dropped and the next draw takes the first row. After a cancel the
            // selection stays.
            if (RunCrossAttachScreen(selected, gForm[selected].hqUnit, company, side) == 0)
                selected = -1;
            ClearActiveMenus();
            redraw = true;
        }
        PresentScreen();
    }
    Leave();
}

// A bad platoon or a missing pane returns 1, the same as a cancel. platoonHq may be -1, because
// the helpers that use it check the range themselves.
uint8_t RunCrossAttachScreen(int16_t platoon, int16_t platoonHq, int16_t company, int16_t side) {
    if (!ValidFormation(platoon) || !gPanes[PANE_SLOT_FULL]) return 1;
    ClearActiveMenus();
    ListPageRec page{};
    int16_t selected = -1;
    uint8_t result = 1;
    bool redraw = true;
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (redraw) DrawCrossAttach(platoon, platoonHq, company, side, page, &selected);
        redraw = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == COMPANY_ID_EXIT || id == MENU_ESCAPE) break;
        if (ListCommand(id, page, &selected)) {
            redraw = true;
        } else if (id == COMPANY_ID_ATTACH && selected >= 0) {
            // Stores the index of the company's HQ unit, not of the company: choosing formation 5
            // with HQ unit 12 stores 12. The lists and CompanyOfFormation read it in that form.
            gForm[platoon].higherHq = gForm[selected].hqUnit;
            SetTextInk(PALETTE_ALERT);
            // The message needs two letters in one print, and a second GetFormationLetter call may
            // reuse the text of the first, so the platoon's is copied out beforehand.
            char letter[8];
            std::snprintf(letter, sizeof letter, "%s", GetFormationLetter(platoon));
            PrintTextAt(350, 425, "%s Platoon Assigned To %s Company", letter,
                        GetFormationLetter(selected));
            // The message must be on the screen before the pause, or the player would wait in
            // front of the old picture.
            PumpAndPresentPane(PANE_SLOT_FULL);
            ResetTextColours();
            PauseForMessage();
            result = 0;
            break;
        }
        PresentScreen();
    }
    Leave();
    return result;
}
