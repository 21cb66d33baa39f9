// The formation screen (see formation_purchase_screen.h). The list of gTemplateUnits stays as
// built on entry: choosing a type puts it into every entry of its class, and BUY buys the list
// as it stands, as often as the points allow.
#include "frontend/formation_purchase_screen.h"

#include <cstdio>
#include <cstring>

#include "frontend/buy_formation.h"
#include "frontend/formation_templates.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_screen.h"
#include "frontend/type_panel_state.h"
#include "frontend/unit_info_card.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_bookkeeping.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/oob_type_panel.h"
#include "shell/button_menus.h"
#include "shell/help_screens.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

constexpr int16_t ID_BUY = 2;
constexpr int16_t ID_EXIT = 4;
constexpr int16_t ID_INFORMATION = 333;
constexpr int16_t ID_UNIT_DATA = 334;
constexpr int16_t ID_TYPE_FIRST = 100; // the type buttons, one id each
constexpr int16_t ID_CLASS_FIRST_PAGE = 1000;
constexpr int16_t ID_CLASS_NEXT_PAGE = 1001;
constexpr int16_t ID_UNIT_FIRST = 5000;
constexpr int16_t ID_UNITS_PREVIOUS = 6000;
// Information and Unit Data stand side by side at y 64, left of the list at x 270: the kit's
// face of frame 36 fits between them; the class column begins below the two buttons (their
// 13-pixel faces reach y 76), not at y 71 where they would cover its first heading.
constexpr int INFO_BUTTON_FRAME = 36;
constexpr int CLASS_COLUMN_TOP = 79;
constexpr int16_t ID_UNITS_NEXT = 6001;
constexpr int16_t ID_UNITS_FIRST = 6002;

constexpr int TYPES_PER_CLASS = 23;
constexpr int TYPE_BUTTONS = TYPE_BUTTON_LAST - ID_TYPE_FIRST;
constexpr uint8_t INK_ODD_GROUP = 99;
constexpr uint8_t INK_EVEN_GROUP = 40;

ButtonMenuRec gFormationMenu;

struct FormationScreenRec {
    int side = 0;
    int formTemplate = 0;
    TemplateFieldsRec fields{};
    int16_t selected = 0; // the type the panel and Unit Data show
    int classPage = 0;    // index of the first class shown
    int nextClassPage = -1;
    int16_t buttonType[TYPE_BUTTONS] = {};
    int buttons = 0;
    int16_t firstUnit = -1, lastUnit = -1;
};

// The distinct classes of the list, in order of first appearance.
int ListClasses(uint8_t* classes) {
    int n = 0;
    for (const TemplateUnitEntryRec& e : gTemplateUnits) {
        if (e.type <= 0) continue;
        const uint8_t c = TypeClass(e.type);
        bool seen = false;
        for (int i = 0; i < n; ++i) seen = seen || classes[i] == c;
        if (!seen) classes[n++] = c;
    }
    return n;
}

int16_t ListTypeOfClass(uint8_t c) {
    for (const TemplateUnitEntryRec& e : gTemplateUnits)
        if (e.type > 0 && TypeClass(e.type) == c) return e.type;
    return 0;
}

int ListPrice(const FormationScreenRec& s) {
    int total = 0;
    for (const TemplateUnitEntryRec& e : gTemplateUnits)
        if (e.type > 0) total += PriceTemplateType(e.type, s.side, s.fields);
    return total;
}

bool FormationTextExists(int nation, int formTemplate) {
    FILE* f = OpenDataFile("game data/text/ft%-.3d%-.3d.txt", nation, formTemplate);
    if (!f) return false;
    std::fclose(f);
    return true;
}

void AddTypeButton(FormationScreenRec& s, int16_t type, int y) {
    if (s.buttons >= TYPE_BUTTONS) return;
    const int id = ID_TYPE_FIRST + s.buttons;
    s.buttonType[s.buttons++] = type;
    const uint8_t c = TypeClass(type);
    const char* name = TypeName(type);
    const int size = OobByteAt(OOB_TYPE_SIZE + type);
    const int lastArmour = OobByteAt(OOB_TYPE_ARMOUR_AT + type * OOB_TYPE_ARMOUR + 13);
    // Guns are starred, heavy ones twice; strike aircraft show their last armour value.
    char suffix[16] = "";
    if (gUnitClassCategory[c] == UNIT_CATEGORY_GUN)
        std::snprintf(suffix, sizeof suffix, "%s", size > 2 ? "**" : "*");
    else if ((c == UNIT_CLASS_FIGHTER_BOMBER || c == 223) && lastArmour != 0)
        std::snprintf(suffix, sizeof suffix, " (%d)", lastArmour);
    char label[48];
    if (QvrShowIDNos)
        std::snprintf(label, sizeof label, " %d - %.15s%s", type, name, suffix);
    else
        std::snprintf(label, sizeof label, "  %.15s%s", name, suffix);
    AddMenuTextAt(id, 32, y, &gFormationMenu, "%s", label);
    SetButtonHelp(id, "%.15s", name);
    gButtonTypeIndex[id] = type;
    gButtonTypePicture[id] = static_cast<uint16_t>(TypePicture(type));
    if (ListTypeOfClass(c) == type) SetButtonState(&gFormationMenu, id, BUTTON_PRESSED);
}

// The left column: class headings and their type buttons from the class page on; false when
// no type button was made at all.
bool AddClassColumn(FormationScreenRec& s) {
    uint8_t classes[TEMPLATE_UNIT_ENTRIES];
    const int n = ListClasses(classes);
    s.buttons = 0;
    s.nextClassPage = -1;
    int y = CLASS_COLUMN_TOP;
    for (int i = s.classPage; i < n; ++i) {
        if (y + 15 > 428 && i > s.classPage) {
            s.nextClassPage = i;
            break;
        }
        PrintTextAt(32, y, "  %s", gUnitClassName[classes[i]]);
        y += 15;
        int shown = 0;
        for (int k = 1; k < OOB_UNIT_TYPES && shown < TYPES_PER_CLASS; ++k) {
            if (!gTypeAvailable[k] || TypeClass(k) != classes[i]) continue;
            AddTypeButton(s, static_cast<int16_t>(k), y);
            y += 15;
            ++shown;
        }
    }
    return s.buttons > 0;
}

// The right column: name, price, modifiers and the list; the y the list ended at.
int PrintList(const FormationScreenRec& s) {
    SetTextFont(gTextFont);
    if (QvrShowIDNos)
        PrintTextAt(270, 36, "[%d] %.15s\n", s.formTemplate, s.fields.name);
    else
        PrintTextAt(270, 36, "%.15s\n", s.fields.name);
    PrintTextAt(270, 54, "Cost: %u   Points Remaining: %u\n", static_cast<unsigned>(ListPrice(s)),
                static_cast<unsigned>(gAllowed - gSpent));
    PrintTextAt(270, 64, "Experience Mod: %d  Morale Mod: %d \n\n", s.fields.expMod,
                s.fields.moraleMod);
    int y = 84;
    for (const TemplateUnitEntryRec& e : gTemplateUnits) {
        if (e.type <= 0) continue;
        if (y > 429) {
            PrintTextAt(260, y, "--- More (not listed) ---\n");
            break;
        }
        gColourTables[0][FONT_PIXEL_INK] = e.group % 2 ? INK_ODD_GROUP : INK_EVEN_GROUP;
        PrintTextAt(260, y, "%s", gUnitClassName[TypeClass(e.type)]);
        PrintTextAt(377, y, "%.15s", TypeName(e.type));
        y += 10;
    }
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    return y;
}

// Builds the screen; false when the template gives no type to choose.
bool BuildScreen(FormationScreenRec& s) {
    const int nation = gScenario.nation[s.side];
    LoadOobFile(nation);
    OpenPurchasePage(&gFormationMenu);
    SetUnitListPanelScreen(&gFormationMenu, "BIGLCD.SHP", false);
    s.lastUnit = ShowUnitListPanel(1, s.firstUnit, 1, 1, -1);
    if (!AddClassColumn(s)) return false;
    if (s.classPage > 0) AddMenuTextAt(ID_CLASS_FIRST_PAGE, 33, 438, &gFormationMenu, "First\n");
    if (s.nextClassPage > 0) AddMenuTextAt(ID_CLASS_NEXT_PAGE, 160, 438, &gFormationMenu, "Next\n");
    if (FindButton(&gFormationMenu, ID_CLASS_FIRST_PAGE))
        FindButton(&gFormationMenu, ID_CLASS_FIRST_PAGE)->hotkey = '<';
    if (FindButton(&gFormationMenu, ID_CLASS_NEXT_PAGE))
        FindButton(&gFormationMenu, ID_CLASS_NEXT_PAGE)->hotkey = '>';

    const int end = PrintList(s);
    gCurExpMod = s.fields.expMod;
    gCurMoraleMod = s.fields.moraleMod;
    // The picture's rectangle is the screen's, moved with the layout on a larger screen.
    int dx = 0, dy = 0;
    GetLayoutOffsets(&dx, &dy);
    if (end < 175)
        ShowPictureInRect(TypePicture(s.selected), 270 + dx, end + 4 + dy, 430 + dx, end + 84 + dy);
    if (end < 240) {
        gCurrentTextPane = PANE_SLOT_FULL;
        SetTextCursor(260, end > 175 ? end + 6 : end + 90);
        gTypePanelX = 258;
        gTypePanelY = static_cast<int16_t>(gTextCursorY - 13);
        DrawOobTypePanel(s.selected, -1, 0);
    }

    if (!LoadButtonShapes("batbut.shp")) ShowMissingScreenFile("batbut.shp", 0);
    AddPictureButton(&gFormationMenu, ID_BUY, 33, 36, gScreenShapes, 5, "BUY");
    AddPictureButton(&gFormationMenu, ID_EXIT, 130, 36, gScreenShapes, 5, "EXIT");
    if (FormationTextExists(nation, s.formTemplate))
        AddPictureButton(&gFormationMenu, ID_INFORMATION, 35, 64, gScreenShapes, INFO_BUTTON_FRAME,
                         "Information");
    AddPictureButton(&gFormationMenu, ID_UNIT_DATA, 151, 64, gScreenShapes, INFO_BUTTON_FRAME,
                     "Unit Data");
    if (gSupportModeOn && gSupportMode == 1) PrintTextAt(50, 66, "D/S: %d%% cost", 75);
    if (gSupportModeOn && gSupportMode == 2) PrintTextAt(50, 66, "G/S: %d%% cost", 50);
    // A hovered type button shows its picture below the list; the panel is the selected type's.
    gTypePanelMode = 1;
    gTypePanelInfo = 0;
    gTypePictureX = 280;
    gTypePictureY = 330;
    ResetTextColours();
    PresentScreen();
    return true;
}

// After a purchase: no free formation record left, or an air unit last with no strikes left.
bool PurchaseMustClose(int side) {
    const int16_t f = AllocateFormation(side);
    if (f < 0) return true;
    int16_t last = 0;
    for (const TemplateUnitEntryRec& e : gTemplateUnits)
        if (e.type > 0) last = e.type;
    return last > 0 && IsAirClass(TypeClass(last)) && gAirControl[side] == 0 &&
           !gMapFlags[MAPFLAG_SCENARIO];
}

void ChooseType(FormationScreenRec& s, int16_t type) {
    s.selected = type;
    const uint8_t c = TypeClass(type);
    for (TemplateUnitEntryRec& e : gTemplateUnits)
        if (e.type > 0 && TypeClass(e.type) == c) e.type = type;
}

} // namespace

void RunFormationPurchaseList(int side, int formTemplate) {
    if (side < 0 || side > 1) return;
    static FormationScreenRec s;
    s = FormationScreenRec{};
    const int16_t kPictureX = gTypePictureX, kPictureY = gTypePictureY;
    s.side = side;
    s.formTemplate = formTemplate;
    LoadOobFile(gScenario.nation[side]);
    s.fields = ReadTemplate(formTemplate);
    BuildTemplateUnitList(static_cast<int16_t>(formTemplate), static_cast<int16_t>(side));
    for (const TemplateUnitEntryRec& e : gTemplateUnits)
        if (e.type > 0 && s.selected == 0) s.selected = e.type;
    s.firstUnit = FindFirstUnitOfSide(side);
    if (!BuildScreen(s)) {
        ShowNoUnitsMessage();
        CloseMenu(&gFormationMenu);
        return;
    }
    for (;;) {
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        if (id == ID_EXIT) break;
        if (id <= 0 || id == MENU_ESCAPE) {
            UpdateStatusLine(0, 0); // pumps: only while no button was chosen
            PresentScreen();
            continue;
        }
        if (id == ID_BUY) {
            BuyFormation(side, formTemplate);
            if (PurchaseMustClose(side)) break;
        } else if (id >= ID_TYPE_FIRST && id < ID_TYPE_FIRST + s.buttons) {
            ChooseType(s, s.buttonType[id - ID_TYPE_FIRST]);
        } else if (id == ID_INFORMATION) {
            CloseMenu(&gFormationMenu);
            ShowFormationText(gScenario.nation[side], formTemplate);
        } else if (id == ID_UNIT_DATA) {
            CloseMenu(&gFormationMenu);
            ShowUnitInfoCard(s.selected, gScenario.nation[side]);
        } else if (id == ID_CLASS_FIRST_PAGE) {
            s.classPage = 0;
        } else if (id == ID_CLASS_NEXT_PAGE && s.nextClassPage > 0) {
            s.classPage = s.nextClassPage;
        } else if (id >= ID_UNIT_FIRST && id < ID_UNIT_FIRST + MAX_UNITS) {
            const int16_t u = static_cast<int16_t>(id - ID_UNIT_FIRST);
            const int16_t start = ListStartAfterDelete(s.firstUnit, s.lastUnit, u);
            DeleteLastFormation(u);
            s.firstUnit = start >= 0 ? start : FindFirstUnitOfSide(side);
        } else if (id == ID_UNITS_NEXT) {
            const int16_t next = FindNextUnitOfSide(side, s.lastUnit, 1);
            if (next >= 0) s.firstUnit = next;
        } else if (id == ID_UNITS_PREVIOUS || id == ID_UNITS_FIRST) {
            s.firstUnit = FindFirstUnitOfSide(side);
        }
        if (!BuildScreen(s)) break;
    }
    gTypePictureX = kPictureX;
    gTypePictureY = kPictureY;
    CloseMenu(&gFormationMenu);
    ClearButtonHelp();
}
