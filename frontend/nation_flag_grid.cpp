// The flag grid and the nationality picker (see nation_flag_grid.h).
#include "frontend/nation_flag_grid.h"

#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/nation_flags.h"
#include "gamedata/nation_names.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/pictures.h"
#include "shell/screen_layout.h"
#include "shell/startup_data.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

// Row by row, left to right; the last row leaves its four middle cells empty.
const FlagGridCellRec gFlagGrid[FLAG_GRID_CELLS] = {
    {14, 12, 50, 36},   // USA
    {15, 13, 95, 36},   // USMC
    {9, 7, 140, 36},    // Great Britain
    {8, 6, 185, 36},    // France
    {2, 44, 230, 36},   // Germany
    {13, 11, 275, 36},  // Russia
    {32, 30, 320, 36},  // Canada
    {43, 41, 365, 36},  // Yugoslavia
    {36, 34, 410, 36},  // Italy
    {37, 35, 455, 36},  // Denmark
    {31, 29, 500, 36},  // Norway
    {33, 31, 545, 36},  // Greece
    {30, 28, 50, 65},   // Netherlands
    {29, 27, 95, 65},   // Belgium
    {35, 33, 140, 65},  // Spain
    {54, 53, 185, 65},  // Switzerland
    {38, 36, 230, 65},  // East Germany
    {58, 57, 275, 65},  // Bosnia-Herzegovina
    {47, 46, 320, 65},  // Austria
    {41, 39, 365, 65},  // Romania
    {4, 2, 410, 65},    // Poland
    {39, 37, 455, 65},  // Czechoslovakia
    {40, 38, 500, 65},  // Hungary
    {34, 32, 545, 65},  // Turkey
    {66, 65, 50, 94},   // Finland
    {67, 66, 95, 94},   // Sweden
    {88, 87, 140, 94},  // Bulgaria
    {74, 73, 185, 94},  // Portugal
    {52, 51, 230, 94},  // Slovakia
    {80, 79, 275, 94},  // Ukraine
    {61, 60, 320, 94},  // Croatia
    {56, 55, 365, 94},  // Albania
    {11, 9, 410, 94},   // Jordan
    {12, 10, 455, 94},  // Iran
    {18, 16, 500, 94},  // Gulf States
    {48, 47, 545, 94},  // Cyprus
    {23, 21, 50, 123},  // Taiwan
    {25, 23, 95, 123},  // North Vietnam
    {73, 72, 140, 123}, // Viet Cong
    {26, 24, 185, 123}, // South Vietnam
    {27, 25, 230, 123}, // Pakistan
    {20, 18, 275, 123}, // India
    {28, 26, 320, 123}, // Afghanistan
    {71, 70, 365, 123}, // Chechnya
    {19, 17, 410, 123}, // Iraq
    {5, 3, 455, 123},   // Syria
    {68, 67, 500, 123}, // Sudan
    {51, 50, 545, 123}, // Algeria
    {21, 19, 50, 152},  // North Korea
    {22, 20, 95, 152},  // South Korea
    {17, 15, 140, 152}, // Australia
    {55, 54, 185, 152}, // Thailand
    {82, 81, 230, 152}, // Mozambique
    {57, 56, 275, 152}, // Angola
    {87, 86, 320, 152}, // Rhodesia
    {64, 63, 365, 152}, // Ethiopia
    {69, 68, 410, 152}, // Lebanon
    {6, 4, 455, 152},   // Israel
    {10, 8, 500, 152},  // PLO
    {81, 80, 545, 152}, // United Nations
    {59, 58, 50, 182},  // Cambodia
    {75, 74, 95, 182},  // Malaysia
    {16, 14, 140, 182}, // China
    {50, 49, 185, 182}, // Cuba
    {76, 75, 230, 182}, // Zimbabwe
    {70, 69, 275, 182}, // Kenya
    {89, 88, 320, 182}, // Somalia
    {79, 78, 365, 182}, // Eritrea
    {42, 40, 410, 182}, // Libya
    {24, 22, 455, 182}, // Mujahideen
    {3, 1, 500, 182},   // Egypt
    {65, 64, 545, 182}, // Saudi Arabia
    {72, 71, 50, 211},  // Indonesia
    {7, 5, 95, 211},    // Japan
    {53, 52, 140, 211}, // South Africa
    {91, 90, 185, 211}, // Uganda
    {62, 61, 230, 211}, // Nigeria
    {46, 45, 275, 211}, // Argentina
    {49, 48, 320, 211}, // Brazil
    {83, 82, 365, 211}, // Ecuador
    {84, 83, 410, 211}, // El Salvador
    {85, 84, 455, 211}, // Nicaragua
    {77, 76, 500, 211}, // South Yemen
    {78, 77, 545, 211}, // Yemen
    {44, 42, 50, 240},  // Green
    {63, 62, 95, 240},  // Chad
    {90, 89, 140, 240}, // Tanzania
    {86, 85, 185, 240}, // Peru
    {60, 59, 410, 240}, // Chile
    {92, 91, 454, 240}, // Uruguay
    {93, 92, 500, 240}, // Paraguay
    {45, 43, 545, 240}, // Red
};

namespace {

// The help texts of ids 2..93; the screen's own names, not those of the nation table.
const char* const kFlagHelp[FLAG_GRID_CELLS] = {
    "Germany",
    "Egypt",
    "Poland",
    "Syria",
    "Israel",
    "Japan",
    "France",
    "Great Britain",
    "PLO",
    "Jordan",
    "Iran",
    "Russia",
    "USA",
    "USMC",
    "China",
    "Australia",
    "Gulf States",
    "Iraq",
    "India",
    "North Korea",
    "South Korea",
    "Taiwan",
    "Mujahideen",
    "North Vietnam",
    "South Vietnam",
    "Pakistan",
    "Afghanistan",
    "Belgium",
    "Netherlands",
    "Norway",
    "Canada",
    "Greece",
    "Turkey",
    "Spain",
    "Italy",
    "Denmark",
    "East Germany",
    "Czechoslovakia",
    "Hungary",
    "Romania",
    "Libya",
    "Yugoslavia",
    "Green",
    "Red",
    "Argentina",
    "Austria",
    "Cyprus",
    "Brazil",
    "Cuba",
    "Algeria",
    "Slovakia",
    "South Africa",
    "Switzerland",
    "Thailand",
    "Albania",
    "Angola",
    "Bosnia-Herzegovina",
    "Cambodia",
    "Chile",
    "Croatia",
    "Nigeria",
    "Chad",
    "Ethiopia",
    "Saudi Arabia",
    "Finland",
    "Sweden",
    "Sudan",
    "Lebanon",
    "Kenya",
    "Chechnya",
    "Indonesia",
    "Viet Cong",
    "Portugal",
    "Malaysia",
    "Zimbabwe",
    "South Yemen",
    "Yemen",
    "Eritrea",
    "Ukraine",
    "United Nations",
    "Mozambique",
    "Ecuador",
    "El Salvador",
    "Nicaragua",
    "Peru",
    "Rhodesia",
    "Bulgaria",
    "Somalia",
    "Tanzania",
    "Uganda",
    "Uruguay",
    "Paraguay",
};

// Nation number, not button id: the grid's cell for it has id 61, and FlagGridNationOfId(61) gives
// 60.
constexpr int NATION_CROATIA = 60;

// The picker's one menu record. BuildPicker fills it and RunFlagChoiceLoop closes it, so both must
// be given this same object.
ButtonMenuRec gPickerMenu;

} // namespace

// Turns a flag button's id into a nation number, or -1 when the id is no flag. The offset is not
// constant because id 2 holds nation 44: ids 3 to 45 give 1 to 43, then 46 to 93 give 45 to 92,
// stepping over the 44 already taken. So id 45 is nation 43 and id 46 is nation 45. These pairs
// must agree with the id and nation columns of gFlagGrid, since the button is made from the table
// but the click is decoded here.
int FlagGridNationOfId(int id) {
    if (id == 2) return 44;
    if (id >= 3 && id <= 45) return id - 2;
    if (id >= 46 && id <= 93) return id - 1;
    return -1;
}

// Decides whether a flag is offered at a given date. The date becomes one month count, so year 91,
// month 6 is 91 * 12 + 6 = 1098, and plain comparisons work across year ends.
bool FlagGridShowsNation(int nation, int month, int year) {
    const int date = year * 12 + month;
    // With months 1 to 12 this admits month 1 of year 46 (553) up to month 12 of year 120 (1452),
    // both included. It also keeps the year small enough for the uint8_t cast below.
    if (date < 46 * 12 + 1 || date > 120 * 12 + 12) return false;
    // This nation has its own start month here and never reaches NationExistsAt.
    if (nation == NATION_CROATIA) return date >= 91 * 12 + 6;
    return NationExistsAt(nation, static_cast<uint8_t>(month), static_cast<uint8_t>(year));
}

// Adds the flags to a menu the caller has already opened. A nation that fails the date test leaves
// a gap at its position; the other flags do not move up.
void AddNationFlagGrid(ButtonMenuRec* menu) {
    for (const FlagGridCellRec& c : gFlagGrid) {
        if (!FlagGridShowsNation(c.nation, gScenario.month, gScenario.year)) continue;
        // The label is empty, so the flag picture is all that identifies the button; the name
        // comes from the help text set below.
        AddPictureButton(menu, c.id, c.x, c.y, gScreenShapes,
                         GetNationFlagIcon(c.nation, FLAG_KIND_CHOICE), "%s", "");
    }
    // Help is set for the whole id range, including flags left out above. kFlagHelp is indexed by
    // id - FLAG_GRID_FIRST_ID, so it must stay in id order, not in the screen order of gFlagGrid.
    for (int id = FLAG_GRID_FIRST_ID; id <= FLAG_GRID_LAST_ID; ++id)
        SetButtonHelp(id, "%s", kFlagHelp[id - FLAG_GRID_FIRST_ID]);
}

// Runs a flag screen until the player leaves it and returns the nation then stored for the side.
// Choices are written straight into gScenario, so build can show the current one simply by reading
// it. build must open the same menu that is passed here, because that is the one closed at the
// end. other may be null; otherwise it gets the ids not handled here and returns true when the
// screen has to be drawn again.
uint8_t RunFlagChoiceLoop(int side, ButtonMenuRec* menu, void (*build)(int side),
                          bool (*other)(int16_t id)) {
    // Any value but 1 counts as side 0, which keeps the index into gScenario.nation within the two
    // sides.
    side = side == 1 ? 1 : 0;
    ClearActiveMenus();
    // Kept from before the first pick, so cancelling undoes all picks made on this visit, not just
    // the last.
    const uint8_t held = gScenario.nation[side];
    ClearMouseClicks();
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    bool rebuild = true;
    for (;;) {
        // Drawn before the input is served: a redraw opens the menu again, which drops
        // the key and the click waiting.
        if (rebuild) {
            rebuild = false;
            build(side);
        }
        SalPumpMessages();
        // A short pause on each pass keeps the wait for input from taking a whole processor core.
        Sleep(5);
        const int16_t id = PollMenus(1);
        UpdateStatusLine(0, 0);
        const int picked = FlagGridNationOfId(id);
        if (picked >= 0) {
            gScenario.nation[side] = static_cast<uint8_t>(picked);
            // The redraw brings the large flag and the help texts in line with the new nation.
            rebuild = true;
        } else if (id == FLAG_CHOICE_EXIT || id == MENU_ESCAPE) {
            gScenario.nation[side] = held;
            break;
        } else if (id == FLAG_CHOICE_CONTINUE) {
            // Nothing to store: the last pick is already in gScenario.
            break;
        } else if (id > 0 && other && other(id)) {
            // The handler may have run a screen of its own, so the panes are defined anew before
            // build draws into them.
            DefineScreenPanes(&dx, &dy);
            rebuild = true;
        }
        PresentScreen();
    }
    CloseMenu(menu);
    ClearMouseClicks();
    ClearActiveMenus();
    gCurrentTextPane = PANE_SLOT_FULL;
    return gScenario.nation[side];
}

namespace {

// Draws the whole picker from the current gScenario, on entry and again after each pick.
void BuildPicker(int side) {
    int dx, dy;
    DefineScreenPanes(&dx, &dy);
    ActivateMenu(&gPickerMenu);
    LoadButtonShapes("BATTLE.SHP");
    DrawBackgroundShape("BIGLCD2.SHP");
    // Old help texts go first; the grid and the buttons below then register theirs.
    ClearButtonHelp();
    SetTextWindowRect(66 + dx, 4 + dy, 572 + dx, 20 + dy);
    gCurrentTextPane = PANE_SLOT_FULL;
    gTextBackColour = -1;
    OpenMenu(&gPickerMenu, 110, 330, -1, "");
    AddNationFlagGrid(&gPickerMenu);
    const int nation = gScenario.nation[side];
    // Shows the nation now chosen. Its id 1000 is outside the flag ids and the picker passes no
    // extra handler, so clicking it changes nothing.
    AddPictureButton(&gPickerMenu, 1000, 299, 350, gScreenShapes,
                     GetNationFlagIcon(nation, FLAG_KIND_CHOICE), "%s", "");
    // Falls back to the ordinary text font when gQvFont1 is not loaded.
    SetTextFont(gQvFont1 ? gQvFont1 : gTextFont);
    gColourTables[0][FONT_PIXEL_INK] = PALETTE_FIRE + 2;
    PrintTextCentred(220, 330, 420, 342, "%s", "PLAYER NATIONALITY");
    SetButtonHelp(1000, "Player %d nationality is %s", side + 1, NationName(nation));
    // This style is meant for EXIT and CONTINUE only; it is switched off right after them so that
    // later buttons do not inherit it.
    gButtonStyle = {1, 0, 1, 0, 0, 0, ApplyColourScheme1};
    AddPictureButton(&gPickerMenu, FLAG_CHOICE_EXIT, 457, 360, gScreenShapes, 8, "%s", "EXIT");
    AddPictureButton(&gPickerMenu, FLAG_CHOICE_CONTINUE, 457, 405, gScreenShapes, 8, "%s",
                     "CONTINUE");
    gButtonStyle.on = 0;
    SetTextFont(gTextFont);
    ResetTextColours();
    SetButtonHelp(FLAG_CHOICE_EXIT, "%s", "Cancel this selection");
    SetButtonHelp(FLAG_CHOICE_CONTINUE, "Pick natonality %s", NationName(nation));
    PumpAndPresentPane(PANE_SLOT_FULL);
}

} // namespace

// Has no extra buttons to serve, hence the null handler. On EXIT or Esc the result is the nation
// the side had before.
uint8_t RunNationalityPicker(int side) {
    return RunFlagChoiceLoop(side, &gPickerMenu, BuildPicker, nullptr);
}
