// The MAP GENERATOR screen (see map_generator_screen.h). It works on the location's rows as loaded
// at entry and never writes them back, but for the winter choice, which marks the location's
// climate byte (the main menu refills the rows). A generation started here can be stopped with
// Esc: the map as it was before Generate comes back.
#include "maps/map_generator_screen.h"

#include <cstdio>
#include <cstring>

#include "frontend/side_styles.h"
#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/save_lists.h"
#include "maps/battle_regions.h"
#include "maps/generator_state.h"
#include "maps/ground_tiles.h"
#include "maps/map_generator.h"
#include "maps/map_snapshot.h"
#include "maps/town_grid.h"
#include "platform/sal/sal.h"
#include "platform/win32/win32.h"
#include "screens/clear_hex_highlights.h"
#include "screens/map_screen_state.h"
#include "screens/turn_header.h"
#include "shell/button_menus.h"
#include "shell/help_screens.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/overview_map.h"
#include "shell/palette_indices.h"
#include "shell/pane_slots.h"
#include "shell/prompts.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_timers.h"
#include "shell/status_line.h"
#include "shell/text_output.h"

namespace {

// Picks the clamp that Limited applies to a typed number before StoreMapGeneratorRow stores it.
// LIMIT_SWITCH and LIMIT_SEASON have no clamp there: the number passes unchanged and the store
// step compares it with exact values.
enum RowLimit : uint8_t {
    LIMIT_LEVEL,     // 0..999
    LIMIT_UPPER,     // up to 999
    LIMIT_HILL,      // 0..15
    LIMIT_BASE,      // 1..999
    LIMIT_ROAD_CODE, // unsigned: 255 and more 255, then above 5 5
    LIMIT_TER_MOD,   // unsigned: 7 and more 7
    LIMIT_SWITCH,    // arid, savannah
    LIMIT_SEASON,
};

// Says where a row's value lives. Most targets resolve to an int16_t through LevelOf; the road
// code, terrain modifier, arid, savannah and season do not, and have their own cases in ShownValue
// and StoreMapGeneratorRow. A new target left out of both would fall into their default branches
// and be shown and stored as the season.
enum RowTarget : uint8_t {
    T_URBANISATION,
    T_HILL_DENSITY,
    T_MAX_HILL,
    T_HILL_BASE,
    T_STREAMS,
    T_TREES,
    T_ORCHARDS,
    T_GRASS,
    T_FIELDS,
    T_ROUGH,
    T_MUD,
    T_RIVER_TREES,
    T_RIVER_MARSH,
    T_RIVER_MUD,
    T_RIVER_ROUGH,
    T_ROAD_CODE,
    T_TER_MOD,
    T_LAKES,
    T_MARSH,
    T_ARID,
    T_SAVANNAH,
    T_SEASON,
};

// One editable row. The id is both the menu button's id and the command that comes back from
// PollMenus, so it must be unique, must differ from the MAP_GEN_ button ids and must not exceed
// MAP_GEN_LAST_ROW, or the main loop drops it.
struct GeneratorRowRec {
    int16_t id;
    const char* label;
    const char* help;
    const char* prompt;
    RowLimit limit;
    RowTarget target;
};

// clang-format off
constexpr GeneratorRowRec kRows[] = {
    {8, "Urbanisation", "Set Urbanisation Variable", "Enter new Urbanisation level : ", LIMIT_LEVEL, T_URBANISATION},
    {10, "Hill Density", "Set Hill Number variable", "Enter new Hill Number : ", LIMIT_LEVEL, T_HILL_DENSITY},
    {12, "Max Hill Height", "Set Maximum Hill Height", "Enter new Max Hill Height : ", LIMIT_HILL, T_MAX_HILL},
    {13, "Hill Base Size", "Set Hill base Width", "Enter new Hill Base Size : ", LIMIT_BASE, T_HILL_BASE},
    {11, "Streams/Marsh", "Set Streams/Marsh Level", "Enter new River/Marsh Level : ", LIMIT_LEVEL, T_STREAMS},
    {14, "Tree Level", "Set Maximum Tree level", "Enter new Tree level : ", LIMIT_LEVEL, T_TREES},
    {15, "Orchard Level", "Set Maximum Orchard level", "Enter new Orchards level : ", LIMIT_LEVEL, T_ORCHARDS},
    {16, "Grass Level", "Set Grassland level", "Enter new Grassland level : ", LIMIT_LEVEL, T_GRASS},
    {18, "Field Level", "Set Fields level", "Enter new Fields level : ", LIMIT_UPPER, T_FIELDS},
    {17, "Rough Level", "Set Rough Terrain level", "Enter new Rough Terrain level : ", LIMIT_UPPER, T_ROUGH},
    {19, "Mud Level", "Set Mud level. This will produce Earth terrain in desert maps", "Enter new MUD level : ", LIMIT_LEVEL, T_MUD},
    {20, "River Trees", "Set level of Trees built along rivers", "Enter new River Tree level : ", LIMIT_LEVEL, T_RIVER_TREES},
    {21, "River Marsh", "Set level of Marshes built along rivers", "Enter new River Marsh level : ", LIMIT_LEVEL, T_RIVER_MARSH},
    {22, "River Mud", "Set level of Mud built along rivers", "Enter new River Mud level : ", LIMIT_LEVEL, T_RIVER_MUD},
    {23, "River Rough", "Set level of Rough built along rivers", "Enter new River Rough level : ", LIMIT_LEVEL, T_RIVER_ROUGH},
    {9, "Road Code", "Set Road Code variable", "Enter new Road Code : ", LIMIT_ROAD_CODE, T_ROAD_CODE},
    {24, "Ter Mod Code", "Set Terrain Modifier variable", "Enter Terrain Mod Code (0..7): ", LIMIT_TER_MOD, T_TER_MOD},
    {25, "Lakes", "Set Lake Modifier variable", "Enter new Lake number  : ", LIMIT_LEVEL, T_LAKES},
    {26, "Marsh", "Set Marsh Modifier variable", "Enter new Marsh number level : ", LIMIT_LEVEL, T_MARSH},
    {27, "Arid", "Set Arid Terrain Modifier variable", "Set Arid Off(0) or On (1) : ", LIMIT_SWITCH, T_ARID},
    {28, "Savannah", "Set Savannah Terrain Modifier variable", "Set Savannah Off(0) or On (1) : ", LIMIT_SWITCH, T_SAVANNAH},
    {29, "Season", "Set Season (Desert,Summer,Winter)", "Set Season Desert(0) or Summer(1) or Winter(2): ", LIMIT_SEASON, T_SEASON},
};

// A picture button: position, hotkey, frame in gScreenShapes and help text. Command handles each
// id by name, so a new button also needs a case there.
struct GeneratorButtonRec {
    int16_t id;
    int16_t x, y;
    char key;
    int16_t frame;
    const char* help;
};
constexpr GeneratorButtonRec kButtons[] = {
    {MAP_GEN_ZOOM_IN, 4, 20, '+', 300, "Zoom the Map\n"},
    {MAP_GEN_ZOOM_OUT, 36, 20, '-', 305, "Unzoom the Map\n"},
    {MAP_GEN_QUIT, 68, 20, 'q', 440, "Quit and return to Map Editor [q]\n"},
    {MAP_GEN_SAVE, 4, 50, 's', 445, "Save Map to Disc [s]\n"},
    {MAP_GEN_GENERATE, 36, 50, 'g', 850, "Generate a Random Map using these variables [g]\n"},
};
// clang-format on

constexpr int ROW_TOP = 100, ROW_STEP = 10, LABEL_X = 2, VALUE_X = 82;
constexpr int LEVEL_MAX = 999, HILL_MAX = 15, ROAD_CODE_NONE = 255, ROAD_CODE_MAX = 5,
              TER_MOD_MAX = 7;
// Characters without the terminator; AskRow's buffer and the length it passes on are both one
// larger.
constexpr int INPUT_LENGTH = 19;

// Filled afresh by each Rebuild, polled by the main loop and closed when the screen ends.
ButtonMenuRec gGeneratorMenu;

// The screen's working state. The values in v are unset until Enter fills them, and title is set
// by RunMapGeneratorScreen before the first Rebuild. As rebuild starts true, the first pass of the
// loop draws everything.
struct GeneratorStateRec {
    MapGeneratorValuesRec v;
    bool rebuild = true;
    bool quit = false;
    const char* title;
};

// Gives the storage behind a plain level, so that showing and storing share one mapping. Some
// levels live in v and are handed to GenerateRandomMap as arguments; the others are globals, so an
// edit to them takes effect at once and outlives the screen. Null means the target is not a plain
// int16_t level and the caller must handle it itself.
int16_t* LevelOf(MapGeneratorValuesRec& v, RowTarget t) {
    switch (t) {
    case T_URBANISATION:
        return &v.urbanisation;
    case T_HILL_DENSITY:
        return &v.hillDensity;
    case T_MAX_HILL:
        return &v.maxHillHeight;
    case T_HILL_BASE:
        return &v.hillBaseSize;
    case T_STREAMS:
        return &v.streams;
    case T_TREES:
        return &v.treeLevel;
    case T_ORCHARDS:
        return &gOrchardLevel;
    case T_GRASS:
        return &v.grassLevel;
    case T_FIELDS:
        return &gFieldLevel;
    case T_ROUGH:
        return &v.roughLevel;
    case T_MUD:
        return &gMudLevel;
    case T_RIVER_TREES:
        return &gRiverTrees;
    case T_RIVER_MARSH:
        return &gRiverMarsh;
    case T_RIVER_MUD:
        return &gRiverMud;
    case T_RIVER_ROUGH:
        return &gRiverRough;
    case T_LAKES:
        return &gLakeLevel;
    case T_MARSH:
        return &gMarshLevel;
    default:
        return nullptr;
    }
}

// Tries LevelOf first and then the special targets. Whatever is left is taken to be the season.
int ShownValue(MapGeneratorValuesRec& v, RowTarget t) {
    if (int16_t* level = LevelOf(v, t)) return *level;
    switch (t) {
    case T_ROAD_CODE:
        return gRoadCode;
    case T_TER_MOD:
        return gTerModCode;
    case T_ARID:
        return v.arid ? 1 : 0;
    case T_SAVANNAH:
        return v.savannah ? 1 : 0;
    default:
        return gSeason;
    }
}

// Returns a pointer into the constant table, or null for an id that is no row; Command and
// StoreMapGeneratorRow both rely on the null to ignore unknown ids.
const GeneratorRowRec* RowOf(int16_t id) {
    for (const GeneratorRowRec& row : kRows)
        if (row.id == id) return &row;
    return nullptr;
}

// Brings a typed number into the row's range instead of rejecting it, so 1200 for a tree level
// becomes 999 and 20 for a hill height becomes 15.
int16_t Limited(RowLimit limit, int16_t n) {
    switch (limit) {
    case LIMIT_LEVEL:
        return n < 0 ? 0 : n > LEVEL_MAX ? LEVEL_MAX : n;
    // There is no lower bound here: -5 stays -5, while 1500 becomes 999.
    case LIMIT_UPPER:
        return n > LEVEL_MAX ? LEVEL_MAX : n;
    case LIMIT_HILL:
        return n < 0 ? 0 : n > HILL_MAX ? HILL_MAX : n;
    case LIMIT_BASE:
        return n < 1 ? 1 : n > LEVEL_MAX ? LEVEL_MAX : n;
    // The unsigned cast turns negatives into large numbers, so -1 becomes 65535 and ends as 255,
    // just as 300 does. From 6 to 254 the result is 5, and 0 to 5 stay as typed.
    case LIMIT_ROAD_CODE: {
        const uint16_t u = static_cast<uint16_t>(n);
        if (u >= ROAD_CODE_NONE) return ROAD_CODE_NONE;
        return u > ROAD_CODE_MAX ? ROAD_CODE_MAX : static_cast<int16_t>(u);
    }
    // By the same cast -1 becomes 65535 and ends as 7; 3 stays 3.
    case LIMIT_TER_MOD: {
        const uint16_t u = static_cast<uint16_t>(n);
        return u >= TER_MOD_MAX ? TER_MOD_MAX : static_cast<int16_t>(u);
    }
    default:
        return n;
    }
}

// Draws each row as a plain label and a clickable value that carries the row's id. Rebuild calls
// it after opening the menu, since the values are added to gGeneratorMenu.
void DrawRows(GeneratorStateRec& s) {
    const bool winter = gSeason == SEASON_WINTER;
    // Winter excludes both modifiers, so drawing also switches them off in the working values.
    // Their rows are skipped below, and a value left on would otherwise reach the generator with
    // no row to show it.
    if (winter) s.v.arid = s.v.savannah = 0;
    // The narrow font: the longest label ends before the values at x 82.
    SetTextFont(gFont1 ? gFont1 : gTextFont);
    int y = ROW_TOP;
    for (const GeneratorRowRec& row : kRows) {
        // The skip comes before y moves on, so no gap is left: the season row, the 22nd, stands at
        // 100 + 21 * 10 = 310, but at 290 in winter.
        if (winter && (row.target == T_ARID || row.target == T_SAVANNAH)) continue;
        SetTextInk(PALETTE_ALERT);
        PrintTextAt(LABEL_X, y, "%s", row.label);
        // The style is global and is read when the text button is added, so it is set just before
        // each value and switched off just after, to keep it away from other menu text.
        gButtonStyle = ButtonStyleRec{1, 0, 0, 0, 0, 0, ApplyColourScheme2};
        // The format pads to three digits, so 7 is shown as 007.
        AddMenuTextAt(row.id, VALUE_X, y, &gGeneratorMenu, "%3.3d", ShownValue(s.v, row.target));
        gButtonStyle.on = 0;
        SetButtonHelp(row.id, "%s", row.help);
        y += ROW_STEP;
    }
    SetTextFont(gTextFont);
}

// Redraws the whole screen from the current state: map, menu, buttons, rows, overview map and turn
// header. The menu is emptied of its old contents by opening it again, so this must run after any
// change to a shown value; callers ask for it by setting s.rebuild.
void Rebuild(GeneratorStateRec& s) {
    ComputeScreenLayout(1);
    const TextStateRec saved = SaveTextState();
    gCurrentTextPane = PANE_SLOT_SIDEBAR;
    gTextBackColour = -1;
    if (gPanes[PANE_SLOT_SIDEBAR]) VfxWipePane(gPanes[PANE_SLOT_SIDEBAR], PALETTE_BLACK);
    ClearActiveMenus();
    ActivateMenu(&gGeneratorMenu);
    LoadButtonShapes("newbut.shp");
    ClearButtonHelp();
    const PaneRectRec& r = gPaneRects[PANE_SLOT_TEXT_WINDOW];
    SetTextWindowRect(r.x0, r.y0, r.x1, r.y1);
    RedrawMapView(1, gCurrentSide);
    SetTextInk(PALETTE_TEXT);
    SetTextFont(gFont1 ? gFont1 : gTextFont); // the title fits the column
    OpenMenu(&gGeneratorMenu, 4, 1, -1, s.title);
    SetTextFont(gTextFont);
    SetTextInk(PALETTE_HEADING_2);
    for (const GeneratorButtonRec& b : kButtons) {
        AddPictureButtonHotkey(&gGeneratorMenu, b.id, b.x, b.y, gScreenShapes, b.frame, b.key, "%s",
                               "");
        SetButtonHelp(b.id, "%s", b.help);
    }
    AddPictureButtonHotkey(&gGeneratorMenu, MAP_GEN_HELP, 25, 85, gMenuButtonShapes, 20, '?', "%s",
                           "Help");
    SetButtonHelp(MAP_GEN_HELP, "%s", "Goto the Help Screen [?]\n");
    DrawRows(s);
    RestoreTextState(saved);
    DrawOverviewMap(2, 1);
    {
        const TextStateRec bar = SaveTextState();
        gCurrentTextPane = PANE_SLOT_MESSAGE;
        DrawTurnHeader();
        RestoreTextState(bar);
    }
    // Clicks that arrive during the redraw are dropped here, which is why the main loop wraps this
    // call in KeepPendingInput and PutBackPendingInput.
    ClearMouseClicks();
    PumpAndPresentPane(PANE_SLOT_FULL);
    s.rebuild = false;
}

// A pane slot may be empty, in which case nothing is done.
void WipePane(int slot, int colour) {
    if (gPanes[slot]) VfxWipePane(gPanes[slot], colour);
}

// Serves the window while a generation runs; Esc stops it. A key or click that is not Esc is left
// for the screen once the generation is done.
bool GenerationProgress() {
    // Messages are pumped only while no input is waiting, so a key or click already received is
    // not overwritten by a later one.
    if (gLastKey == 0 && !gLeftClick && !gRightClick && !gPendingClick) SalPumpMessages();
    if (gLastKey != 27) return false;
    // The Esc is used up here; left in place, it would reach the menus after the generation and
    // could close the screen as well.
    gLastKey = 0;
    return true;
}

// The map and what a generation changes besides it, kept while a generation runs.
struct GenerationUndoRec {
    MapSnapshotRec map;
    ScenarioRec scenario;
    TargetPointRec pri[2][MAX_TARGET_POINTS];
    uint8_t mapFlags[MAP_FLAG_COUNT];
    uint8_t townMask[MAP_HEX_COUNT];
    uint8_t mine[MAP_HEX_COUNT], wire[MAP_HEX_COUNT], mineDetect[MAP_HEX_COUNT],
        dragon[MAP_HEX_COUNT];
    uint8_t sector[2][SECTOR_COLUMNS][SECTOR_ROWS];
    int16_t groundType;
};
// One static buffer, which keeps the per-hex arrays off the stack. It holds one generation's state
// at a time, so a nested use would overwrite it.
GenerationUndoRec gGenerationUndo;

// Must run before GenerateRandomMap touches anything. The sizes are those of the live arrays, so
// the record's arrays must keep the same dimensions, and a global added here must be added to
// PutBack too. The generator levels are not kept: after a stop they stay as the user set them.
void KeepForUndo(GenerationUndoRec& u) {
    TakeMapSnapshot(&u.map);
    u.scenario = gScenario;
    std::memcpy(u.pri, gPri, sizeof gPri);
    std::memcpy(u.mapFlags, gMapFlags, sizeof gMapFlags);
    std::memcpy(u.townMask, gTownMask, sizeof gTownMask);
    std::memcpy(u.mine, gMine, sizeof gMine);
    std::memcpy(u.wire, gWire, sizeof gWire);
    std::memcpy(u.mineDetect, gMineDetect, sizeof gMineDetect);
    std::memcpy(u.dragon, gDragon, sizeof gDragon);
    std::memcpy(u.sector, gSector, sizeof gSector);
    u.groundType = gGroundType;
}

void PutBack(const GenerationUndoRec& u) {
    gScenario = u.scenario;
    std::memcpy(gPri, u.pri, sizeof gPri);
    std::memcpy(gMapFlags, u.mapFlags, sizeof gMapFlags);
    std::memcpy(gTownMask, u.townMask, sizeof gTownMask);
    std::memcpy(gMine, u.mine, sizeof gMine);
    std::memcpy(gWire, u.wire, sizeof gWire);
    std::memcpy(gMineDetect, u.mineDetect, sizeof gMineDetect);
    std::memcpy(gDragon, u.dragon, sizeof gDragon);
    std::memcpy(gSector, u.sector, sizeof gSector);
    gGroundType = u.groundType;
    RestoreMapSnapshot(u.map);
}

// Runs one generation with the working values. It shows a notice, takes the undo copy, installs
// the Esc hook, generates, and then either keeps the new map or puts the old one back.
void Generate(GeneratorStateRec& s) {
    {
        const TextStateRec saved = SaveTextState();
        WipePane(PANE_SLOT_MESSAGE, PALETTE_PROMPT_BACK);
        gCurrentTextPane = PANE_SLOT_MESSAGE;
        gTextBackColour = -1;
        PrintTextAt(3, 3, "Generating map\n");
        // Presented before the long call, otherwise the notice would not be seen until the work
        // was over.
        PumpAndPresent();
        RestoreTextState(saved);
    }
    // The two modifiers are not among GenerateRandomMap's arguments, so they are handed over
    // through globals. This happens before the undo copy, which does not hold them, so a stopped
    // run leaves them set.
    gArid = s.v.arid;
    gSavannah = s.v.savannah;
    KeepForUndo(gGenerationUndo);
    // The earlier hook is put back after the call, so that generations started elsewhere do not
    // keep using this screen's Esc handling.
    const GenerationProgressHook outer = gGenerationProgressHook;
    gGenerationProgressHook = GenerationProgress;
    const MapGeneratorValuesRec& v = s.v;
    GenerateRandomMap(v.streams, v.hillDensity, v.urbanisation, v.treeLevel, v.maxHillHeight,
                      v.hillBaseSize, v.grassLevel, v.roughLevel);
    gGenerationProgressHook = outer;
    // The flag is tested before it is cleared; left set, it would make the next completed
    // generation look stopped and be undone.
    if (gGenerationStopped) PutBack(gGenerationUndo);
    gGenerationStopped = 0;
    CentreViewOnHex(gCursorX, gCursorY, 0, gCurrentSide);
    gShowMapText = 1;
    s.rebuild = true;
    WipePane(PANE_SLOT_MESSAGE, PALETTE_BLACK);
}

// The row's prompt on the top text line; false when left with Esc.
bool AskRow(const char* prompt, int16_t* typed) {
    const TextStateRec saved = SaveTextState();
    WipePane(PANE_SLOT_TEXT_WINDOW, PALETTE_PROMPT_BACK);
    gCurrentTextPane = PANE_SLOT_TEXT_WINDOW;
    gTextBackColour = -1;
    PrintTextAt(8, 4, "%s", prompt);
    PumpAndPresent();
    char line[INPUT_LENGTH + 1] = {};
    // Forgets a key pressed earlier, such as the one that led here, so it is not taken as the
    // first input.
    gLastKey = 0;
    const bool entered = InputTextWithPrompt(PANE_SLOT_TEXT_WINDOW, line, "", 1, INPUT_LENGTH + 1,
                                             gTextCursorX, gTextCursorY);
    RestoreTextState(saved);
    // The number is held to the int16_t range before it is narrowed. Typing 65541 gives 32767 and
    // then 999 for a level; a bare cast would wrap it to 5.
    const int32_t n = ParseInt(line);
    *typed = static_cast<int16_t>(n < INT16_MIN ? INT16_MIN : n > INT16_MAX ? INT16_MAX : n);
    return entered;
}

// Asks for a value and passes it to StoreMapGeneratorRow, which does the limiting. Esc at either
// prompt leaves everything as it was.
void Row(GeneratorStateRec& s, const GeneratorRowRec& row) {
    int16_t typed;
    if (!AskRow(row.prompt, &typed)) return;
    int16_t jungle = 0;
    // Only summer, typed as exactly 1, has the second question. It is asked before anything is
    // stored, so Esc here cancels the season change too.
    if (row.target == T_SEASON && typed == 1 && !AskRow("Set Jungle (1) or not (0): ", &jungle))
        return;
    StoreMapGeneratorRow(&s.v, row.id, typed, jungle);
}

// Prepares the view and fills the working values from the scenario's location. It runs once,
// before the loop; running it again would throw away the edits made so far.
void Enter(GeneratorStateRec& s) {
    WipePane(PANE_SLOT_SIDEBAR, PALETTE_BLACK);
    WipePane(PANE_SLOT_MESSAGE, PALETTE_BLACK);
    ClearActiveMenus();
    gViewSide = 2;
    // The cursor goes to hex 50, 40 or, on a smaller map, two short of the edge: a gMaxX of 30
    // gives 28. The tests below raise anything under 1 to 1, as with a gMaxX of 2.
    gCursorX = static_cast<int16_t>(gMaxX - 2 < 50 ? gMaxX - 2 : 50);
    gCursorY = static_cast<int16_t>(gMaxY - 2 < 40 ? gMaxY - 2 : 40);
    if (gCursorX < 1) gCursorX = 1;
    if (gCursorY < 1) gCursorY = 1;
    const PaneRectRec& r = gPaneRects[PANE_SLOT_TEXT_WINDOW];
    SetTextWindowRect(r.x0, r.y0, r.x1, r.y1);
    ClearButtonHelp();
    RedrawMapView(1, 2);
    gMapInfoLine = 1;
    // The eight levels come back in the record, while the load writes the others straight to the
    // globals that LevelOf and ShownValue read. The arid and savannah values below are therefore
    // read after this call.
    const GeneratorLevelsRec levels = LoadRegionGenerator(gScenario.locationId);
    s.v.streams = levels.streams;
    s.v.hillDensity = levels.hillDensity;
    s.v.urbanisation = levels.urbanisation;
    s.v.treeLevel = levels.treeLevel;
    s.v.maxHillHeight = levels.maxHillHeight;
    s.v.hillBaseSize = levels.hillBaseSize;
    s.v.grassLevel = levels.grassLevel;
    s.v.roughLevel = levels.roughLevel;
    s.v.arid = gMapGenRecord.arid;
    s.v.savannah = gMapGenSavannah;
    // Requests left over from an earlier setup are cleared, so the first generation here follows
    // the rows on the screen and not an old one-shot order.
    gUrbanisationRequest = 0;
    gSetupUrbanisation = -1;
    gWideRiverRequest = 0;
    gSeasonRequest = 0;
    gMapDamageRequest = 0;
    gBeachRequest = 0;
}

// Steps the zoom within 0 to 5. At either end the level stays, but the view is still centred on
// the cursor.
void Zoom(int step) {
    if (step > 0 && gZoomLevel < 5) SetZoomLevel(static_cast<int16_t>(gZoomLevel + 1));
    if (step < 0 && gZoomLevel > 0) SetZoomLevel(static_cast<int16_t>(gZoomLevel - 1));
    CentreViewOnHex(gCursorX, gCursorY, 1, 2);
    PumpAndPresent();
}

// Carries out a menu command. Cases that draw over the screen or change a value set s.rebuild, and
// the next pass of the loop redraws; nothing is redrawn from here except by the zoom.
void Command(GeneratorStateRec& s, int16_t id) {
    switch (id) {
    case MAP_GEN_ZOOM_IN:
    case MAP_GEN_ZOOM_OUT:
        Zoom(id == MAP_GEN_ZOOM_IN ? 1 : -1);
        break;
    case MAP_GEN_HELP:
        // Cycling is stopped while another full screen is up and started again afterwards, here
        // and for the save list; the two calls must stay paired.
        StopPaletteCycling();
        ShowHelpPages(5);
        WipeScreenPage(PALETTE_BLACK);
        StartPaletteCycling();
        s.rebuild = true;
        break;
    case MAP_GEN_QUIT:
        // Only a flag: the loop still finishes its current pass and then leaves.
        s.quit = true;
        break;
    case MAP_GEN_SAVE:
        StopPaletteCycling();
        RunSaveMapListScreen();
        StartPaletteCycling();
        WipePane(PANE_SLOT_TEXT_WINDOW, PALETTE_BLACK);
        WipePane(PANE_SLOT_MESSAGE, PALETTE_BLACK);
        s.rebuild = true;
        break;
    case MAP_GEN_GENERATE:
        Generate(s);
        break;
    default:
        // Any other id is looked up as a row, and an unknown one is ignored. The redraw is asked
        // for even after Esc, since the prompt has covered the text window.
        if (const GeneratorRowRec* row = RowOf(id)) {
            Row(s, *row);
            s.rebuild = true;
        }
        break;
    }
}

} // namespace

// Limits and stores one row's value without any drawing or asking. It returns false only for an
// unknown id. A season other than 0, 1 or 2 changes nothing yet still returns true, and jungle is
// looked at only for season 1.
bool StoreMapGeneratorRow(MapGeneratorValuesRec* v, int16_t id, int16_t typed, int16_t jungle) {
    const GeneratorRowRec* row = RowOf(id);
    if (!row) return false;
    const int16_t n = Limited(row->limit, typed);
    // Plain levels end here; the switch below is only for targets without int16_t storage.
    if (int16_t* level = LevelOf(*v, row->target)) {
        *level = n;
        return true;
    }
    switch (row->target) {
    case T_ROAD_CODE:
        gRoadCode = static_cast<uint8_t>(n);
        break;
    case T_TER_MOD:
        gTerModCode = static_cast<uint8_t>(n);
        break;
    case T_ARID:
        // Only 1 means on; 2 or -1 switches it off. Arid and savannah exclude each other, so
        // switching one on clears the other, but switching one off leaves the other alone.
        v->arid = n == 1 ? 1 : 0;
        if (n == 1) v->savannah = 0;
        break;
    case T_SAVANNAH:
        v->savannah = n == 1 ? 1 : 0;
        if (n == 1) v->arid = 0;
        break;
    default: // the season
        if (n == 0) {
            gSeason = SEASON_DESERT;
            gClimate = CLIMATE_ARID;
        } else if (n == 1) {
            gSeason = SEASON_SUMMER;
            gJungleMap = jungle == 1 ? 1 : 0;
            // Jungle is kept twice, as a map flag and as the climate, and both must agree. The
            // side styles are derived after these are set.
            gClimate = jungle == 1 ? CLIMATE_JUNGLE : 2;
            DeriveSideStyles();
        } else if (n == 2) {
            gSeason = SEASON_WINTER;
            gClimate = 2;
            // The location is used as an index, so one outside the region table skips the climate
            // mark but still gets the winter season.
            const int r = gScenario.locationId;
            // For the rest of this editing session the location has a 99 per cent winter.
            if (r >= 0 && r < BATTLE_REGION_COUNT) gMapRegions[r].climate = 99;
            DeriveSideStyles();
        }
        break;
    }
    return true;
}

// Runs the screen until Quit or Esc. Each pass redraws if asked, takes overview clicks ahead of
// the menus, carries out at most one command and presents the result. A null title gets the
// default one.
void RunMapGeneratorScreen(const char* title) {
    GeneratorStateRec s;
    s.title = title ? title : "MAP GENERATOR";
    Enter(s);
    int16_t command = MENU_NONE;
    do {
        SalPumpMessages();
        // Gives up the processor briefly on each pass, as the loop polls and would otherwise keep
        // a core busy.
        Sleep(5);
        if (s.rebuild) {
            const PendingInputRec kept = KeepPendingInput();
            Rebuild(s);
            PutBackPendingInput(kept);
        }
        // The click is cleared so that the menus do not act on it as well, and the command is set
        // to 0 so that a value from the previous pass is not carried out again.
        if (HandleOverviewClick(2, 1)) {
            gLeftClick = 0;
            s.rebuild = true;
            DrawOverviewMap(2, 1);
            PumpAndPresentPane(PANE_SLOT_SIDEBAR);
            PumpAndPresentPane(PANE_SLOT_MAP);
            command = 0;
        } else {
            command = PollMenus(1);
        }
        UpdateStatusLine(PALETTE_FRAME, 1);
        // 0 and 1 are treated as no command. The overview is tested once more for a click that was
        // not there at the first test; when a redraw is already due, both this and scrolling wait
        // for the next pass.
        if (command <= 1) {
            if (!s.rebuild && HandleOverviewClick(2, 1)) {
                gLeftClick = 0;
                s.rebuild = true;
            } else if (!s.rebuild && ApplyScrollKeys()) {
                RedrawMapView(1, 2);
            }
        } else if (command <= MAP_GEN_LAST_ROW) {
            Command(s, command);
        }
        DrawOverviewMap(2, 1);
        PresentScreen();
    } while (!s.quit && command != MENU_ESCAPE);
    // Takes the screen down before returning: panes, clicks, highlights and menu, so the caller
    // starts from a blank background.
    WipePane(PANE_SLOT_SIDEBAR, PALETTE_BLACK);
    gTextBackColour = PALETTE_BLACK;
    ClearMouseClicks();
    ClearHexHighlights();
    CloseMenu(&gGeneratorMenu);
    ClearActiveMenus();
    DrawBackground(PALETTE_BLACK);
    // Edits to these two live only in s.v until a generation or this point, so they are handed
    // over here even when nothing was generated after the last change.
    gArid = s.v.arid;
    gSavannah = s.v.savannah;
}
