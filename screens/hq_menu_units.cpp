// The HQ menu's unit list (see hq_menu_units.h). A page ends before the formation that would
// run past y 436 or before its 20th formation; the first formation of a page is always placed,
// however many units it has.
#include "screens/hq_menu_units.h"

#include <cstdio>
#include <cstring>

#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "screens/formation_roster.h"
#include "shell/button_menus.h"
#include "shell/palette_indices.h"
#include "shell/startup_data.h"
#include "shell/text_output.h"

namespace {

constexpr int kFirstLine = 35, kLineStep = 7, kFormationGap = 3, kPageBottom = 436;

int SideUnitsIn(int16_t formation, int side) {
    int n = 0;
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u)
        if (gUnit[u].inUse && gUnit[u].side == side && gUnit[u].formation == formation) ++n;
    return n;
}

// The command mark left of the status marks: the HQ's letter by its command level, or a dash.
void CommandMark(int16_t unit, int y) {
    const int16_t f = gUnit[unit].formation;
    if (f >= 0 && f < MAX_FORMATIONS && gForm[f].hqUnit == unit) {
        static const struct {
            const char* text;
            int colour;
        } kLevels[] = {{"P", 118}, {"C", PALETTE_ALERT}, {"B", 243}, {"H", PALETTE_FRAME}};
        const uint8_t level = gForm[f].commandLevel < 4 ? gForm[f].commandLevel : 0;
        SetTextInk(kLevels[level].colour);
        PrintStringAt(455, y, kLevels[level].text);
    } else {
        SetTextInk(PALETTE_HEADING);
        PrintStringAt(475, y, "-");
    }
}

void UnitLine(ButtonMenuRec* menu, int16_t unit, int y) {
    const TextStateRec saved = SaveTextState();
    CommandMark(unit, y);
    SetTextCursor(455, y);
    DrawFormationStatusColumn(unit);
    RestoreTextState(saved);
    AddMenuTextAt(5000 + unit, 505, y, menu, "%s> %.15s\n", HqUnitLabel(unit), gUnit[unit].name);
}

} // namespace

const char* HqUnitLabel(int16_t unit) {
    static char text[8];
    text[0] = 0;
    if (unit < 0 || unit >= MAX_UNITS) return text;
    const UnitRec& u = gUnit[unit];
    const char* suffix = "";
    if (gCampNum != 0 && u.core != 1) suffix = u.auxStatus != 0 ? "x" : "s";
    std::snprintf(text, sizeof text, "%s%s", GetFormationLetter(u.formation), suffix);
    return text;
}

void DrawFormationStatusColumn(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    const UnitRec& u = gUnit[unit];
    const int y = gTextCursorY;
    const TextStateRec saved = SaveTextState();
    char text[8];
    if (u.status == UNIT_STATUS_ABANDONED)
        std::snprintf(text, sizeof text, "AB");
    else if (u.status == UNIT_STATUS_DESTROYED)
        std::snprintf(text, sizeof text, "KO");
    else if (u.speed == 0 && gUnitClassMoveType[u.unitClass] != MOVE_FOOT)
        std::snprintf(text, sizeof text, "IM");
    else if (u.damage >= 10)
        std::snprintf(text, sizeof text, "%2d", u.damage);
    else if (u.damage >= 1)
        std::snprintf(text, sizeof text, "-%d", u.damage);
    else
        std::snprintf(text, sizeof text, "--");
    PrintStringAt(485, y, text);
    static constexpr int kContact[] = {PALETTE_FRAME, PALETTE_ALERT, PALETTE_HEADING};
    SetTextInk(kContact[u.chqLink < 2 ? u.chqLink : 2]);
    PrintStringAt(465, y, u.radio == 1 ? "R" : "*");
    RestoreTextState(saved, TEXT_STATE_INK);
}

void LayOutHqUnitPage(ButtonMenuRec* menu, int side, HqUnitPageRec* page) {
    page->next = -1;
    page->lines = 0;
    std::memset(page->shown, 0, sizeof page->shown);
    // The lines stand 7 pixels apart: small captions in flat buttons, so none covers the next.
    const TextStateRec saved = SaveTextState();
    if (menu) {
        SetTextFont(gFont2 ? gFont2 : gTextFont);
        gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, nullptr};
    }
    int y = kFirstLine, lastY = kFirstLine, formations = 0;
    int16_t previous = 0, placed = -1;
    for (int i = 0; i < gRosterUnitCount && i < ROSTER_ENTRY_COUNT; ++i) {
        const RosterEntryRec& e = gRosterUnits[i];
        if (e.unit < 0 || e.unit >= MAX_UNITS || e.formation < 0 || e.formation >= MAX_FORMATIONS)
            continue;
        const UnitRec& u = gUnit[e.unit];
        if (!u.inUse || u.side != side || e.formation < page->start) continue;
        if (e.formation != placed) {
            // A formation that does not fit below the lines printed starts the next page one
            // formation back; never at or before this page's start, which would show it again.
            if (page->lines > 0 &&
                lastY + kLineStep * SideUnitsIn(e.formation, side) >= kPageBottom) {
                page->next = e.formation - 1 > page->start ? static_cast<int16_t>(e.formation - 1)
                                                           : e.formation;
                break;
            }
            if (++formations > HQ_PAGE_FORMATIONS) {
                page->next = e.formation;
                break;
            }
            placed = e.formation;
            page->shown[placed] = 1;
        }
        if (e.formation != previous) y += kFormationGap;
        previous = e.formation;
        if (menu) UnitLine(menu, e.unit, y);
        lastY = y;
        y += kLineStep;
        ++page->lines;
    }
    if (!menu) return;
    gButtonStyle.on = 0;
    RestoreTextState(saved);
    if (page->start > 0) {
        AddMenuTextAt(HQ_ID_FIRST_PAGE, 540, 445, menu, "First\n");
        SetButtonHelp(HQ_ID_FIRST_PAGE, "%s", "Back to the first unit.");
    }
    if (page->next >= 0) {
        AddMenuTextAt(HQ_ID_NEXT_PAGE, 488, 445, menu, "Next\n");
        SetButtonHelp(HQ_ID_NEXT_PAGE, "%s", "Start with the next formation.");
    }
}
