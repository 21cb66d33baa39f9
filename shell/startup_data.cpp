// StartUpGameData: takes the game heap, creates the resource cache, loads the fonts, interface
// shapes and palette, prepares the text colour tables and shape translations, loads and writes
// back the preferences, takes every map object off the map and reads the leader and rank names;
// first it removes temporary files that writes cut off left behind.
// A missing essential file ends the process at once with its exit code.
#include "shell/startup_data.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "gamedata/data_paths.h"
#include "gamedata/game_state.h"
#include "gamedata/preferences.h"
#include "gamedata/save_container.h"
#include "platform/paths/paths.h"
#include "platform/sal/sal.h"
#include "platform/vfx/vfx.h"
#include "shell/button_menus.h"
#include "shell/button_sheets.h"
#include "shell/error_box.h"
#include "shell/game_heap.h"
#include "shell/input.h"
#include "shell/map_drawing.h"
#include "shell/pane_slots.h"
#include "shell/recorder.h"
#include "shell/resource_cache.h"
#include "shell/startup.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/text_output.h"
#include "shell/zoomed_terrain.h"

uint8_t* gFont1 = nullptr;
uint8_t* gFont2 = nullptr;
uint8_t* gTextFont = nullptr;
uint8_t* gQvFont6 = nullptr;
uint8_t* gQvFont1 = nullptr;
uint8_t* gQvFont7 = nullptr;
uint8_t* gQvFont8 = nullptr;
uint8_t* gQvFont9 = nullptr;
uint8_t* gMouseShapes = nullptr;
uint8_t* gMbmuzShapes = nullptr;
uint8_t* gPzbutShapes = nullptr;
uint8_t* gMenuButtonShapes = nullptr;
uint8_t* gMenuButtonShapes2 = nullptr;
uint8_t* gMenuButtonShapes3 = nullptr;
uint8_t* gActionMenuShapes = nullptr;
uint8_t gGamePalette[768];
char gLeaderNames[LEADER_NATIONS][LEADER_NAMES][LEADER_NAME_BYTES];
char gRankNames[RANK_NATIONS][RANK_COUNT][RANK_NAME_BYTES];
uint8_t gMarkTable[256];
uint8_t gShadowTable[256];
uint8_t* gScreenWorkBlock = nullptr;

static constexpr const char* kDefaultRanks[RANK_COUNT] = {"Rec", "Pvt", "Cpl", "Sgt", "2Lt", "1Lt",
                                                          "Cpt", "Maj", "LtC", "Col", "Gen"};

// The message the game has always printed goes to stdout; stderr names the exit code and what is
// wrong (the file, or the memory), so a start that fails never ends without a word.
[[noreturn]] static void EndStartUp(int code, const char* message, const char* what) {
    if (message) {
        std::fputs(message, stdout);
        std::fflush(stdout);
    }
    std::fprintf(stderr, "korvan: cannot start (exit code %d): %s\n", code, what);
    SalExit(code);
}

[[noreturn]] static void EndStartUpWithFile(int code, const char* path) {
    char what[320];
    std::snprintf(what, sizeof what, "the file \"%s\" is missing or damaged", path);
    for (char* c = what; *c; c++)
        if (*c == '\\') *c = '/';
    EndStartUp(code, nullptr, what);
}

void TakeMapObjectsOffTheMap() {
    for (MapObjectRec& object : gLoc) {
        object.x = -1;
        object.stackIndex = 0;
        object.stackCount = 1;
    }
}

void TakeGameHeap() {
    for (int32_t size = GAME_HEAP_WANTED; size >= GAME_HEAP_LEAST; size -= GAME_HEAP_STEP)
        if (InitGameHeap(size)) return;
    EndStartUp(EXIT_NO_MEMORY, "Not enough memory for game\n",
               "not enough memory for the game heap");
}

// A button sheet that lacks a frame its screens use would give buttons no click reaches.
static void CheckSheetOrEnd(const uint8_t* table, const char* name) {
    const int frames = ButtonSheetFramesUsed(name);
    int missing = -1;
    if (CheckButtonSheet(table, frames, &missing)) return;
    char what[400];
    if (missing < 0)
        std::snprintf(what, sizeof what,
                      "the file \"game data/graphics/%s\" is damaged: it holds no shapes", name);
    else
        std::snprintf(what, sizeof what,
                      "the file \"game data/graphics/%s\" is damaged: frame %d of the %d its "
                      "screens use is missing",
                      name, missing, frames);
    EndStartUp(EXIT_NO_SHAPES, nullptr, what);
}

static uint8_t* LoadEssential(const char* path, int exitCode) {
    auto* image = static_cast<uint8_t*>(ReadFileToBuffer(path, nullptr));
    if (!image) EndStartUpWithFile(exitCode, path);
    return image;
}

static void PrepareColourTables(const uint8_t* font1) {
    int32_t background;
    std::memcpy(&background, font1 + 12, 4);
    for (int t = 0; t < COLOUR_TABLE_COUNT; t++) {
        std::memset(gColourTables[t], 0, 256);
        gColourTables[t][FONT_PIXEL_INK] = DEFAULT_TEXT_INKS[t];
        gColourTables[t][FONT_PIXEL_OUTLINE] = PALETTE_BLACK;
        // The index comes from the font file: a damaged one that lies outside a table is skipped.
        if (background >= 0 && background <= 255)
            gColourTables[t][background] = PALETTE_TRANSPARENT;
    }
    static constexpr int stateTable[BUTTON_STATE_COUNT] = {1, 2, 4, 5, 3};
    for (int s = 0; s < BUTTON_STATE_COUNT; s++)
        gButtonColourTables[s] = gColourTables[stateTable[s]];
}

uint8_t* ReadFontFile(const char* path) {
    auto* font = static_cast<uint8_t*>(ReadFileToBuffer(path, nullptr));
    if (!font || VfxCheckFont(font)) return font;
    std::fprintf(stderr, "The font \"%s\" is damaged.\n", path);
    GameHeapFree(font);
    return nullptr;
}

// A font the drawing library refuses would draw nothing and measure wrong (a huge height hangs
// the status line), so it ends the start like a missing one.
static uint8_t* LoadFont(const char* path) {
    uint8_t* font = ReadFontFile(path);
    if (!font) EndStartUpWithFile(EXIT_NO_FONT, path);
    return font;
}

static void LoadFonts() {
    // The checked header holds the background index in bytes 12..15.
    gFont1 = LoadFont("game data/fonts/font1.dat");
    PrepareColourTables(gFont1);
    gFont2 = LoadFont("game data/fonts/font2.dat");
    gTextFont =
        LoadFont(UseLargeFont ? "game data/fonts/qvfont9.dat" : "game data/fonts/qvfont4.dat");
    gQvFont6 = LoadFont("game data/fonts/qvfont6.dat");
    gQvFont1 = LoadFont("game data/fonts/qvfont1.dat");
    gQvFont7 = LoadFont("game data/fonts/qvfont7.dat");
    gQvFont8 = LoadFont("game data/fonts/qvfont8.dat");
    gQvFont9 = LoadFont("game data/fonts/qvfont9.dat");
}

static uint8_t* LoadEssentialGraphics(const char* name) {
    auto* table = static_cast<uint8_t*>(LoadGraphicsFile(name));
    if (!table) {
        char path[280];
        std::snprintf(path, sizeof path, "game data/graphics/%s", name);
        EndStartUpWithFile(EXIT_NO_SHAPES, path);
    }
    return table;
}

static void LoadInterfaceShapes() {
    gMouseShapes = LoadEssential("Game Data\\Graphics\\mouse.shp", EXIT_NO_SHAPES);
    std::memset(gZoomedTerrain, 0, sizeof gZoomedTerrain);
    gMbmuzShapes = LoadEssential("Game Data\\Graphics\\mbmuz.shp", EXIT_NO_SHAPES);
    gPzbutShapes = LoadEssential("Game Data\\Graphics\\pzbut.shp", EXIT_NO_SHAPES);
    gMenuButtonShapes = LoadEssentialGraphics("menubut1.shp");
    gMenuButtonShapes2 = LoadEssentialGraphics("menubut2.shp");
    gMenuButtonShapes3 = LoadEssentialGraphics("menubut3.shp");
    gActionMenuShapes = LoadEssentialGraphics("actmenu.shp");
    // The sheets kept for the whole run, then those the screens load when they open.
    const struct {
        const char* name;
        const uint8_t* table;
    } kept[] = {{"mouse.shp", gMouseShapes},          {"mbmuz.shp", gMbmuzShapes},
                {"pzbut.shp", gPzbutShapes},          {"menubut1.shp", gMenuButtonShapes},
                {"menubut2.shp", gMenuButtonShapes2}, {"menubut3.shp", gMenuButtonShapes3},
                {"actmenu.shp", gActionMenuShapes}};
    for (const auto& sheet : kept) CheckSheetOrEnd(sheet.table, sheet.name);
    for (const ButtonSheetRec& sheet : kButtonSheets) {
        bool isKept = false;
        for (const auto& k : kept) isKept = isKept || std::strcmp(k.name, sheet.name) == 0;
        if (isKept) continue;
        uint8_t* table = LoadEssentialGraphics(sheet.name);
        CheckSheetOrEnd(table, sheet.name);
        GameHeapFree(table);
    }
}

static void LoadGamePalette() {
    void* image = ReadFileToBuffer("Game Data/Pictures/Interface/palette.lbm", nullptr);
    bool read = false;
    if (image) {
        CheckGameHeap();
        read = VfxReadIlbmPalette(image, gGamePalette) != 0;
        CheckGameHeap();
        GameHeapFree(image);
    }
    // A picture without a palette in it is as unusable as a missing one.
    if (!read) {
        ShowErrorBox("Fatal Error", "palette.lbm not loaded\n");
        EndStartUpWithFile(EXIT_NO_PALETTE, "game data/pictures/interface/palette.lbm");
    }
}

static void PrepareShapeTables() {
    for (int i = 0; i < 256; i++)
        gMarkTable[i] =
            (uint8_t)((i >= PALETTE_MARK_FIRST && i <= PALETTE_MARK_LAST) ? i + PALETTE_MARK_OFFSET
                                                                          : i);
    VfxSetShapeTranslation(gMarkTable);
    std::memset(gShadowTable, PALETTE_SHADOW, sizeof gShadowTable);
}

// Drops the line end that a line shorter than the read keeps.
static void CutLineEnd(char* text) {
    size_t n = std::strlen(text);
    while (n > 0 && (text[n - 1] == '\n' || text[n - 1] == '\r')) text[--n] = 0;
}

void ReadLeaderNames() {
    std::memset(gLeaderNames, 0, sizeof gLeaderNames);
    for (int n = 0; n < LEADER_NATIONS; n++) {
        char path[64];
        std::snprintf(path, sizeof path, "game data\\names\\ldr%2.2d.dat", n);
        FILE* f = paths::OpenGameFile(path, "r");
        if (!f) continue;
        char line[29];
        for (int k = 0; k < LEADER_NAMES && std::fgets(line, sizeof line, f); k++) {
            std::memcpy(gLeaderNames[n][k], line, LEADER_NAME_BYTES - 1);
            gLeaderNames[n][k][LEADER_NAME_BYTES - 1] = 0;
            CutLineEnd(gLeaderNames[n][k]);
        }
        std::fclose(f);
    }
}

void ReadRankNames() {
    for (int n = 0; n < RANK_NATIONS; n++)
        for (int r = 0; r < RANK_COUNT; r++)
            std::snprintf(gRankNames[n][r], RANK_NAME_BYTES, "%s", kDefaultRanks[r]);
    for (int n = 0; n < RANK_NATIONS; n++) {
        char path[64];
        std::snprintf(path, sizeof path, "game data\\ranks\\rnk%2.2d.dat", n);
        FILE* f = paths::OpenGameFile(path, "r");
        if (!f) continue;
        char line[30];
        for (int r = 0; r < RANK_COUNT && std::fgets(line, sizeof line, f); r++) {
            const size_t length = std::strlen(line);
            for (size_t i = 0; i < RANK_NAME_BYTES - 1; i++) {
                unsigned char c = i < length ? (unsigned char)line[i] : 0;
                gRankNames[n][r][i] = (c >= 32 && c <= 122) ? (char)c : 0;
            }
            gRankNames[n][r][RANK_NAME_BYTES - 1] = 0;
        }
        std::fclose(f);
    }
}

// The folders the programs write to. A save killed half-way leaves its writer's temporary file
// there; nothing else would ever remove it.
static constexpr const char* kWrittenFolders[] = {
    "",          "game data", "game data/graphics", "saved games", "pbem games",
    "scenarios", "maps",      "campaigns",          "tournaments"};

static void RemoveStaleWrites() {
    for (const char* folder : kWrittenFolders) paths::RemoveStaleTempFiles(folder);
}

void StartUpGameData() {
    RemoveStaleWrites();
    TakeGameHeap();
    if (gHeapArenaSize < RECORDER_HEAP_LEAST) {
        gRecorderEnabled = 0;
        std::printf("INSUFFICIENT memory to use recorder (<%d)\n", RECORDER_HEAP_LEAST);
        std::fflush(stdout);
    }
    if (InitResourceCache(RESOURCE_CACHE_SLOTS, GameHeapAlloc, GameHeapFree, GetDataFileSize,
                          ResourceFileName, ReadFileToBuffer) < 1)
        EndStartUp(EXIT_NO_MEMORY, "ADH unable to init\n",
                   "not enough memory for the resource cache");
    CreateShapeCacheGroups();
    gHeapOomRoutine = FreeCacheForHeap;
    EnableShiftOption();
    gScreenWorkBlock =
        static_cast<uint8_t*>(GameHeapAlloc((uint32_t)gScreenWidth * (uint32_t)gScreenHeight));
    if (!gScreenWorkBlock)
        EndStartUp(EXIT_NO_WORK_BLOCK, nullptr, "not enough memory for the screen work block");
    LoadFonts();
    gAfterDrawHook = ResetTextColours;
    gPressHook = PlayInterfaceClick;
    SetTextFont(gTextFont);
    LoadInterfaceShapes();
    LoadGamePalette();
    for (int slot = 0; slot < PANE_SLOT_COUNT; slot++) {
        const PaneRectRec& r = gPaneRects[slot];
        gPaneClips[slot] = {gDrawWindow, r.x0, r.y0, r.x1 - 1, r.y1 - 1};
    }
    PrepareShapeTables();
    SetCursorKind(CURSOR_ARROW);
    LoadPreferences();
    SavePreferences();
    UploadPalette();
    SetCursorKind(CURSOR_ARROW);
    TakeMapObjectsOffTheMap();
    BuildAllZoomedTerrainShapes();
    ReadLeaderNames();
    ReadRankNames();
}

void FreeGameData() {
    gMouseShapes = static_cast<uint8_t*>(GameHeapFree(gMouseShapes));
    if (gZoomBuildSource) gZoomBuildSource = static_cast<uint8_t*>(GameHeapFree(gZoomBuildSource));
    gScreenWorkBlock = static_cast<uint8_t*>(GameHeapFree(gScreenWorkBlock));
    // Whatever else lives in the heap is given back with it, but nothing may point into it after:
    // the recorder channels close (and the save table lets go of their buffers), and the cache's
    // out-of-memory routine and its table go first.
    for (int ch = 0; ch < REC_CHANNEL_COUNT; ch++) FreeRecorderChannel(ch);
    AttachRecorderBlocks();
    gHeapOomRoutine = nullptr;
    FreeShapeCacheGroups();
    ReleaseGameHeap();
    // Everything below lived in the heap that is gone now.
    for (uint8_t** p :
         {&gFont1, &gFont2, &gTextFont, &gQvFont6, &gQvFont1, &gQvFont7, &gQvFont8, &gQvFont9,
          &gMbmuzShapes, &gPzbutShapes, &gMenuButtonShapes, &gMenuButtonShapes2,
          &gMenuButtonShapes3, &gActionMenuShapes, &gScreenShapes})
        *p = nullptr;
    gScreenShapesName[0] = 0;
    gCurrentFont = nullptr;
}
