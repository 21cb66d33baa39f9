// The encyclopaedia's paging over lists of 40, 29 and 58 types, its list of the kit's U.S. Army
// file with its sorts and date filter, and its way out: side 0's nation and file back.
#include <gtest/gtest.h>

#include "frontend/encyclopaedia.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "platform/backend/headless.h"
#include "tests/frontend/menu_fixture.h"

TEST(EncyclopaediaPagingTest, NextEndsOnTheLastTwentyNineAndPreviousReturnsToTheTop) {
    struct Case {
        int count;
        int basesAfterNext[2];
        int baseAfterPrevious;
    };
    const Case cases[] = {{40, {11, 11}, 0}, {29, {0, 0}, 0}, {58, {29, 29}, 0}};
    for (const Case& c : cases) {
        int base = 0, limit = c.count < ENC_PAGE_ROWS ? c.count : ENC_PAGE_ROWS;
        for (int step = 0; step < 2; ++step) {
            StepEncyclopaediaPage(c.count, true, &base, &limit);
            EXPECT_EQ(base, c.basesAfterNext[step]) << c.count << " step " << step;
            EXPECT_LE(limit, c.count);
        }
        StepEncyclopaediaPage(c.count, false, &base, &limit);
        EXPECT_EQ(base, c.baseAfterPrevious) << c.count;
    }
}

class EncyclopaediaTest : public MenuScreenTest {};

TEST_F(EncyclopaediaTest, ListsTheNationsTypesSortedAndFilteredAndGivesSideZeroBack) {
    gOobLoaded = -1;
    ASSERT_NE(LoadOobFile(12), nullptr);
    int16_t list[ENC_LIST_SIZE];
    gEncSortMode = 0;
    const int all = BuildEncyclopaediaList(12, list);
    ASSERT_GT(all, ENC_PAGE_ROWS);
    for (int i = 1; i < all; ++i) EXPECT_LT(list[i - 1], list[i]) << "the file's order";
    gEncSortMode = 1;
    BuildEncyclopaediaList(12, list);
    for (int i = 1; i < all; ++i)
        EXPECT_LE(OobByteAt(OOB_TYPE_CLASS + list[i - 1]), OobByteAt(OOB_TYPE_CLASS + list[i]));
    gEncSortMode = 0;
    gScenario.month = 6;
    gScenario.year = 50;
    gEncDateFilter = 1;
    const int then = BuildEncyclopaediaList(12, list);
    EXPECT_LT(then, all);
    gEncDateFilter = 0;

    // Open it for side 0 = Germany, change to the U.S. Army by the flag, leave.
    gScenario.nation[0] = 44;
    headless::WaitForButton(55);
    headless::WaitPresents(2);
    headless::ClickButton(55);
    headless::WaitForButton(14);
    headless::WaitPresents(2);
    headless::ClickButton(14);
    headless::WaitPresents(3);
    headless::ClickButton(199); // the picker's CONTINUE
    headless::WaitForButton(102);
    headless::WaitPresents(3);
    headless::ClickButton(199); // the encyclopaedia's EXIT
    RunEncyclopaedia();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(+gScenario.nation[0], 44);
    EXPECT_EQ(gOobLoaded, 44);
}
