// The encyclopaedia (see encyclopaedia.h). Rows are the menu-button frame 40 of the menu button
// shapes; the card is the unit information card.
#include "frontend/encyclopaedia.h"

#include <algorithm>

#include "frontend/nation_flag_grid.h"
#include "frontend/type_panel_state.h"
#include "frontend/unit_info_card.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "gamedata/nation_names.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_classes.h"
#include "platform/sal/sal.h"
#include "platform/vfx/vfx.h"
#include "platform/win32/win32.h"
#include "screens/oob_type_panel.h"
#include "shell/battle_date.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup.h"
#include "shell/startup_data.h"
#include "shell/startup_settings.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

// Lists the unit types of one nation page by page, with a picture and panel for the row under the
// mouse and an information card for a clicked row. The main loop rebuilds the list or the screen
// only when flags ask for it, then polls the menu and acts on the id. The list holds type indices
// into the loaded OOB file, so that file must be the shown nation's before a list is built or
// drawn. Sorting comes before date filtering, and unused places hold -1. The display globals are
// shared with other screens and are put back on leaving.
int16_t gEncSortMode = 0;
// At 1 the list keeps only types in service at the battle date. Like the sort mode it outlives the
// screen, so the next opening uses the same choice.
uint8_t gEncDateFilter = 0;

namespace {

constexpr int ID_ROW = 102, ID_FLAG = 55, ID_EXIT = 199, ID_NEXT = 201, ID_PREVIOUS = 202,
              ID_SORT = 204;
constexpr int FIRST_LISTED_YEAR = 40, LAST_LISTED_YEAR = 200;
// The hover display: the picture of the row under the mouse, and its information panel at the left.
constexpr int HOVER_PICTURE_X = 275, HOVER_PICTURE_Y = 121;
constexpr int HOVER_PANEL_X = 45, HOVER_PANEL_Y = 70;
// Where the other screens expect the picture and the panel once the encyclopaedia is gone.
constexpr int OUTSIDE_PICTURE_X = 240, OUTSIDE_PICTURE_Y = 40;
constexpr int OUTSIDE_PANEL_X = 250, OUTSIDE_PANEL_Y = 180;

ButtonMenuRec gEncMenu;

// Reads the OOB file loaded at the moment; the same index means another type once another nation's
// file is loaded.
int ClassOf(int t) {
    return OobByteAt(OOB_TYPE_CLASS + t);
}

int CategoryOf(int t) {
    return gUnitClassCategory[ClassOf(t)];
}

// The picture position is stored with the layout offsets added, the panel position without them.
void HoverDisplayOn() {
    int dx, dy;
    GetLayoutOffsets(&dx, &dy);
    gEncyclopaediaMode = 1;
    gTypePanelMode = 1;
    gTypePanelInfo = 1;
    gTypePictureX = static_cast<int16_t>(HOVER_PICTURE_X + dx);
    gTypePictureY = static_cast<int16_t>(HOVER_PICTURE_Y + dy);
    gTypePanelX = HOVER_PANEL_X;
    gTypePanelY = HOVER_PANEL_Y;
}

// Leaves gEncyclopaediaMode set, because the nationality picker also runs between this and the
// next HoverDisplayOn; RunEncyclopaedia clears it at the end.
void HoverDisplayOff() {
    gTypePanelMode = 0;
    gTypePanelInfo = 0;
    gTypePictureX = OUTSIDE_PICTURE_X;
    gTypePictureY = OUTSIDE_PICTURE_Y;
    gTypePanelX = OUTSIDE_PANEL_X;
    gTypePanelY = OUTSIDE_PANEL_Y;
}

// The left panel with the first row's type, drawn when the list is new.
void DrawFirstRowPanel(int type) {
    int dx, dy;
    GetLayoutOffsets(&dx, &dy);
    const int x = HOVER_PANEL_X + dx, y = HOVER_PANEL_Y + dy;
    // Wiped before the type is tested, so an empty list removes the panel of the previous nation.
    VfxWipePane(SetPaneSlotRect(PANE_SLOT_PICTURE, x, y, x + 220, y + 320), PALETTE_BLACK);
    if (type < 0) return;
    SetTextFont(gFont1 ? gFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_HEADING;
    gTextBackColour = -1;
    gCurrentTextPane = PANE_SLOT_FULL;
    DrawOobTypePanel(static_cast<int16_t>(type), -1, 0);
    SetTextFont(gTextFont);
    ResetTextColours();
}

// Each pass carries the largest remaining key to the end, so the next pass can stop one earlier.
// Only a strictly greater key swaps, which keeps equal entries in their former order. Entries
// below count should be real types, since the key is read from the type's record.
template <class Key> void BubbleSort(int16_t* list, int count, Key key) {
    for (int pass = 0; pass < count; ++pass)
        for (int i = 0; i + 1 < count - pass; ++i)
            if (key(list[i]) > key(list[i + 1])) std::swap(list[i], list[i + 1]);
}

// Draws the entries from base up to, but not including, limit or count, whichever is lower. The
// menu is opened before any button is added, and panel asks for the first row's panel as well,
// which is wanted only for a new list.
void BuildScreen(int nation, const int16_t* list, int count, int base, int limit, bool panel) {
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(&gEncMenu);
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    LoadButtonShapes("battle.shp");
    DrawBackgroundShape("BIGLCD3.shp");
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    ClearButtonHelp();
    OpenMenu(&gEncMenu, 250, 10, -1, "");
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_ALERT;
    PrintTextAt(200, 37, "ENCYCLOPAEDIA");
    SetTextFont(gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_FIRE + 2;
    PrintTextCentred(347, 71, 364, 81, "%s", NationName(nation));
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_SPARKLE_BLUE;
    PrintTextCentred(41, 440, 436, 452, "%.80s", reinterpret_cast<const char*>(gOobBuffer));
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_TEXT;
    // Gives the rows a common least width however short the name; it is set back to 0 before the
    // other buttons are added.
    gMinButtonWidth = 150;
    for (int i = base; i < limit && i < count; ++i) {
        const int t = list[i];
        if (t < 0) continue;
        const int row = i - base;
        // Names lie 15 bytes apart, so type 3 starts 45 bytes into the table. The %.15s limit
        // stops a full-length name from running on into the next one.
        const char* name = reinterpret_cast<const char*>(&gOobBuffer[OOB_TYPE_NAME + 15 * t]);
        AddPictureButton(&gEncMenu, ID_ROW + row, 444, 40 + 14 * row, gMenuButtonShapes, 40,
                         "%.15s", name);
        // Both tables are indexed by button id and not by list position, so they must be refilled
        // whenever the page moves. Picture numbers are two bytes wide, hence 2 * t.
        gButtonTypePicture[ID_ROW + row] =
            static_cast<uint16_t>(OobWordAt(OOB_TYPE_PICTURE + 2 * t));
        gButtonTypeIndex[ID_ROW + row] = static_cast<int16_t>(t);
        if (QvrShowIDNos)
            SetButtonHelp(ID_ROW + row, "%.15s %d", name, t);
        else
            SetButtonHelp(ID_ROW + row, "%.15s", name);
    }
    gMinButtonWidth = 0;
    AddPictureButton(&gEncMenu, ID_FLAG, 334, 87, gScreenShapes,
                     GetNationFlagIcon(nation, FLAG_KIND_CHOICE), "%s", "");
    SetButtonHelp(ID_FLAG, "%s", "Click here to select a different nation");
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    AddPictureButton(&gEncMenu, ID_EXIT, 40, 407, gMenuButtonShapes, 5, "%s", "EXIT");
    SetButtonHelp(ID_EXIT, "%s", "Exit the Encyclopaedia");
    // The paging buttons appear only when there are entries beyond that end of the page, so a list
    // that fits on one page has neither.
    if (count > limit) {
        AddPictureButton(&gEncMenu, ID_NEXT, 240, 407, gMenuButtonShapes, 5, "%s", "NEXT");
        SetButtonHelp(ID_NEXT, "%s", "Go to the End of the List");
    }
    if (base > 0) {
        AddPictureButton(&gEncMenu, ID_PREVIOUS, 340, 407, gMenuButtonShapes, 5, "%s", "PREVIOUS");
        SetButtonHelp(ID_PREVIOUS, "%s", "Go to the Top of the List");
    }
    AddPictureButton(&gEncMenu, ID_SORT, 140, 407, gMenuButtonShapes, 5, "%s", "SORT");
    SetButtonHelp(ID_SORT, "%s", "Sort Unit listing");
    SetTextFont(gTextFont);
    ResetTextColours();
    if (panel) DrawFirstRowPanel(count > 0 ? list[base] : -1);
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

// Packs the list in place: kept never passes i, so no entry is overwritten before it is read, and
// the order of the rest stays. With 5, 9, 12 and 9 out of range, the list becomes 5, 12, -1 and 2
// is returned.
int FilterUnitTypesByDate(int16_t* list, int count) {
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const int t = list[i];
        if (t < 0) continue;
        if (IsDateInRange(OobByteAt(OOB_TYPE_FIRST_MONTH + t), OobByteAt(OOB_TYPE_FIRST_YEAR + t),
                          OobByteAt(OOB_TYPE_LAST_MONTH + t), OobByteAt(OOB_TYPE_LAST_YEAR + t)))
            list[kept++] = list[i];
    }
    for (int i = kept; i < count; ++i) list[i] = -1;
    return kept;
}

void SortUnitTypesByClass(int16_t* list, int count) {
    BubbleSort(list, count, [](int t) { return ClassOf(t); });
}

void SortUnitTypesByCategory(int16_t* list, int count) {
    // The static buffer holds ENC_LIST_SIZE entries, so a longer count is cut to that.
    count = std::min(count, ENC_LIST_SIZE);
    BubbleSort(list, count, CategoryOf);
    static int16_t grouped[ENC_LIST_SIZE];
    int kept = 0;
    // Collects one category at a time and sorts each run by class. A type whose category is
    // outside 1..9 is left out, and its place at the end becomes -1 while the caller's count
    // stays, so readers must test for negative entries.
    for (int category = 1; category <= 9; ++category) {
        const int first = kept;
        for (int i = 0; i < count; ++i)
            if (list[i] >= 0 && CategoryOf(list[i]) == category) grouped[kept++] = list[i];
        SortUnitTypesByClass(grouped + first, kept - first);
    }
    std::copy(grouped, grouped + kept, list);
    std::fill(list + kept, list + count, static_cast<int16_t>(-1));
}

void SortUnitTypesByDate(int16_t* list, int count) {
    BubbleSort(list, count, [](int t) {
        // Months stay below 16, so the year decides first: month 12 of 43 gives 700 and month 6 of
        // 44 gives 710.
        return OobByteAt(OOB_TYPE_FIRST_YEAR + t) * 16 + OobByteAt(OOB_TYPE_FIRST_MONTH + t);
    });
}

int BuildEncyclopaediaList(int nation, int16_t* list) {
    std::fill(list, list + ENC_LIST_SIZE, static_cast<int16_t>(-1));
    int count = 0;
    // Starts at 1, so type 0 is not listed, and stops when the list is full.
    for (int t = 1; t < OOB_UNIT_TYPES && count < ENC_LIST_SIZE; ++t) {
        if (OobByteAt(OOB_TYPE_NATION + t) != nation) continue;
        if (OobByteAt(OOB_TYPE_FIRST_YEAR + t) < FIRST_LISTED_YEAR) continue;
        if (OobByteAt(OOB_TYPE_LAST_YEAR + t) > LAST_LISTED_YEAR) continue;
        list[count++] = static_cast<int16_t>(t);
    }
    if (gEncSortMode == 1) SortUnitTypesByClass(list, count);
    if (gEncSortMode == 2) SortUnitTypesByCategory(list, count);
    if (gEncSortMode == 3) SortUnitTypesByDate(list, count);
    // Filtering after the sort keeps the sorted order and lets the returned count match the packed
    // list.
    if (gEncDateFilter == 1) count = FilterUnitTypesByDate(list, count);
    return count;
}

// Moves base and limit together. A last page that would be short is moved back to end at count, so
// it stays full and repeats some rows; if a page had 20 rows and the list 50, NEXT would go from
// 20..40 to 30..50. Going back, a base of 1 to 30 returns straight to the top.
void StepEncyclopaediaPage(int count, bool next, int* base, int* limit) {
    if (next) {
        if (count > *limit + ENC_PAGE_ROWS) {
            *limit += ENC_PAGE_ROWS;
            *base += ENC_PAGE_ROWS;
        } else if (count > *limit) {
            *limit = count;
            *base = count - ENC_PAGE_ROWS;
        }
    } else if (*base > 30) {
        *base -= ENC_PAGE_ROWS;
        *limit -= ENC_PAGE_ROWS;
    } else if (*base > 0) {
        *base = 0;
        *limit = ENC_PAGE_ROWS;
    }
}

void RunEncyclopaedia() {
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    StopPaletteCycling();
    ClearActiveMenus();
    ClearMouseClicks();
    // Kept because the picker works on side 0; the scenario's nation and its OOB file are both
    // restored on leaving.
    const uint8_t entryNation = gScenario.nation[0];
    int nation = entryNation;
    LoadOobFile(nation);
    ClearButtonHelp();
    HoverDisplayOn();
    // Clears what an earlier screen left under these button ids, so a button without a type does
    // not show an old picture.
    std::fill(gButtonTypePicture, gButtonTypePicture + TYPE_BUTTON_LAST + 1, uint16_t{0});
    std::fill(gButtonTypeIndex, gButtonTypeIndex + TYPE_BUTTON_LAST + 1, int16_t{0});
    static int16_t list[ENC_LIST_SIZE];
    int count = 0, base = 0, limit = ENC_PAGE_ROWS;
    bool buildList = true, build = true, panel = true;
    for (;;) {
        // Built before the input is served: a rebuild opens the menu again, which drops the key
        // and the click waiting.
        if (buildList) {
            count = BuildEncyclopaediaList(nation, list);
            base = 0;
            // A list shorter than a page gets its own length as limit, which keeps NEXT away.
            limit = std::min(ENC_PAGE_ROWS, count);
            buildList = false;
        }
        if (build) BuildScreen(nation, list, count, base, limit, panel);
        build = panel = false;
        SalPumpMessages();
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(15, 0);
        if (id == ID_EXIT || id == MENU_ESCAPE) break;
        // The row id gives the place on the page and base the page: id 105 with base 20 is entry
        // 23. The id range is tested before the list is read, as other ids would give a wrong
        // index.
        const int entry = id - ID_ROW + base;
        if (id >= ID_ROW && id < ID_ROW + ENC_PAGE_ROWS && entry < count && list[entry] >= 0) {
            CloseMenu(&gEncMenu);
            ShowUnitInfoCard(list[entry], static_cast<int16_t>(nation));
            // Drops the key last pressed at the card so that it does not act on the list as well.
            gLastKey = 0;
            build = true;
        } else if (id == ID_FLAG) {
            CloseMenu(&gEncMenu);
            HoverDisplayOff();
            nation = RunNationalityPicker(0);
            ClearButtonHelp();
            HoverDisplayOn();
            // Must come before the list is rebuilt, which reads the type table of the loaded file.
            LoadOobFile(nation);
            buildList = build = panel = true;
        } else if (id == ID_NEXT || id == ID_PREVIOUS) {
            StepEncyclopaediaPage(count, id == ID_NEXT, &base, &limit);
            build = true;
        } else if (id == ID_SORT) {
            // Only the information panel is turned off for the sort screen; the picture and panel
            // positions stay as they are.
            gTypePanelInfo = 0;
            CloseMenu(&gEncMenu);
            RunEncyclopaediaSortScreen();
            gTypePanelInfo = 1;
            buildList = build = panel = true;
        }
        PresentScreen();
    }
    gCurrentTextPane = PANE_SLOT_FULL;
    gScenario.nation[0] = entryNation;
    LoadOobFile(entryNation);
    HoverDisplayOff();
    gEncyclopaediaMode = 0;
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    CloseMenu(&gEncMenu);
    ClearMouseClicks();
    ClearActiveMenus();
}
