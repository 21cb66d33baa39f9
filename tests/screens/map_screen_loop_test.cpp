// The loop the orders and deployment screens share, driven by a screen of the test's own: which
// hook each input reaches, and which inputs ask for the redraw.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "platform/backend/headless.h"
#include "screens/map_screen_loop.h"
#include "shell/button_menus.h"
#include "shell/input.h"
#include "shell/startup_layout.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"

namespace {

constexpr int16_t ROW_BUTTON = 50, OWN_BUTTON = 60;

std::vector<std::string> gCalls;
ButtonMenuRec gMenu;
bool gRowButton = true; // the screen has a button for the shared row

void Note(const std::string& call) {
    gCalls.push_back(call);
}

// The calls but the map input's.
std::vector<std::string> Acted() {
    std::vector<std::string> acted;
    for (const std::string& call : gCalls)
        if (call != "map") acted.push_back(call);
    return acted;
}

constexpr MapCommandRec kRows[] = {
    {ROW_BUTTON, 0, [](MapScreenRec&) { Note("row button"); }},
    // A key row answers only a key no button took, never a button of its id.
    {0, 'k', [](MapScreenRec&) { Note("row key"); }},
};

class MapScreenLoopTest : public GameDisplayTest {
protected:
    void SetUp() override {
        GameDisplayTest::SetUp();
        if (HasFatalFailure()) return;
        ResetGameTables();
        MakeTestMap();
        gCalls.clear();
        gRowButton = true;
    }
    void TearDown() override {
        CloseMenu(&gMenu);
        ClearActiveMenus();
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    static MapScreenRec Screen() {
        MapScreenRec m{};
        m.unit = -1;
        m.redraw = true;
        m.rows = kRows;
        m.rowCount = static_cast<int>(std::size(kRows));
        m.ignoredCommand = 9999;
        m.draw = [](MapScreenRec& r) {
            Note("draw");
            ComputeScreenLayout(1);
            ClearActiveMenus();
            ActivateMenu(&gMenu);
            OpenMenu(&gMenu, 4, 7, -1, "");
            if (gRowButton)
                AddMapCaptionButton(&gMenu, ROW_BUTTON, 2, 340, "Shared", 'k', "a shared command");
            AddMapCaptionButton(&gMenu, OWN_BUTTON, 2, 360, "Own", 0, "the screen's own");
            r.redraw = false;
        };
        m.command = [](MapScreenRec&, int16_t id) { Note("command " + std::to_string(id)); };
        m.key = [](MapScreenRec& r, int key) {
            Note(std::string("key ") + static_cast<char>(key));
            if (key == 'q') r.done = true;
            return key == 'j' || key == 'q';
        };
        m.mapInput = [](MapScreenRec& r) {
            if (!r.redraw) Note("map");
        };
        return m;
    }
};

} // namespace

TEST_F(MapScreenLoopTest, EachInputReachesItsHandlerAndOnlyAnActingOneRedraws) {
    MapScreenRec m = Screen();
    headless::ClickButton(ROW_BUTTON);
    headless::WaitPresents(2);
    headless::ClickButton(OWN_BUTTON);
    headless::WaitPresents(2);
    headless::Key('K', 'k'); // the hot key of the row's button: the button answers
    headless::WaitPresents(2);
    headless::Key('J', 'j');
    headless::WaitPresents(2);
    headless::Key('Z', 'z'); // no key of the screen: no redraw
    headless::WaitPresents(2);
    headless::Key(27, 27); // Esc, the id the screen ignores
    headless::WaitPresents(2);
    headless::Key('Q', 'q');
    RunMapScreenLoop(m);
    EXPECT_EQ(headless::PendingSteps(), 0);
    const std::vector<std::string> expected = {"draw", "row button", "draw", "command 60",
                                               "draw", "row button", "draw", "key j",
                                               "draw", "key z",      "key q"};
    EXPECT_EQ(Acted(), expected);
    // The map's own input runs in the passes that asked for no redraw.
    EXPECT_NE(std::find(gCalls.begin(), gCalls.end(), "map"), gCalls.end());
}

// A key row acts on its key when no button has it; the screen's command hook never sees the ids
// of the rows.
TEST_F(MapScreenLoopTest, AKeyRowAnswersItsKeyWhenNoButtonTakesIt) {
    gRowButton = false;
    MapScreenRec m = Screen();
    headless::WaitForButton(OWN_BUTTON);
    headless::Key('K', 'k');
    headless::WaitPresents(2);
    headless::Key('Q', 'q');
    RunMapScreenLoop(m);
    EXPECT_EQ(Acted(), (std::vector<std::string>{"draw", "row key", "draw", "key q"}));
}
