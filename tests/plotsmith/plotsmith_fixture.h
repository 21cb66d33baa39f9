// The scenario utility's test fixture: a temporary game folder with a heap, a small map, a
// resident order-of-battle file with type 5 ("M60A3") and three tanks of nation 12 (units 0..2,
// sides 0, 1, 0), and the one QApplication of the test program.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstring>

#include "apps/plotsmith/plotsmith_boxes.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/oob_layout.h"
#include "gamedata/save_container.h"
#include "gamedata/save_titles.h"
#include "gamedata/type_cache.h"
#include "shell/game_heap.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/temp_folder.h"
#include "tests/fixtures/test_files.h"

inline QApplication* PlotsmithApp() {
    static int argc = 1;
    static char name[] = "test_plotsmith";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

class PlotsmithTables : public TempGameRoot {
protected:
    void SetUp() override {
        TempGameRoot::SetUp();
        ReleaseGameHeap();
        ASSERT_TRUE(InitGameHeap(40'000'000));
        ResetGameTables();
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        MakeTestMap(40, 30);
        gScenario.month = 6;
        gScenario.year = 85;
        gScenario.nation[0] = 12;
        gScenario.nation[1] = 11;
        gScenario.turnLimit = 20;
        gScenario.homeEdge[1] = 1;
        std::memset(gOobBuffer, 0, sizeof gOobBuffer);
        NameOobType(5, "M60A3");
        gOobLoaded = 12;
        for (int u = 0; u < 3; ++u) {
            PlaceTestUnit(u, 3 + u, 4, u % 2, 13);
            UnitRec& unit = gUnit[u];
            std::snprintf(unit.name, sizeof unit.name, "Tank %d", u);
            unit.oobNation = 12;
            unit.oobIndex = 5;
            unit.icon = 100;
            unit.experience = 70;
            unit.morale = 60;
            unit.men = 4;
            for (int s = 0; s < 4; ++s) unit.weapon[s] = -1; // packed: no references
        }
        gPlotsmithMessageHook = [this](const QString&, const QString& text, bool) {
            asked.push_back(text);
            return answer;
        };
    }
    void TearDown() override {
        gPlotsmithMessageHook = nullptr;
        gPlotsmithSaveFileHook = nullptr;
        std::memset(gWeaponCache, 0, sizeof gWeaponCache);
        gOobLoaded = -1;
        ReleaseGameHeap();
        ResetGameTables();
        TempGameRoot::TearDown();
    }
    static void NameOobType(int t, const char* name) {
        std::memcpy(gOobBuffer + OOB_TYPE_NAME + t * OOB_NAME_LENGTH, name, std::strlen(name));
    }
    static void Title(int slot, const char* text) {
        std::memset(gScenarioComment, 0, SAVE_TITLE_BYTES);
        std::snprintf(gScenarioComment, SAVE_TITLE_BYTES, "%s", text);
        WriteScenarioComment(slot);
    }
    // The tables as scenario `slot` with its title.
    static void SaveSlot(int slot, const char* title) {
        ASSERT_EQ(WriteSaveFile(SAVE_KIND_SCENARIO, slot, 0, nullptr), 1) << gSaveFault;
        Title(slot, title);
    }
    std::vector<QString> asked; // every message shown, in order
    bool answer = true;         // the reply to OK / Cancel questions
};
