// The screens of the main menu in a private copy of the kit's game folder, with the game data
// loaded from it and the random source fixed; every table and the menu's state are reset
// before and after.
#pragma once

#include <memory>
#include <string>

#include "frontend/main_menu.h"
#include "gamedata/game_state.h"
#include "platform/paths/paths.h"
#include "shell/random.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"

class MenuScreenTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("menu");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ResetGameTables();
        ResetMainMenuState();
        SeedRandom(7);
    }
    void TearDown() override {
        ResetGameTables();
        ResetMainMenuState();
        gRandomClockReseedEnabled = 1;
        GameDisplayTest::TearDown();
    }
    std::string File(const std::string& name) const { return kit->root + "/" + name; }
    std::unique_ptr<PrivateGameFolder> kit;
};
