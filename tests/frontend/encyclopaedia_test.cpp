// The encyclopaedia's paging over lists of 40, 29 and 58 types, its list of the kit's U.S. Army
// file with its sorts and date filter, and its way out: side 0's nation and file back.
#include <gtest/gtest.h>

#include "frontend/encyclopaedia.h"
#include "frontend/type_panel_state.h"
#include "gamedata/game_state.h"
#include "gamedata/oob_file.h"
#include "gamedata/unit_classes.h"
#include "platform/backend/headless.h"
#include "platform/win32/win32.h"
#include "tests/fixtures/test_files.h"
#include "tests/frontend/menu_fixture.h"
#include "tests/frontend/oob_fixture.h"

TEST(EncyclopaediaPagingTest, NextEndsOnTheLastTwentyNineAndPreviousReturnsToTheTop) {
    struct Case {
        int count;
        int basesAfterNext[2];
        int baseAfterPrevious;
    };
    // With 40 types the last full page starts at 40 - 29 = 11, and a second step forward stays
    // there. With 58 one step reaches 29, already the last page. Stepping back from 11 stops at 0
    // and does not go negative.
    const Case cases[] = {{40, {11, 11}, 0}, {29, {0, 0}, 0}, {58, {29, 29}, 0}};
    for (const Case& c : cases) {
        // The limit is the end of the visible rows, one past the last. A list shorter than a page
        // ends at its own count.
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

// Runs on the menu fixture, since most of these tests drive the real screen through queued input.
class EncyclopaediaTest : public MenuScreenTest {};

TEST_F(EncyclopaediaTest, ListsTheNationsTypesSortedAndFilteredAndGivesSideZeroBack) {
    // No nation has this number, so file 12 cannot pass for one already loaded.
    gOobLoaded = -1;
    ASSERT_NE(LoadOobFile(12), nullptr);
    int16_t list[ENC_LIST_SIZE];
    gEncSortMode = 0;
    const int all = BuildEncyclopaediaList(12, list);
    // Also keeps the neighbour comparisons below from passing on an empty list.
    ASSERT_GT(all, ENC_PAGE_ROWS);
    // Strictly rising, because a type is listed once. The class order below allows equal
    // neighbours, as many types can share a class.
    for (int i = 1; i < all; ++i) EXPECT_LT(list[i - 1], list[i]) << "the file's order";
    gEncSortMode = 1;
    BuildEncyclopaediaList(12, list);
    for (int i = 1; i < all; ++i)
        EXPECT_LE(OobByteAt(OOB_TYPE_CLASS + list[i - 1]), OobByteAt(OOB_TYPE_CLASS + list[i]));
    // Back to the file's order, so that the date filter is the one difference between the two
    // counts.
    gEncSortMode = 0;
    gScenario.month = 6;
    gScenario.year = 50;
    gEncDateFilter = 1;
    const int then = BuildEncyclopaediaList(12, list);
    EXPECT_LT(then, all);
    gEncDateFilter = 0;

    // Open it for side 0 = Germany, change to the U.S. Army by the flag, leave.
    gScenario.nation[0] = 44;
    // The steps are only queued here; they play inside RunEncyclopaedia, so the whole visit has to
    // be scripted before that call.
    headless::WaitForButton(55);
    headless::WaitPresents(2);
    headless::ClickButton(55);
    headless::WaitForButton(14);
    headless::WaitPresents(2);
    headless::ClickButton(14);
    headless::WaitPresents(3);
    headless::ClickButton(199); // the picker's CONTINUE
    // The picker's CONTINUE and the encyclopaedia's EXIT share the id 199. Without this wait the
    // second click could land on the picker while it is still up.
    headless::WaitForButton(102);
    headless::WaitPresents(3);
    headless::ClickButton(199); // the encyclopaedia's EXIT
    RunEncyclopaedia();
    // Nothing left in the queue means each awaited button did appear and the screen closed on the
    // last click.
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(+gScenario.nation[0], 44);
    EXPECT_EQ(gOobLoaded, 44);
}

// Uses the file made in memory, so a test knows exactly which types can be listed.
class EncyclopaediaListTest : public OobTest {};

TEST_F(EncyclopaediaListTest, SortsByCategoryAndDateAndFiltersByMonth) {
    // Class 216 has category 0; the rest are mixed categories, listed out of order.
    const int classes[] = {216, 30, 2, 60, 1, 100, 216, 5};
    int index = 1;
    for (int c : classes) Type({.index = index++, .unitClass = c});
    int16_t list[ENC_LIST_SIZE];
    gEncSortMode = 2;
    const int count = BuildEncyclopaediaList(kNation, list);
    // Types of category 0 are blanked but still counted, so a reader of the list must test for
    // negative entries and not trust the count alone.
    EXPECT_EQ(count, 8) << "the count stays";
    int shown = 0;
    for (int i = 0; i < count; ++i) {
        if (list[i] < 0) {
            for (int j = i; j < count; ++j) EXPECT_EQ(list[j], -1) << "a tail of empty entries";
            break;
        }
        ++shown;
        const int c = gOobBuffer[OOB_TYPE_CLASS + list[i]];
        EXPECT_NE(c, 216);
        if (i == 0) continue;
        const int p = gOobBuffer[OOB_TYPE_CLASS + list[i - 1]];
        // Category ranks first; the class decides only within one category.
        EXPECT_LE(gUnitClassCategory[p], gUnitClassCategory[c]);
        if (gUnitClassCategory[p] == gUnitClassCategory[c]) {
            EXPECT_LE(p, c);
        }
    }
    // Eight types less the two of class 216.
    EXPECT_EQ(shown, 6);

    // By date: first year, then first month; and the filter on the battle's month.
    std::memset(gOobBuffer, 0, sizeof gOobBuffer);
    Type({.index = 1, .unitClass = 1, .firstYear = 70, .lastYear = 90, .firstMonth = 6});
    Type({.index = 2,
          .unitClass = 1,
          .firstYear = 70,
          .lastYear = 70,
          .firstMonth = 5,
          .lastMonth = 5});
    // The latest month but the earliest year: it must come first, which shows that the year
    // outranks the month.
    Type({.index = 3, .unitClass = 1, .firstYear = 60, .lastYear = 90, .firstMonth = 9});
    gEncSortMode = 3;
    ASSERT_EQ(BuildEncyclopaediaList(kNation, list), 3);
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[1], 2);
    EXPECT_EQ(list[2], 1);
    // At 5/70 type 3 has been in service since 9/60, and type 2 is in its single month, so both
    // ends of the service period count as inside. Type 1 starts a month later.
    gScenario.month = 5;
    gScenario.year = 70;
    gEncDateFilter = 1;
    ASSERT_EQ(BuildEncyclopaediaList(kNation, list), 2) << "6/70 is not yet there";
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[1], 2);
    // Here the count does shrink, and the entry after the last is cleared, so the third type of
    // the earlier build does not linger.
    EXPECT_EQ(list[2], -1);
    gEncSortMode = 0;
    gEncDateFilter = 0;
}

TEST(EncyclopaediaSortScreenTest, ButtonsSetTheModeAndTheFilter) {
    struct Case {
        int id;
        int mode, filter;
        bool leaves;
    };
    // The rows run in order on the same two globals, so each expects what the earlier ones left.
    // Id 9999 leaves and keeps the settings, 100 leaves and clears both, and 77 does nothing.
    const Case cases[] = {{3, 2, 0, false},   {51, 2, 1, false}, {1, 0, 1, false},
                          {4, 3, 1, false},   {50, 3, 0, false}, {2, 1, 0, false},
                          {9999, 1, 0, true}, {100, 0, 0, true}, {77, 0, 0, false}};
    gEncSortMode = 0;
    gEncDateFilter = 0;
    for (const Case& c : cases) {
        // The filter is off by now, so it is switched on first; otherwise its clearing by 100
        // would not show.
        if (c.id == 100) gEncDateFilter = 1;
        EXPECT_EQ(ActOnEncyclopaediaSortId(c.id), c.leaves) << c.id;
        EXPECT_EQ(gEncSortMode, c.mode) << c.id;
        EXPECT_EQ(+gEncDateFilter, c.filter) << c.id;
    }
}

TEST_F(EncyclopaediaTest, HoverShowsTheRowsPictureAndPanelAndSortReordersTheList) {
    gScenario.nation[0] = 12;
    gScenario.month = 5;
    gScenario.year = 85;
    gEncSortMode = 0;
    gEncDateFilter = 0;
    headless::WaitForButton(102);
    headless::WaitPresents(3);
    // Rows are 14 pixels high from y = 40. Row index 3 starts at 82, and 6 more puts the pointer
    // inside it.
    headless::Move(470, 40 + 14 * 3 + 6); // over the fourth row
    headless::WaitPresents(4);
    headless::Shot(TestShotPath("encyclopaedia_hover.png").c_str());
    headless::ClickButton(204);
    headless::WaitForButton(9999);
    headless::WaitPresents(3);
    headless::ClickButton(2); // UNIT CLASS
    headless::WaitPresents(3);
    headless::ClickButton(51); // CURRENT DATE
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("encyclopaedia_sort.png").c_str());
    headless::ClickButton(9999);
    headless::WaitForButton(204);
    headless::WaitPresents(3);
    headless::Shot(TestShotPath("encyclopaedia_sorted.png").c_str());
    headless::ClickButton(105); // a row: the type's card until a key
    headless::WaitPresents(4);
    headless::Shot(TestShotPath("encyclopaedia_card.png").c_str());
    // The card holds the screen until a key comes, so the steps after it depend on this one.
    headless::Key(VK_SPACE, ' ');
    headless::WaitForButton(204);
    headless::WaitPresents(3);
    headless::ClickButton(199);
    RunEncyclopaedia();
    EXPECT_EQ(headless::PendingSteps(), 0);
    // The sort and filter outlive the screen, while the panel modes checked next must be off
    // again.
    EXPECT_EQ(gEncSortMode, 1);
    EXPECT_EQ(+gEncDateFilter, 1);
    EXPECT_EQ(+gTypePanelMode, 0) << "the hover display is off outside";
    EXPECT_EQ(+gTypePanelInfo, 0);
    EXPECT_EQ(+gEncyclopaediaMode, 0);
    EXPECT_EQ(gTypePictureX, 240);
    EXPECT_EQ(gTypePanelX, 250);
    gEncSortMode = 0;
    gEncDateFilter = 0;
}

// Esc leaves the sort screen and then the encyclopaedia itself, as their EXIT buttons do.
TEST_F(EncyclopaediaTest, EscLeavesTheSortScreenAndTheEncyclopaedia) {
    gScenario.nation[0] = 12;
    headless::ClickButton(204);
    headless::WaitForButton(9999);
    headless::Key(0x1B, 0x1B);
    // Button 204 belongs to the encyclopaedia, so finding it again shows that the first Esc closed
    // just the sort screen. The wait also makes sure the second Esc goes to the encyclopaedia.
    headless::WaitForButton(204);
    headless::Key(0x1B, 0x1B);
    RunEncyclopaedia();
    EXPECT_EQ(headless::PendingSteps(), 0);
    EXPECT_EQ(+gEncyclopaediaMode, 0);
}
