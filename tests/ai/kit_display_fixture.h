// The display opened with the kit's game folder and palette, for the pictures of the computer's
// deployment and turn; skipped when the build has not written the folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "gamedata/oob_file.h"
#include "platform/paths/paths.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/kit_palette.h"

class KitDisplayTest : public GameDisplayTest {
protected:
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (!std::filesystem::exists(SharedGameFolder() + "/game data/oobs/obat001.obf"))
            GTEST_SKIP() << "the build has not written its game folder";
        paths::SetGameRoot(SharedGameFolder());
        ASSERT_TRUE(UseKitPalette());
    }
    void TearDown() override {
        gOobLoaded = -1;
        paths::SetGameRoot(root);
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
};
