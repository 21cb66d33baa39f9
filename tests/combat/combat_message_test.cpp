// Combat messages on the message pane: a line printed where a longer one stood leaves nothing of
// it, a line printed further along keeps what stands to its left, and text continued at the
// cursor goes on where the short line ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/combat_message.h"
#include "tests/fixtures/display.h"
#include "tests/fixtures/text_fit.h"

namespace {

class CombatMessageTest : public GameDisplayTest {
protected:
    // The message pane's pixels as they stand.
    std::vector<uint8_t> MessagePixels() {
        int width = 0, height = 0, pitch = 0;
        const uint8_t* pixels = VfxWindowPixels(gDrawWindow, &width, &height, &pitch);
        const PaneRectRec& r = gPaneRects[PANE_SLOT_MESSAGE];
        std::vector<uint8_t> out;
        for (int y = r.y0; y < r.y1 && y < height; ++y)
            for (int x = r.x0; x < r.x1 && x < width; ++x) out.push_back(pixels[y * pitch + x]);
        return out;
    }
};

TEST_F(CombatMessageTest, AShorterLineOverALongerOneLeavesOnlyItself) {
    ClearMessagePane();
    AddCombatLine(300, 24, " %d CASUALTY  (%d)    ", 1, 3);
    AppendCombatText("*");
    const std::vector<uint8_t> alone = MessagePixels();
    ASSERT_NE(std::count(alone.begin(), alone.end(), PALETTE_BLACK), (long)alone.size())
        << "the line drew nothing";

    TextFitCheck check;
    ClearMessagePane();
    AddCombatLine(300, 24, " %d men are CASUALTIES  (%d)   ", 2, 2);
    AddCombatLine(300, 24, " %d CASUALTY  (%d)    ", 1, 3);
    AppendCombatText("*");
    EXPECT_EQ(MessagePixels(), alone) << "the end of the longer line still shows";
    check.Expect("message pane");
}

TEST_F(CombatMessageTest, ALineFurtherAlongKeepsWhatStandsLeftOfIt) {
    ClearMessagePane();
    AddCombatLine(12, 14, "%.15s ", "Rifle Squad");
    AddCombatLine(280, 14, " %.15s DESTROYED *****", "Rifle Squad");
    const std::vector<uint8_t> expected = MessagePixels();

    TextFitCheck check;
    ClearMessagePane();
    AddCombatLine(12, 14, "%.15s ", "Rifle Squad");
    AddCombatLine(280, 14, "Assault Fails: the defenders hold on");
    AddCombatLine(280, 14, " %.15s DESTROYED *****", "Rifle Squad");
    EXPECT_EQ(MessagePixels(), expected);
    check.Expect("message pane");
}

// A line too long for its place is moved left to end at the bar's edge, whole.
TEST_F(CombatMessageTest, ALineTooLongForItsPlaceEndsAtTheBarsEdge) {
    TextFitCheck check;
    ShowCombatMessage(300, 24, "%.15s TAKES 1 CASUALTY FROM FAILED ASSAULT! ", "Scout Team");
    const std::vector<uint8_t> shown = MessagePixels();
    EXPECT_NE(std::count(shown.begin(), shown.end(), PALETTE_BLACK), (long)shown.size());
    check.Expect("message pane");
}

} // namespace
