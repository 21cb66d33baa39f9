// A test fixture with the game's main window on the headless backend: the system layer started,
// GameWindowProc as the window procedure, a fresh temporary game folder.
#pragma once

#include "platform/backend/headless.h"
#include "platform/sal/sal.h"
#include "shell/input.h"
#include "shell/sound.h"
#include "shell/startup.h"
#include "shell/text_output.h"
#include "shell/window_proc.h"
#include "tests/platform/temp_game_root.h"

class HeadlessWindowTest : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        headless::Reset();
        headless::SetExitHook(headless::ThrowingExitHook);
        ASSERT_TRUE(SalStartup(nullptr, "test", 0, nullptr));
        WNDCLASSEXA wc{};
        wc.cbSize = WNDCLASSEXA_GAME_SIZE;
        wc.lpfnWndProc = GameWindowProc;
        wc.lpszClassName = "test";
        gMainWindow = SalCreateMainWindow(&wc);
        ASSERT_NE(gMainWindow, nullptr);
        gLastKey = 0;
        ClearMouseClicks();
        gWaitsEnabled = 1;
        InitSoundChannels();
    }
    void TearDown() override {
        gWaitsEnabled = 1;
        gComInitialised = 0;
        StopAllSounds();
        SalShutdown();
        gMainWindow = nullptr;
        headless::Reset();
        TempGameRoot::TearDown();
    }
};
