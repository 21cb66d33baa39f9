// The HQ menu (see hq_menu.h).
#include "screens/hq_menu.h"

#include <cstring>

#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/unit_bookkeeping.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/formation_roster.h"
#include "screens/unit_status_label.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

int16_t gHqMenuUnit = -1;

namespace {

ButtonMenuRec gHqMenu;
constexpr int HQ_ROWS = 19;

const char* RankName(const LeaderRec& l) {
    static char text[RANK_NAME_BYTES + 1];
    if (l.nation >= RANK_NATIONS || l.rank >= RANK_COUNT) return "";
    std::memcpy(text, gRankNames[l.nation][l.rank], RANK_NAME_BYTES);
    text[RANK_NAME_BYTES] = 0;
    return text;
}

const LeaderRec* LeaderOfUnit(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return nullptr;
    const int16_t l = gUnit[unit].leader;
    return l >= 0 && l < MAX_LEADERS ? &gLeader[l] : nullptr;
}

void Ink(uint8_t c) {
    gColourTables[0][FONT_PIXEL_INK] = c;
}

bool HasRow(int16_t f, int side) {
    const FormationRec& form = gForm[f];
    if (!form.inUse || form.side != side || form.hqUnit < 0 || form.hqUnit >= gUnitCount)
        return false;
    const UnitRec& hq = gUnit[form.hqUnit];
    return hq.inUse && hq.status <= UNIT_STATUS_ROUTED;
}

void Draw(int16_t current, int side) {
    int dx = 0, dy = 0;
    DefineScreenPanes(&dx, &dy);
    StopPaletteCycling();
    ActivateMenu(&gHqMenu);
    ClearButtonHelp();
    DrawBackgroundShape("BIGLCD2.SHP");
    LoadButtonShapes("battle.shp");
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gHqMenu, 0, 0, -1, "");
    BuildFormationRoster(side);
    int row = 0;
    for (int16_t f = 0; f < MAX_FORMATIONS && row < HQ_ROWS; ++f) {
        if (!HasRow(f, side)) continue;
        const int y = 20 * row + 40;
        const bool computer = gFormCon[f] != CONTROL_HUMAN;
        AddMenuTextAt(computer ? HQ_ID_TO_HUMAN + f : HQ_ID_TO_COMPUTER + f, 40, y + 3, &gHqMenu,
                      "%s", computer ? "C" : "H");
        SetButtonHelp(computer ? HQ_ID_TO_HUMAN + f : HQ_ID_TO_COMPUTER + f, "%s",
                      computer ? "Toggle to Human Control\n" : "Toggle to Computer Control\n");
        Ink(gForm[f].commandLevel ? PALETTE_ALERT : 118);
        PrintTextAt(60, y + 6, "%s>", GetFormationLetter(f));
        const LeaderRec* l = LeaderOfUnit(gForm[f].hqUnit);
        AddMenuTextAt(HQ_ID_LEADER + f, 96, y + 3, &gHqMenu, " %s %.15s", l ? RankName(*l) : "",
                      l ? l->name : "");
        ++row;
    }
    int y = 35;
    int16_t last = -1;
    for (int i = 0; i < gRosterUnitCount && y < 436; ++i) {
        const RosterEntryRec& e = gRosterUnits[i];
        if (e.unit < 0 || !gUnit[e.unit].inUse || gUnit[e.unit].side != side) continue;
        if (e.formation != last && last != -1) y += 3;
        last = e.formation;
        const UnitRec& u = gUnit[e.unit];
        AddMenuTextAt(HQ_ID_UNIT + e.unit, 505, y, &gHqMenu, "%s> %.15s\n",
                      GetFormationLetter(u.formation), u.name);
        y += 7;
    }
    DrawFormationInfo(current);
    AddPictureButton(&gHqMenu, HQ_ID_EXIT, 299, 420, gScreenShapes, 5, "%s", "EXIT");
    SetButtonHelp(HQ_ID_EXIT, "%s", "Quit the HQ Menu\n");
    ResetTextColours();
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

void DrawFormationInfo(int16_t f) {
    if (f < 0 || f >= MAX_FORMATIONS) return;
    const FormationRec& form = gForm[f];
    SetTextCursor(275, 36);
    Ink(PALETTE_ALERT);
    PrintTextAtCursor(form.commandLevel == 1   ? "FORMATION %s (Company HQ)\n"
                      : form.commandLevel == 3 ? "FORMATION %s (Battle Group HQ)\n"
                                               : "FORMATION %s (Platoon)\n",
                      GetFormationLetter(f));
    Ink(PALETTE_HEADING);
    PrintTextAtCursor("%.15s\n", form.name);
    Ink(PALETTE_HEADING_2);
    PrintTextAtCursor("%s Controlled\n\n", gFormCon[f] ? "Computer" : "Human");
    const LeaderRec* l = form.leaderUnit >= 0 ? LeaderOfUnit(form.hqUnit) : nullptr;
    if (!l) {
        Ink(PALETTE_FRAME);
        PrintTextAtCursor("<<Leader Dead!>>\n\n");
    } else {
        Ink(242);
        PrintTextAtCursor("Leader   %s %.15s\n\n", RankName(*l), l->name);
        Ink(67);
        static const char* const kLinks[] = {"None", "Radio", "Contact"};
        const int link =
            form.radioContact < 0 ? 0 : (form.radioContact % 10 > 2 ? 2 : form.radioContact % 10);
        PrintTextAtCursor("CHQ Link  %s\n", kLinks[link]);
        PrintTextAtCursor("Rally     %3d\n", l->rally - l->rallyUsed);
        PrintTextAtCursor("Infantry  %3d\n", l->infCommand);
        PrintTextAtCursor("Artillery %3d\n", l->artCommand);
        PrintTextAtCursor("Armour    %3d\n\n", l->armCommand);
    }
    Ink(PALETTE_FRAME);
    PrintTextAtCursor("UNITS\n\n");
    Ink(PALETTE_HEADING_2);
    for (int16_t u = 0; u < gUnitCount && u < MAX_UNITS; ++u) {
        const UnitRec& unit = gUnit[u];
        if (!unit.inUse || unit.formation != f) continue;
        PrintTextAtCursor("%s%d>  %-15.15s %s\n", GetFormationLetter(f), unit.formSlot, unit.name,
                          GetUnitStatusLabel(u, 1));
    }
    ResetTextColours();
}

int16_t RunHqMenu(int16_t formation) {
    gHqMenuUnit = -1;
    const int side = gCurrentSide == 1 ? 1 : 0;
    if (formation < 0 || formation >= MAX_FORMATIONS || !gPanes[PANE_SLOT_FULL]) {
        gHqMenuUnit = FindFirstUnitOfSide(side);
        return gHqMenuUnit >= 0 ? gUnit[gHqMenuUnit].formation : 0;
    }
    ClearActiveMenus();
    ClearButtonHelp();
    int16_t current = formation;
    bool redraw = true;
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        if (redraw) Draw(current, side);
        redraw = false;
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        if (id == HQ_ID_EXIT || id == MENU_ESCAPE) break;
        if (id >= HQ_ID_TO_COMPUTER && id < HQ_ID_TO_COMPUTER + MAX_FORMATIONS) {
            current = static_cast<int16_t>(id - HQ_ID_TO_COMPUTER);
            gFormCon[current] = CONTROL_COMPUTER;
        } else if (id >= HQ_ID_TO_HUMAN && id < HQ_ID_TO_HUMAN + MAX_FORMATIONS) {
            current = static_cast<int16_t>(id - HQ_ID_TO_HUMAN);
            gFormCon[current] = CONTROL_HUMAN;
        } else if (id >= HQ_ID_LEADER && id < HQ_ID_LEADER + MAX_FORMATIONS) {
            current = static_cast<int16_t>(id - HQ_ID_LEADER);
            gHqMenuUnit = gForm[current].hqUnit;
        } else if (id >= HQ_ID_UNIT && id < HQ_ID_UNIT + MAX_UNITS) {
            gHqMenuUnit = static_cast<int16_t>(id - HQ_ID_UNIT);
            current = gUnit[gHqMenuUnit].formation;
        }
        if (id > 0) redraw = true;
        PresentScreen();
    }
    ResetTextColours();
    CloseMenu(&gHqMenu);
    ClearMouseClicks();
    ClearActiveMenus();
    return current;
}
