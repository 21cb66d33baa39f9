// The change unit screen (see change_unit_screen.h): the candidate types by class, the rules of
// which type a unit may become, and the change itself, priced from the campaign's points.
#include "frontend/change_unit_screen.h"

#include <algorithm>
#include <initializer_list>

#include "frontend/formation_templates.h"
#include "frontend/init_bought_unit.h"
#include "frontend/purchase_screen.h"
#include "frontend/unit_cost.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

constexpr int16_t ID_CANDIDATE_FIRST = 2, ID_MORE = 1000, ID_PREVIOUS = 1001;
constexpr int16_t ID_GROUP_FIRST = 2001, ID_ONE_ALL = 2098, ID_EXIT = 2099;
constexpr int16_t ID_UNIT_FIRST = 5000, ID_UNITS_PREVIOUS = 6000, ID_UNITS_NEXT = 6001,
                  ID_UNITS_FIRST = 6002;
constexpr int PAGE_LINES = 20, MAX_CANDIDATES = 999;
constexpr uint8_t WEAPON_CLASS_LANDING = 10;

bool In(int c, std::initializer_list<int> classes) {
    return std::find(classes.begin(), classes.end(), c) != classes.end();
}

// The editor's class group of a category: 1 Armour, 2 Artillery, 3 Infantry, 4 Misc, 0 none.
int GroupOfCategory(int category) {
    static constexpr int kGroup[8] = {0, 1, 4, 2, 3, 3, 4, 2};
    return category >= 0 && category < 8 ? kGroup[category] : 0;
}

bool Editor() {
    return gMapFlags[MAPFLAG_SCENARIO] != 0;
}

uint8_t FirstWeaponClass(int k) {
    const uint8_t w = OobByteAt(OOB_TYPE_WEAPON + k * OOB_TYPE_SLOTS);
    return w > 0 && w < OOB_WEAPONS ? OobByteAt(OOB_WEAPON_CLASS + w) : 0;
}

bool InService(int k) {
    const int year = gScenario.year, month = gScenario.month;
    const int first = OobByteAt(OOB_TYPE_FIRST_YEAR + k), last = OobByteAt(OOB_TYPE_LAST_YEAR + k);
    if (first < 10 || first > year || last < year) return false;
    if (first == year && OobByteAt(OOB_TYPE_FIRST_MONTH + k) > month) return false;
    return !(last == year && OobByteAt(OOB_TYPE_LAST_MONTH + k) < month);
}

bool Helicopter(int c) {
    return In(c, {53, 203, 204, 205, 221, 222});
}

bool OutsideEditorRule(int16_t a, int k, int kc) {
    const int c = gUnit[a].unitClass;
    const int cat = gUnitClassCategory[c], kcat = gUnitClassCategory[kc];
    const bool landing = FirstWeaponClass(k) == WEAPON_CLASS_LANDING;
    if (In(kc, {0, 41, 42, 43, 44, 46, 47, 48, 50, 54, 55, 60, 61, 62, 134, 214, 215, 223, 253}))
        return false;
    if (a == FindFirstUnitOfSide(gUnit[a].side)) return !landing;
    if (Helicopter(c)) return Helicopter(kc) || kcat == UNIT_CATEGORY_CARRIER;
    const bool gunLike = kcat == UNIT_CATEGORY_GUN || kcat == UNIT_CATEGORY_OFFMAP;
    switch (cat) {
    case UNIT_CATEGORY_ARMOUR:
        if (In(c, {18,  19,  21,  22,  30,  38,  39,  52,  53,  128, 130,
                   133, 137, 139, 181, 203, 204, 205, 221, 222, 245}))
            return !landing &&
                   (kcat == UNIT_CATEGORY_ARMOUR || gunLike || kcat == UNIT_CATEGORY_CARRIER);
        if (In(c, {11, 32, 108}))
            return kcat == UNIT_CATEGORY_CARRIER || kcat == UNIT_CATEGORY_ARMOUR;
        if (c == 57)
            return !landing && (In(kc, {57, 63, 204, 229, 243}) || kcat == UNIT_CATEGORY_GUN ||
                                kcat == UNIT_CATEGORY_CARRIER || kcat == UNIT_CATEGORY_OFFMAP);
        return kcat == UNIT_CATEGORY_ARMOUR;
    case UNIT_CATEGORY_CARRIER:
    case UNIT_CATEGORY_SOFT:
        return kcat == UNIT_CATEGORY_CARRIER || kcat == UNIT_CATEGORY_SOFT ||
               In(kc, {11, 32, 49, 108, 187, 188});
    case UNIT_CATEGORY_GUN:
    case UNIT_CATEGORY_OFFMAP: {
        if (landing) return false;
        const bool foot = In(kc, {4, 29, 144, 149, 176, 177, 193, 194, 254});
        if (cat == UNIT_CATEGORY_OFFMAP && foot) return false;
        return gunLike || foot || In(kc, {18,  19,  21,  22,  30,  38,  39,  52,  57,  63,
                                          128, 130, 133, 137, 139, 181, 204, 229, 243, 245});
    }
    case UNIT_CATEGORY_INFANTRY:
    case UNIT_CATEGORY_SUPPORT:
        if (kc == 57) return In(c, {63, 229, 243});
        if (kcat == UNIT_CATEGORY_GUN)
            return In(c, {4, 29, 144, 149, 176, 177, 193, 194, 254}) && !landing;
        return kcat == UNIT_CATEGORY_INFANTRY || kcat == UNIT_CATEGORY_SUPPORT || kc == 204;
    default:
        return false;
    }
}

bool EditorRule(int16_t a, int kc, int group) {
    const int c = gUnit[a].unitClass;
    if (In(c, {42, 54}) || In(kc, {42, 54})) return false;
    const bool aircraft = In(c, {44, 47, 50, 60, 61, 62, 214, 215, 223, 253});
    if (aircraft && !In(kc, {44, 223})) return false;
    if (!aircraft && In(kc, {44, 47, 50, 60, 61, 62, 214, 215, 253})) return false;
    const int kg = GroupOfCategory(gUnitClassCategory[kc]);
    switch (group) {
    case 4:
        return kg == 4 || kc == 0;
    case 1:
        return kg == 1 && !In(kc, {0, 44, 223});
    case 2:
        return (kg == 2 || In(kc, {44, 223})) && kc != 0;
    case 3:
        return kg == 3 || (kg == 1 && a == FindFirstUnitOfSide(gUnit[a].side));
    default:
        return false;
    }
}

void ClearWeapons(UnitRec& u) {
    for (int s = 0; s < 4; ++s) {
        u.weapon[s] = -1;
        u.secondWeapon[s] = -1;
        u.weaponNation[s] = 0;
        u.weaponIndex[s] = 0;
    }
}

// One unit becomes type k: its quality kept (outside the editor 95 % of its experience).
void ChangeOne(int16_t a, int16_t k, int side) {
    UnitRec& u = gUnit[a];
    const uint8_t experience = u.experience, morale = u.morale;
    u.damage = 0;
    ClearWeapons(u);
    if (u.men > 0) {
        InitBoughtUnit(a, k, static_cast<int16_t>(side), 0);
        u.morale = morale;
        u.experience = Editor() ? experience : static_cast<uint8_t>(experience * 95 / 100);
    } else {
        InitBoughtUnit(a, k, static_cast<int16_t>(side), 1);
    }
    const int16_t price = GetUnitTypeCost(TypeCost(k), side, 0, 0);
    gSpent += price;
    gMoney -= price;
    u.cost = price;
}

struct ChangeScreenRec {
    int16_t unit;
    int side;
    int group;
    int pageStart = 0;
    bool all = false;
    int16_t firstUnit = 0, lastUnit = -1;
    int16_t candidates[MAX_CANDIDATES];
    int count = 0;
};

ButtonMenuRec gChangeMenu;

void ListCandidates(ChangeScreenRec& s) {
    s.count = 0;
    for (int c = Editor() ? 0 : 1; c <= 255 && s.count < MAX_CANDIDATES; ++c)
        for (int16_t k = 1; k < OOB_UNIT_TYPES && s.count < MAX_CANDIDATES; ++k)
            if (TypeClass(k) == c && IsChangeCandidate(s.unit, k, s.group))
                s.candidates[s.count++] = k;
}

void Build(ChangeScreenRec& s) {
    OpenPurchasePage(&gChangeMenu);
    SetUnitListPanelScreen(&gChangeMenu, "BIGLCD4.SHP", false);
    s.lastUnit = ShowUnitListPanel(1, s.firstUnit, 1, 1, s.unit);
    PrintTextAt(67, 44, "CHANGE UNIT MENU");
    if (!Editor()) PrintTextAt(45, 59, "Spend: %d\n", static_cast<int>(gMoney));
    PrintTextAt(38, 76, "   SELECT UNIT TYPE");
    ListCandidates(s);
    for (int i = 0; i < PAGE_LINES && s.pageStart + i < s.count; ++i) {
        const int16_t k = s.candidates[s.pageStart + i];
        const int id = ID_CANDIDATE_FIRST + i;
        const bool gun = gUnitClassCategory[TypeClass(k)] == UNIT_CATEGORY_GUN &&
                         OobByteAt(OOB_TYPE_SPEED + k) == 0;
        const char* name = TypeName(k);
        if (gun && OobByteAt(OOB_TYPE_SIZE + k) >= 3)
            AddMenuTextAt(id, 38, 90 + 12 * i, &gChangeMenu, "  %.15s**\n", name);
        else if (gun)
            AddMenuTextAt(id, 38, 90 + 12 * i, &gChangeMenu, "  %.15s*\n", name);
        else
            AddMenuTextAt(id, 38, 90 + 12 * i, &gChangeMenu, "  %.15s\n", name);
        SetButtonHelp(id, "%.15s", name);
    }
    if (s.pageStart + PAGE_LINES < s.count) {
        AddMenuTextAt(ID_MORE, 38, 340, &gChangeMenu, "  More units\n");
        SetButtonHelp(ID_MORE, "Show more unit types");
    }
    if (s.pageStart > 0) {
        AddMenuTextAt(ID_PREVIOUS, 38, 352, &gChangeMenu, "  Previous\n");
        SetButtonHelp(ID_PREVIOUS, "Show previous unit types");
    }
    if (Editor()) {
        AddTextButton(&gChangeMenu, 237, 367, ID_GROUP_FIRST, "Armour");
        AddTextButton(&gChangeMenu, 357, 367, ID_GROUP_FIRST + 2, "Infantry");
        AddTextButton(&gChangeMenu, 237, 400, ID_GROUP_FIRST + 1, "Artillery");
        AddTextButton(&gChangeMenu, 357, 400, ID_GROUP_FIRST + 3, "Misc");
        SetButtonHelp(ID_GROUP_FIRST, "Select Armoured Units");
        SetButtonHelp(ID_GROUP_FIRST + 2, "Select Infantry Type Units");
        SetButtonHelp(ID_GROUP_FIRST + 1, "Select Gun and Artillery Units");
        SetButtonHelp(ID_GROUP_FIRST + 3, "Select Miscellaneous Units");
    } else {
        AddTextButton(&gChangeMenu, 150, 400, ID_ONE_ALL, s.all ? "Change All" : "Change One");
        SetButtonHelp(ID_ONE_ALL, "%s",
                      s.all ? "Change the selected unit AND all others of its OOB type "
                            : "Change only the selected unit");
    }
    AddTextButton(&gChangeMenu, 50, 400, ID_EXIT, "Exit");
    SetButtonHelp(ID_EXIT, "Exit Change unit screen");
    ResetTextColours();
    PresentScreen();
}

} // namespace

bool IsChangeCandidate(int16_t unit, int16_t k, int group) {
    if (unit < 0 || unit >= MAX_UNITS || k < 1 || k >= OOB_UNIT_TYPES) return false;
    const int side = gUnit[unit].side;
    const int kc = TypeClass(k);
    const int code = OobByteAt(OOB_TYPE_NATION + k);
    const bool anyNation = Editor() && (kc == 41 || kc == 42);
    if (!anyNation && code != gScenario.nation[side]) return false;
    if (!InService(k)) return false;
    if (!Editor() && GetUnitTypeCost(TypeCost(k), side, 0, 0) > gMoney) return false;
    return Editor() ? EditorRule(unit, kc, group) : OutsideEditorRule(unit, k, kc);
}

int ChangeScreenGroupOf(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS) return 0;
    return GroupOfCategory(gUnitClassCategory[gUnit[unit].unitClass]);
}

void ChangeUnitType(int16_t unit, int16_t newType) {
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse) return;
    ChangeOne(unit, newType, gUnit[unit].side);
}

void ChangeAllUnitsOfType(int16_t unit, int16_t newType, int side) {
    if (unit < 0 || unit >= MAX_UNITS) return;
    const uint8_t nation = gUnit[unit].oobNation;
    const int16_t index = gUnit[unit].oobIndex;
    for (int16_t i = 0; i < MAX_UNITS && gMoney > 0; ++i) {
        const UnitRec& u = gUnit[i];
        if (!u.inUse || !u.core || u.oobNation != nation || u.oobIndex != index) continue;
        ChangeOne(i, newType, side);
    }
}

void RunChangeUnitScreen(int16_t unit) {
    if (unit < 0 || unit >= MAX_UNITS || !gUnit[unit].inUse) return;
    static ChangeScreenRec s;
    s = ChangeScreenRec{};
    s.unit = unit;
    s.side = gUnit[unit].side;
    s.group = ChangeScreenGroupOf(unit);
    s.firstUnit = FindFirstUnitOfSide(s.side);
    LoadOobFile(gScenario.nation[s.side]);
    ClearMouseClicks();
    Build(s);
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        if (id == ID_EXIT || id == MENU_ESCAPE) break;
        if (id <= 0) {
            UpdateStatusLine(0, 0);
            PresentScreen();
            continue;
        }
        if (id >= ID_CANDIDATE_FIRST && id < ID_CANDIDATE_FIRST + PAGE_LINES &&
            s.pageStart + id - ID_CANDIDATE_FIRST < s.count) {
            const int16_t k = s.candidates[s.pageStart + id - ID_CANDIDATE_FIRST];
            if (s.all)
                ChangeAllUnitsOfType(s.unit, k, s.side);
            else
                ChangeOne(s.unit, k, s.side);
        } else if (id >= ID_GROUP_FIRST && id < ID_GROUP_FIRST + 4) {
            s.group = id - ID_GROUP_FIRST + 1;
            s.pageStart = 0;
        } else if (id == ID_MORE) {
            s.pageStart += PAGE_LINES;
        } else if (id == ID_PREVIOUS) {
            s.pageStart = 0;
        } else if (id == ID_ONE_ALL) {
            s.all = !s.all;
        } else if (id >= ID_UNIT_FIRST && id < ID_UNIT_FIRST + MAX_UNITS) {
            s.unit = static_cast<int16_t>(id - ID_UNIT_FIRST);
            s.group = ChangeScreenGroupOf(s.unit);
            s.pageStart = 0;
        } else if (id == ID_UNITS_NEXT) {
            const int16_t next = FindNextUnitOfSide(s.side, s.lastUnit, 1);
            if (next >= 0) s.firstUnit = next;
        } else if (id == ID_UNITS_PREVIOUS || id == ID_UNITS_FIRST) {
            s.firstUnit = FindFirstUnitOfSide(s.side);
        }
        Build(s);
    }
    CloseMenu(&gChangeMenu);
    ClearButtonHelp();
    ClearActiveMenus();
}
