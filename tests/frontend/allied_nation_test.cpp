// The ALLIES screen headless: a flag sets the side's nation and CONTINUE keeps it, EXIT puts back
// the nation the screen opened with, and SET CAPTURED switches the captured mode.
#include <gtest/gtest.h>

#include "frontend/nation_flag_grid.h"
#include "frontend/purchase_adjustments.h"
#include "frontend/purchase_screen.h"
#include "gamedata/game_state.h"
#include "platform/backend/headless.h"
#include "platform/paths/paths.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/game_tables.h"
#include "tests/fixtures/kit_folder.h"

namespace {

// Drives PickAlliedNation without a user: each run queues its clicks and present waits first,
// because the call returns only when the screen closes, and then checks the returned nation
// against the globals. The fixture starts the test from nation 13 with captured mode off and
// resets that shared state afterwards.
constexpr int kContinue = 199, kExit = 198, kCaptured = 200;

class AlliedNationTest : public GameDisplayTest {
protected:
    void PrepareGameFolder() override { paths::SetGameRoot(SharedGameFolder()); }
    void SetUp() override {
        GameDisplayTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // tested for here.
        if (HasFatalFailure()) return;
        ResetGameTables();
        gScenario.month = 6;
        gScenario.year = 85;
        gScenario.nation[0] = 13;
        gCapturedMode = 0;
    }
    void TearDown() override {
        gCapturedMode = 0;
        ResetGameTables();
        GameDisplayTest::TearDown();
    }
    // The first matching cell wins; a nation without a flag gives -1.
    static int IdOf(int nation) {
        for (const FlagGridCellRec& c : gFlagGrid)
            if (c.nation == nation) return c.id;
        return -1;
    }
};

} // namespace

TEST_F(AlliedNationTest, AFlagAndContinueKeepTheAllyExitPutsBackTheNation) {
    headless::ClickButton(IdOf(12));
    headless::WaitPresents(3); // past the rebuild
    headless::ClickButton(kCaptured);
    headless::WaitPresents(3);
    headless::ClickButton(kContinue);
    EXPECT_EQ(PickAlliedNation(0), 12);
    EXPECT_EQ(+gScenario.nation[0], 12);
    EXPECT_EQ(+gCapturedMode, 1);
    EXPECT_EQ(headless::PendingSteps(), 0);

    // This run opens on 12, kept by the first, so EXIT must drop 7 and return 12, not the
    // fixture's 13.
    headless::ClickButton(IdOf(7));
    headless::WaitPresents(3);
    headless::ClickButton(kExit);
    EXPECT_EQ(PickAlliedNation(0), 12);
    EXPECT_EQ(+gScenario.nation[0], 12);
}
