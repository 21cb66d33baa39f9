// WinMain and RunGame: the strictly sequential start of the program (settings, metrics, cursors,
// screen size, surfaces, system layer, main window, sound channels), the game main around the
// main menu, and the orderly end. Paths built from the game root are handed to the path
// resolver as game paths, which it resolves below the game folder.
#include "shell/startup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "frontend/main_menu.h"
#include "gamedata/init_game_state.h"
#include "platform/paths/paths.h"
#include "platform/sal/sal.h"
#include "platform/support/support.h"
#include "shell/pane_slots.h"
#include "shell/resource_cache.h"
#include "shell/sound.h"
#include "shell/startup_data.h"
#include "shell/startup_layout.h"
#include "shell/startup_settings.h"
#include "shell/startup_timers.h"
#include "shell/text_output.h"
#include "shell/window_proc.h"

char gGameRoot[GAME_ROOT_SIZE] = "";
HWND gMainWindow = nullptr;
uint8_t gComInitialised = 0;
int32_t gLayerShutDown = 0;
HCURSOR gCursorArrow = nullptr, gCursorGunsight = nullptr, gCursorHourglass = nullptr;

static void InitKorvan() {
    InitGameState();
}

static void RunKorvanMenu() {
    RunMainMenu();
}

const ProgramRec kKorvanProgram = {"The Vantor WorkShop's Korvan",
                                   "korvan",
                                   1,
                                   1,
                                   ReadGameSettings,
                                   InitKorvan,
                                   RunKorvanMenu,
                                   1,
                                   nullptr};
const ProgramRec* gProgram = &kKorvanProgram;

static HCURSOR LoadCursorFile(const char* path) {
    return static_cast<HCURSOR>(LoadImageA(nullptr, path, IMAGE_CURSOR, 32, 32, LR_LOADFROMFILE));
}

static void LoadCursors() {
    if (UseWindowsCrossHairIcon)
        gCursorGunsight = LoadCursorA(nullptr, IDC_CROSS);
    else
        gCursorGunsight = LoadCursorFile("\\game data\\pictures\\interface\\Gunsight.cur");
    gCursorArrow = LoadCursorFile("\\game data\\pictures\\interface\\arrow.cur");
    gCursorHourglass = LoadCursorFile("\\game data\\pictures\\interface\\hourglass.cur");
}

// The game runs in its game folder: started anywhere else it would write its log and
// preferences there and then miss its fonts, so it says which folder it needs and writes nothing.
static void RequireGameFolder() {
    std::string gameData;
    struct stat st;
    if (paths::ResolveGamePath("game data", &gameData) && stat(gameData.c_str(), &st) == 0 &&
        S_ISDIR(st.st_mode))
        return;
    char here[4096];
    if (!getcwd(here, sizeof here)) std::snprintf(here, sizeof here, ".");
    const char* name = gProgram->name;
    std::fprintf(stderr,
                 "%s: cannot start (exit code %d): \"%s\" is not a game folder (it has no "
                 "\"game data\" folder).\nRun %s in the game folder the build writes "
                 "(build/game); ./scripts/play %s builds it and starts %s there.\n",
                 name, EXIT_NO_FONT, here, name, name, name);
    SalExit(EXIT_NO_FONT);
}

int WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand, const ProgramRec& program) {
    gProgram = &program;
    RequireGameFolder();
    gComInitialised = CoInitialize(nullptr) >= 0 ? 1 : 0;
    GetCurrentDirectoryA(GAME_ROOT_SIZE, gGameRoot);
    ReadDisplaySettings(program.readGameSection);

    gFullScreenClientWidth = GetSystemMetrics(SM_CXFULLSCREEN);
    gFullScreenClientHeight = GetSystemMetrics(SM_CYFULLSCREEN);
    gFrameWidth = GetSystemMetrics(SM_CXFRAME);
    if (gDesktopMode) {
        gDesktopWidth = GetSystemMetrics(SM_CXSCREEN);
        gDesktopHeight = GetSystemMetrics(SM_CYSCREEN);
    }
    LoadCursors();

    setScreenSizes(gScreenWidth, gScreenHeight, gLayoutOffsetX, gLayoutOffsetY);
    gRequestedWidth = gScreenWidth;
    gRequestedHeight = gScreenHeight;
    ComputeScreenLayout(0);
    CreateScreenSurfaces();

    if (!SalStartup(instance, program.title, 0, OnLayerExit)) return 0;
    WNDCLASSEXA wc{};
    wc.cbSize = WNDCLASSEXA_GAME_SIZE;
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_NOCLOSE;
    wc.lpfnWndProc = GameWindowProc;
    wc.hInstance = instance;
    wc.hIcon = static_cast<HICON>(LoadImageA(nullptr, "\\game data\\pictures\\interface\\small.ico",
                                             IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = program.title;
    gMainWindow = SalCreateMainWindow(&wc);
    if (!gMainWindow) {
        SalShutdown();
        return 0;
    }
    if (program.showIntro && ShowIntro)
        PlayIntroVideo(nullptr, "game data\\pictures\\interface\\splash.jpg");
    SalSetWindowProcedure(GameWindowProc);
    InitSoundChannels();
    RunGame(showCommand);
    ShutDownGame();
    return 0;
}

void RunGame(int) {
    SalSetOption(3, 0);
    SetDisplayMode(LaunchInFullScreen ? 1 : 0);
    SalSetOption(7, UseDXInWindows ? 1 : 0);
    SalApplyOptions();
    gProgram->init();
    SalPumpMessages();
    if (gProgram->sleepAfterPump) Sleep(5);
    StartIdleTimer();
    if (gProgram->catchAll) {
        try {
            gProgram->runMenu();
        } catch (...) {
            // Whatever leaves the main menu, the program still ends in order.
        }
    } else {
        gProgram->runMenu();
    }
    StopIdleTimers();
    EndSession();
}

void EndSession() {
    SetTextWindowRect(1, 2, gLayoutOffsetX + 534, 16);
    StopPaletteTimer();
    FreeGameData();
    FreeResourceCache();
    ReleaseScreenSurfaces();
}

void ShutDownGame() {
    StopAllSounds();
    if (gComInitialised) CoUninitialize();
    ShutDownLayerOnce();
}

void ShutDownLayerOnce() {
    if (gLayerShutDown == 0) {
        gLayerShutDown = 1;
        SalShutdown();
    }
}

void OnLayerExit() {
    if (gLayerShutDown == 0 && gProgram->onWindowClosed) gProgram->onWindowClosed();
    if (gLayerShutDown == 0) ShutDownLayerOnce();
    SalExit(0);
}

void SetCursorKind(int kind) {
    // The window class has no cursor: a cursor file that did not load is replaced by the
    // system's own, so the pointer never vanishes.
    switch (kind) {
    case CURSOR_ARROW:
        SetCursor(gCursorArrow ? gCursorArrow : LoadCursorA(nullptr, IDC_ARROW));
        break;
    case CURSOR_GUNSIGHT:
        SetCursor(gCursorGunsight ? gCursorGunsight : LoadCursorA(nullptr, IDC_CROSS));
        break;
    case CURSOR_HOURGLASS:
        SetCursor(gCursorHourglass ? gCursorHourglass : LoadCursorA(nullptr, IDC_WAIT));
        break;
    default:
        break;
    }
}

void ApplySystemLayerOptions() {
    SalApplyOptions();
}
