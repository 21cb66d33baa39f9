// The wide river's width prompt on a map of 50 columns and more: it is drawn where a player reads
// it, the typed digit sets the half width, and a key that is no digit gives half width 1 (banks,
// no river).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/backend/headless.h"
#include "tests/fixtures/display.h"
#include "tests/maps/generator_fixture.h"

namespace {

class RiverPromptTest : public GameDisplayTest {
protected:
    void SetUp() override {
        GameDisplayTest::SetUp();
        ResetForGeneration();
    }
    void TearDown() override {
        ResetForGeneration();
        gRandomClockReseedEnabled = 1;
        GameDisplayTest::TearDown();
    }
    void GenerateRiverMap() {
        gMaxX = 60;
        gMaxY = 40;
        gScenario.month = 6;
        gSeason = SEASON_SUMMER;
        gClimate = 2;
        gWideRiver = 1;
        SeedRandom(6);
        GenerateRandomMap(4, 0, 0, 0, 0, 1, 0, 0);
    }
    int WaterHexes() const {
        int n = 0;
        for (int x = 1; x < gMaxX - 1; ++x)
            for (int y = 1; y < gMaxY - 1; ++y) n += (HexAt(x, y)->flags & HEX_WATER) != 0;
        return n;
    }
};

TEST_F(RiverPromptTest, ATypedDigitSetsTheWidthAndThePromptIsShown) {
    // The key comes once the prompt is on the screen.
    headless::WaitPresents(2);
    headless::Shot((root + "/river_prompt.png").c_str());
    headless::Key('5', '5');
    GenerateRiverMap();
    EXPECT_EQ(gRiverWidthDigit, '5');
    EXPECT_EQ(gLastKey, 0) << "the prompt takes its key";
    EXPECT_GT(WaterHexes(), 0);
    EXPECT_EQ(gWideRiver, 1);
    int w = 0, h = 0;
    const std::vector<uint8_t>& frame = headless::LastFrame(&w, &h);
    ASSERT_GT(w, 300);
    // The prompt's line: some ink in the band the text lies in.
    int ink = 0;
    for (int y = 66; y < 80 && y < h; ++y)
        for (int x = 10; x < 300; ++x) ink += frame[static_cast<size_t>(y) * w + x] != 0;
    EXPECT_GT(ink, 50) << "the prompt is drawn at 10, 66";
    EXPECT_TRUE(std::filesystem::is_regular_file(root + "/river_prompt.png"));
}

TEST_F(RiverPromptTest, EscapeGivesBanksWithoutARiver) {
    headless::WaitPresents(2);
    headless::Key(27, 27);
    GenerateRiverMap();
    EXPECT_EQ(WaterHexes(), 0);
    EXPECT_EQ(gWideRiver, 0) << "half width 1";
}

} // namespace
