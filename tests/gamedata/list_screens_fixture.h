// The screens of the save lists and text screens on the headless display, in a private copy of
// the kit's folder: a recorder of the texts drawn, and helpers to replace a file of the folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_driver.h"
#include "platform/paths/paths.h"
#include "shell/text_output.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"
#include "tests/fixtures/test_files.h"

struct DrawnTextRec {
    bool picturePane; // the pager's pane
    int x, y;
    std::string text;
};
inline std::vector<DrawnTextRec> gDrawnTexts;

inline void RecordDrawnText(VfxPane pane, int x, int y, const uint8_t*, const char* text) {
    gDrawnTexts.push_back({pane && pane == gPanes[PANE_SLOT_PICTURE], x, y, text});
}

class ListScreenTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override {
        kit = std::make_unique<PrivateGameFolder>("lists");
        paths::SetGameRoot(kit->root);
    }
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ResetGameTables();
        MakeTestMap(40, 30); // a game state the container saves and loads
        gDrawnTexts.clear();
        SetTextDrawHook(RecordDrawnText);
    }
    void TearDown() override {
        gBattleAnswerHook = nullptr;
        SetTextDrawHook(nullptr);
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    std::string Path(const std::string& rel) const { return kit->root + "/" + rel; }
    // Replaces the file (never written through a link into the shared folder).
    void WriteFile(const std::string& rel, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(Path(rel)).parent_path());
        std::filesystem::remove(Path(rel));
        std::ofstream(Path(rel), std::ios::binary) << bytes;
    }
    bool Drew(const std::string& text) const {
        for (const DrawnTextRec& t : gDrawnTexts)
            if (t.text == text) return true;
        return false;
    }
    bool DrewStarting(const std::string& text) const {
        for (const DrawnTextRec& t : gDrawnTexts)
            if (t.text.rfind(text, 0) == 0) return true;
        return false;
    }
    // How many pages the pager began: its first line at the top of its pane.
    int PagesDrawn() const {
        int n = 0;
        for (const DrawnTextRec& t : gDrawnTexts) n += t.picturePane && t.y == 0;
        return n;
    }
    std::unique_ptr<PrivateGameFolder> kit;
};
